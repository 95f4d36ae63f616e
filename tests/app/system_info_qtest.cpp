/*
 * Checks how SystemInfo formats memory figures, how it chooses developer mode from environment
 * variables, when its available-memory refresh emits a signal, and how /proc/meminfo text is
 * parsed. SystemInfo is given a callable that answers the available byte count, so most tests feed
 * it fixed or changing numbers; only thisMachineHasAvailableMemory asks the platform.
 */
#include "app/platform_info.h"
#include "app/system_info.h"

#include <QSignalSpy>
#include <QtTest>

using tarvena_app::SystemInfo;

class SystemInfoTest : public QObject
{
    Q_OBJECT

private slots:
    // Bytes are divided by 1024³. Below ten one decimal is shown: 6442450944 is 6.0, and
    // 10700000000 is about 9.97, which reads 10.0. From 10737418240 (exactly 10) up, whole numbers
    // are shown, so 17000000000 (about 15.8) reads 16. Zero reads as a dash, but one byte reads
    // 0.0 GB.
    void formatsByteCounts_data()
    {
        QTest::addColumn<qulonglong>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0ull << "—";
        QTest::newRow("one byte") << 1ull << "0.0 GB";
        QTest::newRow("six") << 6442450944ull << "6.0 GB";
        QTest::newRow("just below ten") << 10700000000ull << "10.0 GB";
        QTest::newRow("ten") << 10737418240ull << "10 GB";
        QTest::newRow("sixteen") << 17000000000ull << "16 GB";
    }
    void formatsByteCounts()
    {
        QFETCH(qulonglong, bytes);
        QFETCH(QString, text);
        QCOMPARE(SystemInfo::formatGigabytes(bytes), text);
    }

    // The first of the three variables that is set decides, even when it holds only blanks, which
    // count as no. Trimmed values in any case, like " Yes " or "ON", mean yes; "off" and unknown
    // words mean no. With none set, developer mode is on.
    void firstDeveloperVariableWithAValueDecides_data()
    {
        QTest::addColumn<QByteArray>("tarvena");
        QTest::addColumn<QByteArray>("gravitane");
        QTest::addColumn<QByteArray>("morvide");
        QTest::addColumn<bool>("developerMode");
        QTest::newRow("none set") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("second says yes")
            << QByteArray() << QByteArray(" Yes ") << QByteArray("0") << true;
        QTest::newRow("first says off")
            << QByteArray("off") << QByteArray("1") << QByteArray() << false;
        QTest::newRow("blanks only")
            << QByteArray("   ") << QByteArray("1") << QByteArray() << false;
        QTest::newRow("third says ON") << QByteArray() << QByteArray() << QByteArray("ON") << true;
        QTest::newRow("unknown word")
            << QByteArray("maybe") << QByteArray() << QByteArray() << false;
    }
    void firstDeveloperVariableWithAValueDecides()
    {
        QFETCH(QByteArray, tarvena);
        QFETCH(QByteArray, gravitane);
        QFETCH(QByteArray, morvide);
        QFETCH(bool, developerMode);
        const auto set = [](const char *name, const QByteArray &value) {
            // A null QByteArray unsets the variable; any other value, blanks included, sets it.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("TARVENA_DEV_MODE", tarvena);
        set("GRAVITANE_DEV_MODE", gravitane);
        set("MORVIDE_DEV_MODE", morvide);
        QCOMPARE(SystemInfo::developerModeFromEnvironment(), developerMode);
        // An instance built with a dummy memory query must report the same mode as the static
        // reading.
        QCOMPARE(SystemInfo([] { return quint64(0); }).developerMode(), developerMode);
        // Unset afterwards so that no row's values leak into the next row or into later tests.
        for (const char *name : {"TARVENA_DEV_MODE", "GRAVITANE_DEV_MODE", "MORVIDE_DEV_MODE"})
            qunsetenv(name);
    }

    // The signal follows the byte count, not the text. A refresh with the same count stays silent.
    // One more byte changes the count but not the "6.0 GB" text, and it still emits. A failed
    // query (0) emits and shows a dash. Refreshing leaves the total text as it was.
    void refreshAnnouncesOnlyChangedFigures()
    {
        quint64 available = 6442450944ull;
        SystemInfo info([&] { return available; });
        QVERIFY(info.threadCount() >= 1);
        QCOMPARE(info.availableMemoryText(), QString("6.0 GB"));
        QSignalSpy changed(&info, &SystemInfo::availableMemoryChanged);
        info.refreshAvailableMemory();
        QCOMPARE(changed.count(), 0);
        available += 1; // same text, different count
        info.refreshAvailableMemory();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(info.availableMemoryBytes(), available);
        available = 0; // the query failed
        info.refreshAvailableMemory();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(info.availableMemoryText(), QString("—"));
        const QString total = info.totalMemoryText();
        info.refreshAvailableMemory();
        QCOMPARE(info.totalMemoryText(), total);
    }

    // Kernels without MemAvailable (before 3.14, some containers) still give a figure.
    void availableMemoryFallsBackWithoutMemAvailable_data()
    {
        QTest::addColumn<QByteArray>("meminfo");
        QTest::addColumn<quint64>("bytes");
        const QByteArray head = "MemTotal:       16000000 kB\nMemFree:         1000 kB\n";
        // MemAvailable wins when present. Without it, MemFree plus Buffers plus Cached is used:
        // 1000 + 200 + 30 = 1230 kB, with SwapCached left out. kB are multiplied by 1024, and
        // without MemFree the answer is 0.
        QTest::newRow("MemAvailable") << head + "MemAvailable:    5000 kB\nBuffers: 200 kB\n"
                                      << quint64(5000 * 1024);
        QTest::newRow("free, buffers and cached")
            << head + "Buffers:          200 kB\nCached:           30 kB\nSwapCached: 7 kB\n"
            << quint64(1230 * 1024);
        QTest::newRow("free alone") << head << quint64(1000 * 1024);
        QTest::newRow("neither") << QByteArray("MemTotal: 16000000 kB\n") << quint64(0);
        QTest::newRow("empty") << QByteArray() << quint64(0);
    }
    void availableMemoryFallsBackWithoutMemAvailable()
    {
        QFETCH(QByteArray, meminfo);
        QFETCH(quint64, bytes);
        QCOMPARE(quint64(tarvena_app::platform::availableMemoryFromMeminfo(
                     std::string_view(meminfo.constData(), std::size_t(meminfo.size())))),
                 bytes);
    }

    void thisMachineHasAvailableMemory()
    {
        QVERIFY(tarvena_app::platform::availablePhysicalMemory() > 0);
        QVERIFY(tarvena_app::platform::totalPhysicalMemory() > 0);
    }
};

QTEST_GUILESS_MAIN(SystemInfoTest)
#include "system_info_qtest.moc"
