// What the fuzz targets share. A target is one source file that defines `fuzz::Run`.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace fuzz {

void Run(std::string_view input);

/// Makes a broken promise as visible to the fuzzer as a crash.
inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

/// An input for a parser of streams: its first byte chooses the size of the pieces in which the rest arrives.
struct Stream {
    explicit Stream(std::string_view input) : whole(input.substr(std::min<std::size_t>(1, input.size()))) {
        const std::size_t size = input.empty() ? 1 : static_cast<unsigned char>(input[0]) + 1;
        for (std::size_t at = 0; at < whole.size(); at += size) pieces.push_back(whole.substr(at, size));
    }

    std::string_view whole;
    std::vector<std::string_view> pieces;
};

}  // namespace fuzz

extern "C" [[gnu::used]] inline int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
