#pragma once
// The particle-system component ("ParticleSystem" in content): a core emitter at its object's
// position, stepped each frame on scaled time and drawn as sprites of `sprite` (white squares
// when unset) on the object's layer. With stopAction Destroy the object is destroyed once the
// system has stopped and its last particle died.
// Content: {"type": "ParticleSystem", "emissionRate": 20, "startLifetime": 2, "startColor": "#ffffff80",
//   "looping": false, "stopAction": "Destroy", "sprite": "art/common/click_ripple"}.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteDrawable.h"

#include <string>

namespace engine {

enum class ParticleStopAction { None, Destroy };

class ParticleEmitter : public Component {
public:
    ParticleEmitter();
    ~ParticleEmitter() override;

    // Emitter settings, applied to the core before each step (see ParticleEmitterDef).
    int maxParticles = 1000;
    float duration = 5.f;         ///< seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10.f;    ///< particles per second
    float startLifetime = 5.f;    ///< seconds
    float startSpeed = 5.f;       ///< world units per second
    float startSize = 1.f;        ///< world units
    float startSizeMax = 0.f;     ///< above startSize: random sizes between the two
    Color startColor{};
    bool randomStartColor = false;  ///< random colours between startColor and startColor2
    Color startColor2{};
    float gravity = 0.f;          ///< world units per second squared, toward -y
    float spawnRadius = 0.f;
    Vec3 direction{0, 1, 0};
    float coneAngle = 25.f;       ///< degrees, half angle
    bool noiseEnabled = false;
    float noiseStrength = 1.f;
    float noiseFrequency = 0.5f;
    bool velocityOverLifetimeEnabled = false;
    Vec3 velocityOverLifetime{};
    bool sizeFadeOut = false;
    bool colorFadeOut = true;
    int seed = 1;                 ///< read once, when the component is created

    ParticleSystem& core() { return core_; }
    ParticleStopAction stopAction = ParticleStopAction::None;
    /// Scales the emission rate (tweened by content).
    float rateMultiplier() const { return core_.rateMultiplier; }
    void rateMultiplier(float m) { core_.rateMultiplier = m; }

    void Play() { core_.Play(); }
    void Stop() { core_.Stop(false); }
    void Clear() { core_.Stop(true); }
    bool isPlaying() const { return core_.IsPlaying(); }
    int particleCount() const { return core_.ParticleCount(); }
    /// Emits `count` particles as the emitter would.
    void Emit(int count);
    /// Emits one particle at a world position (velocity, lifetime, size, colour optional).
    bool Emit(const EmitParams& params) { Apply(); return core_.Emit(params); }
    /// Emits one particle at a world position with the system's own speed, cone, lifetime and look.
    bool EmitAt(Vec3 position) { Apply(); return core_.EmitAt(position); }
    /// The live particles, to read and edit in place (world positions).
    std::vector<Particle>& particles() { return core_.Particles(); }
    /// Replaces the live particles (a working copy written back; capped at maxParticles).
    void SetParticles(std::vector<Particle> particles) { core_.SetParticles(std::move(particles)); }

    const std::string& sprite() const { return spritePath_; }
    void sprite(const std::string& path);
    const std::string& sortingLayerName() const { return look_.sortingLayerName(); }
    void sortingLayerName(const std::string& n) { look_.sortingLayerName(n); }
    int sortingOrder() const { return look_.sortingOrder; }
    void sortingOrder(int o) { look_.sortingOrder = o; }

    /// Appends this frame's particles (engine use).
    void AppendTo(DrawList& list);
    /// Lets go of the particles' picture until they are next drawn.
    void ReleaseTexture();

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    static void Reflect(Reflector<ParticleEmitter>& r);

private:
    ParticleSystem core_;
    SpriteDrawable look_;
    std::string spritePath_, spriteFile_;
    void Apply();
    bool destroyQueued_ = false;
};

}  // namespace engine
