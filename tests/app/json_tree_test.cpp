// The project reader's JSON parser against the platform's own (QJsonDocument): every JSON text
// that one accepts the other accepts with the same values, types included, and every text that
// the platform refuses it refuses; what the platform takes although JSON does not (escapes of
// other bytes, raw control characters, "1." and ".5") it refuses; numbers in the writer's
// shortest form read back to the same bits. Where threads cannot be started, it reads on fewer.
#include <QByteArray>
#include <QJsonDocument>
#include <QLocale>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "app/json_tree.h"
#include "app/parallel_parts.h"
#include "controller_test_support.h"

using tarvena_app::JsonTree;
using tarvena_app::testing_support::sameVariant;

namespace {

std::string nested(int depth)
{
    return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
}

QVariant platformVariant(const std::string &text, bool *ok)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    *ok = error.error == QJsonParseError::NoError && !document.isNull();
    return document.toVariant();
}

class Accepted : public ::testing::TestWithParam<std::string>
{
};

TEST_P(Accepted, GivesThePlatformDocumentsValues)
{
    const std::string &text = GetParam();
    bool platformOk = false;
    const QVariant expected = platformVariant(text, &platformOk);
    ASSERT_TRUE(platformOk) << "the platform refuses it: " << text;
    const std::optional<JsonTree> tree = JsonTree::parse(text);
    ASSERT_TRUE(tree.has_value()) << text;
    const QVariant got = tree->root().toVariant();
    EXPECT_TRUE(sameVariant(got, expected)) << text << "\n got " << got.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    JsonTree, Accepted,
    ::testing::Values(
        "{}", "[]", " \t\r\n{ } \n", R"({"a": {"b": [1, [2, []], {}]}, "c": null})",
        R"([true, false, null, "", "text"])",
        // escapes, surrogate pairs, raw multi-byte UTF-8
        R"(["\" \\ \/ \b \f \n \r \t", "\u00e9\u20AC", "\ud83d\ude00", "caf\u00e9 au lait"])",
        "[\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"]",
        // whole numbers are integers, others doubles, as the platform keeps them
        "[0, -0, 7, -12, 9007199254740993, 9223372036854775807, -9223372036854775808]",
        "[9223372036854775808, 12345678901234567890123]",
        "[0.5, -0.0, 1e3, 1E-3, -12.5e+2, 2.5e-08, 0.1, 1.7976931348623157e308, 5e-324]",
        // a name given twice: the last member counts
        R"({"a": 1, "b": 2, "a": 3})", R"({"k": {"x": 1}, "k": [2]})", nested(1024),
        // below the depth kept lazily (checked apart, read when asked for)
        R"([[[[{"a": [1, {"b": "\u00e9\\"}], "c": -2.5e3}], [], {}]], [[["]"]]]])",
        "[2.50, 1.0, -0.0e0, 0e+1]"));

class Refused : public ::testing::TestWithParam<std::string>
{
};

TEST_P(Refused, AsThePlatformDocumentRefusesIt)
{
    const std::string &text = GetParam();
    bool platformOk = true;
    platformVariant(text, &platformOk);
    EXPECT_FALSE(platformOk) << "the platform accepts it: " << text;
    EXPECT_FALSE(JsonTree::parse(text).has_value()) << text;
}

INSTANTIATE_TEST_SUITE_P(
    JsonTree, Refused,
    ::testing::Values("", "   ", "{", "[1, 2", R"({"a": 1)", "[1,]", R"({"a": 1,})", R"({"a" 1})",
                      R"({a: 1})", "[01]", "[-]", "[1e]", "[1e+]", "[+1]", "[x]", "[tru]", "[nul]",
                      "[True]", R"(["\u12G4"])", "[1e-400]", "[\"unterminated]", "[\"\xff\"]",
                      "[\"\xc0\xaf\"]", "[\"\xed\xa0\x80\"]", "[\"\xe2\x82\"]", "[1] x", "{} {}",
                      // below the depth kept lazily
                      "[[[[1,]]]]", "[[[[01]]]]", R"([[[{"a" 1}]]])", R"([[[["\u12G4"]]]])",
                      "[[[[\"x]]]]", "[[[[1}]]]", "[[[[1]]]", "[[[[1e400]]]]", "[1e400]",
                      "[-1e400]", nested(1025), std::string("[1,\0 2]", 7)));

// The platform document reads a backslash before any byte as that byte, a raw control character
// in a string as itself and "1." or ".5" as numbers; JSON has none of them, and neither has the
// reader: what it opens, a writer that writes JSON writes back as it was.
class NotJson : public ::testing::TestWithParam<std::string>
{
};

TEST_P(NotJson, IsRefused)
{
    EXPECT_FALSE(JsonTree::parse(GetParam()).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    JsonTree, NotJson,
    ::testing::Values(R"(["a\qb"])", R"(["\x"])", R"(["\'"])", "[\"\\\x9b\"]", "[\"\\\xc3\xa9\"]",
                      "[\"tab\tin\"]", std::string("[\"\x01\"]"), "[\"a\\n\x1f\"]", "[1.]", "[.5]",
                      "[-.5]", "[1.e5]", "[1e5.]", "[-]", "[--1]", "[0x10]", "[1E]",
                      // the same below the depth kept lazily, and in a member's name
                      R"([[[["\q"]]]])", "[[[[\"\\\x9b\"]]]]", "[[[[1.]]]]", "[[[[\"\t\"]]]]",
                      R"({"\q": 1})"));

// An escaped surrogate that is not half of a pair (JSON's grammar has it, but it stands for no
// character) reads as U+FFFD: every text read is valid UTF-8.
TEST(JsonTree, ReadsALoneEscapedSurrogateAsTheReplacementCharacter)
{
    const std::optional<JsonTree> tree =
        JsonTree::parse(R"(["\ud800", "a\udc00b", "\ud83d\u0041", "\ud83d\ude00"])");
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ(tree->root().at(0).utf8(), "\xef\xbf\xbd");
    const std::string replacement = "\xef\xbf\xbd"; // U+FFFD
    EXPECT_EQ(tree->root().at(1).utf8(), "a" + replacement + "b");
    EXPECT_EQ(tree->root().at(2).utf8(), replacement + "A");
    EXPECT_EQ(tree->root().at(3).utf8(), "\xf0\x9f\x98\x80");
}

// The writer's numbers (shortest text that reads back as the same double) keep every bit.
TEST(JsonTree, ReadsTheShortestFormOfADoubleBackToTheSameBits)
{
    std::mt19937_64 random(45);
    std::uniform_int_distribution<std::uint64_t> bits;
    QByteArray text = "[";
    std::vector<double> written;
    for (int i = 0; i < 20000; ++i) {
        double value = 0.0;
        if (i % 2 == 0) {
            const std::uint64_t b = bits(random);
            std::memcpy(&value, &b, sizeof value);
            if (!std::isfinite(value))
                continue;
        } else {
            value = double(float(std::uniform_real_distribution<double>(0.0, 1.0)(random)));
        }
        if (!written.empty())
            text += ", ";
        text += QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
        written.push_back(value);
    }
    text += "]";
    const std::optional<JsonTree> tree =
        JsonTree::parse(std::string_view(text.constData(), std::size_t(text.size())));
    ASSERT_TRUE(tree.has_value());
    ASSERT_EQ(tree->root().size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        const double read = tree->root().at(i).toDouble();
        ASSERT_EQ(std::memcmp(&read, &written[i], sizeof read), 0)
            << QByteArray::number(written[i], 'g', QLocale::FloatingPointShortest).constData();
    }
}

} // namespace

// --- what a reader keeps ------------------------------------------------------------------------

namespace {

using tarvena_app::JsonKeep;
using tarvena_app::ReadBudget;

const JsonKeep kPlain{};
const JsonKeep kPoint{{{"x", &kPlain}}};
const JsonKeep kPoints{{}, false, &kPoint, true};
const JsonKeep kMapOfPlain{{}, true, &kPlain, false};
const JsonKeep kDeep{{{"e", &kPoints}}};
// {"a": plain, "b": [{"x"}...] (objects only), "c": {any: plain}, "d": {"e": [{"x"}...]}}
const JsonKeep kDocument{
    {{"a", &kPlain}, {"b", &kPoints}, {"c", &kMapOfPlain}, {"d", &kDeep}}};

struct Kept {
    const char *text;
    const char *expected; // what toVariant gives, as JSON; null: the text is refused
};

// The case's text in the test's name and messages.
void PrintTo(const Kept &c, std::ostream *out)
{
    *out << c.text;
}

class KeepsWhatIsNamed : public ::testing::TestWithParam<Kept>
{
};

TEST_P(KeepsWhatIsNamed, AndChecksTheRest)
{
    const Kept &c = GetParam();
    const std::optional<JsonTree> tree = JsonTree::parse(c.text, &kDocument);
    if (!c.expected) {
        EXPECT_FALSE(tree.has_value()) << c.text;
        return;
    }
    ASSERT_TRUE(tree.has_value()) << c.text;
    bool ok = false;
    const QVariant expected = platformVariant(c.expected, &ok);
    ASSERT_TRUE(ok);
    const QVariant got = tree->root().toVariant();
    EXPECT_TRUE(sameVariant(got, expected)) << c.text << "\n wanted " << c.expected;
}

INSTANTIATE_TEST_SUITE_P(
    JsonTree, KeepsWhatIsNamed,
    ::testing::Values(
        // members not named are left out, at every depth, lazily kept elements included
        Kept{R"({"a": 1, "z": [1, 2, {"q": 3}], "b": [{"x": 1, "y": [2]}]})",
             R"({"a": 1, "b": [{"x": 1}]})"},
        Kept{R"({"d": {"e": [{"x": 1, "y": {"deep": [[[1]]]}}, {"y": 2}], "f": 3}})",
             R"({"d": {"e": [{"x": 1}, {}]}})"},
        // a plain value kept where a container stands: the container's kind alone
        Kept{R"({"a": [1, [2, 3]], "c": {"k": {"m": 1}, "n": 2}})",
             R"({"a": [], "c": {"k": {}, "n": 2}})"},
        // a list of objects stops keeping at its first other value
        Kept{R"({"b": [{"x": 1}, 7, {"x": 2}, "eight"]})", R"({"b": [{"x": 1}, 7]})"},
        // a name given twice: the last member counts, also when the first is not kept whole
        Kept{R"({"a": [1], "a": 2})", R"({"a": 2})"},
        // what is left out must still be valid JSON, however deep
        Kept{R"({"a": 1, "z": [1,]})", nullptr}, Kept{R"({"z": {"q" 1}, "a": 1})", nullptr},
        Kept{R"({"d": {"e": [{"x": 1, "y": [1e400]}]}})", nullptr},
        Kept{R"({"b": [{"x": 1}, 7, {"x": 01}]})", nullptr}));

std::string padded(int values)
{
    std::string text = R"({"a": 1, "padding": [)";
    for (int i = 0; i < values; ++i)
        text += i ? ",0" : "0";
    return text + "]}";
}

// What a tree keeps is charged to its budget and given back with it; what it leaves out costs
// nothing, and a tree that would pass its budget is not built.
TEST(JsonTree, ChargesWhatItKeepsToItsBudget)
{
    const std::string text = padded(500000);
    ReadBudget skipping;
    {
        const std::optional<JsonTree> tree = JsonTree::parse(text, &kDocument, &skipping);
        ASSERT_TRUE(tree.has_value());
        EXPECT_EQ(tree->root().member("a").toDouble(), 1.0);
        EXPECT_TRUE(tree->root().member("padding").isUndefined());
    }
    EXPECT_LT(skipping.peak(), 4096u);
    EXPECT_EQ(skipping.used(), 0u);

    ReadBudget whole;
    {
        const std::optional<JsonTree> tree = JsonTree::parse(text, nullptr, &whole);
        ASSERT_TRUE(tree.has_value());
        EXPECT_GE(whole.used(), 500000u * 16); // one entry per value
        const std::uint64_t held = whole.used();
        ReadBudget tight(held - 1);
        EXPECT_THROW(JsonTree::parse(text, nullptr, &tight), ReadBudget::Exceeded);
        EXPECT_EQ(tight.used(), 0u);
    }
    EXPECT_EQ(whole.used(), 0u);
}

// A lazily kept container read whole when asked for, its charge given back when it goes.
TEST(JsonTree, ChargesAContainerReadLaterWhileItIsHeld)
{
    const std::string text = R"({"d": {"e": [{"x": [)" + std::string("1") + R"(]}]}, "w": [[[[)" +
                             padded(100000) + "]]]]}";
    ReadBudget budget;
    const std::optional<JsonTree> tree = JsonTree::parse(text, nullptr, &budget);
    ASSERT_TRUE(tree.has_value());
    const std::uint64_t parsed = budget.used();
    {
        const tarvena_app::JsonValue lazy = tree->root().member("w").at(0).at(0).at(0).at(0);
        EXPECT_EQ(lazy.member("padding").size(), 100000);
        EXPECT_GE(budget.used(), parsed + 100000u * 16);
    }
    EXPECT_EQ(budget.used(), parsed);
}

} // namespace

// --- threads ------------------------------------------------------------------------------------

namespace {

namespace parallel_parts = tarvena_app::parallel_parts;

// Starts `allowed` threads, then fails as the system does when the process may have no more.
class RationedStarter
{
public:
    explicit RationedStarter(int allowed) : m_allowed(allowed) {}
    parallel_parts::ThreadStarter starter()
    {
        return [this](std::function<void()> work) {
            ++m_asked;
            if (m_allowed-- <= 0)
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(work));
        };
    }
    int asked() const { return m_asked; }

private:
    std::atomic<int> m_allowed;
    std::atomic<int> m_asked{0};
};

// {"a": [[{"x": 0}, {"x": 1}, ...]]}: `count` containers kept lazily, checked in parts on several
// threads; the one at `badAt` (if any) is not JSON.
std::string manyLazyContainers(int count, int badAt)
{
    std::string text = R"({"a": [[)";
    for (int i = 0; i < count; ++i) {
        text += i ? "," : "";
        text += i == badAt ? R"({"x": 1.})" : R"({"x": )" + std::to_string(i) + "}";
    }
    return text + "]]}";
}

} // namespace

// Where no thread, or only some, can be started, the text is checked on those that did and on
// the calling thread: the same tree, the same refusal.
TEST(JsonTree, ChecksOnTheThreadsThatStartAndNoMore)
{
    const std::string good = manyLazyContainers(40000, -1);
    const std::string bad = manyLazyContainers(40000, 39990);
    const std::optional<JsonTree> reference = JsonTree::parse(good);
    ASSERT_TRUE(reference.has_value());
    const QVariant expected = reference->root().toVariant();
    for (const int allowed : {0, 1, 3}) {
        RationedStarter rationed(allowed);
        const parallel_parts::StarterOverride override(rationed.starter());
        const std::optional<JsonTree> tree = JsonTree::parse(good);
        ASSERT_TRUE(tree.has_value()) << allowed;
        EXPECT_TRUE(sameVariant(tree->root().toVariant(), expected)) << allowed;
        EXPECT_FALSE(JsonTree::parse(bad).has_value()) << allowed;
        if (parallel_parts::readingThreads() > 1) {
            EXPECT_GT(rationed.asked(), allowed) << "no thread was refused";
        }
    }
}
