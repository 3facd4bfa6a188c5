/*
 * Blurs an RGBA buffer in place, first along the rows and then, on that result, along the columns.
 * stackblur checks the input and allocates one scratch ring, stackblurJob picks the lines of its
 * share, and BlurLine slides a weighted window along each. All shares use the same ring, so they
 * have to run one after another.
 */
#include "widgets/StackBlur.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t kChannels = 4;
constexpr unsigned kSmallestRadius = 2;
constexpr unsigned kLargestRadius = 254;

/// A row or a column: `length` pixels, `stride` bytes apart.
struct Line {
    std::uint8_t* first;
    std::size_t length;
    std::size_t stride;

    // An index past the end reads the last pixel. The length must not be 0, or the subtraction
    // would wrap; stackblur turns empty input away.
    std::uint8_t* operator[](std::size_t index) const { return first + std::min(index, length - 1) * stride; }
};

/// The window of one channel. Moving it on lowers the weights of `leaving` by one and raises those of `entering`.
struct Sums {
    std::uint32_t weighted = 0;
    std::uint32_t leaving = 0;   // The centre and the pixels before it.
    std::uint32_t entering = 0;  // The pixels after the centre.
};

/// `stack` is a ring of the window's pixels as they were, since the line is overwritten behind the centre.
void BlurLine(Line line, std::size_t radius, std::uint8_t* stack) {
    const std::size_t window = 2 * radius + 1;
    // The weights rise to radius + 1 and fall again: for radius 2 they are 1, 2, 3, 2, 1, which
    // add up to 9. At radius 254 the weighted sum peaks at 255 * 65025, well within 32 bits.
    const auto totalWeight = static_cast<std::uint32_t>((radius + 1) * (radius + 1));

    std::array<Sums, kChannels> channels;
    for (std::size_t slot = 0; slot < window; ++slot) {
        // Slots before the centre repeat the first pixel: with radius 2, slots 0 to 2 hold pixel
        // 0, and slots 3 and 4 hold pixels 1 and 2.
        const std::uint8_t* pixel = line[slot < radius ? 0 : slot - radius];
        for (std::size_t c = 0; c < kChannels; ++c) {
            stack[slot * kChannels + c] = pixel[c];
            channels[c].weighted += pixel[c] * std::min(slot + 1, window - slot);
            (slot <= radius ? channels[c].leaving : channels[c].entering) += pixel[c];
        }
    }

    std::size_t oldestSlot = 0;
    std::size_t nextCentreSlot = radius + 1;
    for (std::size_t i = 0; i < line.length; ++i) {
        std::uint8_t* out = line[i];
        const std::uint8_t* incoming = line[i + radius + 1];
        std::uint8_t* oldest = stack + oldestSlot * kChannels;
        const std::uint8_t* nextCentre = stack + nextCentreSlot * kChannels;
        for (std::size_t c = 0; c < kChannels; ++c) {
            Sums& sums = channels[c];
            const std::uint8_t added = incoming[c];
            out[c] = static_cast<std::uint8_t>(sums.weighted / totalWeight);
            // Needs the old side sums, so it comes before their updates. With radius 2 and window
            // a to e, it takes off a, b and c once and adds d, e and the new pixel once.
            sums.weighted += sums.entering + added - sums.leaving;
            // The difference may be negative; unsigned wrap-around still leaves the right sum.
            sums.leaving += nextCentre[c] - oldest[c];
            sums.entering += added - nextCentre[c];
            oldest[c] = added;
        }
        if (++oldestSlot == window) oldestSlot = 0;
        if (++nextCentreSlot == window) nextCentreSlot = 0;
    }
}

}  // namespace

void stackblur(std::span<std::uint8_t> pixels, unsigned width, unsigned height, unsigned radius, int cores) {
    if (radius < kSmallestRadius || radius > kLargestRadius) return;
    if (pixels.empty() || pixels.size() != std::size_t{width} * height * kChannels) return;
    std::vector<std::uint8_t> stack((2 * radius + 1) * kChannels);
    for (BlurPass pass : {BlurPass::kRows, BlurPass::kColumns}) {
        for (int core = 0; core < cores; ++core) stackblurJob(pixels, width, height, radius, cores, core, pass, stack);
    }
}

void stackblurJob(std::span<std::uint8_t> pixels, unsigned width, unsigned height, unsigned radius, int cores, int core,
                  BlurPass pass, std::span<std::uint8_t> stack) {
    const std::size_t rowBytes = width * kChannels;
    const std::size_t lines = pass == BlurPass::kRows ? height : width;
    // Each share starts where the one before ends, so no line is missed or blurred twice: 10 lines
    // in 4 shares split at 2, 5 and 7.
    for (std::size_t i = core * lines / cores; i < (core + 1) * lines / cores; ++i) {
        const Line line = pass == BlurPass::kRows ? Line{&pixels[i * rowBytes], width, kChannels}
                                                  : Line{&pixels[i * kChannels], height, rowBytes};
        BlurLine(line, radius, stack.data());
    }
}
