#pragma once
// An off-screen image a camera can draw into: a colour texture plus a stencil buffer (for
// sprite masks; nothing draws with depth). Released targets keep their size and come back on
// next use, so a camera can keep pointing at one across a resize.

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class RenderTarget {
public:
    /// Size in pixels; GPU storage is made at once when a GL context is live.
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Changes the size; contents are lost. No-op when the size is unchanged.
    void Resize(int width, int height);
    /// Frees the GPU storage; the next use recreates it at the current size.
    void Release();
    bool IsCreated() const { return fbo_ != 0; }
    /// The colour texture (stays the same object across resizes and releases).
    const std::shared_ptr<Texture>& ColorTexture();

    /// Reads the colour pixels back.
    Image ReadPixels();
    [[nodiscard]] bool SavePng(const std::string& path);

    /// Makes this the GL draw target with a full-size viewport (engine use).
    void Bind();
    /// The GL framebuffer name, made when needed (engine use).
    std::uint32_t Framebuffer();
    /// Makes the screen's framebuffer current with the given size (engine use).
    static void BindScreen(int width, int height);

private:
    void Create();
    int width_, height_;
    std::uint32_t fbo_ = 0, stencil_ = 0;
    std::uint64_t context_ = 0;
    std::shared_ptr<Texture> color_;
};

}  // namespace engine
