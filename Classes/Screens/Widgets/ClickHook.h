#pragma once

#include <functional>
#include <utility>

#include "core/Singleton.h"

namespace qan {

class Node;

using ClickHook = std::function<void(Node& clicked)>;

/// The one hook that every click on a widget of some class passes through, until the singletons are purged.
template <class Widget>
class ClickHookOf : public Singleton<ClickHookOf<Widget>, SingletonRank::Service> {
public:
    /// Returns the hook that it replaces.
    ClickHook replace(ClickHook hook) { return std::exchange(m_hook, std::move(hook)); }

    void call(Node& clicked) const {
        // A copy, because the hook may replace itself.
        if (const ClickHook hook = m_hook) hook(clicked);
    }

private:
    ClickHook m_hook;
};

}  // namespace qan
