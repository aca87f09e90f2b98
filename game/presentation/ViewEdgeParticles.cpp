/*
 * Emits particles along one edge of a camera's view on a timer. The routine started by OnEnabled
 * calls EmitOnEdge, which gets camera and system from the derived class, draws a random r and
 * emits at EdgePoint.
 */
#include "game/presentation/ViewEdgeParticles.h"

namespace game {

void ViewEdgeParticles::OnEnabled() { StartRoutine(EmitRepeatedly()); }

engine::Routine ViewEdgeParticles::EmitRepeatedly() {
    co_await engine::Seconds{kFirstEmission};
    for (;;) {
        // The result is ignored: without a camera or system this emission is skipped and the loop
        // carries on.
        EmitOnEdge();
        co_await engine::Seconds{interval_};
    }
}

engine::Vec3 ViewEdgeParticles::EdgePoint(engine::Camera& camera, Edge edge, float r) {
    // For r = 0.5 this is (0.5, 0) on the bottom edge and (0, 0.5) on the left one.
    const engine::Vec3 viewport = edge == Edge::Bottom ? engine::Vec3{r, 0, 0} : engine::Vec3{0, r, 0};
    engine::Vec3 p = camera.ViewportToWorldPoint(viewport);
    p.z = camera.transform().position().z + 1;
    return p;
}

bool ViewEdgeParticles::EmitOnEdge() {
    engine::Camera* cam = ViewCamera();
    engine::ParticleEmitter* system = System();
    if (!cam || !system) return false;
    const float r = std::uniform_real_distribution<float>(0.f, 1.f)(rng_);
    return system->EmitAt(EdgePoint(*cam, edge_, r));
}

}  // namespace game
