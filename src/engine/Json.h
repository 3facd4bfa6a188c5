// Reads JSON that may be damaged. Where the library would throw over a value of the wrong kind, these give a fallback.
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace engine::json {

/// Null when the text is not JSON.
Json::Value parse(std::string_view text);

/// Null when `object` is not an object or has no such member.
const Json::Value& member(const Json::Value& object, const char* key);

/// An empty array when the member is anything else.
const Json::Value& array(const Json::Value& object, const char* key);

float number(const Json::Value& object, const char* key, float fallback = 0);
int integer(const Json::Value& object, const char* key, int fallback = 0);
std::string text(const Json::Value& object, const char* key);
bool flag(const Json::Value& object, const char* key);

}  // namespace engine::json
