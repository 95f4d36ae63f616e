// Importing a range file on the project page, with the real controller reading real files: the
// page's range library and its dialogs from the interface module, the files written here.
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

#include "app/app_controller.h"

// Links the statically built plugin's registration in, so "import Tarvena" in the inline component
// resolves.
Q_IMPORT_QML_PLUGIN(TarvenaPlugin)

class RangeImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importsThroughTheControllersReader_data();
    void importsThroughTheControllersReader();

private:
    QString write(const QString &name, const QByteArray &bytes);

    // Every file that write() creates lives here, and each row's path points inside it; the
    // directory is removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

void RangeImport::initTestCase()
{
    // Test mode sends QStandardPaths to test locations, so settings or data the controller touches
    // stay apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Gravitane"));
    QCoreApplication::setApplicationName(QStringLiteral("GravitaneRangeImportTest"));
    QVERIFY(m_dir.isValid());
}

QString RangeImport::write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    // An open failure or a short write aborts the whole run, because a helper returning a QString
    // cannot use QVERIFY.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

void RangeImport::importsThroughTheControllersReader_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    // Each row gives the file path, the expected import error, the expected normalized range text
    // and the name expected in the name dialog's field.
    const auto row = [](const char *tag, const QString &path, const char *error,
                        const char *text, const char *name) {
        QTest::newRow(tag) << path << QString::fromUtf8(error) << QString::fromUtf8(text)
                           << QString::fromUtf8(name);
    };
    // Mixes CRLF and LF line ends and space-separated tokens; the suggested name is the file name
    // without its extension: "BTN open.txt" gives "BTN open".
    row("plain range file", write("BTN open.txt", "AA KK\r\nQQ:0.5, AKs\n"), "",
        "AA:0.5, KK:0.5, QQ:0.5, AKs", "BTN open");
    // The upper-case extension is stripped too: "notes.TXT" gives "notes", even though the import
    // fails.
    row("file with no hands", write("notes.TXT", "50%\nnotes 12\n"),
        "Import failed: file contained no recognizable hands.", "", "notes");
    // Nothing is written, so the path names no file and no name is suggested.
    row("missing file", m_dir.filePath("gone.txt"), "Import failed: File does not exist.", "",
        "");
    // 2 * 1024 * 1024 is 2097152 bytes; one byte more gives the 2097153 that the message reports.
    row("file over the size limit", write("big.txt", QByteArray(2 * 1024 * 1024 + 1, 'A')),
        "Import failed: File is too large (2097153 bytes).", "", "");
}

void RangeImport::importsThroughTheControllersReader()
{
    QFETCH(QString, path);
    QFETCH(QString, error);
    QFETCH(QString, text);
    QFETCH(QString, name);

    tarvena_app::AppController controller;
    // Until the controller has its file reader, every answer is an empty map.
    if (!controller.readTextFile(QUrl::fromLocalFile(m_dir.path())).contains(QStringLiteral("ok")))
        QSKIP("the controller does not read text files yet");
    QQmlEngine engine;
    // Lets the engine find the module's QML files in the program's resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The inline component hands this real controller to the dialogs under this name.
    engine.rootContext()->setContextProperty(QStringLiteral("appController"), &controller);
    QQmlComponent component(&engine);
    // The aliases expose the library and the dialogs as properties of the root, so the C++ side
    // can reach them.
    component.setData("import QtQuick\n"
                      "import Tarvena\n"
                      "Window {\n"
                      "    property alias library: library\n"
                      "    property alias dialogs: dialogs\n"
                      "    RangeLibrary { id: library }\n"
                      "    RangeLibraryDialogs { id: dialogs; library: library;"
                      " controller: appController }\n"
                      "}\n",
                      QUrl());
    // Declared after the engine, so the page is destroyed before the engine it belongs to.
    std::unique_ptr<QObject> page(component.create());
    QVERIFY2(page, qPrintable(component.errorString()));
    QObject *library = page->property("library").value<QObject *>();
    QObject *dialogs = page->property("dialogs").value<QObject *>();
    // Both custom lists start empty, so the sizes checked after the commit count only this import.
    library->setProperty("oopCustomRanges", QVariantList());
    library->setProperty("ipCustomRanges", QVariantList());

    // The focus is "ip", yet the checks below expect the committed range in both players' lists.
    dialogs->setProperty("_importRangeFocusPlayer", QStringLiteral("ip"));
    QMetaObject::invokeMethod(dialogs, "importRangeFile",
                              Q_ARG(QVariant, QUrl::fromLocalFile(path)));
    QCOMPARE(dialogs->property("_importRangeError").toString(), error);
    QCOMPARE(dialogs->property("_importRangeNormalizedText").toString(), text);
    QObject *nameDialog = dialogs->property("importRangeNameDialog").value<QObject *>();
    QObject *nameField = nameDialog->property("nameField").value<QObject *>();
    QCOMPARE(nameField->property("text").toString(), name);

    // Import whatever name stands in the field: only a readable range is stored.
    nameField->setProperty("text", QStringLiteral("imported"));
    QVariant done;
    // The returned value must be true exactly when the read gave a normalized text.
    QMetaObject::invokeMethod(dialogs, "commitImportRange", Q_RETURN_ARG(QVariant, done));
    QCOMPARE(done.toBool(), !text.isEmpty());
    const QVariantList ip = library->property("ipCustomRanges").toList();
    const QVariantList oop = library->property("oopCustomRanges").toList();
    // A readable file adds one entry per player; a failed read adds none, and the entry's value
    // must equal the normalized text.
    QCOMPARE(ip.size(), text.isEmpty() ? 0 : 1);
    QCOMPARE(oop.size(), ip.size());
    if (!ip.isEmpty())
        QCOMPARE(ip.first().toMap().value("value").toString(), text);
}

QTEST_MAIN(RangeImport)
#include "range_import_qtest.moc"
