// Whether the settings the program keeps (the language, the appearance, statistics, range
// libraries, settings profiles: one QSettings file, written by the interface too) can be saved
// at all. QSettings says nothing when they cannot: every change then lasts only until the
// program closes. The user is told once at start-up instead.
//
// Threads: any thread; looks at the file system each time.
#pragma once

#include <QString>

namespace tarvena_app::settings_folder {

// The settings file's folder when settings cannot be saved there (it cannot be made, or takes no
// new file, which QSettings needs for its lock and its atomic save), or the file itself when it
// exists and cannot be written; empty when settings can be saved. Call after the application's
// identity is set.
QString unwritablePath();

} // namespace tarvena_app::settings_folder
