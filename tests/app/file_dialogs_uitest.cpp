// Every file dialog of the program, driven as a Debian 12 user meets it: Qt Quick's own dialog,
// a name typed into its "File name" field with the keyboard (with or without the suffix) and its
// accept button pressed, or a file picked from its list with the mouse. No test sets a dialog's
// answer itself.
//
// - Project Save: the accept button reads "Save" and is enabled while a typed name waits; a new
//   name saves; an existing file is replaced only after "Yes" in the confirmation ("No" leaves
//   it as it was); a FIFO is refused with the reason on screen and stays a FIFO.
// - Project Open: the saved project, picked from the list, opens again with its figures.
// - Range import, from the start page's Import Range and from the Custom library's button: the
//   picked text file reaches the name dialog with its name and its range.
// - Both range exports: a typed name without the suffix writes "<name>.json"; one typed over an
//   existing file asks first; onto a disk that is full, the reason is on screen and the file
//   stays.
//
// With TARVENA_SCREENSHOT_DIR set (under Xvfb) the save dialog with a typed name, the replace
// question, the refused FIFO, the export dialogs with a typed name and the import name dialog
// are saved as file-dialog-save.png, file-dialog-replace.png, file-dialog-fifo.png,
// file-dialog-export-<library>.png, file-dialog-export-full-<library>.png and
// file-dialog-import-<entry>.png.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "app/atomic_file.h"
#include "file_dialog_driver.h"
#include "main_window_harness.h"
#include "page_drivers.h"

namespace fd = file_dialog_driver;

namespace {

QVariantList resultFigures(tarvena_app::AppController &c)
{
    return {c.resultIterations(),  c.resultExploitability(), c.resultEvOop(),  c.resultEvIp(),
            c.resultStartingPot(), c.treeNodeCount(),        c.nodeActions(0), c.nodeMeta(1)};
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A disk that takes nothing more: every write(2) of the file writer fails with ENOSPC.
ssize_t fullDisk(int, const void *, size_t)
{
    errno = ENOSPC;
    return -1;
}

} // namespace

class FileDialogsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_oldCurrent;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Opens the dialog with `opener`, types `name`, checks the accept button and presses it.
    static void saveAs(MainWindowHarness &h, QQuickItem *opener, const QString &name)
    {
        QVERIFY(h.click(opener));
        QQuickItem *dialog = fd::shownFileDialog(h);
        QVERIFY(dialog);
        QVERIFY(fd::typeFileName(h, dialog, name));
        QQuickItem *accept = fd::acceptButton(dialog);
        QVERIFY(accept);
        QCOMPARE(accept->property("text").toString(), QString("Save"));
        QVERIFY(accept->isEnabled());
        QVERIFY(h.click(accept));
        QVERIFY(fd::fileDialogClosed(h));
    }

    // Opens the dialog with `opener`, picks `name` from its list and presses "Open".
    static void openFrom(MainWindowHarness &h, QQuickItem *opener, const QString &name)
    {
        QVERIFY(h.click(opener));
        QQuickItem *dialog = fd::shownFileDialog(h);
        QVERIFY(dialog);
        QVERIFY(fd::pickFile(h, dialog, name));
        QQuickItem *accept = fd::visibleButton(dialog, "Open");
        QVERIFY(accept);
        QTRY_VERIFY(accept->isEnabled());
        QVERIFY(h.click(accept));
        QVERIFY(fd::fileDialogClosed(h));
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneFileDialogsTest");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
        QVERIFY(m_dir.isValid());
        // The dialogs start in the working folder.
        m_oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_oldCurrent); }

    void projectSavedUnderATypedNameOpensAgainAndReplacingAsksFirst()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        auto &c = h.controller();
        h.callShell("resetToNewProject");
        h.callShell("applyProjectState", page_drivers::tinyRiverSpot("JJ,TT", "KK,65s"));
        QTRY_VERIFY_WITH_TIMEOUT(shell->property("canSolve").toBool(), 20000);
        h.pressKey(Qt::Key_F5);
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 60000);
        const QVariantList solved = resultFigures(c);
        QVERIFY(c.treeNodeCount() > 1);
        QVERIFY(h.click(h.item("tab0")));

        // A new name typed without the suffix: saved with it. The button reads "Save" and is
        // enabled while the typed name waits in the field.
        QVERIFY(h.click(h.item("heroSaveButton")));
        QQuickItem *dialog = fd::shownFileDialog(h);
        QVERIFY(dialog);
        QVERIFY(fd::typeFileName(h, dialog, "spot1"));
        h.saveScreenshot("file-dialog-save.png");
        QQuickItem *accept = fd::acceptButton(dialog);
        QVERIFY(accept);
        QCOMPARE(accept->property("text").toString(), QString("Save"));
        QVERIFY(accept->isEnabled());
        QVERIFY(h.click(accept));
        QVERIFY(fd::fileDialogClosed(h));
        QTRY_VERIFY(QFile::exists(path("spot1.tarvenaproj")));
        QCOMPARE(c.lastProjectError(), QString());

        // With the suffix typed: saved under that name as it is.
        saveAs(h, h.item("heroSaveButton"), "spot2.tarvenaproj");
        QTRY_VERIFY(QFile::exists(path("spot2.tarvenaproj")));
        QVERIFY(!QFile::exists(path("spot2.tarvenaproj.tarvenaproj")));

        // Over an existing file: "No" leaves it as it was, "Yes" replaces it.
        writeBytes(path("old.tarvenaproj"), "old");
        QObject *replace = h.item("homePage")->findChild<QObject *>("saveProjectDialogReplace");
        QVERIFY(replace);
        saveAs(h, h.item("heroSaveButton"), "old.tarvenaproj");
        QTRY_VERIFY(replace->property("visible").toBool());
        QVERIFY2(replace->property("text").toString().contains(path("old.tarvenaproj")),
                 qPrintable(replace->property("text").toString()));
        h.saveScreenshot("file-dialog-replace.png");
        QVERIFY(fd::pressButton(h, "No"));
        QTRY_VERIFY(!replace->property("visible").toBool());
        QCOMPARE(readBytes(path("old.tarvenaproj")), QByteArray("old"));

        saveAs(h, h.item("heroSaveButton"), "old"); // the suffix makes it the same file
        QTRY_VERIFY(replace->property("visible").toBool());
        QVERIFY(fd::pressButton(h, "Yes"));
        QTRY_VERIFY(!replace->property("visible").toBool());
        QTRY_VERIFY(QJsonDocument::fromJson(readBytes(path("old.tarvenaproj"))).isObject());

        // A FIFO is neither asked about nor replaced: the save is refused with the reason.
        QVERIFY(::mkfifo(QFile::encodeName(path("pipe.tarvenaproj")).constData(), 0600) == 0);
        saveAs(h, h.item("heroSaveButton"), "pipe.tarvenaproj");
        QObject *problem = h.item("homePage")->findChild<QObject *>("projectProblemDialog");
        QVERIFY(problem);
        QTRY_VERIFY(problem->property("visible").toBool());
        QCOMPARE(problem->property("title").toString(), QString("Save Failed"));
        QVERIFY2(problem->property("text").toString().endsWith("Not a regular file"),
                 qPrintable(problem->property("text").toString()));
        QVERIFY(!replace->property("visible").toBool());
        h.saveScreenshot("file-dialog-fifo.png");
        QVERIFY(fd::pressButton(h, "OK"));
        struct stat info;
        QVERIFY(::lstat(QFile::encodeName(path("pipe.tarvenaproj")).constData(), &info) == 0);
        QVERIFY(S_ISFIFO(info.st_mode));

        // New Solve drops the results; Open brings the saved project back with its figures.
        QVERIFY(h.click(h.item("heroNewSolveButton")));
        QTRY_COMPARE(c.resultIterations(), 0);
        QVERIFY(h.click(h.item("tab0")));
        openFrom(h, h.item("heroOpenButton"), "spot1.tarvenaproj");
        QTRY_COMPARE(shell->property("navIndex").toInt(), 3);
        QCOMPARE(resultFigures(c), solved);
        QCOMPARE(shell->property("boardText").toString(), QString("Ks Qh 7d 4c 2s"));

        const QStringList warnings = h.qmlWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].startsWith("Save failed:"), qPrintable(warnings[0]));
    }

    // Both ways into the range import end in the same dialog: a text file picked from its list
    // reaches the name dialog with its name and its range.
    void rangeImportPicksATextFile_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("start page Import Range") << "home";
        QTest::newRow("Custom library Import range") << "library";
    }
    void rangeImportPicksATextFile()
    {
        QFETCH(QString, entry);
        writeBytes(path("btn-open.txt"), "AA,KK,AKs\n");
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *opener = nullptr;
        if (entry == "home") {
            opener = h.item("quickAction_import");
        } else {
            h.callShell("resetToNewProject");
            QVERIFY(h.click(h.item("tab1")));
            QQuickItem *page = h.item("projectPage");
            QVERIFY(page);
            QVERIFY(page_drivers::clickInView(h, page,
                                              MainWindowHarness::itemBelow(page, "ipCategory2")));
            // Scrolled into view and clicked: the import dialog opens.
            QVERIFY(page_drivers::clickInView(
                h, page, MainWindowHarness::itemBelow(page, "ipImportRangeButton")));
            QQuickItem *dialog = fd::shownFileDialog(h);
            QVERIFY(dialog);
            QVERIFY(fd::pickFile(h, dialog, "btn-open.txt"));
            QQuickItem *open = fd::visibleButton(dialog, "Open");
            QVERIFY(open);
            QTRY_VERIFY(open->isEnabled());
            QVERIFY(h.click(open));
            QVERIFY(fd::fileDialogClosed(h));
        }
        if (opener) // from the start page: the shell shows the project page with the dialog
            openFrom(h, opener, "btn-open.txt");
        QObject *nameDialog = h.item("projectPage")->findChild<QObject *>("importRangeNameDialog");
        QVERIFY(nameDialog);
        QTRY_VERIFY(nameDialog->property("visible").toBool());
        QQuickItem *nameField = fd::visibleItem(fd::windowRoot(h), "nameField");
        QVERIFY(nameField);
        QCOMPARE(nameField->property("text").toString(), QString("btn-open"));
        h.saveScreenshot(QString("file-dialog-import-%1.png").arg(entry));
        QObject *dialogs = nameDialog->parent();
        QVERIFY(dialogs);
        QVERIFY2(dialogs->property("_importRangeNormalizedText").toString().contains("AA"),
                 qPrintable(dialogs->property("_importRangeError").toString()));
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // Both exports of the developer tools: a typed name without the suffix writes
    // "<name>.json"; a name typed over that file asks first, and "No" leaves it alone.
    void rangeExportsSaveUnderTypedNames_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("standard") << 0 << "oopExportStandardButton"
                                  << "std-export";
        QTest::newRow("population") << 1 << "oopExportExploitButton"
                                    << "pop-export";
    }
    void rangeExportsSaveUnderTypedNames()
    {
        QFETCH(int, category);
        QFETCH(QString, button);
        QFETCH(QString, name);
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        h.callShell("resetToNewProject");
        QVERIFY(h.click(h.item("tab1")));
        QQuickItem *page = h.item("projectPage");
        QVERIFY(page);
        QVERIFY(page_drivers::clickInView(
            h, page, MainWindowHarness::itemBelow(page, QString("oopCategory%1").arg(category))));
        QQuickItem *exporter = MainWindowHarness::itemBelow(page, button);
        QVERIFY(exporter);

        const QString file = path(name + ".json");
        QVERIFY(page_drivers::clickInView(h, page, exporter));
        QQuickItem *dialog = fd::shownFileDialog(h);
        QVERIFY(dialog);
        QVERIFY(fd::typeFileName(h, dialog, name));
        h.saveScreenshot(QString("file-dialog-export-%1.png").arg(QTest::currentDataTag()));
        QQuickItem *accept = fd::acceptButton(dialog);
        QVERIFY(accept);
        QCOMPARE(accept->property("text").toString(), QString("Save"));
        QVERIFY(accept->isEnabled());
        QVERIFY(h.click(accept));
        QVERIFY(fd::fileDialogClosed(h));
        QTRY_VERIFY(QFile::exists(file));
        const QByteArray written = readBytes(file);
        QVERIFY(QJsonDocument::fromJson(written).isObject());

        // Typed again, with the suffix, over the file just written: "No" keeps it.
        writeBytes(file, "keep");
        QVERIFY(page_drivers::clickInView(h, page, exporter));
        dialog = fd::shownFileDialog(h);
        QVERIFY(dialog);
        QVERIFY(fd::typeFileName(h, dialog, name + ".json"));
        QVERIFY(h.click(fd::acceptButton(dialog)));
        QVERIFY(fd::fileDialogClosed(h));
        QVERIFY(fd::pressButton(h, "No"));
        QCOMPARE(readBytes(file), QByteArray("keep"));
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));

        // "Yes" onto a disk that is full: the message says why, the file stays as it was.
        QVERIFY(page_drivers::clickInView(h, page, exporter));
        dialog = fd::shownFileDialog(h);
        QVERIFY(dialog);
        QVERIFY(fd::typeFileName(h, dialog, name));
        QVERIFY(h.click(fd::acceptButton(dialog)));
        QVERIFY(fd::fileDialogClosed(h));
        tarvena_app::AtomicFile::setWriteCallForTests(fullDisk);
        QVERIFY(fd::pressButton(h, "Yes"));
        QObject *problem = page->findChild<QObject *>("exportProblemDialog");
        QVERIFY(problem);
        QTRY_VERIFY(problem->property("visible").toBool());
        tarvena_app::AtomicFile::setWriteCallForTests(nullptr);
        QCOMPARE(problem->property("text").toString(),
                 QString("The ranges could not be exported: Failed to save file: No space left "
                         "on device"));
        QCOMPARE(readBytes(file), QByteArray("keep"));
        QCOMPARE(QDir(m_dir.path()).entryList({name + "*"}, QDir::Files | QDir::Hidden),
                 QStringList{name + ".json"});
        h.saveScreenshot(QString("file-dialog-export-full-%1.png").arg(QTest::currentDataTag()));
        QVERIFY(fd::pressButton(h, "OK"));
        QTRY_VERIFY(!problem->property("visible").toBool());
        const QStringList warnings = h.qmlWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains("Export failed:"), qPrintable(warnings[0]));
    }
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_uitest.moc"
