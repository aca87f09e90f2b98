/*
 * Flattens a canvas's object tree into a list of elements for painting and hit testing.
 * CollectElements starts Visit at the canvas, which goes depth first and hands alpha,
 * interactivity, clip and world matrix down from parent to child. Parents therefore come before
 * their children in the list, and later elements lie on top when painted in order. PartsOf spares
 * the walk most type casts by caching each object's sorted components on its RectTransform.
 * ElementContains answers pointer tests against the collected result.
 */
#include "engine/ui/UiTree.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// The upright box around the four transformed corners. For a turned rect it is larger than the
// rect: a 10 x 10 square at 45 degrees gives about 14.1 x 14.1.
Rect Bounds(const Mat4& m, const Rect& r) {
    const Vec3 c[4] = {m.TransformPoint({r.x, r.y, 0}), m.TransformPoint({r.x + r.width, r.y, 0}),
                       m.TransformPoint({r.x, r.y + r.height, 0}), m.TransformPoint({r.x + r.width, r.y + r.height, 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The first match wins, so a component that fits several kinds is filed under the earliest one
// tested.
UiPart Classify(Component* c) {
    if (dynamic_cast<RectTransform*>(c)) return UiPart::Rect;
    if (dynamic_cast<Graphic*>(c)) return UiPart::Graphic;
    if (dynamic_cast<Selectable*>(c)) return UiPart::Selectable;
    if (dynamic_cast<CanvasGroup*>(c)) return UiPart::Group;
    if (dynamic_cast<ScrollRect*>(c)) return UiPart::Scroll;
    if (dynamic_cast<RectMask2D*>(c)) return UiPart::Mask;
    if (dynamic_cast<Canvas*>(c)) return UiPart::Canvas;
    return UiPart::Other;
}

/// The object's components by part; casts only when the component list changed. Objects
/// without a rect (rare inside a canvas) are sorted into `scratch` each time.
const UiParts& PartsOf(GameObject& go, RectTransform* rt, UiParts& scratch) {
    const auto& comps = go.components();
    if (!rt) {
        scratch.clear();
        for (auto& c : comps) scratch.emplace_back(c.get(), static_cast<int>(Classify(c.get())));
        return scratch;
    }
    RectTransform::Parts& cache = rt->parts();
    // Compares ids in order, not just the count, so swapping one component for another also
    // rebuilds the cache.
    bool same = cache.seen.size() == comps.size();
    for (std::size_t i = 0; same && i < comps.size(); ++i) same = cache.seen[i] == comps[i]->id();
    if (!same) {
        cache.seen.clear();
        cache.kinds.clear();
        for (auto& c : comps) {
            cache.seen.push_back(c->id());
            cache.kinds.emplace_back(c.get(), static_cast<int>(Classify(c.get())));
        }
    }
    return cache.kinds;
}

// `state` is taken by value: what an object changes reaches its own subtree but not its siblings.
void Visit(GameObject& go, UiElement state, const Mat4& parentWorld, bool root, std::vector<UiElement>& out) {
    if (!go.alive() || !go.activeInHierarchy()) return;
    // These describe a single object and are cleared; alpha, interactivity, raycast blocking and
    // clip carry on from the parent.
    state.rect = nullptr;
    state.graphics = state.raycastTarget = state.widgets = false;
    bool mask = false;
    RectTransform* own = go.GetComponent<RectTransform>();
    UiParts scratch;
    const UiParts& parts = PartsOf(go, own, scratch);
    // Points into the cache on the RectTransform, which outlasts this call. The scratch list dies
    // on return, so an object without a rect gets null.
    state.parts = own ? &parts : nullptr;
    for (auto [c, kind] : parts) {
        if (!c->alive()) continue;
        // Classify has already proved each type with dynamic_cast, so the static casts below hold.
        switch (static_cast<UiPart>(kind)) {
        case UiPart::Group: {
            auto* g = static_cast<CanvasGroup*>(c);
            if (!g->enabled()) break;
            // A group at 0.5 under a parent at 0.5 gives 0.25; with ignoreParentGroups it gives
            // 0.5, and the parent's two switches are dropped as well.
            if (g->ignoreParentGroups) {
                state.alpha = g->alpha;
                state.interactable = g->interactable;
                state.blocksRaycasts = g->blocksRaycasts;
            } else {
                state.alpha *= g->alpha;
                state.interactable = state.interactable && g->interactable;
                state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
            }
            break;
        }
        case UiPart::Graphic: {
            auto* gr = static_cast<Graphic*>(c);
            if (!gr->enabled()) break;
            state.graphics = true;
            state.raycastTarget = state.raycastTarget || gr->raycastTarget;
            break;
        }
        case UiPart::Rect:
            if (!state.rect) state.rect = static_cast<RectTransform*>(c);
            break;
        case UiPart::Selectable:
        case UiPart::Scroll: state.widgets = true; break;
        case UiPart::Mask: mask = mask || c->enabled(); break;
        case UiPart::Canvas:
            // Returning before the push hides a disabled nested canvas with its whole subtree. The
            // root is exempt from this test.
            if (!root && !c->enabled()) return;
            break;
        case UiPart::Other: break;
        }
    }
    const Transform& t = go.transform();
    // The root takes its full matrix; below it, each local matrix is joined to the parent's
    // result, so no object has to walk up the hierarchy again.
    state.world = root ? t.localToWorldMatrix()
                       : parentWorld * Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    state.object = &go;
    out.push_back(state);
    // Done after the push, so a mask clips its children but not the graphic on its own object.
    // Nested masks narrow the clip to their common area.
    if (mask && state.rect) {
        const Rect r = Bounds(state.world, state.rect->rect());
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
    for (std::size_t i = 0; i < go.childCount(); ++i)
        if (GameObject* c = go.GetChild(i)) Visit(*c, state, state.world, false, out);
}

}  // namespace

// Rects that miss or merely touch give zero width and height together, so callers may test either
// side.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// `p` is in the same space as the element's world matrix and clip. A point the mask cuts away is a
// miss even when it lies inside the rect.
bool ElementContains(const UiElement& e, Vec2 p) {
    if (!e.rect || (e.clipped && !e.clip.Contains(p))) return false;
    const Rect r = e.rect->rect();
    if (r.width <= 0 || r.height <= 0) return false;
    // Interface objects turn about z only: invert the 2D part of the matrix.
    const Mat4& m = e.world;
    const float a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
    const float det = a * d - b * c;
    // An object scaled to nothing has no inverse and cannot be hit.
    if (std::fabs(det) < 1e-12f) return false;
    const float px = p.x - m(0, 3), py = p.y - m(1, 3);
    // With scale 2 and offset (100, 50), the point (120, 70) becomes (20, 20), det is 4, and the
    // local point is (10, 10).
    return r.Contains({(d * px - b * py) / det, (a * py - c * px) / det});
}

// Replaces whatever `out` held. An inactive canvas object leaves it empty.
void CollectElements(Canvas& canvas, std::vector<UiElement>& out) {
    out.clear();
    Visit(canvas.gameObject(), UiElement{}, Mat4{}, true, out);
}

}  // namespace engine::ui
