// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe/recipe_text.h"

#include <QLocale>

namespace {

bool flattened(QChar c) {
    const char16_t unit = c.unicode();
    // Embedding, override and isolate marks would turn the rest of a
    // message around.
    const bool directionMark = (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069);
    return c.isSpace() || c.category() == QChar::Other_Control || directionMark;
}

} // namespace

QString RecipeText::oneLine(QStringView text, qsizetype limit) {
    if (limit < 1)
        return {};
    QString line;
    line.reserve(std::min(text.size(), limit + 2));
    bool blank = false;
    for (const QChar c : text) {
        if (flattened(c)) {
            blank = true;
            continue;
        }
        if (blank && !line.isEmpty())
            line += QLatin1Char(' ');
        blank = false;
        line += c;
        // One character past the limit is enough to know it must be cut.
        if (line.size() > limit)
            break;
    }
    if (line.size() <= limit)
        return line;
    qsizetype keep = limit - 1;
    if (keep > 0 && line.at(keep - 1).isHighSurrogate())
        --keep;
    line.truncate(keep);
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    line += QChar(0x2026);
    return line;
}

char RecipeText::decimalPoint() { return QLocale().decimalPoint() == QLatin1String(",") ? ',' : '.'; }

QString RecipeText::localNumber(QString plain) {
    if (decimalPoint() == ',')
        plain.replace(QLatin1Char('.'), QLatin1Char(','));
    return plain;
}
