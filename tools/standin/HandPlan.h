// How a robot means to get rid of its cards: their cheapest division into plays. A plain value.
#pragma once

#include <span>
#include <vector>

#include "rules/Card.h"

namespace standin {

/// `length` values in sequence up to `top`, `width` cards of each.
struct Run {
    int top = 0;
    int width = 1;
    int length = 1;

    /// A bomb, or the two jokers.
    bool IsExplosive() const { return width == 4 || (top > kTwoValue && length == 2); }
    /// What it costs to have to play this: high for a low single, below 0 for what wins the lead.
    int Cost() const;
};

struct PlannedPlay {
    Run body;
    std::vector<Run> wings;

    /// Picks its cards from the sorted hand that the plan was made for.
    CardList From(std::span<const Card> hand) const;
};

struct HandPlan {
    static HandPlan Of(std::span<const Card> hand);

    std::vector<PlannedPlay> plays;
    int cost = 0;
};

}  // namespace standin
