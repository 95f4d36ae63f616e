// Soak of the solve controls: a few hundred rounds of start, cancel, clear, re-solve, estimate
// requests and (once project files are saved) project loads on a tiny river spot, interleaved
// in a fixed pseudo-random order with short spells of the event loop. Nothing may crash, the
// controller must end idle and ready, and the heap must not grow between the first and the last
// hundred rounds beyond a small bound.
//
// TARVENA_SOAK_ROUNDS overrides the number of rounds (300); with fewer than 300 the heap is
// first counted after a third of them.
#include "app/app_controller.h"
#include "app/session/background_release.h"

#include <malloc.h>

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <random>

using tarvena_app::AppController;

namespace {

QVariantMap tinyRiverRequest(int iterations)
{
    QVariantMap cfg;
    cfg.insert("board", "KsQh7d4c2s");
    cfg.insert("oop_range", "JJ,TT");
    cfg.insert("ip_range", "KK,65s");
    cfg.insert("starting_pot", 100);
    cfg.insert("effective_stack", 100);
    cfg.insert("starting_street", "river");
    cfg.insert("max_iterations", iterations);
    cfg.insert("target_exploitability", 0.0);
    cfg.insert("thread_count", 2);
    for (const char *prefix :
         {"oop_flop", "oop_turn", "oop_river", "ip_flop", "ip_turn", "ip_river"}) {
        cfg.insert(QString("%1_bet_sizes").arg(prefix), "50");
        cfg.insert(QString("%1_raise_sizes").arg(prefix), "100");
    }
    return cfg;
}

// Bytes the allocator has handed out and not taken back, over all arenas.
qint64 heapInUse()
{
    return static_cast<qint64>(mallinfo2().uordblks);
}

} // namespace

class SolveControlSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
        QCoreApplication::setOrganizationName("GravitaneSoak");
        QCoreApplication::setApplicationName("GravitaneSoak");
        QSettings().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.debug=false"));
    }

    void survivesInterleavedControls()
    {
        const int rounds = qEnvironmentVariableIntValue("TARVENA_SOAK_ROUNDS") > 0
                               ? qEnvironmentVariableIntValue("TARVENA_SOAK_ROUNDS")
                               : 300;
        const int firstCount = std::clamp(rounds / 3, 1, 100);
        AppController controller;
        const QUrl projectUrl = QUrl::fromLocalFile(m_dir.filePath("soak.tarvenaproj"));
        bool projectSaved = false;
        std::mt19937 random(20261215u);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

        int finished = 0; // solves that ended "Done"
        connect(&controller, &AppController::statusTextChanged, this, [&] {
            finished += controller.statusText() == QStringLiteral("Done") ? 1 : 0;
        });
        qint64 heapAfterFirstCount = -1;
        for (int round = 1; round <= rounds; ++round) {
            switch (pick(8)) {
            case 0:
            case 1:
                controller.startSolveWithConfig(tinyRiverRequest(1 + pick(120)));
                break;
            case 2:
                controller.cancelSolve();
                break;
            case 3:
                controller.clearResults();
                break;
            case 4:
                controller.reSolveWithNodeLocks();
                break;
            case 5:
                controller.requestSolveMemoryEstimate(tinyRiverRequest(50));
                break;
            case 6:
                if (!projectSaved && controller.resultIterations() > 0)
                    projectSaved = controller.saveProject(projectUrl, {{"boardText", "KsQh7d4c2s"}});
                if (projectSaved)
                    controller.loadProject(projectUrl);
                break;
            default:
                controller.nodeActions(pick(4));
                break;
            }
            // Let queued reports arrive, sometimes mid-solve, sometimes after it.
            QElapsedTimer spell;
            spell.start();
            const int spellMs = pick(4) == 0 ? 15 : pick(3);
            do {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            } while (spell.elapsed() < spellMs);

            if (round == firstCount || round == rounds) {
                settle(controller);
                if (round == firstCount)
                    heapAfterFirstCount = heapInUse();
            }
        }
        // Whatever came before, a solve still runs to "Done" (under a sanitizer the short spells
        // above may end every solve before it finishes).
        const int finishedInRounds = finished;
        controller.startSolveWithConfig(tinyRiverRequest(5));
        QTRY_VERIFY_WITH_TIMEOUT(finished > finishedInRounds, 60000);
        settle(controller);
        QVERIFY(!controller.running());
        QCOMPARE(controller.statusText(), QStringLiteral("Ready"));

        // Caches and results were dropped by settle(); what remains is the controller's fixed
        // state, so the heap may differ by allocator noise only.
        const qint64 growth = heapInUse() - heapAfterFirstCount;
        std::fprintf(stderr, "%d rounds, %d solves done, project loads %s; heap after round %d "
                     "%lld bytes, at the end %lld (growth %lld)\n",
                     rounds, finishedInRounds, projectSaved ? "on" : "off", firstCount,
                     static_cast<long long>(heapAfterFirstCount),
                     static_cast<long long>(heapInUse()), static_cast<long long>(growth));
        QVERIFY2(growth < 4 * 1024 * 1024,
                 qPrintable(QString("heap grew by %1 bytes").arg(growth)));
    }

private:
    // Ends any solve, waits until the controller is idle with no estimate pending, and drops the
    // results.
    static void settle(AppController &controller)
    {
        controller.cancelSolve();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!controller.memoryEstimatePending(), 20000);
        controller.clearResults();
        QCoreApplication::processEvents();
        // Results and caches are let go on the release thread: count the heap once they are.
        tarvena_app::waitForBackgroundReleases();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(SolveControlSoak)
#include "solve_control_soak_qtest.moc"
