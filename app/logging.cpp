#include "app/logging.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvena_app::logging {

namespace {

constexpr const char *kLogFileName = "gravitane.log";
constexpr const char *kAppFolder = "Gravitane";

// --- crash-safe writer state: fixed storage, written before handlers are installed -----------
constexpr std::size_t kMaxPathBytes = 4096;
char g_crashPaths[2][kMaxPathBytes] = {};

// Opens a log file for appending, or answers -1. Only a regular file is taken: the open does not
// wait (O_NONBLOCK: a FIFO without a reader would block it until one comes) and the kind is
// judged on the open descriptor, so a FIFO or a device put at the path is never written to.
// Async-signal-safe (open, fstat, fcntl and close are).
int openForAppend(const char *path)
{
    const int fd = ::open(
        path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    // Writes to a regular file never wait anyway; the flag is dropped so none is cut short.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Writes all of `size` bytes unless the file refuses; async-signal-safe.
void writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        size -= std::size_t(written);
    }
}

// --- message handler state -------------------------------------------------------------------
struct LogFile {
    std::string path;
    int fd = -1;
    std::size_t size = 0;
};

std::mutex g_logMutex;
std::vector<LogFile> g_logFiles; // guarded by g_logMutex
std::size_t g_maxBytes = kDefaultMaxLogBytes;

bool openLogFile(LogFile &file)
{
    file.fd = openForAppend(file.path.c_str());
    if (file.fd < 0)
        return false;
    struct stat info;
    if (::fstat(file.fd, &info) != 0) {
        ::close(file.fd);
        file.fd = -1;
        return false;
    }
    file.size = std::size_t(info.st_size);
    return true;
}

// Moves a full file to "<path>.1" (replacing the older one) and starts a new one.
void rotate(LogFile &file)
{
    ::close(file.fd);
    file.fd = -1;
    const std::string older = file.path + ".1";
    ::rename(file.path.c_str(), older.c_str());
    openLogFile(file);
}

std::string ensureFolder(const QString &base)
{
    if (base.isEmpty())
        return std::string();
    const QString folder = QDir(base).filePath(QString::fromLatin1(kAppFolder));
    const QByteArray native = QFile::encodeName(folder);
    QDir().mkpath(base);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return std::string();
    struct stat info;
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::string();
    return (folder + QLatin1Char('/') + QString::fromLatin1(kLogFileName)).toStdString();
}

QString xdgFolder(const char *variable, const char *fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    const QString home = QDir::homePath();
    return home.isEmpty() ? QString() : QDir(home).filePath(QString::fromLatin1(fallbackUnderHome));
}

} // namespace

std::vector<std::string> defaultLogPaths()
{
    std::string path = ensureFolder(xdgFolder("XDG_STATE_HOME", ".local/state"));
    if (path.empty())
        path = ensureFolder(xdgFolder("XDG_DATA_HOME", ".local/share"));
    if (path.empty())
        return {};
    return {path};
}

const char *levelText(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "DEBUG";
    case QtWarningMsg:
        return "WARN";
    case QtCriticalMsg:
        return "ERROR";
    case QtFatalMsg:
        return "FATAL";
    case QtInfoMsg:
    default:
        return "INFO";
    }
}

QString formatLogLine(QtMsgType type, const QString &text)
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QStringLiteral(" [") +
           QLatin1String(levelText(type)) + QStringLiteral("] ") + text;
}

void setCrashLogPaths(const std::vector<std::string> &paths)
{
    for (std::size_t i = 0; i < 2; ++i) {
        g_crashPaths[i][0] = '\0';
        if (i < paths.size() && paths[i].size() < kMaxPathBytes)
            std::memcpy(g_crashPaths[i], paths[i].c_str(), paths[i].size() + 1);
    }
}

void writeCrashLine(const char *line)
{
    const std::size_t length = std::strlen(line);
    for (const char *path : g_crashPaths) {
        if (path[0] == '\0')
            continue;
        const int fd = openForAppend(path);
        if (fd < 0)
            continue;
        // One write for the line and its end, from a stack buffer; a longer line takes two.
        char buffer[1024];
        if (length + 1 <= sizeof(buffer)) {
            std::memcpy(buffer, line, length);
            buffer[length] = '\n';
            writeAll(fd, buffer, length + 1);
        } else {
            writeAll(fd, line, length);
            writeAll(fd, "\n", 1);
        }
        ::close(fd);
    }
}

std::size_t openLogFiles(const std::vector<std::string> &paths, std::size_t maxBytes)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_maxBytes = maxBytes;
    for (const std::string &path : paths) {
        LogFile file{path};
        if (!openLogFile(file))
            continue;
        if (file.size >= g_maxBytes)
            rotate(file);
        if (file.fd >= 0)
            g_logFiles.push_back(std::move(file));
    }
    return g_logFiles.size();
}

void closeLogFiles()
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    for (LogFile &file : g_logFiles)
        if (file.fd >= 0)
            ::close(file.fd);
    g_logFiles.clear();
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    const QByteArray line = (formatLogLine(type, text) + QLatin1Char('\n')).toUtf8();
    {
        std::lock_guard<std::mutex> lock(g_logMutex);
        if (!g_logFiles.empty()) {
            for (LogFile &file : g_logFiles) {
                if (file.fd < 0)
                    continue;
                if (file.size + std::size_t(line.size()) > g_maxBytes && file.size > 0)
                    rotate(file);
                if (file.fd < 0)
                    continue;
                writeAll(file.fd, line.constData(), std::size_t(line.size()));
                file.size += std::size_t(line.size());
            }
            if (type == QtFatalMsg)
                std::abort();
            return;
        }
    }
    writeCrashLine(line.chopped(1).constData());
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace tarvena_app::logging
