#pragma once
// A post-processing volume component: a profile of effect settings blended into the frame by
// `weight` (0..1), later the higher its `priority`, while the component is enabled on an
// active object. Effects: custom "DissolveOriginal", "DissolveAdvance", "Grayscale" and the
// built-in "Bloom" and "AutoExposure" (ProjectPostEffects lists their parameters). A texture
// parameter given as a string names a render target ("CrowWorld") or else a picture path.
// Content: {"type": "PostProcessVolume", "weight": 1, "profile": [{"effect": "DissolveOriginal",
//   "enabled": true, "parameters": {"_SliceAmount": 0, "_SecondRenderTexture": "CrowWorld"}}]}.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/PostStack.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The project's effects with their shaders and default parameters (Bloom and AutoExposure
/// have no shader here: the post stack draws them itself).
const std::vector<PostEffectDef>& ProjectPostEffects();
/// Settings holding an effect's defaults; an empty record for an unknown name.
EffectSettings DefaultSettings(const std::string& effect);

/// Typed access to a volume's settings.
class VolumeProfile {
public:
    VolumeProfile() : profile_(std::make_shared<PostProfile>()) {}
    /// The record of `effect`, added with its defaults when the profile lacks it.
    EffectSettings& GetSettings(const std::string& effect);
    EffectSettings* TryGetSettings(const std::string& effect) { return profile_->Get(effect); }
    bool HasSettings(const std::string& effect) const { return profile_->Get(effect) != nullptr; }
    const std::shared_ptr<PostProfile>& core() const { return profile_; }
    /// Texture parameters named by string in content: parameter -> target name or picture path.
    std::map<std::pair<std::string, std::string>, std::string> textureNames;
    std::vector<std::string> effects;  ///< names in the order added

    bool FromValue(const Value& v, std::string& error);
    Value ToValue() const;

private:
    std::shared_ptr<PostProfile> profile_;
};

class PostProcessVolume : public Component {
public:
    PostProcessVolume();
    ~PostProcessVolume() override;
    float weight() const { return volume_->weight; }
    void weight(float w) { volume_->weight = w; }
    float priority() const { return volume_->priority; }
    void priority(float p) { volume_->priority = p; }
    VolumeProfile& profile() { return profile_; }
    /// Every volume covers the whole scene; kept so content may say so.
    bool isGlobal = true;
    /// The volume the post stack watches (engine use).
    const std::shared_ptr<PostVolume>& volume() const { return volume_; }

    void OnEnabled() override;
    void OnDisabled() override;
    static void Reflect(Reflector<PostProcessVolume>& r);

private:
    VolumeProfile profile_;
    std::shared_ptr<PostVolume> volume_;
};

}  // namespace engine
