#include "engine/platform/JavaBridge.h"

#include <utility>

namespace engine {
namespace {

class NoJava final : public JavaBridge {
public:
    bool hasStaticMethod(const JavaMethod&) override { return false; }

protected:
    std::optional<JavaValue> invokeStatic(const JavaMethod&, Arguments) override { return std::nullopt; }
    std::optional<JavaValue> invoke(const JavaObject&, const JavaMethod&, Arguments) override { return std::nullopt; }
};

/// Never destroyed: by the time static objects go, what a back end stands on may be gone.
std::unique_ptr<JavaBridge>& theBackEnd() {
    static auto* backEnd = new std::unique_ptr<JavaBridge>;
    return *backEnd;
}

}  // namespace

JavaBridge* JavaBridge::getInstance() {
    static NoJava noJava;
    return theBackEnd() ? theBackEnd().get() : &noJava;
}

void JavaBridge::setInstance(std::unique_ptr<JavaBridge> backEnd) {
    theBackEnd() = std::move(backEnd);
}

}  // namespace engine
