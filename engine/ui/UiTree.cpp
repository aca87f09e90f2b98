#include "engine/ui/UiTree.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

namespace {

void Visit(GameObject& go, UiElement state, bool root, std::vector<UiElement>& out) {
    if (!go.alive() || !go.activeInHierarchy()) return;
    if (!root)
        if (auto* nested = go.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    for (auto* g : go.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) {
            state.alpha = g->alpha;
            state.interactable = g->interactable;
            state.blocksRaycasts = g->blocksRaycasts;
        } else {
            state.alpha *= g->alpha;
            state.interactable = state.interactable && g->interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
    }
    state.object = &go;
    state.rect = go.GetComponent<RectTransform>();
    out.push_back(state);
    if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled() && state.rect) {
        const Rect r = state.rect->CanvasRect();
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
    for (std::size_t i = 0; i < go.childCount(); ++i)
        if (GameObject* c = go.GetChild(i)) Visit(*c, state, false, out);
}

}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void CollectElements(Canvas& canvas, std::vector<UiElement>& out) {
    out.clear();
    Visit(canvas.gameObject(), UiElement{}, true, out);
}

}  // namespace engine::ui
