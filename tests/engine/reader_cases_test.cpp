// The solve's readers of the texts a user types, driven by the table that the project page's
// readers are held to as well (tests/data/reader_cases.tsv, also read by
// tests/qml/tst_input_readers.qml): the same texts are taken, and the same sentences refuse the
// rest. Every sentence speaks of the text, never of the functions that read it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/session/sizing_translation.h"
#include "solver_engine/input_error.h"

namespace {

struct ReaderCase {
    int line = 0;
    std::string reader; // "range", "bet" or "raise"
    std::string text;
    std::string outcome; // "ok" or the sentence
};

std::vector<ReaderCase> loadCases()
{
    std::ifstream file(TARVENA_READER_CASES);
    std::vector<ReaderCase> cases;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            ADD_FAILURE() << "line " << number << " is not reader, tab, text, tab, outcome";
            continue;
        }
        cases.push_back({number, line.substr(0, first), line.substr(first + 1, second - first - 1),
                         line.substr(second + 1)});
    }
    return cases;
}

// "ok", or the message of the refusal; anything but an InputError is a fault of its own.
std::string readOutcome(const ReaderCase &c)
{
    try {
        if (c.reader == "range")
            tarvena_app::rangeWeightsFromText(c.text);
        else
            tarvena_app::readSizingList(c.text, c.reader == "raise", /*addAllIn=*/false);
        return "ok";
    } catch (const tarvena::InputError &error) {
        return error.what();
    } catch (const std::exception &error) {
        return std::string("not an input error: ") + error.what();
    }
}

// Words of the C++ library and of the readers' insides that a user's message must not hold.
const char *const kLibraryWords[] = {"stof",         "stod",
                                     "strto",        "from_chars",
                                     "std::",        "argument",
                                     "hex=",         "Failed to parse",
                                     "out of range", "invalid character",
                                     "token",        "Sizing:"};

void expectPlainWords(const std::string &message, const std::string &context)
{
    for (const char *word : kLibraryWords)
        EXPECT_EQ(message.find(word), std::string::npos) << context << ": " << message;
}

TEST(ReaderCases, TheSolveReadsEveryTextAsTheTableSays)
{
    const std::vector<ReaderCase> cases = loadCases();
    ASSERT_FALSE(cases.empty()) << "no cases in " << TARVENA_READER_CASES;
    for (const ReaderCase &c : cases) {
        ASSERT_TRUE(c.reader == "range" || c.reader == "bet" || c.reader == "raise")
            << "line " << c.line << ": unknown reader " << c.reader;
        EXPECT_EQ(readOutcome(c), c.outcome)
            << "line " << c.line << ": " << c.reader << " '" << c.text << "'";
        expectPlainWords(c.outcome, "line " + std::to_string(c.line));
    }
}

// Texts the table does not list: whatever the readers refuse them with is a sentence about the
// text too, and nothing else than an input error leaves them.
TEST(ReaderCases, RefusalsOfOtherTextsSpeakOfTheText)
{
    const char *const texts[] = {"AK:abc",  "AKs-",        "A5s-K4s", "QQ+:2",   "AhAh+", "T9o-T2s",
                                 "99-88:x", "Ah Kd Qc",    "1/2 pot", "33;75",   "7b",    "50%150e",
                                 "2.5x5",   "c",           "e5",      "1ee2",    "+-5",   "5c-3r",
                                 "∞",       "½",           "50c3",    "3e%",     "x2",    ".",
                                 "e%",      "2147483648e", "-1e",     "0.0001x", "a%",    "%a"};
    for (const char *text : texts) {
        for (const char *reader : {"range", "bet", "raise"}) {
            const std::string outcome = readOutcome({0, reader, text, ""});
            EXPECT_EQ(outcome.find("not an input error"), std::string::npos)
                << reader << " '" << text << "': " << outcome;
            expectPlainWords(outcome, std::string(reader) + " '" + text + "'");
        }
    }
}

// The sentence fills its places from the text, and a list's place goes in front of it.
TEST(ReaderCases, ListAndRangeRefusalsNameWhereTheTextWas)
{
    tarvena::StreetBetConfig block;
    tarvena_app::StreetSizing oop{"33", "0", false, false};
    tarvena_app::StreetSizing ip{"75", "100", false, false};
    try {
        tarvena_app::applyStreetSizing(block, oop, ip, "turn");
        FAIL() << "a raise size of 0 was taken";
    } catch (const tarvena::InputError &error) {
        EXPECT_EQ(error.place(), "OOP turn raise sizes");
        EXPECT_EQ(error.sentence(), "size %1 is not a positive number");
        EXPECT_EQ(error.args(), std::vector<std::string>{"0"});
        EXPECT_STREQ(error.what(), "OOP turn raise sizes: size 0 is not a positive number");
    }
    try {
        tarvena_app::readRange("AA, 98s:50", "IP range");
        FAIL() << "a weight of 50 was taken";
    } catch (const tarvena::InputError &error) {
        EXPECT_STREQ(error.what(), "IP range: weight 50 of 98s is above 1");
    }
}

} // namespace
