// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QWidget>

class QLabel;
class QToolButton;

// The amber bar on top of every screen: a leading menu or back button, the
// title, and trailing action buttons.
class TopBar : public QWidget {
    Q_OBJECT
public:
    enum class Leading { Menu, Back };

    TopBar(const QString& title, Leading leading, QWidget* parent = nullptr);

    QToolButton* leadingButton() const { return leading_; }
    QString title() const;
    // The tool tip doubles as the accessible name of the button.
    QToolButton* addAction(const QIcon& icon, const QString& toolTip);

Q_SIGNALS:
    void leadingTriggered();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* makeButton(const QIcon& icon, const QString& toolTip);

    QToolButton* leading_;
    QLabel* title_;
    class QHBoxLayout* layout_;
};
