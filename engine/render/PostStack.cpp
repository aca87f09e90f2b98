/*
 * Blends per-effect settings from the watched volumes, turns the result into an ordered list of
 * passes and draws that list. Volumes are held weakly, so each frame starts from the ones still
 * alive: Blend folds their profiles into one record per effect, Plan keeps the effects that would
 * change the picture, and Render runs them from source to destination through two alternating
 * targets. Materials and intermediate targets are kept between frames. A plan points into the
 * registered effects, so it has to be drawn before another effect is registered.
 */
#include "engine/render/PostStack.h"

#include "engine/log/Log.h"
#include "engine/render/Blitter.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace engine {

// Only the field that matches `kind` is filled, the others keep their defaults. With an empty
// `property`, the value goes to the shader property called `name`.
EffectParameter EffectParameter::Float(std::string name, float value, std::string property) {
    EffectParameter p;
    p.name = std::move(name);
    p.kind = Material::Kind::Float;
    p.f = value;
    p.property = std::move(property);
    return p;
}

EffectParameter EffectParameter::ColorValue(std::string name, Color value, std::string property) {
    EffectParameter p;
    p.name = std::move(name);
    p.kind = Material::Kind::Color;
    p.c = value;
    p.property = std::move(property);
    return p;
}

// Starts with a null texture, which Blend treats as nothing to contribute.
EffectParameter EffectParameter::TextureValue(std::string name, std::string property) {
    EffectParameter p;
    p.name = std::move(name);
    p.kind = Material::Kind::Texture;
    p.property = std::move(property);
    return p;
}

// Name and kind must both match, so asking for a float under a colour's name gives null, and the
// public setters then return false. The pointer goes into the vector and lasts only until
// parameters are added or removed.
EffectParameter* EffectSettings::Find(const std::string& name, Material::Kind kind) {
    for (auto& p : parameters_)
        if (p.name == name && p.kind == kind) return &p;
    return nullptr;
}

const EffectParameter* EffectSettings::Find(const std::string& name, Material::Kind kind) const {
    for (auto& p : parameters_)
        if (p.name == name && p.kind == kind) return &p;
    return nullptr;
}

float EffectSettings::GetFloat(const std::string& name, float fallback) const {
    auto* p = Find(name, Material::Kind::Float);
    return p ? p->f : fallback;
}

bool EffectSettings::SetFloat(const std::string& name, float value) {
    auto* p = Find(name, Material::Kind::Float);
    if (p) p->f = value;
    return p != nullptr;
}

Color EffectSettings::GetColor(const std::string& name, Color fallback) const {
    auto* p = Find(name, Material::Kind::Color);
    return p ? p->c : fallback;
}

bool EffectSettings::SetColor(const std::string& name, Color value) {
    auto* p = Find(name, Material::Kind::Color);
    if (p) p->c = value;
    return p != nullptr;
}

std::shared_ptr<Texture> EffectSettings::GetTexture(const std::string& name) const {
    auto* p = Find(name, Material::Kind::Texture);
    return p ? p->texture : nullptr;
}

bool EffectSettings::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    auto* p = Find(name, Material::Kind::Texture);
    if (p) p->texture = std::move(texture);
    return p != nullptr;
}

// An existing record is overwritten in place and keeps its position. Since records sit behind
// unique_ptr, references handed out earlier stay valid when the list grows.
EffectSettings& PostProfile::Add(EffectSettings settings) {
    for (auto& s : settings_)
        if (s->Effect() == settings.Effect()) {
            *s = std::move(settings);
            return *s;
        }
    settings_.push_back(std::make_unique<EffectSettings>(std::move(settings)));
    return *settings_.back();
}

EffectSettings* PostProfile::Get(const std::string& effect) {
    for (auto& s : settings_)
        if (s->Effect() == effect) return s.get();
    return nullptr;
}

const EffectSettings* PostProfile::Get(const std::string& effect) const {
    for (auto& s : settings_)
        if (s->Effect() == effect) return s.get();
    return nullptr;
}

// Destroys the record, so references obtained from Add or Get for that effect must not be used
// afterwards. The order of the others is kept.
bool PostProfile::Remove(const std::string& effect) {
    auto it = std::remove_if(settings_.begin(), settings_.end(), [&](auto& s) { return s->Effect() == effect; });
    bool removed = it != settings_.end();
    settings_.erase(it, settings_.end());
    return removed;
}

namespace {

constexpr const char* kBloom = "Bloom";
constexpr const char* kExposure = "AutoExposure";

}  // namespace

// The state behind the stack. `volumes` never keeps a volume alive. `temp` holds the two full-size
// targets that chained passes alternate between, and `bloomA` and `bloomB` the half-size pair for
// the blur.
struct PostStack::Impl {
    RenderDevice& device;
    Blitter blitter;
    std::vector<PostEffectDef> custom;
    PostEffectDef bloom, exposure;
    std::vector<std::weak_ptr<PostVolume>> volumes;
    std::map<std::string, Material> materials;
    std::unique_ptr<RenderTarget> temp[2];
    std::unique_ptr<RenderTarget> bloomA, bloomB;

    explicit Impl(RenderDevice& d) : device(d), blitter(d) {}

    // The shader is looked up only the first time its name is used. Passes with the same shader
    // share one material, whose values persist between draws, so each pass must set every property
    // it relies on.
    Material& MaterialFor(const std::string& shader) {
        auto it = materials.find(shader);
        if (it == materials.end()) it = materials.emplace(shader, Material(device.Shaders().Find(shader))).first;
        return it->second;
    }

    // The built-in names are matched first and so take precedence over a custom effect of the same
    // name.
    const PostEffectDef* Find(const std::string& name) const {
        if (name == kBloom) return &bloom;
        if (name == kExposure) return &exposure;
        for (auto& d : custom)
            if (d.name == name) return &d;
        return nullptr;
    }

    // Created on first use, then brought to the size of the current output, which can differ from
    // one Render call to the next.
    RenderTarget& Temp(int i, int w, int h) {
        if (!temp[i]) temp[i] = std::make_unique<RenderTarget>(w, h);
        temp[i]->Resize(w, h);
        return *temp[i];
    }
};

// The defaults leave the picture alone: Bloom has intensity 0, and AutoExposure with 0, 0 and 1
// works out to a factor of exactly 1. Plan drops both in that state. Bloom names no shader because
// drawing it takes three.
PostStack::PostStack(RenderDevice& device) : impl_(std::make_unique<Impl>(device)) {
    impl_->bloom = {kBloom, "", {EffectParameter::Float("intensity", 0), EffectParameter::Float("threshold", 1),
                                 EffectParameter::ColorValue("color", Color::White())}, {}};
    impl_->exposure = {kExposure, "Hidden/PostProcessing/Exposure",
                       {EffectParameter::Float("minLuminance", 0), EffectParameter::Float("maxLuminance", 0),
                        EffectParameter::Float("keyValue", 1)}, {}};
}

PostStack::~PostStack() = default;

// A replacement takes over the old slot, so the effect keeps its place in the drawing order. A new
// name goes to the end and draws after the earlier ones.
void PostStack::RegisterEffect(PostEffectDef def) {
    for (auto& d : impl_->custom)
        if (d.name == def.name) {
            d = std::move(def);
            return;
        }
    impl_->custom.push_back(std::move(def));
}

const PostEffectDef* PostStack::FindEffect(const std::string& name) const { return impl_->Find(name); }

EffectSettings PostStack::MakeSettings(const std::string& effect) const {
    const PostEffectDef* def = impl_->Find(effect);
    if (!def) {
        Log::Error("unknown post-processing effect \"{0}\"", effect);
        // The record carries the name but no parameters, so later setters on it return false and
        // getters give their fallbacks.
        return EffectSettings(effect, {});
    }
    return EffectSettings(def->name, def->parameters);
}

// Adding is the moment when dead entries are cleared out; between calls Blend just skips them.
// Duplicates are not checked: a volume added twice at weight 0.5 would count as 0.75.
void PostStack::AddVolume(const std::shared_ptr<PostVolume>& volume) {
    auto& v = impl_->volumes;
    v.erase(std::remove_if(v.begin(), v.end(), [](auto& w) { return w.expired(); }), v.end());
    v.push_back(volume);
}

std::optional<EffectSettings> PostStack::Blend(const std::string& effect) const {
    // Owning pointers keep the volumes alive until the blend is finished.
    std::vector<std::shared_ptr<PostVolume>> live;
    for (auto& w : impl_->volumes)
        if (auto v = w.lock(); v && v->enabled && v->weight > 0 && v->profile && v->profile->Get(effect)) live.push_back(v);
    if (live.empty()) return std::nullopt;
    // The sort is stable, so among equal priorities the volume added last is applied last and
    // wins.
    std::stable_sort(live.begin(), live.end(), [](auto& a, auto& b) { return a->priority < b->priority; });
    EffectSettings out = MakeSettings(effect);
    out.enabled = false;
    for (auto& v : live) {
        const EffectSettings& s = *v->profile->Get(effect);
        // A weight above 1 would push the result past the volume's own value. Weights of 0 and
        // below were filtered out earlier.
        const float w = std::min(1.f, v->weight);
        // An on/off flag can't be mixed, so the last volume applied decides it, however small its
        // weight.
        out.enabled = s.enabled;
        // The defaults decide which parameters exist. One that a volume lacks keeps the value
        // blended so far, and one known only to the volume is ignored.
        for (auto& p : out.Parameters()) {
            for (auto& q : s.Parameters()) {
                if (q.name != p.name || q.kind != p.kind) continue;
                switch (p.kind) {
                    case Material::Kind::Float: p.f = Lerp(p.f, q.f, w); break;
                    case Material::Kind::Color: p.c = Lerp(p.c, q.c, w); break;
                    case Material::Kind::Vector:
                        p.v = {Lerp(p.v.x, q.v.x, w), Lerp(p.v.y, q.v.y, w), Lerp(p.v.z, q.v.z, w), Lerp(p.v.w, q.v.w, w)};
                        break;
                    case Material::Kind::Texture:
                        // Textures are not mixed: the last non-null one wins at any weight above
                        // 0, and a null leaves the earlier choice standing.
                        if (q.texture) p.texture = q.texture;
                        break;
                }
            }
        }
    }
    return out;
}

// Custom effects come first in registration order, then Bloom, then exposure. Nothing is drawn
// here, so callers can ask the plan what it reads before rendering those pictures.
PostPlan PostStack::Plan() const {
    const Impl& m = *impl_;
    PostPlan plan;
    using Pass = PostPlan::Pass;
    for (const auto& def : m.custom) {
        auto s = Blend(def.name);
        if (!s || !s->enabled) continue;
        const std::string shows = def.passThrough ? def.passThrough(*s) : std::string();
        if (shows == "_MainTex") continue;
        // If the named texture is null, the shortcut does not apply and the effect is drawn as an
        // ordinary pass.
        if (!shows.empty()) {
            // The pass shows that texture as it is: what came before it is never seen.
            if (auto t = s->GetTexture(shows)) {
                // With effects A, B and C where B merely shows its texture T, A is dropped, T
                // becomes the input and C remains the only pass.
                plan.passes_.clear();
                plan.input_ = std::move(t);
                continue;
            }
        }
        plan.passes_.push_back({Pass::Kind::Custom, &def, std::move(*s)});
    }
    if (auto b = Blend(kBloom); b && b->enabled && b->GetFloat("intensity") > 0)
        plan.passes_.push_back({Pass::Kind::Bloom, &m.bloom, std::move(*b)});
    if (auto e = Blend(kExposure); e && e->enabled) {
        // Taking the smaller of the two as lower bound keeps the clamp valid when min exceeds max.
        // With min 0 and max -9 both bounds are -9, so ev is -9 and the factor is 2^9 = 512 times
        // keyValue.
        const float lo = e->GetFloat("minLuminance"), hi = e->GetFloat("maxLuminance");
        // No luminance histogram: the frame counts as EV 0, clamped into [min, max].
        const float ev = std::clamp(0.f, std::min(lo, hi), hi);
        const float exposure = e->GetFloat("keyValue", 1) * std::exp2(-ev);
        if (std::abs(exposure - 1) > 1e-4f) plan.passes_.push_back({Pass::Kind::Exposure, &m.exposure, {}, exposure});
    }
    // Gathered last, so textures of dropped passes are not listed. The raw pointers stay valid
    // because the settings inside the plan's passes own the textures.
    for (auto& p : plan.passes_)
        for (auto& q : p.settings.Parameters())
            if (q.kind == Material::Kind::Texture && q.texture) plan.samples_.push_back(q.texture.get());
    return plan;
}

void PostStack::Render(const Texture& source, RenderTarget* destination) { Render(Plan(), source, destination); }

// Null `destination` means the screen. Intermediate targets take the output's size, not the
// source's.
void PostStack::Render(const PostPlan& plan, const Texture& source, RenderTarget* destination) {
    Impl& m = *impl_;
    const int w = destination ? destination->Width() : m.device.ScreenWidth();
    const int h = destination ? destination->Height() : m.device.ScreenHeight();
    using Kind = PostPlan::Pass::Kind;

    auto draw = [&](const PostPlan::Pass& pass, const Texture& in, RenderTarget* out) {
        if (pass.kind == Kind::Custom) {
            Material& mat = m.MaterialFor(pass.def->shader);
            for (auto& p : pass.settings.Parameters()) {
                switch (p.kind) {
                    case Material::Kind::Float: mat.SetFloat(p.Property(), p.f); break;
                    case Material::Kind::Color: mat.SetColor(p.Property(), p.c); break;
                    case Material::Kind::Vector: mat.SetVector(p.Property(), p.v); break;
                    case Material::Kind::Texture: mat.SetTexture(p.Property(), p.texture); break;
                }
            }
            m.blitter.Blit(&in, out, &mat);
        } else if (pass.kind == Kind::Bloom) {
            const float intensity = pass.settings.GetFloat("intensity"), threshold = pass.settings.GetFloat("threshold", 1);
            const Color tint = pass.settings.GetColor("color");
            // Bloom works at half size, 960x540 for a 1920x1080 output. The lower limit of 1 keeps
            // a one-pixel output from asking for an empty target.
            const int bw = std::max(1, w / 2), bh = std::max(1, h / 2);
            if (!m.bloomA) m.bloomA = std::make_unique<RenderTarget>(bw, bh);
            if (!m.bloomB) m.bloomB = std::make_unique<RenderTarget>(bw, bh);
            m.bloomA->Resize(bw, bh);
            m.bloomB->Resize(bw, bh);
            Material& pre = m.MaterialFor("Hidden/PostProcessing/BloomPrefilter");
            pre.SetFloat("_Threshold", threshold);
            m.blitter.Blit(&in, m.bloomA.get(), &pre);
            Material& blur = m.MaterialFor("Hidden/PostProcessing/BloomBlur");
            // Each round blurs sideways from A into B and then vertically back into A, so the
            // finished blur is in A, where the combine step reads it.
            for (int i = 0; i < 2; ++i) {
                blur.SetVector("_Direction", {1, 0, 0, 0});
                m.blitter.Blit(*m.bloomA, m.bloomB.get(), &blur);
                blur.SetVector("_Direction", {0, 1, 0, 0});
                m.blitter.Blit(*m.bloomB, m.bloomA.get(), &blur);
            }
            Material& combine = m.MaterialFor("Hidden/PostProcessing/BloomCombine");
            combine.SetTexture("_BloomTex", m.bloomA->ColorTexture());
            combine.SetFloat("_Intensity", intensity);
            combine.SetColor("_BloomColor", tint);
            // Reads the unblurred picture again and adds the blur to it, so `in` must still be
            // intact and must not be the target being written.
            m.blitter.Blit(&in, out, &combine);
        } else {
            Material& mat = m.MaterialFor("Hidden/PostProcessing/Exposure");
            mat.SetFloat("_Exposure", pass.exposure);
            m.blitter.Blit(&in, out, &mat);
        }
    };

    const Texture* in = plan.input() ? plan.input() : &source;
    const auto& passes = plan.passes();
    // Even with nothing to apply, the picture has to be copied, or the destination would keep its
    // old contents.
    if (passes.empty()) {
        m.blitter.Blit(in, destination);
        return;
    }
    // Three passes run source to temp 0, temp 0 to temp 1, temp 1 to destination. Alternating
    // means no pass reads the target it is writing, and a single pass needs no intermediate
    // target.
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const bool last = i + 1 == passes.size();
        RenderTarget* out = last ? destination : &m.Temp(static_cast<int>(i % 2), w, h);
        draw(passes[i], *in, out);
        if (!last) in = out->ColorTexture().get();
    }
}

}  // namespace engine
