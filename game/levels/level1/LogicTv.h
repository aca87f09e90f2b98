#pragma once
// The television: a click switches its picture on (with static noise) or off (the noise fades
// out through the event's "ToOff" parameter). The noise follows the world: "WorldSwitch" is 1
// after a switch to the cat world and 0 after one to the crow world.
// Authored: tvOn, tvCatSoundEvent, tvCrowSoundEvent, eventEmitter. Editor-bound: PlayTVStaticNoiseAudio.

#include "engine/audio/AudioEmitter.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"
#include "game/world/ZeriGameEvent.h"

namespace game {

class LogicTv : public ExtendedBehavior, public IMouseClickActions {
public:
    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void PlayTVStaticNoiseAudio();

    engine::Ref<engine::GameObject> tvOn;
    /// Its own collider, taken when it starts.
    engine::Ref<engine::PolygonCollider2D> TVCollider;
    engine::Ref<ZeriGameEvent> tvCatSoundEvent;
    engine::Ref<ZeriGameEvent> tvCrowSoundEvent;
    engine::Ref<engine::AudioEmitter> eventEmitter;

    static void Reflect(engine::Reflector<LogicTv>& r);

private:
    engine::Ref<engine::Camera> mainCamera_;
    void WorldSwitch(float value);
};

}  // namespace game
