#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qan {

using JavaVoid = std::monostate;
using JavaStrings = std::vector<std::string>;

/// Whatever can cross the bridge. Texts are UTF-8, and Java's null text arrives as an empty one.
using JavaValue = std::variant<JavaVoid, bool, int, double, std::string, JavaStrings>;

/// The text of each alternative of `JavaValue` in a method signature.
inline constexpr std::string_view kJavaTypeCodes[] = {"V", "Z", "I", "D", "Ljava/lang/String;", "[Ljava/lang/String;"};

template <typename T>
std::string_view javaTypeCode() {
    return kJavaTypeCodes[JavaValue(std::in_place_type<T>).index()];
}

/// `javaSignature<bool, int, std::string>()` is "(ILjava/lang/String;)Z".
template <typename Result, typename... Args>
std::string javaSignature() {
    std::string signature = "(";
    (signature.append(javaTypeCode<Args>()), ...);
    return signature.append(")").append(javaTypeCode<Result>());
}

}  // namespace qan
