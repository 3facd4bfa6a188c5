// Stack Blur: each channel becomes the mean of its neighbours under triangular weights, along the rows and then along
// the columns. Running sums make the cost independent of the radius.
#pragma once

#include <cstdint>
#include <span>

enum class BlurPass { kRows = 1, kColumns = 2 };

/// Blurs RGBA pixels in place, repeating the edge pixels outwards. A radius outside 2 to 254 changes nothing.
/// The work is cut into `cores` shares, all of which the calling thread does.
void stackblur(std::span<std::uint8_t> pixels, unsigned width, unsigned height, unsigned radius, int cores = 1);

/// One share of one pass. `stack` is scratch space for 2 * radius + 1 pixels.
void stackblurJob(std::span<std::uint8_t> pixels, unsigned width, unsigned height, unsigned radius, int cores, int core,
                  BlurPass pass, std::span<std::uint8_t> stack);
