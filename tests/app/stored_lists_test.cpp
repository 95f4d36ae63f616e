// The stored lists' lines that QSettings would not write back as they stand: found in the file's
// own text, and kept aside with that text before the store is first written.
#include "app/stored_lists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace stored_lists = tarvena_app::stored_lists;

namespace {

TEST(StoredLists, FindsALinesTextInItsSection)
{
    const QByteArray ini = "[ui]\n"
                           "profilesJson=not this one\n"
                           "\n"
                           "[settings_profiles]\r\n"
                           "profilesJsonX=nor this\r\n"
                           "  profilesJson  =  [{\"name\":\"a\"}, {\"name\":\"b\"}]  \r\n"
                           "[ranges]\n"
                           "oopCustomRangesJson=first\n"
                           "oopCustomRangesJson=@Variant(\\0\\0\\0\\x7f\\\n"
                           "more)\n"
                           "ipCustomRangesJson=\n";
    struct Case {
        const char *key;
        QString text;
    };
    const Case cases[] = {
        {"settings_profiles/profilesJson", R"([{"name":"a"}, {"name":"b"}])"},
        // The last line of a key wins, as in QSettings; a line ending in a backslash goes on.
        {"ranges/oopCustomRangesJson", "@Variant(\\0\\0\\0\\x7f\\\nmore)"},
        {"ranges/ipCustomRangesJson", ""},
        {"ranges/oopStandardOverridesJson", QString()},
        {"ui/language", QString()},
    };
    for (const Case &c : cases) {
        const QString text = stored_lists::iniLineText(ini, c.key);
        EXPECT_EQ(text, c.text) << c.key;
        EXPECT_EQ(text.isNull(), c.text.isNull()) << c.key;
    }
}

class StoredListsStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("StoredListsTest");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        m_file = QSettings().fileName();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(m_file).absolutePath()));
    }

    void writeFile(const QByteArray &bytes)
    {
        QFile file(m_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Every key of the store whose name begins with `key` + "_keptAside_", with its text.
    static QStringList keptAside(const QString &key)
    {
        QSettings settings;
        QStringList texts;
        for (const QString &name : settings.allKeys())
            if (name.startsWith(key + "_keptAside_"))
                texts << name.mid(key.size()) + "=" + settings.value(name).toString();
        return texts;
    }

    QTemporaryDir m_folder;
    QString m_file;
};

TEST_F(StoredListsStore, KeepsLinesThatAreNotTextAsideOnceBeforeTheFirstWrite)
{
    const QByteArray unquoted = R"([{"id":"a","name":"BTN"}, {"id":"b","name":"CO"}])";
    writeFile("[ranges]\n"
              "oopCustomRangesJson=" +
              unquoted +
              "\n"
              "ipCustomRangesJson=\"[{\\\"id\\\":\\\"c\\\"}]\"\n"
              "oopStandardOverridesJson=@Invalid()\n"
              "ipStandardOverridesJson=@Invalid()\n"
              "[settings_profiles]\n"
              "profilesJson=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3\\0garbage)\n");
    stored_lists::noteListsNotText();
    {
        // The interface replaced one of them meanwhile: its old value was the user's to replace.
        QSettings settings;
        settings.setValue("ranges/ipStandardOverridesJson", "{}");
        settings.sync();
    }
    const QDateTime now(QDate(2026, 1, 31), QTime(12, 0, 0));
    const QStringList written = stored_lists::keepAsideBeforeWrite(now);
    EXPECT_EQ(written.size(), 3);
    EXPECT_EQ(keptAside("ranges/oopCustomRangesJson"),
              QStringList{"_keptAside_2026-01-31_12-00-00=" + QString(unquoted)});
    EXPECT_EQ(keptAside("ranges/oopStandardOverridesJson"),
              QStringList{"_keptAside_2026-01-31_12-00-00=@Invalid()"});
    EXPECT_EQ(keptAside("settings_profiles/profilesJson"),
              QStringList{"_keptAside_2026-01-31_12-00-00=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3\\0"
                          "garbage)"});
    EXPECT_EQ(keptAside("ranges/ipCustomRangesJson"), QStringList());
    EXPECT_EQ(keptAside("ranges/ipStandardOverridesJson"), QStringList());
    // Once per start: a later write keeps nothing more.
    EXPECT_TRUE(stored_lists::keepAsideBeforeWrite(now).isEmpty());

    // The next start finds the lines in Qt's own form now (the list's texts, "@Invalid()" for
    // the value it could not decode): other texts, kept in keys of their own; "@Invalid()" was
    // kept already and is not kept twice.
    stored_lists::noteListsNotText();
    const QStringList again = stored_lists::keepAsideBeforeWrite(now);
    EXPECT_EQ(again,
              (QStringList{"ranges/oopCustomRangesJson_keptAside_2026-01-31_12-00-00_2",
                           "settings_profiles/profilesJson_keptAside_2026-01-31_12-00-00_2"}));
    EXPECT_EQ(keptAside("settings_profiles/profilesJson").last(),
              "_keptAside_2026-01-31_12-00-00_2=@Invalid()");
    EXPECT_EQ(keptAside("ranges/oopStandardOverridesJson").size(), 1);
    stored_lists::noteListsNotText();
    EXPECT_TRUE(stored_lists::keepAsideBeforeWrite(now).isEmpty());
}

TEST_F(StoredListsStore, NothingIsWrittenWhenEveryListIsText)
{
    const QByteArray bytes = "[ranges]\noopCustomRangesJson=\"[]\"\n[ui]\nlanguage=de\n";
    writeFile(bytes);
    stored_lists::noteListsNotText();
    EXPECT_TRUE(stored_lists::keepAsideBeforeWrite().isEmpty());
    QFile file(m_file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

} // namespace
