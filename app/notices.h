#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace tarvena_app {

// Opens the licence folder and the third-party notice file that ship in "licenses" beside the
// executable, with the desktop's default handler. Whether the desktop succeeds is not looked at.
class Notices
{
public:
    // Hands a URL to the desktop; tests replace it to see what would be opened.
    using DesktopOpener = std::function<void(const QUrl &)>;

    // An empty opener uses QDesktopServices::openUrl.
    explicit Notices(DesktopOpener opener = {});

    void setOpener(DesktopOpener opener);

    // `appDir` is the folder of the executable.
    void openLicensesFolder(const QString &appDir) const;
    void openThirdPartyNotices(const QString &appDir) const;

    static QString licensesFolder(const QString &appDir);
    static QString thirdPartyNoticesFile(const QString &appDir);

private:
    DesktopOpener m_opener;
};

} // namespace tarvena_app
