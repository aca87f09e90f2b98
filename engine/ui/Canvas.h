#pragma once
// The root of an interface tree. A screen-space overlay canvas covers the screen and is drawn
// above every camera; a screen-space camera canvas covers its render camera's viewport and is
// drawn by that camera among its sprites, by sorting layer and order (so it follows the camera's
// target and effects). The canvas object's space is canvas pixels: origin lower-left, y up; with
// scaleWithScreenSize the canvas is laid out at the reference resolution and scaled (match 0 =
// width, 1 = height). A Canvas under another canvas only switches its subtree on and off. A root
// canvas sets its own transform (scale = pixels per unit) and stays on the screen whatever the
// objects holding it do (a moving camera rig, say).
// A camera canvas whose camera is disabled is neither drawn nor hit.
// Authored: renderMode, worldCamera, sortingOrder, sortingLayerName, scaleWithScreenSize, referenceResolution,
// matchWidthOrHeight.

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera2D;
}

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

/// The render camera of a camera component, or null for any other component (set by the render
/// components; the canvas tries the referenced component, then the others on its object).
using CameraResolver = std::function<Camera2D*(Component&)>;

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera component of a camera canvas; without a resolvable one it draws as an overlay.
    Ref<Component> worldCamera;
    /// Higher draws later (on top) and is hit first.
    int sortingOrder = 0;
    /// A camera canvas lies in its camera's picture on this sorting layer, at sortingOrder.
    std::string sortingLayerName = "Default";
    bool scaleWithScreenSize = false;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    /// Canvas pixels per canvas unit, from the last layout.
    float scaleFactor() const { return scale_; }
    /// Pixel size the canvas covers (screen, or the camera's viewport), from the last layout.
    Vec2 pixelSize() const { return pixelSize_; }
    /// Size in canvas units.
    Vec2 size() const { return {pixelSize_.x / scale_, pixelSize_.y / scale_}; }
    bool isRootCanvas() const;
    /// The render camera, when this is a camera canvas and its camera resolves.
    Camera2D* renderCamera() const;
    /// A screen point (pixels, lower-left) in this canvas's pixels.
    Vec2 ScreenToCanvas(Vec2 screen, Vec2 screenSize) const;

    /// Lays out the tree for a screen of this size.
    void Layout(Vec2 screenSize);

    /// Root canvases that are active and enabled, bottom first (camera canvases, then overlays by order).
    static std::vector<Canvas*> RootCanvases();
    /// Lays out every root canvas for the last known screen size.
    static void ForceUpdateCanvases();
    static void SetScreenSize(Vec2 size) { screen_ = size; }
    static Vec2 ScreenSize() { return screen_; }
    static void SetCameraResolver(CameraResolver r);

    void OnEnabled() override;
    void OnDisabled() override;

    static void Reflect(Reflector<Canvas>& r);

private:
    float scale_ = 1;
    Vec2 pixelSize_{1280, 720};
    static inline Vec2 screen_{1280, 720};
};

/// Alpha, interactable and pointer-blocking for an object and its subtree; groups multiply
/// down the tree unless one ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    /// False lets the pointer through this subtree to whatever lies below (other canvases, the world).
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Reflect(Reflector<CanvasGroup>& r);
};

}  // namespace engine::ui
