#include "app/file_location.h"

#include <QDir>
#include <QFile>

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace tarvena_app::file_location {

QString localPath(const QUrl &location)
{
    if (!location.isValid())
        return QString();
    if (location.isLocalFile())
        return location.toLocalFile();
    if (!location.scheme().isEmpty() || !location.host().isEmpty())
        return QString();
    // A bare path was parsed as a URL: a "?" or "#" in a file name split it into a query or a
    // fragment, which belong to the name.
    QString path = location.path(QUrl::FullyDecoded);
    if (location.hasQuery())
        path += QLatin1Char('?') + location.query(QUrl::FullyDecoded);
    if (location.hasFragment())
        path += QLatin1Char('#') + location.fragment(QUrl::FullyDecoded);
    return QDir::isAbsolutePath(path) ? path : QString();
}

Target targetAt(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    // A path that cannot be looked at is left to the writer, which reports its own error.
    if (::stat(native.constData(), &info) != 0)
        return Target::Missing;
    if (!S_ISREG(info.st_mode))
        return Target::NotRegular;
    struct statfs fs;
    if (::statfs(native.constData(), &fs) == 0 &&
        (fs.f_type == PROC_SUPER_MAGIC || fs.f_type == SYSFS_MAGIC))
        return Target::NotRegular;
    return Target::Regular;
}

} // namespace tarvena_app::file_location
