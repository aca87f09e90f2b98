// Which camera draws of a frame are seen, worked out backwards from what the frame shows.
#include "engine/render/FrameDemand.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Stand-ins for the colour textures of the frame and two named targets; only their addresses count.
const Texture* const kFrame = reinterpret_cast<const Texture*>(0x10);
const Texture* const kCrow = reinterpret_cast<const Texture*>(0x20);
const Texture* const kScreenShot = reinterpret_cast<const Texture*>(0x30);

using Cam = FrameDemand::Camera;

TEST(FrameDemand, DrawsOnlyWhatIsReadAfterwards) {
    // The level rig: a camera that only clears the frame, the crow world into its target, and
    // the main camera (the cat world) over the whole frame.
    const std::vector<Cam> rig = {{kFrame, true, {}}, {kCrow, true, {}}, {kFrame, true, {}}};
    struct Case {
        const char* what;
        std::vector<Cam> cameras;
        std::vector<const Texture*> readAtEnd;
        std::vector<bool> draw;
        bool clearFrame;
    };
    const Case cases[] = {
        {"cat world at rest: the crow camera, the rig camera and the frame's clear are unseen", rig, {kFrame},
         {false, false, true}, false},
        {"crow world at rest: only the crow camera", rig, {kCrow}, {false, true, false}, false},
        {"mid-dissolve: both worlds", rig, {kFrame, kCrow}, {false, true, true}, false},
        {"a partial viewport leaves what is under it seen",
         {{kFrame, true, {}}, {kFrame, false, {}}}, {kFrame}, {true, true}, false},
        {"no camera clears the whole frame: the frame's own clear shows",
         {{kFrame, false, {}}}, {kFrame}, {true}, true},
        {"a target a shown sprite reads is drawn", {{kScreenShot, true, {}}, {kFrame, true, {kScreenShot}}}, {kFrame},
         {true, true}, false},
        {"a target only an unseen camera reads is not",
         {{kScreenShot, true, {}}, {kFrame, true, {kScreenShot}}, {kFrame, true, {}}}, {kFrame}, {false, false, true}, false},
        {"read between two writes: both writes are seen",
         {{kCrow, true, {}}, {kFrame, true, {kCrow}}, {kCrow, true, {}}}, {kFrame, kCrow}, {true, true, true}, false},
        {"nothing read: nothing drawn", rig, {}, {false, false, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FrameDemand d = FrameDemand::Plan(c.cameras, kFrame, c.readAtEnd);
        EXPECT_EQ(d.draw, c.draw);
        EXPECT_EQ(d.clearFrame, c.clearFrame);
    }
}

}  // namespace
}  // namespace engine::test
