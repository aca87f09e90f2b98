/*
 * Evaluates and edits a path of joined cubic curves stored in local space. Every third point is a
 * joint with its handles beside it, so n curves use 3n + 1 points and n + 1 modes. Reading maps t
 * from 0..1 to one curve through Locate, then into world space; editing moves points and calls
 * EnforceMode to realign the opposite handle. On a loop the first and last points are one joint
 * and share a mode.
 */
#include "game/camera/BezierSpline.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/Reflector.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
using engine::Vec3;

Vec3 CubicPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vec3 CubicDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}
}  // namespace

BezierSpline::BezierSpline() { Reset(); }

void BezierSpline::Reset() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
    loop = false;
}

// Returns the index of the first point of the curve holding t and rewrites t to the position
// within that curve: with two curves, 0.75 scales to 1.5, giving index 3 and t 0.5. Callers first
// make sure there is a curve.
int BezierSpline::Locate(float& t) const {
    int curves = CurveCount();
    // NaN passes through a clamp and would index past the points.
    t = std::isnan(t) ? 0.f : engine::Clamp01(t);
    // Scaling 1 would name a curve past the last one, so the path's end is the last curve at t =
    // 1.
    if (t >= 1) {
        t = 1;
        return (curves - 1) * 3;
    }
    t *= static_cast<float>(curves);
    int i = static_cast<int>(std::floor(t));
    t -= static_cast<float>(i);
    return i * 3;
}

Vec3 BezierSpline::LocalPoint(float t) const {
    if (CurveCount() == 0) return points.empty() ? Vec3{} : points.front();
    int i = Locate(t);
    return CubicPoint(points[i], points[i + 1], points[i + 2], points[i + 3], t);
}

Vec3 BezierSpline::LocalVelocity(float t) const {
    if (CurveCount() == 0) return {};
    int i = Locate(t);
    return CubicDerivative(points[i], points[i + 1], points[i + 2], points[i + 3], t);
}

Vec3 BezierSpline::GetPoint(float t) const { return transform().TransformPoint(LocalPoint(t)); }

Vec3 BezierSpline::GetDirection(float t) const {
    // Subtracting the transformed origin removes the translation, leaving rotation and scale.
    Vec3 v = transform().TransformPoint(LocalVelocity(t)) - transform().TransformPoint({});
    float len = v.Length();
    return len > 1e-6f ? v / len : Vec3{};
}

BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    // Handles share the mode of their joint: indices 2, 3 and 4 all give mode 1.
    std::size_t m = static_cast<std::size_t>((index + 1) / 3);
    return m < modes.size() ? modes[m] : BezierControlPointMode::Free;
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    std::size_t m = static_cast<std::size_t>((index + 1) / 3);
    if (modes.size() < static_cast<std::size_t>(CurveCount() + 1)) modes.resize(CurveCount() + 1, BezierControlPointMode::Free);
    if (m >= modes.size()) return;
    modes[m] = mode;
    if (loop && (m == 0 || m == modes.size() - 1)) modes.front() = modes.back() = mode;
    EnforceMode(index);
}

void BezierSpline::SetControlPoint(int index, Vec3 point) {
    int n = static_cast<int>(points.size());
    if (index < 0 || index >= n) return;
    if (index % 3 == 0) {
        // A moved joint carries its handles along by the same delta, so their offsets from it stay
        // the same.
        Vec3 delta = point - points[index];
        if (loop && (index == 0 || index == n - 1)) {
            points[1] += delta;
            points[n - 2] += delta;
            points[0] = points[n - 1] = point;
        } else {
            if (index > 0) points[index - 1] += delta;
            if (index + 1 < n) points[index + 1] += delta;
        }
    }
    points[index] = point;
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int index) {
    int n = static_cast<int>(points.size());
    int m = (index + 1) / 3;
    int lastMode = CurveCount();
    if (n < 4 || m > lastMode || static_cast<int>(modes.size()) <= lastMode) return;
    BezierControlPointMode mode = modes[m];
    // Free joints are left alone, and so are the ends of an open path, which have just one handle.
    if (mode == BezierControlPointMode::Free || (!loop && (m == 0 || m == lastMode))) return;
    int middle = m * 3;
    // The handle just edited (or the one before a moved joint) wins; the other one follows.
    int fixed, enforced;
    if (index <= middle) {
        fixed = middle - 1;
        enforced = middle + 1;
    } else {
        fixed = middle + 1;
        enforced = middle - 1;
    }
    // A looped path's first and last joint are one: their handles are points 1 and n − 2.
    if (fixed < 0) fixed = n - 2;
    if (fixed >= n) fixed = 1;
    if (enforced < 0) enforced = n - 2;
    if (enforced >= n) enforced = 1;
    Vec3 joint = points[middle];
    Vec3 tangent = joint - points[fixed];
    // Aligned keeps the other handle's own distance, while the remaining mode mirrors the tangent
    // at full length. With a tangent of length 2 and the other handle 4 away, the factor is 2. A
    // fixed handle lying on the joint gives no direction, so the other one lands on the joint too.
    if (mode == BezierControlPointMode::Aligned) {
        float len = tangent.Length();
        tangent = len > 1e-6f ? tangent * (engine::Distance(joint, points[enforced]) / len) : Vec3{};
    }
    points[enforced] = joint + tangent;
}

void BezierSpline::AddCurve() {
    if (points.empty()) Reset();
    Vec3 p = points.back();
    for (int i = 0; i < 3; ++i) {
        p.x += 1;
        points.push_back(p);
    }
    modes.resize(CurveCount() + 1, modes.empty() ? BezierControlPointMode::Free : modes.back());
    // This index is the old end point, now an inner joint: its mode lines up the first new handle
    // with the curve before it.
    EnforceMode(static_cast<int>(points.size()) - 4);
    if (loop) {
        points.back() = points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
}

void BezierSpline::Reflect(engine::Reflector<BezierSpline>& r) {
    r.Field("points", &BezierSpline::points).Field("modes", &BezierSpline::modes).Field("loop", &BezierSpline::loop);
}

}  // namespace game
