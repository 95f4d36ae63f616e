// The controller's per-node tree answers: made from the compact node table when asked, they are
// exactly the maps the interface always received, node for node, key for key and type for type.
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/session/solve_session.h"
#include "controller_test_support.h"
#include "session_test_support.h"

using tarvena_app::AppController;
using tarvena_app::NodeMeta;
using tarvena_app::SolveConfig;
using tarvena_app::SolveProgress;
using tarvena_app::SolveSession;
using tarvena_app::testing_support::sameVariant;

namespace {

SolveConfig turnSpot()
{
    SolveConfig config;
    config.board = "QsJh2h8d";
    config.startingStreet = "turn";
    config.startingPot = 200;
    config.effectiveStack = 900;
    config.oopRange = "JJ-66,AQs-ATs,KQs-KTs,QJs,JTs,T9s,98s,87s,AQo-ATo,KQo,QJo";
    config.ipRange = "AA-99,AKs-AJs,KQs,KJs,QJs,JTs,T9s,AKo-AJo,KQo";
    config.maxIterations = 4;
    config.targetExploitability = 0.0f; // never met: both solves run to the limit
    config.threadCount = 2;
    tarvena_app::testing_support::setAllSizing(config, "50, 100", "60", true);
    return config;
}

// The maps of one node as they were built from the plain records, one QVariantMap per node and
// action, with their value types.
QVariantMap recordMetaMap(const NodeMeta &node, int effectiveStack)
{
    QVariantMap meta;
    meta.insert("nodeType", QString::fromStdString(node.nodeType));
    meta.insert("chanceDeal", QString::fromStdString(node.chanceDeal));
    meta.insert("player", QString::fromStdString(node.player));
    meta.insert("pot", node.pot);
    meta.insert("effectiveStack", effectiveStack);
    meta.insert("investedOop", node.investedOop);
    meta.insert("investedIp", node.investedIp);
    meta.insert("hasChildren", !node.actions.empty());
    return meta;
}

QVariantList recordActionList(const NodeMeta &node)
{
    QVariantList actions;
    for (const tarvena_app::NodeActionMeta &a : node.actions) {
        QVariantMap action;
        action.insert("name", QString::fromStdString(a.name));
        action.insert("actionType", QString::fromStdString(a.actionType));
        action.insert("frequency", a.frequency);
        action.insert("childIndex", a.childIndex);
        actions.append(action);
    }
    return actions;
}

} // namespace

TEST(NodeResults, AnswersEveryNodeOfASolvedTurnSpotAsItsRecordsSay)
{
    const SolveConfig config = turnSpot();
    SolveSession session;
    const SolveProgress final = tarvena_app::testing_support::solveToEnd(session, config);
    ASSERT_TRUE(final.result && final.result->ok);
    const tarvena_app::ResultSnapshot &snapshot = *final.result;

    // The same spot through the controller: the solve is deterministic, so its answers must be
    // the records' maps exactly.
    AppController controller;
    ASSERT_TRUE(tarvena_app::testing_support::solveThroughController(
        controller, tarvena_app::testing_support::requestMapOf(config)));
    const int count = controller.treeNodeCount();
    ASSERT_EQ(count, static_cast<int>(snapshot.nodes.size()));
    ASSERT_GT(count, 1000);
    bool sawChance = false;
    for (int i = 0; i < count; ++i) {
        const NodeMeta node = snapshot.nodes[static_cast<std::size_t>(i)];
        sawChance = sawChance || node.nodeType == "chance";
        ASSERT_TRUE(sameVariant(controller.nodeMeta(i), recordMetaMap(node, 900))) << "node " << i;
        ASSERT_TRUE(sameVariant(controller.nodeActions(i), recordActionList(node))) << "node " << i;
    }
    EXPECT_TRUE(sawChance);
    for (int outside : {-1, count, count + 7}) {
        EXPECT_TRUE(controller.nodeMeta(outside).isEmpty()) << outside;
        EXPECT_TRUE(controller.nodeActions(outside).isEmpty()) << outside;
    }

    controller.clearResults();
    EXPECT_EQ(controller.treeNodeCount(), 0);
    EXPECT_TRUE(controller.nodeMeta(0).isEmpty());
    EXPECT_TRUE(controller.nodeActions(0).isEmpty());
}

TEST(NodeMetaTable, KeepsEveryRecordItIsGiven)
{
    // Texts of any kind, repeated and new, and nodes with and without actions.
    std::vector<NodeMeta> records(3);
    records[0] = {"decision",
                  "",
                  "OOP",
                  100,
                  0,
                  0,
                  {{"Check", "check", 0.25f, 1}, {"Bet 50%", "bet 50%", 0.75f, 2}}};
    records[1] = {"terminal", "", "", 100, 0, 0, {}};
    records[2] = {
        "chance", "river", "", 200, 50, 50, {{"Ah", "chance", 0.5f, 7}, {"", "", 0.5f, -1}}};
    tarvena_app::NodeMetaTable table;
    for (const NodeMeta &record : records)
        table.append(record);
    ASSERT_EQ(table.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const NodeMeta back = table[i];
        EXPECT_EQ(back.nodeType, records[i].nodeType);
        EXPECT_EQ(back.chanceDeal, records[i].chanceDeal);
        EXPECT_EQ(back.player, records[i].player);
        EXPECT_EQ(back.pot, records[i].pot);
        EXPECT_EQ(back.investedOop, records[i].investedOop);
        EXPECT_EQ(back.investedIp, records[i].investedIp);
        ASSERT_EQ(back.actions.size(), records[i].actions.size());
        for (std::size_t a = 0; a < back.actions.size(); ++a) {
            EXPECT_EQ(back.actions[a].name, records[i].actions[a].name);
            EXPECT_EQ(back.actions[a].actionType, records[i].actions[a].actionType);
            EXPECT_EQ(back.actions[a].frequency, records[i].actions[a].frequency);
            EXPECT_EQ(back.actions[a].childIndex, records[i].actions[a].childIndex);
        }
    }
    // Lists built elsewhere must point inside themselves and the text table.
    EXPECT_THROW(table.assign({{0, 0, 0, 0, 0, 0, 0, 3}}, {}), std::invalid_argument);
    EXPECT_THROW(table.assign({}, {{999, 0, 0.0f, 0}}), std::invalid_argument);
    EXPECT_EQ(table.size(), records.size());
}
