// Converts between Java strings and UTF-8. JNI's own "UTF" functions use a modified encoding, which breaks the emoji in
// a nickname or a file name and aborts on malformed bytes, so these go through Java's codec.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace jni {

/// Empty for a null string.
std::string ToUtf8(JNIEnv* env, jstring text);

/// A new local reference; null, with an exception pending, when memory has run out.
jstring NewString(JNIEnv* env, std::string_view utf8);

/// Releases, when it ends, every local reference made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env), m_pushed(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    ~LocalFrame() { EndWith(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    /// Ends the frame now, and carries one reference over to the frame outside.
    jobject EndWith(jobject kept) {
        if (!m_pushed) return kept;
        m_pushed = false;
        return m_env->PopLocalFrame(kept);
    }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* m_env;
    bool m_pushed;
};

}  // namespace jni
