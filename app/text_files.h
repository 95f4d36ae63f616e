#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace tarvena_app::text_files {

// Largest file readTextFile accepts, in bytes.
constexpr qint64 kMaxReadBytes = 2 * 1024 * 1024;

// Reads a local text file the user chose: {"ok", "error", "text"}. Only a regular file on a
// disk file system is read (a FIFO, a device, a directory or a /proc file is refused at once);
// at most kMaxReadBytes + 1 bytes are read, and a file with more is refused. CR LF reads as LF;
// the bytes are decoded as UTF-8 with replacement characters. Errors are sentences translated in
// the context "AppController"; a failed open or read carries the system's reason.
QVariantMap readTextFile(const QUrl &fileUrl);

// Writes `text` as UTF-8, unchanged, to a local file through an atomic save (atomic_file.h):
// {"ok", "error"}. A failure leaves an existing file as it was and nothing partial behind; errors
// are translated in the context "AppController" and carry the system's reason ("Failed to save
// file: No space left on device").
QVariantMap saveTextFile(const QUrl &fileUrl, const QString &text);

// The text of a built-in resource. "qrc:/x", ":/x" and "/x" (blanks around ignored) all name
// ":/x". Anything else, or a resource that cannot be opened, logs a warning and answers "".
QString readTextResource(const QString &path);

} // namespace tarvena_app::text_files
