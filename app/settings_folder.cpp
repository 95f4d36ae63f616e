#include "app/settings_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace tarvena_app::settings_folder {

QString unwritablePath()
{
    const QString file = QSettings().fileName();
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        return folder;
    // A file made and removed again: what the settings' own save does first.
    QTemporaryFile probe(folder + QStringLiteral("/.settings-check-XXXXXX"));
    if (!probe.open())
        return folder;
    const QFileInfo existing(file);
    if (existing.exists() && !existing.isWritable())
        return file;
    return QString();
}

} // namespace tarvena_app::settings_folder
