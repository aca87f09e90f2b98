#pragma once
// A GPU texture behind an opaque handle, a cache of PNG textures by path and the shared 1x1
// white texture that untextured sprites and unset samplers read. Texels are RGBA8, except that a
// picture made from a wholly grey image keeps its grey in one channel (and its alpha in a second
// unless it is opaque); shaders read it as RGBA all the same.
// Texture coordinates start at the image's bottom-left corner (y up), like pixel rects.

#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

enum class TextureFilter { Linear, Point };
enum class TextureWrap { Clamp, Repeat };

class Texture {
public:
    /// A texture of the given size; `rgba` (bottom row first) may be null for uninitialised storage.
    static std::shared_ptr<Texture> Create(int width, int height, const std::uint8_t* rgba,
                                           TextureFilter filter = TextureFilter::Linear);
    /// Knows where the picture shows (CoverageOf), which the sprite batcher uses; a grey
    /// picture is stored in one or two channels.
    static std::shared_ptr<Texture> FromImage(const Image& image, TextureFilter filter = TextureFilter::Linear);
    /// The same with the coverage found beforehand (on a loader thread).
    static std::shared_ptr<Texture> FromImage(const Image& image, const ImageCoverage& coverage,
                                              TextureFilter filter = TextureFilter::Linear);
    /// Null, with `error` filled, when the file cannot be read or no GL context is live.
    static std::shared_ptr<Texture> LoadPng(const std::string& path, std::string* error = nullptr);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Channels stored a texel: 4 (RGBA), 2 (grey and alpha) or 1 (opaque grey).
    int Channels() const { return channels_; }
    /// Bytes of texels held by the driver.
    std::size_t Bytes() const { return static_cast<std::size_t>(width_) * height_ * channels_; }
    /// The GL name, for engine code only (0 once the context is gone).
    std::uint32_t Handle() const { return handle_; }
    /// False once the GL context it was made in is gone.
    bool IsValid() const;
    /// Replaces the whole picture (bottom row first), as RGBA from then on.
    void Upload(const std::uint8_t* rgba);
    /// Reallocates storage at a new size; contents become undefined. The handle stays the same.
    void Resize(int width, int height);
    void SetFilter(TextureFilter filter);
    void SetWrap(TextureWrap wrap);
    /// Reads the texture back (bottom row first).
    Image Read() const;
    /// Where the picture shows, when known: made from an image, clamped at its edges and not
    /// rewritten since (render targets and raw uploads are unknown).
    const ImageCoverage* Coverage() const { return coverage_ && wrap_ == TextureWrap::Clamp ? &*coverage_ : nullptr; }

private:
    Texture() = default;
    static std::shared_ptr<Texture> Make(int width, int height, int channels, const std::uint8_t* texels, TextureFilter filter);
    std::uint32_t handle_ = 0;
    std::uint64_t context_ = 0;
    // Storage back to RGBA8 with the identity swizzle (a rewrite or a resize of a packed picture).
    void Unpack(const std::uint8_t* rgba);

    int width_ = 0, height_ = 0;
    int channels_ = 4;
    TextureWrap wrap_ = TextureWrap::Clamp;
    std::optional<ImageCoverage> coverage_;
};

/// Textures loaded from files, shared by path; a missing file is logged once and yields the white texture.
class TextureCache {
public:
    std::shared_ptr<Texture> Get(const std::string& path);
    /// The 1x1 opaque white texture.
    const std::shared_ptr<Texture>& White();
    bool Contains(const std::string& path) const { return byPath_.count(path) != 0; }
    /// Takes a texture made elsewhere (decoded ahead of time) as the one of `path`.
    void Adopt(const std::string& path, std::shared_ptr<Texture> texture) {
        if (texture) byPath_[path] = std::move(texture);
    }
    /// The paths held.
    std::vector<std::string> Paths() const;
    /// Drops the textures nobody but the cache holds, except those of `keep` (the pictures the
    /// scene now running names); returns the bytes let go.
    std::size_t EvictUnused(const std::set<std::string>& keep);
    void Clear();

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> byPath_;
    std::shared_ptr<Texture> white_;
};

}  // namespace engine
