// Cards written as text, for tests: "3456789TJQKA2", with "w" the small joker and "W" the big one.
#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/GameLogic.h"

inline constexpr std::string_view kFaceLetters = "?A23456789TJQKwW";

/// Keeps the order. The cards of one face take the suits from diamonds up; blanks and "+" are skipped.
inline CardList Cards(std::string_view text) {
    CardList cards;
    std::array<int, kFaceLetters.size()> nextSuit{};
    for (const char letter : text) {
        if (letter == ' ' || letter == '+') continue;
        const std::size_t face = kFaceLetters.find(letter);
        if (face == std::string_view::npos) throw std::invalid_argument("not a card in " + std::string(text));
        const int suit = face > kKingFace ? kJokerSuit : nextSuit[face]++ % (kSpadeSuit + 1);
        cards.push_back(MakeCard(suit, static_cast<int>(face)));
    }
    return cards;
}

/// In the descending order, as a hand is kept.
inline CardList SortedCards(std::string_view text) {
    CardList cards = Cards(text);
    CGameLogic::SortCardList(cards);
    return cards;
}

inline std::string CardText(std::span<const Card> cards) {
    std::string text;
    for (const Card card : cards) text += kFaceLetters[CardFace(card)];
    return text;
}
