/*
 * Checks ActivityStatistics, which keeps trainer hand counts and solve activity in QSettings. Each
 * test gives it a clock through a lambda that holds a date by reference, so moving that date moves
 * "today" without waiting. Settings go to a temporary folder that is set before any QSettings is
 * made, and they are cleared before every test so that no counts carry over. The tests pin the
 * reported figures: totals and today's counts, accuracy and average loss, and a 364-cell calendar
 * of solves.
 */
#include "app/activity_statistics.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using tarvena_app::ActivityStatistics;

class ActivityStatisticsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // XDG_CONFIG_HOME must point at the temporary folder before the first QSettings is built,
        // so that the settings file is written there and not among the user's own.
        QVERIFY(m_settingsDir.isValid());
        qputenv("XDG_CONFIG_HOME", m_settingsDir.path().toUtf8());
        QCoreApplication::setOrganizationName("GravitaneStatisticsTest");
        QCoreApplication::setApplicationName("GravitaneStatisticsTest");
    }
    void init() { QSettings().clear(); }

    void countsTrainerHandsPerDayAndInTotal()
    {
        QDate day(2025, 3, 5);
        const ActivityStatistics stats([&] { return day; });
        // Of the six hands, the two passed true and the one with a positive loss are the 3
        // mistakes, so accuracy is 3 of 6, 50 percent. Only the loss 0.3 adds to the sum; zero,
        // negative, NaN and infinite losses add nothing. That gives an average of 0.3 / 6 over all
        // hands and 0 on the second day.
        stats.recordPlayVsSolutionHand(false, 0.3); // a loss is a mistake
        stats.recordPlayVsSolutionHand(false, 0.0);
        stats.recordPlayVsSolutionHand(false, -1.0);
        stats.recordPlayVsSolutionHand(true, qQNaN()); // a mistake with loss 0
        // Moving the captured date to the next day makes only the last two hands today's, with 2
        // hands and 1 mistake.
        day = day.addDays(1);
        stats.recordPlayVsSolutionHand(false, 0.0);
        stats.recordPlayVsSolutionHand(true, qInf());
        const QVariantMap figures = stats.playVsSolutionStats();
        QCOMPARE(figures.value("totalHands").toInt(), 6);
        QCOMPARE(figures.value("totalMistakes").toInt(), 3);
        QCOMPARE(figures.value("totalAccuracyPct").toDouble(), 50.0);
        QCOMPARE(figures.value("totalAvgEvLoss").toDouble(), 0.3 / 6);
        QCOMPARE(figures.value("todayHands").toInt(), 2);
        QCOMPARE(figures.value("todayMistakes").toInt(), 1);
        QCOMPARE(figures.value("todayAvgEvLoss").toDouble(), 0.0);

        // A solve is recorded before the clear so that the test can see clearing the trainer
        // figures leaves the solve counts alone.
        stats.recordSolveActivity(100, 0.5);
        stats.clearPlayVsSolutionStats();
        const QVariantMap cleared = stats.playVsSolutionStats();
        QCOMPARE(cleared.value("totalHands").toInt(), 0);
        QCOMPARE(cleared.value("totalAccuracyPct").toDouble(), 0.0);
        QCOMPARE(cleared.value("todayAvgEvLoss").toDouble(), 0.0);
        QCOMPARE(stats.solvesToday(), 1); // the solve activity stays
    }

    void moreMistakesThanHandsGiveNoAccuracy()
    {
        // With 5 mistakes in 2 hands the plain ratio would be (2 - 5) / 2, minus 150 percent; the
        // figure is held at 0 instead.
        QSettings().setValue("playVsSolution/total/hands", 2);
        QSettings().setValue("playVsSolution/total/mistakes", 5);
        QCOMPARE(ActivityStatistics().playVsSolutionStats().value("totalAccuracyPct").toDouble(),
                 0.0);
    }

    void calendarEndsWithTheWeekOfToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("position");
        // The grid is 52 weeks of 7 days starting on a Monday, and today falls in the last week. A
        // Wednesday sits at 51 * 7 + 2 = 359, a Sunday at 51 * 7 + 6 = 363 and a Monday at 51 * 7
        // = 357.
        QTest::newRow("wednesday") << QDate(2025, 3, 5) << 359;
        QTest::newRow("sunday") << QDate(2025, 3, 9) << 363;
        QTest::newRow("monday") << QDate(2025, 3, 3) << 357;
    }
    void calendarEndsWithTheWeekOfToday()
    {
        QFETCH(QDate, today);
        QFETCH(int, position);
        const ActivityStatistics stats([&] { return today; });
        stats.recordSolveActivity(400, 0.5);
        stats.recordSolveActivity(600, 0.7);
        // The averages divide by all 3 solves while the NaN adds nothing: (400 + 600 + 0) / 3
        // iterations and (0.5 + 0.7) / 3 exploitability.
        stats.recordSolveActivity(0, qQNaN()); // adds a solve, no iterations, no exploitability
        const QVariantList grid = stats.solveActivityGridLastYear();
        QCOMPARE(grid.size(), 364);
        QCOMPARE(grid.first().toMap().value("date").toString(),
                 today.addDays(-position).toString(Qt::ISODate));
        QCOMPARE(QDate::fromString(grid.first().toMap().value("date").toString(), Qt::ISODate)
                     .dayOfWeek(),
                 1);
        const QVariantMap cell = grid.at(position).toMap();
        QCOMPARE(cell.value("date").toString(), today.toString(Qt::ISODate));
        QCOMPARE(cell.value("isPadding").toBool(), false);
        QCOMPARE(cell.value("isFuture").toBool(), false);
        QCOMPARE(cell.value("solves").toInt(), 3);
        QCOMPARE(cell.value("avgIterations").toDouble(), 1000.0 / 3);
        QCOMPARE(cell.value("avgExploitability").toDouble(), 1.2 / 3);
        // Each cell after today's position must be marked future and every other cell must show no
        // solve, so all three records land on today.
        for (int i = 0; i < 364; ++i) {
            const QVariantMap c = grid.at(i).toMap();
            QCOMPARE(c.value("isFuture").toBool(), i > position);
            if (i != position) {
                QCOMPARE(c.value("solves").toInt(), 0);
                QCOMPARE(c.value("avgIterations").toDouble(), 0.0);
            }
        }
        QCOMPARE(stats.solvesToday(), 3);
    }

private:
    // The folder lives as long as the test object, so the settings path stays valid for every test
    // function.
    QTemporaryDir m_settingsDir;
};

// QTEST_GUILESS_MAIN builds a QCoreApplication without widgets, which is enough for QSettings; the
// moc include supplies the meta-object for the slots.
QTEST_GUILESS_MAIN(ActivityStatisticsTest)
#include "activity_statistics_qtest.moc"
