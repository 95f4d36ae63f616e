/*
 * Classifies hole cards on a board into text tags using rank bit masks and per-rank counts.
 * madeHandCategory finds the made hand, flushDrawFlags and straightDrawFlags find draws, and
 * pairClassText names where a single pair sits. comboTags runs these on the hole cards plus board.
 * Before the river it adds draw tags, and on the river it adds the draws that a hand that added no
 * made hand held on the turn. Tags end sorted and without repeats, with "air" as the fallback.
 */
#include "solver_engine/hand_category.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tarvena {

namespace {

constexpr std::uint32_t kWheelMask = 0x100F; // A, 2, 3, 4, 5

bool holdsStraight(std::uint32_t rankMask)
{
    // Bit r of run is set when ranks r..r+4 are all present, e.g. ranks 4..8 (6 to T) leave only
    // bit 4; the wheel needs its own test because the ace sits at bit 12.
    const std::uint32_t run =
        rankMask & (rankMask >> 1) & (rankMask >> 2) & (rankMask >> 3) & (rankMask >> 4);
    return run != 0 || (rankMask & kWheelMask) == kWheelMask;
}

std::uint32_t rankMask(std::span<const CardCode> cards)
{
    std::uint32_t mask = 0;
    // Codes are not checked here, and repeated ranks fold into one bit.
    for (const CardCode card : cards)
        mask |= 1u << card_rank(card);
    return mask;
}

// The most frequent suit (lowest on a tie) and its count.
std::pair<std::uint32_t, std::uint32_t> topSuit(std::span<const CardCode> cards)
{
    std::array<std::uint32_t, kSuitCount> counts{};
    for (const CardCode card : cards)
        ++counts[card_suit(card)];
    std::uint32_t suit = 0;
    // The strict comparison keeps the lowest suit on a tie.
    for (std::uint32_t s = 1; s < kSuitCount; ++s) {
        if (counts[s] > counts[suit])
            suit = s;
    }
    return {suit, counts[suit]};
}

bool ownsSuit(HandCode hand, std::uint32_t suit)
{
    return card_suit(hand_low(hand)) == suit || card_suit(hand_high(hand)) == suit;
}

} // namespace

std::vector<std::uint32_t> boardRanksDescending(std::span<const CardCode> board)
{
    const std::uint32_t mask = rankMask(board);
    std::vector<std::uint32_t> ranks;
    for (std::uint32_t r = kRankCount; r-- > 0;) {
        if (mask & (1u << r))
            ranks.push_back(r);
    }
    return ranks;
}

std::uint32_t madeHandCategory(std::span<const CardCode> cards)
{
    for (const CardCode card : cards)
        check_card_code(card);
    // Codes are checked before the size test, so a bad code throws even when the count is out of
    // range.
    if (cards.size() < 5 || cards.size() > 7)
        return 0;
    std::array<std::uint32_t, kSuitCount> suitMasks{};
    std::array<std::uint32_t, kRankCount> rankCounts{};
    for (const CardCode card : cards) {
        suitMasks[card_suit(card)] |= 1u << card_rank(card);
        ++rankCounts[card_rank(card)];
    }
    // Five of one suit among at most seven different cards leave too few cards for quads or a full
    // house, so the flush test can come first; a straight within the suit means a straight flush.
    for (const std::uint32_t suited : suitMasks) {
        if (std::popcount(suited) >= 5)
            return holdsStraight(suited) ? 8 : 5;
    }
    std::uint32_t trips = 0;
    std::uint32_t pairs = 0;
    // Quads return at once; otherwise ranks held three and two times are counted.
    for (const std::uint32_t count : rankCounts) {
        if (count == 4)
            return 7;
        trips += count == 3 ? 1 : 0;
        pairs += count == 2 ? 1 : 0;
    }
    // Two ranks of trips count as a full house, as in the seven-card evaluator.
    if (trips >= 2 || (trips == 1 && pairs >= 1))
        return 6;
    if (holdsStraight(rankMask(cards)))
        return 4;
    if (trips == 1)
        return 3;
    if (pairs >= 2)
        return 2;
    return pairs == 1 ? 1 : 0;
}

std::pair<bool, bool> flushDrawFlags(std::span<const CardCode> cards, HandCode hand, bool flop,
                                     bool flushMade)
{
    if (flushMade)
        return {false, false};
    const auto [suit, count] = topSuit(cards);
    const bool owns = ownsSuit(hand, suit);
    // The back-door flag needs the flop and exactly three of the suit, e.g. two hearts on the flop
    // plus one heart in hand.
    return {count == 4 && owns, flop && count == 3 && owns};
}

std::pair<bool, bool> straightDrawFlags(std::span<const CardCode> cards)
{
    const std::uint32_t mask = rankMask(cards);
    // A made straight leaves no straight draw to report.
    if (holdsStraight(mask))
        return {false, false};
    int outs = 0;
    for (std::uint32_t r = 0; r < kRankCount; ++r) {
        // Counts missing ranks whose addition makes a straight: 5-6-7-8 has the outs 4 and 9
        // (open-ended), while 5-6-8-9 has only 7 (gutshot).
        if (!(mask & (1u << r)) && holdsStraight(mask | (1u << r)))
            ++outs;
    }
    return {outs >= 2, outs == 1};
}

std::string pairClassText(HandCode hand, std::span<const std::uint32_t> boardRanks,
                          std::span<const std::uint32_t, kRankCount> boardRankCounts)
{
    const std::uint32_t r1 = card_rank(hand_low(hand));
    const std::uint32_t r2 = card_rank(hand_high(hand));
    // The empty-board test comes first, so an empty board gives no tag even for a pocket pair.
    if (boardRanks.empty())
        return {};
    // A pocket pair at or below the highest board rank is a "dry pair"; above it, an overpair.
    if (r1 == r2)
        return r1 <= boardRanks.front() ? "dry pair" : "overpair";
    // When neither hole rank is on the board, the pair is the board's own and gets no tag.
    if (boardRankCounts[r1] == 0 && boardRankCounts[r2] == 0)
        return {};
    std::size_t k = 0;
    // k ends at the position of the highest board rank that matches a hole card.
    while (k < boardRanks.size() && boardRanks[k] != r1 && boardRanks[k] != r2)
        ++k;
    if (k == 0)
        return "top pair";
    if (k == 1)
        return "middle pair";
    // The k == 1 test comes first, so with only two distinct board ranks, pairing the lower one
    // reads as "middle pair".
    if (k + 1 == boardRanks.size())
        return "bottom pair";
    return "pair";
}

std::vector<std::string> comboTags(std::span<const CardCode> board, HandCode hand)
{
    std::vector<std::string> tags;
    // Boards outside 3 to 5 cards return an empty list, not even "air".
    if (board.size() < 3 || board.size() > 5)
        return tags;

    // 1. The made hand.
    std::vector<CardCode> all = {hand_low(hand), hand_high(hand)};
    all.insert(all.end(), board.begin(), board.end());
    const std::uint32_t category = madeHandCategory(all);
    const bool flushMade = category == 5 || category == 8;
    const bool straightMade = category == 4 || category == 8;
    std::array<std::uint32_t, kRankCount> boardCounts{};
    for (const CardCode card : board)
        ++boardCounts[card_rank(card)];
    const bool pocketPair = card_rank(hand_low(hand)) == card_rank(hand_high(hand));
    switch (category) {
    case 1: {
        std::string pair = pairClassText(hand, boardRanksDescending(board), boardCounts);
        if (!pair.empty())
            tags.push_back(std::move(pair));
        break;
    }
    case 2:
        tags.emplace_back("two pair");
        break;
    case 3:
        // A set is a pocket pair with exactly one matching board card; otherwise the trips use a
        // single hole card or come from the board.
        tags.emplace_back(pocketPair && boardCounts[card_rank(hand_low(hand))] == 1 ? "set"
                                                                                    : "trips");
        break;
    case 4:
        tags.emplace_back("straight");
        break;
    case 5:
        tags.emplace_back("flush");
        break;
    case 6:
        tags.emplace_back("full house");
        break;
    case 7:
        tags.emplace_back("quads");
        break;
    case 8:
        tags.emplace_back("straight flush");
        break;
    default:
        break;
    }

    if (board.size() < 5) {
        // 2. Draws on the flop and the turn.
        const auto [flushDraw, backDoor] = flushDrawFlags(all, hand, board.size() == 3, flushMade);
        if (flushDraw)
            tags.emplace_back("flush draw");
        if (backDoor)
            tags.emplace_back("back door flush draw");
        if (!straightMade) {
            const auto [openEnded, gutshot] = straightDrawFlags(all);
            if (openEnded)
                tags.emplace_back("open ended straight draw");
            if (gutshot)
                tags.emplace_back("gutter");
        }
    } else if (category < 2 && category == madeHandCategory(board)) {
        // 3. On the river, the draws a hand that completed nothing had on the turn.
        const std::span<const CardCode> turnCards(all.data(), 6);
        // The first six entries of all are the hole cards and the first four board cards, the turn
        // position. The branch is reached only for high card or one pair equal to the board's own
        // category, where the hole cards add no made hand.
        const std::uint32_t turnCategory = madeHandCategory(turnCards);
        if (turnCategory != 5 && turnCategory != 8) {
            const auto [suit, count] = topSuit(turnCards);
            // Only a four-flush on the turn with a hole card of that suit counts as a missed flush
            // draw.
            if (count == 4 && ownsSuit(hand, suit))
                tags.emplace_back("missed FD");
        }
        if (turnCategory != 4 && turnCategory != 8) {
            const auto [openEnded, gutshot] = straightDrawFlags(turnCards);
            if (openEnded)
                tags.emplace_back("missed OESD");
            if (gutshot)
                tags.emplace_back("missed gutter");
        }
    }

    if (tags.empty())
        tags.emplace_back("air");
    // Sorting puts equal tags next to each other, which std::unique needs in order to drop
    // repeats.
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

} // namespace tarvena
