#include "core/Singleton.h"

#include <algorithm>
#include <vector>

#include "core/Ref.h"

namespace qan {
namespace {

struct Entry {
    void (*purge)();
    SingletonRank rank;
};

/// Services first, then owners, each oldest first.
std::vector<Entry>& entries() {
    static auto* list = new std::vector<Entry>;
    return *list;
}

}  // namespace

void detail::registerSingleton(void (*purge)(), SingletonRank rank) {
    entries().insert(std::ranges::upper_bound(entries(), rank, {}, &Entry::rank), {purge, rank});
}

void detail::unregisterSingleton(void (*purge)()) {
    std::erase_if(entries(), [purge](const Entry& entry) { return entry.purge == purge; });
}

void purgeSingletons() {
    // A destructor may bring a singleton back; it then joins the list again.
    for (drainAutoreleasePool(); !entries().empty(); drainAutoreleasePool()) entries().back().purge();
}

}  // namespace qan
