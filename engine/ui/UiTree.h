#pragma once
// The walk over a root canvas's active subtree that drawing and hit testing share: each
// object with its RectTransform, in drawing order (parents before children, siblings in
// order), with the canvas-group alpha, interactable and blocking state and the clip rect of
// the RectMask2Ds above it. Disabled nested canvases end the walk of their subtree.

#include "engine/math/Vec.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class RectTransform;

struct UiElement {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;    ///< null for a plain object inside the tree
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip{};                      ///< canvas pixels, when clipped
};

void CollectElements(Canvas& canvas, std::vector<UiElement>& out);
/// The intersection of two rects (empty, zero-sized at a's corner, when they do not overlap).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine::ui
