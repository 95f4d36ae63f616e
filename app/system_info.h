#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace tarvena_app {

// The figures about the machine that the interface shows: processor threads, total and available
// physical memory, and developer mode. Everything but the available memory is taken once, at
// construction; the available memory is refreshed every two seconds. Interface thread only.
class SystemInfo : public QObject
{
    Q_OBJECT

public:
    // Answers the available physical memory in bytes, 0 when unknown.
    using MemoryReader = std::function<quint64()>;

    // `availableMemory` replaces the system query (tests); an empty one reads /proc/meminfo.
    explicit SystemInfo(MemoryReader availableMemory = {}, QObject *parent = nullptr);

    int threadCount() const { return m_threadCount; }
    bool developerMode() const { return m_developerMode; }
    QString totalMemoryText() const { return m_totalMemoryText; }
    quint64 totalMemoryBytes() const { return m_totalMemoryBytes; }
    QString availableMemoryText() const { return m_availableMemoryText; }
    quint64 availableMemoryBytes() const { return m_availableMemoryBytes; }

    // Reads the available memory again; emits availableMemoryChanged when the count or its text
    // changed.
    void refreshAvailableMemory();

    // Byte count as shown to the user: "—" for 0, else GB of 2^30 bytes with one decimal below 10.
    static QString formatGigabytes(quint64 bytes);
    // A boolean environment variable: true for 1, true, yes, on (blanks and case ignored).
    // `present` tells whether the variable had a value at all.
    static bool readEnvFlag(const char *name, bool *present);
    // The first developer-mode variable with a value decides; none set means on. Logs the
    // variables it read.
    static bool developerModeFromEnvironment();
    // Processors this process may run on, with Qt's and the standard library's counts as
    // fallbacks; at least 1.
    static int measureThreadCount();

signals:
    void availableMemoryChanged();

private:
    MemoryReader m_readAvailableMemory;
    int m_threadCount = 1;
    bool m_developerMode = true;
    QString m_totalMemoryText;
    quint64 m_totalMemoryBytes = 0;
    QString m_availableMemoryText;
    quint64 m_availableMemoryBytes = 0;
    QTimer m_refreshTimer;
};

} // namespace tarvena_app
