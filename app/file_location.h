// Where a file the user chose lies, as the interface hands it over. File dialogs answer a
// "file://" URL, but Qt Quick's own dialog on Qt 6.4 answers a name typed into its "File name"
// field as a bare absolute path ("/home/me/spot1.tarvenaproj", a URL without a scheme), and QML
// code may pass a plain path too. Both forms name the same local file here; anything else (a
// relative path, another scheme such as "qrc:" or "http:") names none.
//
// Threads: any thread; no shared state.
#pragma once

#include <QString>
#include <QUrl>

namespace tarvena_app::file_location {

// The local path named by `location`: the local file of a "file:" URL, or the path of a URL
// without scheme and host whose path is absolute. Empty when it names no local file.
QString localPath(const QUrl &location);

// What lies at a path that is about to be written.
enum class Target {
    Missing,    // nothing (or nothing that can be looked at): the writer makes the file or fails
    Regular,    // a regular file (or a link to one): it would be replaced
    NotRegular, // a directory, a FIFO, a device, a socket, or a file of /proc or /sys
};

// Looks at `path` (following symbolic links) without opening it.
Target targetAt(const QString &path);

} // namespace tarvena_app::file_location
