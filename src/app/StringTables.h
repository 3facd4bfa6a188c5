// The built-in texts and script-dependent picture names, by key. Screens read them through `LocalizedIt`.
#pragma once

#include <map>
#include <string>

enum class Script { kSimplified, kTraditional };

/// A value is a text, a sprite frame's name behind a '#', or the path of a picture file.
using StringTable = std::map<std::string, std::string>;

/// Both scripts' tables have the same keys.
StringTable BuildStringTable(Script script);
