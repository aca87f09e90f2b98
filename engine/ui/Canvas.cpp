/*
 * Sizes interface trees to the screen or a camera's viewport and pins their root objects there.
 * Canvases join a shared list when enabled and leave it when disabled; RootCanvases filters and
 * sorts that list for ForceUpdateCanvases to lay out. Layout settles pixel size, scale, root
 * transform and children in that order, as each step needs the ones before. Layout, sorting and
 * pointer conversion all ask renderCamera whether a canvas belongs to a camera or is an overlay.
 */
#include "engine/ui/Canvas.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> list;
    return list;
}

CameraResolver& Resolver() {
    static CameraResolver r;
    return r;
}

// Parent before child, since a child's rect is computed from its parent's size and pivot. An
// object without a RectTransform hands those values on unchanged; an inactive one is skipped with
// its whole subtree.
void LayoutChildren(GameObject& go, Vec2 size, Vec2 pivot) {
    for (std::size_t i = 0; i < go.childCount(); ++i) {
        GameObject* c = go.GetChild(i);
        if (!c->alive() || !c->activeSelf()) continue;
        if (auto* rt = c->GetComponent<RectTransform>()) {
            rt->Layout(size, pivot);
            LayoutChildren(*c, rt->size(), rt->pivot);
        } else {
            LayoutChildren(*c, size, pivot);
        }
    }
}

}  // namespace

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

// Null makes the canvas an overlay: another mode, no resolver set, an empty reference, or no
// component that resolves.
Camera2D* Canvas::renderCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera || !Resolver()) return nullptr;
    Component* c = worldCamera.Get();
    if (!c) return nullptr;
    if (Camera2D* cam = Resolver()(*c)) return cam;
    // A reference authored as an object reads as its first component, which need not be the camera.
    for (auto& other : c->gameObject().components())
        if (other.get() != c && other->alive())
            if (Camera2D* cam = Resolver()(*other)) return cam;
    return nullptr;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen, Vec2 screenSize) const {
    Camera2D* cam = renderCamera();
    if (!cam) return screen;
    // A camera with a target is shown stretched over the whole screen by the compositor.
    Vec2 p = screen;
    if (cam->targetTexture && screenSize.x > 0 && screenSize.y > 0) {
        // On a 1920 wide screen with a 960 wide target, x = 1000 becomes 500; a viewport starting
        // at 100 then gives 400.
        p.x *= cam->targetTexture->Width() / screenSize.x;
        p.y *= cam->targetTexture->Height() / screenSize.y;
    }
    const Rect pr = cam->pixelRect();
    return {p.x - pr.x, p.y - pr.y};
}

void Canvas::Layout(Vec2 screenSize) {
    Vec2 px = screenSize;
    if (Camera2D* cam = renderCamera()) {
        // Must precede pixelRect, so that the viewport is read for the new screen size.
        if (!cam->targetTexture) cam->SetScreenSize(int(screenSize.x), int(screenSize.y));
        const Rect pr = cam->pixelRect();
        px = {pr.width, pr.height};
    }
    // At least one pixel each way keeps the logarithms and the division in size() finite.
    pixelSize_ = {std::max(1.f, px.x), std::max(1.f, px.y)};
    scale_ = 1;
    if (scaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0) {
        // Blend in log space so that width and height matches meet halfway in proportion.
        const float lw = std::log2(pixelSize_.x / referenceResolution.x);
        const float lh = std::log2(pixelSize_.y / referenceResolution.y);
        const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
        // With a 1920x1080 reference, a 3840x1080 screen and a match of 0.5, lw = 1 and lh = 0, so
        // the scale is 2^0.5, about 1.41, and the canvas measures about 2715x764 units.
        scale_ = std::exp2(lw + (lh - lw) * m);
    }
    // The canvas is the screen whatever its parent does: a canvas carried by a moving camera rig
    // must not drift with it.
    Transform& t = transform();
    const float z = t.localPosition().z;
    auto pinToScreen = [&] {
        t.localPosition({0, 0, z});
        t.localRotation(Quat::Identity());
        Vec3 parentScale{1, 1, 1};
        if (Transform* parent = t.parent()) {
            // Local scale is divided by the parent's, so a canvas scale of 1 under a parent scale
            // of 2 is stored as 0.5. World x and y go to zero while world z is kept.
            parentScale = parent->lossyScale();
            t.rotation(Quat::Identity());
            Vec3 at = t.position();
            t.position({0, 0, at.z});
        }
        auto over = [](float s, float p) { return p != 0 ? s / p : s; };
        t.localScale({over(scale_, parentScale.x), over(scale_, parentScale.y), over(1, parentScale.z)});
    };
    pinToScreen();
    const Vec2 units = size();
    if (auto* rt = GetComponent<RectTransform>()) {
        rt->SetAnchors({0, 0}, {0, 0});
        rt->pivot = {0, 0};
        rt->anchoredPosition = {};
        rt->sizeDelta = units;
        rt->Layout({0, 0}, {0, 0});
        // Repeated after the rect's own layout, so that the pin has the last word on the
        // transform.
        pinToScreen();
    }
    LayoutChildren(gameObject(), units, {0, 0});
}

std::vector<Canvas*> Canvas::RootCanvases() {
    auto& list = Enabled();
    std::erase_if(list, [](const Ref<Canvas>& r) { return !r.Get(); });
    std::vector<Canvas*> out;
    for (auto& r : list) {
        Canvas* c = r.Get();
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    // Stable, so canvases of equal order keep the order in which they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        const bool ao = a->renderCamera() == nullptr, bo = b->renderCamera() == nullptr;
        if (ao != bo) return !ao;  // camera canvases are drawn by their cameras, under every overlay
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    // Uses the size given to SetScreenSize; one passed straight to Layout is not remembered there.
    for (Canvas* c : RootCanvases()) c->Layout(screen_);
}

void Canvas::SetCameraResolver(CameraResolver r) { Resolver() = std::move(r); }

void Canvas::OnEnabled() {
    auto& list = Enabled();
    // A second entry would make RootCanvases return the canvas twice.
    if (std::find(list.begin(), list.end(), Ref<Canvas>(this)) == list.end()) list.emplace_back(this);
}

void Canvas::OnDisabled() {
    std::erase(Enabled(), Ref<Canvas>(this));
}

void Canvas::Reflect(Reflector<Canvas>& r) {
    r.Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .ReadOnly("scaleFactor", &Canvas::scaleFactor);
}

void CanvasGroup::Reflect(Reflector<CanvasGroup>& r) {
    r.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine::ui
