#pragma once

#include <memory>

#include "core/Singleton.h"
#include "java/JavaValue.h"

namespace qan {

enum class JavaStatus { Ok, NoMethod, NoInstanceGetter, NullInstance, Threw };

/// Who receives a call: the class itself, or the object that its static `getInstance` gives.
enum class JavaReceiver { Class, Instance };

struct JavaCall {
    JavaReceiver receiver;
    std::string className;
    std::string method;
    std::string signature;
    std::vector<JavaValue> arguments;
};

/// Carries out calls: in a Java VM (`JniBackend`) or in the shell's own code (`NativeBackend`).
class JavaBackend {
public:
    virtual ~JavaBackend() = default;
    /// `result` comes in holding the method's result type, and changes only when the call succeeds.
    virtual JavaStatus call(const JavaCall& call, JavaValue& result) = 0;
};

/// Holds the back end that the shell has installed, for the game to call through `JavaClass`. Without one, every method
/// is missing. Main thread only.
///
///     JavaBridge::sharedInstance().setBackend(std::make_shared<NativeBackend>());
class JavaBridge : public Singleton<JavaBridge, SingletonRank::Service> {
public:
    void setBackend(std::shared_ptr<JavaBackend> backend) { m_backend = std::move(backend); }

    JavaStatus call(const JavaCall& call, JavaValue& result) {
        return m_backend ? m_backend->call(call, result) : JavaStatus::NoMethod;
    }

private:
    std::shared_ptr<JavaBackend> m_backend;
};

}  // namespace qan
