/*
 * Builds data assets from JSON files through reflection and caches them by path. Load finds the
 * file through AssetRoots, creates the object, then passes each field through ResolveReferences,
 * which calls Load again for nested assets, so one call can bring in a whole graph. Loaded assets
 * are owned by the path map and code-made ones by the adopted list; callers hold plain pointers
 * that last until Destroy or Clear.
 */
#include "engine/content/AssetDatabase.h"

#include "engine/content/AssetRoots.h"
#include "engine/content/Json.h"
#include "engine/log/Log.h"
#include "engine/persist/Files.h"
#include "engine/reflect/Reflection.h"

#include <filesystem>

namespace engine {

void ReportAssetError(const std::string& error) { Log::Error("{0}", error); }

AssetDatabase& AssetDatabase::Get() {
    static AssetDatabase db;
    return db;
}

// Rewrites v in place, descending into lists and maps. A failure can leave some elements already
// replaced, so pass a copy if the original matters, as Load does.
bool ResolveReferences(Value& v, const std::function<Object*(const std::string&, std::string&)>& scene,
                       std::string& error) {
    switch (v.kind()) {
        case Value::Kind::Path: {
            ValuePath p = v.AsPath();
            if (p.asset) {
                DataAsset* a = AssetDatabase::Get().Load(p.path, error);
                if (!a) return false;
                v = Value(static_cast<Object*>(a));
                return true;
            }
            if (!scene) return error = "assets cannot refer to scene objects ('" + p.path + "')", false;
            Object* o = scene(p.path, error);
            if (!o) return false;
            v = Value(o);
            return true;
        }
        case Value::Kind::List:
            for (auto& e : v.AsList())
                if (!ResolveReferences(e, scene, error)) return false;
            return true;
        case Value::Kind::Map:
            for (auto& [k, e] : v.AsMap())
                if (!ResolveReferences(e, scene, error)) return false;
            return true;
        default: return true;
    }
}

DataAsset* AssetDatabase::Load(const std::string& path, std::string& error) {
    // A hit may be an asset whose fields are still being set, when the call comes from an asset it
    // refers to.
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second.get();
    std::string file = path + ".json";
    std::string full = AssetRoots::Resolve(file);
    if (full.empty()) return error = "no asset '" + file + "'", nullptr;
    auto text = Files::ReadText(full);
    if (!text.text) return error = file + ": " + text.error, nullptr;
    Value v;
    std::string jsonErr;
    if (!ParseJson(*text.text, v, jsonErr)) return error = file + ": " + jsonErr, nullptr;
    const Value* typeName = v.Get("type");
    if (!typeName || typeName->kind() != Value::Kind::String) return error = file + ": needs a \"type\"", nullptr;
    // For "ui/menu" the name is "menu".
    std::string stem = std::filesystem::path(path).filename().string();

    if (typeName->AsString() == "ObjectTemplate") {
        // Templates bypass the type registry and enter the map only after their source, and desc
        // where needed, has loaded, so a failure leaves no entry behind.
        auto tpl = std::make_unique<ObjectTemplate>();
        tpl->source = LoadTemplateSource(path, error);
        if (!tpl->source) return nullptr;
        // A template that needs parameters is expanded where a scene uses it, never on its own.
        if (tpl->source->required.empty()) {
            tpl->desc = LoadTemplateDesc(path, error);
            if (!tpl->desc) return nullptr;
        }
        tpl->name(stem);
        tpl->assetPath(path);
        DataAsset* raw = tpl.get();
        byPath_[path] = std::move(tpl);
        return raw;
    }

    const TypeInfo* type = TypeRegistry::Get().Find(typeName->AsString());
    if (!type || type->kind != TypeKind::Asset || !type->create)
        return error = file + ": type: unknown asset type '" + typeName->AsString() + "'", nullptr;
    auto obj = type->create();
    auto* asset = dynamic_cast<DataAsset*>(obj.get());
    if (!asset) return error = file + ": type: '" + type->name + "' is not an asset", nullptr;
    // Ownership moves only after the cast has succeeded; until then obj still frees the object on
    // an early return.
    obj.release();
    std::unique_ptr<DataAsset> owned(asset);
    asset->name(stem);
    asset->assetPath(path);
    DataAsset* raw = asset;
    byPath_[path] = std::move(owned);  // before the fields, so that cycles between assets resolve
    for (auto& [k, field] : v.AsMap()) {
        if (k == "type" || k.starts_with("//") || k == "comment") continue;
        Value value = field;
        std::string err;
        // The null scene makes any object path inside an asset an error.
        if (!ResolveReferences(value, nullptr, err) || !SetField(*raw, k, value, err)) {
            // Drops the half-filled asset, so a later Load reads the file again instead of
            // returning it from the cache.
            byPath_.erase(path);
            return error = file + ": " + k + ": " + err, nullptr;
        }
    }
    // Runs once every field is set. In a cycle where A refers to B and B back to A, B is enabled
    // first, while A is still being filled, so the hook can't count on referenced assets being
    // complete.
    raw->OnAssetEnabled();
    return raw;
}

// Adopted assets get no path entry: FindAll sees them, Load does not.
DataAsset* AssetDatabase::Adopt(std::unique_ptr<DataAsset> asset) {
    DataAsset* raw = asset.get();
    adopted_.push_back(std::move(asset));
    return raw;
}

// Destroying a loaded asset also empties its cache slot, so the next Load of that path builds a
// new object. A pointer found in neither container is ignored.
void AssetDatabase::Destroy(DataAsset* asset) {
    if (!asset) return;
    // Handles read null at once; the memory goes with the entry.
    for (auto it = adopted_.begin(); it != adopted_.end(); ++it)
        if (it->get() == asset) {
            adopted_.erase(it);
            return;
        }
    for (auto it = byPath_.begin(); it != byPath_.end(); ++it)
        if (it->second.get() == asset) {
            byPath_.erase(it);
            return;
        }
}

// The caller owns the copy, which is in neither container until adopted. It takes the source's
// name but not its asset path.
std::unique_ptr<DataAsset> AssetDatabase::Clone(const DataAsset& source) {
    const TypeInfo* type = TypeRegistry::Get().TypeOf(&source);
    if (!type || !type->create) return nullptr;
    auto obj = type->create();
    auto* copy = dynamic_cast<DataAsset*>(obj.get());
    if (!copy) return nullptr;
    obj.release();
    std::unique_ptr<DataAsset> owned(copy);
    copy->name(source.name());
    for (auto [owner, f] : type->AllFields()) {
        std::string err;
        // A field may be declared by a base type, so both pointers are converted to the declaring
        // type before its accessors touch them.
        void* dst = owner->cast(copy);
        const void* src = owner->cast(const_cast<DataAsset*>(&source));
        // A field that fails to set is skipped and keeps the value the new object was created
        // with.
        if (dst && src) (void)f->set(dst, f->get(src), err);
    }
    copy->OnAssetEnabled();
    return owned;
}

void AssetDatabase::Clear() {
    byPath_.clear();
    adopted_.clear();
}

}  // namespace engine
