#pragma once
// The candles under the umbrella: the third lit candle adds balloons to the sky and, 2 s later,
// shakes the crow camera and calls the cat.

#include "game/world/ExtendedBehavior.h"

namespace game {

class Level2CandlesPuzzle : public ExtendedBehavior {
public:
    static constexpr int kCandles = 3;
    /// Seconds from the third candle to the cat's beat.
    static constexpr float kCatDelay = 2;

    /// Sets Instance; the count starts at 0.
    void OnCreated() override;
    /// After each lit candle: the third solves the puzzle.
    void CheckCandles();

    static inline engine::Ref<Level2CandlesPuzzle> Instance;
    static inline int LitCnadles = 0;
    static inline bool CandlesPuzzleSolved = false;
    /// Kept for the content that names it; the umbrella's own flag is the one read.
    static inline bool UmbrellaIsopen = false;

    int litCandles() const { return LitCnadles; }
    bool solved() const { return CandlesPuzzleSolved; }

    static void Reflect(engine::Reflector<Level2CandlesPuzzle>& r);
};

}  // namespace game
