/*
 * Keeps the names of the requested moves in the order they were asked for, so a test can check
 * which shots a level's logic wanted, and how often, without moving a camera.
 */
#pragma once
// A stand-in for level 1's camera director: records each move asked of it and completes the
// intro zoom-out at once.

#include "engine/object/Component.h"
#include "game/levels/level1/ILevel1CameraDirector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {

class FakeLevel1Director : public engine::Component, public ILevel1CameraDirector {
public:
    std::vector<std::string> calls;
    // Matches the whole name, as spelled in the method; a misspelt name gives 0, just like a move
    // that was not asked for.
    int Count(const std::string& move) const { return static_cast<int>(std::count(calls.begin(), calls.end(), move)); }

    // The move is noted before the callback runs, so moves requested by the callback come after it
    // in the list. An empty callback is skipped, since calling one would throw.
    void ZoomOUtFromLevel1Intro(std::function<void()> actionOnComplete) override {
        calls.push_back("ZoomOUtFromLevel1Intro");
        if (actionOnComplete) actionOnComplete();
    }
    void SketchDissolved() override { calls.push_back("SketchDissolved"); }
    void CrowIntroZoomIn() override { calls.push_back("CrowIntroZoomIn"); }
    void ZoomOutFromCrow() override { calls.push_back("ZoomOutFromCrow"); }
    void CrowWorldZoomOnZeri() override { calls.push_back("CrowWorldZoomOnZeri"); }
    void FrameOnCatAndDoor() override { calls.push_back("FrameOnCatAndDoor"); }
    void ZoomOnHandsDisappearance() override { calls.push_back("ZoomOnHandsDisappearance"); }
};

}  // namespace game::test
