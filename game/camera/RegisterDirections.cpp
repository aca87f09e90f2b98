/*
 * Enters the enumerations, style asset, property record and components of the camera directions in
 * the shared type registry; RegisterCamera calls it as part of its own run.
 */
#include "game/camera/RegisterDirections.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/camera/BezierSpline.h"
#include "game/camera/CameraDirectionStyle.h"
#include "game/camera/CameraDirector.h"
#include "game/camera/CameraPositionFromRig.h"
#include "game/camera/SplineWalker.h"
#include "game/camera/TrackTargets.h"

namespace game {

void RegisterDirections() {
    auto& r = engine::TypeRegistry::Get();
    // Built in a loop, so the names come from ToString and the length from kFrameIndexCount; this
    // relies on the FrameIndex values running from 0 without gaps.
    std::vector<std::pair<std::string, int>> frames;
    for (int i = 0; i < kFrameIndexCount; ++i) frames.emplace_back(ToString(static_cast<FrameIndex>(i)), i);
    r.Enum<FrameIndex>("FrameIndex", std::move(frames));
    r.Enum<DirectionVariant>("DirectionVariant", {{"Base", 0}, {"AuthoredFraming", 1}, {"Level1", 2}});
    r.Enum<BezierControlPointMode>("BezierControlPointMode", {{"Free", 0}, {"Aligned", 1}, {"Mirrored", 2}});
    r.Asset<CameraDirectionStyle>("CameraDirectionStyle");
    r.Record<VirtualCameraProperties>("VirtualCameraProperties");
    r.Component<CameraDirector, ExtendedBehavior>("CameraDirector");
    r.Component<CameraPositionFromRig>("CameraPositionFromRig");
    r.Component<TrackTargets>("TrackTargets");
    r.Component<BezierSpline>("BezierSpline");
    // The second type is the class SplineWalker derives from.
    r.Component<SplineWalker, ExtendedBehavior>("SplineWalker");
}

}  // namespace game
