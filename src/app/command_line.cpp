// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plan yeast starters and pitching rates for home-brewed beer."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("recipe"),
                                 QStringLiteral("A BeerXML or BeerJSON recipe file to take the batch from."),
                                 QStringLiteral("[recipe]"));

    CommandLine result;
    const bool parsed = parser.parse(arguments);
    // --help-all comes with the help option; Qt's own options it would add
    // are not ours to document.
    if (parsed && (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))) {
        result.action_ = Action::ShowHelp;
        result.output_ = parser.helpText();
        return result;
    }
    if (parsed && parser.isSet(version)) {
        result.action_ = Action::ShowVersion;
        // The licence notice every GNU-licensed program gives with its version.
        result.output_ = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                       QCoreApplication::applicationVersion()) +
                         QStringLiteral("License GPL-3.0-or-later: GNU GPL version 3 or later "
                                        "<https://gnu.org/licenses/gpl.html>.\n"
                                        "This is free software: you are free to change and redistribute it.\n"
                                        "There is NO WARRANTY, to the extent permitted by law.\n");
        return result;
    }
    const QStringList files = parser.positionalArguments();
    QString error = parser.errorText();
    if (parsed && files.size() > 1)
        error = QStringLiteral("Only one recipe file can be opened at a time.");
    if (!parsed || files.size() > 1) {
        result.action_ = Action::Fail;
        result.output_ = error + QStringLiteral("\nTry '--help' for more information.\n");
        return result;
    }
    if (!files.isEmpty()) {
        const QUrl url(files.front());
        const QString path = url.isLocalFile() ? url.toLocalFile() : files.front();
        result.recipePath_ = QFileInfo(path).absoluteFilePath();
    }
    return result;
}
