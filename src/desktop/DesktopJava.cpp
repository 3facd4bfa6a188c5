/*
 * Keeps a table of C++ functions under text keys and answers the engine's Java calls from it. The
 * three ways to define a method all end in one map entry, and static and instance calls share one
 * lookup, so a method is defined once for both.
 */
#include "desktop/DesktopJava.h"

#include <utility>

namespace desktop {
namespace {

// The signature is part of the key, so overloads of one name have separate answers.
std::string KeyOf(const engine::JavaMethod& method) {
    return std::string(method.className).append(".").append(method.name).append(method.signature);
}

}  // namespace

void DesktopJava::Define(const engine::JavaMethod& method, Answer answer) {
    m_answers[KeyOf(method)] = std::move(answer);
}

void DesktopJava::DefineAction(const engine::JavaMethod& method, std::function<void(Arguments)> action) {
    Define(method, [action = std::move(action)](Arguments arguments) {
        action(arguments);
        return engine::JavaValue();
    });
}

void DesktopJava::DefineConstant(const engine::JavaMethod& method, engine::JavaValue result) {
    Define(method, [result = std::move(result)](Arguments) { return result; });
}

bool DesktopJava::hasStaticMethod(const engine::JavaMethod& method) {
    return m_answers.contains(KeyOf(method));
}

std::optional<engine::JavaValue> DesktopJava::invokeStatic(const engine::JavaMethod& method, Arguments arguments) {
    const auto answer = m_answers.find(KeyOf(method));
    // An undefined method gives no value at all, unlike a defined one whose result is empty.
    if (answer == m_answers.end()) return std::nullopt;
    return answer->second(arguments);
}

std::optional<engine::JavaValue> DesktopJava::invoke(const engine::JavaObject&, const engine::JavaMethod& method,
                                                     Arguments arguments) {
    return invokeStatic(method, arguments);
}

}  // namespace desktop
