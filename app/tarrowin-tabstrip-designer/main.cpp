// SPDX-License-Identifier: GPL-3.0-or-later
// tarrowin-tabstrip-designer FORM.json
//
// Opens a window definition and lets its tab strips be edited through their
// property page; Save writes them back into FORM.json.

#include "app/commandline/commandline.h"
#include "controls/tabstrip/tabstripdesigner.h"

#include <QApplication>

#include <cstdio>

namespace {

CommandLine DesignerCommandLine()
{
    return CommandLine(
        QStringLiteral("tarrowin-tabstrip-designer"),
        QStringLiteral("Opens the window definition FORM.json and lets its tab strips be edited "
                       "through their property page;\nSave writes them back into FORM.json."),
        QStringLiteral("FORM.json"));
}

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> answered = DesignerCommandLine().answerHelpOrVersion(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: tarrowin-tabstrip-designer FORM.json\n", stderr);
        return 2;
    }
    TabStripDesigner designer;
    QString error;
    if (!designer.open(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "tarrowin-tabstrip-designer: %s\n", qPrintable(error));
        return 1;
    }
    designer.show();
    return app.exec();
}
