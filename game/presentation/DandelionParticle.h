#pragma once
// Dandelion seeds drifting in from the left edge of the cat camera's view: one every 2 s, the
// first 0.5 s after the component is enabled. On an object with a particle system (which moves
// and draws them). Authored: CatCamera.

#include "game/presentation/ViewEdgeParticles.h"

namespace game {

class DandelionParticle : public ViewEdgeParticles {
public:
    static constexpr float kInterval = 2.f;  ///< seconds between seeds
    DandelionParticle() : ViewEdgeParticles(Edge::Left, kInterval) {}
    void OnFirstEnabled() override;

    engine::Ref<engine::Camera> CatCamera;
    /// The particle system of the same object.
    engine::Ref<engine::ParticleEmitter> DandelionParticleSystem;

    static void Reflect(engine::Reflector<DandelionParticle>& r);

protected:
    engine::Camera* ViewCamera() const override { return CatCamera.Get(); }
    engine::ParticleEmitter* System() const override { return DandelionParticleSystem.Get(); }
};

}  // namespace game
