// The lists the interface keeps in the settings store as JSON text: the settings profiles, the
// Custom range trees and the overrides of the bundled ranges.
//
// QSettings takes some lines for something other than text: commas outside quotes make a list of
// texts (and the quotes inside the line are dropped), "@Invalid()" and a "@Variant(...)" it cannot
// decode give no value at all. The interface cannot read such a list and leaves it in its key. But
// QSettings writes every key of its file again whenever one key changes, each in its own form of
// what it read: the line's text would be lost with the first write of any setting. So the text of
// each such list is noted as the file held it at start-up, and copied under a dated key of its
// own before the store is first written.
//
// Threads: interface thread only.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tarvena_app::stored_lists {

// "group/name" of each list.
const QStringList &keys();

// The text of `key` ("group/name") in an INI file's bytes: what follows "name=" on its line in
// the section "[group]" (the last such line, blanks around "=" left out), a line that ends in a
// backslash going on with the next. A null QString when no line holds it.
QString iniLineText(const QByteArray &ini, const QString &key);

// Reads the settings file of QSettings() and notes the text of each list whose value QSettings
// takes for something other than text; forgets what was noted before. Nothing is written. Called
// at start-up, before anything writes settings.
void noteListsNotText();

// To be called before anything is written to the settings store. Each noted list that still
// holds a value other than text is copied, with the text the file held, under
// "<name>_keptAside_<yyyy-MM-dd_HH-mm-ss>" (local time of `now`; "_2", "_3", ... when that key is
// taken) unless a kept-aside key of that list holds the text already. Each list once. Answers
// the keys written.
QStringList keepAsideBeforeWrite(const QDateTime &now = QDateTime::currentDateTime());

} // namespace tarvena_app::stored_lists
