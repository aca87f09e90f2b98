#pragma once
// Base of a data asset with one live instance that loads from and saves to a JSON file
// (JsonPath, set by the derived type and never written into the file), with a fallback to the
// built-in resource "Test" + type name. The live instance is a copy the game owns; content
// assets are never modified or destroyed by it.

#include "engine/content/AssetDatabase.h"
#include "engine/content/JsonFields.h"
#include "engine/log/Log.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Ref.h"
#include "engine/persist/Files.h"
#include "engine/reflect/TypeRegistry.h"

#include <memory>
#include <string>

namespace game {

template <class T>
class SingletonSavableAsset : public engine::DataAsset {
public:
    /// The live instance; without one, the first loaded asset of type T (null if none).
    static T* Instance() {
        if (auto* live = instance_.Get()) return live;
        auto all = engine::AssetDatabase::Get().FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Destroys the live copy (if any) and makes a copy of `settings` the live instance.
    static void InitializeFromDefault(T* settings);
    /// Replaces the live instance by a fresh one filled from the file at JsonPath; falls back to
    /// the built-in defaults when the file is missing, unreadable or unparsable (an unparsable
    /// file is kept beside it as JsonPath + ".bad", and what it still holds is kept). A value its
    /// field refuses takes the built-in default, reported at error level with the file and key.
    void LoadFromJson();
    /// Writes this instance, indented, to JsonPath (whole file, atomically).
    void SaveToJson();
    void SaveFromInspector() { SaveToJson(); }
    void LoadDefaultSettings();

    /// Brings values back into their range after a read and before a save (logged, naming
    /// `file` and the key); `fallback` holds the built-in defaults.
    virtual void KeepInRange(const T& fallback, const std::string& file) { (void)fallback, (void)file; }

    std::string JsonPath;

protected:
    /// The built-in resource "Test" + type name (a default-made T when it is missing).
    static T* Fallback();
    static T* MakeLive(std::unique_ptr<engine::DataAsset> fresh);
    static inline engine::Ref<T> instance_;
};

template <class T>
T* SingletonSavableAsset<T>::MakeLive(std::unique_ptr<engine::DataAsset> fresh) {
    if (T* old = instance_.Get()) engine::AssetDatabase::Get().Destroy(old);
    auto* raw = static_cast<T*>(engine::AssetDatabase::Get().Adopt(std::move(fresh)));
    instance_ = raw;
    return raw;
}

template <class T>
void SingletonSavableAsset<T>::InitializeFromDefault(T* settings) {
    std::unique_ptr<engine::DataAsset> copy;
    if (settings) copy = engine::AssetDatabase::Get().Clone(*settings);
    if (!copy) {
        copy = std::make_unique<T>();
        copy->typeInfo(engine::TypeRegistry::Get().Find(typeid(T)), T::kTypeName);
        copy->OnAssetEnabled();
    }
    MakeLive(std::move(copy));
}

template <class T>
T* SingletonSavableAsset<T>::Fallback() {
    std::string error;
    if (auto* resource = dynamic_cast<T*>(engine::AssetDatabase::Get().LoadResource(std::string("Test") + T::kTypeName, error)))
        return resource;
    static T* empty = new T();  // never freed: it may be asked for until the process ends
    return empty;
}

template <class T>
void SingletonSavableAsset<T>::LoadFromJson() {
    auto fresh = std::make_unique<T>();
    fresh->typeInfo(engine::TypeRegistry::Get().Find(typeid(T)), T::kTypeName);
    fresh->name(T::kTypeName);
    fresh->OnAssetEnabled();
    std::string path = fresh->JsonPath;
    if (!engine::Files::Exists(path)) {
        LoadDefaultSettings();
        return;
    }
    auto text = engine::Files::ReadText(path);
    if (!text.text) {
        engine::Log::Error("Error loading settings {0} revert to creating default settings. Error: {1}", path, text.error);
        LoadDefaultSettings();
        return;
    }
    engine::FieldsRead read = engine::ReadFieldsFromJson(*fresh, *text.text);
    T* live = nullptr;
    if (read.parsed) {
        live = MakeLive(std::move(fresh));
    } else {
        engine::Log::Error("Error loading settings {0} revert to creating default settings. Error: {1}", path, read.parseError);
        // Kept for the player (or us) to look at: the save that follows replaces the file.
        if (engine::Files::WriteTextAtomic(path + ".bad", *text.text))
            engine::Log::Info("The unreadable settings file was kept as {0}", path + ".bad");
        LoadDefaultSettings();
        live = instance_.Get();
        if (!live || !read.salvaged) return;
        // What the damaged file still says (a progress before a cut, say) goes over the defaults.
        read = engine::ReadFieldsFromJson(*live, *text.text);
        std::string keys;
        for (auto& k : read.applied) keys += (keys.empty() ? "" : ", ") + k;
        engine::Log::Info("Settings {0}: kept {1} from the unreadable file", path, keys);
    }
    // One bad value costs only its own key: it takes the fallback's value.
    const T* fallback = Fallback();
    for (const engine::FieldProblem& p : read.problems) {
        std::string value = engine::CopyField(*live, *fallback, p.key);
        engine::Log::Error("Settings {0}: \"{1}\" {2}; using the default {3}", path, p.key, p.reason, value);
    }
    live->KeepInRange(*fallback, path);
}

template <class T>
void SingletonSavableAsset<T>::SaveToJson() {
    engine::Log::Info("Saving game settings to {0}", JsonPath);
    // Nothing the next start could not read again (a non-finite number is no JSON) is written.
    KeepInRange(*Fallback(), JsonPath);
    if (!engine::Files::WriteTextAtomic(JsonPath, engine::FieldsToJson(*this) + "\n"))
        engine::Log::Error("Settings could not be saved to {0}", JsonPath);
}

template <class T>
void SingletonSavableAsset<T>::LoadDefaultSettings() {
    std::string name = std::string("Test") + T::kTypeName;
    engine::Log::Info("Loading settings {0} from Resources", name);
    std::string error;
    auto* resource = dynamic_cast<T*>(engine::AssetDatabase::Get().LoadResource(name, error));
    if (!resource) engine::Log::Error("Built-in settings {0} are missing: {1}", name, error);
    InitializeFromDefault(resource);
    engine::Log::Info("Settings {0} loaded", name);
}

}  // namespace game
