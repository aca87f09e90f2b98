#pragma once
// Registries of enabled render components, kept by the components themselves in their
// enable/disable hooks (and their destructors, so nothing dangles), in enabling order.

#include <algorithm>
#include <vector>

namespace engine::detail {

template <class T>
std::vector<T*>& LiveSet() {
    static std::vector<T*> set;
    return set;
}

template <class T>
void AddLive(T* c) {
    auto& s = LiveSet<T>();
    if (std::find(s.begin(), s.end(), c) == s.end()) s.push_back(c);
}

template <class T>
void RemoveLive(T* c) {
    auto& s = LiveSet<T>();
    s.erase(std::remove(s.begin(), s.end(), c), s.end());
}

}  // namespace engine::detail
