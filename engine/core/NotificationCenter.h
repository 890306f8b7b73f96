#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ref.h"
#include "core/Singleton.h"
#include "core/Subscription.h"

namespace qan {

/// Named broadcasts, delivered at once to the observers in the order in which they came.
///
///     m_watch = center.observe("Sunrise", [this] { wake(); });
///     m_watch = center.observe<Letter>("Mail", [this](Letter* letter) { ... });  // null when there is no Letter
///
/// An observer may post, observe and unsubscribe. One that is added during a post does not hear that post.
class NotificationCenter : public Singleton<NotificationCenter, SingletonRank::Service> {
public:
    Subscription observe(std::string_view name, std::function<void()> observer);

    template <class T>
    Subscription observe(std::string_view name, std::type_identity_t<std::function<void(T*)>> observer) {
        return add(name, [observer = std::move(observer)](Ref* object) { observer(dynamic_cast<T*>(object)); });
    }

    void post(std::string_view name, Ref* object = nullptr);

private:
    using Observer = std::function<void(Ref*)>;

    Subscription add(std::string_view name, Observer observer);

    std::map<std::string, std::vector<std::weak_ptr<Observer>>, std::less<>> m_observers;
};

}  // namespace qan
