#pragma once
// A CPU-side RGBA8 picture: what render targets and the frame read back into, and what PNG
// files load into. Rows are stored bottom row first, as OpenGL hands them over, so At(x, y)
// takes y up from the bottom-left like every other pixel coordinate of the engine.

#include "engine/math/Vec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    /// Pixel at x from the left, y from the bottom. Out of range reads transparent black.
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 c);
    /// Bottom row first, 4 bytes a pixel.
    std::uint8_t* Data() { return pixels_.data(); }
    const std::uint8_t* Data() const { return pixels_.data(); }

    /// Loads a PNG as RGBA8; false with `error` set when unreadable.
    static bool LoadPng(const std::string& path, Image& out, std::string* error = nullptr);
    /// Writes a PNG, top row first as files expect. Returns false and logs on failure.
    [[nodiscard]] bool SavePng(const std::string& path) const;
    /// PNG bytes of the picture (empty on failure).
    std::vector<std::uint8_t> EncodePng() const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

/// Where a picture shows: the box of its texels with any alpha (texels, y up, half-open; empty
/// when the whole picture is clear), and whether every texel is fully opaque. Drawing leaves out
/// what lies beyond the box and does not blend an opaque picture. And whether every texel, clear
/// ones too, is a grey (red = green = blue): its texture then keeps one channel of colour.
struct ImageCoverage {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool opaque = false;
    bool grey = false;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    bool operator==(const ImageCoverage&) const = default;
};
/// One pass over the picture.
ImageCoverage CoverageOf(const Image& image);

/// Largest per-channel difference between two colours, 0..255 (the probe tolerance of tests).
int ColorDistance(Rgba8 a, Rgba8 b);
/// Colour as 8-bit channels (clamped).
Rgba8 ToRgba8(Color c);

}  // namespace engine
