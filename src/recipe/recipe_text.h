// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Text from a file made fit to show: one line, and short enough that laying
// it out costs the same whatever the file held. Every reader passes a file's
// texts through here before anything can show them.
class RecipeText {
public:
    // A name, a yeast, a form: what the calculator's recipe line shows.
    static constexpr qsizetype kMaxShown = 200;
    // A file's text quoted inside a message, so the message keeps room for
    // what is wrong.
    static constexpr qsizetype kMaxQuoted = 60;
    // A whole message, file name and all.
    static constexpr qsizetype kMaxMessage = 300;

    // Line breaks, tabs, other control characters and the marks that
    // reverse the direction of text each become a blank; runs of blanks
    // become one, none at either end. A text longer than `limit` characters
    // is cut to `limit` with an ellipsis ("…") as its last character,
    // never inside a surrogate pair. Reads no further than it needs to.
    static QString oneLine(QStringView text, qsizetype limit);

    static QString shown(QStringView text) { return oneLine(text, kMaxShown); }
    static QString quoted(QStringView text) { return oneLine(text, kMaxQuoted); }
    static QString message(QStringView text) { return oneLine(text, kMaxMessage); }

    // A number written plainly ("1.5") as the language in use writes it:
    // with a decimal comma where it has one, as the screens show numbers.
    static QString localNumber(QString plain);
    // The decimal point the screens use: ',' or '.'.
    static char decimalPoint();
};
