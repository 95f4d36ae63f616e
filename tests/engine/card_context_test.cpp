/*
 * Tests CardContext, which turns a board and two range weight tables into per-seat hand lists,
 * weights, reaches, cross indices, per-card and per-run-out hand index lists, showdown orders and
 * suit isomorphism data. The tests check rejection messages, exact counts on full ranges, and
 * agreement with evaluate_hand and with naive reach sums. They also check that results do not
 * depend on the worker count read from TARVENA_CARDCTX_MAX_WORKERS. The artifact cache tests show
 * that publish_artifacts hands a running construction's artifacts to overlapping ones only for the
 * same spot, and that entries expire once their holder lets go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "card_context_fixtures.h"
#include "solver_engine/card_context.h"
#include "tests/engine/engine_test_support.h"

namespace tarvena {
namespace {

using testing_support::board_of;
using testing_support::full_range;
using testing_support::hash_all_fields;
using testing_support::hash_fields_but_total;

// Sets TARVENA_CARDCTX_MAX_WORKERS for one scope and restores the previous value.
class ScopedWorkers
{
public:
    // Saves any current value so the destructor can put it back; a nullptr value leaves the
    // variable unset for the scope.
    explicit ScopedWorkers(const char *value)
    {
        if (const char *old = std::getenv(kName)) {
            previous_ = old;
        }
        if (value != nullptr) {
            ::setenv(kName, value, 1);
        } else {
            ::unsetenv(kName);
        }
    }
    // Restores the saved value, or unsets the variable if it had none before the scope began.
    ~ScopedWorkers()
    {
        if (previous_) {
            ::setenv(kName, previous_->c_str(), 1);
        } else {
            ::unsetenv(kName);
        }
    }

private:
    static constexpr const char *kName = "TARVENA_CARDCTX_MAX_WORKERS";
    std::optional<std::string> previous_;
};

using testing_support::expect_error;

// A random range: about `density` of the combos with weights in (0, 1], the rest 0.
RangeWeights random_range(std::mt19937 &rng, double density)
{
    // Each combo draws once to decide inclusion and, if included, again for its weight. The weight
    // is floored at 0.01 so included combos are never zero, and a fixed seed makes the range
    // repeatable.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Zero-initialised, so combos that are not drawn keep weight 0.
    RangeWeights weights{};
    for (float &w : weights) {
        if (unit(rng) < density) {
            w = std::max(unit(rng), 0.01f);
        }
    }
    return weights;
}

// Counts run-out slots that hold an order for either seat, which shows which run-outs the context
// prepared for its street.
std::size_t non_empty_orders(const CardContext &context)
{
    return static_cast<std::size_t>(std::count_if(
        context.showdown_orders().begin(), context.showdown_orders().end(),
        [](const ShowdownOrder &order) { return !order[0].empty() || !order[1].empty(); }));
}

TEST(CardContext, RejectsBadBoardsAndEmptyRanges)
{
    const RangeWeights full = full_range();
    struct Case {
        BoardCards board;
        const char *message;
        bool out_of_range;
    };
    const CardCode ah = parse_card("Ah"), kd = parse_card("Kd"), two = parse_card("2c");
    const CardCode nine = parse_card("9s"), ten = parse_card("Ts");
    // Codes at or above 52 throw out_of_range, and structural faults throw invalid_argument. Rows
    // with several faults fix the check order: an undefined flop card is reported before a turn or
    // river problem, and a bad card code before duplicate flop cards.
    const Case cases[] = {
        {{kNoCard, kd, two, kNoCard, kNoCard}, "Flop cards must be defined", false},
        {{ah, kd, kNoCard, nine, kNoCard}, "Flop cards must be defined", false},
        {{ah, 60, two, kNoCard, kNoCard}, "Card code must be in [0, 52)", true},
        {{ah, ah, two, kNoCard, kNoCard}, "Flop cards must be unique", false},
        {{ah, kd, ah, kNoCard, kNoCard}, "Flop cards must be unique", false},
        {{ah, kd, two, 52, kNoCard}, "Card code must be in [0, 52)", true},
        {{ah, kd, two, kd, kNoCard}, "Turn conflicts with flop", false},
        {{ah, kd, two, nine, 200}, "Card code must be in [0, 52)", true},
        {{ah, kd, two, nine, nine}, "River conflicts with existing cards", false},
        {{ah, kd, two, nine, two}, "River conflicts with existing cards", false},
        {{ah, kd, two, kNoCard, ten}, "River cannot be dealt without a turn", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // The context is discarded; only whether construction throws matters.
        const auto build = [&] { CardContext context(c.board, full, full); };
        if (c.out_of_range) {
            expect_error<std::out_of_range>(build, c.message);
        } else {
            expect_error<std::invalid_argument>(build, c.message);
        }
    }

    // Both with one worker and with the seats filtered on two threads.
    for (const char *workers : {"1", "2"}) {
        // The same rejection must come out whether the seats are filtered on one thread or on two.
        const ScopedWorkers scoped(workers);
        // "AhKh" holds the board's Ah, so filtering removes the only combo.
        expect_error<std::invalid_argument>(
            [&] { CardContext context(board_of("Ah7d2c"), parse_range("AhKh"), full); },
            "Player range empty after filtering board cards");
        expect_error<std::invalid_argument>(
            [&] { CardContext context(board_of("Ah7d2c"), full, RangeWeights{}); },
            "Player range empty after filtering board cards");
    }
}

TEST(CardContext, FullRangesOnAFlopAndATurn)
{
    const RangeWeights full = full_range();
    // Construction time, for information only: the first construction in the process pays for
    // fresh memory, the second reuses it.
    const auto timed_build = [&full] {
        const auto start = std::chrono::steady_clock::now();
        CardContext context(board_of("AhKhQh"), full, full);
        const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - start;
        return std::make_pair(std::move(context), elapsed.count());
    };
    // Only the second build is kept; both timings are printed and never asserted.
    const double first_ms = timed_build().second;
    auto [flop, second_ms] = timed_build();
    std::cout << "[ info     ] full ranges on a flop: construction " << first_ms << " ms, then "
              << second_ms << " ms with " << card_context_workers() << " workers; "
              << flop.memory_bytes() << " bytes\n";

    EXPECT_EQ(flop.street(), 0u);
    EXPECT_EQ(flop.board_cards().size(), 3u);
    // 1176 = C(49,2) hands avoid the three flop cards, and each is disjoint from 1081 = C(47,2)
    // opponent hands, so with unit weights the total is their product.
    EXPECT_EQ(flop.total_pair_weight(), 1176.0 * 1081.0);
    for (Seat seat = 0; seat < 2; ++seat) {
        ASSERT_EQ(flop.hands(seat).size(), 1176u);
        EXPECT_TRUE(std::is_sorted(
            flop.hands(seat).begin(), flop.hands(seat).end(),
            [](HandCode a, HandCode b) { return hand_pocket_index(a) < hand_pocket_index(b); }));
        for (std::size_t i = 0; i < 1176; ++i) {
            ASSERT_EQ(flop.initial_reach(seat)[i], 1081.0f);
            // Both seats hold identical lists, so each hand's cross index is its own index.
            ASSERT_EQ(flop.cross_index(seat)[i], i);
            ASSERT_EQ(flop.all_hand_indices(seat)[i], i);
        }
        for (CardCode card = 0; card < 52; ++card) {
            const bool on_board = (flop.dead_mask() & card_bit(card)) != 0;
            // A live card appears in 48 of the 1176 hands, one for each other live card, leaving
            // 1128 hands; board cards give empty lists.
            EXPECT_EQ(flop.turn_hand_indices(card, seat).size(), on_board ? 0u : 1176u - 48u);
        }
        // 1081 = C(47,2) hands avoid all five cards, and swapping the two run-out cards gives the
        // same count.
        EXPECT_EQ(flop.runout_hand_indices(parse_card("2c"), parse_card("3d"), seat).size(), 1081u);
        EXPECT_EQ(flop.runout_hand_indices(parse_card("3d"), parse_card("2c"), seat).size(), 1081u);
    }
    // One order for each two-card run-out of the 49 live cards: C(49,2) = 1176.
    EXPECT_EQ(non_empty_orders(flop), 1176u);
    // Every run-out list holds the C(47, 2) hands clear of five cards and two sentinels.
    EXPECT_GE(flop.memory_bytes(), 1176u * 2u * 1083u * sizeof(ShowdownEntry));

    const CardContext turn(board_of("AhKhQh2c"), full, full);
    EXPECT_EQ(turn.street(), 1u);
    // 1128 = C(48,2) hands avoid four board cards, and each is disjoint from 1035 = C(46,2)
    // opponent hands.
    EXPECT_EQ(turn.hands(0).size(), 1128u);
    EXPECT_EQ(turn.hands(1).size(), 1128u);
    EXPECT_EQ(turn.total_pair_weight(), 1128.0 * 1035.0);
    // Only the river is left to come: one run-out for each of the 48 live cards.
    EXPECT_EQ(non_empty_orders(turn), 48u);
    const CardCode turn_card = parse_card("2c");
    for (CardCode card = 0; card < 52; ++card) {
        // On the turn, only the card already on the board keeps a turn hand list.
        EXPECT_EQ(turn.turn_hand_indices(card, 0).empty(), card != turn_card);
    }
    std::size_t runouts = 0;
    for (CardCode a = 0; a < 52; ++a) {
        for (CardCode b = a + 1; b < 52; ++b) {
            if (!turn.runout_hand_indices(a, b, 1).empty()) {
                ++runouts;
                EXPECT_TRUE(a == turn_card || b == turn_card);
            }
        }
    }
    EXPECT_EQ(runouts, 48u);

    const CardContext river(board_of("AhKhQh2c3d"), full, full);
    EXPECT_EQ(river.street(), 2u);
    EXPECT_EQ(river.board_cards().size(), 5u);
    EXPECT_EQ(non_empty_orders(river), 1u);
    // On the river, 1081 = C(47,2) hands plus the two sentinel entries.
    EXPECT_EQ(river.showdown_order(parse_card("3d"), parse_card("2c"))[0].size(), 1081u + 2u);
}

TEST(CardContext, ShowdownOrdersAgreeWithTheEvaluator)
{
    std::mt19937 rng(7);
    const CardContext context(board_of("9s8c2s"), random_range(rng, 0.6), random_range(rng, 0.3));
    const BoardCards board = context.board();

    // The shared empty order for undealt cards.
    const ShowdownOrder &none = context.showdown_order(kNoCard, 10);
    EXPECT_TRUE(none[0].empty() && none[1].empty());
    // Undealt run-outs share one empty order object, whatever the argument order.
    EXPECT_EQ(&none, &context.showdown_order(10, kNoCard));
    // A board card cannot be part of a run-out, so its order is empty.
    EXPECT_TRUE(context.showdown_order(board[0], 10)[0].empty()); // not a run-out

    std::size_t sampled = 0;
    for (CardCode low = 0; low < 52; ++low) {
        // A step of 7 samples a spread of pairs rather than all of them; pairs touching the board
        // are skipped.
        for (CardCode high = low + 1; high < 52; high += 7) {
            const CardMask runout = card_bit(low) | card_bit(high);
            if ((runout & context.dead_mask()) != 0) {
                continue;
            }
            ++sampled;
            const std::array<CardCode, 5> cards{board[0], board[1], board[2], low, high};
            // Asked with (high, low) while run-out indices are asked with (low, high), so both
            // argument orders must give the same data.
            const ShowdownOrder &order = context.showdown_order(high, low);
            for (Seat seat = 0; seat < 2; ++seat) {
                const std::vector<ShowdownEntry> &list = order[seat];
                const std::span<const HandCode> hands = context.hands(seat);
                std::size_t clear = 0;
                for (const HandCode hand : hands) {
                    clear += (hand_mask(hand) & runout) == 0 ? 1 : 0;
                }
                // Each list holds the seat's hands clear of the run-out plus one sentinel at each
                // end.
                ASSERT_EQ(list.size(), clear + 2);
                EXPECT_EQ(list.front().key, 0u);
                EXPECT_EQ(list.front().hand, kNoHand);
                EXPECT_EQ(list.back().key, 0xFFFFFFFFu);
                EXPECT_EQ(list.back().hand, kNoHand);
                EXPECT_EQ(context.runout_hand_indices(low, high, seat).size(), clear);
                for (std::size_t e = 1; e + 1 < list.size(); ++e) {
                    // An entry's hand field is an index into hands(seat), not a hand code.
                    const HandCode hand = hands[list[e].hand];
                    ASSERT_EQ((hand_mask(hand) & runout), 0u);
                    // The +1 keeps every real key above the leading sentinel's key of 0.
                    ASSERT_EQ(list[e].key, evaluate_hand(hand, cards) + 1);
                    // Ascending by strength, equal strengths by hand index.
                    const ShowdownEntry &prev = list[e - 1];
                    ASSERT_TRUE(prev.key < list[e].key ||
                                (prev.key == list[e].key && prev.hand < list[e].hand));
                }
            }
        }
    }
    // Guards against the sampling loop silently checking too few run-outs.
    EXPECT_GT(sampled, 100u);
}

TEST(CardContext, CrossIndexReachAndPairWeightAgree)
{
    std::mt19937 rng(11);
    const CardContext context(board_of("Td7c3h5s"), random_range(rng, 0.5), random_range(rng, 0.5));
    for (Seat seat = 0; seat < 2; ++seat) {
        const Seat other = 1 - seat;
        double reach_sum = 0.0;
        for (std::size_t i = 0; i < context.hands(seat).size(); ++i) {
            const HandCode hand = context.hands(seat)[i];
            const std::uint16_t cross = context.cross_index(seat)[i];
            // kNoHand marks a combo to which the opponent gives no weight.
            if (cross == kNoHand) {
                EXPECT_EQ(context.ranges(other)[hand_pocket_index(hand)], 0.0f);
            } else {
                EXPECT_EQ(context.hands(other)[cross], hand);
            }
            // Naive reference: the weight of every compatible opponent hand.
            double compatible = 0.0;
            for (std::size_t j = 0; j < context.hands(other).size(); ++j) {
                if ((hand_mask(context.hands(other)[j]) & hand_mask(hand)) == 0) {
                    compatible += context.weights(other)[j];
                }
            }
            // Reach is the hand's own weight times the summed weight of compatible opponent hands.
            // It is held as a float, so the tolerance scales with the sum.
            EXPECT_NEAR(context.initial_reach(seat)[i], compatible * context.weights(seat)[i],
                        1e-4 * compatible);
            reach_sum += context.initial_reach(seat)[i];
        }
        // Each seat's reaches sum to the same total pair weight.
        EXPECT_NEAR(reach_sum, context.total_pair_weight(), 1e-5 * context.total_pair_weight());
    }

    // A hand the opponent lacks has no cross index; the same single combo on both sides has no
    // compatible pair at all.
    const CardContext lone(board_of("Ah7d2c"), parse_range("KsKh,QsQh"), parse_range("KsKh"));
    ASSERT_EQ(lone.hands(0).size(), 2u); // QhQs, then KhKs (pocket index order)
    EXPECT_EQ(lone.cross_index(0)[0], kNoHand);
    // KsKh is seat 1's only hand, so its cross index is 0.
    EXPECT_EQ(lone.cross_index(0)[1], 0u);
    const CardContext same(board_of("Ah7d2c"), parse_range("AsKs"), parse_range("AsKs"));
    // The two seats hold the same combo, which shares cards with itself, so no compatible pair
    // exists and every reach and the total are 0.
    EXPECT_EQ(same.initial_reach(0)[0], 0.0f);
    EXPECT_EQ(same.initial_reach(1)[0], 0.0f);
    EXPECT_EQ(same.total_pair_weight(), 0.0);
}

TEST(CardContext, TiesKeepHandIndexOrder)
{
    // On a royal-flush river every hand plays the board: one key, hands in index order.
    const RangeWeights full = full_range();
    const CardContext context(board_of("AsKsQsJsTs"), full, full);
    const std::vector<ShowdownEntry> &list =
        context.showdown_order(parse_card("Js"), parse_card("Ts"))[0];
    ASSERT_EQ(list.size(), context.hands(0).size() + 2);
    for (std::size_t e = 1; e + 1 < list.size(); ++e) {
        // Every hand has the same key, so under the tie rule entry e holds hand index e - 1.
        EXPECT_EQ(list[e].key, 0x22000000u + 1);
        EXPECT_EQ(list[e].hand, e - 1);
    }
}

TEST(CardContext, WorkerCountFollowsTheEnvironment)
{
    // hardware_concurrency may return 0, so the expected fallback is floored at 1.
    const std::size_t hardware = std::max(1u, std::thread::hardware_concurrency());
    struct Case {
        const char *value;
        std::size_t workers;
    };
    // The leading digits are read, allowing leading whitespace and a '+', and trailing junk is
    // ignored. Zero, negative, non-numeric, empty, too-large or unset values fall back to the
    // hardware count.
    const Case cases[] = {
        {"1", 1},
        {"8", 8},
        {" 3abc", 3},
        {"+2", 2},
        {"0", hardware},
        {"-3", hardware},
        {"abc", hardware},
        {"", hardware},
        {"99999999999", hardware},
        {nullptr, hardware},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        const ScopedWorkers scoped(c.value);
        EXPECT_EQ(card_context_workers(), c.workers);
    }
}

TEST(CardContext, EveryFieldIsTheSameWhateverTheWorkerCount)
{
    std::mt19937 rng(3);
    const RangeWeights oop = random_range(rng, 0.7);
    const RangeWeights ip = random_range(rng, 0.9);
    for (const char *board : {"Jc8d4h", "Jc8d4h2s", "Jc8d4h2s9c"}) {
        SCOPED_TRACE(board);
        // The single-worker build is the reference each multi-worker build must reproduce.
        std::uint64_t serial = 0;
        {
            const ScopedWorkers scoped("1");
            serial = hash_all_fields(CardContext(board_of(board), oop, ip));
        }
        for (const char *workers : {"8", "3", "64"}) {
            const ScopedWorkers scoped(workers);
            EXPECT_EQ(hash_all_fields(CardContext(board_of(board), oop, ip)), serial) << workers;
        }
    }

    // Moving keeps every field.
    CardContext original(board_of("Jc8d4h"), oop, ip);
    const std::uint64_t before = hash_all_fields(original);
    // Move construction must carry over every field, hashes included.
    const CardContext moved(std::move(original));
    EXPECT_EQ(hash_all_fields(moved), before);
}

// The fields of a finished context as the cache holds them.
std::shared_ptr<CachedArtifacts> artifacts_of(const CardContext &context)
{
    // Copies each field into the cache's layout. Run-out lists are stored per seat under
    // pocket_index(a, b) for a < b.
    auto artifacts = std::make_shared<CachedArtifacts>();
    artifacts->board = context.board();
    for (Seat seat = 0; seat < 2; ++seat) {
        artifacts->ranges[seat] = context.ranges(seat);
        artifacts->hands[seat].assign(context.hands(seat).begin(), context.hands(seat).end());
        artifacts->weights[seat].assign(context.weights(seat).begin(), context.weights(seat).end());
        artifacts->initial_reach[seat].assign(context.initial_reach(seat).begin(),
                                              context.initial_reach(seat).end());
        artifacts->cross_index[seat].assign(context.cross_index(seat).begin(),
                                            context.cross_index(seat).end());
        artifacts->all_hand_indices[seat].assign(context.all_hand_indices(seat).begin(),
                                                 context.all_hand_indices(seat).end());
    }
    artifacts->showdown_orders.assign(context.showdown_orders().begin(),
                                      context.showdown_orders().end());
    artifacts->suit_isomorphism = context.suit_isomorphism();
    // One slot per card, indexed directly by card code.
    artifacts->turn_hand_indices.resize(kCardCount);
    for (CardCode card = 0; card < kCardCount; ++card) {
        for (Seat seat = 0; seat < 2; ++seat) {
            const auto list = context.turn_hand_indices(card, seat);
            artifacts->turn_hand_indices[card][seat].assign(list.begin(), list.end());
        }
    }
    artifacts->runout_hand_indices.resize(kPocketCount);
    for (CardCode a = 0; a < kCardCount; ++a) {
        for (CardCode b = a + 1; b < kCardCount; ++b) {
            for (Seat seat = 0; seat < 2; ++seat) {
                const auto list = context.runout_hand_indices(a, b, seat);
                artifacts->runout_hand_indices[pocket_index(a, b)][seat].assign(list.begin(),
                                                                                list.end());
            }
        }
    }
    artifacts->total_pair_weight = context.total_pair_weight();
    return artifacts;
}

// A total pair weight sums products of nonnegative weights, so a real total never equals -1;
// seeing it proves the fields were copied from published artifacts.
constexpr double kPoison = -1.0;

TEST(CardContextCache, ConstructionsThatOverlapCopyTheRunningOnesArtifacts)
{
    std::mt19937 rng(5);
    const BoardCards board = board_of("Qd9h3c");
    const RangeWeights oop = random_range(rng, 0.8);
    const RangeWeights ip = random_range(rng, 0.8);
    const CardContext reference(board, oop, ip);
    const std::uint64_t reference_fields = hash_fields_but_total(reference);
    // Checks the premise that a genuine total can be told apart from the poison.
    ASSERT_NE(reference.total_pair_weight(), kPoison);

    // A construction of the same spot is still running: it holds its published artifacts. The
    // poisoned total shows which constructions copied from it.
    auto running = artifacts_of(reference);
    running->total_pair_weight = kPoison;
    publish_artifacts(reference.cache_key(), running);

    // Optional, because each context is constructed inside its own thread through emplace.
    std::vector<std::optional<CardContext>> built(2);
    {
        // jthreads join when this block ends, so every context is built before the checks below.
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < built.size(); ++t) {
            threads.emplace_back([&, t] { built[t].emplace(board, oop, ip); });
        }
    }
    for (const std::optional<CardContext> &context : built) {
        ASSERT_TRUE(context.has_value());
        // Both overlapping constructions copied the published artifacts, poisoned total included.
        EXPECT_EQ(context->total_pair_weight(), kPoison);
        EXPECT_EQ(hash_fields_but_total(*context), reference_fields);
    }

    // Once the running construction lets go, the entry expires and the next one builds itself.
    running.reset();
    const CardContext after(board, oop, ip);
    // A fresh build now computes its own fields, so even the total matches the reference.
    EXPECT_EQ(hash_all_fields(after), hash_all_fields(reference));
}

TEST(CardContextCache, AKeyAloneNeverSharesArtifactsBetweenSpots)
{
    std::mt19937 rng(9);
    const BoardCards board = board_of("Qd9h3c");
    const RangeWeights oop = random_range(rng, 0.5);
    const RangeWeights ip = random_range(rng, 0.5);
    const CardContext reference(board, oop, ip);

    // Artifacts of another spot published under this spot's key (a colliding key).
    RangeWeights other = oop;
    // Flips one combo between zero and nonzero weight, so the published ranges surely differ from
    // the spot's.
    other[pocket_index(0, 1)] = other[pocket_index(0, 1)] > 0.0f ? 0.0f : 0.5f;
    auto foreign = artifacts_of(reference);
    foreign->ranges[kSeatOop] = other;
    foreign->total_pair_weight = kPoison;
    publish_artifacts(reference.cache_key(), foreign);

    const CardContext built(board, oop, ip);
    // Every field, the total included, matches the reference, so artifacts stored under the key
    // but holding other ranges are not used.
    EXPECT_EQ(hash_all_fields(built), hash_all_fields(reference));
    foreign.reset();
}

TEST(CardContextCache, ExpiredEntriesDoNotPileUp)
{
    std::mt19937 rng(13);
    for (int spot = 0; spot < 6; ++spot) {
        const CardContext context(board_of("Qd9h3c2s"), random_range(rng, 0.5),
                                  random_range(rng, 0.5));
        // Each context is destroyed at the end of its iteration, so the cache never holds more
        // than the one live spot.
        EXPECT_LE(artifact_cache_entry_count(), 1u);
    }
}

TEST(CardContextCache, ConcurrentConstructionsOfOneSpotAgree)
{
    const RangeWeights full = full_range();
    const BoardCards board = board_of("Ts6s2d");
    std::vector<std::optional<CardContext>> built(4);
    {
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < built.size(); ++t) {
            // Four threads build the same spot at once; whichever copies or computes, all results
            // must hash alike.
            threads.emplace_back([&, t] { built[t].emplace(board, full, full); });
        }
    }
    const std::uint64_t expected = hash_all_fields(*built[0]);
    for (const std::optional<CardContext> &context : built) {
        EXPECT_EQ(hash_all_fields(*context), expected);
    }
}

} // namespace
} // namespace tarvena
