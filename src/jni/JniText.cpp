#include "jni/JniText.h"

namespace jni {
namespace {

constexpr char kStringClass[] = "java/lang/String";
constexpr char kCharset[] = "UTF-8";

}  // namespace

std::string ToUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    const jmethodID getBytes = env->GetMethodID(env->FindClass(kStringClass), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(kCharset)));
    if (env->ExceptionCheck()) return {};
    const jsize length = env->GetArrayLength(bytes);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

jstring NewString(JNIEnv* env, std::string_view utf8) {
    LocalFrame frame(env);
    const auto length = static_cast<jsize>(utf8.size());
    const jbyteArray bytes = env->NewByteArray(length);
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));
    const jclass stringClass = env->FindClass(kStringClass);
    const jmethodID construct = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(
        frame.EndWith(env->NewObject(stringClass, construct, bytes, env->NewStringUTF(kCharset))));
}

}  // namespace jni
