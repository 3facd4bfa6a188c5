// The ten symbols of the slot machine, and the layout and pack that its popups, reels and paytable share.
#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr char kSlotLayout[] = "SlotMerchine.json";
/// Loaded by the machine before anything of it is built, and unloaded when it closes.
inline constexpr char kSlotPack[] = "slot_texture";

/// A spin result names a symbol by its index in this table; the reels and the paytable by its letter.
struct SlotSymbol {
    std::string_view letter;
    std::string_view name;  ///< The stem of its pictures.
};

inline constexpr std::array<SlotSymbol, 10> kSlotSymbols{{
    {"A", "red7"},
    {"B", "bule7"},
    {"C", "diamond"},
    {"D", "bin"},
    {"E", "cherry"},
    {"F", "ling"},
    {"G", "orange"},
    {"H", "watermelon"},
    {"I", "lemon"},
    {"J", "bar"},
}};

/// The letter of a result's symbol; "A" for a value that names none, so that a bad result still brings the reels to
/// rest.
std::string_view SlotLetterOf(double value);

/// The symbol's picture on the reels.
inline std::string ReelFrameOf(const SlotSymbol& symbol) {
    return "slot_element_" + std::string(symbol.name) + ".png";
}

// The reel pictures by letter.
inline const std::string elements_A = ReelFrameOf(kSlotSymbols[0]);
inline const std::string elements_B = ReelFrameOf(kSlotSymbols[1]);
inline const std::string elements_C = ReelFrameOf(kSlotSymbols[2]);
inline const std::string elements_D = ReelFrameOf(kSlotSymbols[3]);
inline const std::string elements_E = ReelFrameOf(kSlotSymbols[4]);
inline const std::string elements_F = ReelFrameOf(kSlotSymbols[5]);
inline const std::string elements_G = ReelFrameOf(kSlotSymbols[6]);
inline const std::string elements_H = ReelFrameOf(kSlotSymbols[7]);
inline const std::string elements_I = ReelFrameOf(kSlotSymbols[8]);
inline const std::string elements_J = ReelFrameOf(kSlotSymbols[9]);

// How long each leg of a reel's spin takes, in seconds: speeding up, running, stopping.
inline constexpr float ACCELERATE_TIME = 1.5F;
inline constexpr float UNIFORM_TIME = 1.5F;
inline constexpr float DECELERATE_TIME = 1.5F;
