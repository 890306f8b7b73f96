#pragma once

#include <functional>
#include <map>
#include <utility>

#include "java/JavaClass.h"

namespace qan {

/// Answers the game's Java calls with C++ functions, so that a shell needs no Java VM. As in Java, a call finds its
/// method by class, name and signature. What a function captures must outlive the back end.
///
///     backend.define(kBattery, "level", [] { return 100; });
class NativeBackend : public JavaBackend {
public:
    using Handler = std::function<void(const JavaCall&)>;

    /// Defines or replaces a method, whether it is called on the class or on its instance.
    template <typename Function>
    void define(const JavaClass& owner, std::string_view method, Function function) {
        defineTyped(owner, method, std::function(std::move(function)));
    }
    /// Hands every call to a class that no defined method takes to one handler. Their results are empty.
    void defineOthers(const JavaClass& owner, Handler handler);

    JavaStatus call(const JavaCall& call, JavaValue& result) override;

private:
    using Arguments = std::vector<JavaValue>;
    using Method = std::function<JavaValue(const Arguments&)>;

    template <typename Result, typename... Args>
    void defineTyped(const JavaClass& owner, std::string_view method, std::function<Result(Args...)> function) {
        using JavaType = std::conditional_t<std::is_void_v<Result>, JavaVoid, Result>;
        const std::string signature = javaSignature<JavaType, std::decay_t<Args>...>();
        m_methods[keyOf(owner.name(), method, signature)] = [function](const Arguments& arguments) {
            return invoke(function, arguments, std::index_sequence_for<Args...>());
        };
    }

    template <typename Result, typename... Args, size_t... kIndex>
    static JavaValue invoke(const std::function<Result(Args...)>& function, const Arguments& arguments,
                            std::index_sequence<kIndex...>) {
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::decay_t<Args>>(arguments[kIndex])...);
            return JavaVoid();
        } else {
            return function(std::get<std::decay_t<Args>>(arguments[kIndex])...);
        }
    }

    static std::string keyOf(std::string_view className, std::string_view method, std::string_view signature);

    std::map<std::string, Method> m_methods;
    std::map<std::string, Handler> m_others;
};

}  // namespace qan
