// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class CentredColumnLayout;
class Panel;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class TopBar;

// A screen's frame: its top bar over one vertically scrolling column of
// panels with a margin on every side. On a wide window the column keeps a
// readable width and stands centred, rather than stretching every field
// across the screen.
class ScreenPage : public QWidget {
    Q_OBJECT
public:
    // The widest the column of panels grows, margins aside.
    static constexpr int kReadableWidth = 860;
    static constexpr int kMargin = 16;
    // Above and below the columns of the wide arrangement, and between them.
    static constexpr int kWideEdge = 8;
    static constexpr int kWideGap = 12;
    // Inside the panels, above and below, in the wide arrangement.
    static constexpr int kWidePanelEdge = 8;

    ScreenPage(TopBar* topBar, QWidget* parent = nullptr);

    TopBar* topBar() const { return topBar_; }
    QScrollArea* scrollArea() const { return scroll_; }
    QVBoxLayout* column() const;
    Panel* addPanel();

    // One column of the wide arrangement: how many of the panels, in the
    // order they were added, stand in it, and its share of the width.
    struct Column {
        int panels;
        int stretch;
    };
    // From `wideFrom` pixels of window width on, the panels stand in these
    // columns side by side, within `wideWidth`, so inputs and results share
    // the screen; narrower, the one column stays. Reading the columns one
    // after the other meets the panels in the order they were added, so
    // the tab order and the accessibility tree, which follow that order,
    // read as the screen shows them either way.
    void arrangeInColumns(int wideFrom, int wideWidth, QList<Column> columns);
    // A line that closes the page (a credit, say): under the panels in the
    // one column; side by side, under the column with the most room left,
    // so it stays in view with them.
    void setFootnote(QWidget* note);
    bool wide() const { return wide_; }
    // Shows what was added to a page already on screen and lays the page
    // out at once, as the event loop would on its next passes, so whatever
    // reads the page's places next finds them.
    void showAdded();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void centreColumn();
    void arrange();
    void intoOneColumn();
    void footnoteUnderPanels();

    TopBar* topBar_;
    QScrollArea* scroll_;
    CentredColumnLayout* column_;
    QList<Panel*> panels_;
    QList<Column> columns_;
    int wideFrom_ = 0;
    int wideWidth_ = kReadableWidth;
    // The panels side by side, in place of the panels in the column.
    QHBoxLayout* row_ = nullptr;
    QWidget* footnote_ = nullptr;
    bool wide_ = false;
};
