/*
 * Exercises AppController's file helpers: bounded reading of local text files, atomic saving,
 * reading of built-in Qt resources, and opening the licence notices through an injected desktop
 * opener. All test functions share one temporary directory, m_dir. The data function fills it with
 * fixtures: a file at the size limit, one a byte above it, CR-LF and Latin-1 text, a folder and a
 * FIFO. Each check builds its own AppController and inspects the QVariantMap answers key by key.
 */
#include "app/app_controller.h"
#include "app/notices.h"
#include "app/text_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <sys/stat.h>

// Imports the statically linked QML plugin so that its registrations are present in this test
// program.
Q_IMPORT_QML_PLUGIN(TarvenaPlugin)

namespace text_files = tarvena_app::text_files;

namespace {

// Records a test failure when the file cannot be opened or when not every byte is written.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Answers the marker "<missing>" when the file cannot be opened, so that a comparison with
// expected content, even empty content, fails.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TextFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void readsOnlyBoundedRegularFiles_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("text");
        const QString dir = m_dir.path();
        // limit.txt holds exactly kMaxReadBytes and must be read; above.txt holds one byte more
        // and must be refused. Its expected message of 2097153 bytes means the limit is 2097152.
        const QByteArray limit(text_files::kMaxReadBytes, 'a');
        writeBytes(dir + "/limit.txt", limit);
        writeBytes(dir + "/above.txt", limit + "b");
        writeBytes(dir + "/crlf.txt", "AA,KK\r\nQQ\r\n\rx");
        writeBytes(dir + "/latin1.txt", "A\xe9Z");
        QDir(dir).mkdir("folder");
        // A FIFO with no writer: opening it would block, so it must be refused by its file type.
        QVERIFY(::mkfifo(QFile::encodeName(dir + "/fifo").constData(), 0600) == 0);

        const auto local = [](const QString &path) { return QUrl::fromLocalFile(path); };
        QTest::newRow("invalid url") << QUrl() << false << "Invalid file URL."
                                     << "";
        QTest::newRow("not local")
            << QUrl("https://example.org/range.txt") << false << "Only local files are supported."
            << "";
        QTest::newRow("blank path") << local("   ") << false << "Empty file path."
                                    << "";
        QTest::newRow("missing") << local(dir + "/missing.txt") << false << "File does not exist."
                                 << "";
        QTest::newRow("directory") << local(dir + "/folder") << false << "Not a regular file."
                                   << "";
        QTest::newRow("fifo") << local(dir + "/fifo") << false << "Not a regular file."
                              << "";
        QTest::newRow("device") << local("/dev/zero") << false << "Not a regular file."
                                << "";
        QTest::newRow("proc file") << local("/proc/self/status") << false << "Not a regular file."
                                   << "";
        QTest::newRow("at the limit")
            << local(dir + "/limit.txt") << true << "" << QString::fromLatin1(limit);
        QTest::newRow("one byte above")
            << local(dir + "/above.txt") << false << "File is too large (2097153 bytes)."
            << "";
        // CR-LF pairs become LF, while a lone CR stays as it is.
        QTest::newRow("crlf") << local(dir + "/crlf.txt") << true << ""
                              << "AA,KK\nQQ\n\rx";
        // The Latin-1 byte of é is not valid UTF-8; it is read as U+FFFD instead of being refused.
        QTest::newRow("not utf-8")
            << local(dir + "/latin1.txt") << true << "" << QString("A") + QChar(0xFFFD) + "Z";
    }
    void readsOnlyBoundedRegularFiles()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        QFETCH(QString, text);
        tarvena_app::AppController controller;
        QElapsedTimer timer;
        timer.start();
        const QVariantMap answer = controller.readTextFile(url);
        // A FIFO without a writer must not block (opening it would wait forever); the bound is
        // loose so that a loaded machine cannot fail it.
        QVERIFY(timer.elapsed() < 10000);
        // Every read answer carries all three keys, success or failure; QVariantMap lists its keys
        // sorted.
        QCOMPARE(answer.keys(), (QStringList{"error", "ok", "text"}));
        QCOMPARE(answer.value("ok").toBool(), ok);
        QCOMPARE(answer.value("error").toString(), error);
        QCOMPARE(answer.value("text").toString(), text);
    }

    void savesAtomicallyAndReportsFailures()
    {
        const QString dir = m_dir.path();
        const QString target = dir + "/export.json";
        // Mixed line ends and a non-ASCII letter: saving writes them byte for byte in UTF-8, and
        // reading them back folds CR-LF to LF.
        const QString text = "{\r\n  \"a\": \"é\"\n}";
        tarvena_app::AppController controller;
        QVariantMap answer = controller.saveTextFile(QUrl::fromLocalFile(target), text);
        QCOMPARE(answer, (QVariantMap{{"ok", true}, {"error", ""}}));
        QCOMPARE(readBytes(target), text.toUtf8()); // line ends as given, no byte-order mark
        QCOMPARE(controller.readTextFile(QUrl::fromLocalFile(target)).value("text").toString(),
                 QString("{\n  \"a\": \"é\"\n}"));

        // Qt Quick's own dialog answers a typed name as a bare absolute path: the same file.
        answer = controller.saveTextFile(QUrl(dir + "/typed #1.json"), "typed");
        // QUrl takes the '#' as the start of a fragment, so these checks show that the whole name
        // still reaches the file, both on save and on read.
        QCOMPARE(answer.value("ok").toBool(), true);
        QCOMPARE(readBytes(dir + "/typed #1.json"), QByteArray("typed"));
        QCOMPARE(controller.readTextFile(QUrl(dir + "/typed #1.json")).value("text").toString(),
                 QString("typed"));

        // A path of blanks is a name like any other when saving.
        answer = controller.saveTextFile(QUrl::fromLocalFile(dir + "/   "), "x");
        QCOMPARE(answer.value("ok").toBool(), true);

        struct Failure {
            QUrl url;
            QString error;
        };
        writeBytes(dir + "/plain.txt", "keep");
        // Each save must fail: an invalid or web URL, a file URL with no path, a folder that does
        // not exist, a path through a regular file, and the directory itself as the target.
        const Failure failures[] = {
            {QUrl(), "Invalid/non-local file URL"},
            {QUrl("https://example.org/x.json"), "Invalid/non-local file URL"},
            {QUrl("file:"), "Empty file path"},
            {QUrl::fromLocalFile(dir + "/no/such/folder/x.json"), "Failed to open file: "},
            {QUrl::fromLocalFile(dir + "/plain.txt/x.json"), "Failed to open file: "},
            {QUrl::fromLocalFile(dir), "Not a regular file"},
        };
        // Taken before the failures so that the listing after them shows no temporary or
        // half-written file was left.
        const QStringList before = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden);
        for (const Failure &f : failures) {
            answer = controller.saveTextFile(f.url, "new");
            // A save answer has only ok and error, with no text key.
            QCOMPARE(answer.keys(), (QStringList{"error", "ok"}));
            QCOMPARE(answer.value("ok").toBool(), false);
            QVERIFY2(answer.value("error").toString().startsWith(f.error),
                     qPrintable(answer.value("error").toString()));
            // Open failures must add a reason after the prefix, not stop at the bare prefix.
            if (f.error.startsWith("Failed"))
                QVERIFY(answer.value("error").toString().size() > f.error.size());
        }
        // Nothing partial was left behind and the file in the way is untouched.
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden), before);
        QCOMPARE(readBytes(dir + "/plain.txt"), QByteArray("keep"));
        QCOMPARE(readBytes(target), text.toUtf8());
    }

    void readsBuiltInResources()
    {
        // The expected text is the QML source in the source tree, found through the build's
        // TARVENA_TESTS_DIR.
        QFile source(QStringLiteral(TARVENA_TESTS_DIR) + "/../Main.qml");
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString expected = QString::fromUtf8(source.readAll());
        QVERIFY(!expected.isEmpty());
        tarvena_app::AppController controller;
        for (const char *path :
             {"qrc:/Tarvena/Main.qml", " :/Tarvena/Main.qml ", "/Tarvena/Main.qml"})
            QCOMPARE(controller.readTextResource(path), expected);

        // Accepted paths start with qrc:, :/ or /, after blanks are trimmed; a relative path or an
        // upper-case scheme is refused with a warning. ignoreMessage also fails the test when that
        // exact warning never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             "readTextResource: not a Qt resource path: Tarvena/Main.qml");
        QCOMPARE(controller.readTextResource("Tarvena/Main.qml"), QString());
        QTest::ignoreMessage(QtWarningMsg,
                             "readTextResource: not a Qt resource path: QRC:/Tarvena/Main.qml");
        QCOMPARE(controller.readTextResource("QRC:/Tarvena/Main.qml"), QString());
        // A missing resource is reported with its path rewritten to the :/ form.
        QTest::ignoreMessage(QtWarningMsg, "readTextResource: failed to open: :/Tarvena/none.txt");
        QCOMPARE(controller.readTextResource("qrc:/Tarvena/none.txt"), QString());
    }

    void opensTheNoticesBesideTheProgram()
    {
        QList<QUrl> opened;
        tarvena_app::AppController controller;
        // The injected opener records the URLs instead of opening anything on the desktop.
        controller.setDesktopOpener([&](const QUrl &url) { opened << url; });
        controller.openLicensesFolder();
        controller.openThirdPartyNotices();
        const QString appDir = QCoreApplication::applicationDirPath();
        // Both are local URLs under the running program's folder: the licenses folder, and the
        // notices file inside it.
        QCOMPARE(opened,
                 (QList<QUrl>{QUrl::fromLocalFile(appDir + "/licenses"),
                              QUrl::fromLocalFile(appDir + "/licenses/THIRD_PARTY_NOTICES.txt")}));

        // The build puts the folder beside the program.
        const QString programDir = QStringLiteral(TARVENA_PROGRAM_DIR);
        for (const char *name : {"LICENSE.txt", "THIRD_PARTY_NOTICES.txt", "LGPL-3.txt"})
            QVERIFY2(
                QFileInfo(tarvena_app::Notices::licensesFolder(programDir) + "/" + name).isFile(),
                name);
        QVERIFY(
            readBytes(tarvena_app::Notices::thirdPartyNoticesFile(programDir)).contains("Qt 6"));
    }

private:
    // Created once per test object and removed with it, so the fixtures written by a data function
    // remain for the matching test function. initTestCase fails the run when the directory could
    // not be created.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TextFilesTest)
#include "text_files_qtest.moc"
