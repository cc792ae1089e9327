// SPDX-License-Identifier: GPL-3.0-or-later
// tarrowin-preview window main WIDTHxHEIGHT: the laid-out main window;
// window settings|manual|about|agreement: a dialog as it opens.
#include "tests/support/tempdir.h"

#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Puts "window" before the arguments, runs the preview program to its end and returns its exit
// code. A hang, a failed start or a crash gives -1, which no test here expects, so it can't pass
// for 0 or 2.
int RunWindowPreview(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(TARROWIN_PREVIEW_PATH), QStringList{"window"} + args);
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(PreviewWindow, LaysTheMainWindowOutForTheScreenSize)
{
    TempDir out;
    // Both passes write the same main.png, so a picture left over from 800x600 would fail the size
    // check for 1280x1024.
    for (auto [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        const QString png = QString::fromStdString((out.path() / "main.png").string());
        ASSERT_EQ(RunWindowPreview({"main", QStringLiteral("%1x%2").arg(width).arg(height), png}), 0);
        const QImage image(png);
        // Ends the test on a wrong size, since the pixel read below could then lie outside the
        // image: it is (400, 75) for 800x600 and (640, 128) for 1280x1024.
        ASSERT_EQ(image.size(), QSize(width, height));
        // The target display, black, in the middle of the top panel.
        EXPECT_EQ(image.pixel(width / 2, height / 8) & 0xFFFFFF, 0u) << width;
    }
}

TEST(PreviewWindow, RefusesSizesThatAreNoScreen)
{
    TempDir out;
    const QString png = QString::fromStdString((out.path() / "main.png").string());
    for (const char *size : {"0x600", "800", "800x", "x600", "-800x600", "800x600x2"})
        EXPECT_EQ(RunWindowPreview({"main", size, png}), 2) << size;
    // The last two cases are well formed: one gives a size to a dialog, the other a width that is
    // too large.
    EXPECT_EQ(RunWindowPreview({"settings", "800x600", png}), 2);
    EXPECT_EQ(RunWindowPreview({"main", "99999x600", png}), 2);
}

TEST(PreviewWindow, RendersEachDialogAtItsSize)
{
    TempDir out;
    const struct
    {
        const char *name;
        QSize size;
    } dialogs[] = {
        {"settings", {340, 362}}, {"manual", {432, 236}}, {"about", {384, 252}}, {"agreement", {520, 410}}};
    for (const auto &d : dialogs) {
        const QString png = QString::fromStdString((out.path() / "dialog.png").string());
        ASSERT_EQ(RunWindowPreview({d.name, png}), 0) << d.name;
        const QImage image(png);
        EXPECT_EQ(image.size(), d.size) << d.name;
        EXPECT_EQ(RunWindowPreview({d.name, "800x600", png}), 2) << d.name << " takes no size";
    }
    // The agreement's header band: white at the top left, silver at its bottom right.
    ASSERT_EQ(RunWindowPreview({"agreement", QString::fromStdString((out.path() / "a.png").string())}), 0);
    const QImage agreement(QString::fromStdString((out.path() / "a.png").string()));
    EXPECT_EQ(agreement.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
    // x 517 lies two pixels in from the right edge of the 520 wide dialog, as x 2 does from the
    // left.
    EXPECT_EQ(agreement.pixel(517, 63) & 0xFFFFFF, 0xC0C0C0u);
}

} // namespace
