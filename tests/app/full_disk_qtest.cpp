// Saving onto a disk that fills up, through the real controller: a project save and a range
// export both fail saying why in the system's words ("No space left on device"), the file that
// was there before stays as it was, and nothing half-written is left beside it.
//
// The disk is a real one where the machine lets a test have it: a 64 KiB tmpfs mounted in a user
// and mount namespace of a child process of its own. Everywhere (CI's machine may allow no
// namespace) the same happens with a disk that refuses every byte past 64 KiB, through the
// writer's seam for the write call.
#include "app/app_controller.h"
#include "app/atomic_file.h"

#include <QDir>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using tarvena_app::AppController;
using tarvena_app::AtomicFile;

namespace {

constexpr qint64 kDiskBytes = 64 * 1024;

// A disk of kDiskBytes: write(2) until the bytes written by this process pass it, then ENOSPC.
qint64 g_written = 0;
ssize_t fillingWrite(int fd, const void *data, size_t size)
{
    const qint64 room = kDiskBytes - g_written;
    if (room <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = ::write(fd, data, size_t(std::min<qint64>(room, qint64(size))));
    if (written > 0)
        g_written += written;
    return written;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Fills `folder` with an earlier project and an earlier export, then saves a project and an
// export too large for the disk over them. Answers what a user would see and find.
QVariantMap saveOntoAFullDisk(const QString &folder)
{
    const QString project = folder + "/spot.tarvenaproj";
    const QString ranges = folder + "/ranges.json";
    AppController c;
    const bool earlierSaved = c.saveProject(QUrl::fromLocalFile(project), {{"boardText", "Ks Qh 7d"}});
    const QByteArray earlierProject = readBytes(project);
    const bool earlierExported = writeBytes(ranges, R"({"oop": []})");

    // A record above the disk's 64 KiB, each text within what a project may hold: both ranges
    // and every list of sizes as long as such a text can be.
    const QString large(200000, QChar('A'));
    QVariantMap record{{"boardText", "Ks Qh 7d"},
                       {"oopRangeText", QString(32768, QChar('A'))},
                       {"ipRangeText", QString(32768, QChar('A'))}};
    for (const QString seat : {"oop", "ip"})
        for (const QString street : {"Flop", "Turn", "River"})
            for (const QString kind : {"Bet", "Raise"})
                record.insert(seat + street + kind + "SizesText", QString(1024, QChar('5')));
    const bool saved = c.saveProject(QUrl::fromLocalFile(project), record);
    const QVariantMap exported = c.saveTextFile(QUrl::fromLocalFile(ranges), large);
    return {{"earlier", earlierSaved && earlierExported && !earlierProject.isEmpty()},
            {"saved", saved},
            {"saveError", c.lastProjectError()},
            {"projectKept", readBytes(project) == earlierProject},
            {"exported", exported.value("ok")},
            {"exportError", exported.value("error")},
            {"exportKept", readBytes(ranges) == R"({"oop": []})"},
            {"files", QDir(folder).entryList(QDir::Files | QDir::Hidden)}};
}

// Runs saveOntoAFullDisk in a child process on a 64 KiB tmpfs mounted over `folder` in a user
// and mount namespace of its own. Answers its findings, or an empty map when the machine allows
// no such namespace or mount.
QVariantMap saveOntoASmallTmpfs(const QString &folder)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        const auto put = [](const char *file, const QByteArray &text) {
            const int fd = ::open(file, O_WRONLY);
            const bool ok = fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) ==
                                           ssize_t(text.size());
            if (fd >= 0)
                ::close(fd);
            return ok;
        };
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            ::_exit(77);
        put("/proc/self/setgroups", "deny");
        if (!put("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
            !put("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1") ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tarvena-test", QFile::encodeName(folder).constData(), "tmpfs", 0,
                    "size=64k") != 0)
            ::_exit(77);
        const QByteArray found =
            QJsonDocument::fromVariant(saveOntoAFullDisk(folder)).toJson(QJsonDocument::Compact);
        const bool sent =
            ::write(pipe[1], found.constData(), size_t(found.size())) == ssize_t(found.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    QByteArray found;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        found.append(buffer, got);
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return QJsonDocument::fromJson(found).toVariant().toMap();
}

} // namespace

class FullDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneFullDiskTest");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.warning=false"));
    }

    void savingOntoAFullDiskSaysWhyAndKeepsTheEarlierFiles_data()
    {
        QTest::addColumn<bool>("tmpfs");
        QTest::newRow("a 64 KiB tmpfs") << true;
        QTest::newRow("a disk that refuses writes past 64 KiB") << false;
    }
    void savingOntoAFullDiskSaysWhyAndKeepsTheEarlierFiles()
    {
        QFETCH(bool, tmpfs);
        const QString folder = m_dir.filePath(tmpfs ? "tmpfs" : "seam");
        QVERIFY(QDir().mkpath(folder));
        QVariantMap found;
        if (tmpfs) {
            found = saveOntoASmallTmpfs(folder);
            if (found.isEmpty())
                QSKIP("this machine gives a test no user and mount namespace with a tmpfs; the "
                      "failing-write row covers it");
        } else {
            g_written = 0;
            AtomicFile::setWriteCallForTests(fillingWrite);
            found = saveOntoAFullDisk(folder);
            AtomicFile::setWriteCallForTests(nullptr);
        }
        QCOMPARE(found.value("earlier").toBool(), true);
        QCOMPARE(found.value("saved").toBool(), false);
        QCOMPARE(found.value("saveError").toString(),
                 QString("Failed to save file: No space left on device"));
        QCOMPARE(found.value("projectKept").toBool(), true);
        QCOMPARE(found.value("exported").toBool(), false);
        QCOMPARE(found.value("exportError").toString(),
                 QString("Failed to save file: No space left on device"));
        QCOMPARE(found.value("exportKept").toBool(), true);
        QCOMPARE(found.value("files").toStringList(),
                 (QStringList{"ranges.json", "spot.tarvenaproj"}));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(FullDiskTest)
#include "full_disk_qtest.moc"
