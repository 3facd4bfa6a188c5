/*
 * Finds the cheapest way to divide a hand into plays by trying every set of sequences.
 * `HandPlan::Of` reduces the hand to counts by value, `Search` picks sequences recursively, and
 * `Complete` turns each choice and its leftovers into a costed plan. Suits play no part until
 * `PlannedPlay::From` maps a plan back to real cards.
 */
#include "standin/HandPlan.h"

#include <algorithm>
#include <array>
#include <limits>

#include "rules/GameLogic.h"

namespace standin {
namespace {

constexpr int kLowestValue = 3;
constexpr int kSmallJokerValue = CGameLogic::GetCardLogicValue(kSmallJoker);
constexpr int kBigJokerValue = CGameLogic::GetCardLogicValue(kBigJoker);
constexpr Run kRocket{kBigJokerValue, 1, 2};

/// The shortest straight, pair straight and plane, by width.
constexpr std::array<int, 4> kShortestRun = {0, 5, 3, 2};

using Counts = std::array<int, kBigJokerValue + 1>;

/// Lets a three or a plane carry the costliest loose singles or pairs, whichever saves more.
void AttachWings(Run body, std::vector<Run>& loose, HandPlan& plan) {
    std::vector<Run> best;
    int bestSaving = 0;
    for (const int width : {1, 2}) {
        std::vector<Run> wings;
        int saving = 0;
        for (const Run& run : loose) {
            // A plane can leave a fourth card of one of its own values loose; as a wing it would
            // complete a four.
            const bool makesAFour = run.top <= body.top && run.top > body.top - body.length;
            if (run.width != width || makesAFour || std::ssize(wings) == body.length) continue;
            wings.push_back(run);
            saving += run.Cost();
        }
        // A body needs exactly one wing per value, all of one width. Wings that save nothing, such
        // as a lone joker with its negative cost, stay loose.
        if (std::ssize(wings) == body.length && saving > bestSaving) {
            best = std::move(wings);
            bestSaving = saving;
        }
    }
    // Matching by `top` is enough, as `loose` holds at most one run per value.
    std::erase_if(loose, [&](const Run& run) { return std::ranges::count(best, run.top, &Run::top) > 0; });
    plan.plays.push_back({body, std::move(best)});
}

/// The plan that plays the given sequences, and whatever remains value by value.
HandPlan Complete(Counts counts, std::vector<Run> bodies) {
    if (counts[kSmallJokerValue] > 0 && counts[kBigJokerValue] > 0) {
        bodies.push_back(kRocket);
        counts[kSmallJokerValue] = counts[kBigJokerValue] = 0;
    }
    std::vector<Run> loose;
    for (int value = kLowestValue; value <= kBigJokerValue; ++value) {
        if (counts[value] > 0) (counts[value] > 2 ? bodies : loose).push_back({value, counts[value]});
    }

    HandPlan plan;
    for (const Run& body : bodies) {
        if (body.width == 3) {
            AttachWings(body, loose, plan);
        } else {
            plan.plays.push_back({body});
        }
    }
    for (const Run& run : loose) plan.plays.push_back({run});
    // Wings are left out of the cost because they leave the hand along with their body.
    for (const PlannedPlay& play : plan.plays) plan.cost += play.body.Cost();
    return plan;
}

/// Tries every set of sequences that start at `from` or above.
void Search(const Counts& counts, int from, std::vector<Run>& sequences, HandPlan& best) {
    // The first call has no sequences and beats the starting maximum, so `best` always ends up
    // with a plan. On a tie the earlier one stays.
    if (HandPlan plan = Complete(counts, sequences); plan.cost < best.cost) best = std::move(plan);

    for (int low = from; low < kAceValue; ++low) {
        for (int width = 1; width <= std::min(counts[low], 3); ++width) {
            Counts rest = counts;
            for (int top = low; top <= kAceValue && rest[top] >= width; ++top) {
                // `rest` shrinks as the run grows, so each longer run builds on the shorter.
                // Singles from 3 first count as a straight at 7.
                rest[top] -= width;
                if (top - low + 1 < kShortestRun[width]) continue;
                sequences.push_back({top, width, top - low + 1});
                // Starting at `low` again allows a second sequence from the same value, while
                // lower starts are not revisited.
                Search(rest, low, sequences, best);
                sequences.pop_back();
            }
        }
    }
}

}  // namespace

int Run::Cost() const {
    // Has to come first: the two jokers are also above the two and longer than 1, and would match
    // the later tests.
    if (IsExplosive()) return top == kBigJokerValue ? -14 : -10;
    if (top > kTwoValue) return top == kBigJokerValue ? -4 : -1;
    // A straight from 3 to 7 costs 10 - 3 = 7, against 75 for its five singles.
    if (length > 1) return 10 - top / 2;
    // The more cards of a value, the less likely anybody can top them.
    return (top == kTwoValue ? 2 : 20 - top) - 2 * (width - 1);
}

// The hand must still hold the planned cards, with equal values side by side, because each value
// is taken as `width` cards from its first match. The two jokers, a run of length 2, go through
// the same loop.
CardList PlannedPlay::From(std::span<const Card> hand) const {
    CardList cards;
    const auto take = [&](const Run& run) {
        for (int value = run.top; value > run.top - run.length; --value) {
            const auto first = std::ranges::find(hand, value, CGameLogic::GetCardLogicValue);
            cards.insert(cards.end(), first, first + run.width);
        }
    };
    take(body);
    std::ranges::for_each(wings, take);
    return cards;
}

HandPlan HandPlan::Of(std::span<const Card> hand) {
    Counts counts{};
    for (const Card card : hand) ++counts[CGameLogic::GetCardLogicValue(card)];
    HandPlan best{.cost = std::numeric_limits<int>::max()};
    std::vector<Run> sequences;
    Search(counts, kLowestValue, sequences, best);
    return best;
}

}  // namespace standin
