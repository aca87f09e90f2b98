/*
 * Flips the lock object from its own active state on the development key, so no separate flag can
 * drift from it.
 */
#include "game/core/LevelUnlocker.h"

#include "game/world/DevelopmentKeys.h"

namespace game {

void LevelUnlocker::OnFrame() {
    if (!DevelopmentKeys::GetKeyDown(engine::Key::L)) return;
    if (auto* lock = levelLock.Get()) lock->SetActive(!lock->activeSelf());
}

void LevelUnlocker::Reflect(engine::Reflector<LevelUnlocker>& r) { r.Field("levelLock", &LevelUnlocker::levelLock); }

}  // namespace game
