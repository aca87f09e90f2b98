/*
 * Wraps a ParticleSystem core as a component: the public fields are the authored settings, and
 * Apply copies them into the core before it steps or emits. OnCreated builds the core, OnStarted
 * may start it, OnFrame advances it, and AppendTo turns its particles into sprites. The sprite's
 * texture is fetched at the first draw that needs it and can be released and fetched again. Being
 * enabled or disabled adds the component to or takes it from the live set.
 */
#include "engine/render/ParticleComponent.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/detail/LiveSet.h"
#include "engine/runtime/Engine.h"

namespace engine {

ParticleEmitter::ParticleEmitter() = default;
ParticleEmitter::~ParticleEmitter() { detail::RemoveLive(this); }

// Overwrites the core's settings, so a change made directly on core().settings lasts only until
// the next call. The seed is not copied, since it only matters when the core is built, and
// rateMultiplier is not either, since it lives in the core itself.
void ParticleEmitter::Apply() {
    ParticleEmitterDef& d = core_.settings;
    d.maxParticles = maxParticles;
    d.duration = duration;
    d.looping = looping;
    d.playOnAwake = playOnAwake;
    d.emissionRate = emissionRate;
    d.startLifetime = startLifetime;
    d.startSpeed = startSpeed;
    d.startSize = startSize;
    d.startSizeMax = startSizeMax;
    d.startColor = startColor;
    d.randomStartColor = randomStartColor;
    d.startColor2 = startColor2;
    d.gravity = gravity;
    d.spawnRadius = spawnRadius;
    d.direction = direction;
    d.coneAngle = coneAngle;
    d.noiseEnabled = noiseEnabled;
    d.noiseStrength = noiseStrength;
    d.noiseFrequency = noiseFrequency;
    d.velocityOverLifetimeEnabled = velocityOverLifetimeEnabled;
    d.velocityOverLifetime = velocityOverLifetime;
    d.sizeFadeOut = sizeFadeOut;
    d.colorFadeOut = colorFadeOut;
    // Taken afresh on each call, so an Emit between two frames spawns where the object is now.
    core_.position = transform().position();
}

void ParticleEmitter::OnCreated() {
    ParticleEmitterDef def;
    def.seed = static_cast<std::uint32_t>(seed);
    // Whether it plays is the started step's choice (playOnAwake): a system authored to wait for
    // its cue (a storm's rain) must not be running from the moment it is made.
    def.playOnAwake = false;
    // The multiplier is written straight into the core, possibly before this call, and the
    // assignment below would reset it to 1; hence it is carried over.
    const float multiplier = core_.rateMultiplier;
    core_ = ParticleSystem(def);
    core_.rateMultiplier = multiplier;
    // Must be set after core_ is replaced, or the new core would have no callback. It captures
    // this, so it is only valid while the component lives.
    core_.onFinished = [this] {
        // The core can report its end again after a later Play or Emit; the flag keeps the object
        // from being queued for destruction twice.
        if (stopAction == ParticleStopAction::Destroy && !destroyQueued_) {
            destroyQueued_ = true;
            gameObject().world().Destroy(&gameObject());
        }
    };
}

// Settings go in before Play, so the first step already runs with the authored values.
void ParticleEmitter::OnStarted() {
    Apply();
    if (playOnAwake) core_.Play();
}

void ParticleEmitter::OnFrame() {
    Apply();
    Engine* e = Engine::TryGet();
    // Without an engine the step is 0 seconds: nothing moves, but particles whose lifetime was set
    // to 0 are still removed.
    core_.Step(e ? e->clock().deltaTime() : 0.f);
}

void ParticleEmitter::Emit(int count) {
    Apply();
    core_.Emit(count);
}

// Drops the old texture and only notes the new file; loading waits for AppendTo. A path that is
// not found is still returned by sprite(), but leaves spriteFile_ empty.
void ParticleEmitter::sprite(const std::string& path) {
    spritePath_ = path;
    spriteFile_.clear();
    look_.sprite.texture.reset();
    if (path.empty()) return;
    const SpriteAsset& a = FindSpriteAsset(path);
    if (a.found()) spriteFile_ = a.file;
}

void ParticleEmitter::AppendTo(DrawList& list) {
    if (core_.ParticleCount() == 0) return;
    RenderSystem* rs = RenderSystem::Current();
    // Tried again on each draw while the texture is missing, so a sprite set before there is a
    // device still gets its picture later.
    if (!look_.sprite.texture && !spriteFile_.empty() && rs && rs->device())
        look_.sprite.texture = rs->device()->Textures().Get(spriteFile_);
    const int l = gameObject().layer();
    // Layer 5 gives the mask 1u << 5 = 32. Layers outside 0..31 give 0, because a shift by 32 or
    // more is undefined. The matrix is a placeholder: the core sets one per particle.
    SpriteDrawItem proto = look_.MakeItem(Mat4{}, l >= 0 && l < 32 ? 1u << l : 0u);
    core_.AppendTo(list, proto);
}

void ParticleEmitter::ReleaseTexture() {
    // Without a file AppendTo could not fetch the texture again, so it is then left alone.
    if (!spriteFile_.empty()) look_.sprite.texture.reset();
}

void ParticleEmitter::OnEnabled() { detail::AddLive(this); }
void ParticleEmitter::OnDisabled() { detail::RemoveLive(this); }

// Plain fields reach the core through Apply. The rate multiplier, sprite and sorting values use
// accessors because they are stored in the core or the look, or have work to do when set.
void ParticleEmitter::Reflect(Reflector<ParticleEmitter>& r) {
    r.Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("duration", &ParticleEmitter::duration)
        .Field("looping", &ParticleEmitter::looping)
        .Field("playOnAwake", &ParticleEmitter::playOnAwake)
        .Field("emissionRate", &ParticleEmitter::emissionRate)
        .Property<float>("rateMultiplier", &ParticleEmitter::rateMultiplier, &ParticleEmitter::rateMultiplier)
        .Field("startLifetime", &ParticleEmitter::startLifetime)
        .Field("startSpeed", &ParticleEmitter::startSpeed)
        .Field("startSize", &ParticleEmitter::startSize)
        .Field("startSizeMax", &ParticleEmitter::startSizeMax)
        .Field("startColor", &ParticleEmitter::startColor)
        .Field("randomStartColor", &ParticleEmitter::randomStartColor)
        .Field("startColor2", &ParticleEmitter::startColor2)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("spawnRadius", &ParticleEmitter::spawnRadius)
        .Field("direction", &ParticleEmitter::direction)
        .Field("coneAngle", &ParticleEmitter::coneAngle)
        .Field("noiseEnabled", &ParticleEmitter::noiseEnabled)
        .Field("noiseStrength", &ParticleEmitter::noiseStrength)
        .Field("noiseFrequency", &ParticleEmitter::noiseFrequency)
        .Field("velocityOverLifetimeEnabled", &ParticleEmitter::velocityOverLifetimeEnabled)
        .Field("velocityOverLifetime", &ParticleEmitter::velocityOverLifetime)
        .Field("sizeFadeOut", &ParticleEmitter::sizeFadeOut)
        .Field("colorFadeOut", &ParticleEmitter::colorFadeOut)
        .Field("seed", &ParticleEmitter::seed)
        .Field("stopAction", &ParticleEmitter::stopAction)
        .Property<std::string>("sprite", &ParticleEmitter::sprite, &ParticleEmitter::sprite)
        .Property<std::string>("sortingLayerName", &ParticleEmitter::sortingLayerName, &ParticleEmitter::sortingLayerName)
        .Property<int>("sortingOrder", &ParticleEmitter::sortingOrder, &ParticleEmitter::sortingOrder)
        .Method("Play", &ParticleEmitter::Play)
        .Method("Stop", &ParticleEmitter::Stop);
}

}  // namespace engine
