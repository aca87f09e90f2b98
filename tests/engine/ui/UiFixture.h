#pragma once
// An engine with its input and interface event systems, a scripted pointer, and builders for
// small canvases: every rect is anchored at its parent's lower-left corner with its pivot on
// its own lower-left corner, so positions read as pixels from the bottom-left.

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::ui::test {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ClearRecord();
        engine = std::make_unique<Engine>();
        input = &InstallInputSystem(*engine);
        events = &InstallUi(*engine);
        Canvas::SetScreenSize({1280, 720});  // the input system's default; drawing may have changed it
    }
    void TearDown() override { engine.reset(); }

    GameObject* MakeCanvas(const std::string& name, int order = 0) {
        GameObject* go = engine->world().CreateObject(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>()->sortingOrder = order;
        return go;
    }
    /// A rect at (x, y) of size (w, h) in its parent's space, lower-left anchored.
    GameObject* MakeRect(GameObject* parent, const std::string& name, Rect r) {
        GameObject* go = engine->world().CreateObject(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        return go;
    }
    GameObject* MakeImage(GameObject* parent, const std::string& name, Rect r) {
        GameObject* go = MakeRect(parent, name, r);
        go->AddComponent<Image>();
        return go;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(1.f / 60);
    }
    /// Queues an action for the next frame.
    void Next(const InputAction& a) { input->scripted().Queue(input->state().Frame() + 1, a); }
    void MoveTo(Vec2 p) {
        Next(InputAction::PointerMove(p));
        Step();
    }
    void Press(Vec2 p) {
        Next(InputAction::PointerMove(p));
        Next(InputAction::MouseDown(0));
        Step();
    }
    void Release(Vec2 p) {
        Next(InputAction::PointerMove(p));
        Next(InputAction::MouseUp(0));
        Step();
    }
    void Click(Vec2 p) {
        Press(p);
        Release(p);
    }
    /// Name of the object the interface would hit at a screen point, "" for none.
    std::string HitName(Vec2 p) {
        Canvas::ForceUpdateCanvases();
        auto hit = events->Raycast(p, Canvas::ScreenSize());
        return hit ? hit->object->name() : std::string();
    }

    std::unique_ptr<Engine> engine;
    InputSystem* input = nullptr;
    EventSystem* events = nullptr;
};

/// Records the pointer events an object receives, as "enter", "down", ...
struct PointerLog : Component, IPointerHandler {
    std::vector<std::string>* out = nullptr;
    std::uint32_t pointerEvents() const override { return kPointerEnter | kPointerExit | kPointerDown | kPointerUp; }
    void Add(const char* what) { if (out) out->push_back(gameObject().name() + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
};

}  // namespace engine::ui::test
