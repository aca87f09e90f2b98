#pragma once
// The opened memoir on the desk: clicked with its page carried, it takes the page onto its open
// leaf and is done. Clicked otherwise, nothing happens. Authored: Paper (the page).

#include "game/world/IMouseClickActions.h"
#include "engine/object/Component.h"

namespace game {

class Level3LogicMemoirPlaceHolder : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> Paper;

    static void Reflect(engine::Reflector<Level3LogicMemoirPlaceHolder>& r);
};

}  // namespace game
