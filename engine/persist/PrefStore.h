#pragma once
// The key-value preference store: ints, floats and strings by key, kept as one JSON object
// in "prefs.json" in the data folder. Every change is saved at once (atomically), so there
// is no separate flush and a crash loses nothing already set. A corrupt file is logged and
// read as empty; the next change rewrites it. Keys are data only, never part of a path.
// Main thread only.

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefStore {
public:
    /// A store kept in the file at path, loaded at once (a missing file is an empty store).
    explicit PrefStore(std::string path);

    /// The process-wide store, in DataFolder::Join("prefs.json"), loaded on first use.
    static PrefStore& Shared();
    /// Drops the shared store; the next Shared() loads it from the data folder as it is then
    /// (call after DataFolder::SetOverride if Shared() was already used).
    static void ReleaseShared();

    bool HasKey(std::string_view key) const;
    /// The stored value, or def when the key is missing or holds another type.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.f) const;
    std::string GetString(std::string_view key, std::string def = {}) const;

    /// Each setter replaces any value (of any type) under key and saves. SetFloat refuses
    /// NaN and infinities (logged), which JSON cannot hold.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    /// Removes key and saves (nothing is written when it was absent).
    void DeleteKey(std::string_view key);
    /// Removes every key and saves.
    void DeleteAll();

    /// Writes the whole store to its file; false (logged) when the write failed.
    bool Save() const;
    /// Replaces the contents with the file's; missing file: empty; corrupt file: logged, empty.
    void Load();

    const std::string& FilePath() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Set(std::string_view key, Value value);

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
