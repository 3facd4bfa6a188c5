// Puts what the server says in its own words (a refusal's reason, a confirmation) into the reader's script. The
// server writes in simplified characters and its logins carry no language, so the client converts for traditional
// readers. Names are never converted: a player or a prize is called as the server calls it. Engine thread only.
#pragma once

#include <string>
#include <string_view>

/// The text as the reader's script writes it; for simplified readers, and wherever the conversion is not to be had,
/// the text as it came.
std::string ServerWordsForReader(std::string_view text);
