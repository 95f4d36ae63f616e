/*
 * Drives MemoryEstimator through estimate functions the tests supply, and in one case a thread
 * starter too, checking which requests run, which answers are shown and which signals fire.
 * GatedEstimate records each request's pot and blocks it until the test opens the gate, so a test
 * can hold one estimate computing while later requests queue behind it. The pattern under test:
 * one estimate computes at a time, a newer request replaces the one waiting, and an answer already
 * overtaken is dropped. QSignalSpy counts estimateChanged and pendingChanged, and the QTRY macros
 * spin the event loop until the answers arrive.
 */
#include "app/memory_estimator.h"

#include <QSignalSpy>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "app/session/solve_session.h"
#include "app/system_info.h"

using tarvena_app::MemoryEstimate;
using tarvena_app::MemoryEstimator;
using tarvena_app::SolveConfig;

namespace {

// 2^30, so that pot n answers n GiB: pot 5 gives 5 * kGiB, which formatBytes shows as "5.0 GB".
constexpr quint64 kGiB = 1073741824ull;

// An estimate that answers startingPot GiB, records which requests ran and holds each one until
// the test opens the gate.
class GatedEstimate
{
public:
    // The lambda keeps `this`, so the GatedEstimate must outlive every estimate its estimator
    // runs; each test declares it before the estimator for that reason.
    MemoryEstimator::EstimateFn fn()
    {
        return [this](const SolveConfig &config) {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Recorded before waiting, so seen() counts a request as started even while the gate
            // still holds it.
            m_seen.push_back(config.startingPot);
            // The wait releases m_mutex while blocked, so open() and seen() on the test thread can
            // take it; the predicate also covers spurious wakeups.
            m_cv.wait(lock, [&] { return m_open; });
            // A negative pot throws, zero answers not ok, and any positive pot answers that many
            // GiB; failedEstimatesShowNoFigure uses the first two.
            if (config.startingPot < 0)
                throw std::runtime_error("no estimate");
            MemoryEstimate estimate;
            estimate.ok = config.startingPot != 0;
            estimate.totalBytes = quint64(config.startingPot) * kGiB;
            return estimate;
        };
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The gate never closes again: once open, later calls pass the wait at once.
        m_open = true;
        m_cv.notify_all();
    }
    std::vector<int> seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Returns a copy taken under the lock, as the worker may be appending at the same moment.
        return m_seen;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
    std::vector<int> m_seen;
};

// Only the pot is set, as it is all the gated estimate reads.
SolveConfig withPot(int pot)
{
    SolveConfig config;
    config.startingPot = pot;
    return config;
}

// The flop spot of the solver benchmark (a single-raised pot, 4.5 pots behind).
SolveConfig flopSpot()
{
    SolveConfig config;
    config.board = "QsJh2h";
    config.startingStreet = "flop";
    config.startingPot = 200;
    config.effectiveStack = 900;
    config.oopRange =
        "QQ:0.5,JJ,TT,99,88,77,66,55,44,33,22,AQs:0.5,AJs,ATs,A9s,A8s,A7s,A6s,A5s:0.5,A4s:0.5,"
        "A3s,A2s,KQs:0.5,KJs,KTs,K9s,K8s,K7s,K6s,K5s,K4s,K3s,K2s,QJs,QTs,Q9s,Q8s,Q7s,Q6s,Q5s,"
        "Q4s,Q3s,Q2s,JTs,J9s,J8s,J7s,J6s,J5s,J4s,T9s,T8s,T7s,T6s,98s,97s,96s,95s,87s,86s,85s,"
        "76s,75s,74s,65s,64s,63s,54s,53s,43s,AQo:0.5,AJo,ATo,A9o,A8o,A7o,A6o,A5o,A4o,A3o,"
        "A2o:0.5,KQo,KJo,KTo,K9o,K8o:0.5,QJo,QTo,Q9o,JTo,J9o,T9o,T8o:0.5,98o,87o:0.5";
    config.ipRange =
        "AA,KK,QQ,JJ,TT,99,88,77,66,55,44,33,22,AKs,AQs,AJs,ATs,A9s,A8s,A7s,A6s,A5s,A4s,A3s,"
        "A2s,KQs,KJs,KTs,K9s,K8s,K7s,K6s,K5s,K4s,K3s,K2s,QJs,QTs,Q9s,Q8s,Q7s,Q6s,Q5s,Q4s,JTs,"
        "J9s,J8s,J7s,J6s,T9s,T8s,T7s,T6s,98s,97s,96s,87s,86s,85s,76s,75s,65s,64s,54s,AKo,AQo,"
        "AJo,ATo,A9o,A8o,A7o,A6o,A5o,A4o,A3o,A2o,KQo,KJo,KTo,K9o,K8o,QJo,QTo,Q9o,JTo,J9o,T9o";
    config.threadCount = 8;
    for (tarvena_app::SeatSizing *seat : {&config.oopSizing, &config.ipSizing}) {
        seat->flop = {"33,75", "60", true, false};
        seat->turn = {"50,100", "60", true, false};
        seat->river = {"50,100", "60", true, false};
    }
    return config;
}

} // namespace

class MemoryEstimatorTest : public QObject
{
    Q_OBJECT

private slots:
    void burstOnTheFlopSpotBuildsAtMostTwoTreesAndAppliesTheLast()
    {
        // What each built tree estimated, by the stack of its request (the estimate runs on
        // one thread at a time, the test reads after the last answer).
        std::vector<std::pair<int, quint64>> built;
        // `built` is written on the estimator's thread; it is read only once pending() is false,
        // after the last answer.
        MemoryEstimator estimator([&](const SolveConfig &config) {
            const MemoryEstimate estimate =
                tarvena_app::SolveSession::estimateMemory(config, nullptr);
            built.emplace_back(config.effectiveStack, estimate.totalBytes);
            return estimate;
        });
        // The last request differs from the others, so its answer can be told apart.
        SolveConfig last = flopSpot();
        last.effectiveStack = 1800;

        QSignalSpy changed(&estimator, &MemoryEstimator::estimateChanged);
        // Twenty requests in a burst: the first starts computing and each later one replaces the
        // one waiting, so only the first and the last can be built.
        for (int i = 0; i < 19; ++i)
            estimator.request(flopSpot());
        estimator.request(last);
        // Pending straight after the requests, before any answer can come back.
        QVERIFY(estimator.pending());
        QTRY_VERIFY_WITH_TIMEOUT(!estimator.pending(), 60000);
        QVERIFY(built.size() <= 2);
        QCOMPARE(built.back().first, 1800);
        QVERIFY(built.back().second > 0);
        // Stacks 900 and 1800 give different totals, so the shown figure can be told to come from
        // the last build.
        if (built.size() == 2)
            QVERIFY(built.front().second != built.back().second);
        QCOMPARE(estimator.bytes(), built.back().second);
        QCOMPARE(estimator.text(), MemoryEstimator::formatBytes(built.back().second));
        // One change only: the first answer came back already overtaken by the last and was
        // dropped.
        QCOMPARE(changed.count(), 1);
    }

    void supersededRequestsNeverRunAndOvertakenAnswersAreDropped()
    {
        GatedEstimate gate;
        MemoryEstimator estimator(gate.fn());
        QSignalSpy changed(&estimator, &MemoryEstimator::estimateChanged);
        QSignalSpy pending(&estimator, &MemoryEstimator::pendingChanged);
        estimator.request(withPot(1));
        // Waiting until the first estimate is inside the gate makes the next four queue rather
        // than start.
        QTRY_COMPARE(gate.seen().size(), size_t(1)); // the first computes
        for (int pot = 2; pot <= 5; ++pot)
            estimator.request(withPot(pot)); // each replaces the one waiting
        // Replacing the waiting request does not emit again; pendingChanged fired once, on
        // becoming pending.
        QCOMPARE(pending.count(), 1);
        gate.open();
        QTRY_VERIFY(!estimator.pending());
        // Pots 2, 3 and 4 were each replaced while waiting and never reached the estimate.
        QCOMPARE(gate.seen(), (std::vector<int>{1, 5}));
        // The first answer came back but was overtaken: only the newest is shown.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(estimator.bytes(), 5 * kGiB);
        QCOMPARE(estimator.text(), QString("5.0 GB"));
        // The second pendingChanged is the return to idle.
        QCOMPARE(pending.count(), 2);

        // The same answer again changes nothing but the pending flag.
        estimator.request(withPot(5));
        QTRY_VERIFY(!estimator.pending());
        QCOMPARE(changed.count(), 1);
        // Equal bytes emit no estimateChanged, but pending goes on and off again: 2 + 2 = 4.
        QCOMPARE(pending.count(), 4);
    }

    void showsMegabytesBelowOneGigabyte_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        constexpr quint64 kMiB = 1024 * 1024;
        // Zero bytes means no figure. Below one GiB the text rounds up to whole MB: one byte shows
        // 1 MB, 5 MiB + 1 shows 6 MB, kGiB - 1 shows 1024 MB.
        QTest::newRow("unknown") << quint64(0) << "—";
        QTest::newRow("one byte") << quint64(1) << "1 MB";
        QTest::newRow("a river spot") << 5 * kMiB + 1 << "6 MB";
        QTest::newRow("just below") << kGiB - 1 << "1024 MB";
        QTest::newRow("one gigabyte") << kGiB << "1.0 GB";
        QTest::newRow("large") << 12 * kGiB << "12 GB";
    }
    void showsMegabytesBelowOneGigabyte()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(MemoryEstimator::formatBytes(bytes), text);
    }

    // Clearing forgets the figures at once; the answer being computed is dropped when it comes.
    void clearingShowsNoFigureUntilTheNextAnswer()
    {
        GatedEstimate gate;
        MemoryEstimator estimator(gate.fn());
        gate.open();
        estimator.request(withPot(3));
        QTRY_COMPARE(estimator.bytes(), 3 * kGiB);

        // A second estimator whose gate stays closed, so it can be cleared with one estimate
        // running and one waiting.
        GatedEstimate slow;
        MemoryEstimator held(slow.fn());
        held.request(withPot(2));
        QTRY_COMPARE(slow.seen().size(), size_t(1));
        held.request(withPot(6)); // waits behind the one computing
        QSignalSpy changed(&estimator, &MemoryEstimator::estimateChanged);
        // clear() zeroes the figure and emits at once, without waiting for any answer.
        estimator.clear();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(estimator.bytes(), 0ull);
        QCOMPARE(estimator.text(), QString("—"));

        QSignalSpy heldChanged(&held, &MemoryEstimator::estimateChanged);
        held.clear();
        // Clearing dropped the waiting request for 6, so nothing is pending although pot 2 is
        // still inside the gate.
        QVERIFY(!held.pending());
        slow.open();
        // Answers are applied in order: once 4 shows, the answer for 2 has come and gone.
        held.request(withPot(4));
        QTRY_COMPARE(held.bytes(), 4 * kGiB);
        QCOMPARE(heldChanged.count(), 1);
        // Pot 6 never ran; the answer for 2 arrived after the clear and was dropped.
        QCOMPARE(slow.seen(), (std::vector<int>{2, 4}));
    }

    void failedEstimatesShowNoFigure_data()
    {
        QTest::addColumn<int>("pot");
        QTest::newRow("not ok") << 0;
        QTest::newRow("throws") << -1;
    }
    void failedEstimatesShowNoFigure()
    {
        QFETCH(int, pot);
        GatedEstimate gate;
        gate.open();
        MemoryEstimator estimator(gate.fn());
        estimator.request(withPot(3));
        QTRY_COMPARE(estimator.bytes(), 3 * kGiB);
        estimator.request(withPot(pot));
        QTRY_VERIFY(!estimator.pending());
        QCOMPARE(estimator.bytes(), 0ull);
        QCOMPARE(estimator.text(), QString("—"));
        // Both a not-ok answer and a thrown exception leave a problem of some kind other than
        // none.
        QVERIFY(estimator.problem().kind != tarvena_app::RequestProblem::Kind::none);
        // The next answer with a figure has no problem.
        estimator.request(withPot(5));
        QTRY_COMPARE(estimator.bytes(), 5 * kGiB);
        QCOMPARE(estimator.problem().kind, tarvena_app::RequestProblem::Kind::none);
    }

    // The real estimate keeps a refusal's sentence, pieces and place for the interface to
    // translate; running out of memory while estimating is a problem of its own kind.
    void keepsWhyAnEstimateFailed()
    {
        using Kind = tarvena_app::RequestProblem::Kind;
        // Built without a function, so the real estimate runs; the weight 50 in the OOP range is
        // what it refuses.
        MemoryEstimator real;
        SolveConfig config;
        config.board = "KsQh7d4c2s";
        config.startingStreet = "river";
        config.oopRange = "JJ, 98s:50";
        config.ipRange = "KK";
        real.request(config);
        QTRY_VERIFY(!real.pending());
        QCOMPARE(real.problem().kind, Kind::input);
        QCOMPARE(real.problem().sentence, std::string("weight %1 of %2 is above 1"));
        QCOMPARE(real.problem().args, (std::vector<std::string>{"50", "98s"}));
        QCOMPARE(real.problem().place, std::string("OOP range"));
        QCOMPARE(real.problem().message, std::string("OOP range: weight 50 of 98s is above 1"));

        MemoryEstimator starved([](const SolveConfig &) -> MemoryEstimate {
            // bad_alloc from the estimate is told apart from other failures and reported as
            // outOfMemory.
            throw std::bad_alloc();
        });
        starved.request(config);
        QTRY_VERIFY(!starved.pending());
        QCOMPARE(starved.problem().kind, Kind::outOfMemory);
        QCOMPARE(starved.bytes(), 0ull);
    }

    void aThreadThatCannotStartKeepsTheFiguresAndEndsPending()
    {
        GatedEstimate gate;
        gate.open();
        bool failStart = false;
        // The starter makes the thread for each estimate; throwing system_error here is how a
        // thread that cannot start shows itself.
        MemoryEstimator estimator(gate.fn(), [&](std::function<void()> work) {
            if (failStart)
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(work));
        });
        estimator.request(withPot(2));
        QTRY_VERIFY(!estimator.pending());
        failStart = true;
        QSignalSpy pending(&estimator, &MemoryEstimator::pendingChanged);
        estimator.request(withPot(7));
        QCOMPARE(estimator.pending(), false);
        // Within the one request call pending turns on and back off, so two signals fire and the 2
        // GiB figure stays.
        QCOMPARE(pending.count(), 2);
        QCOMPARE(estimator.bytes(), 2 * kGiB);
        QCOMPARE(estimator.text(), QString("2.0 GB"));
        // The next request starts normally.
        failStart = false;
        estimator.request(withPot(4));
        QTRY_COMPARE(estimator.bytes(), 4 * kGiB);
        // Pot 7 never reached the estimate, as its thread never started.
        QCOMPARE(gate.seen(), (std::vector<int>{2, 4}));
    }

    void destroyingWhileAnEstimateRunsDropsTheWaitingOne()
    {
        GatedEstimate gate;
        std::thread opener;
        {
            MemoryEstimator estimator(gate.fn());
            estimator.request(withPot(1));
            QTRY_COMPARE(gate.seen().size(), size_t(1));
            estimator.request(withPot(2));
            // The running estimate ends only once the destructor has begun waiting for it.
            opener = std::thread([&gate] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                gate.open();
            });
        }
        opener.join();
        QCoreApplication::processEvents();
        // The destructor waited for pot 1 to finish and dropped the waiting request for 2, which
        // never ran.
        QCOMPARE(gate.seen(), (std::vector<int>{1}));
    }
};

// Runs the tests under a QCoreApplication with an event loop, which the queued answers and the
// QTRY waits need.
QTEST_GUILESS_MAIN(MemoryEstimatorTest)
#include "memory_estimator_qtest.moc"
