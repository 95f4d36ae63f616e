// Stored settings that cannot be read are never written over, in the real window: a settings
// file cut short in the middle of its settings profiles, with a Custom range list that is cut
// short too. At start-up the readable profile and range are in use, the user is told once, and
// the file is left byte for byte as it was. Saving a profile through the setup page's dialog then
// keeps the damaged profile text aside under a dated key before the new list is written; the
// range list, which the user did not change, stays as it was.
//
// With TARVENA_SCREENSHOT_DIR set (under Xvfb), the message is saved as
// settings-kept-aside.png.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSettings>
#include <QtTest>

#include "main_window_harness.h"
#include "page_drivers.h"

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QStringList namesOf(const QVariantList &list)
{
    QStringList names;
    for (const QVariant &entry : list)
        names << entry.toMap().value("name").toString();
    return names;
}

} // namespace

class SettingsKeptAsideTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneKeptAsideTest");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void aFileCutShortIsKeptAndToldOnce()
    {
        MainWindowHarness h; // its own settings folder from here on
        const QString customRanges = QStringLiteral(
            "[{\"id\":\"a\",\"type\":\"range\",\"name\":\"BTN open\",\"value\":\"AA, KK\"},"
            "{\"id\":\"b\",\"type\":\"fo");
        QString path;
        {
            QSettings settings;
            settings.setValue("ranges/oopCustomRangesJson", customRanges);
            const QJsonArray profiles{
                QJsonObject{{"id", "p1"},
                            {"name", "Deep 200bb"},
                            {"createdAt", "2026-01-02T10:00:00.000Z"},
                            {"data", QJsonObject{{"starting_pot", 200}}}},
                QJsonObject{{"id", "p2"}, {"name", "Shallow 40bb"}, {"data", QJsonObject{}}}};
            settings.setValue(
                "settings_profiles/profilesJson",
                QString::fromUtf8(QJsonDocument(profiles).toJson(QJsonDocument::Compact)));
            settings.setValue("ui/accentHex", "#58A6FF");
            settings.sync();
            path = settings.fileName();
        }
        // The file ends in the middle of the second profile's name.
        QByteArray bytes = readFile(path);
        const qsizetype cut = bytes.indexOf("Shal");
        QVERIFY(cut > 0);
        bytes.truncate(cut + 4);
        QVERIFY(writeFile(path, bytes));
        const QString damaged = QSettings().value("settings_profiles/profilesJson").toString();
        QVERIFY(damaged.endsWith("Shal"));

        // Start-up: the readable parts are in use, the user is told, nothing is written.
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *page = h.item("projectPage");
        QObject *message = page->findChild<QObject *>("keptAsideDialog");
        QVERIFY(message);
        QTRY_VERIFY(message->property("visible").toBool());
        QCOMPARE(message->property("text").toString(),
                 QString("Some saved settings profiles could not be read and were kept aside.\n\n"
                         "Some saved custom ranges could not be read and were kept aside."));
        h.saveScreenshot("settings-kept-aside.png");
        QCOMPARE(namesOf(page->property("settingsProfiles").toList()), QStringList{"Deep 200bb"});
        QObject *library = page->property("rangeLibrary").value<QObject *>();
        QCOMPARE(namesOf(library->property("oopCustomRanges").toList()), QStringList{"BTN open"});
        QCOMPARE(readFile(path), bytes);
        QVERIFY(h.click(page_drivers::overlayButton(h, "OK")));
        QTRY_VERIFY(!message->property("visible").toBool());

        // A profile saved through the setup page's dialog.
        QVERIFY(h.click(h.item("quickAction_project")));
        QTRY_COMPARE(h.shell()->property("navIndex").toInt(), 1);
        QVERIFY(page_drivers::clickInView(
            h, page, MainWindowHarness::itemBelow(page, "saveSettingsButton")));
        QObject *saveDialog = page->findChild<QObject *>("saveProfileDialog");
        QVERIFY(saveDialog);
        QTRY_VERIFY(saveDialog->property("opened").toBool());
        QTRY_VERIFY(h.item("profileNameField")->hasActiveFocus());
        for (const char key : QByteArray("Mine"))
            QTest::keyClick(h.window(), key);
        QVERIFY(h.click(h.item("saveProfileButton")));
        QTRY_VERIFY(!saveDialog->property("visible").toBool());
        QVERIFY(!message->property("visible").toBool()); // told once

        QSettings after;
        QStringList aside;
        for (const QString &key : after.allKeys())
            if (key.startsWith("settings_profiles/profilesJson_keptAside_"))
                aside << key;
        QCOMPARE(aside.size(), 1);
        QCOMPARE(after.value(aside.first()).toString(), damaged);
        const QJsonArray stored =
            QJsonDocument::fromJson(after.value("settings_profiles/profilesJson").toByteArray())
                .array();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[0].toObject().value("name").toString(), QString("Deep 200bb"));
        QCOMPARE(stored[0].toObject().value("data").toObject().value("starting_pot").toInt(), 200);
        QCOMPARE(stored[1].toObject().value("name").toString(), QString("Mine"));
        QCOMPARE(after.value("ranges/oopCustomRangesJson").toString(), customRanges);

        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // A settings file edited by hand: the profiles hold "@Invalid()" (Qt reads no value), OOP's
    // Custom ranges are JSON on a line without the INI's quotes (Qt reads a list of texts and
    // drops the quotes inside), IP's are read in full and carry a member this version does not
    // read. Start-up writes nothing and tells once. The first change (a range saved for IP)
    // keeps the two lines that the store could not write back as they stand under dated keys,
    // with the text the file held, and IP's list keeps its member; the profiles, changed later,
    // are not kept aside a second time.
    void linesTheStoreCannotWriteBackAreKeptAsideWithTheirText()
    {
        MainWindowHarness h;
        const QByteArray oopLine =
            R"([{"id":"a","type":"range","name":"BTN open","value":"AA, KK"}, )"
            R"({"id":"b","type":"range","name":"CO","value":"QQ"}])";
        QString path;
        {
            QSettings settings;
            settings.setValue("ranges/ipCustomRangesJson",
                              R"([{"id":"c","type":"range","name":"SB","value":"JJ",)"
                              R"("note":"from my coach"}])");
            settings.setValue("ui/accentHex", "#58A6FF");
            settings.sync();
            path = settings.fileName();
        }
        QByteArray bytes = readFile(path);
        const qsizetype ranges = bytes.indexOf("[ranges]\n");
        QVERIFY(ranges >= 0);
        bytes.insert(ranges + 9, "oopCustomRangesJson=" + oopLine + "\n");
        bytes += "\n[settings_profiles]\nprofilesJson=@Invalid()\n";
        QVERIFY(writeFile(path, bytes));
        {
            QSettings settings;
            QVERIFY(settings.contains("settings_profiles/profilesJson"));
            QVERIFY(!settings.value("settings_profiles/profilesJson").isValid());
            QCOMPARE(settings.value("ranges/oopCustomRangesJson").typeId(), QMetaType::QStringList);
        }

        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *page = h.item("projectPage");
        QObject *message = page->findChild<QObject *>("keptAsideDialog");
        QTRY_VERIFY(message->property("visible").toBool());
        QCOMPARE(message->property("text").toString(),
                 QString("Some saved settings profiles could not be read and were kept aside.\n\n"
                         "Some saved custom ranges could not be read and were kept aside."));
        QObject *library = page->property("rangeLibrary").value<QObject *>();
        QCOMPARE(page->property("settingsProfiles").toList().size(), 0);
        QCOMPARE(library->property("oopCustomRanges").toList().size(), 0);
        QCOMPARE(namesOf(library->property("ipCustomRanges").toList()), QStringList{"SB"});
        QCOMPARE(readFile(path), bytes);
        QVERIFY(h.click(page_drivers::overlayButton(h, "OK")));
        QTRY_VERIFY(!message->property("visible").toBool());
        QCOMPARE(readFile(path), bytes);

        QVERIFY(QMetaObject::invokeMethod(library, "saveRange", Q_ARG(QVariant, "ip"),
                                          Q_ARG(QVariant, "Mine"), Q_ARG(QVariant, "TT")));
        const auto keptAside = [](const QString &key) {
            QSettings settings;
            QStringList values;
            for (const QString &name : settings.allKeys())
                if (name.startsWith(key + "_keptAside_"))
                    values << settings.value(name).toString();
            return values;
        };
        QCOMPARE(keptAside("ranges/oopCustomRangesJson"), QStringList{QString(oopLine)});
        QCOMPARE(keptAside("settings_profiles/profilesJson"), QStringList{"@Invalid()"});
        QCOMPARE(keptAside("ranges/ipCustomRangesJson"), QStringList());
        QSettings after;
        QVERIFY(!after.value("settings_profiles/profilesJson").isValid()); // still unchanged
        const QJsonArray ip =
            QJsonDocument::fromJson(after.value("ranges/ipCustomRangesJson").toByteArray()).array();
        QCOMPARE(ip.size(), 2);
        QCOMPARE(ip[0].toObject().value("note").toString(), QString("from my coach"));
        QCOMPARE(ip[1].toObject().value("name").toString(), QString("Mine"));

        // The profiles' own change replaces their line; it was kept aside once already.
        MainWindowHarness::call(page, "_saveProfile", "Deep");
        QTRY_COMPARE(namesOf(page->property("settingsProfiles").toList()), QStringList{"Deep"});
        QCOMPARE(keptAside("settings_profiles/profilesJson"), QStringList{"@Invalid()"});
        QCOMPARE(QJsonDocument::fromJson(
                     QSettings().value("settings_profiles/profilesJson").toByteArray())
                     .array()
                     .size(),
                 1);
        QVERIFY(!message->property("visible").toBool()); // told once
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }
};

QTEST_MAIN(SettingsKeptAsideTest)
#include "settings_kept_aside_uitest.moc"
