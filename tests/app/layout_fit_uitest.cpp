// Every page fits and speaks the user's language, in every language, scheme and window size: the
// real window is walked page by page (home; setup with the Custom, Standard and Population range
// libraries open; solve; settings; the results of a small solved turn spot in standard and
// node-lock mode and with the river card picker open; the play table before a role is chosen,
// with a logged hand's details open once the hand is over, and while the next hand waits for an
// action; the question asked before unsaved results are lost) in English and in the seven
// translations, in the dark and the light scheme, at 1366 x 768 and at the window's default size.
// On each page, scrolled through from top to bottom:
//   - no visible text may run past its box, be cut off or clipped, or overlap another text or a
//     control, and content wider than its view needs a visible scroll bar
//     (tests/app/support/layout_check.h says what counts);
//   - no visible text of a translated page may read as on the English page, unless it is made of
//     kept terms only: those every language keeps (below) and those a language keeps on purpose.
// A failure names the size, scheme, language, page and item.
//
// Each size and scheme is a data row; ctest runs the rows as entries of their own, side by side.
// With TARVENA_SCREENSHOT_DIR set (under Xvfb), each page that fails is saved as
// layout-<size>-<scheme>-<language>-<page>.png, and every page in English, German, Polish,
// Brazilian Portuguese and Russian as well.
#include <QHash>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QtTest>
#include <functional>

#include "layout_check.h"
#include "main_window_harness.h"
#include "page_drivers.h"

namespace {

const QStringList kLanguages{"en", "de", "es", "fr", "it", "pl", "pt_BR", "ru"};
const QStringList kScreenshotLanguages{"en", "de", "pl", "pt_BR", "ru"};

// Shown as they are in every language: the poker actions and seats of the solution (the engine's
// action names), the positions, formats and range abbreviations of the built-in range libraries
// and poker's "vs", the names of the program, of its engine and of the Qt notice entry, the
// number types and the speed unit of the solve page, and the dealer button. Card and hand names
// and numbers are kept by isKeptText itself.
const QStringList kKeptEverywhere{
    "Check", "Bet",  "Raise", "Fold",  "Call", "All-In", "OOP",  "IP",  "EV",
    "UTG",   "HJ",   "CO",    "BTN",   "BU",   "SB",     "BB",   "RFI", "3bet",
    "4bet",  "VPIP", "6-max", "vs",    "Gravitane", "Gravitane Core", "Qt Framework",
    "LGPL v3", "Float32", "Float64", "it/s", "D"};

// Terms a language keeps in English on purpose, each with its reason.
struct KeptTerm
{
    const char *term;
    const char *reason;
};

// Reasons shared by several languages.
constexpr const char *kPokerTerm = "the poker term players of this language use";
constexpr const char *kSolveTerm =
    "a solver run is a \"solve\" to players of this language; kept in every place";
constexpr const char *kSameWord = "the same word in this language";

const QHash<QString, QList<KeptTerm>> &keptByLanguage()
{
    static const QHash<QString, QList<KeptTerm>> kept{
        {"de",
         {{"Board", kPokerTerm}, {"Flop", kPokerTerm}, {"Turn", kPokerTerm},
          {"River", kPokerTerm}, {"Pot", kPokerTerm}, {"Stack", kPokerTerm},
          {"Rake", kPokerTerm}, {"Buckets", kPokerTerm}, {"Node-Locking", kPokerTerm},
          {"EXPLOITABILITY", "the solver term German players use"},
          {"Solve", kSolveTerm},
          {"Setup", "the tab reads apart from \"Einstellungen\" (Settings); kept in every place"},
          {"Threads", "the computing term used in German"},
          {"Engine", "the computing term used in German"},
          {"System", kSameWord}, {"Max", kSameWord}}},
        {"es",
         {{"Board", kPokerTerm}, {"Flop", kPokerTerm}, {"Turn", kPokerTerm},
          {"River", kPokerTerm}, {"Stack", kPokerTerm}, {"Rake", kPokerTerm},
          {"combos", kPokerTerm}, {"Solve", kSolveTerm}}},
        {"fr",
         {{"Board", kPokerTerm}, {"Flop", kPokerTerm}, {"Turn", kPokerTerm},
          {"River", kPokerTerm}, {"Pot", kPokerTerm}, {"Rake", kPokerTerm},
          {"combos", kPokerTerm}, {"Solve", kSolveTerm},
          {"Threads", "the computing term used in French"},
          {"options", kSameWord}, {"Configuration", kSameWord}, {"Max", kSameWord}}},
        {"it",
         {{"Board", kPokerTerm}, {"Flop", kPokerTerm}, {"Turn", kPokerTerm},
          {"River", kPokerTerm}, {"Stack", kPokerTerm}, {"Rake", kPokerTerm},
          {"EXPLOITABILITY", "the solver term Italian players use"},
          {"Solve", kSolveTerm},
          {"Setup", "the word Italians use for it; kept in every place"},
          {"Home", "the word Italian programs use for the start page"},
          {"Max", kSameWord}}},
        {"pl",
         {{"Board", kPokerTerm}, {"Flop", kPokerTerm}, {"Turn", kPokerTerm},
          {"River", kPokerTerm}, {"Stack", kPokerTerm}, {"Rake", kPokerTerm},
          {"Solve", kSolveTerm}, {"System", kSameWord}}},
        {"pt_BR",
         {{"Board", kPokerTerm}, {"Flop", kPokerTerm}, {"Turn", kPokerTerm},
          {"River", kPokerTerm}, {"Stack", kPokerTerm}, {"Rake", kPokerTerm},
          {"combos", kPokerTerm}, {"Solve", kSolveTerm},
          {"Setup", "\"Configuração\" would read like \"Configurações\" (Settings); kept in "
                    "every place"},
          {"Threads", "the computing term used in Brazilian Portuguese"}}},
        {"ru", {}},
    };
    return kept;
}

QStringList keptTerms(const QString &language)
{
    QStringList terms = kKeptEverywhere;
    for (const KeptTerm &term : keptByLanguage().value(language))
        terms << QString::fromUtf8(term.term);
    return terms;
}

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

    QString m_where; // "<size> <scheme>"
    QString m_language;
    QStringList m_problems;
    // The texts each page shows in English.
    QHash<QString, QSet<QString>> m_englishTexts;

    // Checks the window as it is now (after the page has settled), scrolling `scrollerName` from
    // top to bottom when given; with `popup` the open popup alone.
    void checkPage(MainWindowHarness &h, const QString &page, const QString &scrollerName = {},
                   bool popup = false)
    {
        // A page just shown may still be laying out (a text wraps anew once it has its width):
        // the extent to scroll through is known after that.
        (void)QQuickTest::qWaitForPolish(h.window(), 1000);
        QTest::qWait(0);
        QQuickItem *scroller = scrollerName.isEmpty() ? nullptr : h.item(scrollerName);
        // A ScrollView scrolls by the Flickable it holds.
        if (scroller && !scroller->inherits("QQuickFlickable"))
            scroller = qvariant_cast<QQuickItem *>(scroller->property("contentItem"));
        layout_check::Options options = checkOptions();
        options.popupsOnly = popup;
        const QStringList kept = keptTerms(m_language);
        QStringList found;
        const auto collect = [&] {
            QTest::qWait(0);
            // Sizes settle in the polish pass that follows a scroll or a switch of page.
            (void)QQuickTest::qWaitForPolish(h.window(), 1000);
            // A page may still be settling (a fade, a layout pass): a problem must last.
            QStringList now;
            (void)QTest::qWaitFor(
                [&] {
                    now = layout_check::findProblems(h.window(), options);
                    return now.isEmpty();
                },
                600);
            const QStringList texts = layout_check::visibleTexts(h.window(), options);
            if (m_language == "en") {
                for (const QString &text : texts)
                    m_englishTexts[page].insert(text);
            } else {
                for (const QString &text : texts) {
                    if (m_englishTexts.value(page).contains(text) &&
                        !layout_check::isKeptText(text, kept))
                        now << QStringLiteral("not translated \"%1\"").arg(text.left(60));
                }
            }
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
            int stop = 0;
            for (const qreal x : xs) {
                for (const qreal y : ys) {
                    scroller->setProperty("contentX", x);
                    scroller->setProperty("contentY", y);
                    collect();
                    // The page's top is saved below; the rest of it here, one image a stop.
                    if (stop++ > 0 && kScreenshotLanguages.contains(m_language))
                        h.saveScreenshot(QStringLiteral("layout-%1-%2-%3-%4.png")
                                             .arg(QString(m_where).replace(' ', '-'), m_language,
                                                  page)
                                             .arg(stop));
                }
            }
            scroller->setProperty("contentX", 0);
            scroller->setProperty("contentY", 0);
        }
        const QString where = QStringLiteral("%1 %2 %3").arg(m_where, m_language, page);
        for (const QString &problem : std::as_const(found)) {
            m_problems << where + ": " + problem;
            qWarning("%s", qPrintable(m_problems.last()));
        }
        if (!found.isEmpty() || kScreenshotLanguages.contains(m_language))
            h.saveScreenshot(QStringLiteral("layout-%1-%2-%3.png")
                                 .arg(QString(m_where).replace(' ', '-'), m_language, page));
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

    // Shows both players' range library in `category` (0 Standard, 1 Population, 2 Custom),
    // with the first folder open at each of the first two levels, so that range rows show.
    static void showLibrary(QQuickItem *projectPage, int category)
    {
        QObject *library = projectPage->property("rangeLibrary").value<QObject *>();
        for (const QString player : {"oop", "ip"}) {
            library->setProperty(qPrintable(player + "RangeCategory"), category);
            for (int depth = 0; depth < 2; ++depth) {
                const QVariantList rows =
                    MainWindowHarness::call(library, "listModelFor", player).toList();
                for (const QVariant &row : rows) {
                    const QVariantMap map = row.toMap();
                    if (map.value("kind") == "folder" && map.value("depth").toInt() == depth) {
                        MainWindowHarness::call(library, "_toggleOpenFolder", player,
                                                map.value("id"));
                        break;
                    }
                }
            }
        }
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneLayoutFit");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    // The kept-term rule on its own: what needs no translation and what does.
    void keptTextsAreTermsCardsAndNumbersOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("isKept");
        const QStringList terms{"Bet", "EV", "OOP", "Flop", "All-In", "Rake-Cap"};
        QTest::newRow("numbers and signs") << "41.383 | 100% ≈ —" << terms << true;
        QTest::newRow("cards and hands") << "AKs, QQ, JcJd, 9h8h, AK, K" << terms << true;
        QTest::newRow("kept terms with numbers") << "Bet 50% EV: -1.25" << terms << true;
        QTest::newRow("a phrase with a hyphen") << "All-In 100%" << terms << true;
        QTest::newRow("a word beside kept terms") << "OOP to act" << terms << false;
        QTest::newRow("a kept term inside a word") << "Betting" << terms << false;
        QTest::newRow("kept terms are case-sensitive") << "flop" << terms << false;
        QTest::newRow("a word that looks like a hand") << "AKx" << terms << false;
        QTest::newRow("a counted word") << "12.5 combos" << terms << false;
        QTest::newRow("a letter word beside a number") << "3bet" << terms << false;
        QTest::newRow("a longer phrase first") << "Rake-Cap" << terms << true;
    }

    void keptTextsAreTermsCardsAndNumbersOnly()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, kept);
        QFETCH(bool, isKept);
        QCOMPARE(layout_check::isKeptText(text, kept), isKept);
    }

    void everyPageFitsInEveryLanguage_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("dark");
        QTest::newRow("1366x768-dark") << QSize(1366, 768) << true;
        QTest::newRow("1366x768-light") << QSize(1366, 768) << false;
        QTest::newRow("default-dark") << QSize(1600, 1000) << true;
        QTest::newRow("default-light") << QSize(1600, 1000) << false;
    }

    void everyPageFitsInEveryLanguage()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, dark);
        m_where = QStringLiteral("%1 %2").arg(screen == QSize(1366, 768) ? "1366x768" : "default",
                                              dark ? "dark" : "light");
        m_problems.clear();
        m_englishTexts.clear();
        MainWindowHarness h(20, screen);
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QTRY_VERIFY(h.window()->width() <= screen.width() &&
                    h.window()->height() <= screen.height());
        QObject *languages =
            h.engine().rootContext()->contextProperty("languageManager").value<QObject *>();
        QVERIFY(languages);
        QObject *theme = h.shell()->property("theme").value<QObject *>();
        QVERIFY(theme);
        theme->setProperty("dark", dark);
        auto &c = h.controller();

        // A solved turn spot: the river is dealt on the way, in the tree and at the table.
        QVERIFY(h.click(h.item("quickAction_solve")));
        // Suited connectors bring draws, whose bucket names are the longest.
        QVariantMap spot = page_drivers::withoutRakeOrAllIn(
            page_drivers::tinyRiverSpot("JJ,TT,AKs,JTs,98s", "KK,65s,QJs,T9s"));
        spot.insert("boardText", "Ks Qh 7d 4c");
        spot.insert("startingStreet", "turn");
        // Two bet sizes and a raise, so that the prompt holds several buttons.
        for (const QString seat : {"oop", "ip"}) {
            for (const QString street : {"Turn", "River"}) {
                spot.insert(seat + street + "BetSizesText", "33,75");
                spot.insert(seat + street + "RaiseSizesText", "60");
            }
        }
        h.callShell("applyProjectState", spot);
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
        QQuickItem *projectPage = h.item("projectPage");
        QVERIFY(projectPage);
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
        // Check, check: the last row of the path is the river's chance node.
        const auto walkToRiverDeal = [&] {
            QMetaObject::invokeMethod(results, "resetTreeToRoot");
            for (int level = 0; level < 2; ++level) {
                QQuickItem *check = page_drivers::treeActionBox(h, level, "Check");
                if (!check || !h.click(check))
                    return -1;
            }
            QObject *levels = results->property("treeLevels").value<QObject *>();
            const int rows = levels->property("count").toInt();
            return rows == 3 ? rows - 1 : -1;
        };

        for (const QString &language : kLanguages) {
            m_language = language;
            QMetaObject::invokeMethod(languages, "setLanguage", Q_ARG(QString, language));
            QTRY_COMPARE(languages->property("currentLanguage").toString(), language);

            QVERIFY(waitForPage(h, "tab0", "homePage"));
            checkPage(h, "home", "homeScroll");
            QVERIFY(waitForPage(h, "tab1", "projectPage"));
            checkPage(h, "setup", "projectScroller");
            showLibrary(projectPage, 0);
            checkPage(h, "setup-standard", "projectScroller");
            showLibrary(projectPage, 1);
            checkPage(h, "setup-population", "projectScroller");
            showLibrary(projectPage, 2);
            QVERIFY(waitForPage(h, "tab2", "solvePage"));
            checkPage(h, "solve", "solvePageScroll");
            QVERIFY(waitForPage(h, "tab4", "settingsPage"));
            checkPage(h, "settings", "settingsScroll");

            QVERIFY(waitForPage(h, "tab3", "resultsPage"));
            checkPage(h, "results");
            QMetaObject::invokeMethod(results, "enterNodeLockMode");
            checkPage(h, "results-node-lock");
            QMetaObject::invokeMethod(results, "enterStandardMode");

            // The river card picker, opened from the tree as a user does.
            const int riverLevel = walkToRiverDeal();
            QVERIFY(riverLevel > 0);
            QQuickItem *riverRow = h.item(QStringLiteral("treeLevel%1Deal").arg(riverLevel));
            QVERIFY(riverRow && h.click(riverRow));
            QObject *picker = results->findChild<QObject *>("chancePicker");
            QVERIFY(picker);
            QTRY_VERIFY(picker->property("opened").toBool());
            checkPage(h, "chance-picker", {}, /*popup=*/true);
            QTest::keyClick(h.window(), Qt::Key_Escape);
            QTRY_VERIFY(!picker->property("visible").toBool());
            QMetaObject::invokeMethod(results, "resetTreeToRoot");

            // Turning the play view on starts over: the role buttons (the log of earlier
            // languages' hands kept beside them), then a hand for both seats, played to its end
            // with its details open.
            QVERIFY(playView(true));
            QTRY_VERIFY(h.item("playAsBothButton") && h.item("playAsBothButton")->isVisible());
            checkPage(h, "play-roles");
            QVERIFY(h.click(h.item("playAsBothButton")));
            QVERIFY(playOneHand());
            QTRY_VERIFY(h.item("handDetailsPanel") && h.item("handDetailsPanel")->isVisible());
            checkPage(h, "play-hand-over", "tableStageScroll");
            QVERIFY(h.click(h.item("anotherHandButton")));
            QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool());
            checkPage(h, "play-prompt", "tableStageScroll");
            // OOP checks: IP's prompt stands beside IP's seat and the dealer button.
            QVERIFY(h.click(h.item("playAction0")));
            QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool() ||
                        trainer->property("playHandComplete").toBool());
            if (trainer->property("playAwaitingUserAction").toBool())
                checkPage(h, "play-prompt-ip", "tableStageScroll");
            QVERIFY(playView(false));

            // The question before unsaved results are lost, asked here by closing the window:
            // its buttons (Qt's own, in the language's words) whole. Escape keeps the window.
            QObject *question = page_drivers::discardQuestion(h);
            QVERIFY(question && !h.window()->close());
            QTRY_VERIFY(question->property("visible").toBool());
            checkPage(h, "discard-question", {}, /*popup=*/true);
            QTest::keyClick(h.window(), Qt::Key_Escape);
            QTRY_VERIFY(!question->property("visible").toBool());
            QVERIFY(h.window()->isVisible());
        }

        QVERIFY2(m_problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 layout problems (listed above)").arg(m_problems.size())));
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }
};

QTEST_MAIN(LayoutFit)
#include "layout_fit_uitest.moc"
