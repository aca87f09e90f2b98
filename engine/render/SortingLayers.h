#pragma once
// The project's sorting layers, bottom to top. The default table draws
//   Default, background, midground, playground, CROW, foreground, inventory, UI
// so carried items ("inventory", "UI") sit above every scene layer. "CROW" is a scene layer
// because content drops crow-world furniture onto a sorting layer of that name.
// A name missing from the table draws as "Default" and is logged once per name.

#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class SortingLayers {
public:
    /// The default table above.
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

    /// The table the game's content uses (the default table unless replaced).
    static SortingLayers& Project();

private:
    std::vector<std::string> names_;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
