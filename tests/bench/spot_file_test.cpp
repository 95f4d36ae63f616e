// The benchmark's spot-file reader: every refusal names its line and key, or the missing key.
#include "bench/spot_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

const std::string kComplete = "name=tiny\nboard=QsJh2h8d3c\npot=100\nstack=100\n"
                              "oop_range=AA\nip_range=KK\n";

TEST(SpotFile, ReadsACompleteSpotWithCommentsAndBlanks)
{
    const tarvena_bench::BenchSpot spot = tarvena_bench::parse_spot(
        "# a comment\n" + kComplete + "  river_bet = 50, 100  # sizes\nthreads=4\nallin=1\n");
    EXPECT_EQ(spot.name, "tiny");
    EXPECT_EQ(spot.pot, 100);
    // The river_bet value keeps its inner ", " but loses the spaces around it and the trailing "#
    // sizes" comment.
    EXPECT_EQ(spot.sizes[4], "50, 100");
    EXPECT_EQ(spot.threads, 4u);
    EXPECT_TRUE(spot.allin);
}

TEST(SpotFile, RefusalsNameTheLineAndTheKey)
{
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {kComplete + "pot=abc\n", "line 7 (pot): 'abc' is not an integer in [1, 1000000000]"},
        {kComplete + "pot=0\n", "line 7 (pot): '0' is not an integer in [1, 1000000000]"},
        {kComplete + "threads=0\n", "line 7 (threads): '0' is not an integer in [1, 1024]"},
        {kComplete + "threads=100000\n",
         "line 7 (threads): '100000' is not an integer in [1, 1024]"},
        {kComplete + "target_pct=inf\n",
         "line 7 (target_pct): 'inf' is not a finite non-negative number"},
        {kComplete + "target_pct=-1\n",
         "line 7 (target_pct): '-1' is not a finite non-negative number"},
        {kComplete + "colour=red\n", "line 7 (colour): unknown key"},
        {kComplete + "no equals sign\n", "line 7: expected key=value, got 'no equals sign'"},
        {"name=x\nboard=AhKdQc\n", "missing key 'pot'"},
        {"", "missing key 'name'"},
    };
    // Each case must throw std::invalid_argument with exactly the listed text; any other exception
    // type escapes the loop and fails the test.
    for (const auto &c : cases) {
        try {
            tarvena_bench::parse_spot(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::invalid_argument &error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.text;
        }
    }
}

TEST(SpotFile, MissingFileIsAClearError)
{
    // A file that cannot be opened throws std::runtime_error, not the std::invalid_argument used
    // for bad content.
    EXPECT_THROW(tarvena_bench::load_spot("/nonexistent/spot.spot"), std::runtime_error);
}

} // namespace
