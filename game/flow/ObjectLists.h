#pragma once
// Small helpers for the editor-set lists of objects that the flow switches.
#include <cstddef>
#include <vector>

#include "game/common/Engine.h"

namespace game {

// Switches every object of the list that still exists.
inline void SetActiveAll(const std::vector<Ref<GameObject>>& list, bool on) {
    for (const auto& go : list)
        if (go) go->SetActive(on);
}

inline void SetActiveIfSet(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The entry at index, or null when the content does not reach that far: a
// stored stage or checkpoint index outside the map's lists must not crash.
template <class T>
const T* EntryAt(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(index)];
}
template <class T>
T* EntryAt(std::vector<T>& list, int index) {
    return const_cast<T*>(EntryAt(static_cast<const std::vector<T>&>(list), index));
}

}  // namespace game
