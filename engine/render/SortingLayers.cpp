/*
 * Keeps an ordered list of layer names in which a name's position is its drawing rank. The
 * constructors and Add keep "Default" in the list, and the fallback for unknown names relies on
 * that.
 */
#include "engine/render/SortingLayers.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

SortingLayers::SortingLayers()
    : names_{"Default"} {}

SortingLayers::SortingLayers(std::vector<std::string> bottomToTop) : names_(std::move(bottomToTop)) {
    // A table without "Default" gets it at the bottom, which raises each given layer by one rank.
    if (std::find(names_.begin(), names_.end(), "Default") == names_.end()) names_.insert(names_.begin(), "Default");
}

int SortingLayers::IndexOf(const std::string& name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) return static_cast<int>(it - names_.begin());
    // insert reports true only for a new name, so each unknown name warns once.
    if (warned_.insert(name).second) Log::Warn("unknown sorting layer \"{0}\", drawn as Default", name);
    return static_cast<int>(std::find(names_.begin(), names_.end(), "Default") - names_.begin());
}

bool SortingLayers::Contains(const std::string& name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

const std::string& SortingLayers::NameOf(int index) const {
    static const std::string kDefault = "Default";
    return index >= 0 && index < static_cast<int>(names_.size()) ? names_[static_cast<std::size_t>(index)] : kDefault;
}

int SortingLayers::Add(const std::string& name, const std::string& below) {
    if (Contains(name)) return IndexOf(name);
    auto at = std::find(names_.begin(), names_.end(), below);
    // Inserting shifts the layers above: with Default, UI, adding FX after Default returns 1 and
    // moves UI from 1 to 2.
    auto pos = at == names_.end() ? names_.end() : at + 1;
    int index = static_cast<int>(pos - names_.begin());
    names_.insert(pos, name);
    return index;
}

SortingLayers& SortingLayers::Project() {
    static SortingLayers layers;
    return layers;
}

}  // namespace engine
