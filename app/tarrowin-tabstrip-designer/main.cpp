// tarrowin-tabstrip-designer FORM.json
//
// Opens a window definition and lets its tab strips be edited through their
// property page; Save writes them back into FORM.json.

#include "controls/tabstrip/tabstripdesigner.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs("usage: tarrowin-tabstrip-designer FORM.json\n", argc == 2 ? stdout : stderr);
        return argc == 2 ? 0 : 2;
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
