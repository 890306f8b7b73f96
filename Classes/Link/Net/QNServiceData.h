#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "core/Ref.h"

namespace qan {

/// Makes a message, or any other value, the counted result of a service.
template <class T>
class QNServiceData : public Ref {
public:
    QNServiceData() = default;
    explicit QNServiceData(T data) : m_data(std::move(data)) {}

    T& data() { return m_data; }
    const T& data() const { return m_data; }

private:
    T m_data{};
};

/// What a service makes of a reply that refuses, where it makes something else of the others: the server's words,
/// which the screen that asked shows.
struct QNRefused {
    std::string reason;
};

/// A service's result, or a broadcast's object, as a T: the object itself when T is a Ref, else the value that a
/// QNServiceData<T> holds. Null when there is no result or it is of another type.
template <class T>
const T* resultAs(const Ref* result) {
    if constexpr (std::is_base_of_v<Ref, T>) {
        return dynamic_cast<const T*>(result);
    } else {
        const auto* holder = dynamic_cast<const QNServiceData<T>*>(result);
        return holder ? &holder->data() : nullptr;
    }
}

}  // namespace qan
