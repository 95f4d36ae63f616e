// The node locks the controller keeps: per node index, per hand class, the locked action.
//
// Threads: interface thread (the controller's table).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringView>

namespace tarvena_app {

// A lock as the controller keeps it per node and hand class.
struct LockedAction {
    int actionIndex = 0;
    double actionProb = 0.0; // already clamped to [0, 1]
};

// Node index -> hand class label (UTF-8) -> lock.
using NodeLockTable = QHash<int, QHash<QByteArray, LockedAction>>;

// Whether `label` is one of the 169 hand classes: "AA", "AKs", "AKo" with the higher rank first.
inline bool isHandClassLabel(QStringView label)
{
    constexpr QStringView ranks = u"23456789TJQKA";
    if (label.size() < 2 || label.size() > 3)
        return false;
    const qsizetype high = ranks.indexOf(label.at(0));
    const qsizetype low = ranks.indexOf(label.at(1));
    if (high < 0 || low < 0)
        return false;
    if (label.size() == 2)
        return high == low;
    return high > low && (label.at(2) == u's' || label.at(2) == u'o');
}

} // namespace tarvena_app
