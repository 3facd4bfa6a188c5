// The double-tap sweep over the gallery's entries (see DoubleTaps.cpp).
#pragma once

#include <string>
#include <vector>

#include "support/Scenario.h"

namespace gallery {

/// Tells whether every entry took each double tap as one. Runs `jobs` processes at once.
bool SweepDoubleTaps(const std::vector<std::string>& names, const support::Device& device, unsigned jobs);

}  // namespace gallery
