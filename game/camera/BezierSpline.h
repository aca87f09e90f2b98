#pragma once
// A piecewise cubic Bezier path: points[0..3] make the first curve, each further three points
// one more curve sharing the previous end. The shared point's mode keeps the two handles beside
// it free, aligned (one line) or mirrored (one line, same length) when a point is edited.
// Points are in the object's local space; GetPoint/GetDirection answer in world space.
// Content: {"type": "BezierSpline", "points": [[0,0,0],[1,1,0],[2,1,0],[3,0,0]], "modes": ["Free","Free"]}.

#include "engine/math/Vec.h"
#include "engine/object/Component.h"

#include <vector>

namespace game {

enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

class BezierSpline : public engine::Component {
public:
    BezierSpline();

    /// 3 × curves + 1 points, local space.
    std::vector<engine::Vec3> points;
    /// One per joint: curves + 1 (the ends included).
    std::vector<BezierControlPointMode> modes;
    /// The last point is the first: editing one edits both, and the ends' modes apply.
    bool loop = false;

    int CurveCount() const { return points.size() < 4 ? 0 : static_cast<int>((points.size() - 1) / 3); }

    /// Along the whole path, t in [0, 1] (clamped; NaN is the start), each curve an equal share of t.
    engine::Vec3 LocalPoint(float t) const;
    /// d point / dt of the curve at t (within its curve's own parameter).
    engine::Vec3 LocalVelocity(float t) const;
    engine::Vec3 GetPoint(float t) const;
    /// Unit tangent in world space at t; zero where the path stands still.
    engine::Vec3 GetDirection(float t) const;

    /// Moves point `index`; a joint carries its two handles along; then the joint's mode is kept.
    void SetControlPoint(int index, engine::Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    /// Appends one curve continuing one unit along x per point, with the last joint's mode.
    void AddCurve();
    /// Back to one curve along x from 0 to 4, all modes free.
    void Reset();

    static void Reflect(engine::Reflector<BezierSpline>& r);

private:
    /// The curve (index of its first point) and local parameter for t along the path.
    int Locate(float& t) const;
    void EnforceMode(int index);
};

}  // namespace game
