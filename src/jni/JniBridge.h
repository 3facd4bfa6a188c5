// The Java bridge's back end for a real Java machine. It is installed when Java loads the native library, and owned by
// the bridge from then on.
#pragma once

#include <jni.h>

#include "engine/platform/JavaBridge.h"

namespace jni {

/// Looks class and method up afresh at every call, on the calling thread, which it attaches to the machine if need be.
class JniBridge final : public engine::JavaBridge {
public:
    static constexpr jint kVersion = JNI_VERSION_1_6;

    explicit JniBridge(JavaVM* machine) : m_machine(machine) {}

    bool hasStaticMethod(const engine::JavaMethod& method) override;

protected:
    std::optional<engine::JavaValue> invokeStatic(const engine::JavaMethod& method, Arguments arguments) override;
    std::optional<engine::JavaValue> invoke(const engine::JavaObject& object, const engine::JavaMethod& method,
                                            Arguments arguments) override;

private:
    JavaVM* m_machine;
};

}  // namespace jni
