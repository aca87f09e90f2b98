#pragma once
// A count of the things game code sets going that a player can see or hear: a routine or tween
// started, an object switched on or off, an animator parameter set, a sound played. Compared
// before and after a call, it tells whether the call answered at all (a click that changed
// nothing gets a muted pointer mark instead of the usual one). Main thread only.

#include <cstdint>

namespace engine {

struct Activity {
    /// Called by whatever starts something that shows.
    static void Note() { ++count_; }
    /// Only differences between two stamps mean anything.
    static std::uint64_t Stamp() { return count_; }

private:
    static inline std::uint64_t count_ = 0;
};

}  // namespace engine
