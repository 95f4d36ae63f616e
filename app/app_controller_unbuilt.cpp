// Controller methods whose work is not built yet: each answers empty (false, an empty map or list)
// and does nothing else. A method leaves this file when its work lands.
#include "app/app_controller.h"

namespace tarvena_app {

QVariantList AppController::nodePocketActionEvs(int, QString, QString, QString) const
{
    return QVariantList();
}
QVariantMap AppController::showdownWinner(QString, QString, QString) const
{
    return QVariantMap();
}
QVariantList AppController::nodeHandCombos(int) const
{
    return QVariantList();
}
QVariantList AppController::nodeSeatHandCombos(int, QString) const
{
    return QVariantList();
}

} // namespace tarvena_app
