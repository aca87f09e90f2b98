#pragma once
// The post-processing stack: volumes (weight 0..1, enabled, priority) hold profiles of
// per-effect settings, blended lowest priority first (value = lerp(value, volume's, weight)).
// Enabled effects draw in order: custom one-pass effects (a shader name plus parameters copied
// by name) as registered, then built-in "Bloom" (intensity, threshold, color) and
// "AutoExposure" (minLuminance, maxLuminance, keyValue; the frame counts as EV 0, so
// maxLuminance -9 floods it white, as a lightning flash wants).

#include "engine/math/Vec.h"
#include "engine/render/Material.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Blitter;
class RenderDevice;
class RenderTarget;
class Texture;

struct EffectParameter {
    std::string name;  ///< also the shader property it is copied to, unless `property` is set
    Material::Kind kind = Material::Kind::Float;
    float f = 0;
    Color c{};
    Vec4 v{};
    std::shared_ptr<Texture> texture;
    std::string property;  ///< shader property when it differs from `name` ("blend" -> "_Blend")

    static EffectParameter Float(std::string name, float value, std::string property = "");
    static EffectParameter ColorValue(std::string name, Color value, std::string property = "");
    static EffectParameter TextureValue(std::string name, std::string property = "");
    const std::string& Property() const { return property.empty() ? name : property; }
};

/// One effect's settings in a profile.
class EffectSettings {
public:
    EffectSettings() = default;
    EffectSettings(std::string effect, std::vector<EffectParameter> parameters)
        : effect_(std::move(effect)), parameters_(std::move(parameters)) {}

    const std::string& Effect() const { return effect_; }
    bool enabled = true;

    float GetFloat(const std::string& name, float fallback = 0) const;
    /// False when the record has no float of that name.
    bool SetFloat(const std::string& name, float value);
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    bool SetColor(const std::string& name, Color value);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    bool SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    const std::vector<EffectParameter>& Parameters() const { return parameters_; }
    std::vector<EffectParameter>& Parameters() { return parameters_; }

private:
    EffectParameter* Find(const std::string& name, Material::Kind kind);
    const EffectParameter* Find(const std::string& name, Material::Kind kind) const;
    std::string effect_;
    std::vector<EffectParameter> parameters_;
};

class PostProfile {
public:
    /// Adds (or replaces) a record; returns the stored one.
    EffectSettings& Add(EffectSettings settings);
    /// The record of that effect, null when the profile has none.
    EffectSettings* Get(const std::string& effect);
    const EffectSettings* Get(const std::string& effect) const;
    bool Remove(const std::string& effect);

private:
    std::vector<std::unique_ptr<EffectSettings>> settings_;
};

struct PostVolume {
    std::shared_ptr<PostProfile> profile;
    float weight = 1.f;    ///< 0..1
    bool enabled = true;
    float priority = 0.f;  ///< higher blends later, so it wins
};

/// What a pass shows unchanged with the settings it has this frame: "" when it draws, "_MainTex"
/// when it shows its source (the pass is skipped), or the name of one of its texture parameters
/// (the chain starts from that texture, and nothing drawn before the pass is read).
using PostPassThrough = std::function<std::string(const EffectSettings&)>;

struct PostEffectDef {
    std::string name;    ///< "DissolveOriginal"
    std::string shader;  ///< "Hidden/Custom/DissolveOriginal"
    std::vector<EffectParameter> parameters;  ///< with their defaults
    PostPassThrough passThrough;  ///< only where the shader gives back that input exactly
};

/// The passes the stack draws this frame, worked out before the frame is drawn, with the
/// picture the first one reads and every texture they sample: what nothing reads need not be
/// drawn at all.
class PostPlan {
public:
    struct Pass {
        enum class Kind { Custom, Bloom, Exposure } kind = Kind::Custom;
        const PostEffectDef* def = nullptr;  ///< Custom
        EffectSettings settings;             ///< blended over the volumes
        float exposure = 1.f;                ///< Exposure
    };
    /// The picture the chain starts from instead of the source; null: the source.
    const Texture* input() const { return input_.get(); }
    bool readsSource() const { return !input_; }
    /// Textures the passes sample besides the picture each reads.
    const std::vector<const Texture*>& samples() const { return samples_; }
    const std::vector<Pass>& passes() const { return passes_; }

private:
    friend class PostStack;
    std::vector<Pass> passes_;
    std::shared_ptr<Texture> input_;
    std::vector<const Texture*> samples_;
};

class PostStack {
public:
    /// Registers the built-in Bloom and AutoExposure. Must not outlive the device.
    explicit PostStack(RenderDevice& device);
    ~PostStack();

    /// Adds a custom one-pass effect; re-registering a name replaces it.
    void RegisterEffect(PostEffectDef def);
    const PostEffectDef* FindEffect(const std::string& name) const;
    /// A settings record holding the effect's defaults (empty record when unknown).
    EffectSettings MakeSettings(const std::string& effect) const;

    /// The stack only watches volumes: dropping the last shared_ptr removes one.
    void AddVolume(const std::shared_ptr<PostVolume>& volume);
    /// The effect's settings blended over the active volumes; empty when none holds it.
    std::optional<EffectSettings> Blend(const std::string& effect) const;

    /// This frame's passes over the volumes as they stand.
    PostPlan Plan() const;
    /// Draws `source` through the enabled effects into `destination` (null = screen).
    void Render(const Texture& source, RenderTarget* destination);
    /// Draws a plan made this frame; `source` is read only when the plan reads it.
    void Render(const PostPlan& plan, const Texture& source, RenderTarget* destination);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
