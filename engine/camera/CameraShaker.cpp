/*
 * Turns one-shot shakes into a single camera offset, and lets game code reach shakers by name.
 * Each shake reads one shared noise table from its own three starting points, so shakes running
 * together don't move in step. ShakeOnce and Update both end in Recompute, which rebuilds the
 * offset from zero, so no drift builds up. The registry keeps weak pointers and locks them at each
 * use.
 */
#include "engine/camera/CameraShaker.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

// Xorshift stays at zero forever once it is zero, so seed 0 is replaced by 1 and gives the same
// shakes as seed 1.
CameraShaker::CameraShaker(ShakeSettings s) : settings(s), rng_(s.seed ? s.seed : 1u) {
    // Gradient-noise permutation, shuffled from the seed.
    perm_.resize(256);
    std::iota(perm_.begin(), perm_.end(), 0);
    for (int i = 255; i > 0; --i) {
        rng_ ^= rng_ << 13;
        rng_ ^= rng_ >> 17;
        rng_ ^= rng_ << 5;
        std::swap(perm_[static_cast<std::size_t>(i)], perm_[rng_ % static_cast<std::uint32_t>(i + 1)]);
    }
}

// Continues the generator that shuffled the table, so a shake's noise depends on how many were
// started before it.
float CameraShaker::NextSeed() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ % 100000u) / 100.f;  // 0..1000 noise units apart
}

float CameraShaker::Noise(float x) const {
    // 1D gradient noise: a slope per integer lattice point, blended with the quintic fade.
    // Zero at lattice points, within [-1, 1] after the ×2 below.
    float fl = std::floor(x);
    int i = static_cast<int>(fl);
    float f = x - fl;
    auto slope = [&](int lattice) {
        int h = perm_[static_cast<std::size_t>(lattice & 255)];
        // The low bit gives the sign and the next three bits the size, from 1/8 to 1: h = 5 gives
        // -3/8.
        return (h & 1 ? -1.f : 1.f) * static_cast<float>(1 + ((h >> 1) & 7)) / 8.f;
    };
    float a = slope(i) * f;
    float b = slope(i + 1) * (f - 1.f);
    float u = f * f * f * (f * (f * 6.f - 15.f) + 10.f);
    // Slopes 1 and -1 at f = 0.5 make a and b both 0.5, so the doubled result reaches 1.
    return 2.f * (a + (b - a) * u);
}

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    Shake s;
    s.magnitude = magnitude;
    s.roughness = std::max(0.f, roughness);
    s.fadeIn = std::max(0.f, fadeInTime);
    s.fadeOut = std::max(0.f, fadeOutTime);
    s.seedX = NextSeed();
    s.seedY = NextSeed();
    s.seedR = NextSeed();
    shakes_.push_back(s);
    Recompute();
}

void CameraShaker::Update(float dt) {
    if (dt > 0.f) {
        for (Shake& s : shakes_) {
            s.age += dt;
            s.tick += dt * s.roughness;
        }
        // With both fades zero, a shake ends at the first Update with a positive dt.
        std::erase_if(shakes_, [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; });
    }
    Recompute();
}

void CameraShaker::StopAll() {
    shakes_.clear();
    offset_ = {};
}

void CameraShaker::Recompute() {
    ShakeOffset sum{};
    for (const Shake& s : shakes_) {
        float strength = 1.f;
        // Being younger than fadeIn implies fadeIn is above zero, so the division is defined. With
        // fadeIn 0.5 and fadeOut 1, strength is 0.5 at age 0.25 and again at age 1.
        if (s.age < s.fadeIn) {
            strength = s.age / s.fadeIn;
        } else if (s.fadeOut > 0.f) {
            strength = 1.f - (s.age - s.fadeIn) / s.fadeOut;
        }
        float m = s.magnitude * std::clamp(strength, 0.f, 1.f);
        sum.position.x += Noise(s.seedX + s.tick) * m * settings.positionInfluence.x;
        sum.position.y += Noise(s.seedY + s.tick) * m * settings.positionInfluence.y;
        sum.rotation += Noise(s.seedR + s.tick) * m * settings.rotationInfluence;
    }
    offset_ = sum;
}

void CameraShakers::Register(std::string name, std::weak_ptr<CameraShaker> shaker) {
    shakers_[std::move(name)] = std::move(shaker);
}

void CameraShakers::Unregister(std::string_view name, const CameraShaker* shaker) {
    auto it = shakers_.find(name);
    if (it == shakers_.end()) return;
    auto current = it->second.lock();
    // An expired entry is erased whoever asks, because a shaker already being destroyed can no
    // longer be locked and compared.
    if (!current || current.get() == shaker) shakers_.erase(it);
}

std::shared_ptr<CameraShaker> CameraShakers::Find(std::string_view name) const {
    auto it = shakers_.find(name);
    return it == shakers_.end() ? nullptr : it->second.lock();
}

bool CameraShakers::ShakeOnce(std::string_view name, float magnitude, float roughness, float fadeInTime,
                              float fadeOutTime) const {
    auto shaker = Find(name);
    if (!shaker) {
        Log::Warn("No camera shaker named {0}", name);
        return false;
    }
    if (!stilled_) shaker->ShakeOnce(magnitude, roughness, fadeInTime, fadeOutTime);
    return true;
}

void CameraShakers::Still(bool on) {
    stilled_ = on;
    if (!on) return;
    for (auto& [name, weak] : shakers_)
        if (auto shaker = weak.lock()) shaker->StopAll();
}

}  // namespace engine
