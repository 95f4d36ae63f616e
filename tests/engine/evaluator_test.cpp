/*
 * Checks the seven-card evaluator in three ways: against a table of fixed strength values, against
 * the known census of all 133,784,560 seven-card hands, and against a brute-force reference that
 * ranks the best five of seven cards. The helper seven turns a spaced card string into the array
 * that evaluate_seven takes. evaluate_hand is checked to equal evaluate_seven on the same seven
 * cards. The census test splits the enumeration over threads. Each thread pulls work units from a
 * shared atomic counter and keeps its own counts and value set, and these are merged only after
 * every thread is joined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "solver_engine/evaluator.h"

namespace tarvena {
namespace {

// Removes the spaces, then reads seven two-character cards from the compact text. Characters after
// the fourteenth are ignored, so the text needs at least seven cards.
std::array<CardCode, 7> seven(const char *text)
{
    std::array<CardCode, 7> cards{};
    std::string compact;
    for (const char *p = text; *p != '\0'; ++p) {
        if (*p != ' ') {
            compact.push_back(*p);
        }
    }
    for (std::size_t i = 0; i < 7; ++i) {
        cards[i] = parse_card(compact.substr(2 * i, 2));
    }
    return cards;
}

TEST(Evaluator, GivesTheDocumentedValues)
{
    struct Case {
        const char *cards;
        HandStrength expected;
    };
    // Several cases have more than five useful cards: an extra pair, a second trips or a sixth
    // suited card. Each must give the same value as the best five cards alone.
    const Case cases[] = {
        {"As Ks Qs Js Ts 9s 8s", 0x22000000}, // ace-high straight flush
        {"5s 4s 3s 2s As Kd Kh", 0x20010000}, // five-high straight flush over a pair and a flush
        {"6h 5h 4h 3h 2h 7c 8d", 0x20020000}, // six-high straight flush over a mixed straight
        {"5c 4d 3h 2s Ac 9d 9h", 0x10010000}, // the wheel over a pair of nines
        {"Ah Kd Qc 9s 7h 5d 3c", 0x03940000}, // high card: five ranks, no kickers
        {"Ah Ad Kc Ks Qh 2d 3c", 0x0B000400}, // two pair, queen kicker
        {"Ah Ad Kc Ks Qh Qd 3c", 0x0B000400}, // a third pair only gives the kicker
        {"7h 7d 7c Ks Kh Kd 3c", 0x19000020}, // two trips: kings full of sevens
        {"Ah Ad Ac As Kh Kd 3c", 0x1E000800}, // quads with the king kicker
        {"9c 9d 9h Ks 2h 5d 3c", 0x0C100808}, // trips, two kickers
        {"9c 9d Ah Ks 2h 5d 3c", 0x04101808}, // pair, three kickers
        {"9c 9d 9h 2s 2h 5d 5c", 0x18100008}, // trips and two pairs: the higher pair fills
        {"2h 7h 9h Jh Kh Ah 3c", 0x17540000}, // six of a suit: the five highest count
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cards);
        EXPECT_EQ(evaluate_seven(seven(c.cards)), c.expected);
    }
    // Order of the cards does not matter.
    std::array<CardCode, 7> cards = seven("5s 4s 3s 2s As Kd Kh");
    std::reverse(cards.begin(), cards.end());
    EXPECT_EQ(evaluate_seven(cards), 0x20010000u);
}

TEST(Evaluator, RejectsBadInput)
{
    std::array<CardCode, 7> cards = seven("As Ks Qs Js Ts 9s 8s");
    // Code 52 is one past the last valid card, and the exact message is part of the contract.
    cards[3] = 52;
    try {
        evaluate_seven(cards);
        ADD_FAILURE() << "expected an error";
    } catch (const std::out_of_range &error) {
        EXPECT_STREQ(error.what(), "Card code must be in [0, 52)");
    }
    // kNoCard is rejected with the same exception type; only the type is checked here.
    cards[3] = kNoCard;
    EXPECT_THROW(evaluate_seven(cards), std::out_of_range);

    // evaluate_hand takes the board separately and refuses anything other than five cards with
    // invalid_argument, not out_of_range.
    const std::array<CardCode, 4> four{0, 5, 10, 15};
    try {
        evaluate_hand(make_hand(50, 51), four);
        ADD_FAILURE() << "expected an error";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "Board must contain exactly 5 cards for evaluation");
    }
    const std::array<CardCode, 5> board{0, 5, 10, 15, 20};
    const std::array<CardCode, 7> all{50, 51, 0, 5, 10, 15, 20};
    // The hole cards go to make_hand as (51, 50) while `all` lists 50 first, so this also shows
    // that card order inside the hand does not change the result.
    EXPECT_EQ(evaluate_hand(make_hand(51, 50), board), evaluate_seven(all));
}

// A small set of the distinct values seen by one thread (there are only a few thousand).
class ValueSet
{
public:
    // Holds 2^14 = 16384 slots, all starting free. The size must stay a power of two because
    // insert wraps probes with a mask.
    ValueSet() : slots_(std::size_t{1} << 14, kEmpty) {}
    void insert(std::uint32_t value)
    {
        // Multiplicative hashing, high bits: the low bits of many values are all zero.
        std::size_t slot = (value * 2654435761u) >> 18;
        // Linear probing stops at a free slot or at the same value, so a duplicate is stored only
        // once. A free slot must exist for the loop to end; a few thousand values keep the table
        // under a third full.
        while (slots_[slot] != kEmpty && slots_[slot] != value) {
            slot = (slot + 1) & (slots_.size() - 1);
        }
        slots_[slot] = value;
    }
    // Returns occupied slots in slot order, which is not sorted; the test sorts after merging
    // threads.
    std::vector<std::uint32_t> values() const
    {
        std::vector<std::uint32_t> out;
        std::copy_if(slots_.begin(), slots_.end(), std::back_inserter(out),
                     [](std::uint32_t v) { return v != kEmpty; });
        return out;
    }

private:
    // Marks a free slot, and values() treats any slot holding this pattern as empty.
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    std::vector<std::uint32_t> slots_;
};

TEST(Evaluator, RanksAllSevenCardHandsLikeTheCensus)
{
    // hardware_concurrency may report 0, so the count is clamped to between 1 and 8 workers.
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    // Shared work counter: each post-increment is an atomic fetch-add, so each (c0, c1) unit goes
    // to exactly one thread.
    std::atomic<int> next_unit{0};
    // Counts and value sets are kept per thread, so the inner loop writes without locks. They are
    // combined only after the joins.
    std::vector<std::array<std::uint64_t, 9>> counts(threads);
    std::vector<ValueSet> seen(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        // t is captured by value so each worker keeps its own index; everything else is shared by
        // reference.
        workers.emplace_back([&, t] {
            std::array<std::uint64_t, 9> &count = counts[t];
            count.fill(0);
            std::array<CardCode, 7> c{};
            // Every 7-subset c0 < c1 < ... < c6; the first two cards are handed out to threads.
            for (int unit = next_unit++; unit < 52 * 52; unit = next_unit++) {
                c[0] = static_cast<CardCode>(unit / 52);
                c[1] = static_cast<CardCode>(unit % 52);
                // Keeps only strictly increasing pairs with c1 at most 46, since five more
                // ascending cards must fit above it. For example, unit 53 gives (1, 1) and is
                // skipped, while unit 2 gives (0, 2) and is kept.
                if (c[1] <= c[0] || c[1] >= 47) {
                    continue;
                }
                // Each upper bound leaves room for the cards still to come. This makes every
                // 7-subset appear once in ascending order, C(52,7) in total.
                for (c[2] = c[1] + 1; c[2] < 48; ++c[2]) {
                    for (c[3] = c[2] + 1; c[3] < 49; ++c[3]) {
                        for (c[4] = c[3] + 1; c[4] < 50; ++c[4]) {
                            for (c[5] = c[4] + 1; c[5] < 51; ++c[5]) {
                                for (c[6] = c[5] + 1; c[6] < 52; ++c[6]) {
                                    const HandStrength s = evaluate_seven(c);
                                    // strength_category yields 0..8, which indexes the
                                    // per-category counts.
                                    ++count[strength_category(s)];
                                    seen[t].insert(s);
                                }
                            }
                        }
                    }
                }
            }
        });
    }
    // All workers must finish before their counts and sets are read.
    for (std::thread &worker : workers) {
        worker.join();
    }
    std::array<std::uint64_t, 9> total{};
    std::vector<std::uint32_t> distinct;
    for (unsigned t = 0; t < threads; ++t) {
        for (std::size_t k = 0; k < 9; ++k) {
            total[k] += counts[t][k];
        }
        const std::vector<std::uint32_t> values = seen[t].values();
        distinct.insert(distinct.end(), values.begin(), values.end());
    }
    // The same strength value is usually seen by several threads, so the merged list is sorted and
    // deduplicated before counting.
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

    // Expected counts per category, in the order the reference uses: high card, pair, two pair,
    // trips, straight, flush, full house, quads, straight flush. They sum to C(52,7), and there
    // are 4824 distinct values.
    const std::array<std::uint64_t, 9> census{23294460, 58627800, 31433400, 6461620, 6180020,
                                              4047644,  3473184,  224848,   41584};
    EXPECT_EQ(total, census);
    EXPECT_EQ(std::accumulate(total.begin(), total.end(), std::uint64_t{0}), 133784560u);
    EXPECT_EQ(distinct.size(), 4824u);
}

// Reference: the best of the 21 five-card hands, each ranked by category and then by its ranks
// ordered by multiplicity and rank.
struct NaiveRank {
    // 0..8 as assigned in naive_five; it stays 0 (high card) when no other category matches.
    int category = 0;
    // Ranks ordered by group size and then by rank, or just the top rank of a straight. These
    // break ties within a category.
    std::vector<int> ranks;
    // The defaulted comparison looks at category first, then compares ranks lexicographically,
    // which is how kickers decide.
    auto operator<=>(const NaiveRank &) const = default;
};

NaiveRank naive_five(const std::array<CardCode, 5> &cards)
{
    std::array<int, 13> count{};
    bool flush = true;
    for (const CardCode card : cards) {
        ++count[card_rank(card)];
        flush = flush && card_suit(card) == card_suit(cards[0]);
    }
    std::vector<std::pair<int, int>> groups; // (count, rank)
    for (int r = 12; r >= 0; --r) {
        if (count[r] > 0) {
            groups.emplace_back(count[r], r);
        }
    }
    // Sorts (count, rank) pairs descending, so bigger groups come first and higher ranks break
    // ties. For example, with three nines and two kings, the nines' group leads, so ranks reads
    // nine then king.
    std::sort(groups.begin(), groups.end(), std::greater<>());
    NaiveRank rank;
    for (const auto &[n, r] : groups) {
        rank.ranks.push_back(r);
    }
    int straight_top = -1;
    // A straight needs five distinct ranks. Either the top and bottom differ by 4, or the ranks
    // are the wheel, where the ace sorts first and the top becomes rank 3.
    if (groups.size() == 5) {
        if (rank.ranks[0] - rank.ranks[4] == 4) {
            straight_top = rank.ranks[0];
        } else if (rank.ranks == std::vector<int>{12, 3, 2, 1, 0}) {
            straight_top = 3;
        }
    }
    if (straight_top >= 0) {
        // A straight collapses to its top rank alone, so the wheel (3) ranks below a six-high
        // straight (4).
        rank.ranks = {straight_top};
    }
    if (straight_top >= 0 && flush) {
        rank.category = 8;
    } else if (groups[0].first == 4) {
        rank.category = 7;
    } else if (groups[0].first == 3 && groups[1].first == 2) {
        rank.category = 6;
    } else if (flush) {
        rank.category = 5;
    } else if (straight_top >= 0) {
        rank.category = 4;
    } else if (groups[0].first == 3) {
        rank.category = 3;
    } else if (groups[0].first == 2 && groups[1].first == 2) {
        rank.category = 2;
    } else if (groups[0].first == 2) {
        rank.category = 1;
    }
    return rank;
}

NaiveRank naive_seven(const std::array<CardCode, 7> &cards)
{
    // Category -1 lets the first five-card hand win the first comparison.
    NaiveRank best{-1, {}};
    // Skipping two of seven indices gives all 21 five-card subsets.
    for (int skip1 = 0; skip1 < 7; ++skip1) {
        for (int skip2 = skip1 + 1; skip2 < 7; ++skip2) {
            std::array<CardCode, 5> five{};
            std::size_t n = 0;
            for (int i = 0; i < 7; ++i) {
                if (i != skip1 && i != skip2) {
                    five[n++] = cards[i];
                }
            }
            best = std::max(best, naive_five(five));
        }
    }
    return best;
}

TEST(Evaluator, OrdersRandomHandsOnOneBoardLikeTheNaiveReference)
{
    // A fixed seed keeps the 100000 samples reproducible.
    std::mt19937_64 rng(20240611);
    std::array<CardCode, 52> deck{};
    std::iota(deck.begin(), deck.end(), CardCode{0});
    for (int sample = 0; sample < 100000; ++sample) {
        // Nine cards: a board and two hands, as at a showdown.
        for (int i = 0; i < 9; ++i) {
            // Partial Fisher–Yates shuffle: afterwards deck[0..8] are nine distinct random cards.
            std::swap(deck[i], deck[i + rng() % (52 - i)]);
        }
        // Hole cards deck[0..1] and deck[2..3] share the five board cards deck[4..8].
        const std::array<CardCode, 7> first{deck[0], deck[1], deck[4], deck[5],
                                            deck[6], deck[7], deck[8]};
        const std::array<CardCode, 7> second{deck[2], deck[3], deck[4], deck[5],
                                             deck[6], deck[7], deck[8]};
        const HandStrength a = evaluate_seven(first);
        const HandStrength b = evaluate_seven(second);
        const NaiveRank naive_a = naive_seven(first);
        const NaiveRank naive_b = naive_seven(second);
        // Both comparisons yield std::strong_ordering, so they can be compared directly. Wins,
        // losses and ties must all agree with the reference.
        ASSERT_EQ(static_cast<int>(strength_category(a)), naive_a.category);
        ASSERT_EQ(a <=> b, naive_a <=> naive_b)
            << std::hex << a << " vs " << b << " on sample " << std::dec << sample;
    }
}

} // namespace
} // namespace tarvena
