// The two built-in range libraries shipped in qml/data: their fixed layout (names, counts and
// order) and that the solver's range reader accepts every value in them and in the Population
// template that the interface carries for a missing Population file.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJSEngine>
#include <QtTest>

#include <algorithm>
#include <stdexcept>

#include "app/session/sizing_translation.h"

namespace {

// Resolves the name under ../qml/data relative to TARVENA_TESTS_DIR. A file that cannot be opened,
// or text that is not a JSON object, yields an empty object, so the later comparisons fail instead
// of crashing. When raw is given it receives the unparsed bytes for byte-level checks.
QJsonObject readJson(const QString &name, QByteArray *raw = nullptr)
{
    QFile file(QDir(QStringLiteral(TARVENA_TESTS_DIR)).filePath(QStringLiteral("../qml/data/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (raw)
        *raw = bytes;
    return QJsonDocument::fromJson(bytes).object();
}

// Empty when the solver reads the text and gives at least one hand a weight; else the error.
QString readError(const QString &text)
{
    // Any exception thrown by the reader becomes the returned message. An empty weight list, or
    // one with every weight zero, also counts as a failure.
    try {
        const auto weights = tarvena_app::rangeWeightsFromText(text.toStdString());
        if (std::none_of(weights.begin(), weights.end(), [](float w) { return w > 0.0f; }))
            return QStringLiteral("no hand in range");
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Running totals for one walk over a whole tree, shared by every recursive call.
struct Count {
    int folders = 0;
    int ranges = 0;
};

// Recurses through folders and extends path as "Outer / Inner / " so each error names the full
// location of the range. Any node whose type is not "folder" is treated as a range. A failed
// QCOMPARE here returns only from that call of walk, but the test is still marked failed.
void walk(const QJsonArray &nodes, const QString &path, Count &count, QStringList &errors)
{
    for (const auto &value : nodes) {
        const QJsonObject node = value.toObject();
        const QString name = node.value(QStringLiteral("name")).toString();
        if (node.value(QStringLiteral("type")).toString() == QLatin1String("folder")) {
            ++count.folders;
            walk(node.value(QStringLiteral("children")).toArray(), path + name + " / ", count, errors);
        } else {
            ++count.ranges;
            // QJsonObject::keys() is sorted, so this demands exactly these two keys and nothing
            // else.
            QCOMPARE(node.keys(), (QStringList{"name", "value"}));
            const QString error = readError(node.value(QStringLiteral("value")).toString());
            if (!error.isEmpty())
                errors << path + name + ": " + error;
        }
    }
}

} // namespace

class BuiltinRanges : public QObject
{
    Q_OBJECT

private slots:
    // One row per player: the total entry count, the expected first presets of each rake block,
    // and the three heads-up presets, in order.
    void standardLayoutAndValues_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QStringList>("firstPresets");
        QTest::addColumn<QStringList>("headsUp");
        QTest::newRow("oop") << "oop" << 230
                             << QStringList{"RFI UTG", "RFI HJ", "RFI CO", "RFI BTN", "RFI SB",
                                            "vs RFI UTG: Call SB", "vs RFI UTG: 3bet SB"}
                             << QStringList{"vs RFI SB: Call BB", "vs RFI SB: 3bet BB",
                                            "BB 3bet vs SB 4bet: BB Call"};
        QTest::newRow("ip") << "ip" << 225
                            << QStringList{"RFI UTG", "RFI HJ", "RFI CO", "RFI BTN", "RFI SB",
                                           "vs RFI UTG: Call HJ", "vs RFI UTG: 3bet HJ"}
                            << QStringList{"RFI SB", "SB vs BB 3bet: SB Call",
                                           "SB vs BB 3bet: SB 4bet"};
    }

    void standardLayoutAndValues()
    {
        QFETCH(QString, player);
        QFETCH(int, entries);
        QFETCH(QStringList, firstPresets);
        QFETCH(QStringList, headsUp);
        const QJsonObject doc = readJson(QStringLiteral("standard_ranges.json"));
        QCOMPARE(doc.keys(), (QStringList{"ip", "oop"}));
        const QJsonArray list = doc.value(player).toObject().value(QStringLiteral("standard")).toArray();
        QCOMPARE(list.size(), entries);

        const QStringList rakes{"No rake", "50nl rake", "100nl rake", "200nl rake", "500nl rake"};
        // The list is five rake blocks of perRake entries, followed by 15 heads-up entries (three
        // per rake). For oop, (230 - 15) / 5 = 43, so indices 0–214 are rake blocks and 215–229
        // are heads-up.
        const int perRake = (entries - 15) / 5;
        QStringList errors;
        for (int i = 0; i < list.size(); ++i) {
            const QJsonObject entry = list.at(i).toObject();
            QCOMPARE(entry.keys(), (QStringList{"name", "value"}));
            const QString name = entry.value(QStringLiteral("name")).toString();
            // Worked case, oop i = 220: hu, inGame = 5, size = 3, so the rake is rakes[5 / 3] =
            // "50nl rake" with prefix "Heads up / 50nl rake / ", and the preset must be headsUp[5
            // % 3] = "BB 3bet vs SB 4bet: BB Call".
            const bool hu = i >= 5 * perRake;
            const int inGame = hu ? i - 5 * perRake : i;
            const int size = hu ? 3 : perRake;
            const QString prefix = (hu ? QStringLiteral("Heads up / ") : QString())
                                   + rakes.at(inGame / size) + " / ";
            QVERIFY2(name.startsWith(prefix), qPrintable(name));
            const QString preset = name.mid(prefix.size());
            // every rake repeats the first rake's presets in the same order
            const QString first = list.at(hu ? 5 * perRake + inGame % size : inGame % size)
                                      .toObject().value(QStringLiteral("name")).toString();
            QVERIFY2(first.endsWith(" / " + preset), qPrintable(name));
            // Only the first few positions of each rake block are pinned by name. The rest are
            // checked only against the first block.
            if (!hu && inGame % size < firstPresets.size())
                QCOMPARE(preset, firstPresets.at(inGame % size));
            if (hu)
                QCOMPARE(preset, headsUp.at(inGame % size));
            // Errors are gathered rather than asserted one by one, so a single run reports every
            // unreadable value.
            const QString error = readError(entry.value(QStringLiteral("value")).toString());
            if (!error.isEmpty())
                errors << name + ": " + error;
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // Spot-checks one exact value so that altered weights fail even when the text still
        // parses.
        if (player == QLatin1String("oop")) {
            const auto found = std::find_if(list.begin(), list.end(), [](const QJsonValue &v) {
                return v.toObject().value("name").toString()
                       == QLatin1String("500nl rake / HJ vs CO 3bet: HJ 4bet");
            });
            QVERIFY(found != list.end());
            QCOMPARE(found->toObject().value("value").toString(),
                     QStringLiteral("AA, KK, QQ, JJ:0.4, AKs:0.8, A5s:0.1999, KQs:0.4, KJs:0.8, "
                                    "KTs:0.7998, K8s:0.3385, AKo:0.8, AQo:0.6"));
        }
    }

    void populationLayoutAndValues()
    {
        QByteArray raw;
        const QJsonObject doc = readJson(QStringLiteral("exploit_ranges.json"), &raw);
        // These checks run on the raw bytes, not the parsed JSON: a fixed header, no trailing
        // newline, and the en dash stored as literal UTF-8.
        QVERIFY(raw.startsWith("{\n  \"format\": \"tarvena_ranges_export\",\n  \"version\": 1,\n"));
        QVERIFY(!raw.endsWith('\n'));
        // The literal is split after \x93 because a hex escape would otherwise swallow the
        // following digits "25".
        QVERIFY(raw.contains("Passive tight (VPIP 18\xE2\x80\x93" "25)")); // the dash unescaped
        const QStringList tops{"Passive (VPIP 18–65)", "Loose aggressive (VPIP 28–70)",
                               "Weaker regs", "Overfolder (10-22 VPIP)", "Other"};
        // Expected folder and range totals for each player's exploit tree, counted at every depth.
        const struct { const char *player; int folders; int ranges; } expected[] = {
            {"oop", 81, 193}, {"ip", 81, 202}};
        for (const auto &e : expected) {
            const QJsonObject player = doc.value(QLatin1String(e.player)).toObject();
            // In the Population file the standard list is empty and all ranges sit in the exploit
            // tree.
            QCOMPARE(player.value(QStringLiteral("standard")).toArray().size(), 0);
            const QJsonArray tree = player.value(QStringLiteral("exploit")).toArray();
            QStringList names;
            for (const auto &node : tree)
                names << node.toObject().value(QStringLiteral("name")).toString();
            QCOMPARE(names, tops);
            Count count;
            QStringList errors;
            walk(tree, QString(), count, errors);
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
            QCOMPARE(count.folders, e.folders);
            QCOMPARE(count.ranges, e.ranges);
        }
        // Path taken: oop, then the first top folder, then its first child.
        const QJsonObject tight = doc.value("oop").toObject().value("exploit").toArray().at(0)
                                      .toObject().value("children").toArray().at(0).toObject();
        QCOMPARE(tight.value("name").toString(), QStringLiteral("Passive tight (VPIP 18–25)"));
        // Inside that folder, the first child and then that child's fourth entry (index 3).
        const QJsonObject rfi = tight.value("children").toArray().at(0).toObject()
                                    .value("children").toArray().at(3).toObject();
        QCOMPARE(rfi.value("name").toString(), QStringLiteral("RFI"));
        QCOMPARE(rfi.value("value").toString(),
                 QStringLiteral("JJ:0.5, TT:0.5, 99:0.5, AA:0.5, 88:0.5, 77:0.5, KQs, KJs, ATs, KQo, "
                                "AKs:0.5, KK:0.5, AKo:0.5, AJs, AQs, QQ:0.5, AQo"));
        // Path taken: ip, then the fifth top folder ("Other"), then its first child.
        const QJsonObject bomb = doc.value("ip").toObject().value("exploit").toArray().at(4)
                                     .toObject().value("children").toArray().at(0).toObject();
        QCOMPARE(bomb.value("name").toString(), QStringLiteral("Bomb pot"));
        QCOMPARE(bomb.value("value").toString(), QStringLiteral("100%"));
    }

    void populationTemplateValues()
    {
        QFile file(QDir(QStringLiteral(TARVENA_TESTS_DIR))
                       .filePath(QStringLiteral("../qml/pages/PopulationTemplate.js")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString source = QString::fromUtf8(file.readAll());
        source.remove(QStringLiteral(".pragma library"));
        QJSEngine engine;
        const QJSValue done = engine.evaluate(source, file.fileName());
        QVERIFY2(!done.isError(), qPrintable(done.toString()));

        const struct { const char *table; int keys; int rows; } tables[] = {
            {"PASSIVE", 4, 21}, {"LOOSE_AGGRESSIVE", 2, 14}};
        QStringList errors;
        for (const auto &t : tables) {
            // Each table maps a key to a map from row name to range text. For example, PASSIVE
            // must have 4 keys, each holding 21 rows.
            const QVariantMap table = engine.globalObject().property(t.table).toVariant().toMap();
            QCOMPARE(table.size(), t.keys);
            for (auto key = table.begin(); key != table.end(); ++key) {
                const QVariantMap rows = key.value().toMap();
                QCOMPARE(rows.size(), t.rows);
                // calling after a raise is the same range as calling a raise
                QCOMPARE(rows.value("BB|Call"), rows.value("BB|Call raise"));
                for (auto row = rows.begin(); row != rows.end(); ++row) {
                    const QString error = readError(row.value().toString());
                    if (!error.isEmpty())
                        errors << key.key() + " " + row.key() + ": " + error;
                }
            }
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    }
};

// Provides a main that runs the slots under a QCoreApplication without a GUI. The .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(BuiltinRanges)
#include "builtin_ranges_qtest.moc"
