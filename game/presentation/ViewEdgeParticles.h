#pragma once
// Base of the ambient emitters that drop one particle at a time at a random point of one edge
// of a world camera's view (z one unit in front of the camera), 0.5 s after being enabled and
// then at a fixed interval, while enabled. The particles' motion, look and lifetime are their
// particle system's own settings.

#include "engine/object/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleComponent.h"

#include <random>

namespace game {

class ViewEdgeParticles : public engine::Component {
public:
    enum class Edge { Bottom, Left };

    void OnEnabled() override;
    /// Emits one particle at a random point of the edge now; false without camera or system.
    bool EmitOnEdge();
    /// The world point of the edge at `r` (0..1 along it) of `camera`'s view, z = camera z + 1.
    static engine::Vec3 EdgePoint(engine::Camera& camera, Edge edge, float r);

    static constexpr float kFirstEmission = 0.5f;  ///< seconds after being enabled

protected:
    ViewEdgeParticles(Edge edge, float interval) : edge_(edge), interval_(interval) {}
    virtual engine::Camera* ViewCamera() const = 0;
    virtual engine::ParticleEmitter* System() const = 0;

private:
    engine::Routine EmitRepeatedly();
    Edge edge_;
    float interval_;
    std::minstd_rand rng_{7};
};

}  // namespace game
