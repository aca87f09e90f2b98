/*
 * Keeps a material's properties in one flat list searched by name, and uploads them to a GL
 * program before a draw. The setters go through Slot, which adds or retypes an entry; the getters
 * go through Find and check the entry's kind before using its value. BindMaterial fills the
 * texture units first and the uniforms after, and uses a list kept on the shader to clear what an
 * earlier material left in the same program.
 */
#include "engine/render/Material.h"

#include "engine/render/detail/GlInternal.h"
#include "engine/render/detail/MaterialBinding.h"

#include <algorithm>

namespace engine {

const Material::Property* Material::Find(const std::string& name) const {
    for (auto& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

// Reuses the entry of that name, so names stay unique and a new kind replaces the old one. The
// reference points into properties_ and may dangle once another property is added, so the setters
// write through it at once.
Material::Property& Material::Slot(const std::string& name, Kind kind) {
    for (auto& p : properties_)
        if (p.name == name) {
            p.kind = kind;
            return p;
        }
    Property p;
    p.name = name;
    p.kind = kind;
    properties_.push_back(std::move(p));
    return properties_.back();
}

void Material::SetFloat(const std::string& name, float value) { Slot(name, Kind::Float).f = value; }
void Material::SetColor(const std::string& name, Color value) { Slot(name, Kind::Color).c = value; }
void Material::SetVector(const std::string& name, Vec4 value) { Slot(name, Kind::Vector).v = value; }
void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    Slot(name, Kind::Texture).texture = std::move(texture);
}

float Material::GetFloat(const std::string& name, float fallback) const {
    const Property* p = Find(name);
    return p && p->kind == Kind::Float ? p->f : fallback;
}

// A vector also reads as a colour (x as r, w as a), and GetVector does the reverse. A float or
// texture under that name gives the fallback.
Color Material::GetColor(const std::string& name, Color fallback) const {
    const Property* p = Find(name);
    if (!p) return fallback;
    if (p->kind == Kind::Color) return p->c;
    if (p->kind == Kind::Vector) return {p->v.x, p->v.y, p->v.z, p->v.w};
    return fallback;
}

Vec4 Material::GetVector(const std::string& name, Vec4 fallback) const {
    const Property* p = Find(name);
    if (!p) return fallback;
    if (p->kind == Kind::Vector) return p->v;
    if (p->kind == Kind::Color) return {p->c.r, p->c.g, p->c.b, p->c.a};
    return fallback;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    const Property* p = Find(name);
    return p && p->kind == Kind::Texture ? p->texture : nullptr;
}

namespace render_detail {

// The program is made current first because the glUniform calls below act on the program in use. A
// null material is allowed: _Color then becomes white and leftover uniforms go to 0.
void BindMaterial(const Shader& shader, const Material* material, const Texture* mainTex, const Texture& white) {
    glUseProgram(shader.Handle());
    const auto& samplers = shader.SamplerNames();
    for (std::size_t unit = 0; unit < samplers.size(); ++unit) {
        const Texture* t = nullptr;
        // The caller's mainTex wins over a "_MainTex" held by the material.
        if (samplers[unit] == "_MainTex" && mainTex) t = mainTex;
        std::shared_ptr<Texture> held;
        if (!t && material) {
            held = material->GetTexture(samplers[unit]);
            t = held.get();
        }
        // With no texture set, white is bound, so the unit never samples what an earlier draw left
        // there.
        if (!t) t = &white;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, t->Handle());
        // Shaders that step in texels (pixelate, glow) read <sampler>_TexelSize.
        int loc = shader.Uniform(samplers[unit] + "_TexelSize");
        // A 64 x 32 texture gives (1/64, 1/32, 64, 32). The location is negative when the program
        // has no such uniform.
        if (loc >= 0) {
            float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
            glUniform4f(loc, 1.f / w, 1.f / h, w, h);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    // Unset colours read white so "_Color" defaults to no tint.
    int colorLoc = shader.Uniform("_Color");
    if (colorLoc >= 0 && !(material && material->HasProperty("_Color"))) glUniform4f(colorLoc, 1, 1, 1, 1);
    // A uniform the previous material set and this one lacks goes back to 0, so one
    // material's values never leak into another that shares the program.
    // Entries are location * 4 + kind, since a reset must use the uniform's own type.
    std::vector<int>& bound = shader.BoundLocations();
    std::vector<int> previous;
    previous.swap(bound);
    if (material) {
        for (const auto& p : material->Properties()) {
            if (p.kind == Material::Kind::Texture) continue;
            int loc = shader.Uniform(p.name);
            // Location 5 holding a Color (kind 1) is stored as 5 * 4 + 1 = 21; 21 / 4 and 21 % 4
            // give both back. _Color is left out because its unset value is white, not 0.
            if (loc >= 0 && loc != colorLoc) bound.push_back(loc * 4 + static_cast<int>(p.kind));
        }
    }
    for (int entry : previous) {
        int loc = entry / 4;
        // Only locations are compared: if the kind changed, the upload below overwrites the value
        // anyway.
        bool kept = std::any_of(bound.begin(), bound.end(), [&](int e) { return e / 4 == loc; });
        if (kept) continue;
        if (entry % 4 == static_cast<int>(Material::Kind::Float)) glUniform1f(loc, 0);
        else glUniform4f(loc, 0, 0, 0, 0);
    }
    if (!material) return;
    for (const auto& p : material->Properties()) {
        if (p.kind == Material::Kind::Texture) continue;
        int loc = shader.Uniform(p.name);
        if (loc < 0) continue;
        switch (p.kind) {
            case Material::Kind::Float: glUniform1f(loc, p.f); break;
            case Material::Kind::Color: glUniform4f(loc, p.c.r, p.c.g, p.c.b, p.c.a); break;
            case Material::Kind::Vector: glUniform4f(loc, p.v.x, p.v.y, p.v.z, p.v.w); break;
            default: break;
        }
    }
}

}  // namespace render_detail
}  // namespace engine
