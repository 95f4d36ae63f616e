#include "solver_engine/action_plan.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "solver_engine/bet_size.h"
#include "solver_engine/card_context.h"
#include "solver_engine/cards.h"
#include "solver_engine/range.h"
#include "tests/engine/engine_test_support.h"

using namespace tarvena;

namespace {

using testing_support::board_of;
using testing_support::full_range;

CardContext full_context(std::string_view board)
{
    return CardContext(board_of(board), full_range(), full_range());
}

// Both seats get the same bet and raise texts on every street; no lead list.
TreeConfig make_config(std::uint32_t street, std::int32_t pot, std::int32_t stack,
                       std::string_view bets, std::string_view raises)
{
    TreeConfig config;
    config.starting_street = street;
    config.starting_pot = pot;
    config.effective_stack = stack;
    for (StreetBetConfig &block : config.streets)
        block.seats = {parse_bet_raise_sizes(bets, raises), parse_bet_raise_sizes(bets, raises)};
    return config;
}

std::string action_text(const PlanAction &action)
{
    static const char *const kNames[] = {"?",   "fold",  "check", "call",
                                         "bet", "raise", "allin", "deal"};
    const std::string name = action.kind <= 7 ? kNames[action.kind] : "?";
    if (action.kind == kActionDeal)
        return name + card_to_string(static_cast<CardCode>(action.amount));
    if (action.kind == kActionFold || action.kind == kActionCheck)
        return name;
    return name + std::to_string(action.amount);
}

// One line per node: index, kind (D decision, C chance, T terminal), player, street, run-out
// flag, pot, investments, matched, last action and actor, then action->child.
std::string describe(const ActionPlan &plan)
{
    std::ostringstream out;
    for (std::uint64_t i = 0; i < plan.node_count(); ++i) {
        const PlanNode &n = plan.node(i);
        out << i << " "
            << "DCT"[n.kind] << " p" << int(n.player) << " s" << int(n.street) << " r"
            << int(n.runout_pending) << " pot" << n.pot << " inv" << n.invested[0] << "/"
            << n.invested[1] << " m" << n.matched << " last" << int(n.last_betting_action) << "/"
            << int(n.last_actor);
        for (std::size_t a = 0; a < n.actions.size(); ++a)
            out << " " << action_text(n.actions[a]) << "->" << n.children[a];
        out << "\n";
    }
    return out.str();
}

std::vector<std::string> action_texts(const PlanNode &node)
{
    std::vector<std::string> texts;
    for (const PlanAction &action : node.actions)
        texts.push_back(action_text(action));
    return texts;
}

// The child reached by the first action of `kind`.
std::uint64_t follow(const ActionPlan &plan, std::uint64_t node, std::uint8_t kind)
{
    const PlanNode &n = plan.node(node);
    for (std::size_t a = 0; a < n.actions.size(); ++a) {
        if (n.actions[a].kind == kind)
            return n.children[a];
    }
    ADD_FAILURE() << "node " << node << " has no action of kind " << int(kind);
    return node;
}

std::uint64_t follow_path(const ActionPlan &plan, std::initializer_list<std::uint8_t> kinds)
{
    std::uint64_t node = 0;
    for (const std::uint8_t kind : kinds)
        node = follow(plan, node, kind);
    return node;
}

// Sets or clears an environment variable for the lifetime of the guard.
class EnvGuard
{
public:
    EnvGuard(const char *name, const char *value) : name_(name)
    {
        if (const char *old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char *name_;
    std::optional<std::string> old_;
};

// The flop spot of the benchmark: a single-raised pot, 200 in the middle, 900 behind; flop bets
// 33% and 75%, turn and river 50% and 100%, raises 60%, an all-in added everywhere, OOP may lead
// with its bet sizes on every street.
TreeConfig flop_srp_config()
{
    TreeConfig config;
    config.starting_street = 0;
    config.starting_pot = 200;
    config.effective_stack = 900;
    const char *bets[3] = {"33%, 75%, a", "50%, 100%, a", "50%, 100%, a"};
    for (int street = 0; street < 3; ++street) {
        StreetBetConfig &block = config.streets[street];
        block.seats = {parse_bet_raise_sizes(bets[street], "60%, a"),
                       parse_bet_raise_sizes(bets[street], "60%, a")};
        block.lead_sizes = parse_bet_sizes(bets[street]);
    }
    return config;
}

CardContext flop_srp_context()
{
    const RangeWeights oop = parse_range(
        "QQ:0.5,JJ,TT,99,88,77,66,55,44,33,22,AQs:0.5,AJs,ATs,A9s,A8s,A7s,A6s,A5s:0.5,A4s:0.5,A3s,"
        "A2s,KQs:0.5,KJs,KTs,K9s,K8s,K7s,K6s,K5s,K4s,K3s,K2s,QJs,QTs,Q9s,Q8s,Q7s,Q6s,Q5s,Q4s,Q3s,"
        "Q2s,JTs,J9s,J8s,J7s,J6s,J5s,J4s,T9s,T8s,T7s,T6s,98s,97s,96s,95s,87s,86s,85s,76s,75s,74s,"
        "65s,64s,63s,54s,53s,43s,AQo:0.5,AJo,ATo,A9o,A8o,A7o,A6o,A5o,A4o,A3o,A2o:0.5,KQo,KJo,KTo,"
        "K9o,K8o:0.5,QJo,QTo,Q9o,JTo,J9o,T9o,T8o:0.5,98o,87o:0.5");
    const RangeWeights ip = parse_range(
        "AA,KK,QQ,JJ,TT,99,88,77,66,55,44,33,22,AKs,AQs,AJs,ATs,A9s,A8s,A7s,A6s,A5s,A4s,A3s,A2s,"
        "KQs,KJs,KTs,K9s,K8s,K7s,K6s,K5s,K4s,K3s,K2s,QJs,QTs,Q9s,Q8s,Q7s,Q6s,Q5s,Q4s,JTs,J9s,J8s,"
        "J7s,J6s,T9s,T8s,T7s,T6s,98s,97s,96s,87s,86s,85s,76s,75s,65s,64s,54s,AKo,AQo,AJo,ATo,A9o,"
        "A8o,A7o,A6o,A5o,A4o,A3o,A2o,KQo,KJo,KTo,K9o,K8o,QJo,QTo,Q9o,JTo,J9o,T9o");
    return CardContext(board_of("QsJh2h"), oop, ip);
}

std::uint64_t hash_nodes(const ActionPlan &plan)
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    const auto mix = [&h](std::uint64_t v) {
        for (int b = 0; b < 8; ++b) {
            h ^= (v >> (8 * b)) & 0xFF;
            h *= 0x100000001B3ull;
        }
    };
    for (const PlanNode &n : plan.nodes()) {
        mix(n.kind);
        mix(n.player);
        mix(n.street);
        mix(n.runout_pending);
        mix(static_cast<std::uint32_t>(n.matched));
        mix(n.actions.size());
        for (const PlanAction &a : n.actions) {
            mix(a.kind);
            mix(static_cast<std::uint32_t>(a.amount));
        }
        for (const std::uint64_t c : n.children)
            mix(c);
        mix(static_cast<std::uint32_t>(n.pot));
        mix(static_cast<std::uint32_t>(n.invested[0]));
        mix(static_cast<std::uint32_t>(n.invested[1]));
        mix(n.last_betting_action);
        mix(n.last_actor);
        mix(n.turn);
        mix(n.river);
    }
    return h;
}

// Checks the numbering and the bookkeeping of every node; returns the subtree sizes.
std::vector<std::uint64_t> check_invariants(const ActionPlan &plan)
{
    const TreeConfig &config = plan.config();
    const std::uint64_t count = plan.node_count();
    std::vector<std::uint64_t> size(count, 1);
    // Children have larger indices, so a backward pass sees every subtree complete.
    for (std::uint64_t i = count; i-- > 0;) {
        const PlanNode &n = plan.node(i);
        for (const std::uint64_t c : n.children) {
            EXPECT_GT(c, i);
            EXPECT_LT(c, count);
            size[i] += size[c];
        }
    }
    EXPECT_EQ(size[0], count);

    std::uint64_t failures = 0;
    const auto check = [&failures](bool ok, std::uint64_t node, const char *what) {
        if (!ok && ++failures <= 10)
            ADD_FAILURE() << "node " << node << ": " << what;
    };
    for (std::uint64_t i = 0; i < count; ++i) {
        const PlanNode &n = plan.node(i);
        check(n.actions.size() == n.children.size(), i, "one child per action");
        // Pre-order: the first child is next, each later child follows the previous subtree.
        for (std::size_t a = 0; a < n.children.size(); ++a) {
            const std::uint64_t expected =
                a == 0 ? i + 1 : n.children[a - 1] + size[n.children[a - 1]];
            check(n.children[a] == expected, i, "pre-order numbering");
        }
        check(n.pot == config.starting_pot + n.invested[0] + n.invested[1], i, "pot");
        check(n.matched == std::min(n.invested[0], n.invested[1]), i, "matched");
        check(n.invested[0] <= config.effective_stack && n.invested[1] <= config.effective_stack, i,
              "investment within the stack");

        if (n.kind == kNodeTerminal) {
            if (n.last_betting_action == kActionFold) {
                check(n.player == n.last_actor && n.runout_pending == 0 && n.actions.empty(), i,
                      "fold terminal");
            } else if (n.runout_pending) {
                check(n.river == kNoCard && n.street >= 1 && n.last_betting_action == kActionCall,
                      i, "pending run-out: a called all-in with the river to come");
            } else if (n.street == 2 && n.turn != kNoCard && n.river != kNoCard) {
                check(n.actions.empty(), i, "showdown or finished run-out has no children");
                check(n.last_betting_action == kActionCheck || n.last_betting_action == kActionCall,
                      i, "showdown after a check or a call");
            } else {
                check(false, i, "unexpected terminal");
            }
            for (std::size_t a = 0; a < n.actions.size(); ++a) {
                const PlanNode &child = plan.node(n.children[a]);
                check(n.actions[a].kind == kActionDeal && child.kind == kNodeTerminal, i,
                      "run-out children are dealt terminals");
            }
        } else if (n.kind == kNodeChance) {
            check(!n.actions.empty(), i, "a chance node deals");
            for (std::size_t a = 0; a < n.actions.size(); ++a) {
                const PlanNode &child = plan.node(n.children[a]);
                check(n.actions[a].kind == kActionDeal && child.kind == kNodeDecision &&
                          child.player == kSeatOop && child.pot == n.pot,
                      i, "deal leads to OOP's decision with the same pot");
                if (a > 0)
                    check(n.actions[a].amount > n.actions[a - 1].amount, i, "cards ascending");
            }
        } else {
            check(!n.actions.empty(), i, "a decision has actions");
            // The root has no last action (0), so only later decisions can face an all-in.
            if (n.last_betting_action == kActionAllIn)
                check(n.actions.size() == 2 && n.actions[0].kind == kActionFold &&
                          n.actions[1].kind == kActionCall,
                      i, "facing an all-in: fold and call only");
            std::int32_t previous = 0;
            for (const PlanAction &action : n.actions) {
                if (action.kind >= kActionBet) {
                    check(action.amount > previous, i, "sizes ascending and distinct");
                    previous = action.amount;
                }
            }
        }
    }
    return size;
}

} // namespace

// River, pot 100, 200 behind; bets 50% and all-in, raises all-in only. Derived by hand.
TEST(ActionPlan, SmallRiverTreeMatchesTheHandDerivedNodeList)
{
    const CardContext context = full_context("QsJh2h7c3d");
    const ActionPlan plan(make_config(2, 100, 200, "50%, a", "a"), context);
    const std::string expected =
        "0 D p0 s2 r0 pot100 inv0/0 m0 last0/0 check->1 bet50->12 allin200->18\n"
        "1 D p1 s2 r0 pot100 inv0/0 m0 last2/0 check->2 bet50->3 allin200->9\n"
        "2 T p0 s2 r0 pot100 inv0/0 m0 last2/1\n"
        "3 D p0 s2 r0 pot150 inv0/50 m0 last4/1 fold->4 call50->5 allin200->6\n"
        "4 T p0 s2 r0 pot150 inv0/50 m0 last1/0\n"
        "5 T p0 s2 r0 pot200 inv50/50 m50 last3/0\n"
        "6 D p1 s2 r0 pot350 inv200/50 m50 last6/0 fold->7 call150->8\n"
        "7 T p1 s2 r0 pot350 inv200/50 m50 last1/1\n"
        "8 T p0 s2 r0 pot500 inv200/200 m200 last3/1\n"
        "9 D p0 s2 r0 pot300 inv0/200 m0 last6/1 fold->10 call200->11\n"
        "10 T p0 s2 r0 pot300 inv0/200 m0 last1/0\n"
        "11 T p0 s2 r0 pot500 inv200/200 m200 last3/0\n"
        "12 D p1 s2 r0 pot150 inv50/0 m0 last4/0 fold->13 call50->14 allin200->15\n"
        "13 T p1 s2 r0 pot150 inv50/0 m0 last1/1\n"
        "14 T p0 s2 r0 pot200 inv50/50 m50 last3/1\n"
        "15 D p0 s2 r0 pot350 inv50/200 m50 last6/1 fold->16 call150->17\n"
        "16 T p0 s2 r0 pot350 inv50/200 m50 last1/0\n"
        "17 T p0 s2 r0 pot500 inv200/200 m200 last3/0\n"
        "18 D p1 s2 r0 pot300 inv200/0 m0 last6/0 fold->19 call200->20\n"
        "19 T p1 s2 r0 pot300 inv200/0 m0 last1/1\n"
        "20 T p0 s2 r0 pot500 inv200/200 m200 last3/1\n";
    EXPECT_EQ(describe(plan), expected);
    const PlanNode &root = plan.node(0);
    EXPECT_EQ(root.turn, parse_card("7c"));
    EXPECT_EQ(root.river, parse_card("3d"));
    check_invariants(plan);
}

// Turn, pot 100, 1000 behind; raises of 60% of the pot after a call and a raise cap.
TEST(ActionPlan, RaiseSizesFollowThePotAfterACallAndTheRaiseCap)
{
    const CardContext context = full_context("QsJh2h7c");
    const ActionPlan plan(make_config(1, 100, 1000, "50%", "60%, 25c2r"), context);
    // OOP bets 50: IP faces 50, pot after call 200: 60% -> 120 + 50 = 170; 25 chips on top of
    // the bet -> 75, below the minimum raise (100).
    const std::uint64_t facing_bet = follow_path(plan, {kActionBet});
    EXPECT_EQ(action_texts(plan.node(facing_bet)),
              (std::vector<std::string>{"fold", "call50", "raise100", "raise170"}));
    // IP raises to 100 (the second bet of the street): the capped size is gone. OOP faces 100
    // with 50 in: pot after call 300, 60% -> 180 + 100 = 280.
    const std::uint64_t facing_raise = follow(plan, facing_bet, kActionRaise);
    EXPECT_EQ(action_texts(plan.node(facing_raise)),
              (std::vector<std::string>{"fold", "call50", "raise280"}));
    // The call closes the turn: the river is dealt to OOP.
    const std::uint64_t chance = follow(plan, facing_bet, kActionCall);
    EXPECT_EQ(plan.node(chance).kind, kNodeChance);
    EXPECT_EQ(plan.node(chance).street, 2);
    EXPECT_EQ(plan.node(chance).actions.size(), 48u); // no interchangeable suits here
    const PlanNode &river = plan.node(plan.node(chance).children[0]);
    EXPECT_EQ(river.street, 2);
    EXPECT_EQ(river.pot, 200);
    EXPECT_EQ(river.matched, 50);
    check_invariants(plan);
}

TEST(ActionPlan, SizesReachingTheStackLeaveOneAllInAndEqualSizesMerge)
{
    const CardContext context = full_context("QsJh2h7c3d");
    // River, pot 100, 200 behind.
    struct Case {
        std::string bets;
        std::vector<std::string> root;
        double gap = 0.0;
        double conversion = 0.0;
    };
    const std::vector<Case> cases = {
        // 300% and 500% pass the stack: one all-in, at the end.
        {"500%, 50%, 300%, a", {"check", "bet50", "allin200"}},
        {"a, 300%", {"check", "allin200"}},
        // 50% of 100 and 50 chips are the same bet.
        {"50%, 50c, 50", {"check", "bet50"}},
        // 1.5 and 1.6 pots are different sizes (both would be 1 pot in integer division).
        {"160c, 150c", {"check", "bet150", "bet160"}},
        // 199 chips leaves 1 behind: still a bet.
        {"199c", {"check", "bet199"}},
        {"200c", {"check", "allin200"}},
        // Zero and negative sizes give the minimum bet of 1 chip.
        {"0%, -5c", {"check", "bet1"}},
        {"", {"check"}},
        // With a gap of 0.1 pot, 50% is too close below 55%: (0.55 - 0.1) / 1.1 = 0.41.
        {"50%, 55%, 75%", {"check", "bet55", "bet75"}, 0.1},
        // Conversion ratio 0.5: after a bet of 150 the pot is 400, half of it covers the stack.
        {"50%, 150%", {"check", "bet50", "allin200"}, 0.0, 0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bets);
        TreeConfig config = make_config(2, 100, 200, c.bets, "a");
        config.min_size_gap = c.gap;
        config.allin_conversion_ratio = c.conversion;
        const ActionPlan plan(std::move(config), context);
        EXPECT_EQ(action_texts(plan.node(0)), c.root);
        check_invariants(plan);
    }
}

TEST(ActionPlan, JamThresholdIncludesItsBound)
{
    const CardContext context = full_context("QsJh2h7c3d");
    // No leading bet allowed: the root offers only check, plus the jam all-in when OOP's
    // threshold admits it (all-in amount at most 30% of the pot after a call, 100).
    struct Case {
        std::int32_t stack;
        double threshold;
        std::vector<std::string> root;
    };
    const std::vector<Case> cases = {
        {30, 0.3, {"check", "allin30"}},
        {31, 0.3, {"check"}},
        {30, 0.0, {"check"}},
        {31, 0.31, {"check", "allin31"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.stack) + " " + std::to_string(c.threshold));
        TreeConfig config = make_config(2, 100, c.stack, "50%", "a");
        config.streets[2].lead_sizes = std::vector<SizeSpec>{};
        config.jam_threshold = {c.threshold, 0.0};
        const ActionPlan plan(std::move(config), context);
        EXPECT_EQ(action_texts(plan.node(0)), c.root);
        // IP after OOP's check uses its bet list: 50% of 100 passes the stack.
        EXPECT_EQ(action_texts(plan.node(follow(plan, 0, kActionCheck))),
                  (std::vector<std::string>{"check", "allin" + std::to_string(c.stack)}));
    }
}

TEST(ActionPlan, OopLeadsOnlyAfterCallingIpsBet)
{
    const CardContext context = full_context("QsJh2h");
    TreeConfig config = make_config(0, 100, 1000, "75%", "a");
    // Distinct lead sizes tell a lead decision from an ordinary one: 25% on the flop and turn.
    config.streets[0].lead_sizes = parse_bet_sizes("25%");
    config.streets[1].lead_sizes = parse_bet_sizes("25%");
    const ActionPlan plan(std::move(config), context);

    EXPECT_EQ(action_texts(plan.node(0)), (std::vector<std::string>{"check", "bet25"}));
    struct Case {
        const char *name;
        std::vector<std::uint8_t> path; // up to the turn's chance node
        std::vector<std::string> turn_root;
    };
    const std::vector<Case> cases = {
        // IP bet 75 into 100, OOP called: a lead, 25% of 250 = 62.5 -> 63.
        {"IP bet, OOP called", {kActionCheck, kActionBet, kActionCall}, {"check", "bet63"}},
        // Checked through: the ordinary 75% of 100.
        {"checked through", {kActionCheck, kActionCheck}, {"check", "bet75"}},
        // OOP led 25, IP called: the ordinary 75% of 150 = 112.5 -> 113.
        {"OOP bet, IP called", {kActionBet, kActionCall}, {"check", "bet113"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::uint64_t node = 0;
        for (const std::uint8_t kind : c.path)
            node = follow(plan, node, kind);
        ASSERT_EQ(plan.node(node).kind, kNodeChance);
        EXPECT_EQ(plan.node(node).street, 1);
        const std::uint64_t turn = plan.node(node).children[0];
        EXPECT_EQ(plan.node(turn).street, 1);
        EXPECT_EQ(plan.node(turn).player, kSeatOop);
        EXPECT_EQ(action_texts(plan.node(turn)), c.turn_root);
    }
}

TEST(ActionPlan, AllInCallOnTheFlopRunsOutEveryRepresentativeCard)
{
    // No interchangeable suits on Ah 7d 2c with full ranges: 49 turns, 48 rivers each.
    const CardContext context = full_context("Ah7d2c");
    const ActionPlan plan(make_config(0, 100, 100, "a", "a"), context);
    const std::uint64_t runout = follow_path(plan, {kActionAllIn, kActionCall});
    const PlanNode &terminal = plan.node(runout);
    EXPECT_EQ(terminal.kind, kNodeTerminal);
    EXPECT_EQ(terminal.runout_pending, 1);
    EXPECT_EQ(terminal.street, 1);
    EXPECT_EQ(terminal.pot, 300);
    ASSERT_EQ(terminal.actions.size(), 49u);
    for (std::size_t t = 0; t < terminal.actions.size(); ++t) {
        const PlanNode &turn = plan.node(terminal.children[t]);
        EXPECT_EQ(turn.kind, kNodeTerminal);
        EXPECT_EQ(turn.street, 1);
        EXPECT_EQ(turn.runout_pending, 1);
        EXPECT_EQ(turn.turn, terminal.actions[t].amount);
        ASSERT_EQ(turn.actions.size(), 48u);
        for (std::size_t r = 0; r < turn.actions.size(); ++r) {
            const PlanNode &river = plan.node(turn.children[r]);
            EXPECT_EQ(river.kind, kNodeTerminal);
            EXPECT_EQ(river.street, 2);
            EXPECT_EQ(river.runout_pending, 0);
            EXPECT_EQ(river.river, turn.actions[r].amount);
            EXPECT_TRUE(river.actions.empty());
        }
    }
    check_invariants(plan);
}

TEST(ActionPlan, ChanceNodesDealOnlyRepresentativeCards)
{
    // Full ranges on a monotone flop: diamonds and spades map to clubs for the turn (23
    // children: 13 clubs, 10 live hearts); after the turn 2c only spades map (35 rivers).
    const CardContext context = full_context("AhKhQh");
    const ActionPlan plan(make_config(0, 100, 1000, "50%", "a"), context);
    const std::uint64_t turn_deal = follow_path(plan, {kActionCheck, kActionCheck});
    const PlanNode &chance = plan.node(turn_deal);
    ASSERT_EQ(chance.actions.size(), 23u);
    for (const PlanAction &deal : chance.actions) {
        const std::uint32_t suit = card_suit(static_cast<CardCode>(deal.amount));
        EXPECT_TRUE(suit == 0 || suit == 2) << action_text(deal);
    }
    EXPECT_EQ(action_text(chance.actions[0]), "deal2c");
    const std::uint64_t river_deal =
        follow_path(plan, {kActionCheck, kActionCheck, kActionDeal, kActionCheck, kActionCheck});
    EXPECT_EQ(plan.node(river_deal).turn, parse_card("2c"));
    EXPECT_EQ(plan.node(river_deal).actions.size(), 35u);

    // A board that already has its turn and river deals nothing.
    const CardContext river_context = full_context("AhKhQh2c3d");
    const ActionPlan odd(make_config(0, 100, 1000, "50%", "a"), river_context);
    const PlanNode &empty = odd.node(follow_path(odd, {kActionCheck, kActionCheck}));
    EXPECT_EQ(empty.kind, kNodeChance);
    EXPECT_TRUE(empty.actions.empty());
}

TEST(ActionPlan, RejectsConfigurationsWithoutASoundTree)
{
    const CardContext context = full_context("QsJh2h");
    struct Case {
        std::int32_t pot;
        std::int32_t stack;
        std::uint32_t street;
        std::string message;
    };
    const std::vector<Case> cases = {
        {0, 100, 0, "Starting pot must be positive"},
        {100, 0, 0, "Effective stack must be positive"},
        {1000, 2147483000, 0, "Starting pot plus both stacks must not exceed 2147483647 chips"},
    };
    for (const Case &c : cases) {
        try {
            const ActionPlan plan(make_config(c.street, c.pot, c.stack, "50%", "a"), context);
            ADD_FAILURE() << "built " << plan.node_count() << " nodes";
        } catch (const std::invalid_argument &error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    try {
        const ActionPlan plan(make_config(3, 100, 100, "50%", "a"), context);
        ADD_FAILURE() << "built a tree on street 3";
    } catch (const std::logic_error &error) {
        EXPECT_STREQ(error.what(), "Unknown street");
    }
}

TEST(ActionPlan, HugeSizesAndStacksNearTheLimitStayInRange)
{
    const CardContext context = full_context("QsJh2h7c3d");
    // Pot + both stacks = 2^31 - 1: every pot and amount is at the edge of 32 bits.
    const ActionPlan plan(
        make_config(2, 1, 1073741823, "1e300%, 2147483647c, 0.000001%", "1e300x, 2147483647c, 2e"),
        context);
    EXPECT_EQ(action_texts(plan.node(0)),
              (std::vector<std::string>{"check", "bet1", "allin1073741823"}));
    const std::uint64_t facing = follow(plan, 0, kActionBet);
    EXPECT_EQ(action_texts(plan.node(facing)),
              (std::vector<std::string>{"fold", "call1", "raise40131", "allin1073741823"}));
    check_invariants(plan);
}

TEST(ActionPlan, LargeFlopTreeKeepsEveryInvariant)
{
    const CardContext context = flop_srp_context();
    const ActionPlan plan(flop_srp_config(), context);
    ASSERT_GT(plan.node_count(), 100000u);
    check_invariants(plan);
}

TEST(ActionPlan, NodeListIsTheSameWhateverTheWorkerCount)
{
    const CardContext context = flop_srp_context();
    std::vector<PlanNode> sequential;
    std::uint64_t sequential_hash = 0;
    {
        const EnvGuard env("TARVENA_ACTIONPLAN_MAX_WORKERS", "1");
        const ActionPlan plan(flop_srp_config(), context);
        EXPECT_EQ(plan.max_workers(), 1u);
        sequential = plan.nodes();
        sequential_hash = hash_nodes(plan);
    }
    ASSERT_GE(sequential.size(), 100000u);
    for (const char *setting : {static_cast<const char *>(nullptr), "3", "64"}) {
        SCOPED_TRACE(setting ? setting : "unset");
        const EnvGuard env("TARVENA_ACTIONPLAN_MAX_WORKERS", setting);
        const ActionPlan plan(flop_srp_config(), context);
        EXPECT_EQ(hash_nodes(plan), sequential_hash);
        EXPECT_TRUE(plan.nodes() == sequential);
    }
}

TEST(ActionPlan, WorkerSettingFallsBackOnUnreadableValues)
{
    const std::uint64_t hardware = std::max(1u, std::thread::hardware_concurrency());
    struct Case {
        const char *value;
        std::uint64_t workers;
    };
    const std::vector<Case> cases = {
        {"1", 1},         {" +3xyz", 3},     {"\t12 ", 12},  {"0", hardware},
        {"-2", hardware}, {"abc", hardware}, {"", hardware}, {"99999999999", hardware},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("'") + c.value + "'");
        const EnvGuard env("TARVENA_ACTIONPLAN_MAX_WORKERS", c.value);
        EXPECT_EQ(action_plan_workers(), c.workers);
    }
}

// Builds a tree far too large for memory under an address-space cap of 256 MiB above the current
// use: 0 when the constructor ends in std::bad_alloc, 2 when it builds.
static int build_under_memory_cap()
{
    const CardContext context = full_context("QsJh2h");
    // One-chip bets and small raises against a deep stack: astronomically many nodes.
    const TreeConfig config = make_config(0, 10, 100000, "1%, 21%", "1.2x, 1.5x, 2x");
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{256} << 20);
    const rlimit cap{limit, limit};
    setrlimit(RLIMIT_AS, &cap);
    try {
        const ActionPlan plan(config, context);
        return 2;
    } catch (const std::bad_alloc &) {
        return 0;
    }
}

// A tree that cannot be held fails with std::bad_alloc from the constructor, soon and after
// every build thread has stopped; the process goes on. Run in a child process.
TEST(ActionPlanDeathTest, TreeTooLargeForMemoryFailsCleanly)
{
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator aborts instead of raising std::bad_alloc";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(build_under_memory_cap()), testing::ExitedWithCode(0), "");
}
