#include "ui/main/twfrm.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
TWfrm *theMainForm = nullptr;
}

TWfrm::TWfrm()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("The Kelvaro"));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

TWfrm::~TWfrm()
{
    if (theMainForm == this)
        theMainForm = nullptr;
}

TWfrm &MainForm()
{
    if (!theMainForm)
        theMainForm = new TWfrm;
    return *theMainForm;
}

TWfrm *ExistingMainForm()
{
    return theMainForm;
}
