#pragma once

#include "core/Log.h"
#include "java/JavaClass.h"

namespace qan {

inline constexpr std::string_view kUtilityPackageName = "org/nubo/utilities/VQXUtilities";

/// Device facts, feedback and push; static methods only.
inline constexpr JavaClass kUtilityClass(kUtilityPackageName);
/// The publisher's SDK; methods of the object that its `getInstance` gives.
inline constexpr JavaClass kSdkClass("com/mintfox/Qan/Qan");
/// The analytics service; static methods only.
inline constexpr JavaClass kAnalyticsClass("org/qan/Analytics");

/// Calls the utility class and logs a method that is missing.
template <typename Result = JavaVoid, typename... Args>
JavaResult<Result> callUtility(std::string_view method, const Args&... args) {
    auto result = kUtilityClass.callStatic<Result>(method, args...);
    if (result.status == JavaStatus::NoMethod) log::warn("jni: {} function not found.", method);
    return result;
}

}  // namespace qan
