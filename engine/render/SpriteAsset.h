#pragma once
// Sprite pictures named by content paths ("art/level1/door_closed"): the PNG found through the
// asset roots (source folder, then the build's generated folder), its pixel size read from the
// file header (no GL needed, so bounds work without a window) and the pivot of its optional
// JSON sidecar ({"pivot": [x, y]} in pixels from the top-left). Looked up once per path.

#include "engine/math/Vec.h"

#include <string>

namespace engine {

struct SpriteAsset {
    std::string path;      ///< as content names it, without ".png"
    std::string file;      ///< resolved PNG path; "" when no root holds it
    int width = 0, height = 0;
    Vec2 pivot{0.5f, 0.5f};  ///< normalised, (0, 0) lower-left
    bool found() const { return !file.empty() && width > 0 && height > 0; }
};

/// The asset of a content path; a missing file is logged once and reads !found().
const SpriteAsset& FindSpriteAsset(const std::string& path);
/// Forgets every looked-up path (tests switch asset roots).
void ClearSpriteAssets();

}  // namespace engine
