// The project page in the real window with the real controller: a small river spot is set up
// through the page's own controls and solved, and the result equals the benchmark program's on
// the same spot (iterations, exploitability and both EVs as it prints them).
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "main_window_harness.h"
#include "page_drivers.h"

namespace {

const char *const kBoard = "QsJh2h8d3c";
const char *const kOopRange = "QQ:0.5,JJ,TT,99,AJs,KJs,QTs,JTs,98s,76s,A5s:0.5";
const char *const kIpRange = "AA,KK,AQs,AJs,KQs,QJs,JTs,T9s,AQo,KJo:0.25";

// The same spot for the benchmark program. The project's iteration limit is the new project's
// (400); the controller measures the exploitability every 50 iterations.
QString benchSpotText()
{
    return QStringLiteral("name=project_page_river\n"
                          "board=%1\npot=200\nstack=900\noop_range=%2\nip_range=%3\n"
                          "flop_bet=50,100\nflop_raise=60\nturn_bet=50,100\nturn_raise=60\n"
                          "river_bet=50,100\nriver_raise=60\nallin=1\n"
                          "target_pct=0.5\nmax_iter=400\ncheck_every=50\nthreads=2\n")
        .arg(kBoard, kOopRange, kIpRange);
}

} // namespace

class ProjectPageTest : public QObject
{
    Q_OBJECT

private:
    MainWindowHarness *m_h = nullptr;
    QQuickItem *m_page = nullptr;

    QQuickItem *pageItem(const QString &name)
    {
        QQuickItem *item = MainWindowHarness::itemBelow(m_page, name);
        if (!item)
            qWarning("no item %s on the project page", qPrintable(name));
        return item;
    }

    bool typeInto(const QString &name, const QString &text)
    {
        return page_drivers::typeInto(*m_h, m_page, pageItem(name), text);
    }

    // A screenshot of the top of the page, where the badge and the game settings are.
    void screenshotOfTheTop(const QString &fileName)
    {
        if (QQuickItem *scroller = pageItem("projectScroller"))
            scroller->setProperty("contentY", 0);
        QTest::qWait(50);
        m_h->saveScreenshot(fileName);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneProjectPageTest");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void aSpotSetUpOnThePageSolvesLikeTheBenchmark()
    {
#ifndef TARVENA_BENCH_PATH
        QSKIP("the benchmark program is built in Release builds only");
#else
        MainWindowHarness h(20, QSize(1540, 1000));
        m_h = &h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        h.callShell("resetToNewProject");
        QVERIFY(h.click(h.item("tab1")));
        QCOMPARE(shell->property("navIndex").toInt(), 1);
        m_page = h.item("projectPage");
        QVERIFY(m_page);

        // Board, game settings and sizing through the page's controls.
        const QString board = QString::fromLatin1(kBoard);
        for (int slot = 0; slot < 5; ++slot)
            QVERIFY(page_drivers::pickBoardCard(h, m_page, slot, board.mid(slot * 2, 2)));
        QCOMPARE(shell->property("boardText").toString(), board);
        QCOMPARE(shell->property("startingStreet").toString(), QString("river"));
        QVERIFY(typeInto("startingPot", "200"));
        QVERIFY(typeInto("effectiveStack", "900"));
        QVERIFY(typeInto("rakePercent", "0"));
        QVERIFY(typeInto("rakeCap", "0"));
        QVERIFY(h.click(pageItem("quickTarget0.5%")));
        for (const QString seat : {"oop", "ip"}) {
            for (const QString street : {"Flop", "Turn", "River"}) {
                // Blanks around the numbers stay in the project; the request reads through them.
                QVERIFY(typeInto(seat + street + "BetSizesText", " 50 , 100 "));
                QVERIFY(typeInto(seat + street + "RaiseSizesText", "60 "));
                QVERIFY(h.click(pageItem(seat + street + "AddAllIn")));
            }
        }
        // The ranges as the range column writes them.
        m_page->setProperty("oopRangeText", QString::fromLatin1(kOopRange));
        m_page->setProperty("ipRangeText", QString::fromLatin1(kIpRange));

        QCOMPARE(shell->property("startingPot").toInt(), 200);
        QCOMPARE(shell->property("effectiveStack").toInt(), 900);
        QCOMPARE(shell->property("rakePercent").toDouble(), 0.0);
        QCOMPARE(shell->property("targetExploitability").toDouble(), 0.5);
        QCOMPARE(shell->property("ipRiverBetSizesText").toString(), QString(" 50 , 100 "));
        QCOMPARE(shell->property("oopTurnAddAllIn").toBool(), true);
        QCOMPARE(shell->property("maxIterations").toInt(), 400);

        QQuickItem *goOn = pageItem("continueToSolveButton");
        QTRY_VERIFY_WITH_TIMEOUT(goOn->isEnabled(), 20000);
        h.saveScreenshot("project-page.png");
        QVERIFY(page_drivers::clickInView(h, m_page, goOn));
        QCOMPARE(shell->property("navIndex").toInt(), 2);
        h.pressKey(Qt::Key_F5);
        QTRY_COMPARE_WITH_TIMEOUT(h.controller().statusText(), QString("Done"), 60000);

        // The benchmark program on the same spot.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString spotPath = dir.filePath("spot.spot");
        QFile spot(spotPath);
        QVERIFY(spot.open(QIODevice::WriteOnly | QIODevice::Text));
        spot.write(benchSpotText().toUtf8());
        spot.close();
        QProcess bench;
        bench.start(QStringLiteral(TARVENA_BENCH_PATH), {spotPath, "--threads", "3"});
        QVERIFY(bench.waitForFinished(60000));
        QCOMPARE(bench.exitCode(), 0);
        const QString output = QString::fromUtf8(bench.readAllStandardOutput());
        const QRegularExpressionMatch result = QRegularExpression(
            "RESULT .*iterations=(\\d+) .*expl_pct_pot=(\\S+) ev_oop=(\\S+) ev_ip=(\\S+) ")
                                                  .match(output);
        QVERIFY2(result.hasMatch(), qPrintable(output));

        const auto fixed4 = [](double v) { return QString::asprintf("%.4f", v); };
        QCOMPARE(QString::number(h.controller().resultIterations()), result.captured(1));
        QCOMPARE(fixed4(h.controller().resultExploitability() / 200.0 * 100.0), result.captured(2));
        QCOMPARE(fixed4(h.controller().resultEvOop()), result.captured(3));
        QCOMPARE(fixed4(h.controller().resultEvIp()), result.captured(4));
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
#endif
    }

    // The memory line of a small river spot reads in megabytes, and New Solve's empty project
    // shows no figure of the spot before it.
    void memoryLineOfARiverSpotAndOfANewProject()
    {
        MainWindowHarness h(20, QSize(1540, 1000));
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        h.callShell("resetToNewProject");
        QVariantMap spot{{"boardText", QString::fromLatin1(kBoard)},
                         {"oopRangeText", QString::fromLatin1(kOopRange)},
                         {"ipRangeText", QString::fromLatin1(kIpRange)},
                         {"startingPot", 200},
                         {"effectiveStack", 900},
                         {"startingStreet", "river"}};
        for (const QString seat : {"oop", "ip"}) {
            for (const QString street : {"Flop", "Turn", "River"}) {
                spot.insert(seat + street + "BetSizesText", "50,100");
                spot.insert(seat + street + "RaiseSizesText", "60");
            }
        }
        h.callShell("applyProjectState", spot);
        QVERIFY(h.click(h.item("tab1")));
        QCOMPARE(shell->property("navIndex").toInt(), 1);
        QQuickItem *line = h.item("memoryLine");
        QVERIFY(line);
        const QRegularExpression megabytes("^Solve RAM: [1-9][0-9]* MB required • ");
        QTRY_VERIFY2_WITH_TIMEOUT(megabytes.match(line->property("text").toString()).hasMatch(),
                                  qPrintable(line->property("text").toString()), 20000);
        QVERIFY(h.controller().solveRequiredMemoryBytes() < 1024ull * 1024 * 1024);
        h.saveScreenshot("project-river-memory.png");

        h.callShell("resetToNewProject");
        QVERIFY2(line->property("text").toString().startsWith("Solve RAM: — required"),
                 qPrintable(line->property("text").toString()));
        QTest::qWait(200); // the new project's own estimate request has come and gone
        QVERIFY2(line->property("text").toString().startsWith("Solve RAM: — required"),
                 qPrintable(line->property("text").toString()));
        h.saveScreenshot("project-new-memory.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // What the page refuses, it says where the user looks: a rake out of range under the game
    // settings (the field and the solve keep the rake in use), a range or size list that the solve
    // would refuse beside the badge, which reads "Not ready" while Continue is disabled.
    void refusalsAreSaidBesideTheirFieldAndTheBadge_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1600x1000") << QSize(1600, 1000);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void refusalsAreSaidBesideTheirFieldAndTheBadge()
    {
        QFETCH(QSize, screen);
        const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        MainWindowHarness h(20, screen);
        m_h = &h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        h.callShell("resetToDefaults");
        shell->setProperty("hasProject", true);
        QVERIFY(h.click(h.item("tab1")));
        m_page = h.item("projectPage");
        QVERIFY(m_page);
        QTRY_VERIFY_WITH_TIMEOUT(shell->property("canSolve").toBool(), 30000);
        QQuickItem *header = pageItem("projectHeader");
        QQuickItem *button = pageItem("continueToSolveButton");
        QCOMPARE(header->property("badge").toString(), QString("Ready"));
        screenshotOfTheTop("setup-ready-" + size + ".png");

        // A rake of 150: refused beside the field, which shows the rake the solve uses.
        const double rake = shell->property("rakePercent").toDouble();
        QVERIFY(typeInto("rakePercent", "150"));
        QCOMPARE(pageItem("rakePercent")->property("text").toString(),
                 QString::number(rake));
        QCOMPARE(shell->property("rakePercent").toDouble(), rake);
        QCOMPARE(h.callShell("_solveMemCfg").toMap().value("rake_percent").toDouble(), rake);
        QCOMPARE(pageItem("gameSettingsProblem")->property("text").toString(),
                 QString("Rake (%): 150 was not taken: enter a number from 0 to 100"));
        QVERIFY(pageItem("gameSettingsProblem")->isVisible());

        // A weight the solve refuses, typed into the OOP range.
        const QString oopRange = shell->property("oopRangeText").toString();
        QVERIFY(typeInto("oopRangeInput", "AA,98s:50"));
        QTRY_COMPARE(header->property("badgeNote").toString(),
                     QString("OOP range: weight 50 of 98s is above 1"));
        QCOMPARE(header->property("badge").toString(), QString("Not ready"));
        QVERIFY(pageItem("sectionBadgeNote")->isVisible());
        QVERIFY(!button->isEnabled());
        screenshotOfTheTop("setup-refused-range-" + size + ".png");

        // Text that is no range at all: the reader's reason, as the solve gives it, rather than
        // that the range holds no hand.
        QVERIFY(typeInto("oopRangeInput", "xyz!!"));
        QTRY_COMPARE(header->property("badgeNote").toString(),
                     QString("OOP range: 'xyz!!' is not a hand"));
        QVERIFY(!button->isEnabled());
        screenshotOfTheTop("setup-not-a-range-" + size + ".png");

        // 200 sizes on two lists: refused at once, with no tree built for them.
        shell->setProperty("oopRangeText", oopRange);
        QStringList sizes;
        for (int i = 1; i <= 200; ++i)
            sizes << QString::number(i);
        shell->setProperty("ipFlopBetSizesText", sizes.join(", "));
        shell->setProperty("ipFlopRaiseSizesText", sizes.join(", "));
        QCOMPARE(header->property("badgeNote").toString(),
                 QString("IP flop bet sizes: too many sizes: 200 (at most 10)"));
        QVERIFY(!button->isEnabled());
        screenshotOfTheTop("setup-too-many-sizes-" + size + ".png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
        m_h = nullptr;
        m_page = nullptr;
    }
};

QTEST_MAIN(ProjectPageTest)
#include "project_page_uitest.moc"
