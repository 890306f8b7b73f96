#include "core/Ref.h"

#include <vector>

namespace qan {
namespace {

std::vector<RefPtr<Ref>>& pool() {
    // Never destroyed: objects must not die after the services that their destructors use.
    static auto* objects = new std::vector<RefPtr<Ref>>;
    return *objects;
}

}  // namespace

void Ref::release() {
    if (m_count.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    if (m_watched) *m_watched = nullptr;
    // A destructor may call code that holds the object for a moment; that must not delete it a second time.
    m_count.store(1, std::memory_order_relaxed);
    delete this;
}

void autorelease(Ref* object) {
    if (object) pool().emplace_back(object);
}

void drainAutoreleasePool() {
    // Destructors may autorelease more.
    while (!pool().empty()) std::exchange(pool(), {});
}

}  // namespace qan
