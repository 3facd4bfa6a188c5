// The Java bridge's back end without Java: C++ functions, defined by class, name and signature, answer the calls.
// The bridge owns it once it is installed.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/platform/JavaBridge.h"

namespace desktop {

class DesktopJava final : public engine::JavaBridge {
public:
    using Answer = std::function<engine::JavaValue(Arguments arguments)>;

    /// Replaces an earlier definition.
    void Define(const engine::JavaMethod& method, Answer answer);
    /// For a method without a result.
    void DefineAction(const engine::JavaMethod& method, std::function<void(Arguments arguments)> action);
    /// For a method that does nothing but give this, if anything.
    void DefineConstant(const engine::JavaMethod& method, engine::JavaValue result = {});

    bool hasStaticMethod(const engine::JavaMethod& method) override;

protected:
    std::optional<engine::JavaValue> invokeStatic(const engine::JavaMethod& method, Arguments arguments) override;
    /// Each class has one object at most, so an instance method is answered like a static one.
    std::optional<engine::JavaValue> invoke(const engine::JavaObject& object, const engine::JavaMethod& method,
                                            Arguments arguments) override;

private:
    std::map<std::string, Answer> m_answers;
};

}  // namespace desktop
