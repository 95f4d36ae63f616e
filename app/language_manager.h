#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QQmlEngine;

namespace tarvena_app {

// Chooses the language of the interface: installs the matching translation into the application,
// sets Qt's default locale, tells the QML engine and makes it re-translate every binding, and
// keeps the choice in the settings store under "ui/language". At most one translation of the
// program is installed at a time. Interface thread only.
//
// Codes: "system" (the operating system's language) or one of the offered locale names. A code
// without a translation catalogue leaves the English source texts in place.
//
// Beside the program's catalogue, Qt's own catalogues of the same language ("qtbase_<locale>",
// "qtdeclarative_<locale>": the standard buttons of dialogs and Qt Quick's texts) are installed
// when they exist; they are looked for only when the program's catalogue loaded, so Qt's texts
// never speak another language than the program's. A missing Qt catalogue is no error: Qt's
// texts then stay English.
class LanguageManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)

public:
    // Reads the stored choice and applies it in full (without storing it again). `engine` may be
    // null. `translationDir` holds the catalogues "tarvena_<locale>.qm"; `qtTranslationDir` Qt's
    // own catalogues (empty: Qt's translations folder, QLibraryInfo::TranslationsPath).
    explicit LanguageManager(QQmlEngine *engine, QObject *parent = nullptr,
                             const QString &translationDir = QStringLiteral(":/Tarvena/i18n"),
                             const QString &qtTranslationDir = QString());
    ~LanguageManager() override;

    QString currentLanguage() const { return m_currentLanguage; }

    // Normalises `code`, applies it and stores it. A code outside the offered list is refused
    // and changes nothing.
    Q_INVOKABLE void setLanguage(QString code);

    // The codes the settings page offers, "system" first.
    static const QStringList &offeredLanguages();
    // Blanks trimmed; empty, "auto" and "system" in any letter case give "system".
    static QString normalizeLanguageCode(const QString &text);
    // The locale names to look a catalogue up by, in order. `systemLocaleName` is the operating
    // system locale's name, read for "system" only.
    static QStringList translationCandidates(const QString &code, const QString &systemLocaleName);

signals:
    void currentLanguageChanged();

private:
    void applyLanguage(const QString &code, bool persist, bool force);

    QQmlEngine *m_engine;
    QString m_translationDir;
    QString m_qtTranslationDir;
    QString m_currentLanguage = QStringLiteral("system");
};

} // namespace tarvena_app
