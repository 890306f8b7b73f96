#pragma once

// Only for the files that define native methods or call the VM.

#include <jni.h>

#include <string>
#include <string_view>

namespace qan {

// These go through real UTF-8. JNI's own conversions use a variant of it, which garbles emoji and rejects bad bytes.

/// Null gives an empty text.
std::string fromJavaString(JNIEnv& env, jstring string);
/// Gives a local reference.
jstring toJavaString(JNIEnv& env, std::string_view text);

}  // namespace qan
