#pragma once
// The version label of the menus: when first enabled its text becomes "version: " and the game's
// version string. Authored: version (the interface text; the Text on the same object by default).

#include "engine/object/Component.h"
#include "engine/ui/Text.h"

namespace game {

class BuildVersion : public engine::Component {
public:
    void OnFirstEnabled() override;

    engine::Ref<engine::ui::Text> version;

    static void Reflect(engine::Reflector<BuildVersion>& r);
};

}  // namespace game
