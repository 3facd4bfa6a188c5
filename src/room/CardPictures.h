// The names of the frames that a card is made of, and the sizes by which it places them.
#pragma once

#include <string>

#include "rules/Card.h"

enum class CardStyle : int {
    kHand = 1,   ///< The local player's hand.
    kTable = 2,  ///< Played cards and bottom cards.
    kSmallHand = 3,
    kSmallTable = 4,
};

/// The rank index.
std::string Get_Card_Element_Name_P1(Card card, CardStyle style);
/// The small suit under it.
std::string Get_Card_Element_Name_P2(Card card, CardStyle style);
/// The main picture: the suit's pip, a joker, or in the two big styles the picture of a jack, queen or king.
std::string Get_Card_Element_Name_P3(Card card, CardStyle style);
std::string Get_Card_Element_Name_BG(CardStyle style);
std::string Get_Card_Element_Name_BG_Back(CardStyle style);

constexpr bool IsSmallStyle(CardStyle style) {
    return style == CardStyle::kSmallHand || style == CardStyle::kSmallTable;
}

/// The hand styles have the nominal sizes below, the table styles half of them.
constexpr bool IsHandStyle(CardStyle style) {
    return style == CardStyle::kHand || style == CardStyle::kSmallHand;
}

/// Pixels of the sheet per point. Cards are drawn finer than the design, so that they stay sharp in a large window.
constexpr float SheetDensity(CardStyle style) {
    return style == CardStyle::kTable ? 1.5F : 2.0F;
}

constexpr bool ShowsCourtPicture(Card card, CardStyle style) {
    constexpr int kJackFace = 11;
    return !IsJoker(card) && CardFace(card) >= kJackFace && !IsSmallStyle(style);
}

// Set by `CCardManager::LoadCardSprite`. "p1" is the rank index, "p2" the small suit and "p3" the main picture.
inline int g_p1_big_sizex = 0;
inline int g_p1_big_sizey = 0;
inline int g_p1_small_sizex = 0;
inline int g_p1_small_sizey = 0;
inline int g_p2_big_sizey = 0;
inline int g_p3_big_sizex = 0;
inline int g_p3_big_sizey = 0;
inline int g_p3_small_sizex = 0;
inline int g_p3_small_sizey = 0;
inline int g_p3_big_jq_sizey = 0;  ///< How far a court picture lies below the middle.
