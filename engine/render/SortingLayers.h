#pragma once
// Sorting layers, bottom to top. The engine knows only "Default"; a game installs its own table
// as the project's (SortingLayers::Project() = SortingLayers({...})) before any content loads,
// since sprites rank their layer when it is set. A name missing from the table draws as
// "Default" and is logged once per name.

#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class SortingLayers {
public:
    /// The engine's table: "Default" alone.
    SortingLayers();
    explicit SortingLayers(std::vector<std::string> bottomToTop);

    /// Drawing rank of a layer (0 = bottom); an unknown name gives Default's rank.
    int IndexOf(const std::string& name) const;
    bool Contains(const std::string& name) const;
    /// Name at a rank ("Default" when out of range).
    const std::string& NameOf(int index) const;
    const std::vector<std::string>& Names() const { return names_; }
    /// Adds a layer at the top, or after `below` when that exists. Returns its rank.
    int Add(const std::string& name, const std::string& below = "");

    /// The table content draws by (the engine's until a game replaces it).
    static SortingLayers& Project();

private:
    std::vector<std::string> names_;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
