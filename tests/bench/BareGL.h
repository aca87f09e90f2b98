#pragma once
// What the bare-GL sides of the benchmarks share: programs built from the game's own shader files,
// found through the content's shader table by the names the engine uses ("Sprites/Default"), and a
// stream of quads whose vertices are transformed on the CPU, drawn one call per run of a texture,
// as a plain OpenGL program would draw sprites.

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

/// Links the vertex and fragment files the shader table gives `name`; exits the program with the
/// compiler's message when a file is missing or does not build (a bare side must never time nothing).
GLuint BareProgram(const std::string& name);

struct BareVertex {
    float x, y, z, u, v;
    std::uint8_t r, g, b, a;
};

/// A vertex array for up to `quads` quads of BareVertex (two triangles each, indexed).
class BareQuads {
public:
    explicit BareQuads(std::size_t quads);
    ~BareQuads();
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;

    /// Replaces the stream's vertices (four a quad).
    void Upload(const std::vector<BareVertex>& vertices);
    /// Draws `count` quads from quad `first`; binds the vertex array itself.
    void Draw(std::size_t first, std::size_t count) const;
    /// A vertex array without buffers, for the full-screen triangle.
    GLuint EmptyVao() const { return empty_; }

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, empty_ = 0;
};

}  // namespace bench
