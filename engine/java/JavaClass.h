#pragma once

#include "java/JavaBridge.h"

namespace qan {

/// How a call ended. After a failure the value is empty, 0 or false.
template <typename T>
struct JavaResult {
    JavaStatus status;
    T value;
};

/// Calls the methods of one class on the shell's side; the signature follows from the C++ types. It refers to its name,
/// which is meant to be a literal.
///
///     constexpr JavaClass kBattery("org/qan/Battery");
///     const int percent = kBattery.callStatic<int>("level").value;
class JavaClass {
public:
    constexpr explicit JavaClass(std::string_view name) : m_name(name) {}

    constexpr std::string_view name() const { return m_name; }

    template <typename Result = JavaVoid, typename... Args>
    JavaResult<Result> callStatic(std::string_view method, const Args&... args) const {
        return call<Result>(JavaReceiver::Class, method, args...);
    }

    /// Calls a method of the object that the class's static `getInstance` gives.
    template <typename Result = JavaVoid, typename... Args>
    JavaResult<Result> callOnInstance(std::string_view method, const Args&... args) const {
        return call<Result>(JavaReceiver::Instance, method, args...);
    }

private:
    template <typename Result, typename... Args>
    JavaResult<Result> call(JavaReceiver receiver, std::string_view method, const Args&... args) const {
        static_assert(!std::is_same_v<Result, JavaStrings>, "arrays only travel towards Java");
        const JavaCall request{
            receiver, std::string(m_name), std::string(method), javaSignature<Result, Args...>(), {JavaValue(args)...}};
        JavaValue result(std::in_place_type<Result>);
        const JavaStatus status = JavaBridge::sharedInstance().call(request, result);
        return {status, std::get<Result>(std::move(result))};
    }

    std::string_view m_name;
};

}  // namespace qan
