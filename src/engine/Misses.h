// The record of silent fallbacks. A missing resource never stops the game, so each one is noted here, where tests and
// tools can fail on it. Process-wide, and safe to call from any thread.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class MissKind {
    kPicture,
    kFrame,
    kFrameList,
    kFont,
    kShader,
    kSound,
    kParticle,
    kSkeleton,
    kLayout,
    kLayoutNode,
    kString
};

struct Miss {
    MissKind kind;
    std::string name;

    bool operator==(const Miss&) const = default;
};

/// Prints, for example, `frame "coin.png"`.
std::ostream& operator<<(std::ostream& out, const Miss& miss);

/// Notes that `name` was asked for and was missing or damaged, and logs it. A repeat is noted once.
void recordMiss(MissKind kind, std::string_view name);

/// Hands over the misses since the last call, oldest first.
std::vector<Miss> takeMisses();

}  // namespace engine
