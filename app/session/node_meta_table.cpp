/*
 * Keeps node metadata as fixed-size Node and Action records whose text fields are numbers into
 * texts_, with textIds_ mapping each distinct text back to its number. append(NodeMeta) interns
 * the texts and hands over to append(Node, span), which fills firstAction and actionCount so a
 * node's actions sit together in actions_. operator[] turns the numbers back into strings. assign
 * swaps in lists built elsewhere after checking every index against the current lists and texts.
 */
#include "app/session/node_meta_table.h"

#include <limits>
#include <stdexcept>

namespace tarvena_app {

NodeMetaTable::NodeMetaTable()
{
    // Interning the empty text first gives it number 0, so a default Node or Action field reads
    // back as an empty string.
    intern(std::string_view());
}

std::uint32_t NodeMetaTable::intern(std::string_view text)
{
    // TextHash with std::equal_to<> lets find take the string_view directly, without building a
    // std::string for the lookup.
    const auto found = textIds_.find(text);
    if (found != textIds_.end())
        return found->second;
    // A text's number is its position in texts_; the map keeps its own key copy, so texts_
    // reallocating leaves the map intact.
    const auto id = static_cast<std::uint32_t>(texts_.size());
    texts_.emplace_back(text);
    textIds_.emplace(texts_.back(), id);
    return id;
}

NodeMeta NodeMetaTable::operator[](std::size_t i) const
{
    const Node &n = nodes_[i];
    NodeMeta meta;
    meta.nodeType = texts_[n.nodeType];
    meta.chanceDeal = texts_[n.chanceDeal];
    meta.player = texts_[n.player];
    meta.pot = n.pot;
    meta.investedOop = n.investedOop;
    meta.investedIp = n.investedIp;
    meta.actions.reserve(n.actionCount);
    for (const Action &a : actions(i))
        meta.actions.push_back({texts_[a.name], texts_[a.actionType], a.frequency, a.childIndex});
    return meta;
}

void NodeMetaTable::append(Node node, std::span<const Action> actions)
{
    // Written as a subtraction so the check itself cannot wrap: with 2^32 - 3 actions stored, 5
    // more gives 5 > 2 and throws.
    if (actions.size() > std::numeric_limits<std::uint32_t>::max() - actions_.size())
        throw std::length_error("Node table holds too many actions");
    node.firstAction = static_cast<std::uint32_t>(actions_.size());
    node.actionCount = static_cast<std::uint32_t>(actions.size());
    actions_.insert(actions_.end(), actions.begin(), actions.end());
    nodes_.push_back(node);
}

void NodeMetaTable::append(const NodeMeta &meta)
{
    Node node;
    node.nodeType = intern(meta.nodeType);
    node.chanceDeal = intern(meta.chanceDeal);
    node.player = intern(meta.player);
    node.pot = meta.pot;
    node.investedOop = meta.investedOop;
    node.investedIp = meta.investedIp;
    std::vector<Action> actions;
    actions.reserve(meta.actions.size());
    for (const NodeActionMeta &a : meta.actions)
        actions.push_back({intern(a.name), intern(a.actionType), a.frequency, a.childIndex});
    append(node, actions);
}

void NodeMetaTable::assign(std::vector<Node> nodes, std::vector<Action> actions)
{
    // assign never adds texts, so every number must already be below the current text count.
    const std::size_t texts = texts_.size();
    for (const Node &node : nodes) {
        // Widened to 64 bits so firstAction + actionCount cannot wrap in 32-bit arithmetic and
        // slip past the check.
        if (std::uint64_t(node.firstAction) + node.actionCount > actions.size() ||
            node.nodeType >= texts || node.chanceDeal >= texts || node.player >= texts)
            throw std::invalid_argument("Node table entry out of range");
    }
    for (const Action &action : actions) {
        if (action.name >= texts || action.actionType >= texts)
            throw std::invalid_argument("Node table entry out of range");
    }
    // The lists are replaced only after every entry has passed, so a throw leaves the table as it
    // was.
    nodes_ = std::move(nodes);
    actions_ = std::move(actions);
}

void NodeMetaTable::reserve(std::size_t nodes, std::size_t actions)
{
    nodes_.reserve(nodes);
    actions_.reserve(actions);
}

std::uint64_t NodeMetaTable::memoryBytes() const
{
    std::uint64_t bytes = nodes_.capacity() * sizeof(Node) + actions_.capacity() * sizeof(Action) +
                          texts_.capacity() * sizeof(std::string);
    for (const std::string &text : texts_)
        bytes += text.capacity() + 1 + 2 * sizeof(void *) + sizeof(std::uint32_t);
    return bytes;
}

} // namespace tarvena_app
