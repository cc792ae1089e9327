// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs in German, through their real widgets: the captions their
// window definitions give in English, the labels placed in code, the
// messages they show, Qt's own buttons, and a game code's problem with its
// count, which the code dialog grows to show whole.
#include "tests/support/cuttexts.h"
#include "tests/ui/dialogs/dialogcontrols.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/agreementdialog.h"
#include "ui/dialogs/codedialog.h"
#include "ui/dialogs/manualsetupdialog.h"
#include "ui/dialogs/settingsdialog.h"
#include "ui/language.h"

#include "controls/button/buttonex.h"
#include "controls/tabstrip/tabstrip.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Builds the dialogs with German installed and compares what their widgets hold with literal
// German texts. The tests reach the widgets through the control structs or by object name, then
// read captions directly or type and click first and read the resulting problem. Messages are
// compared through the list named messages, so a test can check text and title together. The last
// test measures the code dialog instead of its words, feeding one window several refused codes in
// a row.
class GermanDialogTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_EQ(language::Install(QStringLiteral("de")), QStringLiteral("de"));
    }
    void TearDown() override
    {
        // The installed language is not part of the fixture and would outlast it, so without this
        // line later tests would start in German.
        language::Install(language::kSourceLanguage);
        DialogTest::TearDown();
    }
};

TEST_F(GermanDialogTest, SettingsTheirCaptionsAndTheRangeMessage)
{
    SettingsDialog dialog;
    // Built from the finished dialog and declared after it, so it is gone before the widgets it
    // refers to.
    const SettingsControls c(dialog);
    Show(dialog);
    // The window definition's English captions, in German.
    EXPECT_EQ(c.tabs->Caption(0), " Schwierigkeit ");
    EXPECT_EQ(c.tabs->Caption(1), " Zeit ");
    EXPECT_EQ(c.buttons[0]->Caption(), "Abbrechen");
    EXPECT_EQ(c.buttons[1]->Caption(), "OK");
    EXPECT_EQ(c.buttons[2]->Caption(), QString::fromUtf8("Übernehmen"));
    EXPECT_EQ(c.targetGroup->title(), "Bereich der Zielzahl:");
    EXPECT_EQ(c.targetLabels[1]->text(), QString::fromUtf8("Größter Wert:"));
    EXPECT_EQ(c.reachableOnlyBox->text(), "Nur erreichbare Zielzahlen");
    EXPECT_EQ(c.showSecondsBox->text(), "Sekunden zeigen ");

    // Highest 400 and lowest 600 make a range upside down, which OK has to refuse.
    c.targetEdits[1]->setText("400");
    c.targetEdits[0]->setText("600");
    QTest::mouseClick(c.buttons[1], Qt::LeftButton);
    // Handles events that are still queued, so a message put off until after the click is in the
    // list before it is compared.
    QCoreApplication::processEvents();
    // The whole list is compared, text first and title second, so an extra message would fail as
    // well.
    EXPECT_EQ(messages,
              (std::vector<Message>{{QString::fromUtf8("Der kleinste Wert darf nicht größer als der größte "
                                                       "sein."),
                                     QString::fromUtf8("Ungültige Werte.")}}));
}

TEST_F(GermanDialogTest, TheManualSetupAsksForSixNumbers)
{
    ManualSetupDialog dialog;
    const ManualSetupControls m(dialog);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Eigene Vorgabe");
    EXPECT_EQ(m.findButton->text(), QString::fromUtf8("Lösungen suchen"));
    // No number has been chosen at this point, so the click brings the request for six and no
    // search.
    QTest::mouseClick(m.findButton, Qt::LeftButton);
    EXPECT_EQ(messages, (std::vector<Message>{{QString::fromUtf8("Du musst 6 Zahlen wählen."),
                                               QString::fromUtf8("Mehr Zahlen nötig")}}));
}

TEST_F(GermanDialogTest, AboutAndTheAgreement)
{
    // Neither this dialog nor the agreement is shown: their texts have to be in place once they
    // are constructed.
    AboutDialog about;
    const AboutControls a(about);
    EXPECT_EQ(about.windowTitle(), QString::fromUtf8("Über Tarrowin"));
    EXPECT_EQ(a.noticeLabel->text(), "Freie Software unter der GNU GPL. Ein Zahlenspiel gegen die Uhr.");
    EXPECT_EQ(a.mailLink->text(), "E-Mail an den Autor: Velmaro Software");
    EXPECT_EQ(a.webCaption->text(), "Website von Velmaro:");

    AgreementDialog agreement;
    const AgreementControls e(agreement);
    EXPECT_EQ(e.titleLabel->text(), QString::fromUtf8("Lizenzvereinbarung für Endbenutzer"));
    EXPECT_EQ(e.continueButton->Caption(), "Weiter");
    EXPECT_EQ(e.choices[1]->text(), "Ich stimme den Bedingungen dieser Lizenz NICHT zu.");
    // The edit returns its lines separated by a lone LF, whatever breaks the text was given with,
    // so the search for the author's line uses LF too. An LF on both sides means that name and
    // address fill a line of their own.
    const QString text = e.agreementText->toPlainText();
    EXPECT_TRUE(text.startsWith("Tarrowin ist freie Software: ")) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains("\nVelmaro Software, author@velmaro.example\n")) << "names stay as they are";
    EXPECT_TRUE(
        text.contains("steht in der Datei LICENSE, die Tarrowin beiliegt, und unter www.velmaro.example."));
}

TEST_F(GermanDialogTest, AGameCodesProblemAndQtsOwnButton)
{
    CodeDialog dialog;
    const CodeControls code(dialog);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Code spielen");
    EXPECT_EQ(code.playButton->text(), "Spielen");
    // Qt's own catalogue words the standard button.
    EXPECT_EQ(code.cancelButton->text(), "Abbrechen");
    // The numbers in the messages follow from the input. A is 1 character after the prefix and
    // ABCDEFGHJKMN is 12, but a wrong character is counted from the start of the whole text: T, W,
    // hyphen, A, B, 0 makes the 0 the sixth.
    const struct
    {
        const char *typed, *says;
    } cases[] = {
        {"TW-A", "Dieser Code ist zu kurz: 1 Zeichen nach TW-, ein Code hat aber 6 oder 10."},
        {"TW-ABCDEFGHJKMN", "Dieser Code ist zu lang: 12 Zeichen nach TW-, ein Code hat aber 6 oder 10."},
        {"TW-AB0DEF",
         "Zeichen 6, \u201e0\u201c, kommt in keinem Spielcode vor: Spielcodes enthalten die Ziffern 2 "
         "bis 9 und die Buchstaben au\u00dfer I, L und O."},
    };
    for (const auto &c : cases) {
        // One dialog takes all the texts in turn, so each problem must replace the one before it.
        code.codeEdit->setText(QString::fromUtf8(c.typed));
        QTest::mouseClick(code.playButton, Qt::LeftButton);
        EXPECT_EQ(code.problemLabel->text(), QString::fromUtf8(c.says));
    }
}

// The long problems of a code take two or three lines in German: the dialog
// grows to show each whole, inside its window, and shrinks for none.
TEST_F(GermanDialogTest, TheCodeDialogGrowsWithALongProblem)
{
    CodeDialog dialog;
    Show(dialog);
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("codeEdit"));
    auto *problem = dialog.findChild<QLabel *>(QStringLiteral("problemLabel"));
    ASSERT_TRUE(edit && problem);
    // Measured from the label's own font, so the test holds for whatever font the machine
    // supplies.
    const int lineHeight = problem->fontMetrics().height();
    int height = dialog.height();
    // The first has 8 characters, between the two valid lengths 6 and 10. The last has 6, all of
    // them allowed in codes, and is refused on other grounds.
    for (const char *typed : {"TW-ABCDEFGH", "TW-AB0DEF", "TW-ABCDEFGHJKMN", "TW-2345AB"}) {
        SCOPED_TRACE(typed);
        edit->setText(QString::fromLatin1(typed));
        QTest::keyClick(edit, Qt::Key_Return); // Play, the default button
        // Stops here if the text was taken as a code and the dialog closed, since the checks below
        // need a window on screen.
        ASSERT_TRUE(dialog.isVisible()) << "no code: " << typed;
        // heightForWidth gives the height the wrapped text needs at the label's present width.
        // With lines of 16 pixels, anything below 32 would be a single line and would not put the
        // growing to the test.
        ASSERT_GE(problem->heightForWidth(problem->width()), 2 * lineHeight)
            << "a problem of one line shows nothing: " << problem->text().toStdString();
        EXPECT_EQ(CutTexts(dialog), QStringList());
        // A widget's geometry is in its parent's coordinates and rect in the widget's own, so the
        // two can be compared when the label sits directly in the dialog.
        EXPECT_TRUE(dialog.rect().contains(problem->geometry())) << problem->text().toStdString();
        EXPECT_GE(dialog.height(), height);
        // Each height becomes the floor for the next problem, so the dialog may not shrink between
        // two problems either, not just below its opening height.
        height = dialog.height();
    }
}

} // namespace
