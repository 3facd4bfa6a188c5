// The gallery's check that every text stands clear: inside the box it is written on, off the buttons that are not its
// own and off the other texts, and a tip at the table off the table's buttons.
#pragma once

#include <string>
#include <vector>

namespace support {
class Scenario;
}

namespace gallery {

/// Each fault of the screen shown, with where it is. What moves is judged where it comes to rest, so this steps the
/// scenario by a frame.
std::vector<std::string> TextsOutOfPlace(support::Scenario& game);

}  // namespace gallery
