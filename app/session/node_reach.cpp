/*
 * Walks a solved game depth-first from the root, carrying both seats' reach. At a decision node it
 * reads the solver's average strategy, turns it into per-action combos and shares for the sink,
 * then descends into each child with the acting seat's reach scaled by that action's probability.
 * At a chance node it zeroes the hands blocked by the dealt card and descends, either in sequence
 * on the caller's walk or in parallel lanes, each with a Walk taken from a mutex-guarded stock.
 * Scratch vectors live in per-depth frames, so nodes at the same depth reuse them. The free
 * functions are the reach arithmetic the pass uses.
 */
#include "app/session/node_reach.h"

#include <cmath>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "app/session/result_queries.h"
#include "solver_engine/card_context.h"
#include "solver_engine/dcfr_solver.h"
#include "solver_engine/game.h"
#include "solver_engine/worker_pool.h"

namespace tarvena_app {

namespace {

// The memory one walk of the pass uses per depth: the node's average strategy and its
// temporaries, the acting seat's reach after one action, and both seats' reach after a deal.
struct Frame {
    // Filled by average_strategy as A x H, action-major; sums and unpacked are handed to it as its
    // working storage.
    std::vector<float> strategy;
    std::vector<float> sums;
    std::vector<float> unpacked;
    std::vector<double> combos;
    std::vector<float> childReach;
    // One reach list per seat, indexed by the seat value.
    std::vector<float> dealt[2];
};

// The frames of one walk, grown once per depth and reused by every node at that depth. A deque,
// so that a frame stays where it is while deeper ones are added.
struct Walk {
    std::deque<Frame> frames;

    Frame &at(std::size_t depth)
    {
        if (frames.size() <= depth)
            frames.resize(depth + 1);
        return frames[depth];
    }
};

class ReachPass
{
public:
    ReachPass(const tarvena::Game &game, tarvena::DiscountedCfr &solver, const NodeParents &parents,
              tarvena::ThreadPool *pool, std::uint64_t threads, const std::atomic<bool> &stop,
              const FrequencySink &sink)
        : m_game(game), m_solver(solver), m_parents(parents), m_pool(pool), m_threads(threads),
          m_stop(stop), m_sink(sink)
    {
    }

    void run()
    {
        const tarvena::CardContext &context = m_game.context();
        if (m_game.nodes().empty())
            return;
        std::unique_ptr<Walk> walk = takeWalk();
        // Node 0 is the root; both seats start from their range weights in the card context.
        visit(0, context.weights(tarvena::kSeatOop), context.weights(tarvena::kSeatIp), 0, *walk);
    }

private:
    // A walk's frames for one lane of a deal: lanes nest on a thread that waits for its own, so
    // each lane takes frames of its own from this stock and gives them back when it ends.
    std::unique_ptr<Walk> takeWalk()
    {
        std::lock_guard lock(m_walksMutex);
        if (m_walks.empty())
            return std::make_unique<Walk>();
        std::unique_ptr<Walk> walk = std::move(m_walks.back());
        m_walks.pop_back();
        return walk;
    }

    void giveBack(std::unique_ptr<Walk> walk)
    {
        std::lock_guard lock(m_walksMutex);
        m_walks.push_back(std::move(walk));
    }

    void visit(std::uint64_t index, std::span<const float> oop, std::span<const float> ip,
               std::size_t depth, Walk &walk)
    {
        // A plain flag read at every node, so a raised stop ends the walk within one node on each
        // thread.
        if (m_stop.load(std::memory_order_relaxed))
            return;
        const tarvena::GameNode &node = m_game.nodes()[index];
        if (node.kind == tarvena::kNodeDecision)
            decision(index, node, oop, ip, depth, walk);
        else if (node.kind == tarvena::kNodeChance)
            deal(index, node, oop, ip, depth, walk);
    }

    void decision(std::uint64_t index, const tarvena::GameNode &node, std::span<const float> oop,
                  std::span<const float> ip, std::size_t depth, Walk &walk)
    {
        const std::size_t actions = node.actions.size();
        const tarvena::Seat seat = node.player;
        const std::span<const float> own = seat == tarvena::kSeatOop ? oop : ip;
        const std::span<const float> other = seat == tarvena::kSeatOop ? ip : oop;
        // Skipping here also skips the whole subtree, as reach only shrinks further down, so the
        // sink never sees those nodes.
        if (actions == 0 || !nodeReached(reachCombos(own), reachCombos(other)))
            return;
        Frame &frame = walk.at(depth);
        // A failed read or a strategy that is not A x H skips the node and everything below it.
        if (!m_solver.average_strategy(index, frame.strategy, frame.sums, frame.unpacked) ||
            frame.strategy.size() != actions * own.size())
            return;
        actionCombos(own, frame.strategy, actions, frame.combos);
        // Passed as reached because nodeReached has already held above.
        const std::vector<float> frequencies = actionShares(frame.combos, true);
        m_sink(index, frequencies);

        const std::size_t hands = own.size();
        for (std::size_t a = 0; a < actions && a < node.children.size(); ++a) {
            const std::uint64_t child = node.children[a];
            // A child whose walk belongs to another parent is skipped, so each node is visited
            // once.
            if (!m_parents.leadsTo(index, a, child))
                continue;
            // The strategy stays in this frame while the child's subtree is walked (it uses the
            // frames below), so the next action's reach is still made from it.
            frame.childReach.resize(hands);
            // For example, a hand with reach 0.5 and probability 0.4 for action a arrives at the
            // child with 0.2.
            reachAfterAction(own, frame.strategy, a, frame.childReach);
            const std::span<const float> next(frame.childReach);
            if (seat == tarvena::kSeatOop)
                visit(child, next, ip, depth + 1, walk);
            else
                visit(child, oop, next, depth + 1, walk);
        }
    }

    // Both seats' reach at one child of a deal: the hands holding the dealt card drop out.
    void dealtReach(const tarvena::GameNode &child, std::span<const float> oop,
                    std::span<const float> ip, Frame &frame) const
    {
        tarvena::CardMask dealt = 0;
        if (child.turn != tarvena::kNoCard)
            dealt |= tarvena::card_bit(child.turn);
        if (child.river != tarvena::kNoCard)
            dealt |= tarvena::card_bit(child.river);
        const tarvena::CardContext &context = m_game.context();
        for (tarvena::Seat seat : {tarvena::kSeatOop, tarvena::kSeatIp}) {
            const std::span<const float> from = seat == tarvena::kSeatOop ? oop : ip;
            const std::span<const tarvena::HandCode> hands = context.hands(seat);
            std::vector<float> &to = frame.dealt[seat];
            // Copied first so the parent's lists, which other lanes may read, are never written.
            to.assign(from.begin(), from.end());
            for (std::size_t h = 0; h < to.size() && h < hands.size(); ++h) {
                if (tarvena::hand_mask(hands[h]) & dealt)
                    to[h] = 0.0f;
            }
        }
    }

    void deal(std::uint64_t index, const tarvena::GameNode &node, std::span<const float> oop,
              std::span<const float> ip, std::size_t depth, Walk &walk)
    {
        const std::size_t cards = node.children.size();
        const auto one = [&](std::size_t i, Walk &on, std::size_t at) {
            const std::uint64_t child = node.children[i];
            if (!m_parents.leadsTo(index, i, child))
                return;
            Frame &frame = on.at(at);
            dealtReach(m_game.nodes()[child], oop, ip, frame);
            const std::vector<float> &nextOop = frame.dealt[tarvena::kSeatOop];
            const std::vector<float> &nextIp = frame.dealt[tarvena::kSeatIp];
            visit(child, nextOop, nextIp, at + 1, on);
        };
        // Without lanes, every card reuses the frame at this depth in turn, each child's subtree
        // finishing before the next card overwrites it.
        if (!tarvena::lanes_available(m_pool, m_threads, cards)) {
            for (std::size_t i = 0; i < cards; ++i)
                one(i, walk, depth);
            return;
        }
        const auto lane = [&](std::uint64_t i) {
            // A lane starts its own walk at depth 0, since it holds only this child's subtree;
            // lanes may nest on one thread, so they cannot share frames.
            std::unique_ptr<Walk> own = takeWalk();
            try {
                one(static_cast<std::size_t>(i), *own, 0);
            } catch (...) {
                // The walk returns to the stock before the exception goes on, so its frames are
                // not lost.
                giveBack(std::move(own));
                throw;
            }
            giveBack(std::move(own));
        };
        tarvena::run_lanes(m_pool, m_threads, cards, lane);
    }

    const tarvena::Game &m_game;
    tarvena::DiscountedCfr &m_solver;
    const NodeParents &m_parents;
    tarvena::ThreadPool *m_pool;
    std::uint64_t m_threads;
    const std::atomic<bool> &m_stop;
    const FrequencySink &m_sink;
    // Guards only the stock; a taken walk is used by one lane alone.
    std::mutex m_walksMutex;
    std::vector<std::unique_ptr<Walk>> m_walks;
};

} // namespace

void reachAfterAction(std::span<const float> reach, std::span<const float> strategy,
                      std::size_t action, std::span<float> out)
{
    const std::size_t hands = reach.size();
    // Row `action` of the A x H strategy; the strategy must hold at least (action + 1) x hands
    // entries.
    const float *p = strategy.data() + action * hands;
    // Each entry is read before it is written, which lets out alias reach.
    for (std::size_t h = 0; h < hands; ++h)
        out[h] = reach[h] * (positiveFinite(p[h]) ? p[h] : 0.0f);
}

bool nodeReached(double actingCombos, double opponentCombos)
{
    // For example, 0.0005 and 10 combos give false: one seat below 1e-3 is enough.
    return actingCombos >= kReachedCombos && opponentCombos >= kReachedCombos;
}

double reachCombos(std::span<const float> reach)
{
    double total = 0.0;
    for (const float r : reach) {
        if (positiveFinite(r))
            total += r;
    }
    return total;
}

void actionCombos(std::span<const float> reach, std::span<const float> strategy,
                  std::size_t actions, std::vector<double> &combos)
{
    const std::size_t hands = reach.size();
    // Zeroed first, so a strategy shorter than A x H yields all-zero combos.
    combos.assign(actions, 0.0);
    if (strategy.size() < actions * hands)
        return;
    for (std::size_t a = 0; a < actions; ++a) {
        const float *p = strategy.data() + a * hands;
        double sum = 0.0;
        for (std::size_t h = 0; h < hands; ++h) {
            if (positiveFinite(reach[h]) && positiveFinite(p[h]))
                sum += static_cast<double>(reach[h]) * static_cast<double>(p[h]);
        }
        combos[a] = sum;
    }
}

std::vector<float> actionShares(std::span<const double> combos, bool reached)
{
    std::vector<float> shares(combos.size(), 0.0f);
    double total = 0.0;
    for (const double c : combos) {
        if (positiveFinite(c))
            total += c;
    }
    // For example, combos {3, 1, 0} give shares {0.75, 0.25, 0}; a total of 0 leaves all shares 0.
    if (!reached || !(total > 0.0))
        return shares;
    for (std::size_t a = 0; a < combos.size(); ++a)
        shares[a] = positiveFinite(combos[a]) ? static_cast<float>(combos[a] / total) : 0.0f;
    return shares;
}

void fillReachFrequencies(const tarvena::Game &game, tarvena::DiscountedCfr &solver,
                          const NodeParents &parents, tarvena::ThreadPool *pool,
                          std::uint64_t threads, const std::atomic<bool> &stop,
                          const FrequencySink &sink)
{
    // The pass is a temporary; its stock of walks is freed when the call returns.
    ReachPass(game, solver, parents, pool, threads, stop, sink).run();
}

} // namespace tarvena_app
