#pragma once
// The image-effect step: draws a source texture over a whole destination (a render target
// or the screen) through a material, as one full-screen triangle. The source is bound as
// "_MainTex"; every other texture and value comes from the material. Without a material the
// source is copied: texel for texel by the driver's framebuffer blit when it is the
// destination's size (the same pixels, without shading a full-screen pass), else through
// "Hidden/BlitCopy". Blits overwrite: no blending.

#include <cstdint>
#include <memory>

namespace engine {

class Material;
class RenderDevice;
class RenderTarget;
class Shader;
class Texture;

class Blitter {
public:
    /// Must not outlive the device.
    explicit Blitter(RenderDevice& device);
    ~Blitter();
    Blitter(const Blitter&) = delete;
    Blitter& operator=(const Blitter&) = delete;

    /// `destination` null means the screen. `source` null leaves "_MainTex" to the material.
    void Blit(const Texture* source, RenderTarget* destination, const Material* material = nullptr);
    void Blit(RenderTarget& source, RenderTarget* destination, const Material* material = nullptr);

private:
    RenderDevice& device_;
    std::shared_ptr<Shader> copy_;
    std::uint32_t readFbo_ = 0;  // reads a source texture for the framebuffer blit
    std::uint64_t context_ = 0;
};

}  // namespace engine
