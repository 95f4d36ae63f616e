// The per-node metadata of a solved betting tree in compact form: one fixed-size record per node
// and per action, the texts (node types, seats, action labels) held once in a table of their own
// and referred to by number. A flop tree of more than a million nodes takes some 50 bytes per
// node this way, where a list of NodeMeta records with their strings takes hundreds.
//
// Node i reads back as the NodeMeta record it was appended as (operator[] expands it), so
// callers that want the plain record keep it.
//
// Threads: built on one thread; a finished table is immutable and may be read from any number
// of threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvena_app {

// One action of a node in a solved tree.
struct NodeActionMeta {
    std::string name;       // display label, such as "Bet 75%" or a dealt card "Ah"
    std::string actionType; // action type with size, such as "bet 75%"
    // Finite, >= 0. A decision's are its actions' shares of the combos that reach it, summing
    // to 1, or all 0 where the solution does not reach it; a deal's cards have 1/n each.
    float frequency = 0.0f;
    std::int32_t childIndex = 0;
};

// One node of the betting tree of a solved spot, by nodeIndex.
struct NodeMeta {
    std::string nodeType;   // "decision", "chance" or "terminal"
    std::string chanceDeal; // chance nodes: "turn" or "river"; empty otherwise
    std::string player;     // decision nodes: "OOP" or "IP"; empty otherwise
    std::int32_t pot = 0;
    std::int32_t investedOop = 0;
    std::int32_t investedIp = 0;
    std::vector<NodeActionMeta> actions; // in the node's action order
};

class NodeMetaTable
{
public:
    // One node. Text fields are numbers in the text table (0 is the empty text).
    struct Node {
        std::uint32_t nodeType = 0;
        std::uint32_t chanceDeal = 0;
        std::uint32_t player = 0;
        std::int32_t pot = 0;
        std::int32_t investedOop = 0;
        std::int32_t investedIp = 0;
        std::uint32_t firstAction = 0; // position of the node's first action in the action list
        std::uint32_t actionCount = 0;
    };

    // One action of a node, in the node's action order.
    struct Action {
        std::uint32_t name = 0;       // text number of the display label
        std::uint32_t actionType = 0; // text number of the action type
        float frequency = 0.0f;
        std::int32_t childIndex = 0;
    };

    NodeMetaTable();

    std::size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    std::size_t actionTotal() const { return actions_.size(); }

    // Node i as a plain record; i must be below size().
    NodeMeta operator[](std::size_t i) const;
    NodeMeta front() const { return (*this)[0]; }

    const Node &node(std::size_t i) const { return nodes_[i]; }
    std::span<const Action> actions(std::size_t i) const
    {
        return {actions_.data() + nodes_[i].firstAction, nodes_[i].actionCount};
    }
    const std::string &text(std::uint32_t id) const { return texts_[id]; }

    // The number of `text` in the text table, adding it when it is new.
    std::uint32_t intern(std::string_view text);

    // Appends a node given as a plain record (its texts are interned).
    void append(const NodeMeta &meta);
    // Appends a node whose texts are already numbers of this table, and its actions. Throws
    // std::length_error when the action list would outgrow 32-bit positions.
    void append(Node node, std::span<const Action> actions);

    void reserve(std::size_t nodes, std::size_t actions);

    // Replaces the nodes and actions with lists built elsewhere (on several threads, say); the
    // texts they refer to must be in this table already. Throws std::invalid_argument when a
    // node's actions or a text number lie outside the lists.
    void assign(std::vector<Node> nodes, std::vector<Action> actions);

    // Bytes held by the table's lists and texts.
    std::uint64_t memoryBytes() const;

    // What a table of `nodes` nodes with `actions` actions in all takes, texts aside: the
    // memory estimate counts it before the tree exists.
    static constexpr std::uint64_t bytesFor(std::uint64_t nodes, std::uint64_t actions)
    {
        return nodes * sizeof(Node) + actions * sizeof(Action);
    }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::vector<Node> nodes_;
    std::vector<Action> actions_;
    std::vector<std::string> texts_;
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> textIds_;
};

} // namespace tarvena_app
