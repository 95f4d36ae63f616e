/*
 * Keeps activity counters in the settings store under keys built from a prefix and a field name.
 * Trainer hands, mistakes and loss sums are booked under an all-time prefix and a per-day prefix;
 * solve counts, iteration sums and exploitability sums are booked per day only. Only sums and
 * counts are stored, and the readers work out averages when asked. Each method opens its own
 * QSettings, and each writer calls stored_lists::keepAsideBeforeWrite before it writes. today()
 * supplies the date from the injected function or, without one, from the clock.
 */
#include "app/activity_statistics.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

#include "app/stored_lists.h"

namespace tarvena_app {

namespace {

// Settings keys.
const QString kTrainerGroup = QStringLiteral("playVsSolution");
// The all-time prefix lies inside kTrainerGroup, so removing that group clears the totals and
// every day at once.
const QString kTrainerTotalPrefix = QStringLiteral("playVsSolution/total/");
// Per-day trainer keys also sit under the group, for example "playVsSolution/<ISO date>/hands".
const QString kTrainerDayPrefix = QStringLiteral("playVsSolution/%1/");
const QString kActivityDayPrefix = QStringLiteral("solveActivity/%1/");
const QString kHands = QStringLiteral("hands");
const QString kMistakes = QStringLiteral("mistakes");
const QString kEvLossSum = QStringLiteral("evLossSum");
const QString kSolves = QStringLiteral("solves");
const QString kIterationsSum = QStringLiteral("iterationsSum");
const QString kExploitabilitySum = QStringLiteral("exploitabilitySum");

// The ISO form yyyy-MM-dd gives exactly one key set per calendar day.
QString dayKey(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

QString trainerDayPrefix(const QDate &date)
{
    return kTrainerDayPrefix.arg(dayKey(date));
}

QString activityDayPrefix(const QDate &date)
{
    return kActivityDayPrefix.arg(dayKey(date));
}

struct TrainerFigures {
    int hands = 0;
    int mistakes = 0;
    double accuracyPct = 0.0;
    double avgEvLoss = 0.0;
};

// For example, 10 hands, 3 mistakes and a loss sum of 1.5 give 70% accuracy and an average loss of
// 0.15. With 0 hands both stay at 0 and nothing is divided. If mistakes exceed hands, correct is
// clamped to 0.
TrainerFigures readTrainerFigures(QSettings &settings, const QString &prefix)
{
    TrainerFigures figures;
    figures.hands = settings.value(prefix + kHands, 0).toInt();
    figures.mistakes = settings.value(prefix + kMistakes, 0).toInt();
    const double evLossSum = settings.value(prefix + kEvLossSum, 0.0).toDouble();
    if (figures.hands > 0) {
        const int correct = std::max(0, figures.hands - figures.mistakes);
        figures.accuracyPct = double(correct) / double(figures.hands) * 100.0;
        figures.avgEvLoss = evLossSum / double(figures.hands);
    }
    return figures;
}

// Missing keys read as 0, so the first hand under a new prefix starts each counter at 1 or at the
// loss.
void addTrainerHand(QSettings &settings, bool mistake, double loss, const QString &prefix)
{
    const int hands = settings.value(prefix + kHands, 0).toInt();
    const int mistakes = settings.value(prefix + kMistakes, 0).toInt();
    const double evLossSum = settings.value(prefix + kEvLossSum, 0.0).toDouble();
    settings.setValue(prefix + kHands, hands + 1);
    settings.setValue(prefix + kMistakes, mistake ? mistakes + 1 : mistakes);
    settings.setValue(prefix + kEvLossSum, evLossSum + loss);
}

} // namespace

ActivityStatistics::ActivityStatistics(std::function<QDate()> today) : m_today(std::move(today)) {}

QDate ActivityStatistics::today() const
{
    return m_today ? m_today() : QDate::currentDate();
}

void ActivityStatistics::recordPlayVsSolutionHand(bool isMistake, double evLoss) const
{
    // A NaN, infinite or negative loss books 0. Any positive loss marks the hand as a mistake even
    // when isMistake is false.
    const double loss = (std::isfinite(evLoss) && evLoss > 0.0) ? evLoss : 0.0;
    const bool mistake = isMistake || loss > 0.0;
    stored_lists::keepAsideBeforeWrite();
    QSettings settings;
    // The same hand is added twice: once to the totals and once to today's day.
    addTrainerHand(settings, mistake, loss, kTrainerTotalPrefix);
    addTrainerHand(settings, mistake, loss, trainerDayPrefix(today()));
}

QVariantMap ActivityStatistics::playVsSolutionStats() const
{
    QSettings settings;
    const TrainerFigures total = readTrainerFigures(settings, kTrainerTotalPrefix);
    const TrainerFigures day = readTrainerFigures(settings, trainerDayPrefix(today()));
    return {
        {QStringLiteral("totalHands"), total.hands},
        {QStringLiteral("totalMistakes"), total.mistakes},
        {QStringLiteral("totalAccuracyPct"), total.accuracyPct},
        {QStringLiteral("totalAvgEvLoss"), total.avgEvLoss},
        {QStringLiteral("todayHands"), day.hands},
        {QStringLiteral("todayMistakes"), day.mistakes},
        {QStringLiteral("todayAccuracyPct"), day.accuracyPct},
        {QStringLiteral("todayAvgEvLoss"), day.avgEvLoss},
    };
}

void ActivityStatistics::clearPlayVsSolutionStats() const
{
    stored_lists::keepAsideBeforeWrite();
    QSettings settings;
    // Only trainer keys are removed; the solveActivity keys sit outside this group.
    settings.remove(kTrainerGroup);
}

void ActivityStatistics::recordSolveActivity(int iterations, double exploitability) const
{
    stored_lists::keepAsideBeforeWrite();
    QSettings settings;
    const QString prefix = activityDayPrefix(today());
    // An iteration count below 1 still counts the solve but adds 0 to the sum.
    settings.setValue(prefix + kSolves, settings.value(prefix + kSolves, 0).toInt() + 1);
    settings.setValue(prefix + kIterationsSum,
                      settings.value(prefix + kIterationsSum, 0).toLongLong() +
                          (iterations >= 1 ? iterations : 0));
    // A measurement that is not a number must not poison the day's sum for good.
    settings.setValue(prefix + kExploitabilitySum,
                      settings.value(prefix + kExploitabilitySum, 0.0).toDouble() +
                          (std::isfinite(exploitability) ? exploitability : 0.0));
}

QVariantList ActivityStatistics::solveActivityGridLastYear() const
{
    QSettings settings;
    const QDate now = today();
    // dayOfWeek runs from Monday = 1 to Sunday = 7, so this steps forward to the coming Sunday.
    // Wednesday (3) moves 4 days; Sunday (7) moves 0.
    const QDate last = now.addDays((7 - now.dayOfWeek()) % 7);
    // 363 days back from that Sunday is a Monday, so the inclusive loop yields 364 cells, 52 full
    // weeks.
    const QDate first = last.addDays(-363);
    QVariantList cells;
    cells.reserve(364);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const QString prefix = activityDayPrefix(day);
        const int solves = settings.value(prefix + kSolves, 0).toInt();
        const qlonglong iterations = settings.value(prefix + kIterationsSum, 0).toLongLong();
        const double exploitability = settings.value(prefix + kExploitabilitySum, 0.0).toDouble();
        // The days after today in the current week are marked isFuture. Averages fall back to 0
        // when that day has no solves.
        cells.append(QVariantMap{
            {QStringLiteral("isPadding"), false},
            {QStringLiteral("date"), dayKey(day)},
            {QStringLiteral("isFuture"), day > now},
            {QStringLiteral("solves"), solves},
            {QStringLiteral("avgIterations"),
             solves > 0 ? double(iterations) / double(solves) : 0.0},
            {QStringLiteral("avgExploitability"),
             solves > 0 ? exploitability / double(solves) : 0.0},
        });
    }
    return cells;
}

// Reads only today's solve count; the sums are not touched.
int ActivityStatistics::solvesToday() const
{
    QSettings settings;
    return settings.value(activityDayPrefix(today()) + kSolves, 0).toInt();
}

} // namespace tarvena_app
