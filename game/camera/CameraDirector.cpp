/*
 * Plays scripted camera moves by preparing the rig and then letting timed calls drive the state
 * controller. OnFirstEnabled has to run first, since it fills the maps that look up styles, child
 * cameras and authored framings by key. A move request is resolved to a style, sent to the method
 * for directionVariant, and armed by writing the style's duration into the rig's blend. The
 * from-camera is then matched to the main camera, so the blend starts from the current view. The
 * rest happens in nested WaitAndThenDo calls after the request has returned, and failed lookups
 * throw AuthoringError.
 */
#include "game/camera/CameraDirector.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "game/camera/CameraPan.h"
#include "game/core/AuthoringError.h"
#include "game/world/SceneSelectionManager.h"

namespace game {

void VirtualCameraProperties::Reflect(engine::Reflector<VirtualCameraProperties>& r) {
    r.Field("OrthographicSize", &VirtualCameraProperties::OrthographicSize).Field("Position", &VirtualCameraProperties::Position);
}

// Tries three sources in turn: the rig's bound children, the cameras named in its instructions,
// then the direct child objects that carry a virtual camera. Instruction rows may yield null
// entries, so callers must check each pointer.
std::vector<engine::VirtualCameraComponent*> CameraDirector::RigChildren() const {
    auto* rig = StateDrivenCamera.Get();
    if (!rig) return {};
    std::vector<engine::VirtualCameraComponent*> out = rig->Children();
    if (!out.empty()) return out;
    // The rig binds its children at its first update, after this scene's first enables: read
    // them the way it will.
    if (!rig->instructions.empty()) {
        for (const auto& row : rig->instructions) out.push_back(row.camera.Get());
        return out;
    }
    engine::GameObject& owner = rig->gameObject();
    for (std::size_t i = 0; i < owner.childCount(); ++i)
        if (auto* cam = owner.GetChild(i)->GetComponent<engine::VirtualCameraComponent>()) out.push_back(cam);
    return out;
}

void CameraDirector::OnFirstEnabled() {
    for (const auto& ref : CameraDirectionStyles) {
        const CameraDirectionStyle* style = ref.Get();
        if (!style) continue;
        // emplace keeps the first style for an index. The throw also skips the camera loop below,
        // so VirtualCameras stays empty after a duplicate style.
        if (!CameraDirections.emplace(style->frameIndex, ref).second)
            throw AuthoringError("two camera direction styles use " + ToString(style->frameIndex) +
                                 "; the later styles and the child cameras are left out");
    }
    for (engine::VirtualCameraComponent* cam : RigChildren()) {
        if (!cam) continue;
        const std::string& name = cam->gameObject().name();
        if (!VirtualCameras.emplace(name, engine::Ref<engine::VirtualCameraComponent>(cam)).second)
            throw AuthoringError("two child cameras are named '" + name + "'; the later ones are left out");
        // Recorded before any move runs, because MatchMainCamera overwrites the size and position
        // of the from-camera.
        if (directionVariant == DirectionVariant::AuthoredFraming)
            VirtualCamerasProperties[name] = {cam->orthographicSize, cam->transform().position()};
    }
}

int CameraDirector::GetIndexOfBlendSettings(const engine::StateDrivenCameraComponent& camera,
                                            const CameraDirectionStyle& cameraDirection) {
    return camera.IndexOfBlend(cameraDirection.fromCamera, cameraDirection.toCamera);
}

const CameraDirectionStyle& CameraDirector::Direction(FrameIndex index) const {
    auto it = CameraDirections.find(index);
    // An entry whose reference is empty counts as missing too.
    if (it == CameraDirections.end() || !it->second) throw AuthoringError("no camera direction style for " + ToString(index));
    return *it->second.Get();
}

engine::VirtualCameraComponent& CameraDirector::ChildCamera(const std::string& name) const {
    auto it = VirtualCameras.find(name);
    if (it == VirtualCameras.end() || !it->second) throw AuthoringError("no child camera named '" + name + "'");
    return *it->second.Get();
}

engine::AnimatorComponent& CameraDirector::Controller() const {
    auto* a = StateController.Get();
    if (!a) throw AuthoringError("no state controller");
    return *a;
}

// Throws before the rig is touched if the pair has no custom blend. Otherwise the duration stays
// on that blend entry until another move with the same pair replaces it.
int CameraDirector::ArmBlend(const CameraDirectionStyle& style) {
    auto* rig = StateDrivenCamera.Get();
    if (!rig) throw AuthoringError("no StateDrivenCamera");
    int index = GetIndexOfBlendSettings(*rig, style);
    if (index == -1) throw AuthoringError(kMissingBlendError);
    rig->SetBlendTime(index, style.cameraTransitionFromToDuration);
    return index;
}

void CameraDirector::MatchMainCamera(const std::string& fromCamera, bool positionFirst) {
    engine::VirtualCameraComponent& from = ChildCamera(fromCamera);
    engine::Camera* main = engine::Camera::main();
    if (!main) throw AuthoringError("no main camera to start the move from");
    if (positionFirst) from.transform().position(main->transform().position());
    from.orthographicSize = main->orthographicSize();
    if (!positionFirst) from.transform().position(main->transform().position());
}

void CameraDirector::PerformCameraDirection(FrameIndex index, std::function<void()> actionOnComplete) {
    PerformCameraDirection(Direction(index), std::move(actionOnComplete));
}

void CameraDirector::PerformCameraDirection(const CameraDirectionStyle& cameraDirection, std::function<void()> actionOnComplete) {
    switch (directionVariant) {
        case DirectionVariant::Base: return PerformBase(cameraDirection, std::move(actionOnComplete));
        case DirectionVariant::AuthoredFraming: return PerformAuthoredFraming(cameraDirection, std::move(actionOnComplete));
        case DirectionVariant::Level1: return PerformLevel1(cameraDirection, std::move(actionOnComplete));
    }
}

void CameraDirector::PlayMove(const CameraMove& move, Then onComplete) {
    // onComplete is not handed to play, so a move with its own play must run its own follow-up.
    if (move.play) return move.play();
    if (!move.index) throw AuthoringError("a camera move with neither a style nor a play of its own");
    PerformCameraDirection(*move.index, std::move(onComplete));
}

void CameraDirector::BlendAfterDelay(const CameraDirectionStyle& style, std::function<void()> done) {
    // Only once the move is armed: a move that failed leaves the player in control.
    if (closeGateOnRequest) {
        engine::Cursor::visible(false);
        if (auto* ssm = SceneSelectionManager::instance.Get()) ssm->PlayerInteractionAllowed(false);
    }
    // Counted from the trigger, not from the request: with a delay of 1, a blend of 2 and a hold
    // of 0.5, rest is 2.5 and done runs about 3.5 seconds after the request.
    float rest = style.cameraTransitionFromToDuration + style.cameraDelayBeforNextAction;
    // The lambda outlives this call, so it holds copies of the trigger and the time instead of a
    // reference to style. It is mutable so that done can be moved on into the second wait.
    WaitAndThenDo(style.startDirectionDelay, [this, trigger = style.cameraTrigger, rest, done = std::move(done)]() mutable {
        if (auto* pan = CameraPan::instance.Get()) pan->CameraDirectionStarted();
        Controller().SetTrigger(trigger);
        WaitAndThenDo(rest, std::move(done));
    });
}

// lastCameraTrigger selects the state showing the from-camera, which then takes over the main
// camera's framing. The to-camera is not reset, so it keeps whatever framing an earlier move gave
// it.
void CameraDirector::PerformBase(const CameraDirectionStyle& style, std::function<void()> done) {
    ArmBlend(style);
    Controller().SetTrigger(style.lastCameraTrigger);
    MatchMainCamera(style.fromCamera, false);
    BlendAfterDelay(style, std::move(done));
}

void CameraDirector::PerformAuthoredFraming(const CameraDirectionStyle& style, std::function<void()> done) {
    if (auto* pan = CameraPan::instance.Get()) {
        pan->useMousePanWithEdges = false;
        pan->ManualZoomIsActive = false;
    }
    ArmBlend(style);
    MatchMainCamera(style.fromCamera, false);
    Controller().SetTrigger(style.lastCameraTrigger);
    // An earlier move may have used this camera as its from-camera and left the main camera's
    // framing on it. After Wide to Close, for example, a move back to Wide needs the recorded
    // values to end on the authored view.
    auto framing = VirtualCamerasProperties.find(style.toCamera);
    // Framings are recorded only if directionVariant was already AuthoredFraming at first enable;
    // switching to it later ends here.
    if (framing == VirtualCamerasProperties.end()) throw AuthoringError("no authored framing for '" + style.toCamera + "'");
    engine::VirtualCameraComponent& to = ChildCamera(style.toCamera);
    to.orthographicSize = framing->second.OrthographicSize;
    to.transform().position(framing->second.Position);
    BlendAfterDelay(style, std::move(done));
}

// The pan is told at once, before the delay, but only after ArmBlend has succeeded.
// lastCameraTrigger is not used.
void CameraDirector::PerformLevel1(const CameraDirectionStyle& style, std::function<void()> done) {
    ArmBlend(style);
    if (auto* pan = CameraPan::instance.Get()) pan->CameraDirectionStarted();
    MatchMainCamera(style.fromCamera, true);
    float hold = style.cameraDelayBeforNextAction;
    WaitAndThenDo(style.startDirectionDelay, [this, flag = style.cameraTrigger, hold, done = std::move(done)]() mutable {
        Controller().SetBool(flag, true);
        // Only the hold is waited for, not the blend: with a delay of 1, a blend of 2 and a hold
        // of 0.5, done runs about 1.5 seconds after the request, so hold must cover the blend if
        // the follow-up depends on its end.
        WaitAndThenDo(hold, std::move(done));
    });
}

// The lookup maps are not reflected, as OnFirstEnabled derives them from the styles and the rig.
void CameraDirector::Reflect(engine::Reflector<CameraDirector>& r) {
    using C = CameraDirector;
    r.Field("StateController", &C::StateController)
        .Field("CameraDirectionStyles", &C::CameraDirectionStyles)
        .Field("StateDrivenCamera", &C::StateDrivenCamera)
        .Field("directionVariant", &C::directionVariant)
        .Field("closeGateOnRequest", &C::closeGateOnRequest);
}

}  // namespace game
