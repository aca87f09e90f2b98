#pragma once
// The walk over a root canvas's active subtree that drawing and hit testing share: each
// object with its RectTransform and world matrix (canvas pixels), in drawing order (parents
// before children, siblings in order), with the canvas-group alpha, interactable and blocking
// state, the clip rect of the RectMask2Ds above it, and what it carries. One pass over each
// object's components, so a frame costs little per element. Disabled nested canvases end the
// walk of their subtree.

#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"

#include <utility>
#include <vector>

namespace engine::ui {

class Canvas;
class RectTransform;

/// What a component is to the tree walk.
enum class UiPart { Other, Group, Graphic, Rect, Selectable, Scroll, Mask, Canvas };
using UiParts = std::vector<std::pair<Component*, int>>;

struct UiElement {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;    ///< null for a plain object inside the tree
    Mat4 world;                       ///< local to canvas pixels
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip{};                      ///< canvas pixels, when clipped
    bool graphics = false;            ///< carries an enabled Graphic
    bool raycastTarget = false;       ///< ... that takes the pointer
    bool widgets = false;             ///< carries a Selectable or a ScrollRect
    /// The object's components with their UiPart, valid until the tree changes.
    const UiParts* parts = nullptr;
};

void CollectElements(Canvas& canvas, std::vector<UiElement>& out);
/// Calls `fn(T&)` for each live component of kind `part` on the element's object.
template <class T, class F>
void ForEachPart(const UiElement& e, UiPart part, F&& fn) {
    if (e.parts) {
        for (auto [c, kind] : *e.parts)
            if (kind == static_cast<int>(part) && c->alive()) fn(*static_cast<T*>(c));
        return;
    }
    for (auto& c : e.object->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) fn(*t);
}
/// Whether a canvas-pixel point lies in the element's rect (and inside its clip).
bool ElementContains(const UiElement& e, Vec2 canvasPoint);
/// The intersection of two rects (empty, zero-sized at a's corner, when they do not overlap).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine::ui
