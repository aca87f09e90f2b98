/*
 * Reads sprite positions from a line-based text file and answers lookups by "<world>/<sprite>".
 * Load resolves the path under the asset roots, parses once and shares the table from a
 * process-wide cache. Find works on the entries in file order and settles repeated keys.
 */
#include "engine/content/LayoutTable.h"

#include "engine/content/AssetRoots.h"
#include "engine/persist/Files.h"

#include <map>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

// Tables are keyed by the path as it was asked for. They are shared and const, so callers can read
// one without the lock.
struct Cache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const LayoutTable>> tables;
};

Cache& TheCache() {
    static Cache c;
    return c;
}

}  // namespace

bool LayoutTable::Parse(const std::string& text, LayoutTable& out, std::string& error) {
    std::istringstream in(text);
    std::string line, world;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A comment may start anywhere in a line, and the rest of the line is dropped.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first, sprite;
        // Blank and comment-only lines are skipped but still counted, so error messages match the
        // file.
        if (!(words >> first)) continue;
        float x = 0, y = 0;
        if (!(words >> sprite >> x >> y))
            return error = "line " + std::to_string(number) + ": expects '<world> <sprite> <x> <y>'", false;
        bool alt = first == "alt";
        if (alt && world.empty())
            return error = "line " + std::to_string(number) + ": an 'alt' line needs a sprite line above it", false;
        // "cat drawer 1 2" sets the world to cat; a following "alt drawer 3 4" then also gets the
        // key "cat/drawer", marked alt.
        if (!alt) world = first;
        out.entries_.push_back({world + "/" + sprite, {x, y}, alt, number});
    }
    return true;
}

std::shared_ptr<const LayoutTable> LayoutTable::Load(const std::string& file, std::string& error) {
    auto& cache = TheCache();
    // Held through reading and parsing, so two threads asking for one file do not both load it.
    // Failures are not cached, so a later call tries again.
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.tables.find(file); it != cache.tables.end()) return it->second;
    std::string full = AssetRoots::Resolve(file);
    if (full.empty()) return error = "no layout file '" + file + "'", nullptr;
    auto text = Files::ReadText(full);
    if (!text.text) return error = file + ": " + text.error, nullptr;
    auto table = std::make_shared<LayoutTable>();
    table->file_ = file;
    if (!Parse(*text.text, *table, error)) return error = file + ": " + error, nullptr;
    cache.tables[file] = table;
    return table;
}

void LayoutTable::ClearCache() {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    // Tables that callers still hold stay alive through their shared pointers.
    cache.tables.clear();
}

std::optional<Vec2> LayoutTable::Find(const std::string& key, std::string& error) const {
    // A sprite's own line is where it is drawn; alt lines only when it has none.
    for (bool alt : {false, true}) {
        const Entry* found = nullptr;
        for (auto& e : entries_) {
            if (e.alt != alt || e.key != key) continue;
            // Repeats at the same place are accepted: two lines at (1, 2) agree, but (1, 2) and
            // (1, 3) are an error.
            if (found && !(found->position == e.position)) {
                error = "entry '" + key + "' of " + file_ + " is on lines " + std::to_string(found->line) + " and " +
                        std::to_string(e.line) + " with different places";
                return std::nullopt;
            }
            found = &e;
        }
        // Returning here ends the search before the alt pass, so alt lines that disagree do no
        // harm when the sprite has its own line.
        if (found) return found->position;
    }
    error = "no entry '" + key + "' in " + file_ + " (an entry is <world>/<sprite>)";
    return std::nullopt;
}

}  // namespace engine
