// Every page fits in every language and window size: the real window is walked page by page (home,
// setup, solve, settings, the results of a small solved river spot in standard and node-lock
// mode, and the play table with a logged hand, its details open, both when the hand is over and
// when the next one waits for an action) in English and in the seven translations, at 1366 x 768
// and at the window's default size. On each page, scrolled through from top to bottom, no visible
// text may run past its box, be cut off or clipped, or overlap another text or a control
// (tests/app/support/layout_check.h says what counts). A failure names the size, language, page
// and item.
//
// With TARVENA_SCREENSHOT_DIR set (under Xvfb), each page that fails is saved as
// layout-<size>-<language>-<page>.png, and every German and Russian page as well.
#include <QLoggingCategory>
#include <QQmlContext>
#include <QtTest>
#include <functional>

#include "layout_check.h"
#include "main_window_harness.h"
#include "page_drivers.h"

namespace {

const QStringList kLanguages{"en", "de", "es", "fr", "it", "pl", "pt_BR", "ru"};

// Texts that elide on purpose.
layout_check::Options checkOptions()
{
    layout_check::Options options;
    // A range text can be any length: its field shows the start and the whole text once it has
    // the focus.
    options.mayElide << "rangeOverlay";
    return options;
}

// Positions of a scroll area along one axis that together show all of it: the start, steps of
// 80 % of the visible extent, and the end.
QList<qreal> scrollStops(qreal content, qreal visible)
{
    const qreal last = qMax<qreal>(0, content - visible);
    QList<qreal> stops;
    for (qreal at = 0; at < last; at += qMax<qreal>(100, visible * 0.8))
        stops << at;
    stops << last;
    return stops;
}

} // namespace

class LayoutFit : public QObject
{
    Q_OBJECT

    QString m_size;
    QString m_language;
    QStringList m_problems;

    // Checks the window as it is now (after the page has settled), scrolling `scrollerName` from
    // top to bottom when given.
    void checkPage(MainWindowHarness &h, const QString &page, const QString &scrollerName = {})
    {
        QQuickItem *scroller = scrollerName.isEmpty() ? nullptr : h.item(scrollerName);
        // A ScrollView scrolls by the Flickable it holds.
        if (scroller && !scroller->inherits("QQuickFlickable"))
            scroller = qvariant_cast<QQuickItem *>(scroller->property("contentItem"));
        QStringList found;
        const auto collect = [&] {
            QTest::qWait(0);
            // A page may still be settling (a fade, a layout pass): a problem must last.
            QStringList now;
            (void)QTest::qWaitFor(
                [&] {
                    now = layout_check::findProblems(h.window(), checkOptions());
                    return now.isEmpty();
                },
                600);
            for (const QString &problem : std::as_const(now))
                if (!found.contains(problem))
                    found << problem;
        };
        if (!scroller) {
            collect();
        } else {
            const QList<qreal> xs = scrollStops(scroller->property("contentWidth").toReal(),
                                                scroller->width());
            const QList<qreal> ys = scrollStops(scroller->property("contentHeight").toReal(),
                                                scroller->height());
            for (const qreal x : xs) {
                for (const qreal y : ys) {
                    scroller->setProperty("contentX", x);
                    scroller->setProperty("contentY", y);
                    collect();
                }
            }
            scroller->setProperty("contentX", 0);
            scroller->setProperty("contentY", 0);
        }
        const QString where = QStringLiteral("%1 %2 %3").arg(m_size, m_language, page);
        for (const QString &problem : std::as_const(found)) {
            m_problems << where + ": " + problem;
            qWarning("%s", qPrintable(m_problems.last()));
        }
        if (!found.isEmpty() || m_language == "de" || m_language == "ru")
            h.saveScreenshot(QStringLiteral("layout-%1-%2-%3.png").arg(m_size, m_language, page));
    }

    // Shows a page by its tab. Right after a language switch the tab strip is still being laid
    // out anew, so a click that did not reach its tab is given again.
    bool waitForPage(MainWindowHarness &h, const char *tab, const char *page)
    {
        const auto shown = [&] {
            QQuickItem *item = h.item(QString::fromLatin1(page));
            return item && item->isVisible() && item->opacity() >= 1.0;
        };
        for (int attempt = 0; attempt < 5; ++attempt) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (h.click(h.item(QString::fromLatin1(tab))) && QTest::qWaitFor(shown, 1000))
                return true;
        }
        qWarning("%s not shown, navIndex %d", page, h.shell()->property("navIndex").toInt());
        return false;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneLayoutFit");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void everyPageFitsInEveryLanguage_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("default") << QSize(1600, 1000);
    }

    void everyPageFitsInEveryLanguage()
    {
        QFETCH(QSize, screen);
        m_size = QString::fromLatin1(QTest::currentDataTag());
        m_problems.clear();
        MainWindowHarness h(20, screen);
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QTRY_VERIFY(h.window()->width() <= screen.width() &&
                    h.window()->height() <= screen.height());
        QObject *languages =
            h.engine().rootContext()->contextProperty("languageManager").value<QObject *>();
        QVERIFY(languages);
        auto &c = h.controller();

        // A solved river spot.
        QVERIFY(h.click(h.item("quickAction_solve")));
        h.callShell("applyProjectState",
                    page_drivers::withoutRakeOrAllIn(
                        page_drivers::tinyRiverSpot("JJ,TT,AKs", "KK,65s,QJs")));
        QTRY_VERIFY(h.shell()->property("canSolve").toBool());
        QVERIFY(waitForPage(h, "tab2", "solvePage"));
        QQuickItem *solvePage = h.item("solvePage");
        QVERIFY(page_drivers::clickWhenEnabled(
            h, MainWindowHarness::itemBelow(solvePage, "startSolveButton")));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 60000);
        QTRY_VERIFY(!c.running());
        QVERIFY(page_drivers::clickWhenEnabled(
            h, MainWindowHarness::itemBelow(solvePage, "viewResultsButton")));
        QQuickItem *results = h.item("resultsPage");
        QVERIFY(results);
        QObject *trainer = results->property("trainer").value<QObject *>();
        QVERIFY(trainer);
        trainer->setProperty("playStepDelayMs", 10);

        const auto playView = [&](bool on) {
            if (results->property("playMode").toBool() != on)
                return h.click(h.item("playModeButton"));
            return true;
        };
        const auto playOneHand = [&] {
            for (int step = 0; step < 20 && !trainer->property("playHandComplete").toBool();
                 ++step) {
                if (!QTest::qWaitFor([&] {
                        return trainer->property("playAwaitingUserAction").toBool() ||
                               trainer->property("playHandComplete").toBool();
                    }))
                    return false;
                QQuickItem *first = h.item("playAction0");
                if (trainer->property("playAwaitingUserAction").toBool() && !h.click(first))
                    return false;
                QTest::qWait(0);
            }
            return QTest::qWaitFor([&] { return trainer->property("playHandComplete").toBool(); });
        };

        for (const QString &language : kLanguages) {
            m_language = language;
            QMetaObject::invokeMethod(languages, "setLanguage", Q_ARG(QString, language));
            QTRY_COMPARE(languages->property("currentLanguage").toString(), language);

            QVERIFY(waitForPage(h, "tab0", "homePage"));
            checkPage(h, "home", "homeScroll");
            QVERIFY(waitForPage(h, "tab1", "projectPage"));
            checkPage(h, "setup", "projectScroller");
            QVERIFY(waitForPage(h, "tab2", "solvePage"));
            checkPage(h, "solve", "solvePageScroll");
            QVERIFY(waitForPage(h, "tab4", "settingsPage"));
            checkPage(h, "settings", "settingsScroll");

            QVERIFY(waitForPage(h, "tab3", "resultsPage"));
            checkPage(h, "results");
            QMetaObject::invokeMethod(results, "enterNodeLockMode");
            checkPage(h, "results-node-lock");
            QMetaObject::invokeMethod(results, "enterStandardMode");

            // Turning the play view on starts over: the role buttons (the log of earlier
            // languages' hands kept beside them), then a hand for both seats, played to its end.
            QVERIFY(playView(true));
            QTRY_VERIFY(h.item("playAsBothButton") && h.item("playAsBothButton")->isVisible());
            checkPage(h, "play-roles");
            QVERIFY(h.click(h.item("playAsBothButton")));
            QVERIFY(playOneHand());
            QTRY_VERIFY(h.item("handDetailsPanel") && h.item("handDetailsPanel")->isVisible());
            checkPage(h, "play-hand-over");
            QVERIFY(h.click(h.item("anotherHandButton")));
            QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool());
            checkPage(h, "play-prompt");
            // OOP checks: IP's prompt stands beside IP's seat and the dealer button.
            QVERIFY(h.click(h.item("playAction0")));
            QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool() ||
                        trainer->property("playHandComplete").toBool());
            if (trainer->property("playAwaitingUserAction").toBool())
                checkPage(h, "play-prompt-ip");
            QVERIFY(playView(false));
        }

        QVERIFY2(m_problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 layout problems (listed above)").arg(m_problems.size())));
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }
};

QTEST_MAIN(LayoutFit)
#include "layout_fit_uitest.moc"
