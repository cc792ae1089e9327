// SPDX-License-Identifier: GPL-3.0-or-later
// The first-run agreement: the Continue button, the choice it acts on, the
// header band, and what the start-up leaves behind after each answer.
#include "core/startup.h"
#include "tests/ui/dialogs/dialogcontrols.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/agreementdialog.h"
#include "ui/dialogs/agreementtext.h"

#include <filesystem>

namespace {

using AgreementDialogTest = DialogTest;

TEST_F(AgreementDialogTest, ContinueWaitsForAChoice)
{
    AgreementDialog dialog;
    const AgreementControls a(dialog);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "The Kelvaro");
    EXPECT_EQ(a.titleLabel->text(), "End User License Agreement");
    // The heading agrees with the body: the licence binds nobody who runs it.
    EXPECT_EQ(a.introLabel->text(), "This program is free software under the GNU General Public License. "
                                    "Please read the summary of your rights below before you go on.");
    EXPECT_TRUE(a.agreementText->isReadOnly());
    // The text box keeps the line breaks as plain line feeds.
    EXPECT_EQ(a.agreementText->toPlainText(), QString::fromStdString(AgreementText()).replace("\r\n", "\n"));
    EXPECT_FALSE(a.choices[0]->isChecked());
    EXPECT_FALSE(a.choices[1]->isChecked());
    EXPECT_FALSE(a.continueButton->isEnabled());
    EXPECT_EQ(a.continueButton->Caption(), "Continue");

    // The header band runs from silver at the bottom right to white at the
    // top left.
    const QImage band = a.headerBand->grab().toImage();
    ASSERT_EQ(band.size(), a.headerBand->size());
    EXPECT_EQ(band.pixelColor(band.width() - 1, band.height() - 1), QColor(192, 192, 192));
    EXPECT_EQ(band.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_GT(band.pixelColor(band.width() / 2, band.height() - 1).red(), 192);

    QTest::mouseClick(a.continueButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(a.choices[1], Qt::LeftButton);
    EXPECT_TRUE(a.continueButton->isEnabled());
}

TEST_F(AgreementDialogTest, ContinueActsOnTheLastChoice)
{
    const struct
    {
        std::vector<int> clicks;
        int result;
    } cases[] = {
        {{0}, QDialog::Accepted},
        {{1}, QDialog::Rejected},
        {{0, 1}, QDialog::Rejected},
        {{1, 0}, QDialog::Accepted},
    };
    for (const auto &c : cases) {
        AgreementDialog dialog;
        const AgreementControls a(dialog);
        Show(dialog);
        for (int option : c.clicks)
            QTest::mouseClick(a.choices[option], Qt::LeftButton);
        QTest::mouseClick(a.continueButton, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result) << c.clicks.size() << " clicks, last " << c.clicks.back();
    }
}

// The agreement that the start-up shows, if any.
AgreementDialog *ShownAgreement()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<AgreementDialog *>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The start-up with the real agreement, answered each way a player can:
// only accepting creates the settings key and reaches the main window; the
// others end the program with nothing stored.
TEST_F(AgreementDialogTest, OnlyAcceptingCreatesTheKey)
{
    const struct
    {
        const char *how;
        bool accepted;
    } cases[] = {{"accept", true}, {"decline", false}, {"close", false}, {"escape", false}};
    for (const auto &c : cases) {
        std::filesystem::remove_all(settings.file().parent_path()); // a first run
        bool mainWindow = false, ended = false;
        Main(StartupWindows{.showAgreement = OpenAgreement,
                            .showMainWindow = [&](const GameSettings &) { mainWindow = true; },
                            .end = [&] { ended = true; }});
        AgreementDialog *dialog = ShownAgreement();
        ASSERT_TRUE(dialog) << c.how;
        EXPECT_FALSE(mainWindow || ended) << "start-up waits for the answer";
        const AgreementControls a(*dialog);
        if (c.how == std::string("accept") || c.how == std::string("decline")) {
            QTest::mouseClick(a.choices[c.accepted ? 0 : 1], Qt::LeftButton);
            QTest::mouseClick(a.continueButton, Qt::LeftButton);
        } else if (c.how == std::string("close")) {
            dialog->close();
        } else {
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        EXPECT_EQ(mainWindow, c.accepted) << c.how;
        EXPECT_EQ(ended, !c.accepted) << c.how;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ShownAgreement(), nullptr) << c.how << ": the agreement stays";

        if (c.accepted) {
            EXPECT_TRUE(settings.read().ends_with(kKeyLine)) << "the empty key and no values:\n"
                                                             << settings.read();
        } else {
            EXPECT_FALSE(std::filesystem::exists(settings.file())) << c.how << " left a settings file";
        }
    }
}

} // namespace
