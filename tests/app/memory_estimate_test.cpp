#include <string>

#include <gtest/gtest.h>

#include "app/session/solve_session.h"
#include "session_test_support.h"

using tarvena_app::MemoryEstimate;
using tarvena_app::SolveConfig;
using tarvena_app::SolveSession;

namespace {

// A river spot small enough to count by hand: pot 100, stack 100, one 50% bet per street for
// both seats, no raises.
SolveConfig riverSpot()
{
    SolveConfig config;
    config.board = "2c3d4h5s7c";
    config.startingStreet = "river";
    config.oopRange = "100%";
    config.ipRange = "AA";
    tarvena_app::testing_support::setAllSizing(config, "50", "", false);
    return config;
}

std::string estimateError(const SolveConfig &config)
{
    std::string error;
    const MemoryEstimate estimate = SolveSession::estimateMemory(config, &error);
    EXPECT_FALSE(estimate.ok) << config.board;
    return error;
}

} // namespace

TEST(MemoryEstimate, CountsNodesAndHandsOfTheSpot)
{
    std::string error = "untouched";
    const MemoryEstimate estimate = SolveSession::estimateMemory(riverSpot(), &error);
    ASSERT_TRUE(estimate.ok) << error;
    EXPECT_EQ(error, "untouched");
    // Root: check or bet. Check: IP checks (showdown) or bets (OOP folds or calls).
    // Bet: IP folds or calls. 9 nodes, 4 of them decisions.
    EXPECT_EQ(estimate.nodeCount, 9u);
    EXPECT_EQ(estimate.decisionNodeCount, 4u);
    EXPECT_EQ(estimate.oopHands, 1081u); // every pocket of the 47 unseen cards
    EXPECT_EQ(estimate.ipHands, 6u);
    EXPECT_GT(estimate.cardContextBytes, 0u);
    EXPECT_GT(estimate.treeBytes, 0u);
    // Every decision holds at least A x H floats of regrets and of cumulative strategy:
    // OOP 2 actions at the root and 2 facing a bet, IP 2 actions at both of its decisions.
    EXPECT_GE(estimate.strategyBytes, (1081u * 4 + 6u * 4) * 2 * sizeof(float));

    const double sum = double(estimate.cardContextBytes) + double(estimate.treeBytes) +
                       double(estimate.strategyBytes);
    EXPECT_EQ(estimate.totalBytes, static_cast<std::uint64_t>(sum * 1.1));

    // The same request always gives the same figures.
    const MemoryEstimate again = SolveSession::estimateMemory(riverSpot(), nullptr);
    EXPECT_EQ(again.totalBytes, estimate.totalBytes);
    EXPECT_EQ(again.cardContextBytes, estimate.cardContextBytes);
    EXPECT_EQ(again.treeBytes, estimate.treeBytes);
}

TEST(MemoryEstimate, CompressedStorageCountsTwoBytesPerValue)
{
    // Packed storage holds its values only as int16 codes between visits: on a turn spot, whose
    // values outweigh the scratch memory, about half the solver's bytes of plain storage (the
    // scratch frames hold two more vectors per depth to unpack into).
    SolveConfig plain = riverSpot();
    plain.board = "2c3d4h5s";
    plain.startingStreet = "turn";
    plain.ipRange = "100%";
    plain.threadCount = 1;
    SolveConfig packed = plain;
    packed.compress = true;
    const MemoryEstimate a = SolveSession::estimateMemory(plain, nullptr);
    const MemoryEstimate b = SolveSession::estimateMemory(packed, nullptr);
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(a.cardContextBytes, b.cardContextBytes);
    EXPECT_EQ(a.treeBytes, b.treeBytes);
    EXPECT_LT(b.strategyBytes, a.strategyBytes * 6 / 10);
    EXPECT_GT(b.strategyBytes, a.strategyBytes / 2);
}

TEST(MemoryEstimate, ReportsBadRequestsWithTheirMessage)
{
    struct Case {
        const char *board;
        const char *oopRange;
        const char *oopRiverBets;
        const char *message;
    };
    const Case cases[] = {
        {"AhKs", "AA", "50", "Board must include at least a flop (6 chars, e.g. AhKsQd)"},
        {"", "AA", "50", "Board must include at least a flop (6 chars, e.g. AhKsQd)"},
        {"2c3d4h5", "AA", "50", "Board must have 6, 8 or 10 characters (flop, turn, river), got 7"},
        {"2c3d4h5s7", "AA", "50",
         "Board must have 6, 8 or 10 characters (flop, turn, river), got 9"},
        {"2c3d4h5s7cAh", "AA", "50",
         "Board must have 6, 8 or 10 characters (flop, turn, river), got 12"},
        {"2c3d4h5s7x", "AA", "50", "Invalid suit character"},
        {"2c2c4h5s7c", "AA", "50", "Flop cards must be unique"},
        {"2c3d4h5s5s", "AA", "50", "River conflicts with existing cards"},
        {"2c3d4h5s", "AA", "50", "the starting street river does not match a board of 4 cards"},
        {"2c3d4h5s7c", "AAs", "50", "OOP range: AAs: a pair is neither suited nor offsuit"},
        {"2c3d4h5s7c", "1.2.3%", "50", "OOP range: '1.2.3%' is not a percentage"},
        {"2c3d4h5s7c", "3d2c", "50", "Player range empty after filtering board cards"},
        // Sizing errors name their list, as a solve's do.
        {"2c3d4h5s7c", "AA", "2.5x",
         "OOP river bet sizes: relative raise 2.5x is only allowed among raise sizes"},
        {"2c3d4h5s7c", "AA", "3/4", "OOP river bet sizes: '3/4' is not a size"},
    };
    for (const Case &c : cases) {
        SolveConfig config = riverSpot();
        config.board = c.board;
        config.oopRange = c.oopRange;
        config.oopSizing.river.betSizes = c.oopRiverBets;
        EXPECT_EQ(estimateError(config), c.message) << c.board << " " << c.oopRange;
    }
    // A null error pointer is allowed.
    SolveConfig bad = riverSpot();
    bad.board = "Ah";
    EXPECT_FALSE(SolveSession::estimateMemory(bad, nullptr).ok);
}
