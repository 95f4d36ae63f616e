#include "app/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvena_app {

namespace {

std::atomic<AtomicFile::WriteCall> g_writeCall{nullptr};

ssize_t writeCall(int fd, const void *data, size_t size)
{
    const AtomicFile::WriteCall call = g_writeCall.load();
    return call ? call(fd, data, size) : ::write(fd, data, size);
}

// The file a save to `path` replaces: symbolic links followed as far as they go, even to a file
// that does not exist yet. A chain that never ends is given back unresolved; opening the new
// file beside it then reports the loop.
QString finalPathOf(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// The folder of `path`, for syncing the rename.
QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

} // namespace

AtomicFile::AtomicFile(const QString &path) : m_path(path) {}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::setWriteCallForTests(WriteCall call)
{
    g_writeCall.store(call);
}

bool AtomicFile::open(OpenMode mode)
{
    if (isOpen() || !(mode & WriteOnly) || (mode & (ReadOnly | Append))) {
        fail(EINVAL);
        return false;
    }
    m_error = 0;
    m_committed = false;
    m_finalPath = finalPathOf(m_path);
    const QByteArray finalPath = QFile::encodeName(m_finalPath);

    // An existing file that may not be written is not replaced behind its back.
    struct stat existing;
    const bool exists = ::stat(finalPath.constData(), &existing) == 0;
    if (exists && ::access(finalPath.constData(), W_OK) != 0) {
        fail(errno);
        return false;
    }

    // A new name beside the target; created with the mode of a new file (umask applies).
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_newPath = finalPath + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        m_fd = ::open(m_newPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                      0666);
        if (m_fd >= 0 || errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int error = errno;
        m_newPath.clear();
        fail(error);
        return false;
    }
    if (exists)
        ::fchmod(m_fd, existing.st_mode & 07777);
    QIODevice::open(mode | Unbuffered);
    return true;
}

qint64 AtomicFile::readData(char *, qint64)
{
    return -1;
}

qint64 AtomicFile::writeData(const char *data, qint64 size)
{
    if (m_fd < 0 || m_error != 0)
        return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = writeCall(m_fd, data + done, size_t(size - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
            return -1;
        }
        if (written == 0) { // a device that takes nothing more counts as full
            fail(ENOSPC);
            return -1;
        }
        done += written;
    }
    return done;
}

bool AtomicFile::commit()
{
    if (m_fd < 0 || m_error != 0) {
        if (m_error == 0)
            fail(EBADF);
        discard();
        return false;
    }
    // Some file systems report a full disk only when the data reaches it, at sync or close.
    if (::fsync(m_fd) != 0) {
        fail(errno);
        discard();
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        fail(errno);
        discard();
        return false;
    }
    const QByteArray finalPath = QFile::encodeName(m_finalPath);
    if (::rename(m_newPath.constData(), finalPath.constData()) != 0) {
        fail(errno);
        discard();
        return false;
    }
    m_committed = true;
    m_newPath.clear();
    // The rename itself reaches the disk with the folder; a folder that cannot be synced changes
    // nothing about the file.
    const int folder = ::open(folderOf(finalPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    QIODevice::close();
    return true;
}

void AtomicFile::close()
{
    discard();
}

void AtomicFile::fail(int error)
{
    if (m_error == 0)
        m_error = error != 0 ? error : EIO;
    setErrorString(qt_error_string(m_error));
}

void AtomicFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_committed && !m_newPath.isEmpty())
        ::unlink(m_newPath.constData());
    m_newPath.clear();
    if (isOpen())
        QIODevice::close();
}

} // namespace tarvena_app
