/*
 * Shows and hides a sprite object, using routines for the timed part. Show activates the object
 * and starts ShowRoutine, which awaits AfterShow; Hide starts HideRoutine, which awaits BeforeHide
 * and only then deactivates. The Force methods set the active flag without starting a routine.
 */
#include "game/presentation/SpriteView.h"

#include "engine/object/GameObject.h"

namespace game {

void SpriteView::OnCreated() { spriteRenderer = GetComponent<engine::SpriteRenderer>(); }

engine::SpriteRenderer* SpriteView::GetSpriteRenderer() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    return spriteRenderer.Get();
}

void SpriteView::Show() {
    StopAllRoutines();
    // Activation comes before StartRoutine, since a routine is refused while the object is
    // inactive.
    gameObject().SetActive(true);
    StartRoutine(ShowRoutine());
}

void SpriteView::Hide() {
    StopAllRoutines();
    StartRoutine(HideRoutine());
}

void SpriteView::ForceShow() {
    StopAllRoutines();
    gameObject().SetActive(true);
}

void SpriteView::ForceHide() {
    StopAllRoutines();
    gameObject().SetActive(false);
}

engine::Routine SpriteView::BeforeHide() { co_await engine::NextFrame{}; }
engine::Routine SpriteView::AfterShow() { co_await engine::NextFrame{}; }

engine::Routine SpriteView::ShowRoutine() { co_await AfterShow(); }

engine::Routine SpriteView::HideRoutine() {
    // The hook is virtual, so a derived view decides how long the object stays active.
    co_await BeforeHide();
    gameObject().SetActive(false);
}

void SpriteView::Reflect(engine::Reflector<SpriteView>& r) {
    r.Field("spriteRenderer", &SpriteView::spriteRenderer)
        .Method("Show", &SpriteView::Show)
        .Method("Hide", &SpriteView::Hide)
        .Method("ForceShow", &SpriteView::ForceShow)
        .Method("ForceHide", &SpriteView::ForceHide);
}

}  // namespace game
