/*
 * Provides the arithmetic for positions, colours, rotations and transforms as small structs passed
 * mostly by value. Angles enter and leave in degrees and are converted to radians inside.
 * Quaternion and matrix products both apply the right-hand operand first. Mat4::TRS turns a
 * position, a rotation and a scale into one matrix, and TransformPoint then applies it to points.
 * Where equality is defined it compares floats exactly, so values that differ by rounding are
 * unequal.
 */
#pragma once
// Small value types shared by every engine module: 2D/3D vectors, colours, rectangles,
// quaternions and column-major 4x4 matrices. Plain structs; no SIMD, no hidden state.

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 180.f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // A vector of near-zero length gives the zero vector instead of dividing by almost nothing, so
    // callers cannot count on length 1.
    Vec2 Normalized() const { float l = Length(); return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    /// Component-wise product.
    constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
};

// t is not clamped, here or in the overloads: from 0 to 10, t 1.5 gives 15. Use Clamp01 on t to
// stay between the ends.
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
// z counts too: from (0, 0, 0) to (3, 0, 4) is 5, though the points are 3 apart in the plane.
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// Defaults to opaque white, which leaves a colour unchanged when multiplied with it. The operators
// treat alpha like the other channels and do not clamp, so sums can exceed 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};
inline constexpr Color Lerp(Color a, Color b, float t) { return a + (b - a) * t; }

/// Axis-aligned rectangle: position of the lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // All four edges count as inside, so a point on the border shared by two adjoining rectangles
    // is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

/// World-space axis-aligned box (2D part used for sprites and colliders).
struct Bounds {
    Vec3 min{}, max{};
    constexpr Vec3 Center() const { return (min + max) * 0.5f; }
    constexpr Vec3 Size() const { return max - min; }
    constexpr Vec3 Extents() const { return (max - min) * 0.5f; }
    // Grows this box to cover both. A default Bounds is a point at the origin, so start from a
    // real box, or the origin will be part of the result.
    void Encapsulate(const Bounds& o) {
        min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)};
        max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)};
    }
};

// A rotation held as a quaternion, with the identity as default. Rotate, Inverse and Mat4::TRS
// expect unit length, and nothing here renormalises after products.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quat Identity() { return {}; }
    /// From Euler angles in degrees, applied z, then x, then y (the usual 2D-engine order).
    static Quat Euler(Vec3 deg) {
        // Quaternions use half the rotation angle: 90 degrees about z gives z = sin 45 and w = cos
        // 45, both about 0.707.
        float cx = std::cos(deg.x * kDeg2Rad / 2), sx = std::sin(deg.x * kDeg2Rad / 2);
        float cy = std::cos(deg.y * kDeg2Rad / 2), sy = std::sin(deg.y * kDeg2Rad / 2);
        float cz = std::cos(deg.z * kDeg2Rad / 2), sz = std::sin(deg.z * kDeg2Rad / 2);
        // q = qy * qx * qz
        Quat qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
        return qy * qx * qz;
    }
    // The order matters: a * b turns by b first, then by a.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 Rotate(Vec3 v) const {
        Vec3 u{x, y, z};
        auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
        // Computes v + 2w(u × v) + 2u × (u × v), which saves building a matrix. For 90 degrees
        // about z and v = (1, 0, 0), t is (0, 1.414, 0); v + t * w is (1, 1, 0), and the last
        // cross product adds (-1, 0, 0), giving (0, 1, 0).
        Vec3 t = cross(u, v) * 2.f;
        return v + t * w + cross(u, t);
    }
    // Negating the vector part gives the inverse for unit length; other lengths would also need a
    // division by the squared length.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    /// Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const {
        // fmod keeps the sign, so -90 becomes 270. Values just under 360 snap to 0, so a rounding
        // error such as -0.0001 does not read as almost a full turn.
        auto wrap = [](float a) { a = std::fmod(a, 360.f); if (a < 0) a += 360.f; return a >= 359.9995f ? 0.f : a; };
        float sinx = 2 * (w * x - y * z);
        // Rounding can push sinx slightly past 1, where asin would return NaN, so the angle is set
        // to 90 degrees with the sign of sinx.
        float ex = std::abs(sinx) >= 1 ? std::copysign(90.f, sinx) : std::asin(sinx) * kRad2Deg;
        float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) * kRad2Deg;
        float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) * kRad2Deg;
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
    bool operator==(const Quat&) const = default;
};

/// Column-major 4x4 matrix, as OpenGL takes it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Columns lie one after another: row 1, column 3 is m[13], the y translation.
    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    // The product applies o first, then this matrix, to a column vector.
    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int rw = 0; rw < 4; ++rw) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += (*this)(rw, k) * o(k, c);
                r(rw, c) = s;
            }
        return r;
    }
    Vec3 TransformPoint(Vec3 p) const {
        float x = (*this)(0, 0) * p.x + (*this)(0, 1) * p.y + (*this)(0, 2) * p.z + (*this)(0, 3);
        float y = (*this)(1, 0) * p.x + (*this)(1, 1) * p.y + (*this)(1, 2) * p.z + (*this)(1, 3);
        float z = (*this)(2, 0) * p.x + (*this)(2, 1) * p.y + (*this)(2, 2) * p.z + (*this)(2, 3);
        float w = (*this)(3, 0) * p.x + (*this)(3, 1) * p.y + (*this)(3, 2) * p.z + (*this)(3, 3);
        // The division by w matters for projections; affine matrices give w = 1 and skip it. With
        // w = 0 the undivided values are returned instead of infinities.
        return w != 0 && w != 1 ? Vec3{x / w, y / w, z / w} : Vec3{x, y, z};
    }
    // Maps the box to -1..1 on each axis, looking down negative z: with l = 0 and r = 1280, x 640
    // becomes 0. Each pair of limits must differ, or the division is by zero.
    static Mat4 Ortho(float l, float r, float b, float t, float n, float f) {
        Mat4 o;
        o(0, 0) = 2 / (r - l); o(1, 1) = 2 / (t - b); o(2, 2) = -2 / (f - n);
        o(0, 3) = -(r + l) / (r - l); o(1, 3) = -(t + b) / (t - b); o(2, 3) = -(f + n) / (f - n);
        return o;
    }
    // fovDeg is the vertical angle and aspect is width over height. At 90 degrees t is 1.
    static Mat4 Perspective(float fovDeg, float aspect, float n, float f) {
        Mat4 p;
        float t = 1.f / std::tan(fovDeg * kDeg2Rad / 2);
        p(0, 0) = t / aspect; p(1, 1) = t; p(2, 2) = (f + n) / (n - f); p(2, 3) = 2 * f * n / (n - f);
        // Puts -z into w, so the later division shrinks distant points; the identity's 1 at (3, 3)
        // has to be cleared for that.
        p(3, 2) = -1; p(3, 3) = 0;
        return p;
    }
    // Scales first, then rotates, then translates. Each of the first three columns is a rotated
    // axis times its scale factor, and the bottom row stays that of the identity.
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s) {
        Mat4 o;
        float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z, xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
        float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
        o(0, 0) = (1 - 2 * (yy + zz)) * s.x; o(0, 1) = 2 * (xy - wz) * s.y; o(0, 2) = 2 * (xz + wy) * s.z;
        o(1, 0) = 2 * (xy + wz) * s.x; o(1, 1) = (1 - 2 * (xx + zz)) * s.y; o(1, 2) = 2 * (yz - wx) * s.z;
        o(2, 0) = 2 * (xz - wy) * s.x; o(2, 1) = 2 * (yz + wx) * s.y; o(2, 2) = (1 - 2 * (xx + yy)) * s.z;
        o(0, 3) = t.x; o(1, 3) = t.y; o(2, 3) = t.z;
        return o;
    }
    /// Element-wise blend of two matrices (projection blends).
    static Mat4 Lerp(const Mat4& a, const Mat4& b, float t) {
        Mat4 o;
        for (int i = 0; i < 16; ++i) o.m[i] = a.m[i] + (b.m[i] - a.m[i]) * t;
        return o;
    }
};

}  // namespace engine
