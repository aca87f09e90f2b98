#pragma once
// An art group's layout file (assets/art/<group>/layout.txt): where each sprite sits as drawn,
// in world units. A scene that names its layout ({"layout": "art/level1/layout.txt", ...}) may
// place an object at an entry instead of repeating its numbers: "position": "cat/drawer_closed".
// An entry is <world>/<sprite>, the world being the line's first word (cat, crow, both); an
// `alt` line belongs to the world of the line above it. A sprite's own line wins over `alt`
// lines of the same name; a name left ambiguous after that is an error.

#include "engine/math/Vec.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class LayoutTable {
public:
    struct Entry {
        std::string key;  ///< "cat/drawer_closed"
        Vec2 position;
        bool alt = false;
        int line = 0;
    };

    /// Reads and caches the file (a path under the asset roots); null with `error` on failure.
    static std::shared_ptr<const LayoutTable> Load(const std::string& file, std::string& error);
    /// Parses layout text; false with `error` ("line 4: ...") on a malformed line.
    static bool Parse(const std::string& text, LayoutTable& out, std::string& error);
    static void ClearCache();

    /// The position of an entry; nullopt with `error` for an unknown or ambiguous one.
    std::optional<Vec2> Find(const std::string& key, std::string& error) const;

    const std::string& file() const { return file_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::string file_;
    std::vector<Entry> entries_;
};

}  // namespace engine
