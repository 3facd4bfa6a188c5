/*
 * Reads a member by its actual JSON type and converts between number and text where the two
 * differ.
 */
#include "foundation/JsonFields.h"

#include <cstdlib>

#include "engine/Json.h"

namespace {

/// `isInt` alone would also accept 3.0.
bool IsInt32(const Json::Value& value) {
    return value.type() != Json::realValue && value.isInt();
}

}  // namespace

int JsonToInt(const Json::Value& object, const char* key) {
    const Json::Value& member = engine::json::member(object, key);
    // "12abc" gives 12, and a text without leading digits gives 0, not -1. A value beyond 32 bits
    // is cut: "4294967297" gives 1.
    if (member.isString()) return static_cast<int>(std::strtoll(member.asCString(), nullptr, 10));
    return IsInt32(member) ? member.asInt() : -1;
}

std::string JsonToString(const Json::Value& object, const char* key) {
    const Json::Value& member = engine::json::member(object, key);
    return IsInt32(member) ? std::to_string(member.asInt()) : engine::json::text(object, key);
}
