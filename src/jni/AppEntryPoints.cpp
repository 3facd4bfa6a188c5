// The native methods of the activity and of the picture picker. Each only converts its arguments.
#include <jni.h>

#include <memory>

#include "app/platform/NativeEvents.h"
#include "jni/JniBridge.h"
#include "jni/JniText.h"

extern "C" {

// The Java machine calls this while loading the library, so the bridge is in place before any of
// the methods below can run. The version returned must be one the machine supports, or loading
// fails.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    engine::JavaBridge::setInstance(std::make_unique<jni::JniBridge>(machine));
    return jni::JniBridge::kVersion;
}

// Java finds these functions by package, class and method name, so renaming either side alone
// breaks the call.
JNIEXPORT void JNICALL Java_org_vantax_cpp_AppActivity_nativeOnNetChange(JNIEnv*, jobject, jint status) {
    native::OnNetChange(status);
}

JNIEXPORT void JNICALL Java_org_vantax_cpp_AppActivity_nativeOnSetNetType(JNIEnv*, jobject, jint kind) {
    native::OnSetNetType(kind);
}

// Logging out is passed on as a press of the back key.
JNIEXPORT void JNICALL Java_org_vantax_cpp_AppActivity_nativeOnLogoutGame(JNIEnv*, jobject, jint code) {
    native::OnBackKey(code);
}

JNIEXPORT void JNICALL Java_org_vantax_cpp_AppActivity_nativeOnEnterRoom(JNIEnv*, jobject, jint room) {
    native::OnEnterRoom(room);
}

JNIEXPORT void JNICALL Java_org_vantax_cpp_ImageCrop_onImageSaved(JNIEnv* env, jobject, jstring path) {
    native::OnImageSaved(jni::ToUtf8(env, path));
}

}  // extern "C"
