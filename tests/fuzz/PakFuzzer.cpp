// The pack decoder, which downloaded pictures reach: any bytes decode within bounds, and any bytes survive packing.
#include "foundation/Huffman.h"
#include "foundation/Pak.h"
#include "fuzz/Fuzz.h"

void fuzz::Run(std::string_view input) {
    const engine::Bytes original(input.begin(), input.end());
    engine::Bytes decoded = original;
    const bool plain = GetPakData(decoded) == PakResult::kPlain;
    Require(plain ? decoded == original : decoded.size() <= kMaxUnpackedSize, "decoding stays within bounds");

    for (PakMethod method : {PakMethod::kHuffman, PakMethod::kGzip}) {
        engine::Bytes packed = MakePak(original, method, static_cast<std::int16_t>(input.size() % 16));
        GetPakData(packed);
        Require(packed == original, "a pack decodes to what was packed");
    }
}
