// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_place.h"

#include "settings/key_value_store.h"
#include "settings/setting.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QStringList>

// A rectangle as "x,y,width,height".
template <>
struct SettingText<QRect> {
    static QString toText(const QRect& rect) {
        return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }
    static std::optional<QRect> fromText(const QString& text) {
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() != 4)
            return std::nullopt;
        int numbers[4] = {};
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            numbers[i] = parts[i].trimmed().toInt(&ok);
            if (!ok)
                return std::nullopt;
        }
        return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
    }
};

template <>
struct SettingText<bool> {
    static QString toText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static std::optional<bool> fromText(const QString& text) {
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
        return std::nullopt;
    }
};

namespace {

// No screen is smaller than the window's minimum, nor larger than this.
bool plausibleSize(const QRect& rect) {
    return rect.width() > 0 && rect.height() > 0 && rect.width() <= 20000 && rect.height() <= 20000;
}

const Setting<QRect> kPlace{"windowPlace", QRect(), plausibleSize};
const Setting<bool> kMaximised{"windowMaximised", false};

// Enough of the window on some screen to take hold of it by its title bar.
bool onSomeScreen(const QRect& place) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(place);
        if (shared.width() >= 64 && shared.height() >= 32)
            return true;
    }
    return false;
}

} // namespace

void WindowPlace::restore(QMainWindow& window) {
    QString error;
    const KeyValueStore* store = KeyValueStore::openNow(&error);
    if (!store)
        return;
    if (const std::optional<QRect> place = kPlace.stored(*store)) {
        const QSize size = place->size().expandedTo(window.minimumSize());
        // The window's own rectangle, frame excluded, as it was taken.
        if (onSomeScreen(*place))
            window.setGeometry(QRect(place->topLeft(), size));
        else
            window.resize(size);
    }
    if (kMaximised.read(*store))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

bool WindowPlace::remember(const QMainWindow& window) {
    QString error;
    KeyValueStore* store = KeyValueStore::openNow(&error);
    if (!store)
        return false;
    // The place it comes back to when no longer maximised.
    const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
    return store->update({kPlace.write(normal), kMaximised.write(window.isMaximized())});
}
