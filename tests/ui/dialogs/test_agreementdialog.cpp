// SPDX-License-Identifier: GPL-3.0-or-later
// The first-run agreement: the Continue button, the choice it acts on, the
// header band, and (in a child process, since declining ends the process)
// what the start-up leaves behind.
#include "controls/button/buttonex.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/agreementdialog.h"
#include "ui/dialogs/agreementtext.h"
#include "ui/main/gradientbox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>

#include <filesystem>

namespace {

using AgreementDialogTest = DialogTest;

TEST_F(AgreementDialogTest, ContinueWaitsForAChoice)
{
    AgreementDialog dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "The Kelvaro");
    EXPECT_EQ(dialog.titleLabel->text(), "End User License Agreement");
    // The heading agrees with the body: the licence binds nobody who runs it.
    EXPECT_EQ(dialog.introLabel->text(),
              "This program is free software under the GNU General Public License. "
              "Please read the summary of your rights below before you go on.");
    EXPECT_TRUE(dialog.agreementText->isReadOnly());
    // The text box keeps the line breaks as plain line feeds.
    EXPECT_EQ(dialog.agreementText->toPlainText(),
              QString::fromStdString(AgreementText()).replace("\r\n", "\n"));
    EXPECT_FALSE(dialog.choices[0]->isChecked());
    EXPECT_FALSE(dialog.choices[1]->isChecked());
    EXPECT_FALSE(dialog.continueButton->isEnabled());
    EXPECT_EQ(dialog.continueButton->Caption(), "Continue");

    // The header band runs from silver at the bottom right to white at the
    // top left.
    const QImage band = dialog.headerBand->grab().toImage();
    ASSERT_EQ(band.size(), dialog.headerBand->size());
    EXPECT_EQ(band.pixelColor(band.width() - 1, band.height() - 1), QColor(192, 192, 192));
    EXPECT_EQ(band.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_GT(band.pixelColor(band.width() / 2, band.height() - 1).red(), 192);

    QTest::mouseClick(dialog.continueButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.choices[1], Qt::LeftButton);
    EXPECT_TRUE(dialog.continueButton->isEnabled());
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
        Show(dialog);
        for (int option : c.clicks)
            QTest::mouseClick(dialog.choices[option], Qt::LeftButton);
        QTest::mouseClick(dialog.continueButton, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result) << c.clicks.size() << " clicks, last " << c.clicks.back();
    }
}

// The start-up with the agreement answered in a child process: only
// accepting creates the settings key and reaches the main window.
TEST_F(AgreementDialogTest, OnlyAcceptingCreatesTheKey)
{
    const struct
    {
        const char *how;
        bool accepted;
    } cases[] = {{"accept", true}, {"decline", false}, {"close", false}, {"escape", false}};
    for (const auto &c : cases) {
        TempDir home;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(home.path().string()));
        child.setProcessEnvironment(env);
        child.start(AGREEMENT_CHILD, {c.how});
        ASSERT_TRUE(child.waitForFinished(30000)) << c.how;
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << c.how;
        EXPECT_EQ(child.exitCode(), 0) << c.how << ": " << child.readAllStandardError().toStdString();
        EXPECT_EQ(child.readAllStandardOutput().trimmed() == "main window", c.accepted) << c.how;

        const std::filesystem::path file = home.path() / "tarrowin" / "settings.conf";
        if (c.accepted) {
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_TRUE(text.str().ends_with(kKeyLine)) << "the empty key and no values:\n" << text.str();
        } else {
            EXPECT_FALSE(std::filesystem::exists(file)) << c.how << " left a settings file";
        }
    }
}

} // namespace
