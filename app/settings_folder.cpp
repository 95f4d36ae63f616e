#include "app/settings_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <memory>

#include "app/file_location.h"

namespace tarvena_app::settings_folder {

namespace {

// The settings file that is not a regular file, once the process keeps its settings elsewhere.
QString &divertedPath()
{
    static QString path;
    return path;
}

} // namespace

QStringList userSettingsFiles()
{
    // QSettings' own rule on this platform: the generic configuration folder, then
    // "<organisation>/<application>.conf" and "<organisation>.conf".
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString organization = QCoreApplication::organizationName();
    return {folder + QLatin1Char('/') + organization + QLatin1Char('/') +
                QCoreApplication::applicationName() + QStringLiteral(".conf"),
            folder + QLatin1Char('/') + organization + QStringLiteral(".conf")};
}

QString useTemporaryStoreUnlessRegular()
{
    for (const QString &file : userSettingsFiles()) {
        if (file_location::targetAt(file) != file_location::Target::NotRegular)
            continue;
        // Lives until the process ends; its files go with it. Without one, a folder below a
        // file that is no folder: nothing is read there, and nothing can be written.
        static std::unique_ptr<QTemporaryDir> store;
        store = std::make_unique<QTemporaryDir>();
        const QString path =
            store->isValid() ? store->path() : QStringLiteral("/dev/null/tarvena-settings");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
        divertedPath() = file;
        return file;
    }
    return QString();
}

QString unwritablePath()
{
    if (!divertedPath().isEmpty())
        return divertedPath();
    const QString file = QSettings().fileName();
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        return folder;
    // A file made and removed again: what the settings' own save does first.
    QTemporaryFile probe(folder + QStringLiteral("/.settings-check-XXXXXX"));
    if (!probe.open())
        return folder;
    const QFileInfo existing(file);
    if (existing.exists() && (!existing.isFile() || !existing.isWritable()))
        return file;
    return QString();
}

} // namespace tarvena_app::settings_folder
