/*
 * Builds the per-board card tables a two-seat solve reads: each seat's surviving hands and
 * weights, links between identical combinations in the two lists, strength orders per run-out,
 * compatible-hand lists per turn and run-out, initial reach and the suit isomorphism. The
 * constructor validates the board and derives the dead-card mask, then copies a cached record for
 * the same key when one exists. Otherwise it runs the build steps in order, since later steps read
 * hands_, weights_ and cross_index_. Finished fields move into a shared record, are offered to
 * other constructions and come back. run_joined spreads the work over threads.
 */
#include "solver_engine/card_context.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>

namespace tarvena {

namespace {

// Reads the leading integer of an environment value like the C runtime's string-to-int
// conversion: leading blanks, an optional sign, base-10 digits, anything after them ignored.
// Returns 0 when there is no such integer or it does not fit.
long leading_int(const char *text)
{
    if (text == nullptr) {
        return 0;
    }
    const char *pos = text;
    while (*pos == ' ' || *pos == '\t' || *pos == '\n' || *pos == '\v' || *pos == '\f' ||
           *pos == '\r') {
        ++pos;
    }
    bool negative = false;
    if (*pos == '+' || *pos == '-') {
        negative = *pos == '-';
        ++pos;
    }
    long value = 0;
    bool any = false;
    while (*pos >= '0' && *pos <= '9') {
        any = true;
        value = value * 10 + (*pos - '0');
        // Stopping once the value passes 0x7FFFFFFF also keeps long from overflowing on a long
        // digit run; such values, "-2147483648" among them, give 0.
        if (value > 0x7FFFFFFF) {
            return 0;
        }
        ++pos;
    }
    if (!any) {
        return 0;
    }
    return negative ? -value : value;
}

// Counts every reserved slot, not only the used ones, and only the vector's own buffer; memory
// held inside the elements is added separately by memory_bytes.
template <typename T> std::size_t capacity_bytes(const std::vector<T> &list)
{
    return list.capacity() * sizeof(T);
}

// Runs `body(i)` for i in [0, count) on separate threads and joins them all, whatever happens:
// a thread that cannot be started or a body that throws never leaves a joinable thread behind.
// The error of the lowest i (or of a failed start) is raised after every thread has been joined.
template <typename Body> void run_joined(std::size_t count, Body body)
{
    // Each body has one slot, written only by its own thread, so no lock is needed; the slots are
    // read only after the inner block has joined every thread.
    std::vector<std::exception_ptr> errors(count);
    {
        std::vector<std::jthread> threads;
        threads.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            threads.emplace_back([&errors, &body, i] {
                try {
                    body(i);
                } catch (...) {
                    errors[i] = std::current_exception();
                }
            });
        }
    } // std::jthread joins in its destructor, also while an exception from emplace_back unwinds.
    // Only the first stored error is rethrown; errors from higher indices are dropped.
    for (const std::exception_ptr &error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

} // namespace

// The variable is read on every call. A positive leading integer wins, so "4 threads" gives 4;
// zero, negative, missing or unreadable values fall back to the hardware count, raised to 1
// because hardware_concurrency may report 0.
std::size_t card_context_workers()
{
    const long requested = leading_int(std::getenv("TARVENA_CARDCTX_MAX_WORKERS"));
    if (requested > 0) {
        return static_cast<std::size_t>(requested);
    }
    return std::max<std::size_t>(1, std::thread::hardware_concurrency());
}

CardContext::CardContext(const BoardCards &board, const RangeWeights &oop_range,
                         const RangeWeights &ip_range)
    : board_(board), ranges_{oop_range, ip_range}
{
    validate_board();
    init_board();

    // dead_mask_, board_cards_ and street_ come from the board alone and are already set, so a
    // cache hit needs only the fields that copy_from fills.
    cache_key_ = tarvena::cache_key(board_, ranges_[kSeatOop], ranges_[kSeatIp]);
    if (const auto cached = find_cached(cache_key_, board_, ranges_)) {
        copy_from(*cached);
        return;
    }

    // rebuild_private must run first because every later step reads hands_ and weights_;
    // compute_initial_reach also needs cross_index_ sized and filled before it.
    rebuild_private();
    compute_total_pair_weight();
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        cross_index_[seat].assign(hands_[seat].size(), kNoHand);
    }
    build_cross_index(kSeatOop, kSeatIp);
    build_cross_index(kSeatIp, kSeatOop);
    build_showdown_orders();
    build_hand_lists();
    compute_initial_reach();
    // The flop is passed as a group and the turn and river separately, each kNoCard when not
    // dealt.
    suit_isomorphism_ =
        build_suit_isomorphism(ranges_[kSeatOop], ranges_[kSeatIp], hands_,
                               {board_[0], board_[1], board_[2]}, board_[3], board_[4]);

    // Offer the fields to constructions of the same spot that run meanwhile. The fields move
    // into the shared record and back, so the common case (nobody took a reference while the
    // record was published) copies nothing.
    const auto artifacts = std::make_shared<CachedArtifacts>(release_artifacts());
    publish_artifacts(cache_key_, artifacts);
    withdraw_artifacts(cache_key_, artifacts);
    // use_count counts this local pointer plus any copies still held elsewhere. With only ours
    // left, the fields can be moved back; otherwise the record stays intact for its other holders
    // and is copied.
    if (artifacts.use_count() == 1) {
        move_from(std::move(*artifacts));
    } else {
        copy_from(*artifacts);
    }
}

// The river conflict is checked before the missing turn, so a river that repeats a flop card
// reports a conflict even when no turn is set.
void CardContext::validate_board() const
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (board_[i] == kNoCard) {
            throw std::invalid_argument("Flop cards must be defined");
        }
        check_card_code(board_[i]);
    }
    if (board_[0] == board_[1] || board_[0] == board_[2] || board_[1] == board_[2]) {
        throw std::invalid_argument("Flop cards must be unique");
    }
    const CardCode turn = board_[3];
    const CardCode river = board_[4];
    if (turn != kNoCard) {
        check_card_code(turn);
        if (turn == board_[0] || turn == board_[1] || turn == board_[2]) {
            throw std::invalid_argument("Turn conflicts with flop");
        }
    }
    if (river != kNoCard) {
        check_card_code(river);
        if (river == board_[0] || river == board_[1] || river == board_[2] || river == turn) {
            throw std::invalid_argument("River conflicts with existing cards");
        }
        if (turn == kNoCard) {
            throw std::invalid_argument("River cannot be dealt without a turn");
        }
    }
}

void CardContext::init_board()
{
    // dead_mask_ gets one bit per dealt card, and board_cards_ keeps the dealt cards in board
    // order with the kNoCard gaps left out.
    dead_mask_ = 0;
    board_cards_.clear();
    for (const CardCode card : board_) {
        if (card != kNoCard) {
            dead_mask_ |= card_bit(card);
            board_cards_.push_back(card);
        }
    }
    // street_ is 0 on the flop, 1 with a turn and 2 with a river; validate_board has already ruled
    // out a river without a turn.
    street_ = board_[4] != kNoCard ? 2 : (board_[3] != kNoCard ? 1 : 0);
}

// Hands are kept in pocket-index order with weights parallel to them; a hand survives only with
// weight strictly above zero (so negatives and NaN drop out) and no card on the board.
void CardContext::filter_player(Seat seat)
{
    std::vector<HandCode> &hands = hands_[seat];
    std::vector<float> &weights = weights_[seat];
    hands.clear();
    weights.clear();
    const RangeWeights &range = ranges_[seat];
    for (std::size_t index = 0; index < kPocketCount; ++index) {
        const HandCode hand = pocket_hand(static_cast<PocketIndex>(index));
        if (range[index] > 0.0f && (hand_mask(hand) & dead_mask_) == 0) {
            hands.push_back(hand);
            weights.push_back(range[index]);
        }
    }
    if (hands.empty()) {
        throw std::invalid_argument("Player range empty after filtering board cards");
    }
}

void CardContext::rebuild_private()
{
    if (card_context_workers() < 2) {
        filter_player(kSeatOop);
        filter_player(kSeatIp);
        return;
    }
    // Each seat on its own thread; seat 0's error wins when both fail.
    run_joined(kSeatCount, [this](std::size_t seat) { filter_player(static_cast<Seat>(seat)); });
}

// Adds the weight product of every OOP-IP pair that shares no card, accumulating in double; the
// cost is the product of the two list sizes.
void CardContext::compute_total_pair_weight()
{
    const std::vector<HandCode> &oop = hands_[kSeatOop];
    const std::vector<HandCode> &ip = hands_[kSeatIp];
    double total = 0.0;
    for (std::size_t i = 0; i < oop.size(); ++i) {
        const CardMask own = hand_mask(oop[i]);
        const double own_weight = weights_[kSeatOop][i];
        for (std::size_t j = 0; j < ip.size(); ++j) {
            if ((hand_mask(ip[j]) & own) == 0) {
                total += own_weight * static_cast<double>(weights_[kSeatIp][j]);
            }
        }
    }
    total_pair_weight_ = total;
}

// position maps a pocket index to that combination's place in the to seat's list, or kNoHand when
// it is absent. Example: if OOP hand 5 is the same combination as IP hand 12, cross_index_[OOP][5]
// becomes 12.
void CardContext::build_cross_index(Seat from, Seat to)
{
    std::array<std::uint16_t, kPocketCount> position{};
    position.fill(kNoHand);
    for (std::size_t j = 0; j < hands_[to].size(); ++j) {
        position[hand_pocket_index(hands_[to][j])] = static_cast<std::uint16_t>(j);
    }
    for (std::size_t i = 0; i < hands_[from].size(); ++i) {
        cross_index_[from][i] = position[hand_pocket_index(hands_[from][i])];
    }
}

void CardContext::build_showdown_orders()
{
    showdown_orders_.assign(kPocketCount, ShowdownOrder{});

    // 1. The run-outs (low, high) that complete the board.
    const CardMask flop_mask = card_bit(board_[0]) | card_bit(board_[1]) | card_bit(board_[2]);
    const CardCode turn = board_[3];
    const CardCode river = board_[4];
    std::vector<std::pair<CardCode, CardCode>> runouts;
    // With no turn, every pair of cards off the flop is a run-out; with a turn, each other
    // off-flop card pairs with it; with both dealt there is one. Each pair is stored as (low,
    // high).
    if (turn == kNoCard) {
        runouts.reserve(1176);
        for (std::uint32_t a = 0; a < kCardCount; ++a) {
            for (std::uint32_t b = a + 1; b < kCardCount; ++b) {
                if (((card_bit(static_cast<CardCode>(a)) | card_bit(static_cast<CardCode>(b))) &
                     flop_mask) == 0) {
                    runouts.emplace_back(static_cast<CardCode>(a), static_cast<CardCode>(b));
                }
            }
        }
    } else if (river == kNoCard) {
        for (std::uint32_t c = 0; c < kCardCount; ++c) {
            const CardCode card = static_cast<CardCode>(c);
            if (card != turn && (card_bit(card) & flop_mask) == 0) {
                runouts.emplace_back(std::min(turn, card), std::max(turn, card));
            }
        }
    } else {
        runouts.emplace_back(std::min(turn, river), std::max(turn, river));
    }

    // 2. Equal contiguous chunks, one per thread; each run-out writes only its own entry.
    const std::size_t n = runouts.size();
    // k lies between 1 and the run-out count, and chunk rounds up. Example: 5 run-outs and 4
    // workers give k = 4 and chunk = 2, and the loop below counts 3 parts (starting at 0, 2 and
    // 4), so no thread gets an empty range.
    const std::size_t k = std::min(std::max<std::size_t>(n, 1), card_context_workers());
    const std::size_t chunk = (n + k - 1) / k;
    const auto process_range = [this, &runouts, n, chunk](std::size_t chunk_index) {
        const std::size_t begin = chunk_index * chunk;
        const std::size_t end = std::min(begin + chunk, n);
        // Each range owns its scratch buffer and reuses it across its run-outs, so threads share
        // no temporary storage.
        std::vector<std::uint64_t> scratch;
        for (std::size_t r = begin; r < end; ++r) {
            process_runout(runouts[r].first, runouts[r].second, scratch);
        }
    };
    if (k < 2) {
        process_range(0);
        return;
    }
    std::size_t parts = 0;
    while (parts < k && parts * chunk < n) {
        ++parts;
    }
    run_joined(parts, process_range);
}

// board_suits holds one rank bitmask per suit for the five cards. Each hand that avoids them adds
// its two cards to a copy and is scored by evaluate_suit_masks. The list is sorted ascending by
// score, ties by hand index, and framed by a low and a high sentinel, which is why two extra slots
// are reserved.
void CardContext::process_runout(CardCode low, CardCode high, std::vector<std::uint64_t> &scratch)
{
    const std::array<CardCode, 5> cards{board_[0], board_[1], board_[2], low, high};
    std::array<std::uint32_t, kSuitCount> board_suits{};
    CardMask blocked = 0;
    for (const CardCode card : cards) {
        board_suits[card_suit(card)] |= std::uint32_t{1} << card_rank(card);
        blocked |= card_bit(card);
    }
    ShowdownOrder &order = showdown_orders_[pocket_index(low, high)];
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const std::vector<HandCode> &hands = hands_[seat];
        // Entries packed as key << 16 | hand, so one integer sort gives (key, hand) order.
        scratch.clear();
        for (std::size_t i = 0; i < hands.size(); ++i) {
            const HandCode hand = hands[i];
            if ((hand_mask(hand) & blocked) != 0) {
                continue;
            }
            std::array<std::uint32_t, kSuitCount> suits = board_suits;
            suits[card_suit(hand_low(hand))] |= std::uint32_t{1} << card_rank(hand_low(hand));
            suits[card_suit(hand_high(hand))] |= std::uint32_t{1} << card_rank(hand_high(hand));
            const std::uint64_t key = std::uint64_t{evaluate_suit_masks(suits)} + 1;
            // Packing relies on hand indices staying below 2^16, the same bound the uint16_t index
            // fields assume.
            scratch.push_back(key << 16 | i);
        }
        std::sort(scratch.begin(), scratch.end());
        std::vector<ShowdownEntry> &list = order[seat];
        list.clear();
        list.reserve(scratch.size() + 2);
        list.push_back({kShowdownLowSentinel, kNoHand});
        for (const std::uint64_t packed : scratch) {
            const auto index = static_cast<std::uint16_t>(packed & 0xFFFF);
            list.push_back({static_cast<std::uint32_t>(packed >> 16), index, hand_low(hands[index]),
                            hand_high(hands[index])});
        }
        list.push_back({kShowdownHighSentinel, kNoHand});
    }
}

void CardContext::build_hand_lists()
{
    const CardMask flop_mask = card_bit(board_[0]) | card_bit(board_[1]) | card_bit(board_[2]);
    const CardCode turn = board_[3];
    const CardCode river = board_[4];

    const auto hands_avoiding = [this](Seat seat, CardMask cards) {
        HandIndexList list;
        const std::vector<HandCode> &hands = hands_[seat];
        list.reserve(hands.size());
        for (std::size_t i = 0; i < hands.size(); ++i) {
            if ((hand_mask(hands[i]) & cards) == 0) {
                list.push_back(static_cast<std::uint16_t>(i));
            }
        }
        return list;
    };

    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        all_hand_indices_[seat].resize(hands_[seat].size());
        std::iota(all_hand_indices_[seat].begin(), all_hand_indices_[seat].end(), 0);
    }

    // Only turn cards that can still come (off the flop, and equal to the dealt turn if there is
    // one) get lists; every other entry stays empty.
    turn_hand_indices_.assign(kCardCount, SeatHandIndexLists{});
    for (std::uint32_t c = 0; c < kCardCount; ++c) {
        const CardCode card = static_cast<CardCode>(c);
        if ((card_bit(card) & flop_mask) != 0 || (turn != kNoCard && card != turn)) {
            continue;
        }
        for (Seat seat = 0; seat < kSeatCount; ++seat) {
            turn_hand_indices_[c][seat] = hands_avoiding(seat, card_bit(card));
        }
    }

    // A pair gets lists only if it avoids the flop and contains the dealt turn and river when they
    // exist, so with both dealt exactly one pair is filled.
    runout_hand_indices_.assign(kPocketCount, SeatHandIndexLists{});
    for (std::uint32_t a = 0; a < kCardCount; ++a) {
        for (std::uint32_t b = a + 1; b < kCardCount; ++b) {
            const CardCode low = static_cast<CardCode>(a);
            const CardCode high = static_cast<CardCode>(b);
            const CardMask pair = card_bit(low) | card_bit(high);
            if ((pair & flop_mask) != 0) {
                continue;
            }
            if (turn != kNoCard && low != turn && high != turn) {
                continue;
            }
            if (river != kNoCard && low != river && high != river) {
                continue;
            }
            for (Seat seat = 0; seat < kSeatCount; ++seat) {
                runout_hand_indices_[pocket_index(low, high)][seat] = hands_avoiding(seat, pair);
            }
        }
    }
}

void CardContext::compute_initial_reach()
{
    // card_sum[seat][c] totals the weight of the seat's hands holding card c; each hand adds to
    // both of its cards.
    std::array<double, kSeatCount> total{};
    std::array<std::array<double, kCardCount>, kSeatCount> card_sum{};
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        for (std::size_t i = 0; i < hands_[seat].size(); ++i) {
            const double weight = weights_[seat][i];
            total[seat] += weight;
            card_sum[seat][hand_low(hands_[seat][i])] += weight;
            card_sum[seat][hand_high(hands_[seat][i])] += weight;
        }
    }
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        const Seat opponent = 1 - seat;
        std::vector<float> &reach = initial_reach_[seat];
        reach.assign(hands_[seat].size(), 0.0f);
        for (std::size_t i = 0; i < hands_[seat].size(); ++i) {
            const double weight = weights_[seat][i];
            if (!(weight > 0.0)) {
                continue;
            }
            const HandCode hand = hands_[seat][i];
            // Both card sums remove the opponent's identical combination; add it back once.
            const std::uint16_t same = cross_index_[seat][i];
            const double same_weight = same != kNoHand ? weights_[opponent][same] : 0.0;
            // Example: opponent total 10, card sums 2 and 3, and an identical combination of
            // weight 0.5 give 10 - 2 - 3 + 0.5 = 5.5 of compatible weight, which is then
            // multiplied by this hand's own weight.
            const double compatible = total[opponent] - card_sum[opponent][hand_low(hand)] -
                                      card_sum[opponent][hand_high(hand)] + same_weight;
            // A result of zero or below leaves the reach at 0.
            if (compatible > 0.0) {
                reach[i] = static_cast<float>(compatible * weight);
            }
        }
    }
}

// Cards out of range, a repeated card or an index beyond the table all return the shared empty
// order instead of failing.
const ShowdownOrder &CardContext::showdown_order(CardCode turn, CardCode river) const
{
    // Never destroyed: readers on detached threads may outlive static destruction.
    static const ShowdownOrder *const empty = new ShowdownOrder();
    if (turn >= kCardCount || river >= kCardCount || turn == river) {
        return *empty;
    }
    const PocketIndex index = pocket_index(turn, river);
    if (index >= showdown_orders_.size()) {
        return *empty;
    }
    return showdown_orders_[index];
}

// Cards outside the table, and cards that build_hand_lists gave no list, yield an empty span.
std::span<const std::uint16_t> CardContext::turn_hand_indices(CardCode card, Seat seat) const
{
    if (card >= turn_hand_indices_.size()) {
        return {};
    }
    return turn_hand_indices_[card][seat];
}

std::span<const std::uint16_t> CardContext::runout_hand_indices(CardCode turn, CardCode river,
                                                                Seat seat) const
{
    if (turn >= kCardCount || river >= kCardCount || turn == river) {
        return {};
    }
    const PocketIndex index = pocket_index(turn, river);
    if (index >= runout_hand_indices_.size()) {
        return {};
    }
    return runout_hand_indices_[index][seat];
}

// The outer vectors count their element slots, which include the inner vectors' headers, and the
// loops add each inner vector's buffer. Fixed-size members such as board_ and ranges_ are not
// counted.
std::size_t CardContext::memory_bytes() const
{
    std::size_t bytes = capacity_bytes(board_cards_) + suit_isomorphism_.memory_bytes() +
                        capacity_bytes(showdown_orders_) + capacity_bytes(turn_hand_indices_) +
                        capacity_bytes(runout_hand_indices_);
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        bytes += capacity_bytes(hands_[seat]) + capacity_bytes(weights_[seat]) +
                 capacity_bytes(initial_reach_[seat]) + capacity_bytes(cross_index_[seat]) +
                 capacity_bytes(all_hand_indices_[seat]);
    }
    for (const ShowdownOrder &order : showdown_orders_) {
        bytes += capacity_bytes(order[kSeatOop]) + capacity_bytes(order[kSeatIp]);
    }
    for (const SeatHandIndexLists &lists : turn_hand_indices_) {
        bytes += capacity_bytes(lists[kSeatOop]) + capacity_bytes(lists[kSeatIp]);
    }
    for (const SeatHandIndexLists &lists : runout_hand_indices_) {
        bytes += capacity_bytes(lists[kSeatOop]) + capacity_bytes(lists[kSeatIp]);
    }
    return bytes;
}

// board_, ranges_, board_cards_, dead_mask_, street_ and cache_key_ are left alone because the
// constructor has already set them.
void CardContext::copy_from(const CachedArtifacts &artifacts)
{
    hands_ = artifacts.hands;
    weights_ = artifacts.weights;
    initial_reach_ = artifacts.initial_reach;
    cross_index_ = artifacts.cross_index;
    showdown_orders_ = artifacts.showdown_orders;
    suit_isomorphism_ = artifacts.suit_isomorphism;
    all_hand_indices_ = artifacts.all_hand_indices;
    turn_hand_indices_ = artifacts.turn_hand_indices;
    runout_hand_indices_ = artifacts.runout_hand_indices;
    total_pair_weight_ = artifacts.total_pair_weight;
}

// Fills the same fields as copy_from but takes the vectors' buffers, leaving the record's vectors
// moved-from; the constructor calls it only when no other holder of the record remains.
void CardContext::move_from(CachedArtifacts &&artifacts)
{
    hands_ = std::move(artifacts.hands);
    weights_ = std::move(artifacts.weights);
    initial_reach_ = std::move(artifacts.initial_reach);
    cross_index_ = std::move(artifacts.cross_index);
    showdown_orders_ = std::move(artifacts.showdown_orders);
    suit_isomorphism_ = std::move(artifacts.suit_isomorphism);
    all_hand_indices_ = std::move(artifacts.all_hand_indices);
    turn_hand_indices_ = std::move(artifacts.turn_hand_indices);
    runout_hand_indices_ = std::move(artifacts.runout_hand_indices);
    total_pair_weight_ = artifacts.total_pair_weight;
}

// board and ranges are copied because the object keeps using them. Every table is moved out, so
// until move_from or copy_from runs, the object's tables must not be read.
CachedArtifacts CardContext::release_artifacts()
{
    CachedArtifacts artifacts;
    artifacts.board = board_;
    artifacts.ranges = ranges_;
    artifacts.hands = std::move(hands_);
    artifacts.weights = std::move(weights_);
    artifacts.initial_reach = std::move(initial_reach_);
    artifacts.cross_index = std::move(cross_index_);
    artifacts.showdown_orders = std::move(showdown_orders_);
    artifacts.suit_isomorphism = std::move(suit_isomorphism_);
    artifacts.all_hand_indices = std::move(all_hand_indices_);
    artifacts.turn_hand_indices = std::move(turn_hand_indices_);
    artifacts.runout_hand_indices = std::move(runout_hand_indices_);
    artifacts.total_pair_weight = total_pair_weight_;
    return artifacts;
}

} // namespace tarvena
