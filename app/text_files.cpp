/*
 * Answers the interface's requests to read or save a user's text file and to read a built-in text
 * resource. Reading and saving both turn a file URL into a local path through file_location, and
 * both answer a QVariantMap whose keys are filled in up front, so a failure still carries every
 * key with ok false. Reading hands the size-limited read to regular_file and maps each status to
 * its own translated sentence. Saving refuses a target that is not a regular file, then writes
 * through AtomicFile and commits only after the whole text was written.
 */
#include "app/text_files.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <utility>

#include "app/atomic_file.h"
#include "app/file_errors.h"
#include "app/file_location.h"
#include "app/regular_file.h"

namespace tarvena_app::text_files {

namespace {

const QString kOk = QStringLiteral("ok");
const QString kError = QStringLiteral("error");
const QString kText = QStringLiteral("text");

QString translated(const char *text)
{
    // The QT_TRANSLATE_NOOP markers only record the sentences for extraction; the lookup happens
    // here, in the same context, so both must stay "AppController".
    return QCoreApplication::translate("AppController", text);
}

} // namespace

QVariantMap readTextFile(const QUrl &fileUrl)
{
    QVariantMap answer{{kOk, false}, {kError, QString()}, {kText, QString()}};
    // Answers a copy of the map with the error set, leaving ok false and text empty.
    const auto fail = [&answer](const QString &error) {
        answer.insert(kError, error);
        return answer;
    };
    if (!fileUrl.isValid())
        return fail(translated(QT_TRANSLATE_NOOP("AppController", "Invalid file URL.")));
    const QString path = file_location::localPath(fileUrl);
    // An empty path from a URL that is not a local file means another scheme. One from a
    // local-file URL goes on to the next check, which also catches a path made only of blanks.
    if (path.isEmpty() && !fileUrl.isLocalFile())
        return fail(translated(QT_TRANSLATE_NOOP("AppController", "Only local files are supported.")));
    if (path.trimmed().isEmpty())
        return fail(translated(QT_TRANSLATE_NOOP("AppController", "Empty file path.")));
    regular_file::ReadResult file = regular_file::read(path, kMaxReadBytes);
    switch (file.status) {
    case regular_file::ReadStatus::Ok:
        break;
    case regular_file::ReadStatus::Missing:
        return fail(translated(QT_TRANSLATE_NOOP("AppController", "File does not exist.")));
    case regular_file::ReadStatus::OpenFailed:
        return fail(translated(QT_TRANSLATE_NOOP("AppController", "Failed to open file: %1"))
                        .arg(file_errors::reason(file.error)));
    case regular_file::ReadStatus::NotRegular:
        return fail(translated(QT_TRANSLATE_NOOP("AppController", "Not a regular file.")));
    case regular_file::ReadStatus::TooLarge:
        return fail(translated(QT_TRANSLATE_NOOP("AppController", "File is too large (%1 bytes)."))
                        .arg(file.size));
    case regular_file::ReadStatus::ReadFailed:
        return fail(translated(QT_TRANSLATE_NOOP("AppController", "Failed to read file: %1"))
                        .arg(file_errors::reason(file.error)));
    }
    // Only CR LF pairs are folded, and before decoding: "a\r\nb" becomes "a\nb", while a lone CR
    // stays.
    QByteArray bytes = std::move(file.bytes);
    bytes.replace("\r\n", "\n");
    answer.insert(kText, QString::fromUtf8(bytes));
    answer.insert(kOk, true);
    return answer;
}

QVariantMap saveTextFile(const QUrl &fileUrl, const QString &text)
{
    QVariantMap answer{{kOk, false}, {kError, QString()}};
    const QString path = file_location::localPath(fileUrl);
    // Unlike reading, validity is not checked first: an empty path is told apart only by whether
    // the URL was a valid local-file URL.
    if (path.isEmpty() && fileUrl.isValid() && fileUrl.isLocalFile()) {
        answer.insert(kError, translated(QT_TRANSLATE_NOOP("AppController", "Empty file path")));
        return answer;
    }
    if (path.isEmpty()) {
        answer.insert(kError,
                      translated(QT_TRANSLATE_NOOP("AppController", "Invalid/non-local file URL")));
        return answer;
    }
    // The atomic save would put a regular file in the place of a FIFO, a device or a folder.
    if (file_location::targetAt(path) == file_location::Target::NotRegular) {
        answer.insert(kError, translated(QT_TRANSLATE_NOOP("AppController", "Not a regular file")));
        return answer;
    }
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        answer.insert(kError,
                      translated(QT_TRANSLATE_NOOP("AppController", "Failed to open file: %1"))
                          .arg(file_errors::reason(file.error())));
        return answer;
    }
    // A write the disk refused (full, quota) fails the save with its reason; the old file stays.
    const QByteArray bytes = text.toUtf8();
    // The commit is tried only after every byte was written; a short write and a failed commit
    // both answer the file's error reason.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        answer.insert(kError,
                      translated(QT_TRANSLATE_NOOP("AppController", "Failed to save file: %1"))
                          .arg(file_errors::reason(file.error())));
        return answer;
    }
    answer.insert(kOk, true);
    return answer;
}

QString readTextResource(const QString &path)
{
    QString resource = path.trimmed();
    // mid(5) drops the five characters of "qrc:/", so "qrc:/qml/a.txt" becomes ":/qml/a.txt";
    // "/qml/a.txt" reaches the same name through the prepended colon.
    if (resource.startsWith(QLatin1String("qrc:/")))
        resource = QStringLiteral(":/") + resource.mid(5);
    else if (resource.startsWith(QLatin1Char('/')))
        resource.prepend(QLatin1Char(':'));
    // Checked after the rewriting, so a bare name such as "a.txt", or a file URL, is refused here.
    if (!resource.startsWith(QLatin1String(":/"))) {
        qWarning().noquote() << "readTextResource: not a Qt resource path:" << path;
        return QString();
    }
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "readTextResource: failed to open:" << resource;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace tarvena_app::text_files
