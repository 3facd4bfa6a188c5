/*
 * Turns a card's bytes and a drawing style into the file names of its pictures. Each public
 * function picks a base name, from the suit, face or joker where these matter, and passes it
 * through one helper that adds the marks of the style. No state is kept, and whether a frame of
 * that name exists is not checked here.
 */
#include "room/CardPictures.h"

#include <array>

namespace {

constexpr std::array kSuitNames{"square", "plum", "hearts", "spades"};
constexpr std::array kCourtLetters{"J", "Q", "K"};

std::string Decorated(const std::string& name, CardStyle style) {
    return (IsSmallStyle(style) ? "Small-" : "") + name + (IsHandStyle(style) ? "@2x" : "") + ".png";
}

// The bytes come from the server, so one that is no card must still name a picture.
bool IsSuitCard(Card card) {
    return CardSuit(card) <= kSpadeSuit && CardFace(card) >= kAceFace && CardFace(card) <= kKingFace;
}

bool IsRealJoker(Card card) {
    return card == kSmallJoker || card == kBigJoker;
}

std::string SuitName(Card card) {
    // The suit is capped so that a joker or a stray byte cannot index past the last name.
    return kSuitNames[static_cast<std::size_t>(std::min(CardSuit(card), kSpadeSuit))];
}

std::string ColorName(Card card) {
    return CardSuit(card) % 2 == 0 ? "red" : "black";
}

std::string JokerName(Card card) {
    return card == kSmallJoker ? "small-joker" : "big-joker";
}

}  // namespace

std::string Get_Card_Element_Name_P1(Card card, CardStyle style) {
    if (IsRealJoker(card)) return Decorated(JokerName(card) + "-word", style);
    if (!IsSuitCard(card)) return Decorated("black-13", style);
    return Decorated(ColorName(card) + "-" + std::to_string(CardFace(card)), style);
}

std::string Get_Card_Element_Name_P2(Card card, CardStyle style) {
    return Decorated(SuitName(card) + "-small", style);
}

std::string Get_Card_Element_Name_P3(Card card, CardStyle style) {
    if (IsRealJoker(card)) return Decorated(JokerName(card), style);
    if (!IsSuitCard(card) || !ShowsCourtPicture(card, style)) return Decorated(SuitName(card) + "-big", style);
    // Counts back from the end of the letters: a king is 0 below and gives "K", a queen 1 below
    // and gives "Q". The checks above keep other faces out.
    const auto belowKing = static_cast<std::size_t>(kKingFace - CardFace(card));
    return Decorated(ColorName(card) + "-" + kCourtLetters[kCourtLetters.size() - 1 - belowKing], style);
}

std::string Get_Card_Element_Name_BG(CardStyle style) {
    return Decorated("poker_bg", style);
}

std::string Get_Card_Element_Name_BG_Back(CardStyle style) {
    return Decorated("poker_bg_back", style);
}
