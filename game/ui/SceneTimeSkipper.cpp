#include "game/ui/SceneTimeSkipper.h"

#include "engine/input/Input.h"
#include "engine/reflect/Reflector.h"
#include "engine/runtime/Engine.h"
#include "game/world/DevelopmentKeys.h"

namespace game {

void SceneTimeSkipper::OnFrame() {
    if (DevelopmentKeys::GetKeyDown(engine::Key::S)) engine::Time::timeScale(timeSpeedup);
    // The release is honoured even while a widget has the keyboard: the game never stays fast.
    if (engine::Input::GetKeyUp(engine::Key::S)) engine::Time::timeScale(1);
}

void SceneTimeSkipper::Reflect(engine::Reflector<SceneTimeSkipper>& r) { r.Field("timeSpeedup", &SceneTimeSkipper::timeSpeedup); }

}  // namespace game
