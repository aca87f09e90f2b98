/*
 * Builds the framebuffer lazily: binding, reading back and asking for the texture all go through
 * Create, which returns at once while fbo_ is set. Release zeroes the handles but leaves color_
 * and the size alone, so the next use rebuilds around the same texture object. Without a live
 * context only the size is kept.
 */
#include "engine/render/RenderTarget.h"

#include "engine/log/Log.h"
#include "engine/render/detail/GlInternal.h"

namespace engine {

using namespace render_detail;

RenderTarget::RenderTarget(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {
    if (LiveContext()) Create();
}

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Create() {
    if (fbo_ || !LiveContext()) return;
    context_ = LiveContext();
    // The colour texture object survives release and resize: materials hold on to it.
    if (color_ && color_->IsValid()) {
        // A Resize that came before leaves the texture at its old size, say 640x360 under a target
        // now 1280x720, so it is matched here before being attached.
        if (color_->Width() != width_ || color_->Height() != height_) color_->Resize(width_, height_);
    } else {
        color_ = Texture::Create(width_, height_, nullptr);
    }
    // fbo_ is still 0 here, so a later use tries again.
    if (!color_) return;
    // Made in the middle of a pass, it must leave that pass's target bound.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    // Stencil only: sprite masks need it, and nothing draws with depth (a quarter of the bytes).
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->Handle(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) Log::Error("render target {0}x{1} incomplete (0x{2:x})", width_, height_, status);
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void RenderTarget::Resize(int width, int height) {
    // Clamped before the comparison, so asking a 1x50 target for 0x50 changes nothing and keeps
    // its contents.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_) return;
    // Must precede Create, which does nothing while fbo_ is non-zero.
    Release();
    width_ = width;
    height_ = height;
    Create();
}

void RenderTarget::Release() {
    if (CanDelete(context_)) {
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (stencil_) glDeleteRenderbuffers(1, &stencil_);
    }
    // Zeroed even when CanDelete refuses, since a stale fbo_ would stop Create from building a new
    // one.
    fbo_ = stencil_ = 0;
    context_ = 0;
}

const std::shared_ptr<Texture>& RenderTarget::ColorTexture() {
    Create();
    return color_;
}

void RenderTarget::Bind() {
    Create();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

std::uint32_t RenderTarget::Framebuffer() {
    Create();
    return fbo_;
}

void RenderTarget::BindScreen(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
    glViewport(0, 0, width, height);
}

Image RenderTarget::ReadPixels() {
    Image img(width_, height_);
    if (!LiveContext()) return img;
    Create();
    // Only the read binding moves, so a pass in progress keeps its draw target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.Data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, ScreenFramebuffer());
    return img;
}

bool RenderTarget::SavePng(const std::string& path) { return ReadPixels().SavePng(path); }

}  // namespace engine
