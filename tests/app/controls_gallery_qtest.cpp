// Renders the controls gallery (tests/qml/gallery/ControlsGallery.qml) in the dark and the light
// theme. Every run checks that it loads without a single QML warning and that the theme's
// background reaches the screen; when TARVENA_GALLERY_DIR names a directory, the renderings are
// also saved there as PNG files for a person to look at:
//
//     TARVENA_GALLERY_DIR=/tmp/gallery xvfb-run -a -s "-screen 0 1600x1000x24"
//         build/tests/app_controls_gallery_qtest   (one command line)
//
// The gallery reaches the components through directory imports of the source tree, so this
// program needs no QML module of its own.
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

namespace {

QString galleryPath()
{
    // The tests folder comes from the build: __FILE__ is relative under a compiler cache.
    return QDir(QStringLiteral(TARVENA_TESTS_DIR))
        .filePath(QStringLiteral("qml/gallery/ControlsGallery.qml"));
}

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

class ControlsGallery : public QObject
{
    Q_OBJECT

private slots:
    void rendersEveryControlInBothThemes_data();
    void rendersEveryControlInBothThemes();

private:
    void save(const QImage &image, const QString &name);
};

void ControlsGallery::save(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("TARVENA_GALLERY_DIR");
    if (dir.isEmpty())
        return;
    QVERIFY(QDir().mkpath(dir));
    const QString path = QDir(dir).filePath(name);
    QVERIFY2(image.save(path), qPrintable(path));
    qInfo("Saved %s", qPrintable(path));
}

void ControlsGallery::rendersEveryControlInBothThemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("background");
    QTest::newRow("dark") << true << QColor(QStringLiteral("#080B12"));
    QTest::newRow("light") << false << QColor(QStringLiteral("#F4F6F9"));
}

void ControlsGallery::rendersEveryControlInBothThemes()
{
    QFETCH(bool, dark);
    QFETCH(QColor, background);

    QQuickView view;
    QList<QQmlError> warnings;
    connect(view.engine(), &QQmlEngine::warnings, this,
            [&warnings](const QList<QQmlError> &list) { warnings += list; });
    view.setInitialProperties({{QStringLiteral("dark"), dark}});
    view.setSource(QUrl::fromLocalFile(galleryPath()));
    QCOMPARE(view.status(), QQuickView::Ready);
    QQuickItem *root = view.rootObject();
    QVERIFY(root);
    view.resize(int(root->width()), int(root->height()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Let layouts settle and the rings finish their 300 ms easing.
    QTest::qWait(500);

    const QImage still = view.grabWindow();
    QVERIFY(!still.isNull());
    QCOMPARE(still.pixelColor(2, 2), background);
    const QString scheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
    save(still, QStringLiteral("controls-%1.png").arg(scheme));

    // Pointer states: a hovered primary button, then a pressed danger button.
    auto *hoverProbe = root->findChild<QQuickItem *>(QStringLiteral("hoverProbe"));
    auto *pressProbe = root->findChild<QQuickItem *>(QStringLiteral("pressProbe"));
    QVERIFY(hoverProbe && pressProbe);
    QTest::mouseMove(&view, centreOf(hoverProbe));
    QTRY_VERIFY(hoverProbe->property("hovered").toBool());
    QTest::qWait(200);
    save(view.grabWindow(), QStringLiteral("controls-%1-hovered.png").arg(scheme));

    QTest::mouseMove(&view, centreOf(pressProbe));
    QTest::mousePress(&view, Qt::LeftButton, {}, centreOf(pressProbe));
    QTRY_VERIFY(pressProbe->property("down").toBool());
    QTest::qWait(200);
    save(view.grabWindow(), QStringLiteral("controls-%1-pressed.png").arg(scheme));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, centreOf(pressProbe));

    for (const QQmlError &w : std::as_const(warnings))
        qWarning("%s", qPrintable(w.toString()));
    QVERIFY2(warnings.isEmpty(), "the gallery logged QML warnings");
}

QTEST_MAIN(ControlsGallery)

#include "controls_gallery_qtest.moc"
