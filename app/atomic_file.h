// Writing a file the user chose in one step: the bytes go to a new file beside it, which takes the
// old one's place (rename) only once every byte is written and on the disk. Until then, and
// whenever a step fails, the old file stays as it was and the new one is removed. A failure keeps
// the system's error number, so the user can be told why (file_errors.h): a disk that fills up
// while the project is written answers ENOSPC, not a generic "could not write".
//
// As the platform's atomic save file does: a symbolic link is followed (the file it points to is
// replaced, the link stays); an existing file that may not be written is not replaced (EACCES);
// the new file keeps the old file's permission bits, or gets those of a new file (umask).
//
// Threads: an object is used by one thread at a time; the write seam is process-wide.
#pragma once

#include <QIODevice>
#include <QString>

#include <sys/types.h>

namespace tarvena_app {

class AtomicFile : public QIODevice
{
public:
    explicit AtomicFile(const QString &path);
    // Removes the new file when it was not committed.
    ~AtomicFile() override;

    // Creates the new file beside the target; false on failure (error() tells why).
    bool open(OpenMode mode = WriteOnly) override;
    void close() override;
    bool isSequential() const override { return true; }

    // Puts the written bytes on the disk and replaces the target with them; false on failure (or
    // after a failed write), which leaves the target as it was.
    bool commit();

    // The errno of the first step that failed; 0 while none did.
    int error() const { return m_error; }

    // Replaces write(2) for every file written here, to let a test fill the disk; null restores
    // the system call.
    using WriteCall = ssize_t (*)(int fd, const void *data, size_t size);
    static void setWriteCallForTests(WriteCall call);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void fail(int error);
    void discard();

    QString m_path;      // as given
    QString m_finalPath; // the file that is replaced (links followed)
    QByteArray m_newPath;
    int m_fd = -1;
    int m_error = 0;
    bool m_committed = false;
};

} // namespace tarvena_app
