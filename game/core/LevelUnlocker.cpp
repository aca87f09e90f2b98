#include "game/core/LevelUnlocker.h"

#include "engine/input/Input.h"

namespace game {

void LevelUnlocker::OnFrame() {
    if (!engine::Input::GetKeyDown(engine::Key::L)) return;
    if (auto* lock = levelLock.Get()) lock->SetActive(!lock->activeSelf());
}

void LevelUnlocker::Reflect(engine::Reflector<LevelUnlocker>& r) { r.Field("levelLock", &LevelUnlocker::levelLock); }

}  // namespace game
