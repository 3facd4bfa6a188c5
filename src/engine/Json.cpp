/*
 * Reads JSON leniently: text that does not parse gives null, and the typed getters go through
 * member, which gives null for a missing key or a value that is no object. Lookups can therefore
 * be nested without checks, and end in a fallback or an empty value.
 */
#include "engine/Json.h"

#include <json/reader.h>

#include <cmath>
#include <limits>
#include <memory>

namespace engine::json {

Json::Value parse(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return root;
    } catch (const Json::Exception&) {
        // Nested too deeply.
    }
    return {};
}

const Json::Value& member(const Json::Value& object, const char* key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

const Json::Value& array(const Json::Value& object, const char* key) {
    // Static, because the caller gets a reference that must outlive the call.
    static const Json::Value empty(Json::arrayValue);
    const Json::Value& value = member(object, key);
    return value.isArray() ? value : empty;
}

float number(const Json::Value& object, const char* key, float fallback) {
    const Json::Value& value = member(object, key);
    // Compared as a double, before narrowing: 1e300 is numeric but beyond a float, so it gives the
    // fallback.
    const bool fits = value.isNumeric() && std::abs(value.asDouble()) <= std::numeric_limits<float>::max();
    return fits ? value.asFloat() : fallback;
}

int integer(const Json::Value& object, const char* key, int fallback) {
    const Json::Value& value = member(object, key);
    // A whole number written as 3.0 counts as an integer; 3.5 gives the fallback.
    return value.isInt() ? value.asInt() : fallback;
}

std::string text(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    return value.isString() ? value.asString() : std::string();
}

bool flag(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    return value.isBool() && value.asBool();
}

}  // namespace engine::json
