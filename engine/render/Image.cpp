/*
 * Holds RGBA pixels in memory, four bytes each with the bottom row first, and moves them to and
 * from PNG through stb. PNG data has its top row first, so loading copies the rows in reverse,
 * while saving and encoding start at the last row in memory and step backwards. The remaining
 * functions measure which pixels are visible, compare colours and convert float colours to bytes.
 */
#include "engine/render/Image.h"

#include "engine/log/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {

// Negative sizes become 0, and new pixels start as transparent black.
Image::Image(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

// Reads outside the image return a default Rgba8, and Set ignores writes there, so callers may run
// over the edges.
Rgba8 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
}

// Finds the box around pixels with non-zero alpha, with x1 and y1 one past the end: visible pixels
// at x = 2 and x = 5 give x0 = 2, x1 = 6. The opaque and grey flags consider every pixel,
// including the colour of fully transparent ones.
ImageCoverage CoverageOf(const Image& image) {
    ImageCoverage c;
    const int w = image.Width(), h = image.Height();
    if (w == 0 || h == 0) return c;
    c.x0 = w;
    c.y0 = h;
    bool opaque = true, grey = true;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = image.Data() + static_cast<std::size_t>(y) * w * 4;
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            const std::uint8_t a = p[3];
            opaque = opaque && a == 255;
            grey = grey && p[0] == p[1] && p[1] == p[2];
            if (a) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        c.x0 = std::min(c.x0, first);
        c.x1 = std::max(c.x1, last + 1);
        c.y0 = std::min(c.y0, y);
        c.y1 = y + 1;
    }
    // No visible pixel was found, so the starting x0 = w and y0 = h must not leak out as a box.
    if (c.x1 == 0) c = {};
    c.opaque = opaque;
    c.grey = grey;
    return c;
}

bool Image::LoadPng(const std::string& path, Image& out, std::string* error) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb expand the file to RGBA whatever channels it has, which the row size
    // below relies on.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        if (error) *error = Log::Format("cannot read image {0}: {1}", path, stbi_failure_reason());
        return false;
    }
    out = Image(w, h);
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // In an image 3 rows high, file row 0 goes to row 2 in memory.
    for (int y = 0; y < h; ++y) std::memcpy(out.Data() + (h - 1 - y) * row, data + y * row, row);
    stbi_image_free(data);
    return true;
}

namespace {

// stb writes top row first; our rows are bottom first, so hand it the last row and a negative stride.
const std::uint8_t* TopRow(const Image& img) { return img.Data() + static_cast<std::size_t>(img.Height() - 1) * img.Width() * 4; }

// stb may hand over the encoded file in several pieces, so each is appended to the vector passed
// as context.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool Image::SavePng(const std::string& path) const {
    // TopRow steps back from the height, so an image without rows must be turned away first.
    if (Empty()) {
        Log::Error("cannot save an empty image to {0}", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width_, height_, 4, TopRow(*this), -width_ * 4)) {
        Log::Error("cannot write PNG {0}", path);
        return false;
    }
    return true;
}

// An empty image gives an empty vector.
std::vector<std::uint8_t> Image::EncodePng() const {
    std::vector<std::uint8_t> out;
    if (!Empty()) stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, TopRow(*this), -width_ * 4);
    return out;
}

// Returns the largest difference in a single channel, alpha included: (10, 20, 30, 255) against
// (12, 15, 30, 255) gives 5.
int ColorDistance(Rgba8 a, Rgba8 b) {
    int d = std::abs(a.r - b.r);
    d = std::max(d, std::abs(a.g - b.g));
    d = std::max(d, std::abs(a.b - b.b));
    return std::max(d, std::abs(a.a - b.a));
}

Rgba8 ToRgba8(Color c) {
    // Clamping first keeps the result within a byte, and adding 0.5 rounds to nearest: 0.5 becomes
    // 128 and 1 becomes 255.
    auto q = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

}  // namespace engine
