#pragma once
// An interface rectangle: anchors (fractions of the parent rect), pivot (fraction of its own
// rect), anchored position (pivot offset from the anchor point, canvas units) and size delta.
// Each layout pass writes the object's local position from these, so world positions of
// overlay objects are screen pixels with y = 0 at the bottom. Moving the transform directly
// (a tween of the position) is folded back into anchoredPosition on the next pass.
// Authored: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta.

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

#include <utility>
#include <vector>

namespace engine::ui {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    /// Size in canvas units from the last layout and the current fields.
    Vec2 size() const;
    /// The rect in its own local space: the pivot is the origin.
    Rect rect() const;
    /// Where the pivot goes in the parent's local space, from the current fields.
    Vec2 LocalPivotPosition() const;
    /// Lays out against a parent rect of `parentSize` whose pivot is `parentPivot`; writes the local position.
    void Layout(Vec2 parentSize, Vec2 parentPivot);
    /// The parent rect this element was last laid out in.
    Vec2 parentSize() const { return parentSize_; }

    /// A canvas-pixel point in this rect's local space (the canvas's transform is the pixel space).
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;
    /// Corners in canvas pixels: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 out[4]) const;
    /// Axis-aligned bounds of the corners, canvas pixels.
    Rect CanvasRect() const;
    /// The nearest RectTransform above this one, or null.
    RectTransform* parentRect() const;

    /// Anchors of both corners at once (fractions of the parent).
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    /// Size along one axis; with stretched anchors this changes sizeDelta so the size comes out.
    void SetSizeWithCurrentAnchors(int axis, float size);

    static void Reflect(Reflector<RectTransform>& r);

    /// The object's components as the tree walk sorted them, kept until they change (engine use).
    struct Parts {
        std::vector<ObjectId> seen;  // ids, not addresses: a freed slot's memory may come back
        std::vector<std::pair<Component*, int>> kinds;
    };
    Parts& parts() const { return parts_; }

private:
    mutable Parts parts_;
    Vec2 parentSize_{};
    Vec2 parentPivot_{};
    Vec2 written_{};       // local position of the last layout
    bool hasWritten_ = false;
};

}  // namespace engine::ui
