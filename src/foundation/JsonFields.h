// Reads one field of a JSON object that came from a server, which may send a number as text or a text as a number.
#pragma once

#include <json/value.h>

#include <string>

/// A 32-bit whole number, or the leading digits of a text; -1 for anything else.
int JsonToInt(const Json::Value& object, const char* key);

/// A text, or a 32-bit whole number in decimal; empty for anything else.
std::string JsonToString(const Json::Value& object, const char* key);
