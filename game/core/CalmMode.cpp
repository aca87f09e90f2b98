#include "game/core/CalmMode.h"

#include "engine/camera/CameraShaker.h"
#include "engine/log/Log.h"
#include "engine/persist/PrefStore.h"

namespace game {

bool CalmMode::On() {
    auto& prefs = engine::PrefStore::Shared();
    if (!prefs.HasKey(kPrefKey)) return false;
    // A string or a float reads as the sentinel: both and every other number are bad values.
    const int v = prefs.GetInt(kPrefKey, -1);
    if (v == 0 || v == 1) return v == 1;
    engine::Log::Warn("Preferences: {0} in {1} is not 0 or 1; calm mode is off", kPrefKey, prefs.FilePath());
    return false;
}

void CalmMode::Set(bool on) {
    engine::PrefStore::Shared().SetInt(kPrefKey, on ? 1 : 0);
    engine::CameraShakers::Registry().Still(on);
}

void CalmMode::Apply() { engine::CameraShakers::Registry().Still(On()); }

}  // namespace game
