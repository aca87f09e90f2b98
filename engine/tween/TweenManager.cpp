/*
 * Creates, plays and recycles tweens and sequences held in slots that handles address by index and
 * generation. Update steps the top-level nodes; Step spends the delay and starts the node, then
 * MoveTo sets the elapsed time, writes the value or renders the sequence's children, and fires
 * callbacks. Children are moved through MoveTo as well, so nesting needs no separate path. A
 * callback may kill or replay a tween, so code that continues after one looks the node up again
 * and returns false once it is gone. Killed slots wait in pendingFree_ until Compact runs with
 * updating_ at zero.
 */
#include "engine/tween/TweenManager.h"

#include "engine/log/Log.h"
#include "engine/time/Activity.h"
#include "engine/tween/detail/TweenNode.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

using detail::kNoParent;
using detail::TweenNode;

namespace {

// Frame times summed in floating point land a hair short of a boundary; a 1 s tween stepped
// by 60 frames of 1/60 s must end on the 60th frame, not the 61st.
constexpr double kSnap = 1e-5;

// Bounds the work of one move through many short loops (a tiny duration, a long frame).
constexpr long long kMaxLoopsPerMove = 64;

// Travels to AddChild as a plain int; the time argument counts for kInsert alone.
enum ChildPlace { kAppend, kJoin, kInsert };

// A std::exception is logged and ends here. If it escaped, Invoke would skip its decrement of
// updating_, and Update would refuse to run from then on.
void Call(const TweenCallback& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Tween callback failed: {0}", e.what());
    }
}

}  // namespace

// The high bits pick the chunk and the low bits the slot, which needs kChunkSize to be 1 <<
// kChunkBits. Adding a chunk moves only the pointers to chunks, so references to nodes stay valid
// while callbacks create more tweens.
inline TweenNode& TweenManager::At(std::uint32_t idx) { return chunks_[idx >> kChunkBits][idx & (kChunkSize - 1)]; }
inline const TweenNode& TweenManager::At(std::uint32_t idx) const {
    return chunks_[idx >> kChunkBits][idx & (kChunkSize - 1)];
}

// Handles hold weak pointers to this anchor, which is how they notice that the manager is gone. It
// stores this object's address, so the manager must stay where it was constructed.
TweenManager::TweenManager() : anchor_(std::make_shared<TweenManager*>(this)) {}
TweenManager::~TweenManager() = default;

// ---- creation ---------------------------------------------------------------------------

std::uint32_t TweenManager::Alloc() {
    std::uint32_t idx;
    // The most recently freed slot goes first. Its generation was raised when it was killed and
    // kept by Compact, so old handles to the slot don't match its new tenant.
    if (!free_.empty()) {
        idx = free_.back();
        free_.pop_back();
    } else {
        idx = size_++;
        if ((idx >> kChunkBits) >= chunks_.size()) chunks_.push_back(std::make_unique<Node[]>(kChunkSize));
    }
    At(idx).live = true;
    active_.push_back(idx);
    return idx;
}

Tween TweenManager::Make(std::unique_ptr<detail::Channel> channel, float duration, TweenTarget target) {
    // Tested before a slot is taken, so a dead target leaves nothing to clean up and the caller
    // gets an empty handle.
    if (target.alive && !target.alive()) {
        Log::Warn("Tween: the target is already gone; nothing is tweened");
        return {};
    }
    Activity::Note();
    std::uint32_t idx = Alloc();
    Node& n = At(idx);
    // Negative, NaN and infinite lengths become 0, which WriteValue treats as a jump straight to
    // the end value.
    n.duration = std::isfinite(duration) ? std::max(0.f, duration) : 0.f;
    n.targetKey = target.key;
    n.alive = std::move(target.alive);
    n.channel = std::move(channel);
    return Tween(anchor_, idx, n.gen);
}

namespace {
// Gives null when either function is absent, and moves from the accessor only after that test.
template <class V>
std::unique_ptr<detail::ValueChannel<V>> MakeChannel(Accessor<V>&& access, V end) {
    if (!access.get || !access.set) return nullptr;
    auto ch = std::make_unique<detail::ValueChannel<V>>();
    ch->access = std::move(access);
    ch->end = end;
    return ch;
}
}  // namespace

// One body serves the four value types. The target is handed on to Make, which does the liveness
// test.
#define ENGINE_TWEEN_TO(V)                                                                   \
    Tween TweenManager::To(Accessor<V> access, V end, float duration, TweenTarget target) {  \
        auto ch = MakeChannel(std::move(access), end);                                       \
        if (!ch) {                                                                           \
            Log::Warn("Tween: a tween needs a getter and a setter");                         \
            return {};                                                                       \
        }                                                                                    \
        return Make(std::move(ch), duration, std::move(target));                             \
    }
ENGINE_TWEEN_TO(float)
ENGINE_TWEEN_TO(Vec2)
ENGINE_TWEEN_TO(Vec3)
ENGINE_TWEEN_TO(Color)
#undef ENGINE_TWEEN_TO

Tween TweenManager::RotateTo(Accessor<Quat> access, Vec3 eulerEnd, float duration, TweenTarget target) {
    // RotationChannel isn't a ValueChannel: it reads and writes a quaternion but takes its end as
    // Euler angles, so MakeChannel can't build it.
    if (!access.get || !access.set) {
        Log::Warn("Tween: a tween needs a getter and a setter");
        return {};
    }
    auto ch = std::make_unique<detail::RotationChannel>();
    ch->access = std::move(access);
    ch->end = eulerEnd;
    return Make(std::move(ch), duration, std::move(target));
}

Tween TweenManager::BlendableTo(Accessor<Color> access, Color end, float duration, TweenTarget target) {
    auto ch = MakeChannel(std::move(access), end);
    if (!ch) {
        Log::Warn("Tween: a tween needs a getter and a setter");
        return {};
    }
    ch->mode = detail::ValueChannel<Color>::Mode::Blend;
    return Make(std::move(ch), duration, std::move(target));
}

Tween TweenManager::Punch(Accessor<Vec3> access, Vec3 punch, float duration, int vibrato, float elasticity,
                          TweenTarget target) {
    auto ch = MakeChannel(std::move(access), punch);
    if (!ch) {
        Log::Warn("Tween: a tween needs a getter and a setter");
        return {};
    }
    ch->mode = detail::ValueChannel<Vec3>::Mode::Punch;
    ch->vibrato = vibrato;
    ch->elasticity = std::clamp(elasticity, 0.f, 1.f);
    Tween t = Make(std::move(ch), duration, std::move(target));
    // The lookup is needed because Make returns an empty handle for a dead target. Linear replaces
    // the usual default ease, so the punch runs on evenly passing time.
    if (Node* n = Get(t)) n->ease = Ease::Linear;
    return t;
}

Sequence TweenManager::CreateSequence() {
    std::uint32_t idx = Alloc();
    At(idx).isSequence = true;
    At(idx).ease = Ease::Linear;
    return Sequence(anchor_, idx, At(idx).gen);
}

// Places a child on the timeline and hands control of it to the sequence. A refused child is left
// as it was and goes on playing by itself.
void TweenManager::AddChild(const Tween& seq, const Tween& child, int where, float time) {
    Node* s = Get(seq);
    if (!s || !s->isSequence) return;
    // Initialize has already fixed the duration and sorted the callbacks by then, so later
    // additions would not be accounted for.
    if (s->initialized) {
        Log::Warn("Tween: a sequence cannot be changed once it has started");
        return;
    }
    Node* c = Get(child);
    if (!c) return;  // e.g. made on a target that was already gone
    bool cycle = false;
    // Walks from the sequence up through its parents. If A holds B, adding A to B visits B, then
    // A, and finds the cycle; adding a sequence to itself is caught on the first step.
    for (std::uint32_t p = seq.index_; p != kNoParent; p = At(p).parent) cycle = cycle || p == child.index_;
    if (cycle || c->parent != kNoParent || c->initialized) {
        Log::Warn("Tween: only a tween that has not started and belongs to no sequence can join a sequence");
        return;
    }
    // An endless child would have no end after which anything could be appended.
    if (c->loops < 0) {
        Log::Warn("Tween: endless loops inside a sequence play once");
        c->loops = 1;
    }
    // Append goes after everything so far, joined and inserted tweens included.
    double start = where == kAppend ? s->duration : where == kJoin ? s->lastAppendStart : std::max(0.f, time);
    // Insert moves this mark too. After Append of a 1 s tween and Insert at 3 s of a 2 s one, Join
    // starts at 3 s and Append at 5 s.
    s->lastAppendStart = start;
    c->parent = seq.index_;
    // The child is still listed in active_ until the next Compact takes it out; Update skips it
    // meanwhile by its parent.
    dirty_ = true;
    // The generation is stored so that a child killed later is recognised and passed over, even
    // when its slot has a new tenant.
    s->children.push_back({child.index_, child.gen_, start});
    // cursor keeps the length reached while building; RecomputeDuration starts from it.
    s->duration = s->cursor = std::max(s->duration, start + c->Span());
}

// A negative time means "at the current end", which AppendCallback uses. lastAppendStart is left
// alone, so a Join after a callback still lines up with the tween before it.
void TweenManager::AddCallback(const Tween& seq, double time, TweenCallback cb) {
    Node* s = Get(seq);
    if (!s || !s->isSequence || !cb) return;
    if (s->initialized) {
        Log::Warn("Tween: a sequence cannot be changed once it has started");
        return;
    }
    if (time < 0) time = s->duration;
    s->callbacks.push_back({time, std::move(cb)});
    s->duration = s->cursor = std::max(s->duration, time);
}

void TweenManager::AddInterval(const Tween& seq, float seconds) {
    Node* s = Get(seq);
    if (!s || !s->isSequence) return;
    if (s->initialized) {
        Log::Warn("Tween: a sequence cannot be changed once it has started");
        return;
    }
    // A Join after an interval runs alongside it: a 1 s tween, a 2 s interval and then a Join put
    // the new tween at 1 s.
    s->lastAppendStart = s->duration;
    s->duration = s->cursor = s->duration + std::max(0.f, seconds);
}

// Children's delays and loops may have been set after they were added.
void TweenManager::RecomputeDuration(std::uint32_t idx) {
    // Only the total length is brought up to date, and it never falls below cursor. The children's
    // start times stay put, so one that was given more loops after being added overlaps its
    // successor instead of pushing it back.
    Node& s = At(idx);
    double d = s.cursor;
    for (const auto& c : s.children) {
        if (!Live(c.index, c.gen)) continue;
        Node& ch = At(c.index);
        if (ch.loops < 0) ch.loops = 1;
        d = std::max(d, c.start + ch.Span());
    }
    for (const auto& cb : s.callbacks) d = std::max(d, cb.time);
    s.duration = d;
}

// ---- lookup -----------------------------------------------------------------------------

TweenManager::Node* TweenManager::Get(const Tween& t) {
    // The index is checked first because At does no bounds check. The manager test turns away
    // default handles and those of another manager.
    if (t.index_ >= size_ || t.Mgr() != this) return nullptr;
    Node& n = At(t.index_);
    return n.live && n.gen == t.gen_ ? &n : nullptr;
}

const TweenManager::Node* TweenManager::Get(const Tween& t) const {
    return const_cast<TweenManager*>(this)->Get(t);
}

// Expects an index that was once allocated, such as one stored with a child or in a list of hits.
bool TweenManager::Live(std::uint32_t idx, std::uint32_t gen) const {
    const Node& n = At(idx);
    return n.live && n.gen == gen;
}

// A nested node answers for its outermost sequence, so a child that has already finished still
// counts as playing while the sequence runs.
bool TweenManager::NodePlaying(std::uint32_t idx) const {
    const Node& n = At(idx);
    if (n.parent != kNoParent) return NodePlaying(n.parent);
    return n.live && n.playing && !n.complete;
}

// ---- callbacks and killing --------------------------------------------------------------

// Counted as updating, so that nothing is recycled under a running callback.
void TweenManager::Invoke(const TweenCallback& fn) {
    // A counter, not a flag, because calls nest: a callback may kill another tween, whose onKill
    // then runs inside the first.
    ++updating_;
    Call(fn);
    --updating_;
}

// The callback is moved out while it runs, so it may kill its tween or set a new callback.
bool TweenManager::Fire(std::uint32_t idx, NodeCallback cb) {
    // Fires one callback slot and tells the caller whether the same tween still exists. On false
    // the caller must stop working on the node.
    Node& n = At(idx);
    const std::uint32_t gen = n.gen;
    if (!(n.*cb)) return n.live;
    const std::uint8_t bit = detail::CallbackBit(cb);
    TweenCallback fn = std::move(n.*cb);
    n.*cb = nullptr;
    // Cleared before the call, so that a set bit afterwards means a setter ran during it.
    n.replacedCallbacks &= static_cast<std::uint8_t>(~bit);
    Invoke(fn);
    Node& m = At(idx);
    // Put back only if the tween survived and nobody replaced the callback. Setting an empty one
    // also raises the bit, so a callback can remove itself for good.
    if (m.gen == gen && !(m.replacedCallbacks & bit)) m.*cb = std::move(fn);
    return m.live && m.gen == gen;
}

// Silent kills, used when the target died, skip both the completion and onKill, for the node and
// its children alike.
void TweenManager::KillNode(std::uint32_t idx, bool complete, bool silent) {
    if (!At(idx).live) return;
    const std::uint32_t gen = At(idx).gen;
    if (complete && !silent) {
        CompleteNode(idx);
        // Completing can already have killed the node, through auto-kill or a callback.
        if (!Live(idx, gen)) return;
    }
    Node& n = At(idx);
    // Marked dead and moved to a new generation before callbacks run, so a handle used inside
    // onKill already reads as invalid and a second kill does nothing.
    n.live = false;
    ++n.gen;
    n.playing = false;
    pendingFree_.push_back(idx);
    dirty_ = true;
    // Works on a copy, as the children's onKill callbacks run during the loop. They come before
    // the sequence's own.
    const auto children = n.children;
    for (const auto& c : children)
        if (Live(c.index, c.gen)) KillNode(c.index, false, silent);
    Node& m = At(idx);
    if (!silent && m.onKill) {
        TweenCallback fn = std::move(m.onKill);
        m.onKill = nullptr;
        Invoke(fn);
    }
}

// ---- playback ---------------------------------------------------------------------------

void TweenManager::Update(float dt) {
    if (updating_) {
        Log::Warn("Tween: Update called from inside a tween callback; ignored");
        return;
    }
    const double d = dt > 0 ? dt : 0.0;  // also turns NaN into 0
    // Clears out what was killed or nested since the last update, before anything is stepped.
    Compact();
    // Kills made during the loop now only mark their nodes; slots and active_ entries stay in
    // place until the Compact below.
    ++updating_;
    // Tweens created during this update are appended and wait for the next one.
    const std::size_t count = active_.size();
    // Goes by index because a callback that creates tweens can make active_ reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t idx = active_[i];
        const Node& n = At(idx);
        // A tween that a callback has just added to a sequence is still in the list, hence the
        // parent test.
        if (n.live && n.playing && n.parent == kNoParent) Step(idx, d);
    }
    --updating_;
    Compact();
}

// Advances one top-level node by a frame: delay first, then the one-time start, then the move.
void TweenManager::Step(std::uint32_t idx, double dt) {
    Node* n = &At(idx);
    const std::uint32_t gen = n->gen;
    if (!n->backwards && n->delayElapsed < n->delay) {
        n->delayElapsed += dt;
        if (n->delayElapsed + kSnap < n->delay) return;
        // Time left over after the delay goes into the tween. With a 0.5 s delay, 0.48 s waited
        // and a 0.05 s frame, it moves 0.03 s at once.
        dt = std::max(0.0, n->delayElapsed - n->delay);
        n->delayElapsed = n->delay;
    }
    if (!n->initialized) {
        if (n->backwards) {  // nothing to play back before it ever started
            n->playing = false;
            return;
        }
        if (!Initialize(idx)) return;
    }
    n = &At(idx);
    if (!n->startFired && !n->backwards) {
        n->startFired = true;
        if (!Fire(idx, &Node::onStart)) return;
        n = &At(idx);
        // onStart may have paused or completed the tween, and then this frame must not move it.
        if (!n->playing || n->complete) return;
    }
    if (!Live(idx, gen)) return;
    MoveTo(idx, n->backwards ? n->elapsed - dt : n->elapsed + dt);
}

bool TweenManager::Initialize(std::uint32_t idx) {
    Node& n = At(idx);
    // Checked before Capture, which needs the target. A sequence's children aren't initialised
    // here but when the play head reaches them, so each starts from the values its predecessors
    // have written.
    if (n.alive && !n.alive()) {
        KillNode(idx, false, true);
        return false;
    }
    if (n.isSequence) {
        RecomputeDuration(idx);
        // Looping a sequence of no length would never advance.
        if (n.duration <= 0) n.loops = 1;
        // RenderSpan fires callbacks in list order, so they must be in time order; the stable sort
        // keeps those at the same time in the order they were added.
        std::stable_sort(n.callbacks.begin(), n.callbacks.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    if (n.channel) n.channel->Capture();
    n.initialized = true;
    return true;
}

// Moves a node to an absolute time counted over all its loops, delay excluded. The order is fixed:
// value, onUpdate, step callbacks, then completion or rewind. Returns false once the node is gone.
bool TweenManager::MoveTo(std::uint32_t idx, double to) {
    Node* n = &At(idx);
    const std::uint32_t gen = n->gen;
    const double total = n->Total();
    to = std::clamp(to, 0.0, total);
    // 60 frames of 1/60 s may add up to 0.999999; that is within kSnap of 1 and becomes exactly 1,
    // so the completion test below holds.
    if (std::isfinite(total) && total - to < kSnap) to = total;
    const double from = n->elapsed;
    const bool forward = to >= from;
    if (!forward && to < kSnap) to = 0;
    // Stored before anything is written, so a callback that reads Elapsed sees the new time.
    n->elapsed = to;
    if (to < total) n->complete = false;

    if (n->isSequence ? !RenderSequence(idx, from, to) : !WriteValue(idx)) return false;
    if (!Live(idx, gen) || (n->onUpdate && !Fire(idx, &Node::onUpdate))) return false;
    n = &At(idx);
    // The callback's own move has already reported its steps and its end, so the rest of this one
    // is dropped.
    if (n->elapsed != to) return true;  // a callback moved it

    if (n->duration > 0 && n->onStepComplete) {
        const double d = n->duration;
        // Counts the step ends passed. With 3 loops of 1 s, going from 0.9 to 2.1 gives 2 - 0 = 2
        // calls; landing on the total gives the full loop count without depending on rounding.
        const long long last = n->loops < 0 ? LLONG_MAX : n->loops;
        auto done = [&](double e) {
            if (e >= total) return last;
            return std::min(last, static_cast<long long>(std::floor(e / d + 1e-9)));
        };
        // Going back, leaving the very end is not a crossing: from 3 s to 1.5 s gives min(3, 2) -
        // 1 = 1, for the boundary at 2 s.
        long long crossings = forward ? done(to) - done(from) : std::min(done(from), last - 1) - done(to);
        crossings = std::min(crossings, kMaxLoopsPerMove);
        for (long long i = 0; i < crossings; ++i) {
            if (!Fire(idx, &Node::onStepComplete)) return false;
            if (At(idx).elapsed != to) return true;
        }
    }

    n = &At(idx);
    const bool top = n->parent == kNoParent;
    // The complete flag makes this fire once per arrival, even if the node is moved to its end
    // again.
    if (forward && to >= total && !n->complete) {
        n->complete = true;
        // A nested node isn't stopped or auto-killed, since its sequence may rewind or loop and
        // need it again.
        if (top) n->playing = false;
        if (!Fire(idx, &Node::onComplete)) return false;
        n = &At(idx);
        // Tested after the callback: an onComplete that restarts the tween clears complete, and
        // that saves it from auto-kill.
        if (top && n->autoKill && n->complete && !n->playing) {
            KillNode(idx, false, false);
            return false;
        }
    } else if (!forward && to <= 0 && from > 0) {
        // Requires from > 0, so a node already at its start doesn't report another rewind.
        // Auto-kill doesn't apply in this direction.
        if (top) n->playing = false;
        if (!Fire(idx, &Node::onRewind)) return false;
    }
    return true;
}

// Splits the elapsed time into a loop step and a fraction of it. A tween of 2 s with 3 loops at 5
// s is in step 2 at 0.5.
bool TweenManager::WriteValue(std::uint32_t idx) {
    const Node& n = At(idx);
    const double d = n.duration;
    if (d <= 0) return WriteAt(idx, 0, 1);
    // The total belongs to the last step at 1. Dividing would give the step after it at 0, and a
    // Restart tween would end up showing its start value.
    if (n.loops >= 0 && n.elapsed >= n.Total()) return WriteAt(idx, n.loops - 1, 1);
    const double q = n.elapsed / d;  // elapsed >= 0, so truncation floors
    // The small addition lifts a quotient such as 1.9999999999 into step 2; the clamp then keeps
    // its slightly negative fraction at 0.
    const auto k = static_cast<long long>(q + 1e-9);
    return WriteAt(idx, k, static_cast<float>(std::clamp(q - static_cast<double>(k), 0.0, 1.0)));
}

bool TweenManager::WriteAt(std::uint32_t idx, long long step, float u) {
    Node& n = At(idx);
    if (!n.channel) return true;
    // Tested before every write, since the target can die between frames. The kill is silent, and
    // false tells the callers to leave the node alone.
    if (n.alive && !n.alive()) {
        KillNode(idx, false, true);
        return false;
    }
    // Mirrored before easing, so the way back retraces the same curve in reverse.
    if (n.loopType == LoopType::Yoyo && step % 2 == 1) u = 1 - u;
    const float base = n.loopType == LoopType::Incremental ? static_cast<float>(step) : 0.f;
    n.channel->Write(n.Eval(u), base);
    return true;
}

// Walks the sequence step by step so that children finish one loop before the next begins.
bool TweenManager::RenderSequence(std::uint32_t idx, double from, double to) {
    const Node& s = At(idx);
    const std::uint32_t gen = s.gen;
    const double d = s.duration;
    // A sequence without length still gets one pass, so that its callbacks and zero-length
    // children run.
    if (d <= 0) return RenderSpan(idx, 0, 0, 0);
    const long long lastStep = s.loops < 0 ? LLONG_MAX : s.loops - 1;
    const bool restart = s.loopType != LoopType::Yoyo;
    // A time on a boundary belongs to the step it ends (stepEnding) or the one it starts.
    auto stepStarting = [&](double e) {
        return std::clamp(static_cast<long long>(std::floor(e / d + 1e-9)), 0LL, lastStep);
    };
    auto stepEnding = [&](double e) {
        return std::clamp(static_cast<long long>(std::ceil(e / d - 1e-9)) - 1, 0LL, lastStep);
    };
    if (to >= from) {
        // Forward play uses the ending step for both bounds. Landing on a boundary then shows the
        // finished loop, and leaving it begins with an empty span of the old step, so the reset
        // between loops still takes place.
        const long long k1 = stepEnding(to);
        // A frame far longer than the loop skips whole loops rather than replaying each.
        const long long k0 = std::max(stepEnding(from), k1 - kMaxLoopsPerMove);
        for (long long k = k0; k <= k1; ++k) {
            // Going to 0 in reverse order puts started children back, leaving the first one's
            // start value on a shared property. Yoyo skips this, since the next loop begins where
            // the last one ended.
            if (k != k0 && restart && !RenderChildren(idx, 0, false)) return false;
            // Only the outer steps are partial: with a 1 s loop, 0.5 to 2.25 becomes 0.5 to 1, 1
            // to 2 and 2 to 2.25.
            if (!RenderSpan(idx, k, k == k0 ? from : k * d, k == k1 ? to : (k + 1) * d)) return false;
            if (!Live(idx, gen)) return false;
        }
    } else {
        const long long k1 = stepStarting(to);
        const long long k0 = std::min(stepStarting(from), k1 + kMaxLoopsPerMove);
        for (long long k = k0; k >= k1; --k) {
            // Before an earlier loop is played back, its children are carried to their ends, the
            // state that loop would have left.
            if (k != k0 && restart && !RenderChildren(idx, d, true)) return false;
            if (!RenderSpan(idx, k, k == k0 ? from : (k + 1) * d, k == k1 ? to : k * d)) return false;
            if (!Live(idx, gen)) return false;
        }
    }
    return true;
}

// Plays part of one loop step. Both times are made local to the step and passed through the
// sequence's own ease before the children see them.
bool TweenManager::RenderSpan(std::uint32_t idx, long long step, double from, double to) {
    Node& s = At(idx);
    const std::uint32_t gen = s.gen;
    const double d = s.duration;
    double a = std::clamp(from - step * d, 0.0, d), b = std::clamp(to - step * d, 0.0, d);
    // With a 2 s loop, moving from 2 to 2.5 s in step 1 becomes local 0 to 0.5 and, mirrored, 2
    // down to 1.5.
    if (s.loopType == LoopType::Yoyo && step % 2 == 1) {
        a = d - a;
        b = d - b;
    }
    const double s0 = d > 0 ? d * s.Eval(static_cast<float>(a / d)) : 0.0;
    const double s1 = d > 0 ? d * s.Eval(static_cast<float>(b / d)) : 0.0;
    // Decided from the eased positions, so a yoyo return, or an ease that dips back, counts as
    // backwards even while elapsed time grows.
    const bool forward = s1 >= s0;

    // Callbacks fire on forward plays only, each after the children have reached its time
    // (but before a child that starts at that very time).
    const double c0 = std::clamp(s0, 0.0, d), c1 = std::clamp(s1, 0.0, d);
    // Uses the clamped positions, as an overshooting ease can leave the timeline at either end.
    if (forward && (c1 > c0 || d <= 0)) {
        const std::size_t count = At(idx).callbacks.size();
        for (std::size_t i = 0; i < count; ++i) {
            const double t = At(idx).callbacks[i].time;
            // The lower bound is excluded and the upper one included, so a callback on a frame
            // boundary fires in just one of the two frames. One at 0 would fall outside every such
            // window and has its own test.
            if ((t > c0 && t <= c1) || (t <= 0 && c0 <= 0)) {
                if (!RenderChildren(idx, t, true, true)) return false;
                // AddCallback refuses a started sequence, so the list can't change while this
                // entry runs.
                Invoke(At(idx).callbacks[i].fn);
                if (!Live(idx, gen)) return false;
            }
        }
    }
    return RenderChildren(idx, s1, forward, false);
}

// Children are written in insertion order going forward and in reverse going back, so that
// consecutive tweens on one property leave the value of the one the play head is in.
bool TweenManager::RenderChildren(std::uint32_t idx, double seqTime, bool forward, bool strict) {
    // The result is about the sequence itself: a child that dies is passed over, and false means
    // the sequence is gone.
    const std::uint32_t gen = At(idx).gen;
    const std::size_t count = At(idx).children.size();
    for (std::size_t j = 0; j < count; ++j) {
        const detail::SequenceChild c = At(idx).children[forward ? j : count - 1 - j];
        if (!Live(c.index, c.gen)) continue;
        Node* ch = &At(c.index);
        // A child's own delay only shifts its start on the timeline; it isn't counted down as in
        // Step.
        const double cs = c.start + ch->delay;
        // At exactly the start time, a child counts as begun going forward and as not begun going
        // back. strict keeps it back until a callback at that same time has run.
        const bool reached = seqTime > cs || (seqTime == cs && forward && !strict);
        if (reached) {
            if (!ch->initialized && !Initialize(c.index)) continue;
            ch = &At(c.index);
            if (!ch->startFired) {
                ch->startFired = true;
                Fire(c.index, &Node::onStart);
                if (!Live(idx, gen)) return false;
                if (!Live(c.index, c.gen)) continue;
                ch = &At(c.index);
            }
            const double local = std::min(seqTime - cs, ch->Total());
            // Children already in place aren't written again, so one that finished earlier doesn't
            // overwrite a later tween on the same property. The second test lets a child of zero
            // length, whose time stays 0, run and complete.
            if (local != ch->elapsed || (local >= ch->Total() && !ch->complete)) MoveTo(c.index, local);
        } else if (ch->initialized && (ch->elapsed > 0 || ch->complete)) {
            // The play head has moved back before this child, so its start value is restored.
            ResetToStart(c.index, true);
        }
        if (!Live(idx, gen)) return false;
    }
    return true;
}

bool TweenManager::ResetToStart(std::uint32_t idx, bool fireRewind) {
    Node& n = At(idx);
    const std::uint32_t gen = n.gen;
    n.elapsed = 0;
    n.complete = false;
    // No start value has been captured yet, so there is nothing to write and no rewind to report.
    if (!n.initialized) return true;
    if (n.isSequence ? !RenderChildren(idx, 0, false) : !WriteAt(idx, 0, 0)) return false;
    if (!Live(idx, gen)) return false;
    return !fireRewind || Fire(idx, &Node::onRewind);
}

// Jumps a top-level node to its end, skipping any delay and starting it first if needed, so
// onStart comes before onComplete. Nested and already completed nodes are left alone.
void TweenManager::CompleteNode(std::uint32_t idx) {
    Node* n = &At(idx);
    if (!n->live || n->complete || n->parent != kNoParent) return;
    const std::uint32_t gen = n->gen;
    n->delayElapsed = n->delay;
    n->backwards = false;
    if (!n->initialized && !Initialize(idx)) return;
    n = &At(idx);
    if (!n->startFired) {
        n->startFired = true;
        if (!Fire(idx, &Node::onStart)) return;
        n = &At(idx);
        if (n->complete) return;
    }
    double to = n->Total();
    // An endless tween of 2 s at 3 s goes to (floor(1.5) + 1) * 2 = 4 s. The write further down
    // then shows step 4 / 2 - 1 = 1 at its end.
    if (!std::isfinite(to)) to = n->duration > 0 ? (std::floor(n->elapsed / n->duration + 1e-9) + 1) * n->duration : 0;
    if (!MoveTo(idx, to) || !Live(idx, gen)) return;
    n = &At(idx);
    // With finite loops MoveTo has done the completing; a differing time means that a callback
    // moved the node.
    if (n->complete || n->elapsed != to) return;
    // Endless loops never reach their total; completing them ends the current step, showing
    // that step's end rather than the next one's start.
    if (!n->isSequence && n->duration > 0 && !WriteAt(idx, std::llround(to / n->duration) - 1, 1)) return;
    n = &At(idx);
    n->complete = true;
    n->playing = false;
    if (!Fire(idx, &Node::onComplete)) return;
    n = &At(idx);
    if (n->autoKill && n->complete) KillNode(idx, false, false);
}

// Clears startFired and the waited delay, so the next forward play waits and reports its start
// again.
void TweenManager::RewindNode(std::uint32_t idx) {
    Node& n = At(idx);
    if (!n.live || n.parent != kNoParent) return;
    n.playing = false;
    n.backwards = false;
    n.delayElapsed = 0;
    n.startFired = false;
    ResetToStart(idx, true);
}

void TweenManager::RestartNode(std::uint32_t idx, bool includeDelay) {
    Node& n = At(idx);
    if (!n.live || n.parent != kNoParent) return;
    const std::uint32_t gen = n.gen;
    n.backwards = false;
    n.startFired = false;
    // The start value is written without onRewind. That write can discover a dead target, and then
    // there is nothing left to play.
    if (!ResetToStart(idx, false) || !Live(idx, gen)) return;
    Node& m = At(idx);
    m.delayElapsed = includeDelay ? 0 : m.delay;
    m.playing = true;
}

// Direction 0 keeps the current one; positive and negative values set it.
void TweenManager::PlayNode(std::uint32_t idx, int direction) {
    Node& n = At(idx);
    if (!n.live || n.parent != kNoParent) return;
    if (direction > 0) n.backwards = false;
    if (direction < 0) n.backwards = true;
    // Backwards needs some elapsed time to undo; forward needs an unfinished play, so Play on a
    // completed tween doesn't replay it.
    n.playing = n.backwards ? n.initialized && n.elapsed > 0 : !n.complete;
    // Without this NodePlaying would report a tween running back from its end as not playing.
    if (n.backwards && n.playing) n.complete = false;
}

// ---- groups -----------------------------------------------------------------------------

template <class Fn>
int TweenManager::ForEachId(std::string_view id, Fn fn) {
    // Matches are gathered first because fn may run callbacks that add to active_. Each is checked
    // again before its turn, as an earlier one may have killed it, yet it still counts in the
    // result.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> hits;
    for (std::uint32_t idx : active_) {
        const Node& n = At(idx);
        if (n.live && n.parent == kNoParent && n.id == id) hits.emplace_back(idx, n.gen);
    }
    for (auto [idx, gen] : hits)
        if (Live(idx, gen)) fn(idx);
    return static_cast<int>(hits.size());
}

int TweenManager::Play(std::string_view id) { return ForEachId(id, [&](std::uint32_t i) { PlayNode(i, 0); }); }
int TweenManager::Pause(std::string_view id) {
    return ForEachId(id, [&](std::uint32_t i) { At(i).playing = false; });
}
int TweenManager::PlayForward(std::string_view id) { return ForEachId(id, [&](std::uint32_t i) { PlayNode(i, 1); }); }
int TweenManager::PlayBackwards(std::string_view id) {
    return ForEachId(id, [&](std::uint32_t i) { PlayNode(i, -1); });
}
int TweenManager::Restart(std::string_view id, bool includeDelay) {
    return ForEachId(id, [&](std::uint32_t i) { RestartNode(i, includeDelay); });
}
int TweenManager::Rewind(std::string_view id) { return ForEachId(id, [&](std::uint32_t i) { RewindNode(i); }); }
int TweenManager::Complete(std::string_view id) { return ForEachId(id, [&](std::uint32_t i) { CompleteNode(i); }); }
int TweenManager::Kill(std::string_view id, bool complete) {
    return ForEachId(id, [&](std::uint32_t i) { KillNode(i, complete, false); });
}

std::vector<Tween> TweenManager::TweensById(std::string_view id) const {
    std::vector<Tween> out;
    for (std::uint32_t idx : active_) {
        const Node& n = At(idx);
        if (n.live && n.parent == kNoParent && n.id == id)
            out.push_back(Tween(anchor_, idx, n.gen));
    }
    return out;
}

int TweenManager::KillTarget(const void* key, bool complete) {
    // A null key means "no identity"; matching it would kill every tween made without one.
    if (!key) return 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> hits;
    for (std::uint32_t idx : active_) {
        const Node& n = At(idx);
        if (n.live && n.parent == kNoParent && n.targetKey == key) hits.emplace_back(idx, n.gen);
    }
    for (auto [idx, gen] : hits)
        if (Live(idx, gen)) KillNode(idx, complete, false);
    return static_cast<int>(hits.size());
}

// A tween that is waiting out its delay counts as playing; one inside a sequence isn't found by
// its target.
bool TweenManager::HasTweens(const void* key, bool playingOnly) const {
    if (!key) return false;
    for (std::uint32_t idx : active_) {
        const Node& n = At(idx);
        if (n.live && n.parent == kNoParent && n.targetKey == key && (!playingOnly || NodePlaying(idx))) return true;
    }
    return false;
}

// Children go down with their sequences. Tweens that callbacks create during the sweep aren't in
// the list and survive.
int TweenManager::KillAll(bool complete) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> hits;
    for (std::uint32_t idx : active_) {
        const Node& n = At(idx);
        if (n.live && n.parent == kNoParent) hits.emplace_back(idx, n.gen);
    }
    for (auto [idx, gen] : hits)
        if (Live(idx, gen)) KillNode(idx, complete, false);
    return static_cast<int>(hits.size());
}

int TweenManager::Count() const {
    int count = 0;
    // Killed and newly nested nodes can stay in active_ until the next Compact, so both are
    // filtered out here.
    for (std::uint32_t idx : active_) count += At(idx).live && At(idx).parent == kNoParent;
    return count;
}

// Slots are recycled only between updates: a callback may still be running on a killed tween.
void TweenManager::Compact() {
    if (updating_ || !dirty_) return;
    dirty_ = false;
    // Children leave the list but stay alive, reached from then on through their sequence.
    std::erase_if(active_, [&](std::uint32_t idx) { return !At(idx).live || At(idx).parent != kNoParent; });
    for (std::uint32_t idx : pendingFree_) {
        // The generation outlives the reset, which drops the old channel and callbacks; starting
        // again from the default would let stale handles match.
        const std::uint32_t gen = At(idx).gen;
        At(idx) = TweenNode{};
        At(idx).gen = gen;
        free_.push_back(idx);
    }
    pendingFree_.clear();
}

// ---- handles ----------------------------------------------------------------------------

template <class V>
bool TweenManager::ChangeEnd(const Tween& t, V end, bool keepElapsed) {
    // Gives false for sequences, which have no channel, and for a value type other than the
    // tween's own.
    Node* n = Get(t);
    if (!n || !n->channel) return false;
    const std::uint32_t idx = t.index_;
    auto restart = [&] {
        if (!keepElapsed) n->elapsed = 0;
        // A finished tween that was kept becomes unfinished and, at top level, plays again.
        if (n->complete) {
            n->complete = false;
            if (n->parent == kNoParent) n->playing = true;
        }
        return true;
    };
    auto* ch = dynamic_cast<detail::ValueChannel<V>*>(n->channel.get());
    detail::RotationChannel* rot = nullptr;
    if constexpr (std::is_same_v<V, Vec3>) rot = dynamic_cast<detail::RotationChannel*>(n->channel.get());
    // A punch has no end value to replace.
    if ((!ch || ch->mode == detail::ValueChannel<V>::Mode::Punch) && !rot) return false;
    if (!n->initialized) {  // the start is read when it starts
        // The new end is absolute, so earlier SetRelative or SetFrom settings are dropped.
        if (ch) ch->end = end, ch->relative = ch->from = false;
        if constexpr (std::is_same_v<V, Vec3>)
            if (rot) rot->end = end, rot->relative = rot->from = false;
        return true;
    }
    if (n->alive && !n->alive()) {
        KillNode(idx, false, true);
        return false;
    }
    if (rot) {
        if constexpr (std::is_same_v<V, Vec3>) {
            Vec3 cur = rot->access.get().EulerAngles();
            rot->start = cur;
            rot->change = {detail::Wrap180(end.x - cur.x), detail::Wrap180(end.y - cur.y), detail::Wrap180(end.z - cur.z)};
        }
        return restart();
    }
    // Starting from the value now on the target avoids a jump back to the old start.
    V current = ch->access.get();
    ch->start = current;
    ch->end = end;
    ch->change = end - current;
    ch->last = current;
    return restart();
}

std::string_view LoopTypeName(LoopType type) {
    switch (type) {
        case LoopType::Restart: return "Restart";
        case LoopType::Yoyo: return "Yoyo";
        case LoopType::Incremental: return "Incremental";
    }
    // Reached only by a value outside the enum.
    return "Restart";
}

std::optional<LoopType> LoopTypeFromName(std::string_view name) {
    for (LoopType t : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
        std::string_view n = LoopTypeName(t);
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return t;
    }
    return std::nullopt;
}

detail::TweenNode* Tween::Find() const {
    TweenManager* m = Mgr();
    return m ? m->Get(*this) : nullptr;
}

bool Tween::IsValid() const { return Find() != nullptr; }

// Each field is applied, defaults included, so earlier settings are overwritten. autoPlay can only
// pause: true doesn't resume a paused tween.
Tween& Tween::Apply(const TweenSettings& s) {
    if (!IsValid()) return *this;
    SetDelay(s.delay).SetLoops(s.loops, s.loopType).SetEase(s.ease, s.overshoot, s.period).SetId(s.id);
    SetAutoKill(s.autoKill).SetRelative(s.relative).SetFrom(s.from);
    if (!s.autoPlay) Pause();
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    if (auto* n = Find()) {
        n->ease = ease;
        n->overshoot = overshoot;
        n->period = period;
        // Dropped so that a named curve chosen later takes over from a custom one.
        n->customEase = nullptr;
    }
    return *this;
}
Tween& Tween::SetEase(EaseFunction curve) {
    if (auto* n = Find()) n->customEase = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (auto* n = Find()) {
        n->delay = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
        if (n->initialized) n->delayElapsed = n->delay;  // takes effect from the next Restart
    }
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* n = Find()) {
        // 0 becomes one play, and any negative count becomes -1.
        n->loops = count < 0 ? -1 : std::max(1, count);
        if (n->duration <= 0 && !n->isSequence) n->loops = 1;
        // AddChild turns endless children into single plays; this keeps the rule for children
        // changed after they were added.
        if (n->loops < 0 && n->parent != kNoParent) n->loops = 1;
        n->loopType = type;
    }
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (auto* n = Find()) n->id = std::move(id);
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* n = Find()) n->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (auto* n = Find()) {
        // A channel has one value type, so at most one of these casts succeeds; for a sequence,
        // which has no channel, none does.
        if (auto* c = dynamic_cast<detail::ValueChannel<float>*>(n->channel.get())) c->relative = relative;
        if (auto* c = dynamic_cast<detail::ValueChannel<Vec2>*>(n->channel.get())) c->relative = relative;
        if (auto* c = dynamic_cast<detail::ValueChannel<Vec3>*>(n->channel.get())) c->relative = relative;
        if (auto* c = dynamic_cast<detail::ValueChannel<Color>*>(n->channel.get())) c->relative = relative;
        if (auto* c = dynamic_cast<detail::RotationChannel*>(n->channel.get())) c->relative = relative;
    }
    return *this;
}
Tween& Tween::SetFrom(bool from) {
    if (auto* n = Find()) {
        if (auto* c = dynamic_cast<detail::ValueChannel<float>*>(n->channel.get())) c->from = from;
        if (auto* c = dynamic_cast<detail::ValueChannel<Vec2>*>(n->channel.get())) c->from = from;
        if (auto* c = dynamic_cast<detail::ValueChannel<Vec3>*>(n->channel.get())) c->from = from;
        if (auto* c = dynamic_cast<detail::ValueChannel<Color>*>(n->channel.get())) c->from = from;
        if (auto* c = dynamic_cast<detail::RotationChannel*>(n->channel.get())) c->from = from;
    }
    return *this;
}

// The bit tells a Fire in progress that the callback was replaced, so it doesn't put the old one
// back over it.
#define ENGINE_TWEEN_CALLBACK(Name, field)                                   \
    Tween& Tween::Name(TweenCallback cb) {                                   \
        if (auto* n = Find()) {                 \
            n->field = std::move(cb);                                        \
            n->replacedCallbacks |= detail::CallbackBit(&detail::TweenNode::field); \
        }                                                                    \
        return *this;                                                        \
    }
ENGINE_TWEEN_CALLBACK(OnStart, onStart)
ENGINE_TWEEN_CALLBACK(OnUpdate, onUpdate)
ENGINE_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
ENGINE_TWEEN_CALLBACK(OnComplete, onComplete)
ENGINE_TWEEN_CALLBACK(OnRewind, onRewind)
ENGINE_TWEEN_CALLBACK(OnKill, onKill)
#undef ENGINE_TWEEN_CALLBACK

void Tween::Play() {
    if (IsValid()) Mgr()->PlayNode(index_, 0);
}
void Tween::Pause() {
    // A nested tween has no playing state of its own to change; its sequence drives it.
    if (auto* n = Find(); n && n->parent == kNoParent) n->playing = false;
}
void Tween::PlayForward() {
    if (IsValid()) Mgr()->PlayNode(index_, 1);
}
void Tween::PlayBackwards() {
    if (IsValid()) Mgr()->PlayNode(index_, -1);
}
void Tween::Restart(bool includeDelay) {
    if (IsValid()) Mgr()->RestartNode(index_, includeDelay);
}
void Tween::Rewind() {
    if (IsValid()) Mgr()->RewindNode(index_);
}
void Tween::Complete() {
    if (IsValid()) Mgr()->CompleteNode(index_);
}
// Works on a nested tween too, and its sequence skips it from then on. Asking for completion has
// no effect there, because CompleteNode leaves nested nodes alone.
void Tween::Kill(bool complete) {
    if (IsValid()) Mgr()->KillNode(index_, complete, false);
}

bool Tween::ChangeEndValue(float end, bool keepElapsed) { TweenManager* m = Mgr();
    return m && m->ChangeEnd(*this, end, keepElapsed); }
bool Tween::ChangeEndValue(Vec2 end, bool keepElapsed) { TweenManager* m = Mgr();
    return m && m->ChangeEnd(*this, end, keepElapsed); }
bool Tween::ChangeEndValue(Vec3 end, bool keepElapsed) { TweenManager* m = Mgr();
    return m && m->ChangeEnd(*this, end, keepElapsed); }
bool Tween::ChangeEndValue(Color end, bool keepElapsed) { TweenManager* m = Mgr();
    return m && m->ChangeEnd(*this, end, keepElapsed); }

bool Tween::IsPlaying() const { return IsValid() && Mgr()->NodePlaying(index_); }
bool Tween::IsBackwards() const {
    const auto* n = Find();
    return n && n->backwards;
}
bool Tween::IsComplete() const {
    const auto* n = Find();
    return n && n->complete;
}
float Tween::Elapsed() const {
    const auto* n = Find();
    return n ? static_cast<float>(n->elapsed) : 0.f;
}
float Tween::Duration() const {
    const auto* n = Find();
    return n ? static_cast<float>(n->duration) : 0.f;
}
const std::string& Tween::Id() const {
    // Gives dead handles a string that outlives the call, since the result is a reference.
    static const std::string kNone;
    const auto* n = Find();
    return n ? n->id : kNone;
}

Sequence& Sequence::Append(Tween t) {
    if (TweenManager* m = Mgr()) m->AddChild(*this, t, kAppend, 0);
    return *this;
}
Sequence& Sequence::Join(Tween t) {
    if (TweenManager* m = Mgr()) m->AddChild(*this, t, kJoin, 0);
    return *this;
}
Sequence& Sequence::Insert(float time, Tween t) {
    if (TweenManager* m = Mgr()) m->AddChild(*this, t, kInsert, time);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenManager* m = Mgr()) m->AddInterval(*this, seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(TweenCallback cb) {
    if (TweenManager* m = Mgr()) m->AddCallback(*this, -1, std::move(cb));
    return *this;
}
Sequence& Sequence::InsertCallback(float time, TweenCallback cb) {
    // Clamped so that a negative time means the start and isn't taken for the marker
    // AppendCallback passes.
    if (TweenManager* m = Mgr()) m->AddCallback(*this, std::max(0.f, time), std::move(cb));
    return *this;
}

}  // namespace engine
