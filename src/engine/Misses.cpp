/*
 * Keeps a bounded list of distinct misses behind one mutex. `recordMiss` logs a miss as it adds
 * it, and `takeMisses` empties the list, after which the same miss can be noted and logged again.
 */
#include "engine/Misses.h"

#include <algorithm>
#include <mutex>
#include <ostream>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

/// Names can come from a server, and in the game nobody ever empties the record.
constexpr std::size_t kMostMisses = 1000;

struct Record {
    std::mutex mutex;
    std::vector<Miss> misses;
};

Record& theRecord() {
    // Left alive on purpose, so that destructors running at exit can still record a miss.
    static auto* record = new Record;
    return *record;
}

const char* labelOf(MissKind kind) {
    switch (kind) {
        case MissKind::kPicture:
            return "picture";
        case MissKind::kFrame:
            return "frame";
        case MissKind::kFrameList:
            return "frame list";
        case MissKind::kFont:
            return "font";
        case MissKind::kShader:
            return "shader";
        case MissKind::kSound:
            return "sound";
        case MissKind::kParticle:
            return "particle";
        case MissKind::kSkeleton:
            return "skeleton";
        case MissKind::kLayout:
            return "layout";
        case MissKind::kLayoutNode:
            return "layout node";
        case MissKind::kString:
            break;
    }
    return "string";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Miss& miss) {
    return out << labelOf(miss.kind) << " \"" << miss.name << '"';
}

void recordMiss(MissKind kind, std::string_view name) {
    Miss miss{kind, std::string(name)};
    const std::lock_guard lock(theRecord().mutex);
    auto& misses = theRecord().misses;
    // Once the record is full, new misses are neither kept nor logged until `takeMisses` makes
    // room. The limit also bounds this linear search.
    if (misses.size() >= kMostMisses || std::ranges::find(misses, miss) != misses.end()) return;
    // Logged while the record is locked, so a log sink must not call back into `recordMiss` or
    // `takeMisses`. It comes before the move below, which empties `miss`.
    logWarning("missing or damaged ", miss);
    misses.push_back(std::move(miss));
}

std::vector<Miss> takeMisses() {
    const std::lock_guard lock(theRecord().mutex);
    return std::exchange(theRecord().misses, {});
}

}  // namespace engine
