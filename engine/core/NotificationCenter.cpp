#include "core/NotificationCenter.h"

namespace qan {

Subscription NotificationCenter::observe(std::string_view name, std::function<void()> observer) {
    return add(name, [observer = std::move(observer)](Ref*) { observer(); });
}

Subscription NotificationCenter::add(std::string_view name, Observer observer) {
    auto& observers = m_observers[std::string(name)];
    std::erase_if(observers, [](const auto& entry) { return entry.expired(); });
    auto slot = std::make_shared<Observer>(std::move(observer));
    observers.push_back(slot);
    // The subscription owns the observer, so that either of it and the centre may go first.
    return Subscription([slot = std::move(slot)] { *slot = nullptr; });
}

void NotificationCenter::post(std::string_view name, Ref* object) {
    const auto found = m_observers.find(name);
    if (found == m_observers.end()) return;
    const RefPtr<Ref> held = object;
    for (const auto& entry : std::vector(found->second)) {
        const auto slot = entry.lock();
        // Called through a copy, since it may end its own subscription.
        if (const Observer observer = slot ? *slot : nullptr) observer(object);
    }
}

}  // namespace qan
