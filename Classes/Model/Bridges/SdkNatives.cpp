// The native methods of the SDK's Java class.

#include "Bridges/ThirdPartySdk.h"
#include "java/JniStrings.h"

using qan::ThirdPartySdk;

extern "C" {

JNIEXPORT void JNICALL Java_com_mintfox_Qan_Qan_loginResult(JNIEnv* env, jobject, jstring accountId, jstring) {
    ThirdPartySdk::loginResult(qan::fromJavaString(*env, accountId));
}

JNIEXPORT void JNICALL Java_com_mintfox_Qan_Qan_loginFail(JNIEnv*, jobject, jint code) {
    ThirdPartySdk::loginFail(code);
}

JNIEXPORT void JNICALL Java_com_mintfox_Qan_Qan_changeResult(JNIEnv* env, jobject, jstring accountId, jstring) {
    ThirdPartySdk::changeResult(qan::fromJavaString(*env, accountId));
}

JNIEXPORT void JNICALL Java_com_mintfox_Qan_Qan_notLogin(JNIEnv*, jobject) {
    ThirdPartySdk::notLogin();
}

/// The SDK calls this, but only the player's own setting decides about music.
JNIEXPORT void JNICALL Java_com_mintfox_Qan_Qan_setMusic(JNIEnv*, jobject) {}

}  // extern "C"
