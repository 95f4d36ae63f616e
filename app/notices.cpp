/*
 * Builds the licence folder and notice file paths under an executable's folder. Each path is
 * handed as a file URL to a replaceable opener, and an empty opener falls back to the desktop's
 * default handler.
 */
#include "app/notices.h"

#include <QDesktopServices>
#include <QDir>

namespace tarvena_app {

Notices::Notices(DesktopOpener opener)
{
    setOpener(std::move(opener));
}

void Notices::setOpener(DesktopOpener opener)
{
    // Calling an empty std::function throws std::bad_function_call, so an empty opener is replaced
    // here rather than stored.
    m_opener = opener ? std::move(opener) : [](const QUrl &url) { QDesktopServices::openUrl(url); };
}

QString Notices::licensesFolder(const QString &appDir)
{
    return QDir(appDir).filePath(QStringLiteral("licenses"));
}

QString Notices::thirdPartyNoticesFile(const QString &appDir)
{
    return QDir(appDir).filePath(QStringLiteral("licenses/THIRD_PARTY_NOTICES.txt"));
}

void Notices::openLicensesFolder(const QString &appDir) const
{
    m_opener(QUrl::fromLocalFile(licensesFolder(appDir)));
}

void Notices::openThirdPartyNotices(const QString &appDir) const
{
    m_opener(QUrl::fromLocalFile(thirdPartyNoticesFile(appDir)));
}

} // namespace tarvena_app
