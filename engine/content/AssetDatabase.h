#pragma once
// Data assets by path, loaded once per run and shared by every scene that refers to them.
// An asset file is {"type": "TypeName", "field": value, ...}; its name is the file's stem.
// Assets may refer to other assets ({"asset": "path"}), never to scene objects.
// Templates are assets too: {"type": "ObjectTemplate", "object": {...}}.

#include "engine/content/ObjectDesc.h"
#include "engine/object/DataAsset.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

void ReportAssetError(const std::string& error);

class ObjectTemplate : public DataAsset {
public:
    std::shared_ptr<const TemplateSource> source;
    /// The tree with the default parameters; null when the template has required parameters.
    std::shared_ptr<const ObjectDesc> desc;
};

class AssetDatabase {
public:
    static AssetDatabase& Get();

    /// The asset at `path` (under the asset roots, without ".json"); null with `error` if it cannot load.
    DataAsset* Load(const std::string& path, std::string& error);
    /// Loads and casts; logs the error and returns null on failure or a type mismatch.
    template <class T> T* Load(const std::string& path);
    /// A built-in resource by name ("resources/<name>").
    DataAsset* LoadResource(const std::string& name, std::string& error) { return Load("resources/" + name, error); }

    /// Keeps a code-made asset alive for the run (never saved, never unloaded).
    DataAsset* Adopt(std::unique_ptr<DataAsset> asset);
    /// Destroys an asset at once: handles to it read null.
    void Destroy(DataAsset* asset);
    /// A new asset of the same type with the same field values.
    std::unique_ptr<DataAsset> Clone(const DataAsset& source);
    /// Every live asset of type T, loaded or adopted.
    template <class T> std::vector<T*> FindAll() const;

    /// Forgets every asset (tests).
    void Clear();

private:
    std::map<std::string, std::unique_ptr<DataAsset>> byPath_;
    std::vector<std::unique_ptr<DataAsset>> adopted_;
};

/// Replaces references in a content value with the objects they name. `scene` resolves object
/// paths (null: only asset references are allowed).
bool ResolveReferences(Value& v, const std::function<Object*(const std::string& path, std::string& error)>& scene,
                       std::string& error);

template <class T>
T* AssetDatabase::Load(const std::string& path) {
    std::string error;
    DataAsset* a = Load(path, error);
    if (!a) {
        ReportAssetError(error);
        return nullptr;
    }
    auto* t = dynamic_cast<T*>(a);
    if (!t) ReportAssetError(path + ": is not of the expected type");
    return t;
}

template <class T>
std::vector<T*> AssetDatabase::FindAll() const {
    std::vector<T*> out;
    for (auto& [p, a] : byPath_)
        if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
    for (auto& a : adopted_)
        if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
    return out;
}

}  // namespace engine
