// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QStackedWidget;
class QWidget;

// The stack of screens, opened by route name. The first screen pushed stays
// at the bottom for the whole run; every other one covers the screen beneath
// until it is closed.
class Navigator : public QObject {
    Q_OBJECT
public:
    // Makes the route's screen. A screen that needs something to show gets
    // it from what its factory captured, typed, never through the route.
    using Factory = std::function<QWidget*()>;
    using Closed = std::function<void()>;

    explicit Navigator(QStackedWidget* stack, QObject* parent = nullptr);

    void addRoute(const QString& name, Factory factory);
    QStringList routeNames() const { return routeOrder_; }

    // Makes a new screen for `name` and shows it on top. `onClosed` runs once
    // that screen has been closed. Unknown names open nothing.
    QWidget* push(const QString& name, Closed onClosed = {});

    // Closes the top screen; the bottom screen is never closed.
    void pop();

    int depth() const { return static_cast<int>(entries_.size()); }
    QWidget* top() const;
    QString topRoute() const;

Q_SIGNALS:
    void topChanged(QWidget* screen);

private:
    struct Entry {
        QString route;
        QPointer<QWidget> screen;
        QPointer<QWidget> focusBeneath;
        Closed onClosed;
    };

    QStackedWidget* stack_;
    QHash<QString, Factory> routes_;
    QStringList routeOrder_;
    std::vector<Entry> entries_;
};
