#pragma once

#include <algorithm>
#include <vector>

namespace Brevant {

/// Makes `collection` hold the elements of `wanted` in their order, but keeps each existing element that
/// `areEqual(existing, wanted)` matches and passes it to `updateValues(existing, wanted)`.
template <class T>
void UpdateCollection(std::vector<T>& collection, std::vector<T> wanted, auto areEqual, auto updateValues)
{
    for (T& element : wanted) {
        const auto kept =
            std::ranges::find_if(collection, [&](const T& existing) { return areEqual(existing, element); });
        if (kept == collection.end())
            continue;
        updateValues(*kept, element);
        element = std::move(*kept);
        collection.erase(kept);
    }
    collection = std::move(wanted);
}

} // namespace Brevant
