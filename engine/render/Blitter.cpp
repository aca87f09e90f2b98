#include "engine/render/Blitter.h"

#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/detail/GlInternal.h"
#include "engine/render/detail/MaterialBinding.h"

namespace engine {

using namespace render_detail;

Blitter::Blitter(RenderDevice& device) : device_(device), copy_(device.Shaders().Find("Hidden/BlitCopy")) {}

void Blitter::Blit(const Texture* source, RenderTarget* destination, const Material* material) {
    const Shader* shader = material && material->GetShader() ? material->GetShader().get() : copy_.get();
    if (!shader || !LiveContext()) return;
    if (destination) destination->Bind();
    else RenderTarget::BindScreen(device_.ScreenWidth(), device_.ScreenHeight());
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    BindMaterial(*shader, material, source, device_.White());
    glBindVertexArray(EmptyVao());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_BLEND);
}

void Blitter::Blit(RenderTarget& source, RenderTarget* destination, const Material* material) {
    Blit(source.ColorTexture().get(), destination, material);
}

}  // namespace engine
