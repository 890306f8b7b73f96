#pragma once

// Only for the file that receives the VM.

#include <jni.h>

#include "java/JavaBridge.h"

namespace qan {

/// Carries the game's calls into the Java VM that loaded the library. The calling thread must belong to that VM. No
/// call leaves a Java reference or a pending exception behind.
///
///     JavaBridge::sharedInstance().setBackend(std::make_shared<JniBackend>(*vm));
class JniBackend : public JavaBackend {
public:
    explicit JniBackend(JavaVM& vm) : m_vm(vm) {}

    JavaStatus call(const JavaCall& call, JavaValue& result) override;

private:
    JavaVM& m_vm;
};

}  // namespace qan
