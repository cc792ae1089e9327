// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogservices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// Opens messages and links without waiting for them, and keeps the keyboard on a window that can
// use it. ShowInformation and OpenUrl try these two replaceable functions first and fall back to
// Qt when they are empty. OpenMessage hands the keyboard back through GiveKeyboardBack when its
// box finishes. ModalKeyboard works apart from that, as a filter on the whole application that
// answers the activation of a blocked window.
InformationBox informationBox;
UrlOpener urlOpener;

// The keyboard's way back once `closed` has gone: to a message still open
// over `window`, else to the window itself.
void GiveKeyboardBack(QWidget *window, const QMessageBox *closed)
{
    // Walked from the back, so the box added or raised last is tried first. The closing box may
    // still be in the list, because its deletion is deferred, and has to be passed over.
    const QList<QMessageBox *> boxes = window->findChildren<QMessageBox *>(Qt::FindDirectChildrenOnly);
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if (*it != closed && (*it)->isVisible()) {
            (*it)->activateWindow();
            return;
        }
    window->activateWindow();
}

// Whether `modal` keeps the keyboard from `window`: an application-modal
// window keeps it from every other, a window-modal one from the windows it
// stands over.
bool Blocks(const QWidget *modal, const QWidget *window)
{
    if (modal == window)
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    // Parent links cross window borders: a message over a dialog over the main window blocks both.
    for (const QWidget *over = modal->parentWidget(); over; over = over->parentWidget())
        if (over->window() == window)
            return true;
    return false;
}

class ModalKeyboard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            // An application filter sees events of every object, hence the widget check before
            // this cast. The modal window may go before the timer fires; as the timer's context
            // object, it then cancels the call.
            const auto *window = static_cast<QWidget *>(watched);
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (window->isWindow() && modal && modal->isVisible() && Blocks(modal, window))
                // Once the activation under way has been handled.
                QTimer::singleShot(0, modal, [modal] { modal->activateWindow(); });
        }
        return false;
    }
};

} // namespace

void SetInformationBox(InformationBox box)
{
    informationBox = std::move(box);
}

void SetUrlOpener(UrlOpener opener)
{
    urlOpener = std::move(opener);
}

void ShowInformation(QWidget *parent, const QString &text, const QString &title)
{
    if (informationBox) {
        informationBox(parent, text, title);
        return;
    }
    OpenMessage(new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent));
}

void OpenMessage(QMessageBox *box)
{
    // The box must come from new, since closing deletes it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    if (QWidget *parent = box->parentWidget()) {
        QWidget *window = parent->window();
        // With the window as context, the hand-back is dropped if the window is destroyed first.
        QObject::connect(box, &QMessageBox::finished, window,
                         [window, box] { GiveKeyboardBack(window, box); });
    }
    box->open();
}

void KeepKeyboardOnModalWindows()
{
    static QPointer<ModalKeyboard> filter;
    // Repeated calls install one filter. It belongs to qApp, and the QPointer turns null when it
    // is destroyed with it.
    if (filter)
        return;
    filter = new ModalKeyboard(qApp);
    qApp->installEventFilter(filter);
}

bool OpenUrl(const QUrl &url)
{
    if (urlOpener)
        return urlOpener(url);
    return QDesktopServices::openUrl(url);
}
