/*
 * Gathers the machine figures the interface shows. The constructor fills every field, then starts
 * a repeating timer. Each timer tick calls refreshAvailableMemory through the stored reader:
 * either the injected one or the platform query. Static helpers format byte counts, read boolean
 * environment flags, and pick a thread count using fallbacks.
 */
#include "app/system_info.h"

#include <QDebug>
#include <QThread>

#include <thread>

#include "app/platform_info.h"

namespace tarvena_app {

namespace {

constexpr int kRefreshIntervalMs = 2000;
const char *const kDeveloperModeVariables[] = {"TARVENA_DEV_MODE", "GRAVITANE_DEV_MODE",
                                               "MORVIDE_DEV_MODE"};

} // namespace

SystemInfo::SystemInfo(MemoryReader availableMemory, QObject *parent)
    : QObject(parent), m_readAvailableMemory(std::move(availableMemory))
{
    // An empty reader is replaced here, so later calls never need to test for one.
    if (!m_readAvailableMemory)
        m_readAvailableMemory = [] { return quint64(platform::availablePhysicalMemory()); };
    m_developerMode = developerModeFromEnvironment();
    m_threadCount = measureThreadCount();
    m_totalMemoryBytes = platform::totalPhysicalMemory();
    m_totalMemoryText = formatGigabytes(m_totalMemoryBytes);
    // Read at construction because the timer's first timeout comes only after one full interval.
    m_availableMemoryBytes = m_readAvailableMemory();
    m_availableMemoryText = formatGigabytes(m_availableMemoryBytes);

    m_refreshTimer.setInterval(kRefreshIntervalMs);
    m_refreshTimer.setSingleShot(false);
    connect(&m_refreshTimer, &QTimer::timeout, this, &SystemInfo::refreshAvailableMemory);
    m_refreshTimer.start();
}

void SystemInfo::refreshAvailableMemory()
{
    const quint64 bytes = m_readAvailableMemory();
    const QString text = formatGigabytes(bytes);
    // Both values are compared, since a byte change can leave the rounded text the same; the
    // signal fires only when either one differs.
    if (text == m_availableMemoryText && bytes == m_availableMemoryBytes)
        return;
    m_availableMemoryText = text;
    m_availableMemoryBytes = bytes;
    emit availableMemoryChanged();
}

QString SystemInfo::formatGigabytes(quint64 bytes)
{
    if (bytes == 0)
        return QStringLiteral("—");
    // 8589934592 bytes is 8.0 and shows "8.0 GB"; 17179869184 is 16 and shows "16 GB"; 9.96 is
    // below 10 and shows "10.0 GB".
    const double gb = static_cast<double>(bytes) / 1073741824.0;
    return QStringLiteral("%1 GB").arg(gb, 0, 'f', gb < 10.0 ? 1 : 0);
}

bool SystemInfo::readEnvFlag(const char *name, bool *present)
{
    const QByteArray raw = qgetenv(name);
    // A variable that is set but empty counts as absent.
    if (present)
        *present = !raw.isEmpty();
    if (raw.isEmpty())
        return false;
    // " Yes " becomes "yes" and gives true; any other word, such as "2", gives false.
    const QByteArray word = raw.trimmed().toLower();
    return word == "1" || word == "true" || word == "yes" || word == "on";
}

bool SystemInfo::developerModeFromEnvironment()
{
    // The first variable with a value decides, even when it is false, and the rest are ignored;
    // the log line shows all three raw values.
    bool developerMode = true;
    for (const char *name : kDeveloperModeVariables) {
        bool present = false;
        const bool on = readEnvFlag(name, &present);
        if (present) {
            developerMode = on;
            break;
        }
    }
    qInfo().noquote() << "[devtools] compiled_in=1"
                      << "TARVENA_DEV_MODE=" << qEnvironmentVariable("TARVENA_DEV_MODE")
                      << "GRAVITANE_DEV_MODE=" << qEnvironmentVariable("GRAVITANE_DEV_MODE")
                      << "MORVIDE_DEV_MODE=" << qEnvironmentVariable("MORVIDE_DEV_MODE")
                      << "developerMode=" << (developerMode ? "true" : "false");
    return developerMode;
}

int SystemInfo::measureThreadCount()
{
    // The platform count is used when positive; otherwise Qt's, and the standard library's when
    // Qt's is below 1.
    int threads = platform::activeProcessorCount();
    if (threads > 0)
        return threads;
    threads = QThread::idealThreadCount();
    if (threads < 1)
        threads = static_cast<int>(std::thread::hardware_concurrency());
    // A final count of 0 or 1 is reported as 1.
    return threads < 2 ? 1 : threads;
}

} // namespace tarvena_app
