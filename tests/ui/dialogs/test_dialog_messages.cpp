// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' real message boxes: each opens window-modal over its dialog
// without holding up the handler that showed it, the dialog keeps what it
// decided meanwhile (the box refilled, the focus put back in it, nothing
// stored), and once the message is closed the dialog has the keyboard again.
#include "tests/ui/dialogs/dialogcontrols.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/dialogs/settingsdialog.h"

#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

class DialogMessagesTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        SetInformationBox({}); // the real message boxes
    }
};

// The message box open over `dialog`, if any.
QMessageBox *OpenMessageBox(QWidget &dialog)
{
    for (QMessageBox *box : dialog.findChildren<QMessageBox *>())
        if (box->isVisible())
            return box;
    return nullptr;
}

struct MessageCase
{
    const char *what;
    std::function<std::unique_ptr<QDialog>()> make;
    // Brings the message up; returns the control the keyboard belongs to
    // while the message shows, and after.
    std::function<QWidget *(QDialog &)> provoke;
    Message message;
    std::function<void(QDialog &)> expectMeanwhile;
};

TEST_F(DialogMessagesTest, AMessageLeavesItsDialogWaitingAndGivesItTheKeyboardBack)
{
    const MessageCase cases[] = {
        {"the highest target left below the lowest",
         [] { return std::make_unique<SettingsDialog>(); },
         [](QDialog &d) {
             const SettingsControls c(d);
             c.targetEdits[0]->setText("600");
             c.targetEdits[1]->setText("400");
             c.targetEdits[1]->setFocus();
             MoveFocus(*c.timeList);
             return c.targetEdits[1];
         },
         {"The Lowest value must be less than the Highest value.", "Invalid values."},
         [](QDialog &d) { EXPECT_EQ(SettingsControls(d).targetEdits[1]->text(), "999"); }},
        {"OK with the range inverted",
         [] { return std::make_unique<SettingsDialog>(); },
         [](QDialog &d) {
             const SettingsControls c(d);
             c.targetEdits[1]->setText("400");
             c.targetEdits[0]->setFocus();
             c.targetEdits[0]->setText("600");
             QTest::mouseClick(c.buttons[1], Qt::LeftButton);
             return c.targetEdits[1];
         },
         {"The Lowest value must be less than the Highest value.", "Invalid values."},
         [this](QDialog &d) {
             EXPECT_TRUE(d.isVisible()) << "OK was refused";
             EXPECT_EQ(settings.read(), kKeyLine) << "nothing stored";
         }},
        {"Find Answers with five numbers",
         [] { return std::make_unique<ManualSetupDialog>(); },
         [](QDialog &d) {
             const ManualSetupControls m(d);
             for (int i : {0, 1, 2, 3, 4})
                 QTest::mouseClick(m.numberLabels[i], Qt::LeftButton);
             QTest::mouseClick(m.findButton, Qt::LeftButton);
             return m.findButton;
         },
         {"You must choose 6 numbers to use.", "More numbers required"},
         [](QDialog &d) { EXPECT_EQ(ManualSetupControls(d).selectedCount(), 5) << "the selection is kept"; }},
        {"a manual target below 101",
         [] { return std::make_unique<ManualSetupDialog>(); },
         [](QDialog &d) {
             const ManualSetupControls m(d);
             m.targetEdit->setText("99");
             MoveFocus(*m.findButton);
             return m.targetEdit;
         },
         {"The target must be more than 101", "Invalid Target."},
         [](QDialog &d) { EXPECT_EQ(ManualSetupControls(d).targetEdit->text(), "101"); }},
    };
    for (const MessageCase &c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QDialog> dialog = c.make();
        Show(*dialog);
        // A message shown with a loop of its own would hold the step up
        // until it is closed: close it after a while, and fail.
        QTimer holdUp;
        holdUp.setSingleShot(true);
        QObject::connect(&holdUp, &QTimer::timeout, [&] {
            ADD_FAILURE() << "the message held up the handler that showed it";
            if (QMessageBox *box = OpenMessageBox(*dialog))
                box->done(QMessageBox::Ok);
        });
        holdUp.start(3000);
        QWidget *keyboard = c.provoke(*dialog);
        holdUp.stop();

        QMessageBox *box = OpenMessageBox(*dialog);
        ASSERT_TRUE(box) << "no message open over the dialog";
        EXPECT_EQ((Message{box->text(), box->windowTitle()}), c.message);
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), keyboard) << "the focus waits in the dialog's control";
        c.expectMeanwhile(*dialog);

        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        EXPECT_EQ(QApplication::focusWidget(), keyboard) << "the keyboard is back where it was";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialog->findChild<QMessageBox *>(), nullptr) << "the closed message is gone";
    }
}

// A window that counts its activations.
class CountedWindow : public QWidget
{
public:
    int activations = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::WindowActivate)
            ++activations;
        return QWidget::event(e);
    }
};

// What a window manager does when a message over a dialog closes, or on a
// click on a window a dialog blocks: it activates the blocked window. The
// keyboard goes on to the top modal window over it.
TEST_F(DialogMessagesTest, ABlockedWindowActivatedHandsTheKeyboardOn)
{
    KeepKeyboardOnModalWindows();
    CountedWindow main;
    main.resize(320, 240);
    Show(main);
    auto *dialog = new QDialog(&main);
    dialog->open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    auto *message = new QMessageBox(QMessageBox::Information, "title", "text", QMessageBox::Ok, dialog);
    OpenMessage(message);
    ASSERT_TRUE(QTest::qWaitForWindowActive(message));

    for (QWidget *top : {static_cast<QWidget *>(message), static_cast<QWidget *>(dialog)}) {
        const int before = main.activations;
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return main.activations > before && QApplication::activeWindow() == top; }, 2000))
            << "the keyboard stayed with "
            << (QApplication::activeWindow() == &main ? "the blocked window" : "?");
        if (top == message) {
            QTest::keyClick(message, Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
    }
}

} // namespace
