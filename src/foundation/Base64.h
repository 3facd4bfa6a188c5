// Standard Base64, in which the settings file holds binary values.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/FileUtils.h"

std::string EncodeBase64(std::span<const std::uint8_t> bytes);

/// Nothing when the text is not Base64.
std::optional<engine::Bytes> DecodeBase64(std::string_view text);
