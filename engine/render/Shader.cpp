/*
 * Turns GLSL source into linked programs and hands them out by name. The library's constructor
 * reads the name table once; a later Find tries the compiled programs, then the remembered
 * failures, then the table, and only for a new name reads the two source files and passes them to
 * Shader::Compile. Compile also fixes the texture unit of each 2D sampler, an order that
 * SamplerNames reports. A program belongs to the context that was live when it was built, so
 * deletion and uniform lookups check that context first.
 */
#include "engine/render/Shader.h"

#include "engine/content/AssetRoots.h"
#include "engine/log/Log.h"
#include "engine/render/detail/GlInternal.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

using namespace render_detail;

namespace {

bool ReadText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace

std::shared_ptr<Shader> Shader::Compile(const std::string& name, const std::string& vertexSource,
                                        const std::string& fragmentSource, std::string* error) {
    if (LiveContext() == 0) {
        if (error) *error = "no GL context";
        return nullptr;
    }
    std::string why;
    GLuint program = BuildProgram(vertexSource, fragmentSource, &why);
    if (!program) {
        if (error) *error = name + ": " + why;
        return nullptr;
    }
    std::shared_ptr<Shader> s(new Shader());
    s->name_ = name;
    s->program_ = program;
    // Kept so that the destructor and Uniform can tell whether this program's context still
    // accepts calls.
    s->context_ = LiveContext();

    // Each sampler gets its own unit once, so binding a material never re-sets sampler uniforms.
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i writes to the program in use, so it has to be current before the loop assigns
    // units.
    glUseProgram(program);
    for (GLint i = 0; i < count; ++i) {
        char buf[128];
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof buf, &len, &size, &type, buf);
        // Active uniforms include floats, vectors and matrices; only 2D samplers take a unit, so
        // the unit number is the size of samplers_ and not i.
        if (type != GL_SAMPLER_2D) continue;
        std::string uname(buf, static_cast<std::size_t>(len));
        glUniform1i(glGetUniformLocation(program, uname.c_str()), static_cast<GLint>(s->samplers_.size()));
        s->samplers_.push_back(uname);
    }
    // "_MainTex" always takes unit 0: the batcher and the blitter bind the source there.
    auto it = std::find(s->samplers_.begin(), s->samplers_.end(), "_MainTex");
    // A swap keeps the list free of gaps: _Mask, _Noise, _MainTex becomes _MainTex, _Noise, _Mask.
    // The units were already written in the old order, so they are written again to match the
    // list.
    if (it != s->samplers_.end() && it != s->samplers_.begin()) {
        std::iter_swap(it, s->samplers_.begin());
        for (std::size_t u = 0; u < s->samplers_.size(); ++u)
            glUniform1i(glGetUniformLocation(program, s->samplers_[u].c_str()), static_cast<GLint>(u));
    }
    glUseProgram(0);
    return s;
}

Shader::~Shader() {
    if (program_ && CanDelete(context_)) glDeleteProgram(program_);
}

// Misses are stored as -1 too, so asking for an absent uniform every frame costs one hash lookup
// and no GL call.
int Shader::Uniform(const std::string& name) const {
    if (auto it = locations_.find(name); it != locations_.end()) return it->second;
    int loc = CanDelete(context_) ? glGetUniformLocation(program_, name.c_str()) : -1;
    locations_.emplace(name, loc);
    return loc;
}

ShaderLibrary::ShaderLibrary(std::string folder) : folder_(std::move(folder)) {
    folders_ = folder_.empty() ? AssetRoots::Under("shaders") : std::vector<std::string>{folder_};
    std::string table = AssetRoots::ResolveIn(folders_, "shaders.table");
    std::string text;
    if (table.empty() || !ReadText(table, text)) {
        Log::Error("shader table missing: {0}/shaders.table", folders_.empty() ? std::string("shaders") : folders_.front());
        return;
    }
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Everything after # is dropped; a line left blank then fails to yield a name and is
        // skipped without a message.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string name, vert, frag;
        if (!(fields >> name)) continue;
        if (!(fields >> vert >> frag)) {
            Log::Error("shaders.table line {0}: expected name, vertex file and fragment file", number);
            continue;
        }
        std::string why;
        // Both paths are checked even when the first is bad, so one load reports both. Clearing
        // the name keeps the row out of the table.
        for (const std::string* f : {&vert, &frag}) {
            if (!AssetRoots::IsContentPath(*f, &why)) {
                Log::Error("shaders.table line {0}: the file '{1}' {2}", number, *f, why);
                name.clear();
            }
        }
        // A name that appears twice keeps the files of its last valid row.
        if (!name.empty()) table_[name] = {vert, frag};
    }
}

std::shared_ptr<Shader> ShaderLibrary::Find(const std::string& name) {
    if (auto it = compiled_.find(name); it != compiled_.end()) return it->second;
    // A remembered failure returns quietly, which is what limits the log to one message per name.
    if (failed_.count(name)) return nullptr;
    auto entry = table_.find(name);
    if (entry == table_.end()) {
        Log::Error("unknown shader \"{0}\"", name);
        failed_[name] = true;
        return nullptr;
    }
    std::string vs, fs, error;
    if (!ReadSource(entry->second.vertexFile, vs) || !ReadSource(entry->second.fragmentFile, fs)) {
        Log::Error("shader \"{0}\": cannot read {1} or {2}", name, entry->second.vertexFile, entry->second.fragmentFile);
        failed_[name] = true;
        return nullptr;
    }
    auto shader = Shader::Compile(name, vs, fs, &error);
    if (!shader) {
        Log::Error("shader \"{0}\" failed: {1}", name, error);
        // Without a live context the failure says nothing about the source, so it is not
        // remembered and a later Find tries again.
        if (LiveContext() != 0) failed_[name] = true;
        return nullptr;
    }
    compiled_[name] = shader;
    return shader;
}

bool ShaderLibrary::ReadSource(const std::string& file, std::string& out) const {
    std::string path = AssetRoots::ResolveIn(folders_, file);
    return !path.empty() && ReadText(path, out);
}

std::vector<std::string> ShaderLibrary::Names() const {
    std::vector<std::string> names;
    for (auto& [n, e] : table_) names.push_back(n);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
