// The double back-key sweep over the gallery's entries (see BackKeys.cpp).
#pragma once

#include <string>
#include <vector>

#include "support/Scenario.h"

namespace gallery {

/// Tells whether, on every entry with a popup open, two quick presses of the back key closed one popup and left the
/// screen as it was. Runs `jobs` processes at once.
bool SweepBackKeys(const std::vector<std::string>& names, const support::Device& device, unsigned jobs);

}  // namespace gallery
