/*
 * Lists the project's post effects with their default parameters, and turns a volume's profile
 * into content values and back. ProjectPostEffects is the table the rest looks names up in:
 * DefaultSettings copies an entry's parameters, and FromValue rejects names it lacks. A profile
 * keeps its settings in profile_, their order in effects and its texture choices by name in
 * textureNames, and these have to stay in step. The component hands that profile to its PostVolume
 * and switches it on and off.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/detail/LiveSet.h"

namespace engine {

const std::vector<PostEffectDef>& ProjectPostEffects() {
    using P = EffectParameter;
    // At rest the dissolve is exactly one of its two pictures, so the frame need not draw the
    // other world: the cut stays clear of the noise's 0..1 by more than the shader's widest
    // edge (its glow, 0.05 into the old picture and 0.02 into the new one).
    auto dissolveAtRest = [](const EffectSettings& s) -> std::string {
        // The slice alone is not enough: the gray limits must also clear the edge. The defaults
        // -0.1 and 1.18 do, being beyond -0.05 and 1.02.
        const float slice = s.GetFloat("_SliceAmount");
        if (slice <= 0 && s.GetFloat("_MinGray") <= -0.05f) return "_MainTex";
        if (slice >= 1 && s.GetFloat("_MaxGray") >= 1.02f) return "_SecondRenderTexture";
        return "";
    };
    // With a blend of 0 or less the picture passes through unchanged, so the input stands for the
    // result.
    auto greyAtZero = [](const EffectSettings& s) -> std::string { return s.GetFloat("blend") <= 0 ? "_MainTex" : ""; };
    // Built once, on the first call, so the returned reference stays good and callers may look
    // entries up freely.
    static const std::vector<PostEffectDef> defs = {
        {"DissolveOriginal", "Hidden/Custom/DissolveOriginal",
         {P::Float("_SliceAmount", 0.5f), P::TextureValue("_SecondRenderTexture"), P::Float("_MinGray", -0.1f),
          P::Float("_MaxGray", 1.18f)},
         dissolveAtRest},
        {"DissolveAdvance", "Hidden/Custom/DissolveAdvance",
         {P::ColorValue("_Color", Color::White()), P::Float("_DissolutionLevel", 0), P::TextureValue("_BurnRamp"),
          P::Float("_BurnSize", 0.5f), P::ColorValue("_BurnColor", {1.5f, 0.2f, 0.2f, 1}), P::Float("_BurnEdgeEmission", 0.5f)}, {}},
        {"Grayscale", "Hidden/Custom/Grayscale", {P::Float("blend", 0.5f, "_Blend")}, greyAtZero},
        {"Bloom", "", {P::Float("intensity", 0), P::Float("threshold", 1), P::ColorValue("color", Color::White())}, {}},
        {"AutoExposure", "", {P::Float("minLuminance", 0), P::Float("maxLuminance", 0), P::Float("keyValue", 1)}, {}},
    };
    return defs;
}

// An unknown name is not an error here: it gives settings without parameters. FromValue therefore
// checks the name itself before calling.
EffectSettings DefaultSettings(const std::string& effect) {
    for (auto& d : ProjectPostEffects())
        if (d.name == effect) return EffectSettings(d.name, d.parameters);
    return EffectSettings(effect, {});
}

// ---- VolumeProfile ----

EffectSettings& VolumeProfile::GetSettings(const std::string& effect) {
    // Existing settings come back as they are, so repeated calls neither reset values nor add the
    // effect twice.
    if (EffectSettings* s = profile_->Get(effect)) return *s;
    // The name must be listed along with the settings, because ToValue walks effects and would
    // leave the new effect out.
    effects.push_back(effect);
    return profile_->Add(DefaultSettings(effect));
}

// Reads everything into local copies and swaps them in only at the end, so a failure at any entry
// leaves the current profile untouched. The returns use the comma operator: the message is
// assigned first, then false is returned.
bool VolumeProfile::FromValue(const Value& v, std::string& error) {
    if (v.kind() != Value::Kind::List) return error = "expects a list of {\"effect\", \"enabled\", \"parameters\"}", false;
    auto fresh = std::make_shared<PostProfile>();
    std::vector<std::string> names;
    std::map<std::pair<std::string, std::string>, std::string> textures;
    for (std::size_t i = 0; i < v.AsList().size(); ++i) {
        const Value& e = v.AsList()[i];
        const std::string at = "profile entry " + std::to_string(i);
        // An entry that is not a map gives null here and so ends in the same error as one without
        // an effect name.
        const Value* effect = e.kind() == Value::Kind::Map ? e.Get("effect") : nullptr;
        if (!effect || effect->kind() != Value::Kind::String) return error = at + ": expects \"effect\": name", false;
        const std::string& name = effect->AsString();
        bool known = false;
        for (auto& d : ProjectPostEffects()) known |= d.name == name;
        if (!known) return error = at + ": unknown effect '" + name + "'", false;
        // Starts from the defaults, so content only has to name the parameters it changes.
        EffectSettings& s = fresh->Add(DefaultSettings(name));
        names.push_back(name);
        if (const Value* en = e.Get("enabled")) s.enabled = en->AsBool();
        const Value* params = e.Get("parameters");
        if (!params) continue;
        if (params->kind() != Value::Kind::Map) return error = at + ": \"parameters\" expects named values", false;
        for (auto& [pname, pv] : params->AsMap()) {
            EffectParameter* slot = nullptr;
            for (auto& p : s.Parameters())
                if (p.name == pname || p.Property() == pname) slot = &p;
            if (!slot) return error = at + ": " + name + " has no parameter '" + pname + "'", false;
            std::string err;
            switch (slot->kind) {
            case Material::Kind::Float:
                // The engine:: prefix is needed, since inside this class the plain name finds the
                // member function instead.
                if (!engine::FromValue(pv, slot->f, err)) return error = at + ": " + pname + " " + err, false;
                break;
            case Material::Kind::Color:
                if (!engine::FromValue(pv, slot->c, err)) return error = at + ": " + pname + " " + err, false;
                break;
            case Material::Kind::Texture:
                if (pv.kind() != Value::Kind::String) return error = at + ": " + pname + " expects a target name or picture path", false;
                // Only the name is kept, not a texture. The key uses the slot's own name even when
                // content wrote the property, because ToValue looks it up by that name.
                textures[{name, slot->name}] = pv.AsString();
                break;
            case Material::Kind::Vector:
                break;
            }
        }
    }
    // This is a new object, not an edit of the old one: whoever holds the earlier pointer keeps
    // the earlier profile until it fetches the core again, as OnEnabled does.
    profile_ = std::move(fresh);
    effects = std::move(names);
    textureNames = std::move(textures);
    return true;
}

// Writes the effects in their listed order and the parameters under their own names, a form
// FromValue reads back. A texture parameter with no recorded name is left out rather than written
// empty.
Value VolumeProfile::ToValue() const {
    Value::List out;
    for (auto& name : effects) {
        const EffectSettings* s = profile_->Get(name);
        if (!s) continue;
        Value::Map params;
        for (auto& p : s->Parameters()) {
            if (p.kind == Material::Kind::Float) params.emplace_back(p.name, Value(p.f));
            else if (p.kind == Material::Kind::Color) params.emplace_back(p.name, Value(p.c));
            else if (auto it = textureNames.find({name, p.name}); it != textureNames.end())
                params.emplace_back(p.name, Value(it->second));
        }
        out.push_back(Value(Value::Map{{"effect", Value(name)}, {"enabled", Value(s->enabled)}, {"parameters", Value(std::move(params))}}));
    }
    return Value(std::move(out));
}

// ---- PostProcessVolume ----

PostProcessVolume::PostProcessVolume() : volume_(std::make_shared<PostVolume>()) {
    // Starts switched off, so the volume has no effect until OnEnabled runs.
    volume_->enabled = false;
    volume_->profile = profile_.core();
}

PostProcessVolume::~PostProcessVolume() { detail::RemoveLive(this); }

void PostProcessVolume::OnEnabled() {
    volume_->profile = profile_.core();  // content may have replaced the profile
    volume_->enabled = true;
    detail::AddLive(this);
}

// Only switches the volume off; its profile stays attached and is refreshed at the next OnEnabled.
void PostProcessVolume::OnDisabled() {
    volume_->enabled = false;
    detail::RemoveLive(this);
}

void PostProcessVolume::Reflect(Reflector<PostProcessVolume>& r) {
    r.Property<float>("weight", &PostProcessVolume::weight, &PostProcessVolume::weight)
        .Property<float>("priority", &PostProcessVolume::priority, &PostProcessVolume::priority)
        .Field("isGlobal", &PostProcessVolume::isGlobal)
        .Field("profile", &PostProcessVolume::profile_);
}

}  // namespace engine
