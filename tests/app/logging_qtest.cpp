/*
 * Tests the logging layer in three ways. Most tests call the logging functions directly, each with
 * its own file name in the shared temporary folder `m_dir`. The crash tests fork a child through
 * `runChild`, so that a fatal signal ends only the child and the parent can read the log it left
 * and its wait status. The last tests start the built program through `startProgram` with a
 * temporary home, plant links, FIFOs, devices or unwritable folders at its log and settings paths,
 * and wait for its "QML loaded" line before killing it. Files must be closed with `closeLogFiles`
 * before their text is read.
 */
#include "app/crash_handlers.h"
#include "app/logging.h"
#include "app/progress_log.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <exception>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace logging = tarvena_app::logging;

namespace {

// Answers an empty string when the file cannot be opened, so a log that was never made reads the
// same as an empty one; the polling loops rely on this before the program has written anything.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Runs `body` in a child process with the crash handlers writing to `log`; answers the raw wait
// status.
template <typename Body> int runChild(const QString &log, Body body)
{
    // A fatal signal in `body` ends only the forked copy; the parent survives to read the log and
    // the status.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The paths are set before the handlers are installed, so a crash in `body` already has
        // its destination.
        logging::setCrashLogPaths({log.toStdString()});
        tarvena_app::installCrashHandlers();
        // If `body` returns, the child leaves through `_exit(0)` instead of returning into the
        // test runner, which would go on running the remaining tests in the copy.
        body();
        ::_exit(0);
    }
    // Stays 0 if `waitpid` fails, which reads as a normal exit.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Starts the program with a home of its own: its log under `home`, settings under `config`, and
// Qt's platform `platform`.
void startProgram(QProcess &program, const QTemporaryDir &home, const QString &config,
                  const QString &platform)
{
    // Starting from the system environment keeps PATH and display variables, so the program can
    // still find its libraries.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    // Without the XDG overrides the program falls back to folders under HOME, which is where the
    // tests look (`.local/state/...`).
    env.remove("XDG_STATE_HOME");
    env.remove("XDG_DATA_HOME");
    // Settings go to a folder chosen per test, so settings tests can plant things there.
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("QT_QPA_PLATFORM", platform);
    program.setProcessEnvironment(env);
    // `TARVENA_PROGRAM_DIR` is a macro supplied at build time; the program gets no arguments.
    program.start(QStringLiteral(TARVENA_PROGRAM_DIR) + "/tarvena", {});
}

} // namespace

// Each private slot is one test; `m_dir` is shared by the in-process tests, which keep apart by
// using different file names in it.
class LoggingTest : public QObject
{
    Q_OBJECT

private slots:
    // Stops the run at once if the shared temporary folder could not be made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Two of the Qt levels are renamed: a warning is tagged WARN and a critical message ERROR.
    void linesCarryTimeAndLevel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("level");
        QTest::newRow("debug") << int(QtDebugMsg) << "DEBUG";
        QTest::newRow("info") << int(QtInfoMsg) << "INFO";
        QTest::newRow("warning") << int(QtWarningMsg) << "WARN";
        QTest::newRow("critical") << int(QtCriticalMsg) << "ERROR";
        QTest::newRow("fatal") << int(QtFatalMsg) << "FATAL";
    }
    void linesCarryTimeAndLevel()
    {
        QFETCH(int, type);
        QFETCH(QString, level);
        const QString line = logging::formatLogLine(QtMsgType(type), "hello");
        // The whole line must be a date and time to milliseconds joined by 'T', a space, the level
        // in brackets, a space and the text, with no trailing newline.
        QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[" +
                                    level + "\\] hello$")
                     .match(line)
                     .hasMatch(),
                 qPrintable(line));
    }

    void handlerWritesFilesAndRotatesOnce()
    {
        const QString log = m_dir.filePath("rotate.log");
        // Answers how many files were opened; the 1000 is the size cap in bytes that the checks
        // below hold each file to.
        QCOMPARE(logging::openLogFiles({log.toStdString()}, 1000), size_t(1));
        const QString text(60, 'x');
        for (int i = 0; i < 40; ++i) // about 2,500 bytes: two rotations
            logging::logMessageHandler(QtWarningMsg, QMessageLogContext(),
                                       QString("%1 %2").arg(i, 2, 10, QChar('0')).arg(text));
        logging::closeLogFiles();
        const QString current = readText(log);
        const QString older = readText(log + ".1");
        // No file may grow past the cap, and after many lines only the current file and one older
        // `.1` file remain.
        QVERIFY(current.size() <= 1000);
        // The older file must be filled to within one line of the cap, so a file is rotated only
        // when the next line would not fit.
        QVERIFY(older.size() <= 1000 && older.size() > 900);
        QVERIFY(!QFile::exists(log + ".2"));
        QVERIFY(current.contains(" [WARN] 39 "));
        // The last message written, number 39, is the current file's final line, ending in a
        // newline.
        QVERIFY(current.endsWith(text + "\n"));
        // The older file holds the lines just before the current ones.
        const int first = current.section(" [WARN] ", 1, 1).left(2).toInt();
        QVERIFY(older.contains(QString(" [WARN] %1 ").arg(first - 1, 2, 10, QChar('0'))));

        // Closed files: messages take the crash-safe path, which writes nowhere unset.
        logging::setCrashLogPaths({});
        // With the files closed and the crash paths emptied, this message has no destination at
        // all.
        logging::logMessageHandler(QtInfoMsg, QMessageLogContext(), "after close");
        QVERIFY(!readText(log).contains("after close"));
    }

    void symbolicLinksAreNotFollowed()
    {
        const QString target = m_dir.filePath("target.txt");
        // The target starts empty, so any byte written through the link would show as a size above
        // zero.
        QFile(target).open(QIODevice::WriteOnly);
        const QString link = m_dir.filePath("link.log");
        QVERIFY(QFile::link(target, link));
        // Opening through the link is refused, so no file counts as opened.
        QCOMPARE(logging::openLogFiles({link.toStdString()}), size_t(0));
        logging::setCrashLogPaths({link.toStdString()});
        // The crash path must also refuse the link, not only the normal open.
        logging::writeCrashLine("FATAL: planted");
        // Clears the crash paths again so that later tests write nowhere by accident.
        logging::setCrashLogPaths({});
        QCOMPARE(QFileInfo(target).size(), 0);
    }

    void logFolderIsPerUser()
    {
        const QString state = m_dir.filePath("state");
        // Set only around the call and unset straight after, so later tests and the programs they
        // start do not inherit it.
        qputenv("XDG_STATE_HOME", state.toUtf8());
        const std::vector<std::string> paths = logging::defaultLogPaths();
        qunsetenv("XDG_STATE_HOME");
        QCOMPARE(paths.size(), size_t(1));
        QCOMPARE(QString::fromStdString(paths.front()), state + "/Gravitane/gravitane.log");
        // 0x0077 masks Qt's group and other permission bits, so only the owner may read, write or
        // enter the folder.
        QCOMPARE(QFileInfo(state + "/Gravitane").permissions() & 0x0077,
                 QFileDevice::Permissions());
    }

    void crashesLeaveTheirLineAndEndByTheSignal_data()
    {
        // `kind` picks how the child dies: 0 writes through a null pointer, 1 calls
        // `std::terminate`, 2 recurses until the stack runs out.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("segmentation fault")
            << 0 << SIGSEGV << QStringList{"FATAL: C signal received sig=11"};
        // The terminate line comes first, then the signal line, as the process ends by SIGABRT.
        QTest::newRow("terminate")
            << 1 << SIGABRT
            << QStringList{"FATAL: std::terminate() called", "FATAL: C signal received sig=6"};
        // The line is expected even though the stack is exhausted when SIGSEGV arrives.
        QTest::newRow("stack overflow")
            << 2 << SIGSEGV << QStringList{"FATAL: C signal received sig=11"};
    }
    void crashesLeaveTheirLineAndEndByTheSignal()
    {
        QFETCH(int, kind);
        QFETCH(int, signal);
        QFETCH(QStringList, lines);
        const QString log = m_dir.filePath(QString("crash%1.log").arg(kind));
        // The lambda runs only in the child; `kind` is captured by value.
        const int status = runChild(log, [kind] {
            if (kind == 0)
                *static_cast<volatile int *>(nullptr) = 1;
            else if (kind == 1)
                std::terminate();
            else
                overflow(1);
        });
        // The handlers write their line and then let the same signal end the process, instead of
        // turning it into an exit code.
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signal);
        // An exact match: crash lines have no timestamp, each ends in a newline, and nothing else
        // is written.
        QCOMPARE(readText(log), lines.join("\n") + "\n");
    }

    void outOfMemoryThrowsAndIsLoggedOnce()
    {
        const QString log = m_dir.filePath("memory.log");
        const int status = runChild(log, [] {
            int caught = 0;
            // Three failures in a row, yet the log must hold a single line.
            for (int i = 0; i < 3; ++i) {
                try {
                    // Called directly: a new-expression whose result is unused may be elided.
                    void *p = ::operator new(std::size_t(1) << 62);
                    ::operator delete(p);
                } catch (const std::bad_alloc &) {
                    ++caught;
                }
            }
            ::_exit(caught == 3 ? 0 : 1);
        });
        // Exit code 0 means all three attempts threw `bad_alloc` and no signal ended the child.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(readText(log), QString("ERROR: std::new_handler invoked (out of memory)\n"));
    }

    void iterationLinesAreThinnedOut()
    {
        // `take` answers the lines to log for one status, possibly none.
        tarvena_app::ProgressLogThrottle throttle;
        QStringList logged;
        const auto report = [&](const std::string &status) {
            for (const std::string &line : throttle.take(status, "line " + status))
                logged << QString::fromStdString(line);
        };
        report("Init: starting solver...");
        for (int i = 1; i <= 120; ++i)
            report("Iter " + std::to_string(i) + " | exploitability≈1.0000");
        report("Finalizing: computing results...");
        report("Done");
        // Statuses other than iterations pass straight through. Iterations pass only at every
        // 50th, and the last one held back (120) is written just before the next status that is
        // not an iteration.
        QCOMPARE(logged, (QStringList{"line Init: starting solver...",
                                      "line Iter 50 | exploitability≈1.0000",
                                      "line Iter 100 | exploitability≈1.0000",
                                      "line Iter 120 | exploitability≈1.0000",
                                      "line Finalizing: computing results...", "line Done"}));
        // The same throttle is kept, so whatever state it holds after "Done" carries into this
        // second run.
        logged.clear();
        report("Iter 150 | exploitability≈0.5000"); // the last iteration is a multiple of 50
        report("Done");
        QCOMPARE(logged, (QStringList{"line Iter 150 | exploitability≈0.5000", "line Done"}));
    }

    // The real program with a home of its own: it logs its start to the per-user file. What is
    // planted at that path instead is left alone: a symbolic link is not followed, and a FIFO
    // (without a reader, which would block a plain open for good, or with one) is neither waited
    // for nor written to; the program starts and logs to standard error.
    void programLogsItsStartPerUser_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("nothing") << "";
        QTest::newRow("symbolic link") << "link";
        QTest::newRow("fifo without a reader") << "fifo";
        QTest::newRow("fifo with a reader") << "fifo+reader";
    }
    void programLogsItsStartPerUser()
    {
        QFETCH(QString, planted);
        QTemporaryDir home;
        // Matches HOME/.local/state because `startProgram` removes XDG_STATE_HOME.
        const QString folder = home.filePath(".local/state/Gravitane");
        QVERIFY(QDir().mkpath(folder));
        const QString log = folder + "/gravitane.log";
        const QString target = home.filePath("elsewhere.txt");
        int reader = -1;
        if (planted == "link") {
            QFile(target).open(QIODevice::WriteOnly);
            QVERIFY(QFile::link(target, log));
        } else if (planted.startsWith("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(log).constData(), 0600) == 0);
            if (planted.endsWith("reader")) {
                // O_NONBLOCK lets the read end open without waiting for a writer; held open, it
                // lets a writer's open succeed, so the test can check that nothing was sent.
                reader = ::open(QFile::encodeName(log).constData(), O_RDONLY | O_NONBLOCK);
                QVERIFY(reader >= 0);
            }
        }
        QProcess program;
        startProgram(program, home, home.filePath(".config"), "offscreen");
        QVERIFY(program.waitForStarted());
        QByteArray err;
        // With something planted, the program logs to standard error, so the wait is on its output
        // there. `err` accumulates because each read drains what arrived.
        const auto up = [&] {
            err += program.readAllStandardError();
            return !planted.isEmpty() ? err.contains("QML loaded")
                                      : readText(log).contains("QML loaded. rootObjects= 1");
        };
        // On timeout the collected standard error is printed with the failure.
        QTRY_VERIFY2_WITH_TIMEOUT(up(), err.constData(), 20000);
        // The program keeps running until killed; the test only needs its start.
        program.kill();
        program.waitForFinished();
        if (planted == "link") {
            QCOMPARE(QFileInfo(target).size(), 0);
            QVERIFY(QFileInfo(log).isSymLink());
            return;
        }
        if (planted.startsWith("fifo")) {
            struct stat info;
            QVERIFY(::lstat(QFile::encodeName(log).constData(), &info) == 0);
            QVERIFY(S_ISFIFO(info.st_mode));
            QVERIFY(err.contains("Starting Gravitane"));
            if (reader >= 0) {
                char byte = 0;
                // A read of 0 on the nonblocking FIFO means no byte was ever written into it.
                QCOMPARE(::read(reader, &byte, 1), ssize_t(0)); // nothing was written
                ::close(reader);
            }
            return;
        }
        // The start's own lines, in order; messages of Qt's while the application object is made
        // (a warning about the runtime folder, say) come between them.
        const QStringList lines = readText(log).split('\n', Qt::SkipEmptyParts).filter(" [INFO] ");
        QVERIFY(lines.size() >= 7);
        QVERIFY(lines[0].endsWith(" [INFO] Crash handlers installed (v2)"));
        QVERIFY(lines[1].endsWith(" [INFO] --- Tarvena Desktop starting (pre-QFile) ---"));
        QVERIFY(lines[2].endsWith(" [INFO] Starting Gravitane"));
        QVERIFY(lines[6].endsWith(" [INFO] QuickControlsStyle= \"Basic\""));
        // The log file itself, like its folder, must carry no group or other permissions.
        QCOMPARE(QFileInfo(log).permissions() & 0x0077, QFileDevice::Permissions());
    }

    // The log and the crash handlers are in place before the application object is made: a
    // platform that cannot be loaded ends the program with its fatal message in the log.
    void aStartThatFailsLeavesItsFatalLine()
    {
        QTemporaryDir home;
        QProcess program;
        // A platform name that does not exist makes the program fail while it creates its
        // application object.
        startProgram(program, home, home.filePath(".config"), "bogus");
        QVERIFY(program.waitForFinished(20000));
        // The program ends by a signal (SIGABRT), not by an exit code.
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        const QStringList lines =
            readText(home.filePath(".local/state/Gravitane/gravitane.log")).split('\n');
        // The handlers' line is the very first line of the log, written before Qt could write
        // anything.
        QVERIFY(lines.first().endsWith(" [INFO] Crash handlers installed (v2)"));
        const QStringList fatal = lines.filter(" [FATAL] ");
        // Exactly one formatted fatal message: Qt's own, naming the platform plugin.
        QCOMPARE(fatal.size(), 1);
        QVERIFY2(fatal.first().contains("platform plugin"), qPrintable(fatal.first()));
        // The crash handler's unformatted line follows the fatal message, matched as a whole line.
        QVERIFY(lines.contains("FATAL: C signal received sig=6"));
    }

    // Settings that cannot be saved (their folder cannot be written, or what lies at the file's
    // path is no regular file) are told once, and the program starts and runs as usual. What
    // lies at the path is never opened: a FIFO there would hold the start for ever.
    void settingsThatCannotBeSavedAreToldOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("told"); // below the settings folder
        // `config` lies below a regular file, so the settings folder can never be made.
        QTest::newRow("folder below a file") << "file" << "/Gravitane";
        if (::geteuid() != 0) // the superuser writes whatever the mode bits say
            QTest::newRow("read-only folder") << "mode" << "/Gravitane";
        QTest::newRow("fifo") << "fifo" << "/Gravitane/Gravitane.conf";
        QTest::newRow("fifo with a reader") << "fifo+reader" << "/Gravitane/Gravitane.conf";
        // The FIFO sits directly in the settings folder rather than in the program's subfolder.
        QTest::newRow("fifo as the organisation's file") << "orgfifo" << "/Gravitane.conf";
        QTest::newRow("directory") << "directory" << "/Gravitane/Gravitane.conf";
        QTest::newRow("device") << "device" << "/Gravitane/Gravitane.conf";
    }
    void settingsThatCannotBeSavedAreToldOnce()
    {
        QFETCH(QString, how);
        QFETCH(QString, told);
        QTemporaryDir home;
        QString config = home.filePath(".config");
        const QString file = config + "/Gravitane/Gravitane.conf";
        int reader = -1;
        if (how == "file") {
            QFile(home.filePath("plain")).open(QIODevice::WriteOnly);
            // `plain` is a file, so any path below it cannot be created.
            config = home.filePath("plain/config");
        } else {
            QVERIFY(QDir().mkpath(config + "/Gravitane"));
        }
        if (how == "mode") {
            // Read and enter only, with no write bit for the owner.
            QVERIFY(QFile::setPermissions(config + "/Gravitane",
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (how.startsWith("fifo") || how == "orgfifo") {
            const QString fifo = how == "orgfifo" ? config + "/Gravitane.conf" : file;
            QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
            if (how.endsWith("reader")) {
                reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
                QVERIFY(reader >= 0);
            }
        } else if (how == "directory") {
            // A directory stands where the settings file would be.
            QVERIFY(QDir().mkpath(file));
        } else if (how == "device") {
            // A symbolic link to a device stands at the file's path.
            QVERIFY(QFile::link("/dev/null", file));
        }
        QProcess program;
        startProgram(program, home, config, "offscreen");
        QVERIFY(program.waitForStarted());
        const QString log = home.filePath(".local/state/Gravitane/gravitane.log");
        // A start that hangs fails here, after 20 s, and the program is killed.
        QTRY_VERIFY_WITH_TIMEOUT(readText(log).contains("QML loaded. rootObjects= 1"), 20000);
        // A short wait lets a failure that comes just after the start show before the process
        // state is checked.
        QTest::qWait(200);
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
        // Gives back the write bit so QTemporaryDir can remove the folder.
        if (how == "mode")
            QFile::setPermissions(config + "/Gravitane", QFileDevice::ReadOwner |
                                                             QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner);
        const QStringList lines = readText(log).split('\n').filter("Settings cannot be saved:");
        QCOMPARE(lines.size(), 1);
        // The warning names the full path that could not be written: the settings folder followed
        // by the `told` suffix.
        QVERIFY2(lines.first().contains(" [WARN] ") &&
                     lines.first().contains(config + told + " cannot be written"),
                 qPrintable(lines.first()));
        // What lay there is as it was: nothing was written into it, nothing made inside it.
        struct stat info;
        if (how.startsWith("fifo") || how == "orgfifo") {
            const QString fifo = how == "orgfifo" ? config + "/Gravitane.conf" : file;
            QVERIFY(::lstat(QFile::encodeName(fifo).constData(), &info) == 0);
            QVERIFY(S_ISFIFO(info.st_mode));
            if (reader >= 0) {
                char byte = 0;
                QCOMPARE(::read(reader, &byte, 1), ssize_t(0));
                ::close(reader);
            }
        } else if (how == "directory") {
            // The directory is still empty: nothing was made inside it.
            QCOMPARE(QDir(file).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList());
        } else if (how == "device") {
            // The link is still there and was not replaced by a regular file.
            QVERIFY(QFileInfo(file).isSymLink());
        }
    }

private:
    // Recurses until the stack runs out.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winfinite-recursion"
    static int overflow(int depth)
    {
        // Each call takes a 4096-byte volatile frame, so the stack runs out quickly.
        volatile char pad[4096];
        pad[0] = char(depth);
        // `pad` is read after the call returns, so the call cannot become a jump that reuses the
        // frame.
        return overflow(depth + 1) + pad[0];
    }
#pragma GCC diagnostic pop

    // Removed, with all files the tests left in it, when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Runs with a QCoreApplication; these tests need no GUI.
QTEST_GUILESS_MAIN(LoggingTest)
#include "logging_qtest.moc"
