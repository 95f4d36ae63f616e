#include "app/regular_file.h"

#include <QFile>

#include <algorithm>
#include <thread>
#include <vector>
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

// Files at least this large are read by several threads at once: copying from the page cache
// (and the first touch of the buffer's pages) then runs on as many cores.
constexpr qint64 kParallelReadBytes = qint64(32) << 20;
constexpr unsigned kMaxReadThreads = 8;

// Reads bytes [0, size) of `fd` into `data` in parallel parts. Answers 0 when every part came
// whole, -1 when the file ended early (it shrank meanwhile), else the errno of a failed read.
int readInParallel(int fd, char *data, qint64 size)
{
    const unsigned threads =
        std::clamp(std::thread::hardware_concurrency(), 1u, kMaxReadThreads);
    const qint64 part = (size + threads - 1) / threads;
    std::vector<int> outcome(threads, 0);
    const auto readPart = [&](unsigned k) {
        qint64 at = std::min<qint64>(size, qint64(k) * part);
        const qint64 end = std::min<qint64>(size, at + part);
        while (at < end) {
            const ssize_t got = ::pread(fd, data + at, size_t(end - at), off_t(at));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                outcome[k] = got < 0 ? errno : -1;
                return;
            }
            at += got;
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    for (unsigned k = 1; k < threads; ++k)
        workers.emplace_back(readPart, k);
    readPart(0);
    for (std::thread &worker : workers)
        worker.join();
    int result = 0;
    for (const int o : outcome) {
        if (o > 0)
            return o;
        if (o < 0)
            result = o;
    }
    return result;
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
    if (info.st_size >= kParallelReadBytes) {
        const int failed = readInParallel(fd, bytes.data(), qint64(info.st_size));
        if (failed > 0) {
            result.error = failed;
            result.status = ReadStatus::ReadFailed;
            return result;
        }
        // Whole: go on after it (the file may have grown); cut short: read it again in order.
        total = failed == 0 ? qint64(info.st_size) : 0;
        if (::lseek(fd, off_t(total), SEEK_SET) < 0) {
            result.error = errno;
            result.status = ReadStatus::ReadFailed;
            return result;
        }
    }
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
