#pragma once
// The part of a level's rig that click targets, carried items and intros talk to, built in code:
// "Rig" with its child "Main Camera" (tagged, world (0, 0, -10), size 5), "SceneSelection" with
// the pointer dispatcher and its inventory, and "dummyInventoryObject"; 1600x900 windowed.
// A test adds its own objects after SetUp, which has stepped one frame (the rig has started).

#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "game/camera/CameraPan.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"
#include "game/world/SceneSelectionManager.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {

struct LevelRigDef {
    /// CameraPan on the "Rig" object, which carries the camera.
    bool cameraPan = false;
};

class LevelRigFixture : public GameFixture {
protected:
    engine::GameObject* rig = nullptr;
    engine::Camera* cam = nullptr;
    CameraPan* pan = nullptr;
    SceneSelectionManager* ssm = nullptr;
    InventoryManager* inv = nullptr;
    engine::GameObject* dummy = nullptr;

    /// What this fixture's rig carries; override to change it.
    virtual LevelRigDef RigDef() const { return {}; }

    void SetUp() override {
        GameFixture::SetUp();
        engine::Screen::SetResolution(1600, 900, engine::FullScreenMode::Windowed);
        const LevelRigDef def = RigDef();
        rig = Make("Rig");
        auto* camObj = engine->world().CreateObject("Main Camera", rig);
        camObj->tag("MainCamera");
        camObj->transform().localPosition({0, 0, -10});
        cam = camObj->AddComponent<engine::Camera>();
        cam->orthographicSize(5);
        if (def.cameraPan) pan = rig->AddComponent<CameraPan>();
        auto* selection = Make("SceneSelection");
        ssm = selection->AddComponent<SceneSelectionManager>();
        inv = selection->AddComponent<InventoryManager>();
        ssm->inventoryActions = inv;
        dummy = Make("dummyInventoryObject");
        StepFrames(1);
    }

    /// The object's click handler, as the dispatcher calls it for a left or a right click.
    static void LeftClick(engine::GameObject& go) { go.GetComponent<IMouseClickActions>()->OnMouseClickObject({}); }
    static void LeftClick(engine::Component& c) { LeftClick(c.gameObject()); }
    static void RightClick(engine::GameObject& go) { go.GetComponent<IMouseClickActions>()->OnMouseRightClickObject({}); }
};

}  // namespace game::test
