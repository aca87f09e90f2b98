// Which camera draws of a frame are seen, worked out backwards from what the frame shows.
#include "engine/render/FrameDemand.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Stand-ins for the colour textures of the frame and two named targets; only their addresses count.
const Texture* const kFrame = reinterpret_cast<const Texture*>(0x10);
const Texture* const kCrow = reinterpret_cast<const Texture*>(0x20);
// The three addresses must differ, because textures are told apart by pointer alone.
const Texture* const kScreenShot = reinterpret_cast<const Texture*>(0x30);

using Cam = FrameDemand::Camera;

// A camera is given as its target, whether it covers that target whole, and the textures it
// samples. Working from the last camera back, a draw counts if its target is still wanted; a whole
// cover then ends the demand for earlier content, and whatever a seen camera samples becomes
// wanted in turn.
TEST(FrameDemand, DrawsOnlyWhatIsReadAfterwards) {
    // The level rig: a camera that only clears the frame, the crow world into its target, and
    // the main camera (the cat world) over the whole frame.
    const std::vector<Cam> rig = {{kFrame, true, {}}, {kCrow, true, {}}, {kFrame, true, {}}};
    // The draw flags run parallel to the cameras, in the same order; clearFrame is true when the
    // frame's own clear would still show.
    struct Case {
        const char* what;
        std::vector<Cam> cameras;
        std::vector<const Texture*> readAtEnd;
        std::vector<bool> draw;
        bool clearFrame;
    };
    // Take the read between two writes: the last camera satisfies the final demand for kCrow, the
    // middle one is seen in kFrame and samples kCrow, which makes it wanted again, so the first
    // camera is drawn too.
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

// Here the plan is also told which texture will be copied to the screen. That copy counts as a
// demand by itself, so cameras are drawn even where nothing is listed as read at the end.
TEST(FrameDemand, ThePictureCopiedToTheScreenIsDrawnThereWhenNothingElseReadsIt) {
    const std::vector<Cam> rig = {{kFrame, true, {}}, {kCrow, true, {}}, {kFrame, true, {}}};
    struct Case {
        const char* what;
        std::vector<Cam> cameras;
        std::vector<const Texture*> readAtEnd;
        const Texture* copied;
        // Equals the copied texture when its cameras can draw straight onto the screen, and is
        // null when the texture itself must be filled.
        const Texture* toScreen;
        std::vector<bool> draw;
    };
    // Being read at the end or sampled by a seen camera keeps the picture in its own texture. So
    // does a partial cover of a named target, whose older content would be lost on the screen; the
    // frame is exempt because its clear can move along with it.
    const Case cases[] = {
        {"cat world at rest: the main camera onto the screen", rig, {}, kFrame, kFrame, {false, false, true}},
        {"crow world at rest: the crow camera onto the screen", rig, {}, kCrow, kCrow, {false, true, false}},
        {"a pass reads the picture: no copy to save", rig, {kFrame}, nullptr, nullptr, {false, false, true}},
        {"a capture reads the target after the frame", rig, {kCrow}, kCrow, nullptr, {false, true, false}},
        {"a capture of the other world keeps it drawn, the shown one still goes onto the screen", rig, {kCrow}, kFrame,
         kFrame, {false, true, true}},
        {"a shown sprite samples the copied target",
         {{kCrow, true, {}}, {kScreenShot, true, {kCrow}}}, {kScreenShot}, kCrow, nullptr, {true, true}},
        {"an unseen camera's sample does not count",
         {{kCrow, true, {}}, {kScreenShot, true, {kCrow}}}, {}, kCrow, kCrow, {true, false}},
        {"a named target no camera clears whole keeps last frame's picture", {{kCrow, false, {}}}, {}, kCrow, nullptr,
         {true}},
        {"the frame no camera clears whole: its clear goes onto the screen too", {{kFrame, false, {}}}, {}, kFrame,
         kFrame, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FrameDemand d = FrameDemand::Plan(c.cameras, kFrame, c.readAtEnd, c.copied);
        // Checked together with the draw flags, since redirecting a picture must not change which
        // cameras are seen.
        EXPECT_EQ(d.toScreen, c.toScreen);
        EXPECT_EQ(d.draw, c.draw);
    }
}

}  // namespace
}  // namespace engine::test
