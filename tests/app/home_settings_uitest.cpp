// The start page and the settings page in the real window with the real controller: a solved
// spot saved from the start page opens again with the same results, the appearance chosen on the
// settings page is on disk as soon as it is saved, and its language list drives the real language
// manager.
//
// With TARVENA_SCREENSHOT_DIR set (under Xvfb), both pages are saved in the light scheme as
// home-light.png and settings-light.png.
#include <QFile>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "file_dialog_driver.h"
#include "main_window_harness.h"

namespace {

// A river spot small enough to solve in a moment.
QVariantMap riverSpot()
{
    QVariantMap spot{{"boardText", "Ah Td 8c 5s 3h"}, {"oopRangeText", "QQ,99,A5s"},
                     {"ipRangeText", "AK,T9s,76s"}, {"startingPot", 60},
                     {"effectiveStack", 120},       {"startingStreet", "river"},
                     {"maxIterations", 30},         {"targetExploitability", 0.0},
                     {"threadCount", 2}};
    for (const QString seat : {"oop", "ip"}) {
        for (const QString street : {"Flop", "Turn", "River"}) {
            spot.insert(seat + street + "BetSizesText", "33,75");
            spot.insert(seat + street + "RaiseSizesText", "60");
        }
    }
    return spot;
}

// The controller's figures of the results on show.
QVariantList resultFigures(tarvena_app::AppController &c)
{
    return {c.resultIterations(), c.resultExploitability(), c.resultEvOop(), c.resultEvIp(),
            c.resultStartingPot(), c.resultsSummary(), c.rootActions()};
}

} // namespace

class HomeSettingsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneHomeSettingsTest");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
        QVERIFY(m_dir.isValid());
        // The file dialogs start in the working folder.
        m_oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_oldCurrent); }

    void savedSolveOpensWithTheSameResults()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        h.callShell("resetToNewProject");
        h.callShell("applyProjectState", riverSpot());
        QTRY_VERIFY_WITH_TIMEOUT(shell->property("canSolve").toBool(), 20000);
        h.pressKey(Qt::Key_F5);
        QTRY_COMPARE_WITH_TIMEOUT(h.controller().statusText(), QString("Done"), 60000);
        const QVariantList solved = resultFigures(h.controller());
        QVERIFY(h.controller().resultIterations() > 0);

        // Saved from the start page under a bare name: the file gets the project suffix.
        h.pressKey(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(shell->property("navIndex").toInt(), 0);
        QVERIFY(h.click(h.item("heroSaveButton")));
        QVERIFY(file_dialog_driver::saveUnderTypedName(h, "river"));
        QVERIFY(QFile::exists(m_dir.filePath("river.tarvenaproj")));

        // A new spot throws the results away without asking: they are saved.
        QVERIFY(h.click(h.item("heroNewSolveButton")));
        QCOMPARE(shell->property("navIndex").toInt(), 1);
        QCOMPARE(h.controller().resultIterations(), 0);

        h.pressKey(Qt::Key_1, Qt::ControlModifier);
        QVERIFY(h.click(h.item("heroOpenButton")));
        QVERIFY(file_dialog_driver::openPicked(h, "river.tarvenaproj"));
        QCOMPARE(shell->property("navIndex").toInt(), 3);
        QCOMPARE(shell->property("boardText").toString(), QString("Ah Td 8c 5s 3h"));
        QCOMPARE(resultFigures(h.controller()), solved);
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));

        // A damaged copy is refused: the start page shows the controller's reason and the open
        // project keeps its results.
        QByteArray text;
        {
            QFile saved(m_dir.filePath("river.tarvenaproj"));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            text = saved.readAll();
        }
        QFile damaged(m_dir.filePath("damaged.tarvenaproj"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(text.replace("\"resultIterations\":", "\"resultIterations\":-"));
        damaged.close();
        h.pressKey(Qt::Key_1, Qt::ControlModifier);
        QVERIFY(h.click(h.item("heroOpenButton")));
        QVERIFY(file_dialog_driver::openPicked(h, "damaged.tarvenaproj"));
        QObject *problem = h.item("homePage")->findChild<QObject *>("projectProblemDialog");
        QVERIFY(problem);
        const QString error = h.controller().lastProjectError();
        QCOMPARE(error, QString("Damaged project file: results.resultIterations is not a whole "
                                "number in range"));
        QVERIFY2(problem->property("text").toString().endsWith(error),
                 qPrintable(problem->property("text").toString()));
        QCOMPARE(resultFigures(h.controller()), solved);
        h.saveScreenshot("home-open-refused.png");
        QCOMPARE(h.qmlWarnings().size(), 1);
        QVERIFY2(h.qmlWarnings().first().startsWith("Load failed:"), qPrintable(h.qmlWarnings().first()));
    }

    // Opening a project holds the interface thread: the busy sign is up, and a frame showing it
    // has been presented, before the controller starts reading; it goes once the project is open.
    void openingAProjectShowsTheBusySignFirst()
    {
        const QUrl file = QUrl::fromLocalFile(m_dir.filePath("busy.tarvenaproj"));
        QVERIFY(tarvena_app::AppController().saveProject(file, riverSpot()));
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *overlay = h.item("busyOverlay");
        QVERIFY(overlay);
        QVERIFY(!overlay->isVisible());

        int frames = 0;
        connect(h.window(), &QQuickWindow::frameSwapped, h.window(), [&] { ++frames; });
        bool signUpDuringTheCall = false;
        int framesBeforeTheCall = -1;
        connect(&h.controller(), &tarvena_app::AppController::statusTextChanged, overlay, [&] {
            if (!h.controller().statusText().startsWith("Loaded project") ||
                framesBeforeTheCall >= 0)
                return;
            signUpDuringTheCall = overlay->isVisible() && overlay->property("busy").toBool();
            framesBeforeTheCall = frames;
            h.saveScreenshot("home-opening-busy.png");
        });

        h.pressKey(Qt::Key_1, Qt::ControlModifier);
        QObject *dialog = h.item("homePage")->findChild<QObject *>("openProjectDialog");
        QVERIFY(dialog);
        QVERIFY(dialog->setProperty("selectedFile", file));
        frames = 0;
        QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
        // Nothing is read yet: the sign is up first.
        QVERIFY(overlay->isVisible());
        QCOMPARE(h.itemBelow(overlay, "busyText")->property("text").toString(),
                 QString("Opening project…"));
        QCOMPARE(framesBeforeTheCall, -1);

        QTRY_VERIFY(!overlay->property("busy").toBool());
        QVERIFY(!overlay->isVisible());
        QVERIFY(signUpDuringTheCall);
        QVERIFY2(framesBeforeTheCall >= 1, qPrintable(QString::number(framesBeforeTheCall)));
        QCOMPARE(h.shell()->property("navIndex").toInt(), 1);
        QCOMPARE(h.shell()->property("boardText").toString(), QString("Ah Td 8c 5s 3h"));
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    void savedAppearanceIsOnDiskAtOnce()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        h.pressKey(Qt::Key_Comma, Qt::ControlModifier);
        QCOMPARE(shell->property("navIndex").toInt(), 4);

        QVERIFY(h.click(h.item("darkModeSwitch")));
        h.pressKey(Qt::Key_1, Qt::ControlModifier);
        h.saveScreenshot("home-light.png");
        h.pressKey(Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(h.click(h.item("swatch_Gold")));
        // The store's file, asked for before saving: opening a QSettings writes pending changes.
        const QString storePath = QSettings().fileName();
        // Saved with no event processed afterwards (a click would let the settings object write
        // on its own), then read as bytes from the file, not through the settings cache.
        MainWindowHarness::call(h.item("settingsPage"), "saveSettings");
        QFile file(storePath);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString stored = QString::fromUtf8(file.readAll());
        QVERIFY2(stored.contains("[ui]"), qPrintable(stored));
        QVERIFY2(stored.contains("darkMode=false"), qPrintable(stored));
        QVERIFY2(stored.contains("accentHex=#f0b429"), qPrintable(stored));

        h.saveScreenshot("settings-light.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    void languageComboAppliesTheLanguageAtOnce()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QObject *manager =
            h.engine().rootContext()->contextProperty("languageManager").value<QObject *>();
        if (!manager)
            QSKIP("No language manager in this build");
        h.pressKey(Qt::Key_Comma, Qt::ControlModifier);
        QQuickItem *combo = h.item("languageCombo");
        QVERIFY(combo);
        QCOMPARE(combo->property("currentIndex").toInt(), 0);

        // The user opens the list (themed like the page) and picks "Deutsch" (row 4): the manager
        // applies it, the combo shows it after the interface has been translated again.
        QVERIFY(h.click(combo));
        auto *popup = combo->property("popup").value<QObject *>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        QVERIFY(list);
        QQuickItem *german = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex",
                                              Q_RETURN_ARG(QQuickItem *, german), Q_ARG(int, 4)) &&
                    german);
        h.saveScreenshot("settings-language-list.png");
        QVERIFY(h.click(german));
        QTRY_COMPARE(manager->property("currentLanguage").toString(), QString("de"));
        QCOMPARE(combo->property("currentIndex").toInt(), 4);
        QCOMPARE(combo->property("currentText").toString(), QString("Deutsch"));

        QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 0)));
        QTRY_COMPARE(manager->property("currentLanguage").toString(), QString("system"));
        QCOMPARE(combo->property("currentIndex").toInt(), 0);
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // A message box is modal: the activity calendar under it shows no tip while the pointer
    // crosses it, and shows its tips again once the box is closed.
    void calendarTipStaysUnderAModalMessageBox()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *day = h.item("day_200");
        QVERIFY(day);
        const QPoint onDay =
            day->mapToScene(QPointF(day->width() / 2, day->height() / 2)).toPoint();
        QTest::mouseMove(h.window(), onDay);
        QTRY_VERIFY(day->property("tipShown").toBool());

        QVERIFY(h.click(h.item("clearPlayStatsButton")));
        QObject *dialog = h.item("homePage")->findChild<QObject *>("clearPlayStatsDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        QTest::mouseMove(h.window(), onDay + QPoint(1, 0));
        QTest::mouseMove(h.window(), onDay);
        QTest::qWait(400); // longer than the tip's delay
        h.saveScreenshot("home-message-box.png");
        QVERIFY(!day->property("tipShown").toBool());

        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTest::mouseMove(h.window(), onDay + QPoint(1, 0));
        QTRY_VERIFY(day->property("tipShown").toBool());
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // In German, Qt's own texts of a message box (its standard buttons) are German too.
    void messageBoxButtonsFollowTheLanguage()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QObject *manager =
            h.engine().rootContext()->contextProperty("languageManager").value<QObject *>();
        QVERIFY(manager);
        QVERIFY(QMetaObject::invokeMethod(manager, "setLanguage", Q_ARG(QString, "de")));
        QVERIFY(h.click(h.item("clearPlayStatsButton")));
        QObject *dialog = h.item("homePage")->findChild<QObject *>("clearPlayStatsDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        const auto shows = [&h](const QString &text) {
            QList<QQuickItem *> items{h.window()->contentItem()};
            while (!items.isEmpty()) {
                QQuickItem *item = items.takeFirst();
                if (!item->isVisible())
                    continue;
                if (item->property("text").toString() == text)
                    return true;
                items << item->childItems();
            }
            return false;
        };
        QTRY_VERIFY(shows("Abbrechen"));
        QVERIFY(!shows("Cancel"));
        h.saveScreenshot("home-message-box-de.png");
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

private:
    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

QTEST_MAIN(HomeSettingsWindowTest)
#include "home_settings_uitest.moc"
