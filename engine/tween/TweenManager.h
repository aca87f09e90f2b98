#pragma once
// Owns and advances every tween and sequence. The engine calls Update(dt) once per frame with
// the scaled frame time, after routines and before the late update; callbacks run inside it.
// Tweens write in creation order, so of two tweens on one property the later-created wins.
// A tween created during Update first moves in the next Update; a zero-length tween completes
// there, never synchronously. Main thread only.

#include "engine/math/Vec.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAccess.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
struct TweenNode;
struct Channel;
}

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Tweens `access` to `end` over `duration` seconds. The start value is read when the tween
    /// starts (after its delay). Returns an inert handle when the target is already dead.
    Tween To(Accessor<float> access, float end, float duration, TweenTarget target = {});
    Tween To(Accessor<Vec2> access, Vec2 end, float duration, TweenTarget target = {});
    Tween To(Accessor<Vec3> access, Vec3 end, float duration, TweenTarget target = {});
    Tween To(Accessor<Color> access, Color end, float duration, TweenTarget target = {});
    /// Rotation to Euler angles in degrees, each axis the shortest way round.
    Tween RotateTo(Accessor<Quat> access, Vec3 eulerEnd, float duration, TweenTarget target = {});
    /// Adds this tween's change to whatever else writes the colour in the meantime, so several
    /// blendable tweens on one colour add up instead of the last one winning.
    Tween BlendableTo(Accessor<Color> access, Color end, float duration, TweenTarget target = {});
    /// Shakes away from the current value along `punch` and back, `vibrato` oscillations
    /// (default 10); `elasticity` in [0, 1] scales the swings past the start (default 1).
    /// Ends on the start value. Linear easing unless set.
    Tween Punch(Accessor<Vec3> access, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1,
                TweenTarget target = {});
    /// A new sequence, playing; fill it before the next Update (an empty one completes there).
    Sequence CreateSequence();

    /// Advances everything by `dt` scaled seconds (negative reads as 0).
    void Update(float dt);

    /// By id: every top-level tween or sequence with that id. Return how many were affected.
    int Play(std::string_view id);
    int Pause(std::string_view id);
    int PlayForward(std::string_view id);
    int PlayBackwards(std::string_view id);
    int Restart(std::string_view id, bool includeDelay = true);
    int Rewind(std::string_view id);
    int Complete(std::string_view id);
    int Kill(std::string_view id, bool complete = false);
    /// Handles with that id, oldest first.
    std::vector<Tween> TweensById(std::string_view id) const;

    /// Kills every top-level tween made with this target key.
    int KillTarget(const void* key, bool complete = false);
    /// Whether a top-level tween with this target key exists (and, if asked, is playing).
    bool HasTweens(const void* key, bool playingOnly = false) const;
    int KillAll(bool complete = false);
    /// Tweens and sequences alive at top level.
    int Count() const;

private:
    friend class Tween;
    friend class Sequence;
    using Node = detail::TweenNode;
    using NodeCallback = TweenCallback detail::TweenNode::*;

    Tween Make(std::unique_ptr<detail::Channel> channel, float duration, TweenTarget target);
    void AddChild(const Tween& seq, const Tween& child, int where, float time);
    void AddCallback(const Tween& seq, double time, TweenCallback cb);
    void AddInterval(const Tween& seq, float seconds);
    std::uint32_t Alloc();
    Node* Get(const Tween& t);
    const Node* Get(const Tween& t) const;
    template <class V>
    bool ChangeEnd(const Tween& t, V end, bool keepElapsed);

    void Step(std::uint32_t idx, double dt);
    bool Initialize(std::uint32_t idx);
    bool MoveTo(std::uint32_t idx, double to);
    bool WriteValue(std::uint32_t idx);
    bool WriteAt(std::uint32_t idx, long long step, float u);
    void RecomputeDuration(std::uint32_t idx);
    bool RenderSequence(std::uint32_t idx, double from, double to);
    bool RenderSpan(std::uint32_t idx, long long step, double from, double to);
    bool RenderChildren(std::uint32_t idx, double seqTime, bool forward, bool strict = false);
    bool ResetToStart(std::uint32_t idx, bool fireRewind);
    bool Fire(std::uint32_t idx, NodeCallback cb);
    void Invoke(const TweenCallback& fn);
    bool Live(std::uint32_t idx, std::uint32_t gen) const;
    void KillNode(std::uint32_t idx, bool complete, bool silent);
    void CompleteNode(std::uint32_t idx);
    void RewindNode(std::uint32_t idx);
    void RestartNode(std::uint32_t idx, bool includeDelay);
    void PlayNode(std::uint32_t idx, int direction);  // 0 keep, 1 forward, -1 backwards
    bool NodePlaying(std::uint32_t idx) const;
    template <class Fn>
    int ForEachId(std::string_view id, Fn fn);
    void Compact();

    Node& At(std::uint32_t idx);
    const Node& At(std::uint32_t idx) const;

    // Fixed chunks keep nodes in place while callbacks create tweens.
    static constexpr std::uint32_t kChunkBits = 8, kChunkSize = 1u << kChunkBits;
    std::vector<std::unique_ptr<Node[]>> chunks_;
    std::uint32_t size_ = 0;
    std::vector<std::uint32_t> active_;       // top-level and nested, creation order
    std::vector<std::uint32_t> free_;         // slots ready for reuse
    std::vector<std::uint32_t> pendingFree_;  // killed; reused after the current update
    std::shared_ptr<TweenManager*> anchor_;  // handles watch it to notice the manager is gone
    int updating_ = 0;
    bool dirty_ = false;  // something to drop from active_ or recycle
};

}  // namespace engine
