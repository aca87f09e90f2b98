#pragma once
// The game's three custom full-screen effects, as views of their settings in a post-processing
// volume's profile (the drawing module registers their shaders and defaults):
//   DissolveOriginal "Hidden/Custom/DissolveOriginal": _SliceAmount 0.5, _SecondRenderTexture,
//     _MinGray -0.1, _MaxGray 1.18 — the frame dissolves into the second image as the slice goes 0 -> 1.
//   DissolveAdvance "Hidden/Custom/DissolveAdvance": _Color, _DissolutionLevel, _BurnRamp, _BurnSize,
//     _BurnColor, _BurnEdgeEmission — a burning-edge dissolve.
//   Grayscale "Hidden/Custom/Grayscale": blend -> "_Blend" — 0 unchanged, 1 fully grey.

#include "engine/render/PostStack.h"

#include <string>

namespace game {

/// A settings record of one effect in a volume; reads as absent when not bound.
class ScreenEffectSettings {
public:
    ScreenEffectSettings() = default;
    explicit ScreenEffectSettings(engine::EffectSettings* s) : settings_(s) {}
    bool bound() const { return settings_ != nullptr; }
    float Get(const std::string& name, float fallback = 0) const { return settings_ ? settings_->GetFloat(name, fallback) : fallback; }
    void Set(const std::string& name, float v) {
        if (settings_) settings_->SetFloat(name, v);
    }
    engine::EffectSettings* settings() const { return settings_; }

private:
    engine::EffectSettings* settings_ = nullptr;
};

class DissolveOriginal : public ScreenEffectSettings {
public:
    using ScreenEffectSettings::ScreenEffectSettings;
    static constexpr const char* kEffect = "DissolveOriginal";
    float _SliceAmount() const { return Get("_SliceAmount", 0.5f); }
    void _SliceAmount(float v) { Set("_SliceAmount", v); }
    float _MinGray() const { return Get("_MinGray", -0.1f); }
    float _MaxGray() const { return Get("_MaxGray", 1.18f); }
};

class DissolveAdvance : public ScreenEffectSettings {
public:
    using ScreenEffectSettings::ScreenEffectSettings;
    static constexpr const char* kEffect = "DissolveAdvance";
    float _DissolutionLevel() const { return Get("_DissolutionLevel", 0.5f); }
    void _DissolutionLevel(float v) { Set("_DissolutionLevel", v); }
};

class Grayscale : public ScreenEffectSettings {
public:
    using ScreenEffectSettings::ScreenEffectSettings;
    static constexpr const char* kEffect = "Grayscale";
    float blend() const { return Get("blend", 0.5f); }
    void blend(float v) { Set("blend", v); }
};

}  // namespace game
