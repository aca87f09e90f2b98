/*
 * Turns anchors, pivot and offsets into a size and a local position, and converts between canvas
 * pixels and the rect's own space. Layout stores the parent's size and pivot, which the size and
 * position methods then combine with the current fields. A field changed after a layout therefore
 * shows in size() at once, while the transform moves only on the next Layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/Transform.h"

#include <algorithm>

namespace engine::ui {

Vec2 RectTransform::size() const {
    // A parent 800 wide with anchors 0 and 1 and a sizeDelta of -20 gives 780; equal anchors leave
    // sizeDelta alone as the size.
    return {parentSize_.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize_.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::LocalPivotPosition() const {
    // The parent's pivot is its origin, so a parent 800 wide with pivot 0.5 starts at -400. Both
    // anchors at 1 then give 400, and an anchoredPosition of -10 puts the pivot at 390.
    const Vec2 parentMin{-parentPivot_.x * parentSize_.x, -parentPivot_.y * parentSize_.y};
    const Vec2 lo{parentMin.x + anchorMin.x * parentSize_.x, parentMin.y + anchorMin.y * parentSize_.y};
    const Vec2 hi{parentMin.x + anchorMax.x * parentSize_.x, parentMin.y + anchorMax.y * parentSize_.y};
    return {lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x, lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
}

void RectTransform::Layout(Vec2 parentSize, Vec2 parentPivot) {
    Transform& t = transform();
    Vec3 local = t.localPosition();
    // Someone moved the object since the last pass (a tween of its position): keep that move.
    if (hasWritten_ && (local.x != written_.x || local.y != written_.y)) {
        anchoredPosition.x += local.x - written_.x;
        anchoredPosition.y += local.y - written_.y;
    }
    parentSize_ = parentSize;
    parentPivot_ = parentPivot;
    // Computed after the parent values are stored, because LocalPivotPosition reads them.
    written_ = LocalPivotPosition();
    hasWritten_ = true;
    // Depth is not part of the layout, so z stays as it was.
    t.localPosition({written_.x, written_.y, local.z});
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    // The canvas object's space is canvas pixels; everything above it is the world.
    Vec3 p = transform().InverseTransformPoint({canvasPoint.x, canvasPoint.y, transform().position().z});
    return {p.x, p.y};
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
    const Rect r = rect();
    // An empty rect is never hit, and the test spares the inverse transform.
    if (r.width <= 0 || r.height <= 0) return false;
    return r.Contains(CanvasToLocal(canvasPoint));
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    const Rect r = rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.x, r.y, 0});
    out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
    out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

Rect RectTransform::CanvasRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    // Bounds start from a real corner and grow over all four, so a rotated rect gets a box that
    // encloses it.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
    // Solves size() for sizeDelta: a parent of 800 with anchors 0 and 0.5 gives 400, so a wanted
    // 300 needs -100. It uses the parent size of the last layout, so with stretched anchors a
    // later parent resize changes the result.
    if (axis == 0) sizeDelta.x = s - parentSize_.x * (anchorMax.x - anchorMin.x);
    else sizeDelta.y = s - parentSize_.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::Reflect(Reflector<RectTransform>& r) {
    r.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace engine::ui
