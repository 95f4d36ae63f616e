#include "app/regular_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace tarvena_app::regular_file {

namespace {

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

ReadResult read(const QString &path, qint64 maxBytes)
{
    ReadResult result;
    const QByteArray nativePath = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.error = errno;
        result.status = result.error == ENOENT ? ReadStatus::Missing : ReadStatus::OpenFailed;
        return result;
    }
    const FdCloser closer{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        result.error = errno;
        return result;
    }
    if (!S_ISREG(info.st_mode) || onPseudoFileSystem(fd)) {
        result.status = ReadStatus::NotRegular;
        return result;
    }
    if (info.st_size > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.size = info.st_size;
        return result;
    }

    // The size seen by fstat may be stale: read at most one byte past the limit and judge by
    // what arrived.
    QByteArray bytes;
    bytes.resize(std::min<qint64>(maxBytes, std::max<qint64>(info.st_size, 4096)) + 1);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > maxBytes)
                break;
            bytes.resize(std::min<qint64>(maxBytes + 1, bytes.size() * 2));
        }
        const ssize_t got = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result.error = errno;
            result.status = ReadStatus::ReadFailed;
            return result;
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > maxBytes) {
        result.status = ReadStatus::TooLarge;
        result.size = std::max<qint64>(qint64(info.st_size), total);
        return result;
    }
    bytes.truncate(total);
    result.bytes = std::move(bytes);
    result.size = total;
    result.status = ReadStatus::Ok;
    return result;
}

} // namespace tarvena_app::regular_file
