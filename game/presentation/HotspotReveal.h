#pragma once
// Shows the player what can be clicked: while Tab (or the middle mouse button) is held, every
// object of the active world that a left click would reach now and that answers clicks wears a
// soft outline; letting go takes them off. "Would reach" is the pointer dispatcher's own cast
// tried over each collider, so a thing covered by a nearer one (the room behind the opening
// sketch) never shows. Nothing shows while the gate is closed, the game is paused or the worlds
// are switching. Sits beside the dispatcher in the level rig. Authored: revealKey (Tab),
// glowColor, glowBrightness, outlineWidth.

#include "engine/input/Key.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace game {

class HotspotReveal : public engine::Component {
public:
    void OnFrame() override;
    void OnDisabled() override { Hide(); }

    /// Whether the outlines are on now.
    bool revealing() const { return revealing_; }
    /// The names of the objects shown now, in scene order, comma-separated (play scripts read it).
    std::string revealedNames() const;
    /// The objects a left click would reach now and that answer it, in scene order.
    std::vector<engine::GameObject*> AnsweringObjects() const;

    engine::Key revealKey = engine::Key::Tab;
    engine::Color glowColor{1.f, 0.93f, 0.7f, 1.f};
    float glowBrightness = 1.3f;
    /// Texture pixels.
    float outlineWidth = 5.f;

    static void Reflect(engine::Reflector<HotspotReveal>& r);

private:
    struct Shown {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::SpriteGlowComponent> glow;  // null where the object has its own glow
    };
    bool Allowed() const;
    void Show(const std::vector<engine::GameObject*>& objects);
    void Hide();

    std::vector<Shown> shown_;
    bool revealing_ = false;
};

}  // namespace game
