// The WebSocket frame parser.
#include "fuzz/Fuzz.h"
#include "net/WsRecorder.h"

namespace {

constexpr std::size_t kPayloadLimit = 200;

// Each call has its own recorder, so the whole stream and the cut one share no parser state before
// their events are compared.
std::vector<std::string> Parse(const std::vector<std::string_view>& pieces) {
    WsRecorder parser;
    for (const std::string_view piece : pieces) parser.onRead(piece.data(), piece.size());
    fuzz::Require(parser.longestMessage <= kPayloadLimit, "a message keeps its limit");
    return parser.events;
}

}  // namespace

void fuzz::Run(std::string_view input) {
    // The limit belongs to the class, so this one call covers both recorders.
    net::kfBnetWsParser::setMaxPayloadLen(kPayloadLimit);
    const Stream stream(input);
    Require(Parse({stream.whole}) == Parse(stream.pieces), "the events do not depend on how the stream is cut");
}
