/*
 * Turns a camera's position, half-height, viewport and clip planes into matrices, and converts
 * points between world, viewport and screen pixels. Screen conversions go through viewport space:
 * pixelRect supplies the pixel frame and the viewport functions do the camera maths. Without a
 * projection override the way back to the world is plain arithmetic; with one, the combined matrix
 * is inverted. ProjectionBlender sets that override on every running Step, so points and rays
 * follow the blended picture, while WorldViewRect and OrthographicMatrix keep to the orthographic
 * size.
 */
#include "engine/render/Camera2D.h"

#include "engine/render/RenderTarget.h"

#include <cmath>

namespace engine {

namespace {

// Builds the adjugate in inv from cofactors, takes the determinant from m[0..3] and four of those
// entries, and divides last. A determinant smaller than 1e-20 in size counts as singular; out is
// then left untouched, so callers must check the result.
bool Invert(const Mat4& a, Mat4& out) {
    const float* m = a.m;
    float inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    if (std::abs(det) < 1e-20f) return false;
    for (int i = 0; i < 16; ++i) out.m[i] = inv[i] / det;
    return true;
}

struct Clip { float x, y, z, w; };

// Treats p as a column vector with w = 1 and leaves the divide by w to the caller.
Clip Apply(const Mat4& m, Vec3 p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3), m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3), m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3)};
}

}  // namespace

// An aspect set above 0 wins; otherwise it follows the viewport's pixels, and a viewport without
// height gives 1 instead of a division by zero.
float Camera2D::aspect() const {
    if (aspect_ > 0) return aspect_;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

void Camera2D::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

Vec2 Camera2D::TargetSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    return {static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
}

Rect Camera2D::pixelRect() const {
    Vec2 s = TargetSize();
    // Clamping the edges, not the width, cuts off a viewport that hangs over the target: x = -0.25
    // with width 0.5 on 1280 pixels gives edges 0 and 0.25, hence 320 pixels.
    float x0 = Clamp01(rect.x), y0 = Clamp01(rect.y);
    float x1 = Clamp01(rect.x + rect.width), y1 = Clamp01(rect.y + rect.height);
    return {x0 * s.x, y0 * s.y, (x1 - x0) * s.x, (y1 - y0) * s.y};
}

Mat4 Camera2D::worldToCameraMatrix() const {
    // Looking along +z in the world means looking along -z in GL eye space: mirror z.
    Mat4 v;
    v(0, 3) = -position.x;
    v(1, 3) = -position.y;
    v(2, 2) = -1;
    // With the camera at z = -10, a point at z = 0 gets eye z = -10, ten units in front.
    v(2, 3) = position.z;
    return v;
}

Mat4 Camera2D::OrthographicMatrix() const {
    float h = orthographicSize, w = orthographicSize * aspect();
    return Mat4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
}

Mat4 Camera2D::projectionMatrix() const { return override_ ? *override_ : OrthographicMatrix(); }

Vec3 Camera2D::WorldToViewportPoint(Vec3 world) const {
    Clip c = Apply(ViewProjection(), world);
    float w = std::abs(c.w) > 1e-12f ? c.w : 1e-12f;
    // z is the distance from the camera, not the projected depth, so ViewportToWorldPoint can find
    // the same plane again.
    return {(c.x / w + 1) * 0.5f, (c.y / w + 1) * 0.5f, world.z - position.z};
}

Vec3 Camera2D::ViewportToWorldPoint(Vec3 viewport) const {
    float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    float planeZ = position.z + viewport.z;
    if (!override_) {
        // At size 5 and aspect 16:9, w is about 8.89, so viewport x = 0.75 gives nx = 0.5 and
        // lands about 4.44 units right of the centre.
        float h = orthographicSize, w = orthographicSize * aspect();
        return {position.x + nx * w, position.y + ny * h, planeZ};
    }
    Mat4 inv;
    // A projection that can't be inverted falls back to the camera's own x and y on the requested
    // plane.
    if (!Invert(ViewProjection(), inv)) return {position.x, position.y, planeZ};
    auto unproject = [&](float nz) {
        Clip c = Apply(inv, {nx, ny, nz});
        float w = std::abs(c.w) > 1e-12f ? c.w : 1e-12f;
        return Vec3{c.x / w, c.y / w, c.z / w};
    };
    // Under an override a viewport point is a line through the world: take its ends at clip depths
    // -1 and 1, then find where it meets planeZ.
    Vec3 a = unproject(-1), b = unproject(1);
    float dz = b.z - a.z;
    // A line that runs along the plane has no single crossing, so its first end supplies x and y.
    if (std::abs(dz) < 1e-12f) return {a.x, a.y, planeZ};
    // t is not clamped, so a plane outside the clip range is reached by extending the line.
    float t = (planeZ - a.z) / dz;
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, planeZ};
}

Vec3 Camera2D::ScreenToViewportPoint(Vec3 screen) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vec3 Camera2D::ViewportToScreenPoint(Vec3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 Camera2D::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera2D::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera2D::ScreenPointToRay(Vec2 screen) const {
    Vec3 vp = ScreenToViewportPoint({screen.x, screen.y, 0});
    Vec3 nearPoint = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    // Orthographic rays are parallel, so the near point is enough; an override may spread them,
    // and the direction then needs a far point too.
    if (!override_) return {nearPoint, {0, 0, 1}};
    Vec3 farPoint = ViewportToWorldPoint({vp.x, vp.y, farClipPlane});
    Vec3 d = farPoint - nearPoint;
    float len = d.Length();
    return {nearPoint, len > 0 ? d / len : Vec3{0, 0, 1}};
}

Rect Camera2D::WorldViewRect() const {
    float h = orthographicSize, w = orthographicSize * aspect();
    return {position.x - w, position.y - h, 2 * w, 2 * h};
}

// Restarts from zero even if a blend is running; the camera is not written until the next Step.
void ProjectionBlender::Start(const Def& def) {
    def_ = def;
    elapsed_ = 0;
    running_ = true;
}

float ProjectionBlender::Weight(float t) const {
    t = Clamp01(t);
    float f = std::max(1.f, def_.factor);
    // With factor 2 at t = 0.5, a forward run gives 0.25 and a reverse run 0.75. Factors below 1
    // count as 1.
    return def_.reverse ? 1 - std::pow(1 - t, f) : std::pow(t, f);
}

void ProjectionBlender::Step(float dt, Camera2D& camera) {
    if (!running_) return;
    elapsed_ += std::max(0.f, dt);
    // A duration of zero or less finishes on the first Step.
    float t = def_.duration > 0 ? elapsed_ / def_.duration : 1.f;
    if (t >= 1) {
        // The override stays on the camera after the blend ends; ResetProjectionMatrix is what
        // returns it to the orthographic projection.
        camera.projectionMatrix(def_.to);
        running_ = false;
        return;
    }
    camera.projectionMatrix(Mat4::Lerp(def_.from, def_.to, Weight(t)));
}

}  // namespace engine
