#pragma once
// Handles to tweens and sequences owned by a TweenManager. A handle is a generation-checked id:
// once its tween is killed (finished with auto-kill on, killed by id/target, or its target died)
// every call on it does nothing and the queries read false. Setters return the handle for
// chaining and may be called at any time, also on a finished kept tween before replaying it.
// A tween nested in a sequence is driven by the sequence: its own play controls do nothing.
// Handles kept after their manager is destroyed are inert too.

#include "engine/math/Vec.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class TweenManager;
namespace detail {
struct TweenNode;
}

enum class LoopType : std::uint8_t {
    Restart,      ///< each loop plays from the start again
    Yoyo,         ///< every second loop plays back towards the start
    Incremental,  ///< each loop continues from the previous end (tweens; sequences restart)
};

using TweenCallback = std::function<void()>;

std::string_view LoopTypeName(LoopType type);
/// Case-insensitive ("yoyo", "Restart").
std::optional<LoopType> LoopTypeFromName(std::string_view name);

/// The settings authored content gives a tween, with the defaults of a new tween.
struct TweenSettings {
    float delay = 0;                  ///< seconds
    int loops = 1;                    ///< -1 endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kEaseDefaultParam, period = kEaseDefaultParam;
    std::string id;
    bool autoKill = true;
    bool autoPlay = true;             ///< false: created paused
    bool relative = false;
    bool from = false;
};

class Tween {
public:
    Tween() = default;

    /// True while the tween exists in its manager.
    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    bool operator==(const Tween& o) const { return Mgr() == o.Mgr() && index_ == o.index_ && gen_ == o.gen_; }

    /// Applies every field of `settings` (a sequence's ease too, though sequences default to Linear).
    Tween& Apply(const TweenSettings& settings);
    /// Curve and its parameters (see EaseValue); the default is kDefaultEase.
    Tween& SetEase(Ease ease, float overshoot = kEaseDefaultParam, float period = kEaseDefaultParam);
    Tween& SetEase(EaseFunction curve);
    /// Seconds before the first play starts (not used when playing backwards). Default 0.
    Tween& SetDelay(float seconds);
    /// Number of plays, -1 for endless. Default 1. A zero-length tween plays once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    /// Default true: killed when it completes. False keeps it for Rewind/PlayBackwards/Restart.
    Tween& SetAutoKill(bool autoKill);
    /// The end value is an offset from the start value (read when the tween starts).
    Tween& SetRelative(bool relative = true);
    /// Plays from the given end value to the target's current value instead.
    Tween& SetFrom(bool from = true);

    Tween& OnStart(TweenCallback cb);         ///< when a forward play first moves (after the delay)
    Tween& OnUpdate(TweenCallback cb);        ///< after every write
    Tween& OnStepComplete(TweenCallback cb);  ///< each time a loop step ends
    Tween& OnComplete(TweenCallback cb);      ///< when a forward play reaches the end
    Tween& OnRewind(TweenCallback cb);        ///< when a backwards play reaches the start, and on Rewind()
    Tween& OnKill(TweenCallback cb);          ///< when killed (not when its target died)

    /// Resumes in the current direction.
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    /// Back to the start (value written at once) and playing forward; `includeDelay` waits again.
    void Restart(bool includeDelay = true);
    /// Back to the start at once (value written), paused; fires OnRewind if it had started.
    void Rewind();
    /// Jumps to the end (endless loops: the end of the current step), firing OnComplete.
    void Complete();
    void Kill(bool complete = false);

    /// New end value; the start becomes the target's current value. Playing resumes from the
    /// start, or from the elapsed time when `keepElapsed`. A finished kept tween plays again.
    /// False when the tween is of another value kind or is gone.
    bool ChangeEndValue(float end, bool keepElapsed = false);
    bool ChangeEndValue(Vec2 end, bool keepElapsed = false);
    bool ChangeEndValue(Vec3 end, bool keepElapsed = false);
    bool ChangeEndValue(Color end, bool keepElapsed = false);

    bool IsPlaying() const;    ///< moving (or waiting out its delay), not paused or finished
    bool IsBackwards() const;  ///< set to run backwards
    bool IsComplete() const;   ///< at the end of a forward play
    /// Seconds played of the loops (excluding delay); 0 when gone.
    float Elapsed() const;
    /// Seconds of one loop step.
    float Duration() const;
    const std::string& Id() const;

protected:
    friend class TweenManager;
    Tween(std::weak_ptr<TweenManager*> mgr, std::uint32_t index, std::uint32_t gen)
        : mgr_(std::move(mgr)), index_(index), gen_(gen) {}
    /// Null once the manager is gone, so a handle kept past it stays harmless.
    TweenManager* Mgr() const {
        auto anchor = mgr_.lock();
        return anchor ? *anchor : nullptr;
    }

    detail::TweenNode* Find() const;

    std::weak_ptr<TweenManager*> mgr_;
    std::uint32_t index_ = 0;
    std::uint32_t gen_ = 0;
};

/// A timeline of tweens, intervals and callbacks, itself played like a tween. Build it before
/// its first update; a tween must be added before it has started and belongs to one sequence.
/// Its own easing (over the whole timeline) defaults to Linear; its tweens keep theirs.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// After everything so far (the longest of joined and inserted tweens included).
    Sequence& Append(Tween t);
    /// At the same time as the last appended or inserted tween (or appended interval).
    Sequence& Join(Tween t);
    /// At `time` seconds from the sequence start.
    Sequence& Insert(float time, Tween t);
    Sequence& AppendInterval(float seconds);
    /// Called when a forward play passes this point.
    Sequence& AppendCallback(TweenCallback cb);
    Sequence& InsertCallback(float time, TweenCallback cb);

private:
    friend class TweenManager;
    Sequence(std::weak_ptr<TweenManager*> mgr, std::uint32_t index, std::uint32_t gen)
        : Tween(std::move(mgr), index, gen) {}
};

}  // namespace engine
