#include "app/system_info.h"

#include <QSignalSpy>
#include <QtTest>

using tarvena_app::SystemInfo;

class SystemInfoTest : public QObject
{
    Q_OBJECT

private slots:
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
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("TARVENA_DEV_MODE", tarvena);
        set("GRAVITANE_DEV_MODE", gravitane);
        set("MORVIDE_DEV_MODE", morvide);
        QCOMPARE(SystemInfo::developerModeFromEnvironment(), developerMode);
        QCOMPARE(SystemInfo([] { return quint64(0); }).developerMode(), developerMode);
        for (const char *name : {"TARVENA_DEV_MODE", "GRAVITANE_DEV_MODE", "MORVIDE_DEV_MODE"})
            qunsetenv(name);
    }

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
};

QTEST_GUILESS_MAIN(SystemInfoTest)
#include "system_info_qtest.moc"
