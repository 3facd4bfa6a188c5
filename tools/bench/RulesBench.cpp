// The card rules: classification, hints and the wild-card search. Their floor is sorting the same cards.
#include <algorithm>
#include <map>
#include <random>

#include "bench/Bench.h"
#include "rules/LegalPlays.h"
#include "rules/Room.h"

namespace {

using namespace std::chrono_literals;

/// Too many for the branch predictor to learn by heart.
constexpr std::size_t kSamples = 16384;

/// Shuffled legal plays, every pattern equally often.
std::vector<CardBuffer> SamplePlays() {
    // Grouping by type lets the draw below pick a type first and a play second, so a type with few
    // legal plays comes up as often as one with many.
    std::map<CardType, std::vector<RankCounts>> byType;
    for (const LegalPlay& play : LegalPlays::All()) byType[play.type].push_back(play.counts);

    // The fixed seed repeats the same draws on each call, so Rules_SortPlay and Rules_GetCardType
    // work on the same plays in the same order.
    std::mt19937 random(1);
    std::vector<CardBuffer> plays;
    while (plays.size() < kSamples) {
        const auto& choices = std::next(byType.begin(), std::ptrdiff_t(random() % byType.size()))->second;
        std::ranges::shuffle(plays.emplace_back(CardsOf(choices[random() % choices.size()])), random);
    }
    return plays;
}

/// Shuffled landlord's hands.
std::vector<CardBuffer> SampleHands() {
    std::mt19937 random(2);
    // This is a copy, so the shuffles leave the deck in CGameLogic as it was.
    auto deck = CGameLogic::m_bCardListData;
    std::vector<CardBuffer> hands;
    while (hands.size() < kSamples) {
        std::ranges::shuffle(deck, random);
        hands.emplace_back(std::span(deck).first(kMaxHandCards));
    }
    return hands;
}

// Each iteration works on a fresh copy, because sorting in place would hand later rounds cards
// already in order. The copying is timed too, in the floor and in the measured work alike. The
// index wraps at kSamples, so `samples` must hold at least that many.
template <typename Work>
void OnCopiesOf(const std::vector<CardBuffer>& samples, benchmark::State& state, Work work) {
    std::size_t next = 0;
    const bench::CountAllocations counting(state);
    for (auto _ : state) {
        CardBuffer cards = samples[next++ % kSamples];
        work(cards);
        benchmark::DoNotOptimize(cards);
    }
}

void SortBytes(CardBuffer& cards) {
    std::sort(cards.begin(), cards.end());
}

void Rules_SortPlay(benchmark::State& state) {
    OnCopiesOf(SamplePlays(), state, SortBytes);
}

void Rules_GetCardType(benchmark::State& state) {
    OnCopiesOf(SamplePlays(), state,
               [](CardBuffer& cards) { benchmark::DoNotOptimize(CGameLogic::GetCardType(cards)); });
}

void Rules_SortHand(benchmark::State& state) {
    OnCopiesOf(SampleHands(), state, SortBytes);
}

/// Times each pairing of a hand with a play by itself, and reports the median.
void Rules_MedianHint(benchmark::State& state) {
    // Spreads the cost of the two clock reads over 50 hints.
    constexpr int kRepeats = 50;
    const auto plays = SamplePlays();
    auto hands = SampleHands();
    std::vector<CRoom> rooms(kSamples);
    for (std::size_t i = 0; i < kSamples; ++i) {
        // Sorting the hands and filling the rooms happens before counting and timing start, so
        // neither is charged to the hint.
        CGameLogic::SortCardList(hands[i]);
        rooms[i].AddRoomOutCard(plays[i].ToList());
    }

    std::vector<std::chrono::duration<double>> times(kSamples);
    const bench::CountAllocations counting(state);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kSamples; ++i) {
            CRoom& room = rooms[i];
            const auto start = bench::CpuTime();
            for (int repeat = 0; repeat < kRepeats; ++repeat) {
                // Refills the hint cards from the turn's cards, so that each repeat starts from
                // the same state whatever the call before did to them.
                CRoom::CardVectorToArrary(room.m_hintCards, room.m_hintCardCount, room.m_turnCards);
                benchmark::DoNotOptimize(room.TipOutCard(hands[i]));
            }
            times[i] = bench::CpuTime() - start;
        }
        // Puts the median at index 8192 without a full sort. It reorders `times`, which is
        // harmless as each iteration fills them anew. A median of 100us for 50 repeats is reported
        // as 2us a hint.
        std::ranges::nth_element(times, times.begin() + kSamples / 2);
        state.SetIterationTime(times[kSamples / 2].count() / kRepeats);
    }
}

/// A whole hand of 20 cards with four wild kings: no play makes more work for each of the 13^4 readings.
constexpr std::string_view kWorstWildPlay = "KKKK 33 44 55 66 77 88 9 T J Q";
constexpr int kWildReadings = 13 * 13 * 13 * 13;

void Rules_SortEveryReading(benchmark::State& state) {
    const CardBuffer play(Cards(kWorstWildPlay));
    for (auto _ : state) {
        for (int reading = 0; reading < kWildReadings; ++reading) {
            CardBuffer cards = play;
            // Hides the cards' values from the compiler, which could otherwise sort once and reuse
            // the result for all 28,561 readings.
            benchmark::DoNotOptimize(cards);
            SortBytes(cards);
            benchmark::DoNotOptimize(cards);
        }
    }
}

/// Both searches, as one tap on the play button makes them.
void Rules_FourWildCards(benchmark::State& state) {
    // With its four kings read as 9, T, J and Q, this play becomes the same ten pairs as `old`.
    CardList play = Cards(kWorstWildPlay);
    CardList old = Cards("33445566778899TTJJQQ");
    WildReading reading;
    const bench::CountAllocations counting(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CGameLogic::GetMtiMagicCardType(play, kKingFace, reading));
        benchmark::DoNotOptimize(CGameLogic::LaiziCompareCard(play, old, kKingFace, false, reading));
    }
}

BENCHMARK(Rules_SortPlay);
BENCHMARK(Rules_GetCardType);
BENCHMARK(Rules_SortHand);
// One iteration is enough: it already makes 16384 x 50 = 819,200 hints.
BENCHMARK(Rules_MedianHint)->UseManualTime()->Iterations(1);
BENCHMARK(Rules_SortEveryReading);
BENCHMARK(Rules_FourWildCards);

const bench::Figure kClassify{
    {.name = "Rules_GetCardType", .floor = "Rules_SortPlay", .maxRatio = 2, .maxAllocations = 0}};
// The goal here is a fixed time for one hint, not a ratio to the floor.
const bench::Figure kHint{{.name = "Rules_MedianHint", .floor = "Rules_SortHand", .maxTime = 5us, .maxAllocations = 0}};
const bench::Figure kWild{{.name = "Rules_FourWildCards", .floor = "Rules_SortEveryReading", .maxTime = 8ms}};

}  // namespace
