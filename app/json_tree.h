// A JSON text parsed into flat lists: one 16-byte entry per value (and per member name), and one
// list of the positions of every container's children, so that a document of hundreds of
// megabytes is parsed without an allocation per value and any element or member is reached at
// once. Read-only once parsed.
//
// It reads JSON as RFC 8259 has it, and nothing else: the top value is an object or an array;
// strings are valid UTF-8 without raw control characters and escape only with JSON's escapes
// (a backslash before any other byte is refused, not read as that byte); numbers have digits on
// both sides of a decimal point. The values are those the platform document
// (QJsonDocument::fromJson) gives: a number that does not fit a double is refused, and one with
// a whole value within 64 bits is kept as an integer; where an object names a member twice the
// last one counts. An escaped surrogate that is not half of a pair (JSON's grammar allows it, but
// it stands for no character) reads as U+FFFD, so that every text read is valid UTF-8 and writes
// back as it reads. Containers nest at most kMaxDepth deep. So what a JSON writer makes of valid
// text (the project writer, the platform document) reads back; what is not JSON does not.
//
// A reader may say what it keeps (JsonKeep): what it never reads is checked but never built, so a
// document padded with values nobody reads costs its text and no more. The structures built are
// charged to a ReadBudget when one is given. Every byte of the text is read a bounded number of
// times, however deep its containers nest: parsing is linear in the text.
//
// Threads: parse on any thread; a parsed tree may be read from any number of threads.
#pragma once

#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/read_budget.h"

namespace tarvena_app {

class JsonTree;

// What a reader keeps of a value; a container keeps only what is named here. For an object: the
// members it reads by name, each with what is kept of its value, or with `allMembers` every
// member, each with `element`. For an array: each element with `element` (none without one);
// with `onlyContainers` the reader takes nothing but objects and arrays there, so after the first
// other value the rest of the array is checked but not kept (the reader refuses the document at
// that value anyway). An empty JsonKeep keeps a plain value as it is and a container as its kind
// alone. Members not kept read as missing. A null JsonKeep keeps a value whole.
struct JsonKeep {
    struct Member {
        std::string_view name;
        const JsonKeep *keep; // null: the whole value
    };
    std::vector<Member> members;
    bool allMembers = false;
    const JsonKeep *element = nullptr;
    bool onlyContainers = false;

    // The member named `name`, or null when it is not kept.
    const Member *member(std::string_view name) const;
};

// One value of a parsed tree, or "undefined" (a member that is not there). A cheap handle: it
// points into its tree, which must outlive it.
class JsonValue
{
public:
    enum class Kind : std::uint8_t { Undefined, Null, Bool, Number, String, Array, Object };

    JsonValue() = default;

    Kind kind() const;
    bool isUndefined() const { return m_tree == nullptr; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isDouble() const { return kind() == Kind::Number; } // any number, as QJsonValue has it
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    bool toBool() const;           // false unless a true
    double toDouble() const;       // 0 unless a number
    std::string_view utf8() const; // the text of a string (unescaped), else empty
    QString toString() const;      // likewise as a QString

    // Elements of an array or members of an object; 0 for other values.
    qsizetype size() const;
    // Element i of an array (0 <= i < size()).
    JsonValue at(qsizetype i) const;
    // Name and value of member i of an object (0 <= i < size()), in the order of the text.
    std::string_view keyAt(qsizetype i) const;
    JsonValue valueAt(qsizetype i) const;
    // The member named `key` (the last one of that name), or undefined.
    JsonValue member(std::string_view key) const;

    // The value as QJsonValue::toVariant gives it: null as a null std::nullptr_t variant, an
    // integer as qlonglong, another number as double, arrays as QVariantList, objects as
    // QVariantMap (a repeated name: the last member).
    QVariant toVariant() const;

private:
    friend class JsonTree;
    // Entry `entry` of `tree`, which `owner` keeps alive (null: the caller's tree). A container
    // kept lazily is parsed here into a tree of its own.
    JsonValue(const JsonTree *tree, std::uint32_t entry, std::shared_ptr<const JsonTree> owner);

    const JsonTree *m_tree = nullptr;
    std::uint32_t m_entry = 0;
    std::shared_ptr<const JsonTree> m_owner;
};

class JsonTree
{
public:
    static constexpr int kMaxDepth = 1024;
    // The longest text parsed, in bytes: positions and lengths within it are held in 32 bits.
    static constexpr std::size_t kMaxTextBytes = 0xFFFF'FFFEu;
    // Containers nested deeper than this (the top one at depth 1) are checked when the text is
    // parsed but kept as their text, and parsed again, alone and whole, when a value of them is
    // asked for: the large lists of a document (a project's tree, one element per node) then
    // take one entry per element instead of one per value, and the values of an element are
    // read while they are in the nearest cache.
    static constexpr int kEagerDepth = 3;

    // The tree of `text`, or nothing when it is not a valid JSON document. `text` must outlive
    // the tree (strings without escapes are read in place), and so must `keep` and `budget`.
    // The text is checked on a few threads when it is large (parallel_parts.h: a thread that
    // cannot be started leaves its share to the others). Throws std::bad_alloc,
    // std::length_error for a text longer than kMaxTextBytes, and ReadBudget::Exceeded when what
    // is kept would pass the budget (also later, from a value of a lazily kept container that is
    // asked for).
    static std::optional<JsonTree> parse(std::string_view text, const JsonKeep *keep = nullptr,
                                         ReadBudget *budget = nullptr);

    JsonValue root() const { return JsonValue(this, 0, nullptr); }

private:
    friend class JsonValue;
    friend class JsonParser;

    enum Flags : std::uint8_t {
        kInteger = 1, // a number held as a 64-bit integer
        kPooled = 2,  // a string held unescaped in the pool, not in place
        kLazy = 4,    // a container kept as its text: `first` is its offset, `count` its length
    };

    // The tree of the lazy container `entry`, parsed whole.
    std::shared_ptr<const JsonTree> expand(std::uint32_t entry) const;

    struct Entry {
        JsonValue::Kind kind = JsonValue::Kind::Null;
        std::uint8_t flags = 0;
        std::uint16_t keep = 0;  // lazy containers: what is kept of them (m_keeps), 0: all
        std::uint32_t count = 0; // elements, members, string bytes, lazy text bytes; 1 for true
        union {
            double number;
            std::int64_t integer;
            std::uint64_t first = 0; // position of the first child, of a string's or lazy text
        };
    };
    static_assert(sizeof(Entry) == 16);

    JsonTree() = default;

    std::string_view m_text; // the whole text, also in the trees of lazy containers
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_children; // containers' children (objects: member names)
    std::string m_pool;
    std::vector<const JsonKeep *> m_keeps{nullptr}; // what lazy containers keep, by number
    BudgetCharge m_charge;                          // what the lists above hold
};

} // namespace tarvena_app
