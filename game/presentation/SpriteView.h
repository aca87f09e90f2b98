#pragma once
// A scene object with a sprite that is shown and hidden through two hooks: AfterShow plays once
// the object is active, BeforeHide plays before it is deactivated (one frame each here; derived
// views fill them). Every operation first stops the routines this component runs, so a later
// Show, Hide or Force* always wins over an earlier one still playing.
// spriteRenderer is the renderer of the same object. Callers set its mask interaction.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class SpriteView : public engine::Component {
public:
    void OnCreated() override;

    /// Active at once, then the after-show hook.
    void Show();
    /// The before-hide hook, then inactive. Refused (logged) while the object is inactive: ForceShow first.
    void Hide();
    /// Active at once, no hook.
    void ForceShow();
    /// Inactive at once, no hook.
    void ForceHide();
    /// The renderer (found at once for a view whose object has never been active yet).
    engine::SpriteRenderer* GetSpriteRenderer();

    virtual engine::Routine BeforeHide();
    virtual engine::Routine AfterShow();

    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    static void Reflect(engine::Reflector<SpriteView>& r);

private:
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine();
};

}  // namespace game
