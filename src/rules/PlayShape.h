// What comparison needs to know of a play, so that a search classifies each candidate once. A plain value.
#pragma once

#include <cstddef>
#include <span>

#include "rules/Card.h"

struct PlayShape {
    CardType type = CardType::kInvalid;
    std::size_t size = 0;
    int top = 0;  ///< The logic value that decides between equal patterns: attached cards never count.

    /// Classifies a play that is in the descending order. `wild` makes a bomb or a rocket soft.
    static PlayShape OfSorted(std::span<const Card> cards, bool wild = false);
    /// Classifies a play in any order, and leaves it so.
    static PlayShape Of(std::span<const Card> cards, bool wild = false);

    bool Beats(const PlayShape& old) const;
    /// A bomb or a rocket, soft or real.
    bool IsExplosive() const { return type >= CardType::kSoftBomb; }
    bool IsRocket() const { return type >= CardType::kSoftRocket; }
};
