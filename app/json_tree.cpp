#include "app/json_tree.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/parallel_parts.h"

namespace tarvena_app {

using Kind = JsonValue::Kind;

// --- parsing ----------------------------------------------------------------------------------

const JsonKeep::Member *JsonKeep::member(std::string_view name) const
{
    for (const Member &m : members)
        if (m.name == name)
            return &m;
    return nullptr;
}

// A recursive-descent parser over the text. Each value appends its entry before its children's;
// a container's children positions wait on a shared stack until the container closes, then move
// to the tree's child list in one piece. Every list that grows is charged to the tree's budget
// first. While not recording (checking a text, or stepping over a value that is not kept) it
// builds nothing.
class JsonParser
{
public:
    // Containers deeper than `eagerDepth` are kept lazily (their texts then wait in lazy() to be
    // checked). The parser's own lists take their first `uncharged` bytes off the budget.
    JsonParser(JsonTree &tree, std::string_view text, const char *base, int eagerDepth,
               std::uint64_t uncharged = 0)
        : m_tree(tree), m_begin(base), m_p(text.data()), m_end(text.data() + text.size()),
          m_eagerDepth(eagerDepth), m_scratch(tree.m_charge.budget(), uncharged)
    {
    }

    // The lazy containers recorded, by entry; each lies at depth eagerDepth + 1.
    std::vector<std::uint32_t> takeLazy() { return std::move(m_lazy); }

    // Checks the text of a lazy container at `depth` (the whole text parsed to `m_end` must be
    // that container) without recording anything.
    bool checkLazy(int depth)
    {
        m_recording = false;
        return value(depth - 1, nullptr) && m_p == m_end;
    }

    bool document(const JsonKeep *keep)
    {
        skipBlanks();
        if (m_p == m_end || (*m_p != '{' && *m_p != '['))
            return false;
        if (!value(0, keep))
            return false;
        skipBlanks();
        return m_p == m_end;
    }

private:
    using Entry = JsonTree::Entry;

    // Room for `more` elements in `list`, charged before it is taken: `charge` pays for lists
    // the tree keeps, m_scratch for the parser's own.
    template <typename List>
    void makeRoom(List &list, std::size_t more, BudgetCharge &charge)
    {
        if (list.capacity() - list.size() >= more)
            return;
        const std::size_t wanted =
            std::max({list.size() + more, list.capacity() * 2, std::size_t(64)});
        charge.add((wanted - list.capacity()) * sizeof(typename List::value_type));
        list.reserve(wanted);
    }

    void skipBlanks()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    // A new entry of the tree; while not recording, a scratch entry that is thrown away.
    Entry &add(Kind kind)
    {
        if (!m_recording) {
            m_sink = Entry();
            m_sink.kind = kind;
            return m_sink;
        }
        makeRoom(m_tree.m_entries, 1, m_tree.m_charge);
        Entry &entry = m_tree.m_entries.emplace_back();
        entry.kind = kind;
        return entry;
    }

    bool value(int depth, const JsonKeep *keep)
    {
        if (m_p == m_end)
            return false;
        switch (*m_p) {
        case '{':
            return container(depth + 1, Kind::Object, '}', keep);
        case '[':
            return container(depth + 1, Kind::Array, ']', keep);
        case '"':
            return string();
        case 't':
            return literal("true", Kind::Bool, 1);
        case 'f':
            return literal("false", Kind::Bool, 0);
        case 'n':
            return literal("null", Kind::Null, 0);
        default:
            return number();
        }
    }

    // A value that is not kept: checked, nothing recorded.
    bool skipValue(int depth)
    {
        const bool recording = m_recording;
        m_recording = false;
        const bool ok = value(depth, nullptr);
        m_recording = recording;
        return ok;
    }

    // Steps over a container to just after its closing bracket, minding strings and escapes but
    // checking nothing else; false when the text ends first.
    bool skipContainer()
    {
        int level = 0;
        while (m_p != m_end) {
            const char c = *m_p++;
            if (c == '"') {
                for (;;) {
                    if (m_p == m_end)
                        return false;
                    const char d = *m_p++;
                    if (d == '"')
                        break;
                    if (d == '\\') {
                        if (m_p == m_end)
                            return false;
                        ++m_p;
                    }
                }
            } else if (c == '[' || c == '{') {
                ++level;
            } else if ((c == ']' || c == '}') && --level == 0) {
                return true;
            }
        }
        return false;
    }

    bool literal(std::string_view word, Kind kind, std::uint32_t count)
    {
        if (std::size_t(m_end - m_p) < word.size() || std::string_view(m_p, word.size()) != word)
            return false;
        m_p += word.size();
        add(kind).count = count;
        return true;
    }

    std::uint16_t keepNumber(const JsonKeep *keep)
    {
        std::vector<const JsonKeep *> &keeps = m_tree.m_keeps;
        for (std::size_t i = 0; i < keeps.size(); ++i)
            if (keeps[i] == keep)
                return static_cast<std::uint16_t>(i);
        if (keeps.size() > std::numeric_limits<std::uint16_t>::max())
            throw std::length_error("too many kinds of kept values");
        keeps.push_back(keep);
        return static_cast<std::uint16_t>(keeps.size() - 1);
    }

    // The text of the string entry `entry` just recorded.
    std::string_view recordedText(std::size_t entry) const
    {
        const Entry &e = m_tree.m_entries[entry];
        const char *base = (e.flags & JsonTree::kPooled) ? m_tree.m_pool.data() : m_begin;
        return {base + e.first, e.count};
    }

    // An object (children: its member names, each followed by its value) or an array. Below
    // the tree's eager depth it is checked whole but kept as one lazy entry: its text. Members
    // and elements that `keep` does not keep are checked and left out.
    bool container(int depth, Kind kind, char close, const JsonKeep *keep)
    {
        if (depth > JsonTree::kMaxDepth)
            return false;
        if (m_recording && depth > m_eagerDepth) {
            // Only its end is found here; its text is checked later, apart (checkLazy).
            const std::size_t self = m_tree.m_entries.size();
            Entry &lazy = add(kind);
            lazy.flags = JsonTree::kLazy;
            lazy.keep = keepNumber(keep);
            const char *start = m_p;
            if (!skipContainer())
                return false;
            Entry &entry = m_tree.m_entries[self];
            entry.first = std::uint64_t(start - m_begin);
            entry.count = static_cast<std::uint32_t>(m_p - start);
            makeRoom(m_lazy, 1, m_scratch);
            m_lazy.push_back(static_cast<std::uint32_t>(self));
            return true;
        }
        const std::size_t self = m_tree.m_entries.size();
        add(kind);
        const std::size_t mark = m_open.size();
        const bool filtered = m_recording && keep != nullptr;
        bool stopped = false; // an array of containers met another value: the rest is checked
        ++m_p;
        skipBlanks();
        if (m_p != m_end && *m_p == close) {
            ++m_p;
        } else {
            for (;;) {
                const std::size_t at = m_tree.m_entries.size();
                bool kept = !stopped;
                const JsonKeep *inner = filtered ? keep->element : nullptr;
                if (kind == Kind::Array && filtered)
                    kept = kept && inner != nullptr;
                if (kind == Kind::Object) {
                    const std::size_t pool = m_tree.m_pool.size();
                    if (m_p == m_end || *m_p != '"' || !string())
                        return false;
                    if (filtered && !keep->allMembers) {
                        const JsonKeep::Member *member = keep->member(recordedText(at));
                        kept = member != nullptr;
                        inner = kept ? member->keep : nullptr;
                    }
                    if (m_recording && !kept) { // the name goes again
                        m_tree.m_entries.pop_back();
                        m_tree.m_pool.resize(pool);
                    }
                    skipBlanks();
                    if (m_p == m_end || *m_p != ':')
                        return false;
                    ++m_p;
                    skipBlanks();
                }
                if (m_recording && kept) {
                    makeRoom(m_open, 1, m_scratch);
                    m_open.push_back(static_cast<std::uint32_t>(at));
                }
                if (!(kept ? value(depth, inner) : skipValue(depth)))
                    return false;
                if (kind == Kind::Array && kept && filtered && keep->onlyContainers) {
                    const Kind got = m_tree.m_entries[at].kind;
                    stopped = got != Kind::Object && got != Kind::Array;
                }
                skipBlanks();
                if (m_p == m_end)
                    return false;
                if (*m_p == ',') {
                    ++m_p;
                    skipBlanks();
                    continue;
                }
                if (*m_p != close)
                    return false;
                ++m_p;
                break;
            }
        }
        if (!m_recording)
            return true;
        Entry &entry = m_tree.m_entries[self];
        const std::size_t children = m_open.size() - mark;
        entry.count = static_cast<std::uint32_t>(children);
        entry.first = m_tree.m_children.size();
        makeRoom(m_tree.m_children, children, m_tree.m_charge);
        m_tree.m_children.insert(m_tree.m_children.end(),
                                 m_open.begin() + static_cast<std::ptrdiff_t>(mark), m_open.end());
        m_open.resize(mark);
        return true;
    }

    static bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

    // Steps over one UTF-8 sequence of two to four bytes starting at m_p; false when it is not a
    // valid one (overlong forms, surrogates and code points above U+10FFFF are not).
    bool multiByte()
    {
        const auto *s = reinterpret_cast<const unsigned char *>(m_p);
        const std::size_t left = std::size_t(m_end - m_p);
        const unsigned char c = s[0];
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (left < length || s[1] < low || s[1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if (!continuation(s[k]))
                return false;
        m_p += length;
        return true;
    }

    void appendUtf8(std::string &out, std::uint32_t code)
    {
        if (code < 0x80) {
            out.push_back(char(code));
        } else if (code < 0x800) {
            out.push_back(char(0xC0 | (code >> 6)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(char(0xE0 | (code >> 12)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (code >> 18)));
            out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        }
    }

    bool hex4(std::uint32_t &code)
    {
        if (m_end - m_p < 4)
            return false;
        code = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = *m_p++;
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= std::uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= std::uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= std::uint32_t(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // One escape sequence after its backslash, appended to `out` unescaped (when there is one);
    // false for anything but JSON's eight and \u with four hex digits. A surrogate that is not
    // half of a pair becomes U+FFFD.
    bool escape(std::string *out)
    {
        if (m_p == m_end)
            return false;
        const char c = *m_p++;
        char plain = 0;
        switch (c) {
        case 'b':
            plain = '\b';
            break;
        case 'f':
            plain = '\f';
            break;
        case 'n':
            plain = '\n';
            break;
        case 'r':
            plain = '\r';
            break;
        case 't':
            plain = '\t';
            break;
        case 'u':
            break;
        case '"':
        case '\\':
        case '/':
            plain = c;
            break;
        default: // no other escape is JSON (a backslash before another byte, "\q")
            return false;
        }
        if (c != 'u') {
            if (out) {
                makeRoom(*out, 1, m_tree.m_charge);
                out->push_back(plain);
            }
            return true;
        }
        std::uint32_t code = 0;
        if (!hex4(code))
            return false;
        if (code >= 0xD800 && code <= 0xDBFF && m_end - m_p >= 6 && m_p[0] == '\\' &&
            m_p[1] == 'u') {
            const char *back = m_p;
            m_p += 2;
            std::uint32_t second = 0;
            if (!hex4(second))
                return false;
            if (second >= 0xDC00 && second <= 0xDFFF)
                code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
            else
                m_p = back; // the next escape stands on its own
        }
        if (code >= 0xD800 && code <= 0xDFFF)
            code = 0xFFFD;
        if (out) {
            makeRoom(*out, 4, m_tree.m_charge);
            appendUtf8(*out, code);
        }
        return true;
    }

    bool string()
    {
        ++m_p; // the opening quote
        const char *start = m_p;
        while (m_p != m_end) {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                Entry &entry = add(Kind::String);
                entry.count = static_cast<std::uint32_t>(m_p - start);
                entry.first = std::uint64_t(start - m_begin);
                ++m_p;
                return true;
            }
            if (c == '\\')
                return escapedString(start);
            if (c < 0x20) // a control character is written as an escape
                return false;
            if (c < 0x80)
                ++m_p;
            else if (!multiByte())
                return false;
        }
        return false;
    }

    // The rest of a string from its first backslash on, unescaped into the pool (while
    // recording; otherwise only checked).
    bool escapedString(const char *start)
    {
        std::string *pool = m_recording ? &m_tree.m_pool : nullptr;
        const std::size_t offset = pool ? pool->size() : 0;
        if (pool) {
            makeRoom(*pool, std::size_t(m_p - start), m_tree.m_charge);
            pool->append(start, std::size_t(m_p - start));
        }
        while (m_p != m_end) {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                Entry &entry = add(Kind::String);
                entry.flags = JsonTree::kPooled;
                entry.count = static_cast<std::uint32_t>(pool ? pool->size() - offset : 0);
                entry.first = offset;
                ++m_p;
                return true;
            }
            if (c == '\\') {
                ++m_p;
                if (!escape(pool))
                    return false;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                if (pool) {
                    makeRoom(*pool, 1, m_tree.m_charge);
                    pool->push_back(char(c));
                }
                ++m_p;
            } else {
                const char *from = m_p;
                if (!multiByte())
                    return false;
                if (pool) {
                    makeRoom(*pool, std::size_t(m_p - from), m_tree.m_charge);
                    pool->append(from, std::size_t(m_p - from));
                }
            }
        }
        return false;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // A number as JSON writes it: a minus sign or none, an integer part without leading zeros,
    // a fraction and an exponent each with at least one digit ("1." and ".5" are not numbers),
    // read as a double. A whole value within 64 bits is kept as an integer, as the platform
    // document keeps it.
    bool number()
    {
        const char *start = m_p;
        if (*m_p == '-')
            ++m_p;
        if (m_p == m_end || !digit(*m_p))
            return false;
        if (*m_p == '0') {
            ++m_p;
        } else {
            while (m_p != m_end && digit(*m_p))
                ++m_p;
        }
        bool integer = true;
        if (m_p != m_end && *m_p == '.') {
            ++m_p;
            if (m_p == m_end || !digit(*m_p))
                return false;
            while (m_p != m_end && digit(*m_p))
                ++m_p;
            integer = false;
        }
        const bool exponent = m_p != m_end && (*m_p == 'e' || *m_p == 'E');
        if (exponent) {
            integer = false;
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (m_p == m_end || !digit(*m_p))
                return false;
            while (m_p != m_end && digit(*m_p))
                ++m_p;
        }
        // Unrecorded, a number needs reading only when it might not fit a double: a short one
        // without exponent always does.
        if (!m_recording && m_p - start <= 20 && !exponent)
            return true;
        Entry &entry = add(Kind::Number);
        if (integer) {
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(start, m_p, value);
            if (error == std::errc() && end == m_p) {
                entry.flags = JsonTree::kInteger;
                entry.integer = value;
                return true;
            }
        }
        double value = 0.0;
        const auto [end, error] = std::from_chars(start, m_p, value);
        if (error != std::errc() || end != m_p)
            return false;
        // Whole and within [-2^63, 2^63): an integer.
        if (value == std::trunc(value) && value >= -9223372036854775808.0 &&
            value < 9223372036854775808.0) {
            entry.flags = JsonTree::kInteger;
            entry.integer = static_cast<std::int64_t>(value);
        } else {
            entry.number = value;
        }
        return true;
    }

    JsonTree &m_tree;
    const char *m_begin;
    const char *m_p;
    const char *m_end;
    int m_eagerDepth;
    bool m_recording = true;
    std::vector<std::uint32_t> m_open; // children of the containers not yet closed
    std::vector<std::uint32_t> m_lazy; // the lazy containers recorded, by entry
    BudgetCharge m_scratch;            // what the two lists above hold
    Entry m_sink;                      // where values go while not recording
};

std::optional<JsonTree> JsonTree::parse(std::string_view text, const JsonKeep *keep,
                                        ReadBudget *budget)
{
    if (text.size() > kMaxTextBytes)
        throw std::length_error("JSON text of 4 GiB or more");
    std::optional<JsonTree> tree(JsonTree{});
    tree->m_text = text;
    tree->m_charge = BudgetCharge(budget);
    std::vector<std::uint32_t> lazy;
    {
        JsonParser parser(*tree, text, text.data(), kEagerDepth);
        if (!parser.document(keep))
            return std::nullopt;
        lazy = parser.takeLazy(); // charged again below, once the parser's charge is back
    }
    BudgetCharge lazyCharge(budget);
    lazyCharge.add(lazy.capacity() * sizeof(std::uint32_t));

    // The texts of the lazy containers, checked in parts on several threads (fewer, down to this
    // one, when no more can be started): the document is valid when the text around them is
    // (checked above) and each of them is. Each byte is read once more here, whatever lies below.
    constexpr std::size_t kLazyPerPart = 4096;
    const std::size_t parts = (lazy.size() + kLazyPerPart - 1) / kLazyPerPart;
    std::atomic<bool> valid = true;
    parallel_parts::runParts(parts, parallel_parts::readingThreads(), [&](std::size_t k) {
        const std::size_t end = std::min(lazy.size(), (k + 1) * kLazyPerPart);
        for (std::size_t i = k * kLazyPerPart; i < end && valid.load(); ++i) {
            const Entry &entry = tree->m_entries[lazy[i]];
            JsonParser check(*tree, text.substr(entry.first, entry.count), text.data(),
                             kEagerDepth);
            if (!check.checkLazy(kEagerDepth + 1))
                valid = false;
        }
    });
    if (!valid)
        return std::nullopt;
    const std::size_t before = tree->m_entries.capacity() * sizeof(Entry) +
                               tree->m_children.capacity() * sizeof(std::uint32_t);
    tree->m_entries.shrink_to_fit();
    tree->m_children.shrink_to_fit();
    tree->m_charge.remove(before - tree->m_entries.capacity() * sizeof(Entry) -
                          tree->m_children.capacity() * sizeof(std::uint32_t));
    return tree;
}

std::shared_ptr<const JsonTree> JsonTree::expand(std::uint32_t entry) const
{
    const Entry &lazy = m_entries[entry];
    auto sub = std::shared_ptr<JsonTree>(new JsonTree());
    sub->m_text = m_text; // strings of the part are read in place, by their offset in the text
    // A node's or a row's few entries stay off the budget's shared counter.
    constexpr std::uint64_t kUncharged = 64 * 1024;
    sub->m_charge = BudgetCharge(m_charge.budget(), kUncharged);
    const std::string_view part = m_text.substr(lazy.first, lazy.count);
    // Whole: nothing below is kept lazily again, so no byte of the part is read twice more.
    JsonParser parser(*sub, part, m_text.data(), kMaxDepth, kUncharged);
    // The part was checked when the whole text was parsed.
    [[maybe_unused]] const bool ok = parser.document(m_keeps[lazy.keep]);
    assert(ok);
    return sub;
}

// --- reading ----------------------------------------------------------------------------------

JsonValue::JsonValue(const JsonTree *tree, std::uint32_t entry,
                     std::shared_ptr<const JsonTree> owner)
    : m_tree(tree), m_entry(entry), m_owner(std::move(owner))
{
    if (m_tree->m_entries[m_entry].flags & JsonTree::kLazy) {
        m_owner = m_tree->expand(m_entry);
        m_tree = m_owner.get();
        m_entry = 0;
    }
}

Kind JsonValue::kind() const
{
    return m_tree ? m_tree->m_entries[m_entry].kind : Kind::Undefined;
}

bool JsonValue::toBool() const
{
    return kind() == Kind::Bool && m_tree->m_entries[m_entry].count != 0;
}

double JsonValue::toDouble() const
{
    if (kind() != Kind::Number)
        return 0.0;
    const JsonTree::Entry &entry = m_tree->m_entries[m_entry];
    return (entry.flags & JsonTree::kInteger) ? double(entry.integer) : entry.number;
}

std::string_view JsonValue::utf8() const
{
    if (kind() != Kind::String)
        return {};
    const JsonTree::Entry &entry = m_tree->m_entries[m_entry];
    const char *base =
        (entry.flags & JsonTree::kPooled) ? m_tree->m_pool.data() : m_tree->m_text.data();
    return {base + entry.first, entry.count};
}

QString JsonValue::toString() const
{
    const std::string_view text = utf8();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

qsizetype JsonValue::size() const
{
    const Kind k = kind();
    return k == Kind::Array || k == Kind::Object ? qsizetype(m_tree->m_entries[m_entry].count) : 0;
}

JsonValue JsonValue::at(qsizetype i) const
{
    const JsonTree::Entry &entry = m_tree->m_entries[m_entry];
    return JsonValue(m_tree, m_tree->m_children[entry.first + std::uint64_t(i)], m_owner);
}

std::string_view JsonValue::keyAt(qsizetype i) const
{
    const JsonTree::Entry &entry = m_tree->m_entries[m_entry];
    return JsonValue(m_tree, m_tree->m_children[entry.first + std::uint64_t(i)], nullptr).utf8();
}

JsonValue JsonValue::valueAt(qsizetype i) const
{
    const JsonTree::Entry &entry = m_tree->m_entries[m_entry];
    return JsonValue(m_tree, m_tree->m_children[entry.first + std::uint64_t(i)] + 1, m_owner);
}

JsonValue JsonValue::member(std::string_view key) const
{
    if (kind() != Kind::Object)
        return {};
    for (qsizetype i = size(); i-- > 0;) {
        if (keyAt(i) == key)
            return valueAt(i);
    }
    return {};
}

QVariant JsonValue::toVariant() const
{
    switch (kind()) {
    case Kind::Undefined:
        return QVariant();
    case Kind::Null:
        return QVariant::fromValue(nullptr);
    case Kind::Bool:
        return toBool();
    case Kind::Number: {
        const JsonTree::Entry &entry = m_tree->m_entries[m_entry];
        if (entry.flags & JsonTree::kInteger)
            return qlonglong(entry.integer);
        return entry.number;
    }
    case Kind::String:
        return toString();
    case Kind::Array: {
        QVariantList list;
        list.reserve(size());
        for (qsizetype i = 0; i < size(); ++i)
            list.append(at(i).toVariant());
        return list;
    }
    case Kind::Object: {
        QVariantMap map;
        for (qsizetype i = 0; i < size(); ++i) {
            const std::string_view key = keyAt(i);
            map.insert(QString::fromUtf8(key.data(), qsizetype(key.size())),
                       valueAt(i).toVariant());
        }
        return map;
    }
    }
    return QVariant();
}

} // namespace tarvena_app
