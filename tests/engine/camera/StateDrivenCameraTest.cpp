/*
 * Feeds state names to a StateDrivenCamera frame by frame and checks which child is live and what
 * pose comes out. A state picks a child, a change of child starts a blend chosen by the two camera
 * names, and Output moves from the old pose to the new one. The frame of the change shows no
 * progress yet, so frame counts here are one more than the blend time alone. The last tests check
 * the blend lookup table and the weight curves by themselves.
 */
#include "engine/camera/StateDrivenCamera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

constexpr float kDt = 1.f / 60.f;

// For poses in the middle of a blend, where rounding rules out exact equality. Poses at either end
// of a blend are compared with EXPECT_EQ instead.
void ExpectPose(const CameraPose& got, const CameraPose& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.position.x, want.position.x, tol);
    EXPECT_NEAR(got.position.y, want.position.y, tol);
    EXPECT_NEAR(got.position.z, want.position.z, tol);
    EXPECT_NEAR(got.orthographicSize, want.orthographicSize, tol);
}

// Three children bound to states "A", "B", "C", with a linear default blend of 2 s.
struct Rig {
    std::shared_ptr<VirtualCamera> a = std::make_shared<VirtualCamera>(VirtualCamera{"CamA", 10, {0, 0, -10}, 10.f});
    std::shared_ptr<VirtualCamera> b = std::make_shared<VirtualCamera>(VirtualCamera{"CamB", 10, {8, 4, -10}, 4.f});
    std::shared_ptr<VirtualCamera> c = std::make_shared<VirtualCamera>(VirtualCamera{"CamC", 10, {-6, 2, -10}, 6.f});
    StateDrivenCamera rig;
    Rig() {
        // The rig gets weak pointers, so the cameras live only as long as the shared pointers of
        // this struct or of a test. Tests change a camera through those pointers and the rig sees
        // it.
        rig.AddChild("A", std::weak_ptr<const VirtualCamera>(a));
        rig.AddChild("B", std::weak_ptr<const VirtualCamera>(b));
        rig.AddChild("C", std::weak_ptr<const VirtualCamera>(c));
        rig.defaultBlend = {BlendStyle::Linear, 2.f, {}};
    }
    void Run(std::string_view state, int frames) {
        for (int i = 0; i < frames; ++i) rig.Update(state, kDt);
    }
};

TEST(StateDrivenCamera, FirstLiveChildIsCutTo) {
    Rig r;
    r.rig.Update("B", kDt);
    EXPECT_EQ(r.rig.LiveChild(), r.b.get());
    // There is no earlier camera to blend from, so the 2 s default blend is not used.
    EXPECT_FALSE(r.rig.IsBlending());
    EXPECT_EQ(r.rig.Output(), r.b->Pose());
}

TEST(StateDrivenCamera, BlendArrivesExactlyAtItsTime) {
    const BlendStyle styles[] = {BlendStyle::Linear, BlendStyle::EaseInOut, BlendStyle::EaseIn,
                                 BlendStyle::EaseOut, BlendStyle::HardIn, BlendStyle::HardOut};
    for (BlendStyle style : styles) {
        SCOPED_TRACE(std::string(BlendStyleName(style)));
        Rig r;
        // Found by camera names, not by the states "A" and "B". It takes the place of the 2 s
        // default, under which the blend would still be running after 90 frames.
        r.rig.customBlends.Add("CamA", "CamB", {style, 1.5f, {}});
        r.Run("A", 1);
        r.rig.Update("B", kDt);  // the change: output still where it was
        EXPECT_EQ(r.rig.Output(), r.a->Pose());
        // 89 frames are 1.483 s of 1.5 s: even a curve that flattens towards its end must not have
        // arrived yet.
        r.Run("B", 89);
        EXPECT_TRUE(r.rig.IsBlending());
        EXPECT_NE(r.rig.Output(), r.b->Pose());
        r.Run("B", 1);  // 90 frames = 1.5 s after the change
        EXPECT_FALSE(r.rig.IsBlending());
        EXPECT_EQ(r.rig.Output(), r.b->Pose());
        EXPECT_EQ(r.rig.BlendProgress(), 1.f);
    }
}

TEST(StateDrivenCamera, RetargetMidBlendStartsFromTheBlendedOutput) {
    Rig r;
    r.Run("A", 1);
    r.Run("B", 61);  // change, then 1 s of a 2 s linear blend: halfway
    CameraPose mid = r.rig.Output();
    // Halfway from (0, 0) at size 10 to (8, 4) at size 4 is (4, 2) at size 7.
    ExpectPose(mid, Lerp(r.a->Pose(), r.b->Pose(), 0.5f));
    r.rig.Update("C", kDt);
    // Continuous: one more frame of the old blend's motion at most, never a jump back to A or on to B.
    ExpectPose(r.rig.Output(), Lerp(r.a->Pose(), r.b->Pose(), 0.5f + kDt / 2.f));
    r.Run("C", 60);
    // The new blend starts from a frozen pose. The old weight stopped at 0.5083, so x started at
    // 4.07 and is now halfway to -6, about -0.97. Had the blend from A to B gone on underneath, it
    // would have reached B by now and x would be 1.
    ExpectPose(r.rig.Output(), Lerp(Lerp(r.a->Pose(), r.b->Pose(), 0.5f + kDt / 2.f), r.c->Pose(), 0.5f));
    r.Run("C", 60);
    EXPECT_EQ(r.rig.Output(), r.c->Pose());
}

TEST(StateDrivenCamera, CamerasMovedRightBeforeAChangeCount) {
    Rig r;
    r.Run("A", 10);
    // As a director does: put the from-camera on the player's view and reset the to-camera.
    r.a->position = {3, 3, -10};
    r.a->orthographicSize = 7.f;
    r.b->position = {20, 0, -10};
    r.rig.Update("B", kDt);
    // The from-pose is read at the change itself, not remembered from the last update, so the move
    // just made to CamA shows at once.
    EXPECT_EQ(r.rig.Output(), r.a->Pose());
    r.Run("B", 120);
    EXPECT_EQ(r.rig.Output(), r.b->Pose());
}

TEST(StateDrivenCamera, CustomBlendTimeOverwrittenByIndex) {
    Rig r;
    r.rig.customBlends.Add("CamA", "CamC", {BlendStyle::EaseInOut, 3.f, {}});
    r.rig.customBlends.Add("CamA", "CamB", {BlendStyle::EaseInOut, 3.f, {}});
    // The index follows the order of Add: CamA to CamC took 0, so this pair is 1.
    int index = r.rig.customBlends.IndexOf("CamA", "CamB");
    ASSERT_EQ(index, 1);
    r.rig.customBlends.At(index).blend.time = 0.5f;
    r.Run("A", 1);
    // The change and 29 frames of the 0.5 s blend; the next frame is the 30th and completes it.
    r.Run("B", 30);
    EXPECT_TRUE(r.rig.IsBlending());
    r.Run("B", 1);
    EXPECT_FALSE(r.rig.IsBlending());
    EXPECT_EQ(r.rig.Output(), r.b->Pose());

    // A cut ignores its time of 1 s: the first update in state C already gives CamC's pose.
    r.rig.customBlends.Add("CamB", "CamC", {BlendStyle::Cut, 1.f, {}});
    r.Run("C", 1);
    EXPECT_FALSE(r.rig.IsBlending());
    EXPECT_EQ(r.rig.Output(), r.c->Pose());
}

TEST(StateDrivenCamera, WhichChildIsLive) {
    Rig r;
    auto spare = std::make_shared<VirtualCamera>(VirtualCamera{"CamB2", 10, {1, 1, 1}, 1.f});
    r.rig.AddChild("B", std::weak_ptr<const VirtualCamera>(spare));
    r.Run("A", 1);
    r.Run("NoCameraState", 1);  // unbound state: the live child stays
    EXPECT_EQ(r.rig.LiveChild(), r.a.get());
    r.b->enabled = false;  // a disabled child is passed over for the next one bound to the state
    r.Run("B", 1);
    EXPECT_EQ(r.rig.LiveChild(), spare.get());
    spare.reset();  // the live camera's object is destroyed: the output holds still
    // The blend to the spare camera had only had its change frame, so this is still CamA's pose.
    // It must not creep towards the lost camera in the five frames that follow.
    CameraPose held = r.rig.Output();
    r.Run("B", 5);
    // CamB is still disabled and the spare is gone, so state B has no child left to offer.
    EXPECT_EQ(r.rig.LiveChild(), nullptr);
    EXPECT_EQ(r.rig.Output(), held);
    r.Run("C", 1);  // and blends on from there
    EXPECT_TRUE(r.rig.IsBlending());
    EXPECT_EQ(r.rig.Output(), held);
}

TEST(CustomBlends, LookupByNames) {
    CustomBlends blends;
    blends.Add("Full", "Close", {BlendStyle::Linear, 1.f, {}});
    blends.Add("Full", "Close", {BlendStyle::Linear, 9.f, {}});
    blends.Add(std::string(kAnyCamera), "Close", {BlendStyle::Linear, 2.f, {}});
    blends.Add("Full", std::string(kAnyCamera), {BlendStyle::Linear, 3.f, {}});
    struct Case {
        const char* from;
        const char* to;
        int index;         // IndexOf: exact text only
        float foundTime;   // Find: wildcards too; 0 = none
    };
    // The first of two equal pairs wins, so Full to Close gives 1 s and not 9, and an exact pair
    // beats both wildcards. Names are case-sensitive: "full" misses the exact entry and falls to
    // the wildcard's 2 s. The repeated entry still takes a slot, which is why the wildcard pair
    // sits at index 2.
    const Case cases[] = {
        {"Full", "Close", 0, 1.f},       {"full", "Close", -1, 2.f},  {"Other", "Close", -1, 2.f},
        {"Full", "Other", -1, 3.f},      {"Other", "Other", -1, 0.f}, {"**ANY CAMERA**", "Close", 2, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(blends.IndexOf(c.from, c.to), c.index);
        const BlendDefinition* found = blends.Find(c.from, c.to);
        EXPECT_EQ(found ? found->time : 0.f, c.foundTime);
    }
}

TEST(BlendDefinition, CurvesRunFromZeroToOneWithoutGoingBack) {
    const BlendStyle styles[] = {BlendStyle::Linear, BlendStyle::EaseInOut, BlendStyle::EaseIn,
                                 BlendStyle::EaseOut, BlendStyle::HardIn, BlendStyle::HardOut};
    for (BlendStyle style : styles) {
        SCOPED_TRACE(std::string(BlendStyleName(style)));
        BlendDefinition d{style, 1.f, {}};
        EXPECT_EQ(d.Weight(0.f), 0.f);
        EXPECT_EQ(d.Weight(1.f), 1.f);
        // Time past the end is clamped, so a late frame cannot overshoot the target pose.
        EXPECT_EQ(d.Weight(2.f), 1.f);
        float last = 0.f;
        for (int i = 1; i <= 100; ++i) {
            float w = d.Weight(i / 100.f);
            EXPECT_GE(w, last);
            last = w;
        }
        EXPECT_EQ(BlendStyleFromName(BlendStyleName(style)), style);
    }
    // An ease-in lags behind the straight line early on and an ease-out runs ahead of it. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_LT((BlendDefinition{BlendStyle::EaseIn, 1.f, {}}.Weight(0.2f)), 0.2f);
    EXPECT_GT((BlendDefinition{BlendStyle::EaseOut, 1.f, {}}.Weight(0.2f)), 0.2f);
    EXPECT_EQ((BlendDefinition{BlendStyle::Custom, 1.f, [](float t) { return t * t; }}.Weight(0.5f)), 0.25f);
    // Style names are matched with their case; an unknown name gives no value rather than a
    // default style.
    EXPECT_FALSE(BlendStyleFromName("easeinout").has_value());
}

}  // namespace
}  // namespace engine
