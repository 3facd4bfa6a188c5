// Holds the texts that the client showed to the script of their reader: a text shown to a reader of simplified
// characters must be one that a traditional-to-simplified conversion leaves alone, and the other way round. Owned by
// whoever checks; each conversion is opened once a process.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace support {

enum class ReaderScript { kSimplified, kTraditional };

/// The text as the reader's script would write it.
std::string InScript(std::string_view text, ReaderScript script);

/// The texts that are not written in the reader's script, each beside its form in that script, as in
/// `"开 (開)"`; deliberate exceptions aside. The parts of a text that are `data`, such as a name that the server sent,
/// stand as they were sent, and only the rest of the text is held to the script.
std::vector<std::string> TextsOutOfScript(const std::set<std::string>& texts, ReaderScript script,
                                          std::vector<std::string> data = {});

}  // namespace support
