/*
 * Builds shader programs by name from the shader table and streams quads through one vertex array.
 * The index buffer is filled once and fixes how many quads fit; callers then upload vertices and
 * draw ranges of whole quads. A shader that cannot be read or built ends the process, so callers
 * need no error path.
 */
#include "tests/bench/BareGL.h"

#include "engine/render/detail/GlInternal.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bench {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "bare GL: %s\n", what.c_str());
    std::exit(1);
}

std::string ReadShaderFile(const std::string& file) {
    std::ifstream in(std::string(ZERI_ASSET_DIR "/shaders/") + file);
    if (!in) Fail("cannot read shaders/" + file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

GLuint BareProgram(const std::string& name) {
    std::ifstream table(ZERI_ASSET_DIR "/shaders/shaders.table");
    std::string line, vertex, fragment;
    while (std::getline(table, line)) {
        std::istringstream words(line);
        std::string n, v, f;
        // Short lines and # lines are skipped. The scan goes on after a match, so the last line
        // for a name wins.
        if (words >> n >> v >> f && n[0] != '#' && n == name) vertex = v, fragment = f;
    }
    if (vertex.empty()) Fail("shaders.table has no shader " + name);
    std::string error;
    const GLuint p = engine::render_detail::BuildProgram(ReadShaderFile(vertex), ReadShaderFile(fragment), &error);
    if (!p) Fail(name + ": " + error);
    return p;
}

BareQuads::BareQuads(std::size_t quads) {
    glGenVertexArrays(1, &vao_);
    glGenVertexArrays(1, &empty_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    std::vector<std::uint32_t> idx;
    idx.reserve(quads * 6);
    // Both triangles share the diagonal from corner 0 to corner 2: quad 1 gets 4, 5, 6 and 4, 6,
    // 7.
    for (std::uint32_t q = 0; q < quads; ++q)
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(q * 4 + k);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Offsets follow BareVertex: position at byte 0, u and v at 12, the four colour bytes at 20.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BareVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BareVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BareVertex), reinterpret_cast<void*>(20));
    glBindVertexArray(0);
}

BareQuads::~BareQuads() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteVertexArrays(1, &empty_);
}

void BareQuads::Upload(const std::vector<BareVertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Respecifying the storage keeps the buffer's name, so the attribute pointers held by vao_
    // stay valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BareVertex)), vertices.data(), GL_STREAM_DRAW);
}

void BareQuads::Draw(std::size_t first, std::size_t count) const {
    // first + count must not exceed the constructor's quads. Draw(2, 3) reads 18 indices from byte
    // 48.
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * 6 * sizeof(std::uint32_t)));
}

}  // namespace bench
