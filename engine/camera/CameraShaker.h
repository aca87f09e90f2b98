#pragma once
// Camera shake as an offset on top of a camera's own pose: the camera's owner keeps writing
// its position and size, and whoever renders adds Offset(). One-shot shakes (magnitude,
// roughness, fade-in, fade-out) sum; each follows smooth noise, its strength rising over the
// fade-in and falling to nothing over the fade-out, and the offset is exactly zero once the
// last shake has ended. Deterministic from the seed, so headless runs repeat.

#include "engine/math/Vec.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ShakeOffset {
    Vec2 position{};       ///< world units
    float rotation = 0.f;  ///< degrees about the view axis
    bool operator==(const ShakeOffset&) const = default;
};

struct ShakeSettings {
    Vec2 positionInfluence{0.25f, 0.25f};  ///< world units of offset per unit of magnitude
    float rotationInfluence = 1.f;         ///< degrees per unit of magnitude
    std::uint32_t seed = 1;
};

class CameraShaker {
public:
    explicit CameraShaker(ShakeSettings settings = {});

    /// Starts a shake: magnitude scales the influences, roughness is noise cycles per second,
    /// fade times in seconds (fade-in 0 starts at full strength). It ends when faded out.
    void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    /// Advances every shake by dt seconds of game time and updates Offset().
    void Update(float dt);
    const ShakeOffset& Offset() const { return offset_; }
    /// Base position with the offset added (x and y; z unchanged).
    Vec3 Apply(Vec3 base) const { return {base.x + offset_.position.x, base.y + offset_.position.y, base.z}; }
    int ActiveShakes() const { return static_cast<int>(shakes_.size()); }
    /// Ends every shake now; the offset is zero at once.
    void StopAll();

    ShakeSettings settings;

private:
    struct Shake {
        float magnitude = 0.f, roughness = 0.f, fadeIn = 0.f, fadeOut = 0.f;
        float age = 0.f;   // seconds since it started
        float tick = 0.f;  // noise time: seconds × roughness
        float seedX = 0.f, seedY = 0.f, seedR = 0.f;
    };
    float NextSeed();
    float Noise(float x) const;
    void Recompute();

    std::vector<std::uint8_t> perm_;
    std::uint32_t rng_;
    std::vector<Shake> shakes_;
    ShakeOffset offset_{};
};

/// Shakers by name ("cat_camera", "crow_camera"). The registry does not own them: a
/// shaker's owner (its camera component) holds it, and a name whose owner is gone reads as
/// absent. Registering a name again replaces the old entry (a reloaded scene).
class CameraShakers {
public:
    /// The running engine's registry (emptied when another engine starts); what the camera
    /// shake components register into and game code shakes through.
    static CameraShakers& Registry();

    void Register(std::string name, std::weak_ptr<CameraShaker> shaker);
    /// Removes the name only while it still names this shaker (a newer owner keeps it).
    void Unregister(std::string_view name, const CameraShaker* shaker);
    /// Null when no live shaker has that name.
    std::shared_ptr<CameraShaker> Find(std::string_view name) const;
    /// Shakes the named shaker once; false, with a warning, when there is none. While stilled,
    /// a shake of a live shaker is dropped (true: it was asked for in order).
    bool ShakeOnce(std::string_view name, float magnitude, float roughness, float fadeInTime, float fadeOutTime) const;
    /// Stills every shake from now on (a player who cannot bear them); running ones end at once.
    void Still(bool on);
    bool Stilled() const { return stilled_; }
    /// Forgets every shaker and the stilling (a new engine).
    void Clear() {
        shakers_.clear();
        stilled_ = false;
    }

private:
    std::map<std::string, std::weak_ptr<CameraShaker>, std::less<>> shakers_;
    bool stilled_ = false;
};

}  // namespace engine
