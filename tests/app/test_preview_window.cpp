// tarrowin-preview window main WIDTHxHEIGHT: the laid-out main window.
#include "tests/support/tempdir.h"

#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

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
    for (auto [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        const QString png = QString::fromStdString((out.path() / "main.png").string());
        ASSERT_EQ(RunWindowPreview({"main", QStringLiteral("%1x%2").arg(width).arg(height), png}), 0);
        const QImage image(png);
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
    EXPECT_EQ(RunWindowPreview({"settings", "800x600", png}), 2);
    EXPECT_EQ(RunWindowPreview({"main", "99999x600", png}), 2);
}

} // namespace
