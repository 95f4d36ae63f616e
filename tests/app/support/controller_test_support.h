#pragma once

// Helpers shared by the tests that drive the application controller.

#include <QDebug>
#include <QMetaType>
#include <QSignalSpy>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

#include "app/app_controller.h"
#include "app/session/solve_records.h"

namespace tarvena_app::testing_support {

// The interface's request map for `config`, so that a test can solve one spot both through the
// session and through the controller.
inline QVariantMap requestMapOf(const SolveConfig &config)
{
    QVariantMap cfg;
    cfg.insert("board", QString::fromStdString(config.board));
    cfg.insert("oop_range", QString::fromStdString(config.oopRange));
    cfg.insert("ip_range", QString::fromStdString(config.ipRange));
    cfg.insert("starting_pot", config.startingPot);
    cfg.insert("effective_stack", config.effectiveStack);
    cfg.insert("rake_percent", config.rakePercent);
    cfg.insert("rake_cap", config.rakeCap);
    cfg.insert("starting_street", QString::fromStdString(config.startingStreet));
    cfg.insert("max_iterations", config.maxIterations);
    cfg.insert("target_exploitability", double(config.targetExploitability));
    cfg.insert("thread_count", qulonglong(config.threadCount));
    const struct {
        const char *prefix;
        const StreetSizing &sizing;
    } streets[] = {{"oop_flop", config.oopSizing.flop},   {"oop_turn", config.oopSizing.turn},
                   {"oop_river", config.oopSizing.river}, {"ip_flop", config.ipSizing.flop},
                   {"ip_turn", config.ipSizing.turn},     {"ip_river", config.ipSizing.river}};
    for (const auto &street : streets) {
        const QString prefix = QString::fromLatin1(street.prefix);
        cfg.insert(prefix + "_bet_sizes", QString::fromStdString(street.sizing.betSizes));
        cfg.insert(prefix + "_raise_sizes", QString::fromStdString(street.sizing.raiseSizes));
        cfg.insert(prefix + "_add_all_in", street.sizing.addAllIn);
        if (prefix.startsWith("oop"))
            cfg.insert(prefix + "_dont_donk", street.sizing.dontDonk);
    }
    cfg.insert("oop_add_all_in_jam_threshold_enabled", config.oopJamThresholdPct.has_value());
    cfg.insert("oop_add_all_in_jam_threshold_pct", config.oopJamThresholdPct.value_or(0.0));
    cfg.insert("ip_add_all_in_jam_threshold_enabled", config.ipJamThresholdPct.has_value());
    cfg.insert("ip_add_all_in_jam_threshold_pct", config.ipJamThresholdPct.value_or(0.0));
    return cfg;
}

// Starts `cfg` on the controller and waits (up to five minutes) until it is no longer running;
// true when the solve ended with "Done".
inline bool solveThroughController(AppController &controller, const QVariantMap &cfg)
{
    QSignalSpy running(&controller, &AppController::runningChanged);
    controller.startSolveWithConfig(cfg);
    if (!controller.running())
        return false;
    while (controller.running()) {
        if (!running.wait(300000))
            return false;
    }
    if (controller.statusText() != QStringLiteral("Done")) {
        qWarning().noquote() << "Solve ended with" << controller.statusText();
        return false;
    }
    return true;
}

// Whether two answers are the same, value and type alike, down through lists and maps (a float
// and a double of equal value differ here, as they do for the interface).
inline bool sameVariant(const QVariant &a, const QVariant &b)
{
    if (a.metaType() != b.metaType())
        return false;
    if (a.metaType().id() == QMetaType::QVariantList) {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!sameVariant(x[i], y[i]))
                return false;
        return true;
    }
    if (a.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap x = a.toMap();
        const QVariantMap y = b.toMap();
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.cbegin(); it != x.cend(); ++it)
            if (!sameVariant(it.value(), y.value(it.key())))
                return false;
        return true;
    }
    if (a.metaType().id() == QMetaType::Double && std::isnan(a.toDouble()))
        return std::isnan(b.toDouble());
    if (a.metaType().id() == QMetaType::Float && std::isnan(a.toFloat()))
        return std::isnan(b.toFloat());
    return a == b;
}

} // namespace tarvena_app::testing_support
