// What a `Scenario` owns, shared by its source files and nobody else.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "support/LoopbackStandin.h"
#include "support/Scenario.h"
#include "support/ScriptCheck.h"
#include "support/TempFolder.h"

namespace support {

struct Scenario::State {
    explicit State(standin::Options serverOptions) : standin(std::move(serverOptions)) {}

    TempFolder dataFolder;
    base::ManualClock clock;
    LoopbackStandin standin;
    Device device;
    std::optional<desktop::Game> client;

    std::int64_t frames = 0;
    bool holdWeb = false;
    engine::Vec2 finger;

    /// The tips that were up after the last frame. Only compared: the nodes may be gone.
    std::map<const engine::Node*, std::string> tipsUp;
    std::vector<std::string> tips;
    std::vector<std::string> sounds;
    std::vector<std::string> openedUrls;
    std::vector<engine::Miss> misses;
    std::vector<std::string> allowedMisses;
    /// Every text shown since the launch, by the script of the reader it was shown to.
    std::map<ReaderScript, std::set<std::string>> shownTexts;
    std::vector<std::string> allowedTexts;
};

/// The text that a label, bitmap label or rich text shows, or nothing; the pieces of a rich text show nothing of
/// their own.
std::string OwnText(const engine::Node& node);

/// The texts of the labels that are shown at or under the node, in drawing order.
std::vector<std::string> TextsUnder(engine::Node& node);

}  // namespace support
