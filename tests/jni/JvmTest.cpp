#include "jni/JvmTest.h"

#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <sstream>
#include <utility>

#include "ClassPath.h"
#include "app/platform/SysPublic.h"
#include "engine/Director.h"
#include "jni/JniBridge.h"

extern "C" {

/// This name tells Java that the library "landlord" is linked into the program.
JNIEXPORT jint JNICALL JNI_OnLoad_landlord(JavaVM* machine, void* reserved) {
    JNI_OnLoad(machine, reserved);
    return JNI_VERSION_1_8;  // The least that a linked-in library may ask for.
}

/// The machine frees little, and hides its pointers where the leak checker cannot see them.
const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\n";
}

}  // extern "C"

namespace {

std::mutex s_outputMutex;
std::string s_output;

jint JNICALL CollectOutput(FILE*, const char* format, va_list arguments) {
    char text[2048];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stderr);
    const std::lock_guard lock(s_outputMutex);
    s_output += text;
    return length;
}

/// A process can make only one machine, so all its tests share it.
bool StartMachine() {
    JavaVMOption options[] = {{const_cast<char*>(kClassPathOption)},
                              {const_cast<char*>("-Xcheck:jni")},
                              {const_cast<char*>("-Xint")},
                              {const_cast<char*>("-Xmx32m")},
                              {const_cast<char*>("-XX:+UseSerialGC")},
                              {const_cast<char*>("-XX:-UsePerfData")},
                              {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(CollectOutput)}};
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = std::size(options), .options = options};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    return JNI_CreateJavaVM(&machine, &env, &arguments) == JNI_OK &&
           jni::JniBridge(machine).callStatic({"test/Calls", "load", "()V"}).has_value();
}

}  // namespace

void JvmTest::SetUp() {
    static const bool started = StartMachine();
    ASSERT_TRUE(started);
    TakeCalls();
}

void JvmTest::TearDown() {
    kfSysPublic::destroyInstance();
    engine::director().shutdown();
    const std::lock_guard lock(s_outputMutex);
    EXPECT_EQ(std::exchange(s_output, {}), "");
}

std::vector<std::string> JvmTest::TakeCalls() {
    const engine::JavaMethod take{"test/Calls", "take", "()Ljava/lang/String;"};
    std::istringstream lines(engine::JavaBridge::getInstance()->callStaticFor<std::string>(take).value_or(""));
    std::vector<std::string> calls;
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    return calls;
}
