#pragma once
// The image-effect step: draws a source texture over a whole destination (a render target
// or the screen) through a material, as one full-screen triangle. The source is bound as
// "_MainTex"; every other texture and value comes from the material. Without a material the
// source is copied ("Hidden/BlitCopy"). Blits overwrite: no blending.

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

    /// `destination` null means the screen. `source` null leaves "_MainTex" to the material.
    void Blit(const Texture* source, RenderTarget* destination, const Material* material = nullptr);
    void Blit(RenderTarget& source, RenderTarget* destination, const Material* material = nullptr);

private:
    RenderDevice& device_;
    std::shared_ptr<Shader> copy_;
};

}  // namespace engine
