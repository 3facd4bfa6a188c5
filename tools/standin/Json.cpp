/*
 * Wraps the JSON library so that bad input never surfaces as an error: parsing falls back to an
 * empty object, and reading a member falls back to the value already in `out`.
 */
#include "standin/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace standin {

Json::Value ParseObject(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr) && value.isObject()) return value;
    } catch (const Json::Exception&) {
        // Nesting too deep is reported this way.
    }
    return {Json::objectValue};
}

std::string ToText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

std::string ObjectOf(const char* key, const Json::Value& value) {
    Json::Value object;
    object[key] = value;
    return ToText(object);
}

void ReadMember(const Json::Value& object, const char* key, int& out) {
    // A missing key reads as null and fails the test. `isInt` also checks the range, so `asInt`
    // cannot throw.
    if (object[key].isInt()) out = object[key].asInt();
}

void ReadMember(const Json::Value& object, const char* key, std::string& out) {
    if (object[key].isString()) out = object[key].asString();
}

}  // namespace standin
