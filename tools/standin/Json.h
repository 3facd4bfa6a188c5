// The JSON texts that travel inside packets and HTTP responses.
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace standin {

/// An empty object for anything that is not an object.
Json::Value ParseObject(std::string_view text);
std::string ToText(const Json::Value& value);
/// The text of an object with one member.
std::string ObjectOf(const char* key, const Json::Value& value);

/// These leave `out` alone when the member is missing or of another kind.
void ReadMember(const Json::Value& object, const char* key, int& out);
void ReadMember(const Json::Value& object, const char* key, std::string& out);

}  // namespace standin
