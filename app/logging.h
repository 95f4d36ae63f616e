// The program's log: time-stamped lines in per-user log files, written by the Qt message handler
// under a lock, and a crash-safe writer that the crash handlers use.
//
// Files: $XDG_STATE_HOME/Gravitane/gravitane.log (~/.local/state when unset). When that folder
// cannot be made, $XDG_DATA_HOME/Gravitane/gravitane.log (~/.local/share) takes its place. Files
// are opened without following a symbolic link, created private to the user, and rotated once
// (to gravitane.log.1) when they grow past the size cap. Only a regular file is written: a FIFO,
// a device or anything else at a log path is refused at once, without waiting for a reader, and
// messages then go to standard error.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <string>
#include <vector>

namespace tarvena_app::logging {

// Size at which a log file is moved to "<name>.1" and started again.
constexpr std::size_t kDefaultMaxLogBytes = 4 * 1024 * 1024;

// Where the log goes for this user; creates the folder (mode 0700). Answers the file paths in
// the order they are written, empty when no folder could be made.
std::vector<std::string> defaultLogPaths();

// The level text of a message type: DEBUG, INFO, WARN, ERROR, FATAL.
const char *levelText(QtMsgType type);

// "<ISO local time with ms> [<level>] <text>".
QString formatLogLine(QtMsgType type, const QString &text);

// --- crash-safe writer ------------------------------------------------------------------------

// Fixes the files the crash-safe writer appends to (at most two; longer paths are dropped). Call
// before any crash handler can run; the paths are copied into static storage.
void setCrashLogPaths(const std::vector<std::string> &paths);

// Appends `line` and a line end to each crash log file: each file is opened anew (not following
// a symbolic link), written in one call and closed. Async-signal-safe: no allocation, no lock.
void writeCrashLine(const char *line);

// --- log files and the message handler -------------------------------------------------------

// Opens the log files for appending. Returns how many opened.
std::size_t openLogFiles(const std::vector<std::string> &paths,
                         std::size_t maxBytes = kDefaultMaxLogBytes);

// Closes the log files under the log lock; later messages take the crash-safe path.
void closeLogFiles();

// The handler to install with qInstallMessageHandler: writes the line to every open log file
// under the log lock, or with the crash-safe writer when none is open; a fatal message then
// aborts.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

} // namespace tarvena_app::logging
