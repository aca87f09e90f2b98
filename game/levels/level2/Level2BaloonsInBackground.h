#pragma once
// The balloons in the graveyard's sky, more of them with each puzzle solved: the background
// system's maximum particle count becomes 15, 30 and 45 after the first, second and third call.
// Authored: BackgroundBaloonsParticleSystem (its maximum count as the level opens).

#include "engine/object/Component.h"
#include "engine/render/ParticleComponent.h"

namespace game {

class Level2BaloonsInBackground : public engine::Component {
public:
    /// Balloons each solved puzzle adds to the sky.
    static constexpr int kBalloonsPerStep = 15;

    void OnCreated() override;
    /// One more step of balloons.
    static void IncreaseBaloonsParticle();

    engine::Ref<engine::ParticleEmitter> BackgroundBaloonsParticleSystem;
    /// The background system (its main module); set when created.
    static inline engine::Ref<engine::ParticleEmitter> main;
    /// Steps taken; 0 when created.
    static inline int BaloonsModifier = 0;

    static void Reflect(engine::Reflector<Level2BaloonsInBackground>& r);
};

}  // namespace game
