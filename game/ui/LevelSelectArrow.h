#pragma once
// An arrow of the level-selection book: Right turns a page forward, Left back. Clicked in the
// world (the game's click interface) it only turns; as an interface button (the parameterless
// OnMouseClickObject, bound to its click) it plays the page-swipe sound first.
// Authored: arrowNavigationMode, zeriSketch. Editor-bound: OnMouseClickObject.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "game/ui/ZeriSketch.h"
#include "game/world/IMouseClickActions.h"

namespace game {

enum class NavigationMode { Left = 0, Right = 1 };

class LevelSelectArrow : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnMouseRightClickObject(engine::RaycastHit2D) override {}
    /// The interface-button form: the swipe sound, then the turn.
    void OnMouseClickObject();

    NavigationMode arrowNavigationMode = NavigationMode::Left;
    engine::Ref<ZeriSketch> zeriSketch;

    static void Reflect(engine::Reflector<LevelSelectArrow>& r);

private:
    void Turn();
};

}  // namespace game
