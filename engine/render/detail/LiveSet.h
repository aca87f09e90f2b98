#pragma once
// Registries of enabled render components, kept by the components themselves in their
// enable/disable hooks (and their destructors, so nothing dangles), in enabling order. Adding
// and removing cost the same for one component or a whole scene's worth: removals are gathered
// and taken out in one sweep when the list is next read.

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace engine::detail {

template <class T>
struct LiveList {
    std::vector<T*> items;
    std::unordered_set<T*> members;  // in items and not removed
    std::unordered_set<T*> removed;  // still in items, to be swept

    void Sweep() {
        if (removed.empty()) return;
        std::erase_if(items, [this](T* c) { return removed.count(c) != 0; });
        removed.clear();
    }
};

template <class T>
LiveList<T>& LiveListOf() {
    static LiveList<T> list;
    return list;
}

template <class T>
std::vector<T*>& LiveSet() {
    auto& l = LiveListOf<T>();
    l.Sweep();
    return l.items;
}

template <class T>
void AddLive(T* c) {
    auto& l = LiveListOf<T>();
    if (l.members.count(c)) return;
    // Back in after a removal not yet swept: it goes to the end, as a fresh enable does.
    if (l.removed.count(c)) l.Sweep();
    l.members.insert(c);
    l.items.push_back(c);
}

template <class T>
void RemoveLive(T* c) {
    auto& l = LiveListOf<T>();
    if (l.members.erase(c)) l.removed.insert(c);
}

}  // namespace engine::detail
