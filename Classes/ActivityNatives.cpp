// What a Java shell calls: the load hook, and the native methods of org.qan.QanActivity and org.qan.QanRenderer.
// All but the load hook must be called on the GL thread, which is the game's main thread.

#include <algorithm>

#include "QNApplication.h"
#include "core/Scheduler.h"
#include "input/TextInput.h"
#include "io/Credentials.h"
#include "io/Files.h"
#include "java/JavaClass.h"
#include "java/JniBackend.h"
#include "java/JniStrings.h"

using namespace qan;

namespace {

constexpr JavaClass kActivityClass("org/qan/QanActivity");
constexpr std::array kTouchPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};

Activity& activity() {
    return Activity::sharedInstance();
}

std::vector<TouchPoint> readTouches(JNIEnv& env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    std::vector<TouchPoint> touches;
    if (!ids || !xs || !ys) return touches;
    const jsize count = std::min({env.GetArrayLength(ids), env.GetArrayLength(xs), env.GetArrayLength(ys)});
    for (jsize index = 0; index < count; ++index) {
        TouchPoint& touch = touches.emplace_back();
        env.GetIntArrayRegion(ids, index, 1, &touch.id);
        env.GetFloatArrayRegion(xs, index, 1, &touch.location.x);
        env.GetFloatArrayRegion(ys, index, 1, &touch.location.y);
    }
    return touches;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JavaBridge::sharedInstance().setBackend(std::make_shared<JniBackend>(*vm));
    // The SDK's callbacks post from threads of their own, which must find the scheduler already made.
    Scheduler::sharedInstance();
    return JNI_VERSION_1_4;
}

/// Comes before the renderer's first init.
JNIEXPORT void JNICALL Java_org_qan_QanActivity_nativeCreate(JNIEnv* env, jclass, jstring packageRoot,
                                                             jstring writablePath) {
    Files::sharedInstance().setPackageRoot(fromJavaString(*env, packageRoot));
    Files::sharedInstance().setWritablePath(fromJavaString(*env, writablePath));
    Credentials::sharedInstance().useKeyring();
    TextInput::sharedInstance().setKeyboardSwitch(
        [](std::optional<Rect> field) { kActivityClass.callStatic("showKeyboard", field.has_value()); });
}

JNIEXPORT void JNICALL Java_org_qan_QanActivity_nativePause(JNIEnv*, jclass) {
    activity().pause();
}

JNIEXPORT void JNICALL Java_org_qan_QanActivity_nativeResume(JNIEnv*, jclass) {
    activity().resume();
}

/// In g, and seconds.
JNIEXPORT void JNICALL Java_org_qan_QanActivity_nativeAccelerate(JNIEnv*, jclass, jdouble x, jdouble y, jdouble z,
                                                                 jdouble timestamp) {
    activity().accelerate(x, y, z, timestamp);
}

JNIEXPORT jboolean JNICALL Java_org_qan_QanRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    return activity().surfaceCreated(width, height, QNApplication::make);
}

JNIEXPORT void JNICALL Java_org_qan_QanRenderer_nativeResize(JNIEnv*, jclass, jint width, jint height) {
    activity().surfaceResized(width, height);
}

JNIEXPORT void JNICALL Java_org_qan_QanRenderer_nativeRender(JNIEnv*, jclass) {
    activity().frame();
}

/// The link has threads of its own and needs no tick from the renderer.
JNIEXPORT void JNICALL Java_org_qan_QanRenderer_nativeNetworkTick(JNIEnv*, jclass) {}

/// `phase` is a position in `kTouchPhases`.
JNIEXPORT void JNICALL Java_org_qan_QanRenderer_nativeTouches(JNIEnv* env, jclass, jint phase, jintArray ids,
                                                              jfloatArray xs, jfloatArray ys) {
    const auto index = static_cast<size_t>(phase);
    if (index < kTouchPhases.size()) activity().touches(kTouchPhases[index], readTouches(*env, ids, xs, ys));
}

JNIEXPORT void JNICALL Java_org_qan_QanRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    activity().insertText(fromJavaString(*env, text));
}

JNIEXPORT void JNICALL Java_org_qan_QanRenderer_nativeComposeText(JNIEnv* env, jclass, jstring text) {
    activity().composeText(fromJavaString(*env, text));
}

JNIEXPORT void JNICALL Java_org_qan_QanRenderer_nativeDeleteBackward(JNIEnv*, jclass) {
    activity().deleteBackward();
}

}  // extern "C"
