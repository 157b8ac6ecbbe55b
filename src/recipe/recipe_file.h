// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recipe/recipe_read_result.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Opens a recipe file exported by another brewing program, BeerXML or
// BeerJSON, told apart by their first character. Errors read
// "Could not open \"<file name>\": <problem>".
class RecipeFile {
public:
    // Recipe files are a few kilobytes; anything near this is not one.
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

    // Reads only a regular file (a symbolic link to one is followed), never
    // waits on a pipe or device, and refuses files over kMaxBytes unread.
    static RecipeReadResult read(const QString& path);
    // The same for contents already in memory; `fileName` names them in errors.
    static RecipeReadResult parse(const QByteArray& contents, const QString& fileName);

    // The bounded, regular-file-only read behind read(), for other files the
    // brewer opens: the bytes, or the problem in `problem`. `tooLarge` is the
    // whole size refusal, each kind of file its own sentence for translators.
    static std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, const QString& tooLarge,
                                                     QString* problem);
};
