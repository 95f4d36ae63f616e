/*
 * Protects list values that QSettings reads as something other than text from being lost on the
 * next write. noteListsNotText runs at start-up. It finds which fixed keys QSettings reads as a
 * non-string, then reads the raw file for those keys only and pulls each line's text with
 * iniLineText into a process-wide map. keepAsideBeforeWrite later copies each noted text under a
 * dated key. It skips lists rewritten as text since start-up and lists already kept aside, then
 * empties the map.
 */
#include "app/stored_lists.h"

#include <QDebug>
#include <QMap>
#include <QSettings>

#include "app/regular_file.h"

namespace tarvena_app::stored_lists {

namespace {

// A settings file larger than this is not looked into (the lists are a few hundred KiB at most).
constexpr qint64 kMaxSettingsBytes = 64 * 1024 * 1024;

// Key to the text its line held at start-up, for the lists not yet kept aside.
QMap<QString, QString> &noted()
{
    // A function-local static, made on first use and shared by the noting and the keeping aside.
    static QMap<QString, QString> lists;
    return lists;
}

bool isText(const QVariant &value)
{
    // A list of texts or an invalid value carries another type id, so only a plain QString counts
    // as text.
    return value.typeId() == QMetaType::QString;
}

} // namespace

const QStringList &keys()
{
    static const QStringList list = {
        QStringLiteral("settings_profiles/profilesJson"),
        QStringLiteral("ranges/oopCustomRangesJson"),
        QStringLiteral("ranges/ipCustomRangesJson"),
        QStringLiteral("ranges/oopStandardOverridesJson"),
        QStringLiteral("ranges/ipStandardOverridesJson"),
        QStringLiteral("ranges/oopExploitOverridesJson"),
        QStringLiteral("ranges/ipExploitOverridesJson"),
    };
    return list;
}

QString iniLineText(const QByteArray &ini, const QString &key)
{
    // For "ranges/oopCustomRangesJson" the group is "ranges" and the name "oopCustomRangesJson";
    // section(…, 1) takes everything after the first slash.
    const QByteArray group = key.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray name = key.section(QLatin1Char('/'), 1).toUtf8();
    const QList<QByteArray> lines = ini.split('\n');
    QString found;
    bool inGroup = false;
    // The scan does not stop at a match, so a later line with the same key replaces an earlier
    // one.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // Files with CRLF line endings are read the same as files with LF endings.
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            // Every header ends the previous group: "[ranges]" opens it, and any other or unclosed
            // header closes it.
            inGroup = trimmed.endsWith(']') && trimmed.mid(1, trimmed.size() - 2) == group;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0 || line.left(equals).trimmed() != name)
            continue;
        QByteArray text = line.mid(equals + 1).trimmed();
        // A trailing backslash joins the next raw line with a newline between them and keeps the
        // backslash; joining goes on while the text still ends in one, or until the file ends.
        while (text.endsWith('\\') && i + 1 < lines.size()) {
            QByteArray next = lines[++i];
            if (next.endsWith('\r'))
                next.chop(1);
            text += '\n' + next;
        }
        found = QString::fromUtf8(text);
    }
    return found;
}

void noteListsNotText()
{
    // Cleared first, so a second call does not carry over notes from an earlier file.
    noted().clear();
    QSettings settings;
    QMap<QString, QVariant> notText;
    for (const QString &key : keys())
        if (settings.contains(key) && !isText(settings.value(key)))
            notText.insert(key, settings.value(key));
    if (notText.isEmpty())
        return;
    // The file is read only when at least one list is not text, and only up to the size cap.
    const regular_file::ReadResult file =
        regular_file::read(settings.fileName(), kMaxSettingsBytes);
    // A file that is missing, too large or unreadable leaves nothing noted, so nothing is later
    // kept aside.
    if (file.status != regular_file::ReadStatus::Ok)
        return;
    for (auto it = notText.cbegin(); it != notText.cend(); ++it) {
        const QString text = iniLineText(file.bytes, it.key());
        // A key the file does not hold comes from a fallback file, which is never written.
        if (!text.isNull()) {
            noted().insert(it.key(), text);
            qInfo().noquote() << "Settings: the value of" << it.key()
                              << "is not text; its line is kept aside before settings are "
                                 "next written";
        }
    }
}

QStringList keepAsideBeforeWrite(const QDateTime &now)
{
    QStringList written;
    if (noted().isEmpty())
        return written;
    QSettings settings;
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    // Taken once before the loop, so keys written in this loop are not compared as earlier copies;
    // the contains check below still sees them.
    const QStringList present = settings.allKeys();
    for (auto it = noted().cbegin(); it != noted().cend(); ++it) {
        const QString &key = it.key();
        // Written as text in the meantime: what it held was the user's to replace.
        if (!settings.contains(key) || isText(settings.value(key)))
            continue;
        const QString prefix = key + QStringLiteral("_keptAside_");
        bool kept = false;
        // An existing kept-aside key holding the same text means an earlier start-up already saved
        // it, so no duplicate is made.
        for (const QString &other : present)
            if (other.startsWith(prefix) && settings.value(other).toString() == it.value())
                kept = true;
        if (kept)
            continue;
        const QString base = prefix + stamp;
        QString name = base;
        // When the dated key is taken, "_2", then "_3" and so on are tried until one is free.
        for (int n = 2; settings.contains(name); ++n)
            name = base + QLatin1Char('_') + QString::number(n);
        settings.setValue(name, it.value());
        written << name;
    }
    // Cleared even for lists that were skipped, so later calls write nothing until
    // noteListsNotText runs again.
    noted().clear();
    // Flushes the copies to disk before the caller makes its own write.
    settings.sync();
    return written;
}

} // namespace tarvena_app::stored_lists
