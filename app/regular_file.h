// Reading a file the user chose, safely: only a regular file on a disk file system is read, it is
// opened without blocking (a FIFO without a writer does not hang the caller) and its kind is
// judged on the open descriptor, not on the path, and at most a given number of bytes is read.
//
// Threads: any thread; no shared state.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarvena_app::regular_file {

enum class ReadStatus {
    Ok,
    Missing,    // nothing at the path
    OpenFailed, // open(2) or fstat(2) failed; `error` holds errno
    NotRegular, // a FIFO, a device, a directory, a socket or a /proc or /sys file
    TooLarge,   // more than the allowed bytes; `size` holds the size seen
    ReadFailed, // read(2) failed; `error` holds errno
};

struct ReadResult {
    ReadStatus status = ReadStatus::OpenFailed;
    QByteArray bytes; // the whole content when status is Ok
    int error = 0;    // errno of a failed system call
    qint64 size = 0;  // bytes seen (TooLarge: at least maxBytes + 1)
};

// Reads the whole file at the local path `path` when it holds at most `maxBytes` bytes.
ReadResult read(const QString &path, qint64 maxBytes);

} // namespace tarvena_app::regular_file
