/*
 * Holds typed key-value preferences in memory and mirrors them to one JSON file. The constructor
 * loads the file, getters read only the map, and changes go through the map and then rewrite the
 * whole file with Save. Shared creates one common store on first use from the data folder's path
 * at that moment. Value types survive a reload because Load picks int or float from how the number
 * is written.
 */
#include "engine/persist/PrefStore.h"

#include "engine/log/Log.h"
#include "engine/persist/DataFolder.h"
#include "engine/persist/Files.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <memory>

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";

std::unique_ptr<PrefStore>& SharedSlot() {
    static std::unique_ptr<PrefStore> store;
    return store;
}

}  // namespace

PrefStore::PrefStore(std::string path) : path_(std::move(path)) { Load(); }

PrefStore& PrefStore::Shared() {
    auto& slot = SharedSlot();
    // The path is fixed here, so a data folder override must be set before the first call, or
    // ReleaseShared called after it, to take effect.
    if (!slot) slot = std::make_unique<PrefStore>(DataFolder::Join(kFileName));
    return *slot;
}

// References obtained from Shared dangle after this; the next Shared call builds a new store and
// reads the file again.
void PrefStore::ReleaseShared() { SharedSlot().reset(); }

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int PrefStore::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Types are not converted: a key stored as int 1 gives GetFloat its default, just as a missing
    // key does.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string PrefStore::GetString(std::string_view key, std::string def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

void PrefStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: the file would hold null and the value vanish on reload.
    if (!std::isfinite(value)) {
        Log::Warn("Preferences: refusing non-finite float for key \"{0}\"", key);
        return;
    }
    Set(key, value);
}
void PrefStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

// Replaces the old value even if its type differs, so a key can change from int to string. The new
// value stays in memory when the save fails.
void PrefStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    (void)Save();
}

void PrefStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // An absent key changes nothing, so the file is not rewritten.
    if (it == values_.end()) return;
    values_.erase(it);
    (void)Save();
}

void PrefStore::DeleteAll() {
    values_.clear();
    (void)Save();
}

bool PrefStore::Save() const {
    nlohmann::json doc = nlohmann::json::object();
    // Not a structured binding: clang before 16 cannot capture one (the fuzz build uses clang).
    for (const auto& entry : values_)
        std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
    // The replace handler substitutes invalid UTF-8 in keys and strings; the default handler would
    // throw from dump.
    return Files::WriteTextAtomic(path_, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void PrefStore::Load() {
    values_.clear();
    // No file yet is a normal empty start and is not logged.
    if (!Files::Exists(path_)) return;
    TextRead read = Files::ReadText(path_);
    if (!read.text) {
        Log::Error("Could not read preferences {0}: {1}", path_, read.error);
        return;
    }
    // With exceptions turned off, malformed text, including an empty file, comes back as a
    // discarded value.
    nlohmann::json doc = nlohmann::json::parse(*read.text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Preferences {0} are not a JSON object; starting empty", path_);
        // The next save replaces the file: the player's solved levels are kept aside first.
        if (Files::WriteTextAtomic(path_ + ".bad", *read.text)) Log::Info("The unreadable preferences were kept as {0}", path_ + ".bad");
        return;
    }
    // The file's number kinds carry the types: 1 is an int, 1.0 a float.
    for (const auto& [key, v] : doc.items()) {
        if (v.is_number_integer()) {
            constexpr auto kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
            // Unsigned values are compared as unsigned: 18446744073709551615 read as signed would
            // become -1 and seem to fit. 3000000000 exceeds 2147483647 and falls through to the
            // warning.
            bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::uint64_t(kMax)
                                               : v.get<std::int64_t>() >= kMin && v.get<std::int64_t>() <= kMax;
            if (fits) {
                values_.emplace(key, v.get<int>());
                continue;
            }
        } else if (v.is_number_float()) {
            // Checked before the cast, which is undefined for a double outside float's range, such
            // as 1e39. A saved float was widened to double, so casting it back gives the same
            // float.
            if (std::abs(v.get<double>()) <= std::numeric_limits<float>::max()) {
                values_.emplace(key, static_cast<float>(v.get<double>()));
                continue;
            }
        } else if (v.is_string()) {
            values_.emplace(key, v.get<std::string>());
            continue;
        }
        // Out-of-range numbers end here too, besides booleans, null, arrays and objects. A skipped
        // key is not in the map, so the next save drops it from the file.
        Log::Warn("Preferences {0}: ignoring key \"{1}\" (not an int, float or string)", path_, key);
    }
}

}  // namespace engine
