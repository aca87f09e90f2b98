#pragma once
// The camera component: an orthographic Camera2D placed at its object's position. Cameras
// draw in `depth` order (lower first); one with a `targetTexture` name draws into that named
// render target (made at screen size, or `targetSize`), the others draw into the frame.
// The main camera is the enabled camera whose object is tagged "MainCamera".
// Content: {"type": "Camera", "orthographicSize": 5.4, "cullingMask": ["CAT", "Default"],
// "targetTexture": "CatWorld", "depth": -1, "backgroundColor": "#201a30"}.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera2D.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderTarget;

/// What a camera shake adds to a camera's pose in the picture.
struct CameraRenderOffset {
    Vec3 position{};       ///< world units
    float rotation = 0.f;  ///< degrees about the view axis
};

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The enabled camera tagged "MainCamera" (the first one enabled), or null.
    static Camera* main();
    /// Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    float orthographicSize() const { return cam_.orthographicSize; }
    void orthographicSize(float s) { cam_.orthographicSize = s; }
    /// Width / height: the screen's (or target's) unless overridden; 0 resets the override.
    float aspect() const;
    void aspect(float a);
    Color backgroundColor() const { return cam_.backgroundColor; }
    void backgroundColor(Color c) { cam_.backgroundColor = c; }
    CameraClear clearFlags() const { return cam_.clearFlags; }
    void clearFlags(CameraClear c) { cam_.clearFlags = c; }
    /// Layer names drawn; unknown names are logged and ignored.
    std::vector<std::string> cullingMaskNames() const;
    void cullingMaskNames(const std::vector<std::string>& names);
    std::uint32_t cullingMask() const { return cam_.cullingMask; }
    void cullingMask(std::uint32_t bits) { cam_.cullingMask = bits; }
    float depth = 0;
    /// Name of the render target drawn into ("" = the frame).
    const std::string& targetTexture() const { return targetName_; }
    void targetTexture(const std::string& name);
    /// Pixel size of the named target; (0, 0) follows the screen.
    Vec2 targetSize{};
    /// Viewport, fractions of the target (default the whole of it).
    Rect rect() const { return cam_.rect; }
    void rect(Rect r) { cam_.rect = r; }
    /// The viewport as [x, y, width, height], as content gives it.
    std::vector<float> rectValues() const;
    void rectValues(const std::vector<float>& v);

    /// The render target this camera draws into, made or resized as needed (null for the frame).
    std::shared_ptr<RenderTarget> Target();
    float pixelWidth();
    float pixelHeight();

    /// Added to the pose when drawing (Render, Sync, CameraCoreOf) and never to the transform,
    /// which its owner may set every frame. The point conversions and matrices below leave it
    /// out, so clicks land where the player aims while the picture shakes.
    CameraRenderOffset renderOffset;

    Vec3 WorldToScreenPoint(Vec3 world);
    Vec3 ScreenToWorldPoint(Vec3 screen);
    Vec3 WorldToViewportPoint(Vec3 world);
    Vec3 ViewportToWorldPoint(Vec3 viewport);
    Ray ScreenPointToRay(Vec2 screen);
    Rect WorldViewRect();

    Mat4 projectionMatrix() { return Placed().projectionMatrix(); }
    void projectionMatrix(const Mat4& m) { Unrotate(); cam_.projectionMatrix(m); }
    void ResetProjectionMatrix() { Unrotate(); cam_.ResetProjectionMatrix(); }
    Mat4 OrthographicMatrix() { return Placed().OrthographicMatrix(); }
    /// Advanced by the render system each frame on scaled time.
    ProjectionBlender& projectionBlender() { return blender_; }

    /// Draws this camera now, into its target or the frame (no-op without a device).
    void Render();

    /// The core camera as drawn: placed at the object plus renderOffset, sized to the screen.
    Camera2D& Sync();

    void OnEnabled() override;
    void OnDisabled() override;
    static void Reflect(Reflector<Camera>& r);

private:
    Camera2D& Placed();  // at the object, without renderOffset
    void Unrotate();

    Camera2D cam_;
    // The offset's rotation rides on the projection: the override it replaced, and what it wrote.
    bool rotated_ = false;
    bool hadOverride_ = false;
    Mat4 baseProjection_{};
    Mat4 rotatedProjection_{};
    ProjectionBlender blender_;
    std::string targetName_;
    std::shared_ptr<RenderTarget> target_;
};

/// The core camera of a Camera component, synced to its object (null for any other component);
/// what interface canvases use as their render camera.
Camera2D* CameraCoreOf(Component& c);

}  // namespace engine
