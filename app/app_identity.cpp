/*
 * Sets the organisation name, application name and version that Qt reads through QCoreApplication.
 */
#include "app/app_identity.h"

#include <QCoreApplication>

namespace tarvena_app {

void applyApplicationIdentity()
{
    // QSettings created without arguments stores its values under the organisation and application
    // names.
    QCoreApplication::setOrganizationName(QStringLiteral("Gravitane"));
    QCoreApplication::setApplicationName(QStringLiteral("Gravitane"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
}

} // namespace tarvena_app
