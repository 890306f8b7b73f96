/*
 * Carries a call through JNI: `call` gets the thread's environment and opens a frame for local
 * references, then `perform` finds the class, the receiver and the method, converts the arguments
 * and invokes. Two visitors tie C++ types to JNI: `ArgumentConverter` makes a `jvalue` of an
 * argument, and `Invoker` picks the function by the alternative that the result holds. JNI permits
 * few calls while an exception is pending, so `perform` checks with `caught` between its steps.
 */
#include "java/JniBackend.h"

#include "core/Log.h"
#include "java/JniStrings.h"

namespace qan {
namespace {

// Room for the references of one call. Popping the frame frees them together, after a failure too.
constexpr jint kLocalReferences = 32;

/// Forgets a pending exception, and tells whether there was one.
bool caught(JNIEnv& env) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

// The union member set here must fit the type in the method's signature, because the VM reads the
// argument by that signature.
struct ArgumentConverter {
    JNIEnv& env;

    jvalue operator()(JavaVoid) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(double number) const { return {.d = number}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
    jvalue operator()(const JavaStrings& texts) const {
        const auto size = static_cast<jsize>(texts.size());
        const jobjectArray array = env.NewObjectArray(size, env.FindClass("java/lang/String"), nullptr);
        // A failed allocation gives a null array and a pending exception, which `perform` reports
        // as `Threw`.
        for (jsize index = 0; array && index < size; ++index) {
            const jstring text = toJavaString(env, texts[static_cast<size_t>(index)]);
            env.SetObjectArrayElement(array, index, text);
            // Without this, a long list would use up the frame's 32 references.
            env.DeleteLocalRef(text);
        }
        return {.l = array};
    }
};

/// Calls a method, choosing JNI's function by the type of the result that it is given.
struct Invoker {
    JNIEnv& env;
    jclass owner;
    jobject instance;  // Null for a static method.
    jmethodID method;
    const jvalue* arguments;

    template <typename OnClass, typename OnInstance>
    auto invoke(OnClass onClass, OnInstance onInstance) const {
        return instance ? (env.*onInstance)(instance, method, arguments) : (env.*onClass)(owner, method, arguments);
    }

    void operator()(JavaVoid&) const { invoke(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA); }
    void operator()(bool& flag) const { flag = invoke(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA); }
    void operator()(int& number) const { number = invoke(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA); }
    void operator()(double& number) const {
        number = invoke(&JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallDoubleMethodA);
    }
    void operator()(std::string& text) const {
        const jobject string = invoke(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA);
        // `fromJavaString` calls the VM itself, so it must not start with an exception pending.
        // `perform` clears the exception afterwards.
        if (!env.ExceptionCheck()) text = fromJavaString(env, static_cast<jstring>(string));
    }
    void operator()(JavaStrings&) const {}  // `JavaClass` allows no such result.
};

// Builds the getter's signature from the class: "org/qan/Battery" gives "()Lorg/qan/Battery;". A
// getter that throws counts as `NullInstance`, not as `Threw`.
JavaStatus findInstance(JNIEnv& env, jclass owner, const std::string& className, jobject& instance) {
    const std::string signature = "()L" + className + ";";
    const jmethodID getter = env.GetStaticMethodID(owner, "getInstance", signature.c_str());
    if (caught(env)) return JavaStatus::NoInstanceGetter;
    instance = env.CallStaticObjectMethod(owner, getter);
    return caught(env) || !instance ? JavaStatus::NullInstance : JavaStatus::Ok;
}

JavaStatus perform(JNIEnv& env, const JavaCall& call, JavaValue& result) {
    const bool isStatic = call.receiver == JavaReceiver::Class;
    const jclass owner = env.FindClass(call.className.c_str());
    if (caught(env)) return isStatic ? JavaStatus::NoMethod : JavaStatus::NoInstanceGetter;

    jobject instance = nullptr;
    if (!isStatic) {
        const JavaStatus status = findInstance(env, owner, call.className, instance);
        if (status != JavaStatus::Ok) return status;
    }
    const auto findMethod = isStatic ? &JNIEnv::GetStaticMethodID : &JNIEnv::GetMethodID;
    const jmethodID method = (env.*findMethod)(owner, call.method.c_str(), call.signature.c_str());
    if (caught(env)) return JavaStatus::NoMethod;

    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(std::visit(ArgumentConverter{env}, argument));
        if (caught(env)) return JavaStatus::Threw;
    }
    // A copy, because `Invoker` chooses by the type it holds, while `result` must stay untouched
    // if the method throws.
    JavaValue answer = result;
    std::visit(Invoker{env, owner, instance, method, arguments.data()}, answer);
    if (caught(env)) return JavaStatus::Threw;
    result = std::move(answer);
    return JavaStatus::Ok;
}

}  // namespace

JavaStatus JniBackend::call(const JavaCall& call, JavaValue& result) {
    JNIEnv* env = nullptr;
    if (m_vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) {
        log::error("{} was called on a thread that does not belong to the Java VM", call.method);
        return JavaStatus::NoMethod;
    }
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        // A failed push leaves an `OutOfMemoryError` pending and no frame to pop.
        env->ExceptionClear();
        return JavaStatus::Threw;
    }
    const JavaStatus status = perform(*env, call, result);
    // Runs whatever `perform` returned. The answer is C++ data by now, so it needs none of the
    // freed references.
    env->PopLocalFrame(nullptr);
    if (status == JavaStatus::Threw) log::warn("jni: {}.{} threw an exception", call.className, call.method);
    return status;
}

}  // namespace qan
