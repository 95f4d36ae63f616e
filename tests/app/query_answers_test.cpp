// The result queries answer, to the last bit, what they answered before their evaluations ran
// side by side on the solver's threads (and before a node's values were made from its actions'):
// a turn spot is solved
// and every query's answer at a set of nodes (the root, the nodes two decisions below it, river
// decisions below the first river card) is written out with every number in hexadecimal and
// compared with the answers kept in tests/app/data.
//
// The answers that come with a result, at every decision before the first deal, are those of
// the queries.
//
// With TARVENA_WRITE_QUERY_FIXTURE=1 the test writes the fixture instead of comparing.
#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QtGlobal>

#include <gtest/gtest.h>

#include "app/session/solve_session.h"
#include "session_test_support.h"
#include "solver_engine/game.h"

using tarvena_app::SolveConfig;
using tarvena_app::SolveSession;

namespace {

const std::string kFixture = std::string(TARVENA_TESTS_DIR) + "/app/data/turn_query_answers.txt";

SolveConfig turnSpot(int threads)
{
    SolveConfig config = tarvena_app::testing_support::querySpot("KsQh7d4c", "turn", "50");
    tarvena_app::testing_support::setAllSizing(config, "50,100", "60", true);
    config.maxIterations = 12;
    config.threadCount = static_cast<std::uint64_t>(threads);
    return config;
}

std::string hex(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

template <typename T> std::string hexList(const std::vector<T> &values)
{
    std::string text;
    for (const T value : values) {
        text += ' ';
        text += hex(static_cast<double>(value));
    }
    return text;
}

std::string textList(const std::vector<std::string> &values)
{
    std::string text;
    for (const std::string &value : values) {
        text += " [";
        text += value;
        text += ']';
    }
    return text;
}

// The nodes asked about: the root and the decisions up to two decisions below it, then the
// decisions of the first river card's subtree up to three levels down.
std::vector<std::uint64_t> nodesToAsk(const tarvena::Game &game)
{
    const auto &nodes = game.nodes();
    std::vector<std::uint64_t> asked;
    std::deque<std::pair<std::uint64_t, int>> queue{{0, 0}};
    std::uint64_t firstChance = 0;
    while (!queue.empty()) {
        const auto [index, depth] = queue.front();
        queue.pop_front();
        const tarvena::GameNode &node = nodes[index];
        if (node.kind == tarvena::kNodeChance && firstChance == 0)
            firstChance = index;
        if (node.kind != tarvena::kNodeDecision || depth > 2)
            continue;
        asked.push_back(index);
        for (const std::uint64_t child : node.children)
            queue.push_back({child, depth + 1});
    }
    if (firstChance != 0 && !nodes[firstChance].children.empty()) {
        queue = {{nodes[firstChance].children.front(), 0}};
        while (!queue.empty()) {
            const auto [index, depth] = queue.front();
            queue.pop_front();
            const tarvena::GameNode &node = nodes[index];
            if (node.kind != tarvena::kNodeDecision || depth > 2)
                continue;
            asked.push_back(index);
            for (const std::uint64_t child : node.children)
                queue.push_back({child, depth + 1});
        }
    }
    return asked;
}

// The answers of the four queries whose root answers come with a result.
std::string answerText(const tarvena_app::NodeAnswers &answers)
{
    std::ostringstream out;
    if (const auto &stats = answers.actionStats) {
        out << " stats names" << textList(stats->names) << "\n";
        out << " stats types" << textList(stats->types) << "\n";
        out << " stats frequencies" << hexList(stats->frequencies) << "\n";
        out << " stats combos" << hexList(stats->combos) << "\n";
        out << " stats equity" << hexList(stats->equity) << "\n";
        out << " stats ev" << hexList(stats->ev) << "\n";
    }
    if (const auto &grid = answers.handStrategy) {
        out << " grid weights" << hexList(grid->weights) << "\n";
        out << " grid dominant" << textList(grid->dominantActionTypes) << "\n";
        out << " grid actions" << textList(grid->actionNames) << "\n";
        out << " grid probs" << hexList(grid->actionProbs) << "\n";
    }
    if (const auto &buckets = answers.handBuckets) {
        for (const auto &bucket : *buckets)
            out << " bucket [" << bucket.name << "] " << hex(bucket.combos)
                << hexList(bucket.actionProbs) << "\n";
    }
    if (const auto &combos = answers.handCombos) {
        for (const auto &row : *combos) {
            out << " combo " << row.c1 << row.c2 << " " << hex(row.weight) << " " << hex(row.ev)
                << hexList(row.actionEvs) << hexList(row.actionProbs) << textList(row.buckets)
                << "\n";
        }
    }
    return out.str();
}

// Every answer of the session at `nodes`, one line per answer part.
std::string answersAt(const SolveSession &session, const std::vector<std::uint64_t> &nodes)
{
    std::ostringstream out;
    for (const std::uint64_t index : nodes) {
        out << "node " << index << "\n";
        const tarvena_app::NodeAnswers answers{
            index, session.nodeActionStats(index), session.nodeHandStrategy(index),
            session.nodeHandBuckets(index), session.nodeHandCombos(index)};
        out << answerText(answers);
        if (const auto &combos = answers.handCombos) {
            // The pocket values of the first and the last row.
            for (const std::size_t r : {std::size_t{0}, combos->size() - 1}) {
                if (r >= combos->size())
                    continue;
                const auto game = session.resultHandles().game;
                const tarvena::Seat seat = game->nodes()[index].player;
                const auto evs = session.nodePocketActionEvs(index, seat, (*combos)[r].c1,
                                                             (*combos)[r].c2);
                out << " pocket " << (*combos)[r].c1 << (*combos)[r].c2
                    << (evs ? hexList(*evs) : std::string(" none")) << "\n";
            }
        }
    }
    return out.str();
}

std::string firstDifference(const std::string &expected, const std::string &actual)
{
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string lineA;
    std::string lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB)
            return {};
        if (!moreA || !moreB || lineA != lineB)
            return "line " + std::to_string(line) + "\n expected: " + (moreA ? lineA : "(end)") +
                   "\n actual:   " + (moreB ? lineB : "(end)");
    }
}

TEST(QueryAnswers, TurnSpotAnswersAreTheRecordedOnes)
{
    for (const int threads : {1, 4}) {
        SolveSession session;
        const tarvena_app::SolveProgress final =
            tarvena_app::testing_support::solveToEnd(session, turnSpot(threads));
        ASSERT_TRUE(final.result && final.result->ok) << final.status;
        const std::vector<std::uint64_t> nodes = nodesToAsk(*session.resultHandles().game);
        ASSERT_GT(nodes.size(), 10u);
        const std::string answers = answersAt(session, nodes);

        if (qEnvironmentVariableIntValue("TARVENA_WRITE_QUERY_FIXTURE") == 1) {
            std::ofstream(kFixture, std::ios::binary) << answers;
            GTEST_SKIP() << "fixture written to " << kFixture;
        }
        std::ifstream file(kFixture, std::ios::binary);
        ASSERT_TRUE(file) << kFixture;
        const std::string expected((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
        const std::string difference = firstDifference(expected, answers);
        EXPECT_TRUE(difference.empty()) << threads << " threads, " << difference;
    }
}

TEST(QueryAnswers, AnswersComeWithTheResultForEveryDecisionBeforeTheFirstDeal)
{
    // A spot's decisions before the first deal (a river spot's every decision) are answered
    // while the solve finishes: the root first, then each of those decisions once, with the
    // queries' own answers.
    for (const auto &[board, street] : {std::pair{"KsQh7d", "flop"}, std::pair{"KsQh7d4c", "turn"},
                                        std::pair{"KsQh7d4c2s", "river"}}) {
        SCOPED_TRACE(street);
        SolveConfig config = tarvena_app::testing_support::querySpot(board, street, "50");
        config.maxIterations = 2;
        config.threadCount = 4;
        SolveSession session;
        const tarvena_app::SolveProgress final =
            tarvena_app::testing_support::solveToEnd(session, config);
        ASSERT_TRUE(final.result && final.result->ok) << final.status;
        const auto game = session.resultHandles().game;
        const auto &nodes = game->nodes();

        std::vector<std::uint64_t> expected;
        std::deque<std::uint64_t> queue{0};
        while (!queue.empty()) {
            const std::uint64_t index = queue.front();
            queue.pop_front();
            if (nodes[index].kind != tarvena::kNodeDecision)
                continue;
            expected.push_back(index);
            for (const std::uint64_t child : nodes[index].children)
                queue.push_back(child);
        }
        ASSERT_GT(expected.size(), 3u);
        std::vector<std::uint64_t> kept;
        for (const tarvena_app::NodeAnswers &answers : final.result->nodeAnswers)
            kept.push_back(answers.node);
        EXPECT_EQ(kept, expected);

        for (const tarvena_app::NodeAnswers &answers : final.result->nodeAnswers) {
            const std::uint64_t index = answers.node;
            EXPECT_TRUE(answers.actionStats && answers.handStrategy && answers.handBuckets &&
                        answers.handCombos)
                << "node " << index;
            EXPECT_EQ(answerText(answers),
                      answerText(tarvena_app::NodeAnswers{
                          index, session.nodeActionStats(index), session.nodeHandStrategy(index),
                          session.nodeHandBuckets(index), session.nodeHandCombos(index)}))
                << "node " << index;
        }
    }
}

} // namespace
