#pragma once
// The shared machinery of the levels' camera-direction components: a level's styles by frame
// index, the child cameras of its state-driven camera by name, and PerformCameraDirection, which
// arms the rig's custom blend, pulls the from-camera onto what the player sees, and after the
// style's delay hands the camera to the rig. The completion callback runs after the blend and
// hold; giving control back (CameraPan::CameraDirectionEnded) is always the caller's job.
// Level directors derive from it, pick their variant and alias StateController under their own name;
// closeGateOnRequest takes the clicks away as soon as a move is asked for. Every named move of a
// level goes through PlayMove, the one seam a test's stand-in director overrides.

#include "engine/anim/AnimatorComponent.h"
#include "engine/camera/CameraComponents.h"
#include "engine/math/Vec.h"
#include "game/camera/CameraDirectionStyle.h"
#include "game/world/ExtendedBehavior.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// How a level plays its moves.
enum class DirectionVariant {
    Base = 0,             ///< levels 3, 7 and 8: a zoom-out returns to the view the zoom-in started from
    AuthoredFraming = 1,  ///< levels 4 and 5: every move ends on its to-camera's authored framing
    Level1 = 2,           ///< level 1: control taken at once, a boolean instead of triggers, hold without the blend
};

/// The framing of a child camera as authored.
struct VirtualCameraProperties {
    float OrthographicSize = 0;
    engine::Vec3 Position{};
    static void Reflect(engine::Reflector<VirtualCameraProperties>& r);
};

/// One move a level asks of its director: the style under `index` (played by
/// PerformCameraDirection), or a move the level plays itself (`play`, level 1's boolean moves).
/// `operation` names the level's operation that asked, where the level gives it.
struct CameraMove {
    std::optional<FrameIndex> index{};
    std::string_view operation{};
    std::function<void()> play{};
};

class CameraDirector : public ExtendedBehavior {
public:
    using Then = std::function<void()>;

    static constexpr const char* kMissingBlendError =
        "Could not find any camera matching the blend settings. Check your fromCamera and toCamera names in "
        "CameraDirectionStyle settings.";

    CameraDirector() = default;
    explicit CameraDirector(DirectionVariant variant) : directionVariant(variant) {}

    DirectionVariant directionVariant = DirectionVariant::Base;
    /// When set, the clicks and the pointer go as soon as a move is asked for (Base and
    /// AuthoredFraming) instead of only after its startDirectionDelay, so that no click in
    /// between starts the asking chain again or a world switch under it.
    bool closeGateOnRequest = false;
    /// The level's state controller; its states pick the live child camera.
    engine::Ref<engine::AnimatorComponent> StateController;
    std::vector<engine::Ref<CameraDirectionStyle>> CameraDirectionStyles;
    engine::Ref<engine::StateDrivenCameraComponent> StateDrivenCamera;
    /// Built on first enable (below).
    std::map<std::string, engine::Ref<engine::VirtualCameraComponent>> VirtualCameras;
    /// Recorded on first enable, AuthoredFraming only.
    std::map<std::string, VirtualCameraProperties> VirtualCamerasProperties;
    std::map<FrameIndex, engine::Ref<CameraDirectionStyle>> CameraDirections;

    /// Builds the dictionaries: styles in list order, then the child cameras in child order. A
    /// duplicate key stops the building there (AuthoringError), leaving the rest out.
    void OnFirstEnabled() override;

    /// Plays one move in this director's variant and returns at once; `actionOnComplete` runs
    /// later from a timed call. AuthoringError (kMissingBlendError) when the rig has no custom
    /// blend for the style's pair, or when a camera name is not a child camera.
    void PerformCameraDirection(const CameraDirectionStyle& cameraDirection, std::function<void()> actionOnComplete);
    /// PerformCameraDirection with the style stored under `index` (AuthoringError when none).
    void PerformCameraDirection(FrameIndex index, std::function<void()> actionOnComplete);

    /// Index of the first custom blend named exactly (fromCamera, toCamera), else −1.
    static int GetIndexOfBlendSettings(const engine::StateDrivenCameraComponent& camera,
                                       const CameraDirectionStyle& cameraDirection);

    /// The style under `index`; AuthoringError when the level has none.
    const CameraDirectionStyle& Direction(FrameIndex index) const;
    /// The child camera named `name`; AuthoringError when there is none.
    engine::VirtualCameraComponent& ChildCamera(const std::string& name) const;

    /// `zoomIn`, at its end `zoomOut`, at the end of that `onComplete`: a level's paired moves (a
    /// zoom on something and back), named by the level director `D`'s operations.
    template <class D>
    void ZoomInThenOut(void (D::*zoomIn)(Then), void (D::*zoomOut)(Then), Then onComplete) {
        // The completions run in this director's own timed calls, so it is alive when they do.
        auto* self = static_cast<D*>(this);
        (self->*zoomIn)([self, zoomOut, done = std::move(onComplete)]() mutable { (self->*zoomOut)(std::move(done)); });
    }

    /// For level directors: reflects StateController again under the level's own field name.
    template <class T>
    static void ReflectController(engine::Reflector<T>& r, const char* controllerFieldName) {
        r.Field(controllerFieldName, static_cast<engine::Ref<engine::AnimatorComponent> T::*>(&CameraDirector::StateController));
    }
    static void Reflect(engine::Reflector<CameraDirector>& r);

protected:
    /// Plays `move`: its own `play` when it has one (it finishes by itself), else its style with
    /// PerformCameraDirection and `onComplete`. A test's stand-in director overrides it to record
    /// the move and complete it in its own time, without a rig.
    virtual void PlayMove(const CameraMove& move, Then onComplete);
    /// PlayMove of the style stored under `index`: what a level's named operations call.
    void Direct(FrameIndex index, Then onComplete) { PlayMove({.index = index}, std::move(onComplete)); }

private:
    void PerformBase(const CameraDirectionStyle& style, std::function<void()> done);
    void PerformAuthoredFraming(const CameraDirectionStyle& style, std::function<void()> done);
    void PerformLevel1(const CameraDirectionStyle& style, std::function<void()> done);
    /// After the delay: control to the rig and the to-camera's trigger; the callback after blend and hold.
    void BlendAfterDelay(const CameraDirectionStyle& style, std::function<void()> done);
    int ArmBlend(const CameraDirectionStyle& style);
    /// The from-camera takes the main camera's size and world position (in that order unless `positionFirst`).
    void MatchMainCamera(const std::string& fromCamera, bool positionFirst);
    engine::AnimatorComponent& Controller() const;
    std::vector<engine::VirtualCameraComponent*> RigChildren() const;
};

}  // namespace game
