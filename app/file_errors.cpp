/*
 * Turns an errno value into a short text for the user: a fixed table pairs common numbers with
 * texts marked for translation, and reason() searches it, translating a match at run time and
 * otherwise falling back to the platform's text.
 */
#include "app/file_errors.h"

#include <QCoreApplication>

#include <cerrno>

namespace tarvena_app::file_errors {

namespace {

// The texts are the system's own English ones, so an untranslated program reads as before.
struct Reason {
    int error;
    // The source text, which is also the key the translation is looked up by.
    const char *text;
};

constexpr Reason kReasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("AppController", "No such file or directory")},
    {EACCES, QT_TRANSLATE_NOOP("AppController", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("AppController", "Operation not permitted")},
    {ENOSPC, QT_TRANSLATE_NOOP("AppController", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("AppController", "Disk quota exceeded")},
    {EFBIG, QT_TRANSLATE_NOOP("AppController", "File too large")},
    {EISDIR, QT_TRANSLATE_NOOP("AppController", "Is a directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("AppController", "Not a directory")},
    {EROFS, QT_TRANSLATE_NOOP("AppController", "Read-only file system")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("AppController", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("AppController", "Too many levels of symbolic links")},
    {EMFILE, QT_TRANSLATE_NOOP("AppController", "Too many open files")},
    {ENFILE, QT_TRANSLATE_NOOP("AppController", "Too many open files in system")},
    {EIO, QT_TRANSLATE_NOOP("AppController", "Input/output error")},
    {EBUSY, QT_TRANSLATE_NOOP("AppController", "Device or resource busy")},
    {ETXTBSY, QT_TRANSLATE_NOOP("AppController", "Text file busy")},
    {ENOMEM, QT_TRANSLATE_NOOP("AppController", "Cannot allocate memory")},
};

} // namespace

QString reason(int error)
{
    // Zero names no failure, so a fixed text is given instead of asking the system about it.
    if (error == 0)
        return QCoreApplication::translate("AppController", "Unknown error");
    // A linear search, in table order.
    for (const Reason &known : kReasons)
        if (known.error == error)
            return QCoreApplication::translate("AppController", known.text);
    // A number not in the table gets the platform's own text, untranslated.
    return qt_error_string(error);
}

} // namespace tarvena_app::file_errors
