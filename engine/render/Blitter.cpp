/*
 * Draws or copies a texture over a whole render target or the screen. Blit picks a shader, binds
 * the destination, then either lets the driver copy the pixels or draws one triangle through the
 * material. The read framebuffer for the driver copy is created on first need and kept together
 * with the context it was made in.
 */
#include "engine/render/Blitter.h"

#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/detail/GlInternal.h"
#include "engine/render/detail/MaterialBinding.h"

namespace engine {

using namespace render_detail;

Blitter::Blitter(RenderDevice& device) : device_(device), copy_(device.Shaders().Find("Hidden/BlitCopy")) {}

Blitter::~Blitter() {
    if (readFbo_ && CanDelete(context_)) glDeleteFramebuffers(1, &readFbo_);
}

void Blitter::Blit(const Texture* source, RenderTarget* destination, const Material* material) {
    const Shader* shader = material && material->GetShader() ? material->GetShader().get() : copy_.get();
    if (!shader || !LiveContext()) return;
    if (destination) destination->Bind();
    else RenderTarget::BindScreen(device_.ScreenWidth(), device_.ScreenHeight());
    const int w = destination ? destination->Width() : device_.ScreenWidth();
    const int h = destination ? destination->Height() : device_.ScreenHeight();
    // A material without a shader still takes the drawing path below, with the copy shader.
    if (!material && source && source->Width() == w && source->Height() == h) {
        // A copy of the same size: the driver moves the texels, no full-screen pass is shaded.
        if (!readFbo_ || !CanDelete(context_)) {
            // Framebuffer objects are not shared between contexts, so a handle from another
            // context cannot be reused and a new one is made.
            glGenFramebuffers(1, &readFbo_);
            context_ = LiveContext();
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, readFbo_);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source->Handle(), 0);
        // The scissor box also clips glBlitFramebuffer, so leaving it on could cut the copy short.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Detached so that this framebuffer does not keep the texture's storage alive after its
        // deletion.
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, destination ? destination->Framebuffer() : ScreenFramebuffer());
        return;
    }
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    BindMaterial(*shader, material, source, device_.White());
    glBindVertexArray(EmptyVao());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Blending is switched back on for later draws; stencil, scissor and depth tests stay off.
    glEnable(GL_BLEND);
}

void Blitter::Blit(RenderTarget& source, RenderTarget* destination, const Material* material) {
    Blit(source.ColorTexture().get(), destination, material);
}

}  // namespace engine
