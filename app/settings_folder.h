// Whether the settings the program keeps (the language, the appearance, statistics, range
// libraries, settings profiles: one QSettings file, written by the interface too) can be saved
// at all. QSettings says nothing when they cannot: every change then lasts only until the
// program closes. The user is told once at start-up instead.
//
// Threads: any thread; looks at the file system each time. useTemporaryStoreUnlessRegular()
// belongs to start-up, before anything reads settings.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvena_app::settings_folder {

// The files QSettings reads the user's settings from, in its order (the program's own file, then
// the organisation's beside its folder), found as QSettings finds them but without opening
// anything: QSettings reads every one of them as soon as it is made. Call after the
// application's identity is set.
QStringList userSettingsFiles();

// When one of the user's settings files is there but is not a regular file (a FIFO, whose
// reading would wait for a writer for ever; a directory; a device), every QSettings of the
// process, the interface's included, keeps its settings in a temporary folder from now on, for
// as long as the program runs, and nothing is opened at the path. Answers that path (empty when
// the files are regular or absent); unwritablePath() answers it too from then on. Call once at
// start-up, after the application's identity is set and before any QSettings is made.
QString useTemporaryStoreUnlessRegular();

// The settings file's folder when settings cannot be saved there (it cannot be made, or takes no
// new file, which QSettings needs for its lock and its atomic save), or the file itself when it
// exists and cannot be written or is not a regular file; empty when settings can be saved. Call
// after the application's identity is set.
QString unwritablePath();

} // namespace tarvena_app::settings_folder
