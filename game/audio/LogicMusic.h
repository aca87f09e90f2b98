#pragma once
// The level's music, on the object that carries the level's music emitter (which starts itself
// through its playOnStart). Follows the world through the event's "WorldSwitch" parameter
// (0 cat, 1 crow; the change glides, the music never restarts) and stops at the level's end.
// With the world-switch events set it follows every switch by itself, Space's too; without them
// the level's characters turn it.
// Authored: endOfLevelEvent, sceneSwitchToCat, sceneSwitchToCrow (optional).
// Editor-bound: ChangeMusicToCat, ChangeMusicToCrow, StopMusic.

#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioEvent.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "game/world/EndOfLevelEvent.h"
#include "game/world/ZeriGameEvent.h"

namespace game {

class LogicMusic : public engine::Component {
public:
    /// The music of the current level; set when it starts.
    static inline engine::Ref<LogicMusic> Instance;

    /// Takes the emitter, registers StopMusic on the level end, applies the saved volumes.
    void OnStarted() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void ChangeMusicToCat();
    void ChangeMusicToCrow();
    void StopMusic();

    engine::Ref<engine::AudioEmitter> music;
    engine::AudioEventDescription eventDescription;
    engine::Ref<EndOfLevelEvent> endOfLevelEvent;
    engine::Ref<ZeriGameEvent> sceneSwitchToCat;
    engine::Ref<ZeriGameEvent> sceneSwitchToCrow;

    static void Reflect(engine::Reflector<LogicMusic>& r);

private:
    void SetWorldSwitch(float value);
};

}  // namespace game
