// Every range text that the interface writes (a painted class added or taken out on the project
// page, an imported file, the range editor's write-back) is read by the solver with the same hand
// classes and weights as the interface shows. The interface's own script functions run here in a
// QML engine; the solver side is the session's range reader.
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "app/session/sizing_translation.h"
#include "solver_engine/cards.h"
#include "solver_engine/hand_class.h"

class RangeTextEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void solverReadsWhatTheInterfaceWrites_data();
    void solverReadsWhatTheInterfaceWrites();

private:
    QVariant call(const QString &function, const QVariantList &args);

    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_script;
};

void RangeTextEngine::initTestCase()
{
    // The helper sits beside the script in the source tree, so the import finds it there.
    const QString dir =
        QDir(QStringLiteral(TARVENA_TESTS_DIR)).filePath(QStringLiteral("../qml/components"));
    QQmlComponent component(&m_engine);
    component.setData("import QtQml\n"
                      "import \"RangeText.js\" as RT\n"
                      "QtObject { function call(name, args) { return RT[name].apply(null, args) } }",
                      QUrl::fromLocalFile(QDir(dir).filePath(QStringLiteral("helper.qml"))));
    m_script.reset(component.create());
    QVERIFY2(m_script, qPrintable(component.errorString()));
}

QVariant RangeTextEngine::call(const QString &function, const QVariantList &args)
{
    QVariant result;
    QMetaObject::invokeMethod(m_script.get(), "call", Q_RETURN_ARG(QVariant, result),
                              Q_ARG(QVariant, function), Q_ARG(QVariant, args));
    return result;
}

void RangeTextEngine::solverReadsWhatTheInterfaceWrites_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QVariantList>("args");
    // The interface reader the written text is shown with: "parseRangeWeights" or "editorParse".
    QTest::addColumn<QString>("reader");

    const auto toggle = [](const char *tag, const char *text, const char *hand, double current,
                           double add) {
        QTest::newRow(tag) << "toggleHand" << QVariantList{text, hand, current, add}
                           << "parseRangeWeights";
    };
    toggle("add full", "AA, KK:0.5", "QQ", 0, 1);
    toggle("add short weight", "AA", "T9s", 0, 0.0625);
    toggle("add at zero over a plus", "22+", "77", 0, 0);
    toggle("add to a zero percentage", "0%", "AKo", 0, 0.25);
    toggle("remove from a pair plus", "QQ+:0.75, AKs", "KK", 0.75, 1);
    toggle("remove from a suited plus", "A8s+", "ATs", 1, 1);
    toggle("remove from an offsuit span", "KQo-K9o:0.3", "KJo", 0.3, 1);
    toggle("remove from a two-rank token", "AK:0.5, QQ", "AKs", 0.5, 1);
    toggle("remove from a percentage", "50%", "72o", 0.5, 1);
    toggle("remove from an uneven percentage", "33.3%", "AA", 0.333, 1);
    toggle("remove a class written twice", "JJ+, TT+:0.2, KK:0.4", "KK", 0.4, 1);

    const auto import = [](const char *tag, const char *raw) {
        QTest::newRow(tag) << "normalizeImportedRangeText" << QVariantList{raw} << "parseRangeWeights";
    };
    import("import groups", "AA KK\nQQ:0.5, AKs\r\nA8s+ 99-22:0.25");
    import("import spans both ways", "22-55, A2s-A5s:0.5, KTo-KQo, A5s-A2s");
    import("import plus forms", "76s+ KQs+ K9o+ jj+ a8S+:0.125");
    import("import odd tokens", "AKx KA AK+ aks 50% AhKd QQ:2 TT:-1 99:x");

    const auto editor = [](const char *tag, const char *text) {
        QTest::newRow(tag) << "editorRewrite" << QVariantList{text} << "editorParse";
    };
    editor("editor weights", "AA:0.5, KK, 72o:0.001, QQ:0");
    editor("editor percentage", "12.5%");
    editor("editor plus and later override", "JJ+:0.5, kq, AA");
}

void RangeTextEngine::solverReadsWhatTheInterfaceWrites()
{
    QFETCH(QString, writer);
    QFETCH(QVariantList, args);
    QFETCH(QString, reader);

    // The editor writes back what it read, as it does after any change on its matrix.
    const QString text = writer == QLatin1String("editorRewrite")
                             ? call(QStringLiteral("editorWrite"),
                                    {call(QStringLiteral("editorParse"), args)})
                                   .toString()
                             : call(writer, args).toString();
    const QVariantMap shown = call(reader, {text}).toMap();
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        QVERIFY2(call(QStringLiteral("isLabel"), {it.key()}).toBool(),
                 qPrintable(QStringLiteral("\"%1\" writes the inert key %2").arg(text, it.key())));
    }

    tarvena::RangeWeights solver{};
    try {
        solver = tarvena_app::rangeWeightsFromText(text.toStdString());
    } catch (const std::exception &e) {
        QFAIL(qPrintable(QStringLiteral("\"%1\": %2").arg(text, QString::fromUtf8(e.what()))));
    }
    for (tarvena::PocketIndex i = 0; i < tarvena::kPocketCount; ++i) {
        const QString label =
            QString::fromStdString(tarvena::comboClassLabel(tarvena::pocket_hand(i)));
        const double expected = shown.value(label, 0.0).toDouble();
        if (std::abs(solver[i] - expected) > 1e-6) {
            QFAIL(qPrintable(QStringLiteral("\"%1\": %2 shown at %3, solved at %4")
                                 .arg(text, label)
                                 .arg(expected)
                                 .arg(solver[i])));
        }
    }
}

QTEST_GUILESS_MAIN(RangeTextEngine)
#include "range_text_engine_qtest.moc"
