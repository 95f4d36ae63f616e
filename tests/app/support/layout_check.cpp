#include "layout_check.h"

#include <QColor>
#include <QMetaObject>
#include <QRegularExpression>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace layout_check {
namespace {

constexpr qreal kFitTolerance = 1.0;     // px a text may pass its box by (rounding)
constexpr qreal kOverlapTolerance = 1.5; // px two painted parts may share (touching lines)
constexpr qreal kMinBarWidth = 48;       // px an action bar needs to be read

bool isA(const QObject *object, const char *className)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

// The QML type of an item ("PlayingCard", "Text"): the class name without its generated suffix,
// or the C++ class without the "QQuick" prefix.
QString typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    const int generated = name.indexOf(QLatin1String("_QML"));
    if (generated > 0)
        name.truncate(generated);
    if (name.startsWith(QLatin1String("QQuick")))
        name.remove(0, 6);
    return name;
}

// Whether the item is of the QML type `type` or of a type built on it (a "ResultsHandDetailsCard"
// is a "Card").
bool isQmlType(const QObject *object, const char *type)
{
    const size_t length = qstrlen(type);
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const char *name = meta->className();
        if (qstrncmp(name, type, length) == 0 && (name[length] == '\0' || name[length] == '_'))
            return true;
    }
    return false;
}

QString describe(const QQuickItem *item)
{
    if (!item->objectName().isEmpty())
        return item->objectName();
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            return typeName(item) + QLatin1String(" in ") + up->objectName();
    }
    return typeName(item);
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool isText(const QQuickItem *item)
{
    return isA(item, "QQuickText") || isA(item, "QQuickTextInput") || isA(item, "QQuickTextEdit");
}

QString textOf(const QQuickItem *item)
{
    QString text = item->property("text").toString();
    if (isA(item, "QQuickTextInput"))
        text = item->property("displayText").toString();
    return text.trimmed();
}

// The part of `item` (in its own coordinates) its text is drawn in.
QRectF paintedRect(const QQuickItem *item)
{
    const qreal contentWidth = item->property("contentWidth").toReal();
    const qreal contentHeight = item->property("contentHeight").toReal();
    const qreal left = item->property("leftPadding").toReal();
    const qreal right = item->property("rightPadding").toReal();
    const qreal top = item->property("topPadding").toReal();
    const qreal bottom = item->property("bottomPadding").toReal();
    const qreal boxWidth = item->width() - left - right;
    const qreal boxHeight = item->height() - top - bottom;
    const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    qreal x = left;
    if (horizontal & Qt::AlignRight)
        x += boxWidth - contentWidth;
    else if (horizontal & Qt::AlignHCenter)
        x += (boxWidth - contentWidth) / 2;
    qreal y = top;
    if (vertical & Qt::AlignBottom)
        y += boxHeight - contentHeight;
    else if (vertical & Qt::AlignVCenter)
        y += (boxHeight - contentHeight) / 2;
    // A text input scrolls its text within its width: what shows is at most its box.
    if (isA(item, "QQuickTextInput"))
        return QRectF(qMax(left, x), y, qMin(contentWidth, boxWidth), contentHeight);
    return QRectF(x, y, contentWidth, contentHeight);
}

// A box a text inside it must stay in: a control, or a rectangle the user sees the edges of.
bool isBox(const QQuickItem *item)
{
    if (isA(item, "QQuickControl"))
        return true;
    if (!isA(item, "QQuickRectangle") || item->width() <= 0 || item->height() <= 0)
        return false;
    const QColor fill = item->property("color").value<QColor>();
    const QObject *border = item->property("border").value<QObject *>();
    const bool bordered = border && border->property("width").toReal() > 0 &&
                          border->property("color").value<QColor>().alpha() > 0;
    return fill.alpha() > 0 || bordered;
}

// Something a text must not be drawn over or under: a control the user works, a playing card,
// an icon, or a scroll bar that can show.
bool isSolid(const QQuickItem *item)
{
    // A scroll bar covers the edge of content that fits the other way; content that scrolls
    // that way too can be moved out from under it.
    if (isA(item, "QQuickScrollBar")) {
        if (item->property("size").toReal() >= 1.0 || item->property("policy").toInt() == 2)
            return false;
        const QQuickItem *area = item->parentItem();
        if (!area)
            return true;
        return item->property("orientation").toInt() == Qt::Vertical
                   ? area->property("contentWidth").toReal() <= area->width() + kFitTolerance
                   : area->property("contentHeight").toReal() <= area->height() + kFitTolerance;
    }
    return isA(item, "QQuickAbstractButton") || isA(item, "QQuickComboBox") ||
           isA(item, "QQuickSpinBox") || isA(item, "QQuickSlider") ||
           isA(item, "QQuickTextField") || isQmlType(item, "PlayingCard") ||
           isQmlType(item, "Icon");
}

struct Clipper
{
    const QQuickItem *item;
    QRectF rect;
    bool scrollsX;
    bool scrollsY;
};

struct Seen
{
    const QQuickItem *item;
    QRectF rect; // visible part, scene coordinates
    QSet<const QQuickItem *> ancestors;
    QString text;
    const QQuickItem *picture; // the playing card whose face the text is part of, or null
};

// Rank and suit signs of a playing card overlap as the card's face is drawn.
const QQuickItem *pictureOf(const QQuickItem *item)
{
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (isQmlType(up, "PlayingCard"))
            return up;
    }
    return nullptr;
}

struct Walker
{
    const Options &options;
    QRectF windowRect;
    QStringList problems;
    std::vector<Seen> texts;
    std::vector<Seen> solids;
    std::vector<Seen> panels;

    bool exempt(const QQuickItem *item) const
    {
        for (const QQuickItem *up = item; up; up = up->parentItem()) {
            if (options.mayElide.contains(up->objectName()))
                return true;
        }
        return false;
    }

    static QSet<const QQuickItem *> ancestorsOf(const QQuickItem *item)
    {
        QSet<const QQuickItem *> set;
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
            set.insert(up);
        return set;
    }

    void report(const QQuickItem *item, const QString &what, const QString &text)
    {
        problems << QStringLiteral("%1: %2 \"%3\"").arg(describe(item), what, text.left(60));
    }

    void checkText(QQuickItem *item, const QString &text, const QRectF &clip,
                   const std::vector<Clipper> &clippers)
    {
        const QRectF painted = item->mapRectToScene(paintedRect(item));
        const QRectF visible = painted & clip;
        if (visible.width() <= 0 || visible.height() <= 0) {
            // Out of view: fine where the user can scroll to it, not where an area too small
            // for it cuts it away whole.
            for (const Clipper &clipper : clippers) {
                if (painted.intersects(clipper.rect))
                    continue;
                const bool besideX = painted.right() <= clipper.rect.left() ||
                                     painted.left() >= clipper.rect.right();
                const bool besideY = painted.bottom() <= clipper.rect.top() ||
                                     painted.top() >= clipper.rect.bottom();
                if ((besideX && !clipper.scrollsX) || (besideY && !clipper.scrollsY)) {
                    report(item, QStringLiteral("text hidden by %1").arg(describe(clipper.item)),
                           text);
                    break;
                }
            }
            return;
        }

        // 1. Its own box.
        const bool input = isA(item, "QQuickTextInput");
        const qreal available = item->width() - item->property("leftPadding").toReal() -
                                item->property("rightPadding").toReal();
        const qreal needed = input ? item->property("contentWidth").toReal()
                                   : item->property("contentWidth").toReal();
        if (!exempt(item)) {
            if (item->property("truncated").toBool())
                report(item, QStringLiteral("text cut off (elided)"), text);
            else if (needed > available + kFitTolerance)
                report(item,
                       QStringLiteral("text %1 px wide in %2 px").arg(qRound(needed)).arg(
                           qRound(available)),
                       text);
        }

        // 2. The boxes around it, up to the nearest scrolling area.
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (isA(up, "QQuickFlickable"))
                break;
            if (!isBox(up))
                continue;
            const QRectF box = sceneRect(up);
            if (painted.left() < box.left() - kFitTolerance ||
                painted.right() > box.right() + kFitTolerance ||
                painted.top() < box.top() - kFitTolerance ||
                painted.bottom() > box.bottom() + kFitTolerance) {
                report(item, QStringLiteral("text leaves its box %1").arg(describe(up)), text);
                break;
            }
        }

        // 3. Clipping ancestors, but for their scrolling direction.
        for (const Clipper &clipper : clippers) {
            if (!painted.intersects(clipper.rect))
                continue;
            const bool cutX = painted.left() < clipper.rect.left() - kFitTolerance ||
                              painted.right() > clipper.rect.right() + kFitTolerance;
            const bool cutY = painted.top() < clipper.rect.top() - kFitTolerance ||
                              painted.bottom() > clipper.rect.bottom() + kFitTolerance;
            if ((cutX && !clipper.scrollsX) || (cutY && !clipper.scrollsY)) {
                report(item, QStringLiteral("text clipped by %1").arg(describe(clipper.item)),
                       text);
                break;
            }
        }

        texts.push_back({item, visible, ancestorsOf(item), text, pictureOf(item)});
    }

    // A card must stay inside the card or control around it (a row of cards wider than the
    // card that holds it runs over its border).
    void checkPanel(const QQuickItem *item)
    {
        const QRectF rect = sceneRect(item);
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (isA(up, "QQuickFlickable"))
                return;
            if (!isBox(up))
                continue;
            // Inside a control, the card keeps to the control's padding.
            QRectF box = sceneRect(up);
            if (isA(up, "QQuickControl"))
                box.adjust(up->property("leftPadding").toReal(), up->property("topPadding").toReal(),
                           -up->property("rightPadding").toReal(),
                           -up->property("bottomPadding").toReal());
            if (rect.left() < box.left() - kFitTolerance ||
                rect.right() > box.right() + kFitTolerance ||
                rect.top() < box.top() - kFitTolerance ||
                rect.bottom() > box.bottom() + kFitTolerance)
                problems << QStringLiteral("%1: card leaves %2 (%3..%4 in %5..%6)")
                                .arg(describe(item), describe(up))
                                .arg(qRound(rect.left()))
                                .arg(qRound(rect.right()))
                                .arg(qRound(box.left()))
                                .arg(qRound(box.right()));
            return;
        }
    }

    void walk(QQuickItem *item, qreal opacity, QRectF clip, std::vector<Clipper> clippers)
    {
        if (!item->isVisible())
            return;
        opacity *= item->opacity();
        if (opacity <= 0.01)
            return;
        if (isA(item, "QQuickOverlay"))
            return; // popups are checked with their own page state
        if (item->clip()) {
            const QRectF rect = sceneRect(item);
            clip &= rect;
            // A Flickable, or a ScrollView around one, scrolls where its content is larger.
            const bool flickable = isA(item, "QQuickFlickable");
            const bool scrollView = isA(item, "QQuickScrollView");
            const qreal viewWidth =
                scrollView ? item->property("availableWidth").toReal() : item->width();
            const qreal viewHeight =
                scrollView ? item->property("availableHeight").toReal() : item->height();
            const bool scrollsX = (flickable || scrollView) &&
                                  item->property("contentWidth").toReal() >
                                      viewWidth + kFitTolerance;
            clippers.push_back({item, rect, scrollsX,
                                (flickable || scrollView) &&
                                    item->property("contentHeight").toReal() >
                                        viewHeight + kFitTolerance});
            if (scrollsX && !showsHorizontalBar(item))
                problems << QStringLiteral("%1: content %2 px wide in %3 px scrolls sideways "
                                           "without a visible scroll bar")
                                .arg(describe(item))
                                .arg(qRound(item->property("contentWidth").toReal()))
                                .arg(qRound(viewWidth));
        }
        // A bar of action frequencies needs room to show its segments.
        if (isQmlType(item, "ActionBar") && item->width() < kMinBarWidth &&
            !(sceneRect(item) & clip).isEmpty())
            problems << QStringLiteral("%1: bar %2 px wide, below %3 px")
                            .arg(describe(item))
                            .arg(qRound(item->width()))
                            .arg(qRound(kMinBarWidth));

        if (isText(item)) {
            // A text drawn in a transparent colour leaves its showing to another item.
            const QString text = textOf(item);
            if (!text.isEmpty() && item->property("color").value<QColor>().alpha() > 0)
                checkText(item, text, clip, clippers);
        } else if (isQmlType(item, "Card") || isQmlType(item, "StatCard")) {
            checkPanel(item);
            const QRectF visible = sceneRect(item) & clip;
            if (visible.width() > 0 && visible.height() > 0)
                panels.push_back({item, visible, ancestorsOf(item), QString(), nullptr});
        } else if (isSolid(item)) {
            const QRectF visible = sceneRect(item) & clip;
            if (visible.width() > 0 && visible.height() > 0)
                solids.push_back({item, visible, ancestorsOf(item), QString(), nullptr});
        }
        for (QQuickItem *child : item->childItems())
            walk(child, opacity, clip, clippers);
    }

    // A horizontal scroll bar of the area that the user sees without touching it: Qt Quick's
    // "as needed" bars only show while the area moves.
    static bool showsHorizontalBar(const QQuickItem *area)
    {
        for (const QQuickItem *child : area->childItems()) {
            if (!isA(child, "QQuickScrollBar") || !child->isVisible() || child->opacity() <= 0 ||
                child->property("orientation").toInt() != Qt::Horizontal)
                continue;
            if (child->property("policy").toInt() == Qt::ScrollBarAlwaysOn ||
                child->property("active").toBool())
                return true;
        }
        return false;
    }

    static bool overlap(const QRectF &a, const QRectF &b)
    {
        const QRectF shared = a & b;
        return shared.width() > kOverlapTolerance && shared.height() > kOverlapTolerance;
    }

    void checkOverlaps()
    {
        // Cards side by side must not run into each other (one grown past its share of a row).
        for (size_t i = 0; i < panels.size(); ++i) {
            for (size_t j = i + 1; j < panels.size(); ++j) {
                if (overlap(panels[i].rect, panels[j].rect) &&
                    !panels[i].ancestors.contains(panels[j].item) &&
                    !panels[j].ancestors.contains(panels[i].item))
                    problems << QStringLiteral("%1: card overlaps %2")
                                    .arg(describe(panels[i].item), describe(panels[j].item));
            }
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                if (texts[i].picture && texts[i].picture == texts[j].picture)
                    continue;
                if (overlap(texts[i].rect, texts[j].rect) &&
                    !texts[i].ancestors.contains(texts[j].item) &&
                    !texts[j].ancestors.contains(texts[i].item)) {
                    report(texts[i].item,
                           QStringLiteral("text overlaps %1 \"%2\"")
                               .arg(describe(texts[j].item), texts[j].text.left(40)),
                           texts[i].text);
                }
            }
            for (const Seen &solid : solids) {
                if (overlap(texts[i].rect, solid.rect) &&
                    !texts[i].ancestors.contains(solid.item) &&
                    !solid.ancestors.contains(texts[i].item)) {
                    report(texts[i].item, QStringLiteral("text overlaps %1").arg(describe(solid.item)),
                           texts[i].text);
                }
            }
        }
    }
};

// The window's overlay, which holds the open popups.
QQuickItem *overlayOf(QQuickWindow *window)
{
    for (QQuickItem *child : window->contentItem()->childItems()) {
        if (isA(child, "QQuickOverlay"))
            return child;
    }
    return nullptr;
}

Walker walkWindow(QQuickWindow *window, const Options &options)
{
    Walker walker{options, QRectF(0, 0, window->width(), window->height()), {}, {}, {}, {}};
    if (!options.popupsOnly) {
        walker.walk(window->contentItem(), 1.0, walker.windowRect, {});
    } else if (QQuickItem *overlay = overlayOf(window)) {
        for (QQuickItem *child : overlay->childItems())
            walker.walk(child, 1.0, walker.windowRect, {});
    }
    return walker;
}

bool isCardOrHandName(const QString &token)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:[2-9TJQKA]|[2-9TJQKA][shdc](?:[2-9TJQKA][shdc])?|[2-9TJQKA]{2}[so]?)$"));
    return pattern.match(token).hasMatch();
}

} // namespace

QStringList findProblems(QQuickWindow *window, const Options &options)
{
    if (!window)
        return {QStringLiteral("no window")};
    Walker walker = walkWindow(window, options);
    walker.checkOverlaps();
    walker.problems.removeDuplicates();
    return walker.problems;
}

QStringList visibleTexts(QQuickWindow *window, const Options &options)
{
    if (!window)
        return {};
    const Walker walker = walkWindow(window, options);
    QStringList texts;
    for (const Seen &seen : walker.texts)
        texts << seen.text;
    texts.removeDuplicates();
    return texts;
}

bool isKeptText(const QString &text, const QStringList &kept)
{
    QString rest = text;
    // Longer terms first, so that a phrase goes before a word inside it.
    QStringList terms = kept;
    std::sort(terms.begin(), terms.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &term : std::as_const(terms)) {
        const QRegularExpression whole(QStringLiteral("(?<![\\p{L}\\p{N}])") +
                                       QRegularExpression::escape(term) +
                                       QStringLiteral("(?![\\p{L}\\p{N}])"));
        rest.replace(whole, QStringLiteral(" "));
    }
    // What is left, cut at everything but letters and digits: numbers, cards and hands only.
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    for (const QString &token : rest.split(separators, Qt::SkipEmptyParts)) {
        const bool hasLetter = std::any_of(token.begin(), token.end(),
                                           [](QChar c) { return c.isLetter(); });
        if (hasLetter && !isCardOrHandName(token))
            return false;
    }
    return true;
}

} // namespace layout_check
