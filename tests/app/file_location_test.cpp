// Where a chosen file lies: the two forms the dialogs answer (a file URL, and the bare absolute
// path of Qt Quick's own dialog on Qt 6.4) name the same file, nothing else names one; and what
// lies at a path before a save replaces it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/file_location.h"

namespace fl = tarvena_app::file_location;

TEST(FileLocation, FileUrlsAndBareAbsolutePathsNameTheSameFile)
{
    const struct {
        QUrl location;
        QString path;
    } cases[] = {
        {QUrl::fromLocalFile("/tmp/p/spot1.tarvenaproj"), "/tmp/p/spot1.tarvenaproj"},
        {QUrl("/tmp/p/spot1.tarvenaproj"), "/tmp/p/spot1.tarvenaproj"},
        {QUrl::fromLocalFile("/tmp/p/My Spot #2?.json"), "/tmp/p/My Spot #2?.json"},
        {QUrl("/tmp/p/My Spot #2?.json"), "/tmp/p/My Spot #2?.json"},
        {QUrl("/tmp/p/50%.json"), "/tmp/p/50%.json"},
        {QUrl("file:///tmp/p/a%20b.json"), "/tmp/p/a b.json"},
        // Nothing local: a relative path, other schemes, a host, an empty or invalid URL.
        {QUrl("spot1.tarvenaproj"), ""},
        {QUrl("qrc:/Tarvena/Main.qml"), ""},
        {QUrl("https://example.org/x.json"), ""},
        {QUrl("//host/share/x.json"), ""},
        {QUrl(), ""},
        {QUrl("file://[bad"), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fl::localPath(c.location), c.path) << c.location.toString().toStdString();
}

TEST(FileLocation, OnlyARegularFileIsOneASaveWouldReplace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("plain.json");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(file, dir.filePath("link")));

    EXPECT_EQ(fl::targetAt(dir.filePath("missing.json")), fl::Target::Missing);
    EXPECT_EQ(fl::targetAt(file), fl::Target::Regular);
    EXPECT_EQ(fl::targetAt(dir.filePath("link")), fl::Target::Regular);
    EXPECT_EQ(fl::targetAt(fifo), fl::Target::NotRegular);
    EXPECT_EQ(fl::targetAt(dir.path()), fl::Target::NotRegular);
    EXPECT_EQ(fl::targetAt("/dev/null"), fl::Target::NotRegular);
    EXPECT_EQ(fl::targetAt("/proc/self/status"), fl::Target::NotRegular);
}
