#include "platform/icons.h"

#include <QPainter>
#include <QPixmap>

QIcon Icons::icon(Glyph glyph, const QColor& colour) {
    // Placeholder shapes until the real glyphs are drawn.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 4));
    switch (glyph) {
    case Glyph::Menu:
        for (int y : {14, 24, 34})
            painter.drawLine(8, y, 40, y);
        break;
    case Glyph::Back:
        painter.drawLine(10, 24, 38, 24);
        painter.drawLine(10, 24, 22, 12);
        painter.drawLine(10, 24, 22, 36);
        break;
    default:
        painter.drawEllipse(10, 10, 28, 28);
        break;
    }
    return QIcon(pixmap);
}
