#pragma once
// An orthographic 2D camera: looks along +z from `position`, shows `orthographicSize` world
// units above and below its centre, draws the layers in `cullingMask` into the screen or a
// render target, inside a normalised viewport rect. Screen points are pixels from the
// bottom-left of the screen (or target); viewport points are 0..1 of the camera's rect;
// the z of a screen or viewport point is the distance in world units in front of the camera.
// A projection override (e.g. a blend toward perspective) replaces the orthographic matrix.

#include "engine/math/Vec.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class RenderTarget;

enum class CameraClear { SolidColor, Nothing };

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera2D {
public:
    Vec3 position{0, 0, -10};
    float orthographicSize = 5.f;             ///< half the view height, world units
    std::uint32_t cullingMask = 0xFFFFFFFFu;  ///< bit n draws physics layer n
    Color backgroundColor{0, 0, 0, 1};
    CameraClear clearFlags = CameraClear::SolidColor;
    Rect rect{0, 0, 1, 1};                    ///< viewport, fractions of the target
    float nearClipPlane = 0.3f, farClipPlane = 1000.f;
    std::shared_ptr<RenderTarget> targetTexture;  ///< null draws to the screen
    bool enabled = true;

    /// Width / height; follows the pixel rect unless set.
    float aspect() const;
    void aspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0; }
    /// Size of the screen in pixels, used when there is no target (the renderer updates it).
    void SetScreenSize(int width, int height);
    /// Pixel size of what the camera draws into (target or screen).
    Vec2 TargetSize() const;
    /// The viewport in pixels of the target.
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }

    Mat4 worldToCameraMatrix() const;
    /// The override when one is set, else the orthographic projection.
    Mat4 projectionMatrix() const;
    void projectionMatrix(const Mat4& m) { override_ = m; }
    void ResetProjectionMatrix() { override_.reset(); }
    bool HasProjectionOverride() const { return override_.has_value(); }
    /// The orthographic projection of the current size and aspect, override or not.
    Mat4 OrthographicMatrix() const;
    Mat4 ViewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    /// Ray from the near plane through a screen point (z of `screen` ignored).
    Ray ScreenPointToRay(Vec2 screen) const;
    /// World rectangle the camera sees (ignores a projection override).
    Rect WorldViewRect() const;

private:
    float aspect_ = 0;
    int screenWidth_ = 1280, screenHeight_ = 720;
    std::optional<Mat4> override_;
};

/// Blends a camera's projection from one matrix to another over time, element by element.
/// Forward runs ease the weight as t^factor; reverse runs as 1 - (1 - t)^factor, so either
/// end of an ortho <-> perspective blend lingers where the change is least visible.
class ProjectionBlender {
public:
    struct Def {
        Mat4 from, to;
        float duration = 1.f;  ///< seconds
        float factor = 1.f;    ///< easing exponent, >= 1
        bool reverse = false;
    };
    void Start(const Def& def);
    /// Advances by dt seconds and writes the blended matrix into the camera; the last step
    /// writes `to` exactly. Does nothing when idle.
    void Step(float dt, Camera2D& camera);
    bool Running() const { return running_; }
    /// Weight of `to` at normalised time t (0..1).
    float Weight(float t) const;

private:
    Def def_{};
    float elapsed_ = 0;
    bool running_ = false;
};

}  // namespace engine
