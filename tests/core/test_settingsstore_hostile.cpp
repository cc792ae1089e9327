// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store against what users' machines really hold in place of a
// settings file: folders, pipes, devices, huge files, links of every kind,
// files of their own beside it, and lock files that vanish or turn into
// folders while copies of the program write.
#include "platform/settingsstore.h"
#include "tests/core/privatesettings.h"
#include "tests/core/storeaccess.h"
#include "tests/support/filetext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Puts something unusual at the settings path, its link target or its lock file, calls the store,
// and checks that status, values and files come out as they should. The refusal tests open a key
// while the file is still good and swap the path afterwards, so that a write gets past the key
// lookup and fails on the path itself. The link test follows a write through to the final file and
// checks its mode and the folders around it. The last test removes the lock file while several
// processes write.
const std::string kKeyLine = "[Software\\Velmaro\\Tarrowin]\n";
// Built from kKeyLine, which has to stay above it: such objects in one file are initialised in the
// order of their definitions.
const std::string kStored = kKeyLine + "\"TimeAllowed\" = number:6\n";

// Follows links, so it gives the mode of the final file. The failure value has bits outside the
// 07777 mask and cannot equal a real mode.
unsigned Mode(const fs::path &path)
{
    struct stat st
    {
    };
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0xffffffffu;
}

// The names in a folder, sorted.
std::vector<std::string> Names(const fs::path &folder)
{
    std::vector<std::string> out;
    for (const auto &entry : fs::directory_iterator(folder))
        out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

class HostileStoreTest : public ::testing::Test
{
protected:
    PrivateSettings settings;
    fs::path file() const { return settings.file(); }
    fs::path folder() const { return settings.file().parent_path(); }
    // The cases create files, pipes and links directly in this folder, before the store has had a
    // chance to make it.
    void SetUp() override { fs::create_directories(folder()); }
};

struct UnusableCase
{
    const char *what;
    // Called when the settings path is free, and may put helper files beside it.
    std::function<void(const fs::path &file)> make;
    const char *reason; // part of the line that names the file
};

TEST_F(HostileStoreTest, AnythingButASmallRegularFileIsNeitherReadNorOverwritten)
{
    // A pipe would block an ordinary open for good; the alarm turns a hang
    // into a failure.
    alarm(60);
    // Valid settings padded with empty lines to one byte over the cap, so that the size is the
    // only ground for refusing them.
    const std::string tooLarge =
        kStored + std::string(platform::kMaxSettingsFileSize + 1 - kStored.size(), '\n');
    const UnusableCase cases[] = {
        {"a folder", [](const fs::path &f) { fs::create_directory(f); },
         "it is a folder, not a regular file"},
        {"a named pipe", [](const fs::path &f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
         "it is a named pipe, not a regular file"},
        {"a link to /dev/zero", [](const fs::path &f) { fs::create_symlink("/dev/zero", f); },
         "(a link to /dev/zero) not used: it is a device"},
        {"a chain of links to /dev/urandom",
         [](const fs::path &f) {
             fs::create_symlink("/dev/urandom", f.parent_path() / "random");
             // A relative link is resolved from the folder that holds it, so this leads to the
             // link made just before and through it to the device.
             fs::create_symlink("random", f);
         },
         "it is a device"},
        {"a link to itself", [](const fs::path &f) { fs::create_symlink(f.filename(), f); }, "circles"},
        {"a settings file one byte over the cap", [&](const fs::path &f) { WriteFile(f, tooLarge); },
         "larger than 1048576 bytes"},
        {"a link to a file over the cap",
         [&](const fs::path &f) {
             WriteFile(f.parent_path() / "big", tooLarge);
             fs::create_symlink("big", f);
         },
         "larger than 1048576 bytes"},
    };
    for (const UnusableCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A handle opened while the file was still a good one.
        settings.write(kStored);
        // Has to be opened now, because after the swap the key counts as missing and could not be
        // opened for the write below.
        platform::StoreKey key = 0;
        ASSERT_EQ(platform::OpenKey(platform::kHiveCurrentUser, kProgramKey, platform::kAccessAll, key), 0);
        fs::remove(file());
        c.make(file());
        // Taken after the swap and compared once all calls are done, to show that neither the
        // reads nor the refused writes changed what is at the path.
        const std::string before = PathFingerprint(file());

        {
            // The problem must fit on one line and give both the path and the reason. The block
            // ends the snapshot's life before the calls below.
            platform::StoreSnapshot snapshot;
            EXPECT_THAT(snapshot.problem(), HasSubstr(file().string()));
            EXPECT_THAT(snapshot.problem(), HasSubstr(c.reason));
            EXPECT_THAT(snapshot.problem(), Not(HasSubstr("\n")));
        }
        // The empty name tests for the key, the other asks for a value the good file did hold.
        // Both give -1, so nothing remembered from the good file is served.
        for (const char *name : {"", "TimeAllowed"}) {
            platform::StoreValue value = int32_t{1};
            EXPECT_EQ(platform::ReadValue(platform::kHiveCurrentUser, kProgramKey, name, value), -1) << name;
            EXPECT_TRUE(std::holds_alternative<std::monostate>(value)) << name;
        }

        // The open handle is still valid, yet the write looks at the path again and is denied.
        EXPECT_EQ(WriteOpenNumber(key, "TimeAllowed", 7), platform::kStoreAccessDenied);
        platform::StoreKey created = 0;
        EXPECT_EQ(platform::CreateKey(platform::kHiveCurrentUser, kProgramKey, platform::kAccessAll, created),
                  platform::kStoreAccessDenied);
        // A refused creation must not hand out a handle.
        EXPECT_EQ(created, 0u);
        EXPECT_EQ(PathFingerprint(file()), before);
        platform::CloseKey(key);

        // Removes helpers such as big and random, so the next case starts clean. The settings path
        // itself needs remove_all, as it may be a folder.
        for (const std::string &name : Names(folder()))
            if (name != "settings.conf" && name != "settings.conf.lock")
                fs::remove(folder() / name);
        fs::remove_all(file());
    }
    // Cancels the pending alarm, which would otherwise end the process during a later test.
    alarm(0);
}

TEST_F(HostileStoreTest, AFileOfExactlyTheCapIsReadButNotGrownBeyondIt)
{
    // The key's section last, so the read has to scan every empty line.
    const std::string text = std::string(platform::kMaxSettingsFileSize - kStored.size(), '\n') + kStored;
    settings.write(text);
    EXPECT_EQ(ReadStored(kProgramKey, "TimeAllowed"), (StoreRead{0, int32_t{6}}));

    WriteNumber(kProgramKey, "TimeAllowed", 7); // as long as before: fits
    EXPECT_EQ(ReadStored(kProgramKey, "TimeAllowed"), (StoreRead{0, int32_t{7}}));

    platform::StoreKey key = 0;
    ASSERT_EQ(platform::OpenKey(platform::kHiveCurrentUser, kProgramKey, platform::kAccessAll, key), 0);
    // A new line would take the file over the cap, so the write is refused. It goes through a
    // handle because WriteNumber gives no status to check.
    EXPECT_EQ(WriteOpenNumber(key, "NoSounds", 1), platform::kStoreAccessDenied);
    platform::CloseKey(key);
    EXPECT_EQ(fs::file_size(file()), platform::kMaxSettingsFileSize);
    // 2 and not -1: the key can still be read after the refusal, and only the new value is absent.
    EXPECT_EQ(ReadStored(kProgramKey, "NoSounds").status, 2);
}

// One way for the settings path to lead to a file. The dotfiles folder exists when make runs, and
// the settings path is free.
struct LinkCase
{
    const char *what;
    // Makes the settings path and returns the file it finally names.
    std::function<fs::path(const fs::path &file, const fs::path &dotfiles)> make;
    unsigned mode; // of the final file after the write
};

TEST_F(HostileStoreTest, WritesGoToTheFileALinkNamesAndKeepItsMode)
{
    // The existing targets hold only the key's header and have differing modes, so a rewrite that
    // gave the new file a fixed mode would be noticed. The 0444 file shows that a read-only mode
    // does not stop a write and is kept afterwards.
    const LinkCase cases[] = {
        {"a plain file of mode 0644",
         [](const fs::path &f, const fs::path &) {
             WriteFile(f, kKeyLine);
             fs::permissions(f, fs::perms(0644));
             return f;
         },
         0644},
        {"a link into a dotfiles folder",
         [](const fs::path &f, const fs::path &dots) {
             WriteFile(dots / "tarrowin.conf", kKeyLine);
             fs::permissions(dots / "tarrowin.conf", fs::perms(0640));
             fs::create_symlink(dots / "tarrowin.conf", f);
             return dots / "tarrowin.conf";
         },
         0640},
        {"a chain of relative links to a read-only file",
         [](const fs::path &f, const fs::path &dots) {
             WriteFile(dots / "real.conf", kKeyLine);
             fs::permissions(dots / "real.conf", fs::perms(0444));
             fs::create_symlink("real.conf", dots / "middle");
             // Resolved from the settings folder, while the second link is resolved from the
             // dotfiles folder. The store has to change its base at each hop to reach real.conf.
             fs::create_symlink("../dotfiles/middle", f);
             return dots / "real.conf";
         },
         0444},
        {"a dangling link",
         [](const fs::path &f, const fs::path &dots) {
             // Names a file that does not exist yet, so the mode expected below is the one the
             // store gives to files it creates.
             fs::create_symlink(dots / "new.conf", f);
             return dots / "new.conf";
         },
         0600},
    };
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dots = settings.home.path() / "dotfiles";
        fs::create_directories(dots);
        WriteFile(dots / "unrelated", "mine");
        const fs::path target = c.make(file(), dots);
        const bool isLink = fs::is_symlink(file());
        // Kept as text to show later that the link itself still has the same target, and was not
        // replaced by a regular file.
        const std::string link = isLink ? fs::read_symlink(file()).string() : "";

        CreateStoreKey(kProgramKey); // creates the dangling link's file
        WriteNumber(kProgramKey, "LowestTarget", 200);
        WriteNumber(kProgramKey, "HighestTarget", 300);

        // Has to stop the test on a mismatch, because read_symlink throws on anything that is not
        // a link.
        ASSERT_EQ(fs::is_symlink(file()), isLink);
        if (isLink) {
            EXPECT_EQ(fs::read_symlink(file()).string(), link);
        }
        EXPECT_THAT(ReadFile(target), HasSubstr(kKeyLine + "\"LowestTarget\" = number:200\n"
                                                           "\"HighestTarget\" = number:300\n"));
        EXPECT_EQ(Mode(target), c.mode);
        EXPECT_EQ(ReadStored(kProgramKey, "HighestTarget"), (StoreRead{0, int32_t{300}}));
        // Nothing left behind in either folder, nothing of the user's touched.
        EXPECT_EQ(ReadFile(dots / "unrelated"), "mine");
        // Looks in both folders, since a temporary file could be left beside the link as well as
        // beside its target.
        for (const fs::path &f : {folder(), dots})
            for (const std::string &name : Names(f))
                EXPECT_THAT(name, Not(HasSubstr(".tmp"))) << f;

        fs::remove_all(dots);
        // Removes the link and not its target, which went with the dotfiles folder. The next case
        // needs the path free.
        fs::remove(file());
        for (const std::string &name : Names(folder()))
            fs::remove_all(folder() / name);
    }
}

TEST_F(HostileStoreTest, ALockFileReplacedByAFolderFailsWritesAtOnceAndLosesNothing)
{
    settings.write(kStored);
    const fs::path lock = folder() / "settings.conf.lock";
    fs::remove(lock);
    // The folder inside keeps a plain remove from clearing the lock path, so the store cannot
    // simply replace it with a file.
    fs::create_directories(lock / "inside");

    platform::StoreKey key = 0;
    // Succeeds although no lock can be taken, so opening a key does not depend on the lock file.
    ASSERT_EQ(platform::OpenKey(platform::kHiveCurrentUser, kProgramKey, platform::kAccessAll, key), 0);
    EXPECT_EQ(WriteOpenNumber(key, "TimeAllowed", 7), platform::kStoreAccessDenied);
    EXPECT_EQ(settings.read(), kStored);
    EXPECT_TRUE(fs::is_directory(lock / "inside"));

    fs::remove_all(lock);
    // The same handle works as soon as the path is free again, so the earlier refusal has not
    // spoiled it.
    EXPECT_EQ(WriteOpenNumber(key, "TimeAllowed", 7), 0);
    platform::CloseKey(key);
    EXPECT_EQ(ReadStored(kProgramKey, "TimeAllowed"), (StoreRead{0, int32_t{7}}));
}

TEST_F(HostileStoreTest, CopiesWritingWhileTheLockFileIsRemovedLoseNoValue)
{
    CreateStoreKey(kProgramKey);
    const fs::path lock = folder() / "settings.conf.lock";
    constexpr int kCopies = 4, kWrites = 40;
    std::vector<pid_t> writers;
    // Names are unique to each copy, from C0_0 = 0 to C3_39 = 3039, so no value may overwrite
    // another and a missing one is a lost write. Removing a lock file in use lets the next writer
    // create a new one under the same name, and two writers could then each believe they hold the
    // lock.
    for (int copy = 0; copy < kCopies; ++copy)
        writers.push_back(Spawn([copy] {
            for (int i = 0; i < kWrites; ++i)
                WriteNumber(kProgramKey, "C" + std::to_string(copy) + "_" + std::to_string(i),
                            copy * 1000 + i);
        }));
    // Remove the lock file again and again while they write.
    int removed = 0;
    // done is counted afresh on each pass, and the loop ends when every process has been
    // collected.
    for (size_t done = 0; done < writers.size();) {
        if (fs::remove(lock))
            ++removed;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        done = 0;
        for (pid_t &pid : writers) {
            int status = 0;
            // WNOHANG returns 0 while the child still runs, so this loop can go on removing the
            // lock file.
            if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                // Marks the child as collected, so it is neither waited for again nor missed by
                // the count below.
                pid = -1;
            }
            done += pid < 0;
        }
    }
    // Without repeated removals the writers would never have met a vanished lock file, and the
    // checks below would prove little.
    EXPECT_GT(removed, 1);
    for (int copy = 0; copy < kCopies; ++copy)
        for (int i = 0; i < kWrites; ++i) {
            const std::string name = "C" + std::to_string(copy) + "_" + std::to_string(i);
            ASSERT_EQ(ReadStored(kProgramKey, name), (StoreRead{0, int32_t{copy * 1000 + i}})) << name;
        }
}

} // namespace
