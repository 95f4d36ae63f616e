#include "app/text_files.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace tarvena_app::text_files {

namespace {

const QString kOk = QStringLiteral("ok");
const QString kError = QStringLiteral("error");
const QString kText = QStringLiteral("text");

QString saveError(const char *text)
{
    return QCoreApplication::translate("AppController", text);
}

// Closes a POSIX descriptor when it goes out of scope.
struct FdCloser {
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Kernel file systems whose "regular" files have no real size or never end.
bool onPseudoFileSystem(int fd)
{
    struct statfs fs;
    if (::fstatfs(fd, &fs) != 0)
        return false;
    return fs.f_type == PROC_SUPER_MAGIC || fs.f_type == SYSFS_MAGIC;
}

} // namespace

QVariantMap readTextFile(const QUrl &fileUrl)
{
    QVariantMap answer{{kOk, false}, {kError, QString()}, {kText, QString()}};
    const auto fail = [&answer](const QString &error) {
        answer.insert(kError, error);
        return answer;
    };
    if (!fileUrl.isValid())
        return fail(QStringLiteral("Invalid file URL."));
    if (!fileUrl.isLocalFile())
        return fail(QStringLiteral("Only local files are supported."));
    const QString path = fileUrl.toLocalFile();
    if (path.trimmed().isEmpty())
        return fail(QStringLiteral("Empty file path."));
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("File does not exist."));

    // Opened without blocking, so a FIFO without a writer does not hang; the kind of file is
    // checked on the open descriptor, not on the path.
    const QByteArray nativePath = QFile::encodeName(path);
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(QStringLiteral("Failed to open file: %1").arg(qt_error_string(errno)));
    const FdCloser closer{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return fail(QStringLiteral("Failed to open file: %1").arg(qt_error_string(errno)));
    if (!S_ISREG(info.st_mode) || onPseudoFileSystem(fd))
        return fail(QStringLiteral("Not a regular file."));

    // The size seen by fstat may be stale: read at most one byte past the limit and judge by
    // what arrived.
    QByteArray bytes;
    bytes.resize(kMaxReadBytes + 1);
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(QStringLiteral("Failed to read file: %1").arg(qt_error_string(errno)));
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > kMaxReadBytes)
        return fail(QStringLiteral("File is too large (%1 bytes).")
                        .arg(std::max<qint64>(qint64(info.st_size), total)));
    bytes.truncate(total);
    bytes.replace("\r\n", "\n");
    answer.insert(kText, QString::fromUtf8(bytes));
    answer.insert(kOk, true);
    return answer;
}

QVariantMap saveTextFile(const QUrl &fileUrl, const QString &text)
{
    QVariantMap answer{{kOk, false}, {kError, QString()}};
    if (!fileUrl.isValid() || !fileUrl.isLocalFile()) {
        answer.insert(kError,
                      saveError(QT_TRANSLATE_NOOP("AppController", "Invalid/non-local file URL")));
        return answer;
    }
    const QString path = fileUrl.toLocalFile();
    if (path.isEmpty()) {
        answer.insert(kError, saveError(QT_TRANSLATE_NOOP("AppController", "Empty file path")));
        return answer;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        answer.insert(kError,
                      saveError(QT_TRANSLATE_NOOP("AppController", "Failed to open file: %1"))
                          .arg(file.errorString()));
        return answer;
    }
    file.write(text.toUtf8());
    if (!file.commit()) {
        answer.insert(kError,
                      saveError(QT_TRANSLATE_NOOP("AppController", "Failed to save file: %1"))
                          .arg(file.errorString()));
        return answer;
    }
    answer.insert(kOk, true);
    return answer;
}

QString readTextResource(const QString &path)
{
    QString resource = path.trimmed();
    if (resource.startsWith(QLatin1String("qrc:/")))
        resource = QStringLiteral(":/") + resource.mid(5);
    else if (resource.startsWith(QLatin1Char('/')))
        resource.prepend(QLatin1Char(':'));
    if (!resource.startsWith(QLatin1String(":/"))) {
        qWarning().noquote() << "readTextResource: not a Qt resource path:" << path;
        return QString();
    }
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "readTextResource: failed to open:" << resource;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace tarvena_app::text_files
