// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QKeySequence>
#include <QPointer>
#include <QPixmap>
#include <QWidget>

#include "platform/icons.h"

class QVBoxLayout;

// A drawer that slides over its host page: a header, then entries. A tap
// outside it or Escape closes it.
class SideMenu : public QWidget {
    Q_OBJECT
public:
    SideMenu(const QString& title, QWidget* host);

    // `keys` is shown beside the text; the entry does not listen to them,
    // whoever owns the shortcut does.
    QAbstractButton* addEntry(Icons::Glyph glyph, const QString& text, bool selected = false,
                              const QKeySequence& keys = {});

    void open();
    void close();
    bool isOpen() const { return isVisible(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab and the arrow keys go round the entries; the frozen page beneath
    // must not take the keyboard.
    bool focusNextPrevChild(bool next) override;

private:
    // Takes a new picture of the page, keeping the keyboard where it was.
    void refreshBackdrop();

    QWidget* drawer_;
    QList<QAbstractButton*> entryButtons_;
    QVBoxLayout* entries_;
    QPointer<QWidget> focusBeforeOpening_;
    QPixmap backdrop_;
    void layOut();
};

// One entry of the drawer: icon and text, the selected one highlighted.
class SideMenuEntry : public QAbstractButton {
    Q_OBJECT
public:
    SideMenuEntry(Icons::Glyph glyph, const QString& text, bool selected, const QKeySequence& keys, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Icons::Glyph glyph_;
    bool selected_;
    QString keys_;
};
