/*
 * Turns a benchmark spot into the two maps the application accepts: the controller's snake_case
 * solve request and the shell's camelCase project record. It also provides a timed event-loop wait
 * and a core application with settings of its own. Both maps take the starting street from the
 * board's length and give both seats the spot's sizes. BenchCoreApplication relies on its members
 * being built in declaration order, so the environment is set before the QCoreApplication exists.
 */
#include "bench/controller_spot.h"

#include <QEventLoop>
#include <QStandardPaths>
#include <QString>
#include <QTimer>

namespace tarvena_bench {

namespace {

// Points the settings at `dir`; must run before the application is made.
bool isolateSettings(const QTemporaryDir &dir)
{
    // XDG_CONFIG_HOME sends settings under the temporary folder, and the logging rule turns off
    // info messages of every category.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_LOGGING_RULES", "*.info=false");
    // Returns a value only so that the call can initialise m_isolated in the constructor's
    // initialiser list.
    return true;
}

} // namespace

QVariantMap request_of(const BenchSpot &spot, int threads, int iterations)
{
    QVariantMap cfg;
    const qsizetype boardChars = static_cast<qsizetype>(spot.board.size());
    cfg.insert("board", QString::fromStdString(spot.board));
    // Board text has two characters a card: 6 is a flop, 8 ("KsQh7d4c") a turn, and 10 or more a
    // river.
    cfg.insert("starting_street", boardChars >= 10 ? "river" : boardChars >= 8 ? "turn" : "flop");
    cfg.insert("oop_range", QString::fromStdString(spot.oop_range));
    cfg.insert("ip_range", QString::fromStdString(spot.ip_range));
    cfg.insert("starting_pot", spot.pot);
    cfg.insert("effective_stack", spot.stack);
    cfg.insert("rake_percent", 0.0);
    cfg.insert("rake_cap", 0);
    cfg.insert("max_iterations", iterations);
    cfg.insert("target_exploitability", 0.0);
    cfg.insert("thread_count", threads);
    const char *streets[] = {"flop", "turn", "river"};
    for (const char *seat : {"oop", "ip"}) {
        for (int street = 0; street < 3; ++street) {
            const QString prefix = QString("%1_%2").arg(seat, streets[street]);
            // spot.sizes holds a bet text and a raise text per street, in street order: index
            // street*2 is the bet and street*2+1 the raise.
            cfg.insert(prefix + "_bet_sizes", QString::fromStdString(spot.sizes[street * 2]));
            cfg.insert(prefix + "_raise_sizes", QString::fromStdString(spot.sizes[street * 2 + 1]));
            cfg.insert(prefix + "_add_all_in", spot.allin);
            // Only the OOP seat gets the dont_donk key.
            if (QString(seat) == "oop")
                cfg.insert(prefix + "_dont_donk", false);
        }
    }
    for (const char *seat : {"oop", "ip"}) {
        cfg.insert(QString("%1_add_all_in_jam_threshold_enabled").arg(seat), false);
        cfg.insert(QString("%1_add_all_in_jam_threshold_pct").arg(seat), 0.0);
    }
    return cfg;
}

QVariantMap project_state_of(const BenchSpot &spot, int threads, int iterations)
{
    const QString board = QString::fromStdString(spot.board);
    QString spaced;
    // Pairs the characters, so "KsQh7d" becomes "Ks Qh 7d"; an odd last character is dropped.
    for (qsizetype i = 0; i + 1 < board.size(); i += 2)
        spaced += (spaced.isEmpty() ? "" : " ") + board.mid(i, 2);
    const qsizetype chars = board.size();
    QVariantMap state{{"boardText", spaced},
                      {"oopRangeText", QString::fromStdString(spot.oop_range)},
                      {"ipRangeText", QString::fromStdString(spot.ip_range)},
                      {"startingPot", spot.pot},
                      {"effectiveStack", spot.stack},
                      {"startingStreet", chars >= 10 ? "river" : chars >= 8 ? "turn" : "flop"},
                      {"maxIterations", iterations},
                      {"targetExploitability", 0.0},
                      {"rakePercent", 0.0},
                      {"rakeCap", 0},
                      {"threadCount", threads}};
    const char *streets[] = {"Flop", "Turn", "River"};
    for (const QString seat : {"oop", "ip"}) {
        for (int street = 0; street < 3; ++street) {
            // Keys join the lowercase seat and the capitalised street, as in
            // "oopFlopBetSizesText". This record carries no dont_donk or jam-threshold keys.
            state.insert(seat + streets[street] + "BetSizesText",
                         QString::fromStdString(spot.sizes[street * 2]));
            state.insert(seat + streets[street] + "RaiseSizesText",
                         QString::fromStdString(spot.sizes[street * 2 + 1]));
            state.insert(seat + streets[street] + "AddAllIn", spot.allin);
        }
    }
    return state;
}

void run_events_for(int ms)
{
    QEventLoop loop;
    // The loop quits when the timer fires; until then, this thread's timers and queued events run.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// m_settingsDir, m_isolated and m_app are built in that order, so the folder exists and the
// environment is set before the QCoreApplication is made. Reordering the fields would lose this.
BenchCoreApplication::BenchCoreApplication(int &argc, char **argv)
    : m_isolated(isolateSettings(m_settingsDir)), m_app(argc, argv)
{
    QCoreApplication::setOrganizationName("TarvenaBench");
    QCoreApplication::setApplicationName("TarvenaBench");
}

} // namespace tarvena_bench
