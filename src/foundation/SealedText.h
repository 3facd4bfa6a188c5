// Authenticated encryption of a short secret under this installation's key, for the settings store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A marker, then the Base64 of nonce, tag and cipher text (ChaCha20-Poly1305). Nothing when there is no key.
std::optional<std::string> SealText(std::string_view secret);

/// Whether the text bears the marker. It may still be damaged.
bool IsSealedText(std::string_view text);

/// Nothing when the text was changed or sealed under another key.
std::optional<std::string> UnsealText(std::string_view sealed);
