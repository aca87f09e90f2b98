#pragma once
// The world layers' enumeration; a value's string form is its name as written ("DEFAULT", "CAT"...).
// Note the engine's own default layer is named "Default".

#include <string>

namespace game {

enum class SceneLayerNames { DEFAULT = 0, CAT = 1, CROW = 2, UI = 3, HIDDEN = 4 };

/// "DEFAULT", "CAT", "CROW", "UI", "HIDDEN".
std::string ToString(SceneLayerNames v);

}  // namespace game
