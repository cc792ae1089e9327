// SPDX-License-Identifier: GPL-3.0-or-later
// "Play a code...": a code typed any way a player may type it plays its
// round; one that is none is refused with what is wrong, and the dialog
// stays open.
#include "tests/ui/dialogs/dialogcontrols.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/codedialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using CodeDialogTest = DialogTest;

TEST_F(CodeDialogTest, ACodeTypedAnyWayPlaysItsRound)
{
    // Six numbers and the target 223; the same values must come back from the dialog below.
    const std::string code = *MakeGameCode({100, 75, 10, 10, 3, 2}, 223);
    std::string loose = code; // lower case, blanks and another dash
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char &c : loose)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Position 5 lies two characters past the "TW-" prefix, so the gap falls inside the code
    // proper.
    loose.insert(5, " ");
    for (const std::string &typed : {code, loose}) {
        CodeDialog dialog;
        // This name hides the string above. The loop is unaffected, as its list holds copies of
        // both strings.
        const CodeControls code(dialog);
        Show(dialog);
        std::vector<CodedRound> chosen;
        QObject::connect(&dialog, &CodeDialog::chosen, [&](const CodedRound &r) { chosen.push_back(r); });
        QTest::keyClicks(code.codeEdit, QString::fromStdString(typed));
        QTest::keyClick(code.codeEdit, Qt::Key_Return);
        // Return in the box is enough without a click on Play, and it must emit the signal exactly
        // once.
        ASSERT_EQ(chosen.size(), 1u) << typed;
        EXPECT_EQ(chosen[0], (CodedRound{{100, 75, 10, 10, 3, 2}, 223}));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(CodeDialogTest, AMistypedCodeIsRefusedWithWhatIsWrong)
{
    std::string swapped = *MakeGameCode({100, 75, 10, 10, 3, 2}, 223);
    // Indexes 4 and 5 are the second and third characters after "TW-". The case needs them to
    // differ, since swapping equal ones would leave a valid code.
    std::swap(swapped[4], swapped[5]);
    // Positions in a message count from 1 and include the prefix: in "TW-AB0DEF" the 0 is
    // character 6. Lengths leave the prefix out, so "TW-ABC" has 3.
    const struct
    {
        std::string typed;
        const char *says;
    } cases[] = {
        {"", "Type a game code, such as TW-2345AB."},
        {"XX-ABCDEF", "A game code starts with TW-."},
        {"TW-ABC", "This code is too short: 3 characters after TW-, where a code has 6 or 10."},
        {"TW-ABCDEFGHJKMN", "This code is too long: 12 characters after TW-, where a code has 6 or 10."},
        {"TW-AB0DEF",
         "Character 6, \u201c0\u201d, is in no game code: they hold the digits 2 to 9 and the letters "
         "other than I, L and O."},
        {swapped, "This code does not check out: a character is mistyped, or two are swapped."},
    };
    // One dialog serves all the cases, so each complaint has to replace the one before it.
    CodeDialog dialog;
    const CodeControls code(dialog);
    Show(dialog);
    int chosen = 0;
    QObject::connect(&dialog, &CodeDialog::chosen, [&](const CodedRound &) { ++chosen; });
    for (const auto &c : cases) {
        code.codeEdit->setText(QString::fromStdString(c.typed));
        QTest::mouseClick(code.playButton, Qt::LeftButton);
        EXPECT_EQ(code.problemLabel->text(), QString::fromUtf8(c.says)) << c.typed;
        EXPECT_TRUE(dialog.isVisible());
        // The click was on Play, yet the box must have the focus so that the player can correct
        // the code straight away.
        EXPECT_TRUE(code.codeEdit->hasFocus());
    }
    EXPECT_EQ(chosen, 0);
    // Typing again clears the complaint.
    QTest::keyClicks(code.codeEdit, "2");
    // A single character is enough, even though the code is still not valid.
    EXPECT_TRUE(code.problemLabel->text().isEmpty());
}

} // namespace
