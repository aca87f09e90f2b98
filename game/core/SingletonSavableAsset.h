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
    /// the built-in defaults when the file is missing, unreadable or unparsable.
    void LoadFromJson();
    /// Writes this instance, indented, to JsonPath (whole file, atomically).
    void SaveToJson();
    void SaveFromInspector() { SaveToJson(); }
    void LoadDefaultSettings();

    std::string JsonPath;

protected:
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
    std::string error = text.error;
    if (text.text && engine::FieldsFromJson(*fresh, *text.text, error)) {
        MakeLive(std::move(fresh));
        return;
    }
    engine::Log::Info("Error loading settings {0} revert to creating default settings. Error: {1}", path, error);
    LoadDefaultSettings();
}

template <class T>
void SingletonSavableAsset<T>::SaveToJson() {
    engine::Log::Info("Saving game settings to {0}", JsonPath);
    if (!engine::Files::WriteTextAtomic(JsonPath, engine::FieldsToJson(*this) + "\n"))
        engine::Log::Info("Settings could not be saved to {0}", JsonPath);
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
