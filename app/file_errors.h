// Why a file operation failed, in the user's words: the system error number of a failed call
// turned into a short translated text ("No space left on device", "Permission denied"). The
// common numbers have texts of their own in the context "AppController"; any other number gives
// the system's own text (strerror), and 0 gives "Unknown error".
//
// Threads: any thread (the translation is read-only once the interface runs).
#pragma once

#include <QString>

namespace tarvena_app::file_errors {

// The translated reason for the errno value `error`.
QString reason(int error);

} // namespace tarvena_app::file_errors
