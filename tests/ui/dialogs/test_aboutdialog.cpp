// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its texts, the links' colours under the mouse and what a
// click on each link opens.
#include "controls/button/buttonex.h"
#include "tests/ui/dialogs/dialogfixture.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/contact.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

using AboutDialogTest = DialogTest;

// Drives a real About dialog with synthetic mouse events and reads the results back from its
// public widgets. Link colours come from the labels' palettes, and clicked links land in the
// fixture's `opened` list, because its URL opener stands in for the desktop's. Each test builds
// its own dialog, so no hover or click carries over to the next.
QColor TextColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// A move of the mouse, without a button, over `widget`.
void Hover(QWidget *widget)
{
    // The event goes straight to the widget, so the real cursor stays put and nothing between two
    // widgets sees a move. That is what lets a test jump from one link to the other.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

TEST_F(AboutDialogTest, ShowsTitleVersionAndLinks)
{
    AboutDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "About");
    EXPECT_EQ(dialog.titleLabel->text(), "The Tarrowin Kelvaro");
    EXPECT_EQ(dialog.versionLabel->text(), "Version 3.14");
    EXPECT_TRUE(dialog.mailLink->text().startsWith("Email The Author: "));
    EXPECT_TRUE(dialog.mailLink->font().bold());
    EXPECT_TRUE(dialog.webCaption->text().endsWith(" Web Site:"));
    EXPECT_EQ(dialog.webLink->text(), kWebShown);
    EXPECT_FALSE(dialog.logo->pixmap().isNull()) << "the logo is compiled in";
    EXPECT_EQ(dialog.okButton->Caption(), "OK");
}

TEST_F(AboutDialogTest, LinksLightUpUntilTheMouseCrossesTheBackground)
{
    AboutDialog dialog;
    Show(dialog);
    // The mail link's resting colour is taken from the palette before the first hover, while the
    // web link rests in a fixed blue.
    const QColor buttonText = TextColor(dialog.mailLink);
    EXPECT_EQ(TextColor(dialog.webLink), QColor(0, 0, 192));

    Hover(dialog.webLink);
    Hover(dialog.mailLink);
    EXPECT_EQ(TextColor(dialog.webLink), QColor(192, 0, 192)) << "still lit: the mouse went straight across";
    EXPECT_EQ(TextColor(dialog.mailLink), QColor(0, 0, 255));

    // A move over the dialog itself is what puts both links back, the web link too, which was left
    // two moves ago.
    Hover(&dialog);
    EXPECT_EQ(TextColor(dialog.mailLink), buttonText);
    EXPECT_EQ(TextColor(dialog.webLink), QColor(0, 0, 192));
}

TEST_F(AboutDialogTest, ClicksOpenTheMailAndWebLinks)
{
    AboutDialog dialog;
    Show(dialog);
    QTest::mouseClick(dialog.mailLink, Qt::LeftButton);
    QTest::mouseClick(dialog.webLink, Qt::LeftButton);
    // Stops the test here if a click opened nothing, since the lines below index both entries.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].scheme(), "mailto");
    EXPECT_EQ(opened[0].path(), kAuthorMail);
    // The blank before the ampersand is part of the link, and FullyDecoded shows it as a plain
    // blank.
    EXPECT_EQ(opened[0].query(QUrl::FullyDecoded), "subject=The Tarrowin Kelvaro: 3.14 &body=");
    EXPECT_EQ(opened[1], QUrl(kWebOpened));
    EXPECT_TRUE(dialog.isVisible()) << "the links leave the dialog open";

    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
