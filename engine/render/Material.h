#pragma once
// A material: a shader plus named float, colour, vector and texture properties ("_Color",
// "_Threshold", "_MainTex", ...). Copying a material makes an independent instance, which is
// how a renderer gets its own material; a shared material is held through shared_ptr.
// "_Color" (default white) multiplies the sprite colour in the sprite shaders.

#include "engine/math/Vec.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Vec4&) const = default;
};

class Material {
public:
    enum class Kind { Float, Color, Vector, Texture };
    struct Property {
        std::string name;
        Kind kind = Kind::Float;
        float f = 0;
        Color c{};
        Vec4 v{};
        std::shared_ptr<Texture> texture;
    };

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

    /// A copy that changes independently of this one (a per-renderer instance).
    std::shared_ptr<Material> Instance() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    void SetFloat(const std::string& name, float value);
    /// `fallback` when the property is unset or not a float.
    float GetFloat(const std::string& name, float fallback = 0) const;
    void SetColor(const std::string& name, Color value);
    Color GetColor(const std::string& name, Color fallback = Color::White()) const;
    void SetVector(const std::string& name, Vec4 value);
    Vec4 GetVector(const std::string& name, Vec4 fallback = {}) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    bool HasProperty(const std::string& name) const { return Find(name) != nullptr; }

    /// The main colour, "_Color".
    Color color() const { return GetColor("_Color"); }
    void color(Color c) { SetColor("_Color", c); }

    const std::vector<Property>& Properties() const { return properties_; }

private:
    const Property* Find(const std::string& name) const;
    Property& Slot(const std::string& name, Kind kind);

    std::shared_ptr<Shader> shader_;
    std::vector<Property> properties_;
};

}  // namespace engine
