/*
 * Maps pointer events on a button to tween playback, addressing the tweens by id and keeping no
 * state of its own.
 */
#include "game/ui/PlayButtonActions.h"

#include "engine/tween/TweenSystem.h"
#include "game/core/AuthoringError.h"

namespace game {

void PlayButtonActions::OnPointerEnter(engine::ui::PointerEventData&) { engine::Tweens::Manager().Restart("mousehover", true); }
void PlayButtonActions::OnPointerExit(engine::ui::PointerEventData&) { engine::Tweens::Manager().PlayBackwards("mousehover"); }
void PlayButtonActions::OnPointerDown(engine::ui::PointerEventData&) { engine::Tweens::Manager().PlayBackwards("mouseclick"); }
void PlayButtonActions::OnPointerUp(engine::ui::PointerEventData&) { engine::Tweens::Manager().Restart("mouseclick", true); }

// A call through IMouseHoverActions ends in an exception here, as it does for exit, whereas
// OnMouseOverObject does nothing.
void PlayButtonActions::OnMouseEnterObject() { throw AuthoringError("PlayButtonActions: hover enter is not implemented"); }
void PlayButtonActions::OnMouseExitObject() { throw AuthoringError("PlayButtonActions: hover exit is not implemented"); }

}  // namespace game
