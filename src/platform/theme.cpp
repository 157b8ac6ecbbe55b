#include "platform/theme.h"

namespace {
QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}
} // namespace

QPalette Theme::palette(bool dark) { return blend(dark ? 1.0 : 0.0); }

QPalette Theme::blend(qreal darkness) {
    // Placeholder palette; the full theme replaces it.
    QPalette palette;
    const QColor page = mix(lightPage(), darkPage(), darkness);
    const QColor text = mix(QColor(0, 0, 0, 222), QColor(255, 255, 255), darkness);
    palette.setColor(QPalette::Window, page);
    palette.setColor(QPalette::Base, mix(lightPage(), darkInputFill(), darkness));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, amber());
    palette.setColor(QPalette::ButtonText, onAmber());
    palette.setColor(QPalette::Highlight, amber());
    palette.setColor(QPalette::HighlightedText, onAmber());
    return palette;
}
