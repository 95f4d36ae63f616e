#include "app/language_manager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QSettings>
#include <QTranslator>

#include "app/stored_lists.h"

#include <memory>
#include <vector>

namespace tarvena_app {

namespace {

const QString kLanguageKey = QStringLiteral("ui/language");
const QString kSystem = QStringLiteral("system");
const QString kEnglish = QStringLiteral("en");
const QString kCatalogPrefix = QStringLiteral("tarvena_");

// Qt's own catalogues, by module, installed beside the program's when they exist.
const char *const kQtCatalogPrefixes[] = {"qtbase_", "qtdeclarative_"};

// The one translator of the program installed in the application; replaced by each change.
std::unique_ptr<QTranslator> &installedTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The translators of Qt's catalogues installed for the current language; replaced by each change.
std::vector<std::unique_ptr<QTranslator>> &installedQtTranslators()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString languagePart(const QString &name)
{
    return name.section(QLatin1Char('_'), 0, 0);
}

// The offered code that `code` names, ignoring letter case; empty when none does.
QString offeredCode(const QString &code)
{
    for (const QString &offered : LanguageManager::offeredLanguages())
        if (offered.compare(code, Qt::CaseInsensitive) == 0)
            return offered;
    return QString();
}

} // namespace

LanguageManager::LanguageManager(QQmlEngine *engine, QObject *parent, const QString &translationDir,
                                 const QString &qtTranslationDir)
    : QObject(parent), m_engine(engine), m_translationDir(translationDir),
      m_qtTranslationDir(qtTranslationDir.isEmpty()
                             ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                             : qtTranslationDir)
{
    const QString stored =
        normalizeLanguageCode(QSettings().value(kLanguageKey, kSystem).toString());
    // A stored code that is not offered (an edited settings file) falls back to the system's.
    const QString code = offeredCode(stored);
    applyLanguage(code.isEmpty() ? kSystem : code, /*persist=*/false, /*force=*/true);
}

LanguageManager::~LanguageManager() = default;

const QStringList &LanguageManager::offeredLanguages()
{
    static const QStringList codes = {kSystem,
                                      kEnglish,
                                      QStringLiteral("es"),
                                      QStringLiteral("fr"),
                                      QStringLiteral("de"),
                                      QStringLiteral("pt_BR"),
                                      QStringLiteral("it"),
                                      QStringLiteral("pl"),
                                      QStringLiteral("ru")};
    return codes;
}

QString LanguageManager::normalizeLanguageCode(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(kSystem, Qt::CaseInsensitive) == 0)
        return kSystem;
    return trimmed;
}

QStringList LanguageManager::translationCandidates(const QString &code,
                                                   const QString &systemLocaleName)
{
    QStringList candidates;
    if (code == kSystem) {
        const QString lang = languagePart(systemLocaleName);
        candidates << systemLocaleName;
        if (lang != systemLocaleName)
            candidates << lang;
        return candidates;
    }
    const QString name = QLocale(code).name();
    const QString lang = languagePart(name);
    candidates << code;
    if (name != code)
        candidates << name;
    if (lang != name)
        candidates << lang;
    return candidates;
}

void LanguageManager::setLanguage(QString code)
{
    const QString normalized = normalizeLanguageCode(code);
    const QString offered = offeredCode(normalized);
    if (offered.isEmpty()) {
        qWarning().noquote() << "Language code refused:" << normalized;
        return;
    }
    applyLanguage(offered, /*persist=*/true, /*force=*/false);
}

void LanguageManager::applyLanguage(const QString &code, bool persist, bool force)
{
    if (!force && code == m_currentLanguage)
        return;

    std::unique_ptr<QTranslator> &translator = installedTranslator();
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator = std::make_unique<QTranslator>();
    std::vector<std::unique_ptr<QTranslator>> &qtTranslators = installedQtTranslators();
    for (const std::unique_ptr<QTranslator> &qtTranslator : qtTranslators)
        QCoreApplication::removeTranslator(qtTranslator.get());
    qtTranslators.clear();

    bool loaded = false;
    if (code != kEnglish) {
        // A missing catalogue is normal (a system language without a translation): it falls back
        // to English below.
        const QStringList candidates = translationCandidates(code, QLocale::system().name());
        for (const QString &candidate : candidates) {
            if (translator->load(kCatalogPrefix + candidate, m_translationDir)) {
                loaded = true;
                break;
            }
        }
        if (loaded) {
            for (const char *prefix : kQtCatalogPrefixes) {
                auto qtTranslator = std::make_unique<QTranslator>();
                for (const QString &candidate : candidates) {
                    if (qtTranslator->load(QLatin1String(prefix) + candidate, m_qtTranslationDir)) {
                        QCoreApplication::installTranslator(qtTranslator.get());
                        qtTranslators.push_back(std::move(qtTranslator));
                        break;
                    }
                }
            }
            QCoreApplication::installTranslator(translator.get());
        }
    }
    // English shows the source texts, but its counts come from its own small catalogue of plural
    // forms ("1 hand", "2 hands"); so does a language without a translation of its own.
    if (!loaded && translator->load(kCatalogPrefix + kEnglish, m_translationDir))
        QCoreApplication::installTranslator(translator.get());

    const QLocale locale = code == kSystem ? QLocale::system() : QLocale(code);
    QLocale::setDefault(locale);
    m_currentLanguage = code;

    if (persist) {
        stored_lists::keepAsideBeforeWrite();
        QSettings settings;
        settings.setValue(kLanguageKey, m_currentLanguage);
        settings.sync();
    }
    qInfo().noquote() << "Language set to" << code << "(translator"
                      << (loaded ? "loaded" : "not loaded") << ")";
    if (m_engine) {
        // BCP 47 with the territory kept, such as "pt-BR".
        m_engine->setUiLanguage(locale.name().replace(QLatin1Char('_'), QLatin1Char('-')));
        m_engine->retranslate();
    }
    emit currentLanguageChanged();
}

} // namespace tarvena_app
