#pragma once
// Private to engine/render: the GL loader include and the bookkeeping that keeps GPU objects
// from calling into a context that is gone. Never included by a public header.

#include <epoxy/gl.h>

#include <cstdint>
#include <string>

namespace engine::render_detail {

/// Generation of the live GL context (0 when none). Each new context gets a fresh number.
std::uint64_t LiveContext();
void SetLiveContext(std::uint64_t generation);
std::uint64_t NewContextGeneration();

/// True when objects made under `generation` may still be deleted through GL.
inline bool CanDelete(std::uint64_t generation) { return generation != 0 && generation == LiveContext(); }

/// Compiles and links; returns 0 and fills `error` on failure.
GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string* error);

/// A VAO with no buffers, for the full-screen triangle made from gl_VertexID.
GLuint EmptyVao();

/// The framebuffer that stands for the screen: 0, or a hidden device's own target.
GLuint ScreenFramebuffer();
void SetScreenFramebuffer(GLuint fbo);

}  // namespace engine::render_detail
