#pragma once
// Walks a sprite endlessly along a spline, one pass per `duration`: it grows towards the middle
// of a pass and shrinks after, and is drawn in front of the scenery ("playground") from a
// quarter to three quarters of each pass, behind it ("midground") otherwise. Starts from the
// path's start each time it is enabled; stops when disabled.

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/camera/BezierSpline.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class SplineWalker : public ExtendedBehavior {
public:
    engine::Ref<BezierSpline> spline;
    /// The sprite whose sorting order changes.
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
    /// Seconds per pass; 0 completes every pass at once.
    float duration = 10;
    /// Along the spline, 0 to 1.
    float progress = 0;
    /// +1 while growing, −1 while shrinking.
    int LayerState = 1;
    /// 1 in the first half of a pass, 2 in the second.
    int RotationPhase = 1;
    engine::Tween ProgressTween;
    /// Scale = BaseScaleIndicator + progress × LayerState + RotationPhase.
    float BaseScaleIndicator = -0.5f;

    /// The spline's unit tangent at the current progress.
    engine::Vec3 GetCurrentDirection() const;

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

    static void Reflect(engine::Reflector<SplineWalker>& r);

private:
    void StartPass();
    engine::Routine Layering();
    void SetOrderAndLayer(int order, const char* sortingLayer);
    engine::RoutineId layering_ = 0;
};

}  // namespace game
