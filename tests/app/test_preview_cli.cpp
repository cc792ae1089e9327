// SPDX-License-Identifier: GPL-3.0-or-later
// tarrowin-preview: a picture written whole, a failed write that leaves
// nothing half-written, and arguments that do not fit.

#include "platform/formdefinition.h"
#include "tests/support/filetext.h"
#include "tests/support/tempdir.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the preview program as a separate process and judges it by its exit status, its error text
// and the files it leaves. Each test makes a scratch folder for the program's runtime folder and
// captured error text, and a second one for pictures, so a listing of the second shows just what
// the program wrote. Pictures are read back and compared with the form definitions, with fixed
// pixels or with each other. The statuses expected are 0 for a picture written, 1 for a request
// that failed and 2 for unusable arguments.
struct Result
{
    // Stays -1 when the fork fails or the program ends by a signal, so a crash can't pass for an
    // expected status.
    int status = -1;
    std::string err;
};

// Runs the program with its own runtime folder; `fileLimit` bytes, when
// given, is the largest file it may write (as on a full disk).
Result RunPreview(std::vector<std::string> args, const fs::path &scratch, rlim_t fileLimit = 0)
{
    const fs::path errPath = scratch / "stderr";
    args.insert(args.begin(), TARROWIN_PREVIEW_PATH);
    // The pointers refer into the strings of args, which must not change from here until execv has
    // used them.
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_RUNTIME_DIR", scratch.c_str(), 1);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err < 0 || dup2(err, 2) < 0)
            _exit(127);
        if (fileLimit != 0) {
            // An ignored signal and a resource limit both survive execv, so setting them in the
            // child affects the program but not the test process. The limit holds for the captured
            // error text too, which has to stay below it.
            const rlimit limit{fileLimit, fileLimit};
            signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails instead of ending the program
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the test process, and 127 matches no status the tests expect.
        _exit(127);
    }
    Result result;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    // Read after waitpid, when the program has ended and its error text is complete.
    result.err = ReadFile(errPath);
    return result;
}

std::vector<std::string> FilesIn(const fs::path &dir)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting lets callers compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Gives an empty size when the form or the control is not found, so a comparison with a real
// picture fails instead of crashing.
QSize DefinedSize(const char *form, const char *name)
{
    const auto definition = platform::FormDefinition::load(QString::fromLatin1(form));
    const platform::ControlDefinition *control = definition ? definition->control(name) : nullptr;
    return control ? control->pixelGeometry(15, 15).size() : QSize();
}

} // namespace

TEST(PreviewCommand, WritesTheControlAsAPngOfItsSize)
{
    struct Case
    {
        const char *store;
        const char *form;
    };
    for (const Case &c : {Case{"cp1", ":/forms/twfrm.json"}, Case{"cptest", ":/forms/settingfrm.json"}}) {
        TempDir scratch;
        TempDir out;
        const fs::path png = out.path() / "gauge.png";
        const Result r = RunPreview({"gauge", c.store, "30", "1", png.string()}, scratch.path());
        EXPECT_EQ(r.status, 0) << c.store << ": " << r.err;
        EXPECT_EQ(r.err, "") << c.store;
        const QImage image(QString::fromStdString(png.string()), "PNG");
        ASSERT_FALSE(image.isNull()) << c.store;
        EXPECT_EQ(image.size(), DefinedSize(c.form, c.store)) << c.store;
        // The exact listing also shows that no temporary file stays beside the picture.
        EXPECT_EQ(FilesIn(out.path()), std::vector<std::string>{"gauge.png"}) << c.store;
    }
}

TEST(PreviewCommand, ScaleRendersAtThatManyDevicePixelsPerPixel)
{
    const QSize size = DefinedSize(":/forms/twfrm.json", "cp1");
    TempDir scratch;
    TempDir out;
    // Takes the leading options by value and appends the same gauge arguments to them, so the
    // pictures differ only by what stands in front. A picture that can't be read comes back null
    // and fails the comparisons below.
    const auto render = [&](std::vector<std::string> front, const char *name) {
        front.insert(front.end(), {"gauge", "cp1", "30", "1", (out.path() / name).string()});
        const Result r = RunPreview(front, scratch.path());
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        return QImage(QString::fromStdString((out.path() / name).string()), "PNG");
    };
    const QImage one = render({}, "one.png");
    const QImage explicitOne = render({"--scale", "1"}, "explicit.png");
    const QImage two = render({"--scale", "2"}, "two.png");
    const QImage oneAndHalf = render({"--scale", "1.5"}, "oneandhalf.png");
    // Qt's own options in front are set aside before the ratio is read.
    const QImage afterQtOptions = render({"-style", "fusion", "--scale", "2"}, "afterqt.png");
    ASSERT_EQ(one.size(), size);
    EXPECT_EQ(explicitOne, one);
    // Must hold before the loop below, which reads pixels up to twice the width and height less
    // one.
    ASSERT_EQ(two.size(), size * 2);
    EXPECT_EQ(afterQtOptions, two);
    EXPECT_EQ(oneAndHalf.size(), size * 1.5);
    // Drawn at that ratio, not magnified: along the clock's edge some 2 x 2
    // squares hold more than one colour.
    int mixed = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Pixel (10, 5) of the plain picture corresponds to the square from (20, 10) to (21,
            // 11) here. Plain doubling would give four equal pixels in each square and leave the
            // count at 0.
            const QRgb c = two.pixel(2 * x, 2 * y);
            mixed += (two.pixel(2 * x + 1, 2 * y) != c || two.pixel(2 * x, 2 * y + 1) != c ||
                      two.pixel(2 * x + 1, 2 * y + 1) != c)
                         ? 1
                         : 0;
        }
    EXPECT_GT(mixed, 100);

    // Values on both sides of the accepted range, text that is no number, a not-a-number and an
    // empty argument must all be refused before a picture is written.
    for (const char *bad : {"0", "0.5", "4.5", "abc", "nan", ""}) {
        const Result r = RunPreview(
            {"--scale", bad, "gauge", "cp1", "30", "1", (out.path() / "bad.png").string()}, scratch.path());
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_EQ(r.err.rfind("usage: tarrowin-preview [--scale RATIO]", 0), 0u) << bad << ": " << r.err;
    }
    EXPECT_EQ(RunPreview({"--scale"}, scratch.path()).status, 2);
    // bad.png is absent from the list, so the refused ratios wrote nothing.
    EXPECT_EQ(FilesIn(out.path()), (std::vector<std::string>{"afterqt.png", "explicit.png", "one.png",
                                                             "oneandhalf.png", "two.png"}));
}

TEST(PreviewCommand, AFailedWriteLeavesNothingHalfWritten)
{
    struct Case
    {
        const char *what;
        const char *target; // inside the output folder, which also holds "file"
        rlim_t fileLimit;
    };
    // The first three targets can't be created or replaced. The last one can, but the 1000-byte
    // limit stops the write midway, and the earlier contents must survive that.
    const Case cases[] = {
        {"missing folder", "missing/out.png", 0},
        {"folder that is a file", "file/out.png", 0},
        {"the target is a folder", "folder", 0},
        {"disk full while writing", "file", 1000},
    };
    for (const Case &c : cases) {
        TempDir scratch;
        TempDir out;
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the program starts.
        std::ofstream(out.path() / "file") << "earlier";
        fs::create_directory(out.path() / "folder");
        const Result r = RunPreview({"gauge", "cp1", "30", "1", (out.path() / c.target).string()},
                                    scratch.path(), c.fileLimit);
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_EQ(r.err.rfind("tarrowin-preview: cannot write ", 0), 0u) << c.what << ": " << r.err;
        // One newline means a single line of error, without the usage text after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
        // The earlier file is as it was, and no temporary file is left.
        EXPECT_EQ(ReadFile(out.path() / "file"), "earlier") << c.what;
        EXPECT_EQ(FilesIn(out.path()), (std::vector<std::string>{"file", "folder"})) << c.what;
    }
}

TEST(PreviewCommand, ArgumentsThatDoNotFitGiveTheUsage)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"dial", "cp1", "30", "1", "OUT"},
        {"gauge", "cp1", "30", "OUT"},
        {"gauge", "cp1", "30", "1", "0", "OUT"},
        {"gauge", "cp1", "thirty", "1", "OUT"},
        {"gauge", "cp1", "30", "2", "OUT"},
        {"gauge", "cp9", "30", "1", "OUT"},
    };
    // Each case is copied because its last argument is replaced below by a path in this round's
    // folder.
    for (std::vector<std::string> args : cases) {
        TempDir scratch;
        TempDir out;
        // The empty case has no last element to replace.
        if (!args.empty())
            args.back() = (out.path() / "out.png").string();
        const Result r = RunPreview(args, scratch.path());
        EXPECT_EQ(r.status, 2) << args.size();
        EXPECT_EQ(r.err.rfind("usage: tarrowin-preview", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("tarrowin-preview gauge cp1|cptest VALUE 0|1 OUT.png"), std::string::npos);
        EXPECT_TRUE(FilesIn(out.path()).empty());
    }
}

TEST(PreviewCommand, ButtonStatesComeFromInputAndDifferFromEachOther)
{
    struct Case
    {
        const char *form, *instance, *state;
        QSize size;
        QRgb topLeft; // black: the default outline of a focused button
    };
    const Case cases[] = {
        {"twfrm", "btnPick(0)", "rest", {64, 71}, qRgb(223, 223, 223)},
        {"twfrm", "btnPick(0)", "pressed", {64, 71}, qRgb(128, 128, 128)},
        {"twfrm", "btnPick(0)", "pressed-focused", {64, 71}, qRgb(0, 0, 0)},
        {"aboutfrm", "ButtonEx1", "focused", {85, 31}, qRgb(0, 0, 0)},
        {"aboutfrm", "ButtonEx1", "hover", {85, 31}, qRgb(255, 255, 255)},
        {"aboutfrm", "ButtonEx1", "pressed", {85, 31}, qRgb(128, 128, 128)},
        {"eulafrm", "cmd1", "disabled", {115, 27}, qRgb(255, 255, 255)},
    };
    // Shared by all cases, as each picture is compared with those before it.
    TempDir scratch;
    TempDir out;
    std::vector<QImage> images;
    for (const Case &c : cases) {
        const fs::path png = out.path() / (std::string(c.instance) + c.state + ".png");
        const Result r = RunPreview({"button", c.form, c.instance, c.state, png.string()}, scratch.path());
        // Stops at the first failure, since a missing picture would make the size, pixel and
        // difference checks meaningless.
        ASSERT_EQ(r.status, 0) << c.instance << " " << c.state << ": " << r.err;
        const QImage image(QString::fromStdString(png.string()), "PNG");
        ASSERT_EQ(image.size(), c.size) << c.instance << " " << c.state;
        // Setting the alpha bits makes the pixel comparable with qRgb, which is always opaque:
        // 0x808080 with any alpha becomes 0xFF808080, the value of qRgb(128, 128, 128).
        EXPECT_EQ(image.pixel(0, 0) | 0xFF000000u, c.topLeft) << c.instance << " " << c.state;
        // Pictures of different buttons differ by size already; the check tells something for
        // states of the same button, such as pressed and pressed-focused.
        for (const QImage &earlier : images)
            EXPECT_NE(image, earlier) << c.instance << " " << c.state;
        images.push_back(image);
    }
    // An unknown state, an unknown form, an unclosed index and an index too large. 4294967296 is 2
    // to the power 32, which would wrap to 0 in 32 bits and pass for btnPick(0).
    for (const std::vector<std::string> &bad :
         {std::vector<std::string>{"button", "twfrm", "btnPick(0)", "asleep", "OUT"},
          std::vector<std::string>{"button", "nofrm", "cmd1", "rest", "OUT"},
          std::vector<std::string>{"button", "twfrm", "btnPick(", "rest", "OUT"},
          std::vector<std::string>{"button", "twfrm", "btnPick(4294967296)", "rest", "OUT"}})
        EXPECT_EQ(RunPreview(bad, scratch.path()).status, 2) << bad[2];
    // cp1 is a well-formed name on an existing form, so this fails with status 1 and a message of
    // its own, not with the usage status.
    const Result missing =
        RunPreview({"button", "twfrm", "cp1", "rest", (out.path() / "x.png").string()}, scratch.path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cp1 is not a button"), std::string::npos) << missing.err;
}

TEST(PreviewCommand, TabStripShowsItsFirstTabRaised)
{
    TempDir scratch;
    TempDir out;
    const fs::path png = out.path() / "tabs.png";
    const Result r = RunPreview({"tabstrip", "settingfrm", "LightTab1", png.string()}, scratch.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage image(QString::fromStdString(png.string()), "PNG");
    ASSERT_EQ(image.size(), DefinedSize(":/forms/settingfrm.json", "LightTab1"));
    // Drops the alpha byte, so colours compare as plain six-digit values.
    const auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
    // " Difficulty " (pixels 1 to 68) stands two pixels above " Timing " and
    // opens into the page: the frame's top edge stops beneath it.
    EXPECT_EQ(at(10, 0), 0xFFFFFFu);
    // At x 80 the second tab is still background in row 0 and reaches its white edge in row 2,
    // while the first tab is white in row 0 already.
    EXPECT_EQ(at(80, 0), 0xC0C0C0u);
    EXPECT_EQ(at(80, 2), 0xFFFFFFu);
    // In row 19 the frame's white edge is missing at x 30, under the raised tab, and present at x
    // 200.
    EXPECT_EQ(at(30, 19), 0xC0C0C0u);
    EXPECT_EQ(at(200, 19), 0xFFFFFFu);
    EXPECT_EQ(at(1, 200), 0xFFFFFFu);
    EXPECT_EQ(at(327, 200), 0x000000u);

    // Not a tab strip, not there, not a name: nothing is written.
    const struct
    {
        const char *form;
        const char *instance;
        // An unknown form gives 1 here, whereas the button command answers one with 2; only the
        // malformed name counts as a usage error.
        int status;
    } failures[] = {
        {"settingfrm", "cptest", 1},
        {"settingfrm", "LightTab9", 1},
        {"nosuchwindow", "LightTab1", 1},
        {"settingfrm", "LightTab1(", 2},
    };
    for (const auto &c : failures) {
        const fs::path none = out.path() / "none.png";
        const Result f = RunPreview({"tabstrip", c.form, c.instance, none.string()}, scratch.path());
        EXPECT_EQ(f.status, c.status) << c.instance << ": " << f.err;
        EXPECT_FALSE(fs::exists(none)) << c.instance;
    }
}
