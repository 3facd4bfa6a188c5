/*
 * Calls Java methods from C++ and turns arguments and results into the engine's own value types.
 * Every call takes the same path: get the thread's environment, open a frame for local references,
 * look up class and method, convert the arguments, call, then clear any exception. Failure at any
 * of these steps yields an empty optional, so no Java exception stays pending after a call.
 * Objects that are returned become global references, because local ones end with the frame.
 */
#include "jni/JniBridge.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "jni/JniText.h"

namespace jni {
namespace {

using engine::JavaMethod;
using engine::JavaObject;
using engine::JavaValue;

/// A thread that ends while attached keeps the machine from shutting down.
struct Attachment {
    JavaVM* machine = nullptr;

    // Runs at thread end, and only detaches a thread that was attached here.
    ~Attachment() {
        if (machine) machine->DetachCurrentThread();
    }
};

/// Null when the thread cannot be attached.
JNIEnv* EnvOfThisThread(JavaVM* machine) {
    void* env = nullptr;
    // A thread the machine already knows is used as it is and never detached by this code; a Java
    // thread must not be.
    if (machine->GetEnv(&env, JniBridge::kVersion) == JNI_OK) return static_cast<JNIEnv*>(env);
    if (machine->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    thread_local Attachment attachment;
    attachment.machine = machine;
    return static_cast<JNIEnv*>(env);
}

/// Whether an exception was pending. No other call may be made until it has been cleared.
bool ClearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    if (pending) env->ExceptionClear();
    return pending;
}

/// A method that has been looked up, and what to call it on: `object`, or the class when that is null.
struct Target {
    jclass type = nullptr;
    jmethodID method = nullptr;
    jobject object = nullptr;
};

std::optional<Target> LookUp(JNIEnv* env, const JavaMethod& method, jobject object) {
    const jclass type = env->FindClass(std::string(method.className).c_str());
    // A failed FindClass leaves no class to test against, so the exception is checked before
    // IsInstanceOf.
    if (ClearException(env) || (object && !env->IsInstanceOf(object, type))) return std::nullopt;
    const std::string name(method.name);
    const std::string signature(method.signature);
    const jmethodID id = object ? env->GetMethodID(type, name.c_str(), signature.c_str())
                                : env->GetStaticMethodID(type, name.c_str(), signature.c_str());
    if (ClearException(env)) return std::nullopt;
    return Target{type, id, object};
}

jvalue ToJava(JNIEnv* env, const JavaValue& value) {
    // Starts at zero, so a value that matches none of the cases below is passed as null or 0.
    jvalue converted{};
    if (const auto* flag = std::get_if<bool>(&value)) converted.z = *flag ? JNI_TRUE : JNI_FALSE;
    if (const auto* number = std::get_if<int>(&value)) converted.i = *number;
    if (const auto* text = std::get_if<std::string>(&value)) converted.l = NewString(env, *text);
    if (const auto* object = std::get_if<JavaObject>(&value)) converted.l = static_cast<jobject>(object->handle.get());
    return converted;
}

JavaObject Keep(JavaVM* machine, JNIEnv* env, jobject local) {
    if (!local) return {};
    // The last copy may be dropped on any thread, and an environment is valid only on its own. The
    // machine is captured instead, and the environment fetched at release.
    const auto release = [machine](void* global) {
        if (JNIEnv* current = EnvOfThisThread(machine)) current->DeleteGlobalRef(static_cast<jobject>(global));
    };
    return {std::shared_ptr<void>(env->NewGlobalRef(local), release)};
}

JavaValue Call(JavaVM* machine, JNIEnv* env, const Target& target, std::string_view resultType, const jvalue* values) {
    // Takes the instance and the static variant of one JNI function and picks by whether the
    // target has an object.
    const auto call = [&](auto onObject, auto onClass) {
        return target.object ? (env->*onObject)(target.object, target.method, values)
                             : (env->*onClass)(target.type, target.method, values);
    };
    if (resultType == "V") {
        call(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
        return {};
    }
    if (resultType == "Z") return call(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != JNI_FALSE;
    if (resultType == "I") return int{call(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA)};

    const jobject result = call(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
    // After an exception the result means nothing and must not be converted. The exception stays
    // pending for Invoke to clear.
    if (env->ExceptionCheck()) return {};
    if (resultType == "Ljava/lang/String;") return ToUtf8(env, static_cast<jstring>(result));
    return Keep(machine, env, result);
}

std::optional<JavaValue> Invoke(JavaVM* machine, const JavaMethod& method, jobject object,
                                engine::JavaBridge::Arguments arguments) {
    JNIEnv* env = EnvOfThisThread(machine);
    if (!env) return std::nullopt;
    // Covers the class, the converted strings and the raw result, so repeated calls from a
    // long-running native thread do not pile up local references.
    const LocalFrame frame(env);
    const auto target = LookUp(env, method, object);
    if (!target) return std::nullopt;

    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        values.push_back(ToJava(env, argument));
        // Creating a Java string can throw, and the method must not be called with that exception
        // pending.
        if (ClearException(env)) return std::nullopt;
    }
    // What follows the closing bracket is the result type: "(ILjava/lang/String;)V" gives "V".
    const std::string_view resultType = method.signature.substr(method.signature.find(')') + 1);
    JavaValue result = Call(machine, env, *target, resultType, values.data());
    if (ClearException(env)) {
        engine::logWarning("the Java method ", method.name, " threw an exception");
        return std::nullopt;
    }
    return result;
}

}  // namespace

bool JniBridge::hasStaticMethod(const JavaMethod& method) {
    JNIEnv* env = EnvOfThisThread(m_machine);
    if (!env) return false;
    const LocalFrame frame(env);
    return LookUp(env, method, nullptr).has_value();
}

std::optional<JavaValue> JniBridge::invokeStatic(const JavaMethod& method, Arguments arguments) {
    return Invoke(m_machine, method, nullptr, arguments);
}

std::optional<JavaValue> JniBridge::invoke(const JavaObject& object, const JavaMethod& method, Arguments arguments) {
    // Without this test a null object would make LookUp search for a static method instead.
    if (!object.handle) return std::nullopt;
    return Invoke(m_machine, method, static_cast<jobject>(object.handle.get()), arguments);
}

}  // namespace jni
