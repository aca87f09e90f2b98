#pragma once
// Base of data assets: content files loaded once per run and shared by every scene that refers
// to them (event channels, styles, tables, settings). The asset's name is its file's stem.

#include "engine/object/Object.h"

#include <string>

namespace engine {

class DataAsset : public Object {
public:
    /// Path under the asset root without extension ("data/events/sceneSwitchToCat"); empty if made in code.
    const std::string& assetPath() const { return assetPath_; }
    void assetPath(std::string p) { assetPath_ = std::move(p); }
    /// Runs when the asset has been created or loaded with its fields set.
    virtual void OnAssetEnabled() {}

private:
    std::string assetPath_;
};

}  // namespace engine
