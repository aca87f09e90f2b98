#pragma once
// Private to engine/render: puts a material on the GL state before a draw.

namespace engine {
class Shader;
class Material;
class Texture;
}  // namespace engine

namespace engine::render_detail {

/// Uses the program, binds every sampler (the material's texture, `mainTex` for "_MainTex"
/// when given, else white) and uploads float, colour and vector properties.
void BindMaterial(const Shader& shader, const Material* material, const Texture* mainTex, const Texture& white);

}  // namespace engine::render_detail
