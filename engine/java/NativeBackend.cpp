/*
 * Looks for a call among the defined methods by a key such as "org/qan/Battery.level()I", and only
 * then by its class among the catch-all handlers.
 */
#include "java/NativeBackend.h"

namespace qan {

void NativeBackend::defineOthers(const JavaClass& owner, Handler handler) {
    m_others[std::string(owner.name())] = std::move(handler);
}

JavaStatus NativeBackend::call(const JavaCall& call, JavaValue& result) {
    const auto method = m_methods.find(keyOf(call.className, call.method, call.signature));
    if (method != m_methods.end()) {
        result = method->second(call.arguments);
        return JavaStatus::Ok;
    }
    const auto handler = m_others.find(call.className);
    if (handler == m_others.end()) return JavaStatus::NoMethod;
    // The handler gives nothing back, so `result` keeps the value that it came in with.
    handler->second(call);
    return JavaStatus::Ok;
}

std::string NativeBackend::keyOf(std::string_view className, std::string_view method, std::string_view signature) {
    return std::string(className).append(".").append(method).append(signature);
}

}  // namespace qan
