// A finished result is never thrown away without asking, in the real window with the real
// controller: after a Quick Solve of a small spot, Start Solve asks "Discard Unsaved Work?" and
// Cancel keeps the result (the Results tab stays open on the same result, nothing starts, no run
// is recorded); F5 asks too and closing the question with Escape keeps the result as well; Discard
// starts the solve; a re-solve from the results page asks once, and Discard re-solves.
//
// Closing the window asks the same question: with nothing unsaved it closes at once; over unsaved
// results Cancel keeps the window and the results, a Save that fails says why and keeps the
// window, and Discard closes it; while a solve runs it asks too (saying the solve stops), and
// Discard closes the window and stops the solve.
//
// With TARVENA_SCREENSHOT_DIR set (under Xvfb), the question is saved as
// discard-question-start-solve.png and discard-question-close.png.
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "file_dialog_driver.h"
#include "main_window_harness.h"
#include "page_drivers.h"

class ResultsDiscardQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneDiscardQuestionTest");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void aSolveOverUnsavedResultsAsksFirst()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        auto &c = h.controller();
        QObject *question = page_drivers::discardQuestion(h);
        QVERIFY(question);

        // Quick Solve, made a small river spot, solved from the solve page.
        QVERIFY(h.click(h.item("quickAction_solve")));
        h.callShell("applyProjectState",
                    page_drivers::tinyRiverSpot("AA,KK,JJ,AKs,98s", "QQ,TT,AQs,KJs,65s"));
        QVERIFY(page_drivers::clickWhenEnabled(h, h.item("continueToSolveButton")));
        QQuickItem *solvePage = h.item("solvePage");
        QQuickItem *start = MainWindowHarness::itemBelow(solvePage, "startSolveButton");
        QVERIFY(page_drivers::clickWhenEnabled(h, start));
        QVERIFY(!question->property("visible").toBool()); // no results yet: nothing to ask
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 60000);
        QTRY_VERIFY(!c.running());
        const int iterations = c.resultIterations();
        QVERIFY(iterations > 0);
        const QVariantMap strategy = c.nodeHandStrategy(0);
        QVERIFY(!strategy.isEmpty());
        const auto runs = [solvePage] {
            return solvePage->property("runHistoryModel").value<QObject *>()->property("count");
        };
        const QVariant runsBefore = runs();

        // Start Solve asks; Cancel keeps the result and starts nothing.
        QSignalSpy runningChanges(&c, &tarvena_app::AppController::runningChanged);
        QSignalSpy resultChanges(&c, &tarvena_app::AppController::resultsChanged);
        QVERIFY(page_drivers::clickWhenEnabled(h, start));
        QTRY_VERIFY(question->property("visible").toBool());
        QCOMPARE(question->property("title").toString(), QString("Discard Unsaved Work?"));
        h.saveScreenshot("discard-question-start-solve.png");
        QVERIFY(page_drivers::answerDiscardQuestion(h, "Cancel"));
        QCOMPARE(runningChanges.count(), 0);
        QCOMPARE(resultChanges.count(), 0);
        QCOMPARE(c.statusText(), QString("Done"));
        QCOMPARE(runs(), runsBefore);
        QVERIFY(h.item("tab3")->isEnabled());
        QVERIFY(h.click(h.item("tab3")));
        QCOMPARE(shell->property("navIndex").toInt(), 3);
        QCOMPARE(c.resultIterations(), iterations);
        QCOMPARE(c.nodeHandStrategy(0), strategy);

        // F5 on the results page asks too; closing the question with Escape is a Cancel.
        h.pressKey(Qt::Key_F5);
        QTRY_VERIFY(question->property("visible").toBool());
        h.pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!question->property("visible").toBool());
        QCOMPARE(shell->property("navIndex").toInt(), 3);
        QCOMPARE(runningChanges.count(), 0);
        QCOMPARE(c.resultIterations(), iterations);
        QCOMPARE(c.nodeHandStrategy(0), strategy);

        // F5 again, Discard: the solve page shows and the spot is solved anew.
        h.pressKey(Qt::Key_F5);
        QVERIFY(page_drivers::answerDiscardQuestion(h, "Discard"));
        QCOMPARE(shell->property("navIndex").toInt(), 2);
        QTRY_VERIFY(runningChanges.count() >= 2 && !c.running());
        QCOMPARE(c.statusText(), QString("Done"));
        QVERIFY(resultChanges.count() > 0);
        QCOMPARE(c.resultIterations(), iterations);

        // A re-solve from the results page asks once; Discard re-solves.
        QVERIFY(h.click(h.item("tab3")));
        QVERIFY(h.click(h.item("nodeLockModeButton")));
        QSignalSpy questionShown(question, SIGNAL(visibleChanged()));
        runningChanges.clear();
        resultChanges.clear();
        QVERIFY(page_drivers::clickScrolledTo(h, h.item("reSolveButton")));
        QVERIFY(page_drivers::answerDiscardQuestion(h, "Discard"));
        QTRY_VERIFY(runningChanges.count() >= 2 && !c.running());
        QCOMPARE(c.statusText(), QString("Done"));
        QCOMPARE(questionShown.count(), 2); // shown once, closed once
        QVERIFY(resultChanges.count() > 0);

        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    void closingTheWindowAsksAsNewSolveDoes()
    {
        QObject *question = nullptr;
        {
            // Nothing unsaved: the window closes at once.
            MainWindowHarness h;
            QVERIFY2(h.load(), qPrintable(h.loadError()));
            question = page_drivers::discardQuestion(h);
            QVERIFY(question);
            QVERIFY(h.window()->close());
            QVERIFY(!h.window()->isVisible());
            QVERIFY(!question->property("visible").toBool());
            QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
        }
        {
            // Unsaved results: asks; Cancel keeps the window and the results; a Save that fails
            // (the chosen file is a FIFO) says why and keeps the window; Discard closes.
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            const QString oldCurrent = QDir::currentPath();
            QVERIFY(QDir::setCurrent(dir.path()));
            const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(oldCurrent); });
            QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe.tarvenaproj")).constData(),
                             0600) == 0);
            MainWindowHarness h;
            QVERIFY2(h.load(), qPrintable(h.loadError()));
            auto &c = h.controller();
            question = page_drivers::discardQuestion(h);
            QVERIFY(page_drivers::solveAndOpenResults(
                h, page_drivers::tinyRiverSpot("AA,KK,JJ,AKs,98s", "QQ,TT,AQs,KJs,65s")));
            const int iterations = c.resultIterations();
            const QVariantMap strategy = c.nodeHandStrategy(0);
            QVERIFY(iterations > 0 && !strategy.isEmpty());
            QVERIFY(!h.window()->close());
            QTRY_VERIFY(question->property("visible").toBool());
            QVERIFY(h.window()->isVisible());
            QCOMPARE(question->property("informativeText").toString(), QString());
            h.saveScreenshot("discard-question-close.png");
            QVERIFY(page_drivers::answerDiscardQuestion(h, "Cancel"));
            QTest::qWait(50);
            QVERIFY(h.window()->isVisible());
            QCOMPARE(c.resultIterations(), iterations);
            QCOMPARE(c.nodeHandStrategy(0), strategy);

            QVERIFY(!h.window()->close());
            QVERIFY(page_drivers::answerDiscardQuestion(h, "Save"));
            QVERIFY(file_dialog_driver::saveUnderTypedName(h, "pipe.tarvenaproj"));
            QObject *problem = h.item("homePage")->findChild<QObject *>("projectProblemDialog");
            QTRY_VERIFY(problem->property("visible").toBool());
            QVERIFY2(problem->property("text").toString().endsWith("Not a regular file"),
                     qPrintable(problem->property("text").toString()));
            QVERIFY(file_dialog_driver::pressButton(h, "OK"));
            QTRY_VERIFY(!problem->property("visible").toBool());
            QTest::qWait(50);
            QVERIFY(h.window()->isVisible());
            QVERIFY(!question->property("visible").toBool());
            QCOMPARE(c.resultIterations(), iterations);

            QVERIFY(!h.window()->close());
            QVERIFY(page_drivers::answerDiscardQuestion(h, "Discard"));
            QTRY_VERIFY(!h.window()->isVisible());
            const QStringList warnings = h.qmlWarnings(); // the failed save is logged
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings[0].startsWith("Save failed:"), qPrintable(warnings[0]));
        }
        {
            // A solve running (a turn spot with a long iteration limit): asks, saying the solve
            // stops; Discard closes the window and the solve ends cancelled.
            MainWindowHarness h;
            QVERIFY2(h.load(), qPrintable(h.loadError()));
            auto &c = h.controller();
            question = page_drivers::discardQuestion(h);
            QVariantMap spot = page_drivers::tinyRiverSpot("AA,KK,JJ,AKs,98s", "QQ,TT,AQs,KJs,65s");
            spot.insert("boardText", "Ks Qh 7d 4c");
            spot.insert("startingStreet", "turn");
            spot.insert("maxIterations", 1000000);
            h.callShell("resetToNewProject");
            h.callShell("applyProjectState", spot);
            QTRY_VERIFY_WITH_TIMEOUT(h.shell()->property("canSolve").toBool(), 20000);
            h.pressKey(Qt::Key_F5);
            QTRY_VERIFY(c.running());
            QVERIFY(!h.window()->close());
            QTRY_VERIFY(question->property("visible").toBool());
            QCOMPARE(question->property("informativeText").toString(),
                     QString("A solve is running: it stops if you go on."));
            QVERIFY(c.running());
            QVERIFY(page_drivers::answerDiscardQuestion(h, "Discard"));
            QTRY_VERIFY(!h.window()->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!c.running(), 20000);
            QCOMPARE(c.statusText(), QString("Cancelled"));
            QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
        }
    }
};

QTEST_MAIN(ResultsDiscardQuestionTest)
#include "results_discard_question_uitest.moc"
