#pragma once
// Balloons rising from the bottom edge of the crow camera's view: one every 0.6 s, the first
// 0.5 s after the component is enabled. On an object with a particle system (which moves and
// draws them). Authored: CrowCamera.

#include "game/presentation/ViewEdgeParticles.h"

namespace game {

class BalloonParticle : public ViewEdgeParticles {
public:
    static constexpr float kInterval = 0.6f;  ///< seconds between balloons
    BalloonParticle() : ViewEdgeParticles(Edge::Bottom, kInterval) {}
    void OnFirstEnabled() override;

    engine::Ref<engine::Camera> CrowCamera;
    /// The particle system of the same object.
    engine::Ref<engine::ParticleEmitter> BalloonParticleSystem;

    static void Reflect(engine::Reflector<BalloonParticle>& r);

protected:
    engine::Camera* ViewCamera() const override { return CrowCamera.Get(); }
    engine::ParticleEmitter* System() const override { return BalloonParticleSystem.Get(); }
};

}  // namespace game
