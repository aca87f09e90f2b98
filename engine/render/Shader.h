#pragma once
// A linked GLSL program and the library that finds programs by name ("Sprites/Default",
// "Hidden/Custom/Grayscale", ...). Names map to source files through shaders.table in the
// shader folder (assets/shaders by default); programs compile on first request and stay.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Shader {
public:
    /// Null, with `error` filled, when compiling or linking fails or no GL context is live.
    static std::shared_ptr<Shader> Compile(const std::string& name, const std::string& vertexSource,
                                           const std::string& fragmentSource, std::string* error = nullptr);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return name_; }
    std::uint32_t Handle() const { return program_; }
    /// Location of a uniform, -1 when the program has none of that name (looked up once).
    int Uniform(const std::string& name) const;
    /// Names of the sampler uniforms, in texture-unit order (unit i = SamplerNames()[i]).
    const std::vector<std::string>& SamplerNames() const { return samplers_; }
    /// Locations the last bound material wrote (engine use: reset to 0 when the next one lacks them).
    std::vector<int>& BoundLocations() const { return bound_; }

private:
    Shader() = default;
    std::string name_;
    std::uint32_t program_ = 0;
    std::uint64_t context_ = 0;
    std::vector<std::string> samplers_;
    mutable std::unordered_map<std::string, int> locations_;
    mutable std::vector<int> bound_;
};

class ShaderLibrary {
public:
    /// `folder` holds shaders.table and the GLSL files; empty: "shaders" of the asset roots.
    explicit ShaderLibrary(std::string folder = {});

    /// The program of that name, compiled on first use; null (logged once) when unknown or broken.
    std::shared_ptr<Shader> Find(const std::string& name);
    bool Knows(const std::string& name) const { return table_.count(name) != 0; }
    /// Whether a Find has compiled it already.
    bool Compiled(const std::string& name) const { return compiled_.count(name) != 0; }
    /// Every name of the table, sorted.
    std::vector<std::string> Names() const;
    /// Drops compiled programs (the next Find recompiles); used when the context is recreated.
    void Clear() { compiled_.clear(); }
    /// The folders searched for the table and its files, in order.
    const std::vector<std::string>& Folders() const { return folders_; }

    /// The vertex and fragment files the table gives for a name (empty when unknown).
    std::vector<std::string> Files(const std::string& name) const {
        auto it = table_.find(name);
        return it == table_.end() ? std::vector<std::string>{} : std::vector<std::string>{it->second.vertexFile, it->second.fragmentFile};
    }
    /// A file of the table, read through the asset resolver; false when it is missing.
    bool ReadSource(const std::string& file, std::string& out) const;

private:
    struct Entry { std::string vertexFile, fragmentFile; };
    std::string folder_;
    std::vector<std::string> folders_;
    std::unordered_map<std::string, Entry> table_;
    std::unordered_map<std::string, std::shared_ptr<Shader>> compiled_;
    std::unordered_map<std::string, bool> failed_;
};

}  // namespace engine
