// The translation catalogues are complete: lupdate is run over the sources into a temporary copy
// of every catalogue (so a string added to the code and missing from a catalogue shows up as
// unfinished), then every message must carry a non-empty, finished translation whose %1...%n
// placeholders are the source's, and a count (a numerus message) as many forms as its language
// has (two in most, three in Polish and Russian).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Resolves the directory above the tests directory that the build passes in as TARVENA_TESTS_DIR;
// the i18n, Main.qml, qml and app paths below are all taken relative to it.
QString sourceRoot()
{
    return QDir(QStringLiteral(TARVENA_TESTS_DIR "/..")).absolutePath();
}

// Collects the %1…%99 and %n markers as a set, so order and repetition do not count: "%1 of %2"
// and "%2 von %1 %1" both give {%1, %2}.
QSet<QString> placeholders(const QString &text)
{
    // Greedy digits, so "%10" is one marker and not "%1" followed by "0"; static, so the pattern
    // is compiled once.
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(match.captured(0));
    return found;
}

// where is "context | source" for a message problem, or the file path when the file cannot be read
// or parsed.
struct Problem {
    QString where;
    QString what;
};

// The plural forms a count takes in each shipped language (Qt's rules: one and other; Polish
// and Russian one, few and many).
int pluralForms(const QString &language)
{
    // Only the part before the first underscore counts: "pt_BR" gives "pt" and 2 forms, "pl_PL"
    // gives "pl" and 3; a missing language attribute gives an empty code and 2.
    const QString code = language.section(QLatin1Char('_'), 0, 0);
    return code == QLatin1String("pl") || code == QLatin1String("ru") ? 3 : 2;
}

// Reads one catalogue and lists what is unfinished, empty or has other placeholders.
QList<Problem> checkCatalogue(const QString &path)
{
    QList<Problem> problems;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{path, QStringLiteral("cannot be read")}};
    // Streams the file and keeps state across elements: context from name, numerus from message
    // and source from source, all read before the translation that uses them.
    QXmlStreamReader xml(&file);
    QString context, source;
    // Stays 2 when the TS element has no language attribute, as in the handwritten catalogues of
    // the tests below.
    int wantedForms = 2;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            wantedForms =
                pluralForms(xml.attributes().value(QLatin1String("language")).toString());
        } else if (xml.name() == QLatin1String("name")) {
            // readElementText consumes up to the matching end element, so the text itself never
            // reaches the start-element checks.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Set again on every message, so a message without the attribute is not numerus even
            // after a numerus one.
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString where = context + QStringLiteral(" | ") + source;
            const auto type = xml.attributes().value(QLatin1String("type")).toString();
            // Translations of vanished or obsolete messages are skipped whole, even when they have
            // text, as "Gone" shows in the self-test.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                xml.skipCurrentElement();
                continue;
            }
            QStringList forms;
            if (numerus) {
                // Reads each numerusform child until the translation's end tag; a numerus
                // translation with no children gives zero forms and only a count problem.
                while (xml.readNextStartElement())
                    forms << xml.readElementText();
            } else {
                // An unfinished empty translation still gives one empty form, so it is reported as
                // both unfinished and empty.
                forms << xml.readElementText();
            }
            if (type == QLatin1String("unfinished"))
                problems.append({where, QStringLiteral("unfinished")});
            // A Polish message with two forms gives "2 plural forms, not 3".
            if (numerus && forms.size() != wantedForms)
                problems.append({where, QStringLiteral("%1 plural forms, not %2")
                                            .arg(forms.size())
                                            .arg(wantedForms)});
            // Each form is checked on its own, and an empty form is reported only as empty,
            // because the placeholder test sits in the else branch.
            for (const QString &form : forms) {
                if (form.trimmed().isEmpty())
                    problems.append({where, QStringLiteral("empty translation")});
                else if (placeholders(form) != placeholders(source) &&
                         !(numerus && placeholders(form) + QSet<QString>{QStringLiteral("%n")} ==
                                          placeholders(source)))
                    problems.append({where, QStringLiteral("placeholders differ: ") + form});
            }
        }
    }
    // A parse error also makes atEnd() true, so the loop ends there and the error is added after
    // the problems found before it.
    if (xml.hasError())
        problems.append({path, xml.errorString()});
    return problems;
}

} // namespace

class TranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyStringIsTranslatedInEveryLanguage()
    {
        const QDir i18n(sourceRoot() + QStringLiteral("/i18n"));
        QStringList catalogues = i18n.entryList({QStringLiteral("tarvena_*.ts")});
        // English has a catalogue of its counts only, made with lupdate -pluralonly below.
        QVERIFY(catalogues.removeOne(QStringLiteral("tarvena_en.ts")));
        // Any catalogue added or removed fails here until the count is changed.
        QCOMPARE(catalogues.size(), 7);

        // Only the copies are rewritten by lupdate, and the checked-in catalogues stay as they
        // are; the directory is removed when the test ends.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QStringList copies;
        for (const QString &name : catalogues) {
            const QString copy = scratch.filePath(name);
            QVERIFY(QFile::copy(i18n.filePath(name), copy));
            // Makes each copy writable by its owner, so lupdate can rewrite it even when the
            // checked-in file is read-only.
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            copies << copy;
        }

        // The same sources and options as the build's update_translations target.
        QProcess lupdate;
        // Output and errors come back in one stream, so the readAll() in the failure message shows
        // both.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(TARVENA_LUPDATE),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                                  QStringLiteral("-I"), sourceRoot(),
                                  QStringLiteral("-locations"), QStringLiteral("none"),
                                  QStringLiteral("-extensions"), QStringLiteral("qml,js,cpp,h"),
                                  sourceRoot() + QStringLiteral("/Main.qml"),
                                  sourceRoot() + QStringLiteral("/qml"),
                                  sourceRoot() + QStringLiteral("/app"), QStringLiteral("-ts")}
                          + copies);
        // Two minutes; this also fails when lupdate cannot be started at all.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        const QString english = scratch.filePath(QStringLiteral("tarvena_en.ts"));
        QVERIFY(QFile::copy(i18n.filePath(QStringLiteral("tarvena_en.ts")), english));
        QFile::setPermissions(english, QFile::ReadOwner | QFile::WriteOwner);
        QProcess plurals;
        plurals.setProcessChannelMode(QProcess::MergedChannels);
        // -pluralonly keeps only the numerus messages in the English copy, so only its count forms
        // are checked.
        plurals.start(QStringLiteral(TARVENA_LUPDATE),
                      QStringList{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                                  QStringLiteral("-pluralonly"), QStringLiteral("-I"),
                                  sourceRoot(), QStringLiteral("-locations"),
                                  QStringLiteral("none"), QStringLiteral("-extensions"),
                                  QStringLiteral("qml,js,cpp,h"),
                                  sourceRoot() + QStringLiteral("/Main.qml"),
                                  sourceRoot() + QStringLiteral("/qml"),
                                  sourceRoot() + QStringLiteral("/app"), QStringLiteral("-ts"),
                                  english});
        QVERIFY(plurals.waitForFinished(120000));
        QVERIFY2(plurals.exitCode() == 0, plurals.readAll().constData());
        // English is added after its own update and checked like the others, with the 2 forms of
        // "en".
        copies << english;

        QStringList report;
        // Each line reads like "tarvena_pl.ts: Page | %n hands: 2 plural forms, not 3".
        for (const QString &copy : copies) {
            const QList<Problem> problems = checkCatalogue(copy);
            for (const Problem &problem : problems)
                report << QFileInfo(copy).fileName() + QStringLiteral(": ") + problem.where +
                              QStringLiteral(": ") + problem.what;
        }
        if (!report.isEmpty()) {
            // With 95 problems, the message starts "95 problems …, first 40:" and lists only the
            // first 40 lines.
            const int shown = std::min<qsizetype>(report.size(), 40);
            QFAIL(qPrintable(QStringLiteral("%1 problems (run the update_translations target, "
                                            "then translate), first %2:\n")
                                 .arg(report.size())
                                 .arg(shown) +
                             report.mid(0, shown).join(QLatin1Char('\n'))));
        }
    }

    // Checks checkCatalogue itself on a handwritten catalogue, so a broken checker cannot make the
    // real test pass without anyone noticing.
    void placeholderCheckSeesAMismatch()
    {
        QTemporaryDir scratch;
        const QString path = scratch.filePath(QStringLiteral("tarvena_xx.ts"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first message uses %3 where the source has %2; Ready is unfinished and empty, Done
        // is finished but empty, Gone is vanished, and "%1 hands" matches its source, so it gives
        // no problem.
        file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">"
                   "<context><name>Page</name>"
                   "<message><source>%1 of %2</source><translation>%1 von %3</translation></message>"
                   "<message><source>Ready</source><translation type=\"unfinished\"></translation></message>"
                   "<message><source>Done</source><translation></translation></message>"
                   "<message><source>Gone</source><translation type=\"vanished\">Weg</translation></message>"
                   "<message><source>%1 hands</source><translation>%1 Hände</translation></message>"
                   "</context></TS>\n");
        // Closing flushes the text to disk before checkCatalogue opens the file again.
        file.close();
        const QList<Problem> problems = checkCatalogue(path);
        QStringList seen;
        for (const Problem &problem : problems)
            seen << problem.where + QStringLiteral(": ") + problem.what.section(QLatin1Char(':'), 0, 0);
        QCOMPARE(seen, (QStringList{QStringLiteral("Page | %1 of %2: placeholders differ"),
                                    QStringLiteral("Page | Ready: unfinished"),
                                    QStringLiteral("Page | Ready: empty translation"),
                                    QStringLiteral("Page | Done: empty translation")}));
    }

    // A count needs the forms its language has: two in German or Brazilian Portuguese, three in
    // Polish or Russian.
    void pluralCheckWantsTheLanguagesForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<bool>("fine");
        QTest::newRow("German, two") << "de_DE" << QStringList{"%n Hand", "%n Hände"} << true;
        QTest::newRow("German, three") << "de_DE" << QStringList{"%n Hand", "%n Hände", "%n Hände"}
                                       << false;
        QTest::newRow("Brazilian, two") << "pt_BR" << QStringList{"%n mão", "%n mãos"} << true;
        QTest::newRow("Polish, three") << "pl_PL" << QStringList{"%n ręka", "%n ręce", "%n rąk"}
                                       << true;
        QTest::newRow("Polish, two") << "pl_PL" << QStringList{"%n ręka", "%n rąk"} << false;
        QTest::newRow("Russian, three") << "ru_RU" << QStringList{"%n рука", "%n руки", "%n рук"}
                                        << true;
        QTest::newRow("Russian, one") << "ru_RU" << QStringList{"%n рук"} << false;
    }

    // Builds one numerus message for the row's language and forms; every form keeps %n, so only
    // the form count can make the check fail.
    void pluralCheckWantsTheLanguagesForms()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, forms);
        QFETCH(bool, fine);
        QTemporaryDir scratch;
        const QString path = scratch.filePath(QStringLiteral("tarvena_xx.ts"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QString body = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                      "<TS version=\"2.1\" language=\"%1\"><context><name>Page</name>"
                                      "<message numerus=\"yes\"><source>%n hands</source><translation>")
                           .arg(language);
        for (const QString &form : forms)
            body += QStringLiteral("<numerusform>%1</numerusform>").arg(form);
        body += QStringLiteral("</translation></message></context></TS>\n");
        // Written as UTF-8 to match the declared encoding, which the Polish and Russian forms
        // need.
        file.write(body.toUtf8());
        file.close();
        QCOMPARE(checkCatalogue(path).isEmpty(), fine);
    }
};

// Runs the tests with a QCoreApplication and no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TranslationCatalogues)
#include "translation_catalogues_qtest.moc"
