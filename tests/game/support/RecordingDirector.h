#pragma once
// A level's camera director that plays no move: it records each move asked of it (the style's
// frame index in `moves`, the asking operation's name in `operations` where the level gives one)
// and runs the move's completion `moveSeconds` later (at once for 0). Every level's fixture uses
// it in place of its director, so the level's pieces can be played without a camera rig.

#include "game/camera/CameraDirector.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

template <class Director>
class RecordingDirector : public Director {
public:
    std::vector<FrameIndex> moves;
    std::vector<std::string> operations;
    float moveSeconds = 1;

    int Count(FrameIndex index) const { return static_cast<int>(std::count(moves.begin(), moves.end(), index)); }
    int Count(std::string_view operation) const {
        return static_cast<int>(std::count(operations.begin(), operations.end(), operation));
    }

protected:
    void PlayMove(const CameraMove& move, CameraDirector::Then onComplete) override {
        if (move.index) moves.push_back(*move.index);
        if (!move.operation.empty()) operations.emplace_back(move.operation);
        if (!onComplete) return;
        if (moveSeconds <= 0) return onComplete();
        this->WaitAndThenDo(moveSeconds, std::move(onComplete));
    }
};

}  // namespace game::test
