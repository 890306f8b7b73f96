/*
 * Moves text between C++ and Java as UTF-8 byte arrays, through `String.getBytes` and the `String`
 * constructor that takes a charset name. Both functions work in a local frame of their own, and
 * leave an exception pending for the caller to handle.
 */
#include "java/JniStrings.h"

namespace qan {
namespace {

// `toJavaString` needs all four: the byte array, the class, the charset name and the new string.
constexpr jint kLocalReferences = 4;

}  // namespace

std::string fromJavaString(JNIEnv& env, jstring string) {
    if (!string || env.PushLocalFrame(kLocalReferences) != JNI_OK) return {};
    const jmethodID getBytes = env.GetMethodID(env.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(string, getBytes, env.NewStringUTF("UTF-8")));
    std::string text;
    // After an exception there is no array to measure or copy from.
    if (!env.ExceptionCheck()) {
        const jsize size = env.GetArrayLength(bytes);
        text.resize(static_cast<size_t>(size));
        env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
    }
    env.PopLocalFrame(nullptr);
    return text;
}

jstring toJavaString(JNIEnv& env, std::string_view text) {
    if (env.PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
    const auto size = static_cast<jsize>(text.size());
    jobject string = nullptr;
    if (const jbyteArray bytes = env.NewByteArray(size)) {
        env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        const jclass stringClass = env.FindClass("java/lang/String");
        const jmethodID constructor = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
        string = env.NewObject(stringClass, constructor, bytes, env.NewStringUTF("UTF-8"));
    }
    // Popping with `string` gives a new reference that is valid in the caller's frame; the old one
    // ends with this frame.
    return static_cast<jstring>(env.PopLocalFrame(string));
}

}  // namespace qan
