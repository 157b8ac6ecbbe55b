// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/icons.h"

#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <map>

namespace {
// Glyphs are laid out on a 24-unit grid and scaled to whatever size is asked
// for, so they stay sharp at every size and device pixel ratio.
constexpr qreal kGrid = 24.0;

QPainterPath roundedRect(qreal x, qreal y, qreal w, qreal h, qreal r) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath stroked(const QPainterPath& path, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).simplified();
}

QPainterPath menu() {
    QPainterPath path;
    for (qreal y : {6.0, 11.0, 16.0})
        path.addRoundedRect(QRectF(3, y, 18, 2), 1, 1);
    return path;
}

QPainterPath back() {
    QPainterPath arrow;
    arrow.moveTo(19.5, 12);
    arrow.lineTo(5, 12);
    arrow.moveTo(11.5, 5.5);
    arrow.lineTo(5, 12);
    arrow.lineTo(11.5, 18.5);
    return stroked(arrow, 2.2);
}

QPainterPath cog() {
    // Eight flat-topped teeth around a ring, with a round hole in the middle.
    constexpr int teeth = 8;
    constexpr qreal outer = 10.2;
    constexpr qreal inner = 7.6;
    constexpr qreal step = 2 * M_PI / teeth;
    constexpr qreal tipHalf = step * 0.19;
    constexpr qreal rootHalf = step * 0.28;
    QPolygonF outline;
    for (int i = 0; i < teeth; ++i) {
        const qreal mid = i * step - M_PI / 2;
        for (const auto& [angle, radius] : {std::pair{mid - rootHalf, inner}, std::pair{mid - tipHalf, outer},
                                            std::pair{mid + tipHalf, outer}, std::pair{mid + rootHalf, inner}})
            outline << QPointF(12 + radius * qCos(angle), 12 + radius * qSin(angle));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(12, 12), 3.3, 3.3);
    return path.subtracted(hole);
}

QPainterPath calculator() {
    QPainterPath body = roundedRect(4.5, 2, 15, 20, 2.2);
    QPainterPath cutouts = roundedRect(7, 4.5, 10, 4, 0.8);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            cutouts.addRoundedRect(QRectF(7 + column * 3.6, 10.8 + row * 3.6, 2.6, 2.6), 0.6, 0.6);
    return body.subtracted(cutouts);
}

// A page whose top-right corner is cut off for a fold.
QPainterPath foldedPage() {
    QPainterPath page;
    page.moveTo(6.5, 2);
    page.lineTo(13, 2);
    page.lineTo(13, 7.5);
    page.quadTo(13, 9, 14.5, 9);
    page.lineTo(20, 9);
    page.lineTo(20, 20);
    page.quadTo(20, 22, 18, 22);
    page.lineTo(6, 22);
    page.quadTo(4, 22, 4, 20);
    page.lineTo(4, 4.5);
    page.quadTo(4, 2, 6.5, 2);
    page.closeSubpath();
    return page;
}

QPainterPath pageFold() {
    QPainterPath fold;
    fold.moveTo(14.5, 2.6);
    fold.lineTo(19.4, 7.5);
    fold.lineTo(15.3, 7.5);
    fold.quadTo(14.5, 7.5, 14.5, 6.7);
    fold.closeSubpath();
    return fold;
}

QPainterPath document() {
    // A folded page with three lines of text.
    QPainterPath lines;
    for (qreal y : {12.0, 15.0, 18.0})
        lines.addRoundedRect(QRectF(7, y, y < 13 ? 6 : 10, 1.6), 0.8, 0.8);
    return foldedPage().subtracted(lines).united(pageFold());
}

QPainterPath savePdf() {
    // The folded page with an arrow pointing down into it: the report leaves
    // the app as a file.
    QPainterPath arrow;
    arrow.moveTo(12, 10.5);
    arrow.lineTo(12, 18.5);
    arrow.moveTo(8.6, 15.2);
    arrow.lineTo(12, 18.6);
    arrow.lineTo(15.4, 15.2);
    return foldedPage().subtracted(stroked(arrow, 2.0)).united(pageFold());
}

QPainterPath copy() {
    // Two sheets: the front one as a frame, the back one as an edge peeking
    // out above and to the left.
    QPainterPath front = roundedRect(8, 6.5, 12.5, 15.5, 2);
    front = front.subtracted(roundedRect(10, 8.5, 8.5, 11.5, 0.8));
    QPainterPath edge;
    edge.moveTo(4.5, 17.5);
    edge.lineTo(4.5, 5);
    edge.quadTo(4.5, 3, 6.5, 3);
    edge.lineTo(16, 3);
    return front.united(stroked(edge, 2.0));
}

QPainterPath print() {
    // A printer body with a paper tray on top and a sheet coming out below.
    QPainterPath body = roundedRect(2.5, 8, 19, 9.5, 2);
    body = body.subtracted(roundedRect(5.5, 13, 13, 9, 0.5));
    QPainterPath light;
    light.addEllipse(QPointF(18, 10.8), 1.1, 1.1);
    body = body.subtracted(light);
    QPainterPath tray = roundedRect(6.5, 2.5, 11, 4, 0.8);
    QPainterPath sheet = roundedRect(6.5, 13.5, 11, 8, 0.8);
    sheet = sheet.subtracted(roundedRect(8.5, 15.5, 7, 4, 0.3));
    return body.united(tray).united(sheet);
}

QPainterPath information() {
    QPainterPath disc;
    disc.addEllipse(QPointF(12, 12), 10, 10);
    QPainterPath letter = roundedRect(10.9, 10.2, 2.2, 7.6, 1.1);
    letter.addEllipse(QPointF(12, 7.3), 1.4, 1.4);
    return disc.subtracted(letter);
}

QPainterPath calendar() {
    QPainterPath frame = roundedRect(3, 4.5, 18, 17, 2.2);
    frame = frame.subtracted(roundedRect(5, 9.5, 14, 10, 0.8));
    for (qreal x : {7.0, 15.0})
        frame = frame.united(roundedRect(x, 2, 2, 5, 1));
    // Two rows of days, the first day marked.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            frame = frame.united(roundedRect(7 + column * 4, 11.5 + row * 3.8, 2.2, 2.2, 0.5));
    return frame;
}

QPainterPath folder() {
    // A folder with a tab on its back and its front flap tipped open.
    QPainterPath back;
    back.moveTo(2.5, 19);
    back.lineTo(2.5, 6);
    back.quadTo(2.5, 4, 4.5, 4);
    back.lineTo(9, 4);
    back.lineTo(11, 6.5);
    back.lineTo(18.5, 6.5);
    back.quadTo(20, 6.5, 20, 8);
    back.lineTo(20, 9.5);
    QPainterPath front;
    front.moveTo(5.5, 11);
    front.lineTo(22, 11);
    front.lineTo(19, 20);
    front.lineTo(2.5, 20);
    front.closeSubpath();
    return stroked(back, 2.0).united(front);
}

QPainterPath glyphPath(Icons::Glyph glyph) {
    switch (glyph) {
    case Icons::Glyph::Menu:
        return menu();
    case Icons::Glyph::Back:
        return back();
    case Icons::Glyph::Settings:
        return cog();
    case Icons::Glyph::Calculator:
        return calculator();
    case Icons::Glyph::Document:
        return document();
    case Icons::Glyph::Information:
        return information();
    case Icons::Glyph::Calendar:
        return calendar();
    case Icons::Glyph::Copy:
        return copy();
    case Icons::Glyph::Print:
        return print();
    case Icons::Glyph::SavePdf:
        return savePdf();
    case Icons::Glyph::Folder:
        return folder();
    }
    return {};
}

// Worked out once per glyph, when first drawn: some glyphs are made with
// boolean operations on paths, which cost more than drawing them, and a box
// that shows a glyph makes its icon at every paint. A menu that is never
// opened draws none of its glyphs.
QPainterPath sharedGlyphPath(Icons::Glyph glyph) {
    static QMutex mutex;
    static std::map<Icons::Glyph, QPainterPath> paths;
    const QMutexLocker lock(&mutex);
    auto found = paths.find(glyph);
    if (found == paths.end())
        found = paths.emplace(glyph, glyphPath(glyph)).first;
    return found->second;
}

class GlyphIconEngine : public QIconEngine {
public:
    GlyphIconEngine(Icons::Glyph glyph, const QColor& colour)
        : glyph_(glyph)
        , colour_(colour) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Keep the glyph square and centred in whatever box it is given.
        const qreal side = qMin(rect.width(), rect.height());
        const QPointF origin = QRectF(rect).center() - QPointF(side / 2, side / 2);
        QColor colour = colour_;
        if (mode == QIcon::Disabled)
            colour.setAlphaF(colour.alphaF() * 0.38);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(origin);
        painter->scale(side / kGrid, side / kGrid);
        painter->fillPath(sharedGlyphPath(glyph_), colour);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        pixmap.setDevicePixelRatio(scale);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new GlyphIconEngine(glyph_, colour_); }
    QString key() const override { return QStringLiteral("TavrinGlyph"); }

private:
    Icons::Glyph glyph_;
    QColor colour_;
};
} // namespace

QIcon Icons::icon(Glyph glyph, const QColor& colour) { return QIcon(new GlyphIconEngine(glyph, colour)); }
