// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its texts, the links' colours under the mouse and what a
// click on each link opens.
#include "controls/button/buttonex.h"
#include "tests/ui/dialogs/dialogcontrols.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/contact.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

using AboutDialogTest = DialogTest;

QColor TextColor(const QLabel *label)
{
    // Reads the colour set in the palette, not painted pixels, so a link has to change its
    // WindowText role for these tests to see it light up.
    return label->palette().color(QPalette::WindowText);
}

// A move of the mouse, without a button, over `widget`.
void Hover(QWidget *widget)
{
    // With no button held, QApplication delivers a move only to a widget that has mouse tracking
    // on.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent returns after the handler has run, so the colours can be checked at once. The real
    // pointer stays where it is.
    QApplication::sendEvent(widget, &move);
}

TEST_F(AboutDialogTest, ShowsTitleVersionAndLinks)
{
    AboutDialog dialog;
    const AboutControls a(dialog);
    EXPECT_EQ(dialog.windowTitle(), "About");
    EXPECT_EQ(a.titleLabel->text(), "The Tarrowin Kelvaro");
    EXPECT_EQ(a.versionLabel->text(), "Version 3.14");
    // The notice agrees with the licence the program comes under.
    EXPECT_EQ(a.noticeLabel->text(), "Free software under the GNU GPL. A numbers game against the clock.");
    EXPECT_TRUE(a.mailLink->text().startsWith("Email The Author: "));
    EXPECT_TRUE(a.mailLink->font().bold());
    EXPECT_TRUE(a.webCaption->text().endsWith(" Web Site:"));
    EXPECT_EQ(a.webLink->text(), kWebShown);
    EXPECT_FALSE(a.logo->pixmap().isNull()) << "the logo is compiled in";
    EXPECT_EQ(a.okButton->Caption(), "OK");
}

TEST_F(AboutDialogTest, LinksLightUpUntilTheMouseCrossesTheBackground)
{
    AboutDialog dialog;
    const AboutControls a(dialog);
    Show(dialog);
    // Taken before any hover, because the mail link's resting colour comes from the palette and
    // isn't a fixed value like the web link's blue.
    const QColor buttonText = TextColor(a.mailLink);
    EXPECT_EQ(TextColor(a.webLink), QColor(0, 0, 192));

    // No move over the dialog comes between these two, so nothing has put the web link back yet.
    Hover(a.webLink);
    Hover(a.mailLink);
    EXPECT_EQ(TextColor(a.webLink), QColor(192, 0, 192)) << "still lit: the mouse went straight across";
    EXPECT_EQ(TextColor(a.mailLink), QColor(0, 0, 255));

    // A move over the dialog's own background resets both links together.
    Hover(&dialog);
    EXPECT_EQ(TextColor(a.mailLink), buttonText);
    EXPECT_EQ(TextColor(a.webLink), QColor(0, 0, 192));
}

TEST_F(AboutDialogTest, ClicksOpenTheMailAndWebLinks)
{
    AboutDialog dialog;
    const AboutControls a(dialog);
    Show(dialog);
    QTest::mouseClick(a.mailLink, Qt::LeftButton);
    QTest::mouseClick(a.webLink, Qt::LeftButton);
    // The fixture's opener records each address instead of opening it, in click order: mail first,
    // then web.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].scheme(), "mailto");
    EXPECT_EQ(opened[0].path(), kAuthorMail);
    // Decoding turns percent-encoded blanks back into plain ones, so the subject compares as
    // readable text.
    EXPECT_EQ(opened[0].query(QUrl::FullyDecoded), "subject=The Tarrowin Kelvaro: 3.14 &body=");
    EXPECT_EQ(opened[1], QUrl(kWebOpened));
    EXPECT_TRUE(dialog.isVisible()) << "the links leave the dialog open";

    QTest::mouseClick(a.okButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
