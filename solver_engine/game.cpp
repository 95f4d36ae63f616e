/*
 * Stores per-node strategy locks in a hash map keyed by node index and answers the chance-node
 * questions. Those questions are how many cards a deal averages over and, through the card
 * context's suit isomorphism, which representative child and which seat swap pairs stand for a
 * non-representative deal. Lookups that do not apply return references to members that stay empty
 * for the object's life, so a returned reference never dangles.
 */
#include "solver_engine/game.h"

#include <utility>

namespace tarvena {

// plan_ is built from a new copy of config_ because config has already been moved from; config_
// and context_ are declared before plan_, so both are ready when plan_ is constructed.
Game::Game(TreeConfig config, CardContext context)
    : config_(std::move(config)), context_(std::move(context)), plan_(TreeConfig(config_), context_)
{
}

void Game::set_locked_strategy(std::uint64_t node, std::vector<float> strategy)
{
    // operator[] inserts or overwrites, so a second lock on the same node replaces the first.
    locked_strategies_[node] = std::move(strategy);
}

const std::vector<float> *Game::find_locked_strategy(std::uint64_t node) const
{
    const auto found = locked_strategies_.find(node);
    // Hands out the address of the stored vector rather than a copy.
    return found == locked_strategies_.end() ? nullptr : &found->second;
}

float Game::chance_outcome_count(const GameNode &node) const
{
    // Cards left after a flop (52 - 3 - 4 hole cards) and after a turn.
    if (node.turn == kNoCard)
        return 45.0f;
    if (node.river == kNoCard)
        return 44.0f;
    // With both the turn and the river dealt there is nothing left to average over.
    return 0.0f;
}

const std::vector<std::uint8_t> &Game::representative_children(const GameNode &node) const
{
    const SuitIsomorphism &isomorphism = context_.suit_isomorphism();
    if (node.street == 1)
        return isomorphism.turn_representative_child;
    // The turn < kCardCount test keeps kNoCard or any out-of-deck value from indexing the per-turn
    // table.
    if (node.street == 2 && node.turn < kCardCount)
        return isomorphism.river_representative_child[node.turn];
    return empty_child_map_;
}

const SeatSwapPairs &Game::deal_swap_pairs(const GameNode &node, std::uint64_t j) const
{
    const SuitIsomorphism &isomorphism = context_.suit_isomorphism();
    if (node.street == 1) {
        const std::vector<CardCode> &cards = isomorphism.turn_non_representatives;
        // j past the end of the non-representative list falls through to the empty pairs.
        if (j < cards.size())
            return isomorphism.turn_swap_pairs[card_suit(cards[j])];
    } else if (node.street == 2 && node.turn < kCardCount) {
        // River tables are indexed first by the turn card's suit, then by the river card's suit.
        const std::uint32_t turn_suit = card_suit(node.turn);
        const std::vector<CardCode> &cards = isomorphism.river_non_representatives[turn_suit];
        if (j < cards.size())
            return isomorphism.river_swap_pairs[turn_suit][card_suit(cards[j])];
    }
    return empty_swap_pairs_;
}

} // namespace tarvena
