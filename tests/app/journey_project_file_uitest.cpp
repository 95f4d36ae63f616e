// A user's journey through a project file: a tiny river spot is solved, one class at the root is
// locked on the results page with the mouse (node-lock mode, an action, a weight typed into the
// field, a click on the class) and re-solved; the project is saved with the start page's Save,
// thrown away with New Solve and opened again with Open. Every figure is back: the EVs, the
// exploitability, the iterations, the metadata, actions and strategies of a few nodes, and the
// lock. Then damaged copies of the file (cut short, with a value of the wrong type, with a pot the
// setup page would not take, with the record's board not the results') are refused with the
// reason in the visible message, and the open project is untouched. Last, a save onto a disk that
// fills up says why in the visible message and leaves the saved file as it was.
//
// The file dialogs are Qt Quick's own: the name is typed into the save dialog's field and the
// files are picked from the open dialog's list, each dialog's button pressed with the mouse.
// Each refusal writes one "Load failed:" line to the log (the start page's console.warn); those
// are the only QML messages the journey accepts.
//
// With TARVENA_SCREENSHOT_DIR set (under Xvfb), the reopened results page is saved as
// journey-project-reopened.png and the refusal of the last damaged copy as
// journey-project-refused.png, the refused save as journey-project-save-refused.png.
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "app/atomic_file.h"
#include "controller_test_support.h"
#include "file_dialog_driver.h"
#include "main_window_harness.h"
#include "page_drivers.h"

using tarvena_app::testing_support::sameVariant;

namespace {

// A disk that takes nothing more: every write(2) of the project writer fails with ENOSPC.
ssize_t fullDisk(int, const void *, size_t)
{
    errno = ENOSPC;
    return -1;
}

// Everything the results of the open project answer: the summary figures, then for the root and
// every node one and two decisions below it its metadata, actions, action statistics and
// strategy by class, and the locks at the root.
QVariantList projectFigures(tarvena_app::AppController &c)
{
    QVariantList figures{c.resultIterations(), c.resultExploitability(), c.resultEvOop(),
                         c.resultEvIp(),       c.resultStartingPot(),    c.resultsSummary(),
                         c.rootActions(),      c.treeNodeCount(),        c.nodeLocks(0)};
    QList<int> nodes{0};
    for (int depth = 0; depth < 2; ++depth) {
        const QList<int> level = nodes;
        for (int node : level) {
            for (const QVariant &action : c.nodeActions(node)) {
                const int child = action.toMap().value("childIndex").toInt();
                if (!nodes.contains(child))
                    nodes << child;
            }
        }
    }
    for (int node : nodes)
        figures << QVariant(QVariantList{node, c.nodeMeta(node), c.nodeActions(node),
                                         c.nodeActionStats(node), c.nodeHandStrategy(node)});
    return figures;
}

// What the results page's summary cards show.
QStringList cardTexts(MainWindowHarness &h)
{
    QStringList texts;
    for (const char *card : {"evOopCard", "evIpCard", "exploitabilityCard"})
        texts << h.item(QString::fromLatin1(card))->property("value").toString();
    return texts;
}

// The box of the root's level whose action is `name`, or null.
QQuickItem *rootBoxNamed(MainWindowHarness &h, const QString &name)
{
    for (int i = 0;; ++i) {
        QQuickItem *box = h.item(QString("treeLevel0Action%1").arg(i));
        if (!box)
            return nullptr;
        if (box->property("action").toString() == name)
            return box;
    }
}

// The first visible button below `root` whose text is `text`, or null.
QQuickItem *buttonShowing(QQuickItem *root, const QString &text)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->inherits("QQuickAbstractButton") && root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = buttonShowing(child, text))
            return found;
    return nullptr;
}

// Where `now` first differs from `before` (a path of list indices and map keys, then both
// values); empty when they are the same. Numbers are compared by value: a figure the file holds
// as a JSON number comes back as a double or a whole number where the solve answered a float of
// the same value, and a value that was not a number (NaN) comes back as null, which the
// interface shows alike.
QString firstDifference(const QVariant &now, const QVariant &before, const QString &where = "")
{
    const auto isNumber = [](const QVariant &v) {
        const int id = v.metaType().id();
        return id == QMetaType::Float || id == QMetaType::Double || id == QMetaType::Int ||
               id == QMetaType::LongLong;
    };
    const int type = now.metaType().id();
    if (type == QMetaType::Nullptr && isNumber(before) && std::isnan(before.toDouble()))
        return QString();
    if (isNumber(now) && isNumber(before)) {
        const double x = now.toDouble(), y = before.toDouble();
        if (x == y || (std::isnan(x) && std::isnan(y)))
            return QString();
    } else if (type == before.metaType().id() && type == QMetaType::QVariantList &&
               now.toList().size() == before.toList().size()) {
        const QVariantList x = now.toList(), y = before.toList();
        for (qsizetype i = 0; i < x.size(); ++i) {
            const QString difference =
                firstDifference(x[i], y[i], QString("%1[%2]").arg(where).arg(i));
            if (!difference.isEmpty())
                return difference;
        }
        return QString();
    } else if (type == before.metaType().id() && type == QMetaType::QVariantMap &&
               now.toMap().keys() == before.toMap().keys()) {
        const QVariantMap x = now.toMap(), y = before.toMap();
        for (auto it = x.cbegin(); it != x.cend(); ++it) {
            const QString difference =
                firstDifference(it.value(), y.value(it.key()), where + "." + it.key());
            if (!difference.isEmpty())
                return difference;
        }
        return QString();
    } else if (sameVariant(now, before)) {
        return QString();
    }
    QString text;
    QDebug(&text).nospace() << where << ": " << qSetRealNumberPrecision(17) << now << " before "
                            << before;
    return text.left(1000);
}

} // namespace

class ProjectFileJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneProjectFileJourney");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
        QVERIFY(m_dir.isValid());
        // The file dialogs start in the working folder.
        m_oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void savedLockedSolveOpensAgainAndDamagedCopiesAreRefused()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        auto &c = h.controller();

        // Solve the spot (F5) and open the results.
        QQuickItem *page =
            page_drivers::solveAndOpenResults(h, page_drivers::tinyRiverSpot("JJ,TT", "KK,65s"));
        QVERIFY(page);
        QVERIFY(rootBoxNamed(h, "Check"));

        // Lock JJ at the root onto the action it plays least, at 0.7, and re-solve.
        const auto jjMix = [&] {
            return c.nodeHandStrategy(0).value("actionProbs").toMap().value("JJ").toList();
        };
        const QVariantList free = jjMix();
        const int n = free.size();
        QVERIFY(n >= 2);
        int locked = 0;
        for (int a = 1; a < n; ++a)
            if (free[a].toDouble() < free[locked].toDouble())
                locked = a;
        QVERIFY(h.click(h.item("nodeLockModeButton")));
        QVERIFY(page_drivers::clickScrolledTo(h, h.item(QString("nodeLockAction%1").arg(locked))));
        QVERIFY(page_drivers::clickScrolledTo(h, h.item("nodeLockWeightField")));
        h.pressKey(Qt::Key_A, Qt::ControlModifier);
        for (const char key : {'0', '.', '7'})
            QTest::keyClick(h.window(), key);
        QCOMPARE(page->property("nodeLockWeightText").toString(), QString("0.7"));
        QVERIFY(page_drivers::clickScrolledTo(
            h, MainWindowHarness::itemBelow(h.item("strategyMatrix"), "cell_42"))); // JJ
        QCOMPARE(c.nodeLocks(0).size(), 1);
        QVERIFY(page_drivers::clickScrolledTo(h, h.item("reSolveButton")));
        // The results it replaces are not saved: the user agrees to discard them.
        QVERIFY(page_drivers::answerDiscardQuestion(h, "Discard"));
        QTRY_COMPARE_WITH_TIMEOUT(c.running(), false, 60000);
        QCOMPARE(c.statusText(), QString("Done"));
        QVERIFY2(std::abs(jjMix().at(locked).toDouble() - 0.7) < 1e-4,
                 qPrintable(QString::number(jjMix().at(locked).toDouble())));

        const QVariantList solved = projectFigures(c);
        const QStringList cards = cardTexts(h);
        const QVariantList lockRows = c.nodeLocks(0);
        QCOMPARE(lockRows.size(), 1);
        QCOMPARE(lockRows[0].toMap().value("hand").toString(), QString("JJ"));
        QCOMPARE(lockRows[0].toMap().value("actionIndex").toInt(), locked);
        QCOMPARE(lockRows[0].toMap().value("actionProb").toDouble(), 0.7);

        // Save from the start page, under a bare name: the file gets the project suffix.
        QVERIFY(h.click(h.item("tab0")));
        QCOMPARE(shell->property("navIndex").toInt(), 0);
        QVERIFY(h.click(h.item("heroSaveButton")));
        QVERIFY(file_dialog_driver::saveUnderTypedName(h, "locked-river"));
        const QString saved = m_dir.filePath("locked-river.tarvenaproj");
        QVERIFY(QFile::exists(saved));

        // New Solve throws the results and the lock away without asking: they are saved.
        QVERIFY(h.click(h.item("heroNewSolveButton")));
        QCOMPARE(shell->property("navIndex").toInt(), 1);
        QCOMPARE(c.resultIterations(), 0);
        QVERIFY(c.nodeLocks(0).isEmpty());
        QCOMPARE(c.treeNodeCount(), 0);

        // Open it again: the results page shows the same figures and the lock.
        QVERIFY(h.click(h.item("tab0")));
        QVERIFY(h.click(h.item("heroOpenButton")));
        QVERIFY(file_dialog_driver::openPicked(h, "locked-river.tarvenaproj"));
        QCOMPARE(shell->property("navIndex").toInt(), 3);
        QCOMPARE(shell->property("boardText").toString(), QString("Ks Qh 7d 4c 2s"));
        QCOMPARE(firstDifference(projectFigures(c), solved), QString());
        QTRY_COMPARE(cardTexts(h), cards);
        QVERIFY(h.click(h.item("nodeLockModeButton")));
        QTRY_COMPARE(page->property("nodeLocksByNode").toMap().value("0").toMap().keys(),
                     QStringList{"JJ"});
        h.saveScreenshot("journey-project-reopened.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));

        // Damaged copies are refused: the start page says why, the open project is untouched.
        QByteArray text;
        {
            QFile file(saved);
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = file.readAll();
        }
        const QByteArray iterations =
            QByteArray("\"resultIterations\":") + QByteArray::number(c.resultIterations());
        QVERIFY(text.contains(iterations));
        const struct {
            const char *name;
            QByteArray contents;
            QString reason;
        } damagedCopies[] = {
            {"cut-short", text.left(text.size() / 2), "Invalid JSON"},
            {"wrong-type",
             QByteArray(text).replace(iterations, "\"resultIterations\":\"" +
                                                      QByteArray::number(c.resultIterations()) +
                                                      "\""),
             "Damaged project file: results.resultIterations is not a number"},
            {"negative-pot", QByteArray(text).replace("\"startingPot\":100", "\"startingPot\":-5"),
             "Damaged project file: project.startingPot is not a whole number from 0 to 100000"},
            {"other-board",
             QByteArray(text).replace("\"boardText\":\"Ks Qh 7d 4c 2s\"",
                                      "\"boardText\":\"Ks Qh 7d 4c 3s\""),
             "Damaged project file: project.boardText is not the board of the results "
             "(KsQh7d4c2s)"},
        };
        int refusals = 0;
        for (const auto &copy : damagedCopies) {
            const QString path = m_dir.filePath(QString::fromLatin1(copy.name) + ".tarvenaproj");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(copy.contents);
            file.close();

            QVERIFY(h.click(h.item("tab0")));
            QVERIFY(h.click(h.item("heroOpenButton")));
            QVERIFY(file_dialog_driver::openPicked(h, QFileInfo(path).fileName()));
            ++refusals;
            QCOMPARE(c.lastProjectError(), copy.reason);
            QObject *problem = h.item("homePage")->findChild<QObject *>("projectProblemDialog");
            QVERIFY(problem);
            QTRY_VERIFY(problem->property("visible").toBool());
            QCOMPARE(problem->property("title").toString(), QString("Open Failed"));
            const QString shown = problem->property("text").toString();
            QVERIFY2(shown.contains(QString::fromLatin1(copy.name)) && shown.endsWith(copy.reason),
                     qPrintable(shown));
            QCOMPARE(shell->property("navIndex").toInt(), 0);
            QCOMPARE(firstDifference(projectFigures(c), solved), QString());
            QCOMPARE(shell->property("boardText").toString(), QString("Ks Qh 7d 4c 2s"));

            if (refusals == int(std::size(damagedCopies))) {
                h.saveScreenshot("journey-project-refused.png");
            }
            // The message goes with its OK button.
            QQuickItem *ok = buttonShowing(h.window()->contentItem(), "OK");
            if (ok)
                QVERIFY(h.click(ok));
            else
                QMetaObject::invokeMethod(problem, "close");
            QTRY_VERIFY(!problem->property("visible").toBool());
        }

        // The results page still shows the reopened project, lock included.
        QVERIFY(h.click(h.item("tab3")));
        QTRY_COMPARE(cardTexts(h), cards);
        QCOMPARE(c.nodeLocks(0), lockRows);

        // Saved again onto a disk that is full: the start page says why, the file stays.
        QVERIFY(h.click(h.item("tab0")));
        QVERIFY(h.click(h.item("heroSaveButton")));
        tarvena_app::AtomicFile::setWriteCallForTests(fullDisk);
        // The disk is full for this save only, whatever happens to it.
        const auto diskBack =
            qScopeGuard([] { tarvena_app::AtomicFile::setWriteCallForTests(nullptr); });
        QVERIFY(file_dialog_driver::saveUnderTypedName(h, "locked-river"));
        QVERIFY(file_dialog_driver::pressButton(h, "Yes")); // replace the saved file
        QObject *problem = h.item("homePage")->findChild<QObject *>("projectProblemDialog");
        QTRY_VERIFY_WITH_TIMEOUT(problem->property("visible").toBool(), 20000);
        tarvena_app::AtomicFile::setWriteCallForTests(nullptr);
        QCOMPARE(problem->property("title").toString(), QString("Save Failed"));
        const QString shown = problem->property("text").toString();
        QVERIFY2(shown.contains("locked-river.tarvenaproj") &&
                     shown.endsWith("Failed to save file: No space left on device"),
                 qPrintable(shown));
        {
            QFile file(saved);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), text);
        }
        QCOMPARE(QDir(m_dir.path()).entryList({"locked-river*"}, QDir::Files | QDir::Hidden),
                 QStringList{"locked-river.tarvenaproj"});
        h.saveScreenshot("journey-project-save-refused.png");
        QMetaObject::invokeMethod(problem, "close");
        QTRY_VERIFY(!problem->property("visible").toBool());

        const QStringList warnings = h.qmlWarnings();
        QCOMPARE(warnings.size(), refusals + 1);
        for (const QString &warning : warnings.first(refusals))
            QVERIFY2(warning.startsWith("Load failed:"), qPrintable(warning));
        QVERIFY2(warnings.last().startsWith("Save failed:"), qPrintable(warnings.last()));
    }

    // A turn spot is solved and browsed at the root and at IP's decision after OOP's check, then
    // saved and opened again. The decisions browsed show their numbers as before, and so does a
    // turn decision not browsed before the save (the file holds every decision before the river
    // card); below a river card picked in the chooser, the river decision the file does not hold
    // says so in every panel. The same file without the mark of this version opens with the
    // earlier-version line.
    void reopenedTurnProjectShowsWhatItHolds()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        auto &c = h.controller();
        QVariantMap spot = page_drivers::tinyRiverSpot("JJ,TT", "KK,65s");
        spot.insert("boardText", "Ks Qh 7d 4c");
        spot.insert("startingStreet", "turn");
        spot.insert("maxIterations", 10);
        QQuickItem *page = page_drivers::solveAndOpenResults(h, spot);
        QVERIFY(page);
        const auto notice = [page] { return page->property("currentNodeNotice").toString(); };

        // Browse the root and IP's answer to a check; keep what the page showed there.
        QCOMPARE(notice(), QString());
        const QVariantList rootCombos = page->property("currentHandCombos").toList();
        QVERIFY(!rootCombos.isEmpty());
        QVERIFY(h.click(page_drivers::treeActionBox(h, 0, "Check")));
        const int ipNode = page->property("currentNodeIndex").toInt();
        const QVariantList ipCombos = page->property("currentHandCombos").toList();
        const QVariantList ipStats = c.nodeActionStats(ipNode);
        QVERIFY(!ipCombos.isEmpty());
        QVERIFY(!ipStats.isEmpty());

        QVERIFY(h.click(h.item("tab0")));
        QVERIFY(h.click(h.item("heroSaveButton")));
        QVERIFY(file_dialog_driver::saveUnderTypedName(h, "browsed-turn"));
        const QString saved = m_dir.filePath("browsed-turn.tarvenaproj");
        QVERIFY(QFile::exists(saved));
        QVERIFY(h.click(h.item("heroNewSolveButton")));
        QCOMPARE(c.treeNodeCount(), 0);
        QVERIFY(h.click(h.item("tab0")));
        QVERIFY(h.click(h.item("heroOpenButton")));
        QVERIFY(file_dialog_driver::openPicked(h, "browsed-turn.tarvenaproj"));
        QCOMPARE(shell->property("navIndex").toInt(), 3);
        QVERIFY(!c.resultsFromEarlierVersion());
        QVERIFY(!h.item("earlierVersionNotice")->isVisible());

        // The browsed decisions answer as before.
        QCOMPARE(notice(), QString());
        QCOMPARE(page->property("currentHandCombos").toList(), rootCombos);
        QVERIFY(h.click(page_drivers::treeActionBox(h, 0, "Check")));
        QCOMPARE(page->property("currentNodeIndex").toInt(), ipNode);
        QCOMPARE(notice(), QString());
        QCOMPARE(firstDifference(page->property("currentHandCombos").toList(), ipCombos),
                 QString());
        QCOMPARE(firstDifference(c.nodeActionStats(ipNode), ipStats), QString());
        QVERIFY(h.item("actionFrequencyBar")->isVisible());
        QVERIFY(!h.item("handDetailsNotice")->isVisible());

        // IP facing OOP's bet was never browsed: the file holds it all the same. (A click on the
        // root's box makes the root undecided; the boxes of the row before go at the next turn.)
        const auto rootBox = [&h](const QString &name) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return page_drivers::treeActionBox(h, 0, name);
        };
        QVERIFY(h.click(rootBox("Check")));
        QVERIFY(h.click(rootBox("Bet 50%")));
        const int facingBet = page->property("currentNodeIndex").toInt();
        QVERIFY(facingBet != ipNode);
        QCOMPARE(c.nodeMeta(facingBet).value("player").toString(), QString("IP"));
        QCOMPARE(notice(), QString());
        QVERIFY(!page->property("currentHandCombos").toList().isEmpty());
        QVERIFY(h.click(rootBox("Bet 50%")));
        QVERIFY(h.click(rootBox("Check")));
        QCOMPARE(page->property("currentNodeIndex").toInt(), ipNode);

        // IP checks too; the river card is picked; the river decision was never browsed.
        QVERIFY(h.click(page_drivers::treeActionBox(h, 1, "Check")));
        QVERIFY(h.click(h.item("treeLevel2Deal")));
        QQuickItem *twoOfSpades = h.item("chanceCard_2s");
        QVERIFY(twoOfSpades);
        QVERIFY(h.click(twoOfSpades->childItems().at(0)));
        QTRY_COMPARE(page->property("treeBoardText").toString(), QString("KsQh7d4c2s"));
        const int riverNode = page->property("currentNodeIndex").toInt();
        QCOMPARE(c.nodeMeta(riverNode).value("nodeType").toString(), QString("decision"));
        QVERIFY(!c.nodeAnswersAvailable(riverNode));
        const QString notStored("Not stored in this project: re-solve to browse this node");
        QCOMPARE(notice(), notStored);
        for (const char *panel :
             {"actionFrequenciesNotice", "matrixNotice", "bucketsNotice", "handDetailsNotice"}) {
            QQuickItem *item = h.item(QString::fromLatin1(panel));
            QVERIFY2(item && item->isVisible(), panel);
            QCOMPARE(item->property("text").toString(), notStored);
        }
        QVERIFY(!h.item("actionFrequencyBar")->isVisible());
        QVERIFY(!h.item("noCombosMessage")->isVisible());
        h.saveScreenshot("journey-project-not-stored.png");

        // The same file as an earlier version wrote it: no mark of reach-made results.
        QByteArray text;
        {
            QFile file(saved);
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = file.readAll();
        }
        const QRegularExpression mark(R"re("reachWeighted"\s*:\s*true\s*,)re");
        QVERIFY(QString::fromUtf8(text).contains(mark));
        const QString earlier = m_dir.filePath("earlier-turn.tarvenaproj");
        {
            QFile file(earlier);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QString::fromUtf8(text).remove(mark).toUtf8());
        }
        QVERIFY(h.click(h.item("tab0")));
        QVERIFY(h.click(h.item("heroOpenButton")));
        QVERIFY(file_dialog_driver::openPicked(h, "earlier-turn.tarvenaproj"));
        QCOMPARE(shell->property("navIndex").toInt(), 3);
        QVERIFY(c.resultsFromEarlierVersion());
        QTRY_VERIFY(h.item("earlierVersionNotice")->isVisible());
        h.saveScreenshot("journey-project-earlier-version.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    void cleanupTestCase() { QDir::setCurrent(m_oldCurrent); }

private:
    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

QTEST_MAIN(ProjectFileJourney)
#include "journey_project_file_uitest.moc"
