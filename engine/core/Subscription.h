#pragma once

#include <functional>
#include <utility>

namespace qan {

/// Holds something in force, such as an observer or a lock, and ends it on destruction or `reset`.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : m_end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : m_end(std::exchange(other.m_end, nullptr)) {}
    ~Subscription() { reset(); }

    Subscription& operator=(Subscription&& other) noexcept {
        const Subscription previous(std::exchange(m_end, std::exchange(other.m_end, nullptr)));
        return *this;
    }

    void reset() {
        if (const auto end = std::exchange(m_end, nullptr)) end();
    }
    explicit operator bool() const { return m_end != nullptr; }

private:
    std::function<void()> m_end;
};

}  // namespace qan
