// The native methods of the billing plugin. Each only converts its arguments.
#include <jni.h>

#include "jni/JniText.h"
#include "shop/billing/BillingEvents.h"

namespace {

// Keeps a missing text apart from an empty one: a null from Java becomes an empty optional, while
// "" becomes an optional holding an empty string. The null test comes first, so ToUtf8 is only
// given a real string.
PluginText Read(JNIEnv* env, jstring text) {
    return text ? PluginText(jni::ToUtf8(env, text)) : std::nullopt;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_PayPlugin_GooglePlayIABPlugin_nativeOnReceiveItemInfo(JNIEnv* env, jobject,
                                                                                      jstring descriptions) {
    native::OnReceiveItemInfo(Read(env, descriptions));
}

JNIEXPORT void JNICALL Java_org_PayPlugin_GooglePlayIABPlugin_nativeOnPurchased(JNIEnv* env, jobject, jstring purchase,
                                                                                jstring signature) {
    // Purchase and signature are read independently, so either can be missing while the other is
    // present. Both are handed on as they came; nothing is checked at this point.
    native::OnPurchased(Read(env, purchase), Read(env, signature));
}

JNIEXPORT void JNICALL Java_org_PayPlugin_GooglePlayIABPlugin_nativeOnRestore(JNIEnv* env, jobject, jstring purchase,
                                                                              jstring signature) {
    native::OnRestore(Read(env, purchase), Read(env, signature));
}

JNIEXPORT void JNICALL Java_org_PayPlugin_GooglePlayIABPlugin_nativeOnFailed(JNIEnv* env, jobject, jstring productId,
                                                                             jstring message) {
    // Product and message may each be absent, and the receiver gets that difference too.
    native::OnFailed(Read(env, productId), Read(env, message));
}

JNIEXPORT void JNICALL Java_org_PayPlugin_GooglePlayIABPlugin_nativeOnVerify(JNIEnv* env, jobject,
                                                                             jstring purchaseData) {
    native::OnVerify(Read(env, purchaseData));
}

}  // extern "C"
