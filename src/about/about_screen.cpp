// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/about_screen.h"

#include "platform/navigator.h"
#include "platform/panel.h"
#include "platform/screen_page.h"
#include "platform/top_bar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

enum class Kind { Title, Heading, Body, Closing };

struct Line {
    Kind kind;
    const char* text;
};

// Narrow literals hold UTF-8, which translate() reads, so the bullets and
// the copyright sign come through intact. The title and the copyright line
// are names and stay as they are.
constexpr Line kLines[] = {
    {Kind::Title, "Orvanel Tavrin"},
    {Kind::Heading, QT_TRANSLATE_NOOP("AboutScreen", "About this app")},
    {Kind::Body,
     QT_TRANSLATE_NOOP(
         "AboutScreen",
         "This application helps brewers calculate the optimal amount of yeast needed for fermentation and "
         "provides step-by-step guidance for creating yeast starters. ")},
    {Kind::Body,
     QT_TRANSLATE_NOOP(
         "AboutScreen",
         "It is designed to assist both novice and experienced brewers in achieving the best fermentation "
         "results.")},
    {Kind::Body,
     QT_TRANSLATE_NOOP(
         "AboutScreen",
         "The app includes features for calculating DME requirements, viable yeast cells, and multi-step "
         "starters.")},
    {Kind::Heading, QT_TRANSLATE_NOOP("AboutScreen", "Features")},
    {Kind::Body, QT_TRANSLATE_NOOP("AboutScreen", "\u2022 Calculate DME requirements for starters")},
    {Kind::Body, QT_TRANSLATE_NOOP("AboutScreen", "\u2022 Calculate viable yeast cells")},
    {Kind::Body, QT_TRANSLATE_NOOP("AboutScreen", "\u2022 Plan multi-step starters for optimal growth")},
    {Kind::Body, QT_TRANSLATE_NOOP("AboutScreen", "\u2022 Generate step-by-step reports")},
    {Kind::Heading, QT_TRANSLATE_NOOP("AboutScreen", "Credits")},
    {Kind::Body, QT_TRANSLATE_NOOP("AboutScreen", "\u2022 Based on the yeast starter work of Chris White")},
    {Kind::Body, QT_TRANSLATE_NOOP("AboutScreen",
                                   "\u2022 Growth models by Chris White, Jamil Zainasheff and Kai Troester")},
    {Kind::Body,
     QT_TRANSLATE_NOOP("AboutScreen",
                       "\u2022 Free software under the GNU General Public License, version 3 or later "
                       "(GPL-3.0-or-later)")},
    {Kind::Heading, QT_TRANSLATE_NOOP("AboutScreen", "Version and Updates")},
    {Kind::Body, QT_TRANSLATE_NOOP("AboutScreen", "Version: 0.1.0")},
    {Kind::Body,
     QT_TRANSLATE_NOOP("AboutScreen", "Documentation & Releases: https://orvanel.example/tavrin")},
    {Kind::Closing, "\u00a9 2026 Orvanel"},
};

} // namespace

AboutScreen::AboutScreen(Navigator& navigator, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("aboutScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* topBar = new TopBar(tr("About"), TopBar::Leading::Back);
    page_ = new ScreenPage(topBar, this);
    layout->addWidget(page_);
    connect(topBar, &TopBar::leadingTriggered, this, [this, &navigator] {
        if (navigator.top() == this)
            navigator.pop();
    });

    Panel* panel = page_->addPanel();
    bool first = true;
    for (const Line& line : kLines) {
        const QString text = QCoreApplication::translate("AboutScreen", line.text);
        QLabel* label = nullptr;
        switch (line.kind) {
        case Kind::Title:
            label = panel->addHeading(text, 22);
            label->setAlignment(Qt::AlignHCenter);
            break;
        case Kind::Heading:
            if (!first)
                panel->body()->addSpacing(14);
            label = panel->addHeading(text, 18);
            break;
        case Kind::Body:
            label = panel->addText(text);
            break;
        case Kind::Closing: {
            panel->body()->addSpacing(14);
            label = panel->addText(text);
            QFont font = label->font();
            font.setItalic(true);
            label->setFont(font);
            label->setAlignment(Qt::AlignHCenter);
            break;
        }
        }
        first = false;
        lines_.append(label);
    }
}
