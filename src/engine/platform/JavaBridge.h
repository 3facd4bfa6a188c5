// Calls the methods of the app's Java layer by class, name and signature. A back end answers the calls: a Java machine,
// or C++ that stands in for one. The program installs the process-wide back end before the engine starts.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A Java object. Only the back end that made it can look inside; it is released with its last copy.
struct JavaObject {
    std::shared_ptr<void> handle;

    bool operator==(const JavaObject&) const = default;
};

/// `void`, `boolean`, `int`, `String` (as UTF-8) or any other object.
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaObject>;

struct JavaMethod {
    /// With slashes, as in "java/lang/String".
    std::string_view className;
    std::string_view name;
    /// As in "(Ljava/lang/String;I)V".
    std::string_view signature;
};

class JavaBridge {
public:
    using Arguments = std::span<const JavaValue>;

    virtual ~JavaBridge() = default;

    /// The installed back end. Without one, every method is missing.
    static JavaBridge* getInstance();
    static void setInstance(std::unique_ptr<JavaBridge> backEnd);

    virtual bool hasStaticMethod(const JavaMethod& method) = 0;

    /// Nothing when the class or the method is missing, or when the method throws.
    std::optional<JavaValue> callStatic(const JavaMethod& method, std::initializer_list<JavaValue> arguments = {}) {
        return invokeStatic(method, arguments);
    }

    /// The same for an instance method of an object that an earlier call returned.
    std::optional<JavaValue> call(const JavaObject& object, const JavaMethod& method,
                                  std::initializer_list<JavaValue> arguments = {}) {
        return invoke(object, method, arguments);
    }

    /// Nothing also when the result is of another type.
    template <typename Result>
    std::optional<Result> callStaticFor(const JavaMethod& method, std::initializer_list<JavaValue> arguments = {}) {
        const auto value = callStatic(method, arguments);
        const auto* result = value ? std::get_if<Result>(&*value) : nullptr;
        return result ? std::optional<Result>(*result) : std::nullopt;
    }

protected:
    virtual std::optional<JavaValue> invokeStatic(const JavaMethod& method, Arguments arguments) = 0;
    virtual std::optional<JavaValue> invoke(const JavaObject& object, const JavaMethod& method,
                                            Arguments arguments) = 0;
};

}  // namespace engine
