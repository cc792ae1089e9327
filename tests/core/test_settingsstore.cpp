// SPDX-License-Identifier: GPL-3.0-or-later
// The settings operations over the per-user store file: statuses, typed
// values, writes, the file's own form, and crash and concurrency safety.
#include "platform/settingsstore.h"
#include "tests/core/privatesettings.h"
#include "tests/core/storeaccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Drives the store through its calls and compares the outcome with the file's raw text.
// PrivateSettings supplies the path and direct text access, so a test can plant a file that the
// store did not write, or look at what it wrote without reading it back through the store. A write
// needs a key that exists, so tests that write successfully create the key or plant its section
// first. The last tests start writer processes, kill them or wait for them, and then check which
// values survived in the shared file.
class SettingsStoreTest : public ::testing::Test
{
protected:
    PrivateSettings settings;

    std::filesystem::path file() const { return settings.file(); }
    void writeFile(const std::string &text) const { settings.write(text); }
    std::string readFile() const { return settings.read(); }
};

// The kind is part of the text, so number 12 and text "12" compare as different, and so do empty
// text and no value at all. Comparing these strings also makes a failure print readable values.
std::string Describe(const platform::StoreValue &v)
{
    if (const auto *n = std::get_if<int32_t>(&v))
        return "number " + std::to_string(*n);
    if (const auto *t = std::get_if<std::string>(&v))
        return "text \"" + *t + "\"";
    return "empty";
}

// One typed read and its outcome. In the table every nonzero status goes with std::monostate,
// since a failed read hands back no value.
struct ReadCase
{
    const char *key;
    const char *name;
    // 0 is success, 2 an absent or unreadable value under an existing key, 234 binary data longer
    // than four bytes, and -1 a key that cannot be found or a type without a typed form.
    int32_t status;
    platform::StoreValue value;
};

TEST_F(SettingsStoreTest, ReadsGiveTheStatusAndValueOfEachKindOfEntry)
{
    // Planted as raw text because WriteNumber could not produce most of these entries. Short
    // binary data reads as a number with its lowest byte first: fb ff ff ff is 0xFFFFFFFB, which
    // is -5 as a signed number, and 34 12 is 0x1234.
    writeFile("[Software\\Velmaro\\Tarrowin]\n"
              "\"Number\" = number:-5\n"
              "\"Text\" = text:\"12\"\n"
              "\"EmptyText\" = text:\"\"\n"
              "\"Bin4\" = binary:fb ff ff ff\n"
              "\"Bin2\" = binary:34 12\n"
              "\"Bin8\" = binary:01 02 03 04 05 06 07 08\n"
              "\"Multi\" = type7:61 00 62 00 00 00\n"
              "\"Broken\" = number:12abc\n"
              "[Software\\Velmaro\\Tarrowin\\Empty]\n");

    // Keys and names match without regard to case, and the key's closing backslash is optional. A
    // key without a section of its own still exists when a section lies below it, so a missing
    // value there gives 2, whereas the unknown sibling key gives -1. A path of nothing but
    // separators, or one with a control character, finds no key either.
    const ReadCase cases[] = {
        {"Software\\Velmaro\\Tarrowin\\", "Number", 0, int32_t{-5}},
        {"Software\\Velmaro\\Tarrowin\\", "Text", 0, std::string("12")},
        {"Software\\Velmaro\\Tarrowin\\", "EmptyText", 0, std::string()},
        {"Software\\Velmaro\\Tarrowin\\", "Bin4", 0, int32_t{-5}},
        {"Software\\Velmaro\\Tarrowin\\", "Bin2", 0, int32_t{0x1234}},
        {"Software\\Velmaro\\Tarrowin\\", "Bin8", 234, std::monostate{}},
        {"Software\\Velmaro\\Tarrowin\\", "Multi", -1, std::monostate{}},
        {"Software\\Velmaro\\Tarrowin\\", "Broken", 2, std::monostate{}},
        {"Software\\Velmaro\\Tarrowin\\", "Absent", 2, std::monostate{}},
        {"Software\\Velmaro\\Tarrowin\\", "", 2, std::monostate{}},
        {"software\\VELMARO\\tarrowin", "number", 0, int32_t{-5}},
        {"Software\\Velmaro\\", "Number", 2, std::monostate{}}, // a parent key exists
        {"Software\\Velmaro\\Tarrowin\\Empty\\", "Number", 2, std::monostate{}},
        {"Software\\Velmaro\\Other\\", "Number", -1, std::monostate{}},
        {"\\\\", "Number", -1, std::monostate{}},
        {"Software\\Bad\x01Key", "Number", -1, std::monostate{}},
    };
    for (const ReadCase &c : cases) {
        // The stale text shows that ReadValue resets its output on failure. If it only returned
        // early, the rows that expect no value would see this string.
        platform::StoreValue value = std::string("left over from an earlier read");
        EXPECT_EQ(platform::ReadValue(platform::kHiveCurrentUser, c.key, c.name, value), c.status)
            << c.key << " / " << c.name;
        EXPECT_EQ(Describe(value), Describe(c.value)) << c.key << " / " << c.name;
    }
    platform::StoreValue value;
    // Key and name are those of the first row, which succeeds, so only the other hive can cause
    // the -1.
    EXPECT_EQ(platform::ReadValue(0x80000002u, "Software\\Velmaro\\Tarrowin\\", "Number", value), -1);
}

TEST_F(SettingsStoreTest, WithoutAFileEveryKeyIsMissing)
{
    // Asking for the empty name tells whether a key exists: -1 means no key, while 2 means that
    // the key is there without such a value.
    EXPECT_EQ(ReadStored(kProgramKey, "").status, -1);
    WriteNumber(kProgramKey, "LowestTarget", 500);
    EXPECT_FALSE(std::filesystem::exists(file())) << "a write to a missing key must not create it";
}

TEST_F(SettingsStoreTest, WritesStoreLittleEndianNumbersThatReadBack)
{
    CreateStoreKey(kProgramKey);
    EXPECT_EQ(ReadStored(kProgramKey, "").status, 2) << "the key exists, the value does not";

    WriteNumber(kProgramKey, "LowestTarget", -5);
    // Goes through a handle to the stored bytes, since a typed read would hide their type and
    // order.
    platform::StoreKey key = 0;
    ASSERT_EQ(platform::OpenKey(platform::kHiveCurrentUser, kProgramKey, platform::kAccessAll, key), 0);
    unsigned char bytes[8] = {};
    // On entry size is the room in the buffer, on return the length of the data, so it has to go
    // from 8 to 4 here.
    uint32_t type = 0, size = sizeof bytes;
    ASSERT_EQ(platform::QueryValue(key, "LowestTarget", type, bytes, size), 0);
    EXPECT_EQ(type, platform::kTypeNumber);
    ASSERT_EQ(size, 4u);
    // As 32 bits -5 is 0xFFFFFFFB, so the lowest byte, FB, comes first.
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{0xFB, 0xFF, 0xFF, 0xFF}));

    // Two bytes cannot hold the four stored ones. The call returns 234 and puts the needed size
    // into the same variable, so a caller can retry with enough room.
    uint32_t small = 2;
    EXPECT_EQ(platform::QueryValue(key, "LowestTarget", type, bytes, small), 234);
    EXPECT_EQ(small, 4u);
    platform::CloseKey(key);
    // A handle is good for one close; the second must be reported rather than accepted.
    EXPECT_EQ(platform::CloseKey(key), platform::kStoreInvalidHandle);

    WriteNumber(kProgramKey, "lowesttarget", 777); // same value, other case
    const StoreRead read = ReadStored(kProgramKey, "LowestTarget");
    EXPECT_EQ(read.status, 0);
    EXPECT_EQ(Describe(read.value), "number 777");

    const std::string text = readFile();
    // The value must stand directly under its header with its first spelling and the new number,
    // so the second write has landed on the line of the first.
    EXPECT_NE(text.find("[Software\\Velmaro\\Tarrowin]\n\"LowestTarget\" = number:777\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("lowesttarget"), std::string::npos) << "a rewrite keeps the value's first name";
}

TEST_F(SettingsStoreTest, RewritingKeepsLinesItDoesNotUnderstand)
{
    // Mixes a carriage return, a value before any section, an escape, malformed lines and bytes
    // that are not valid UTF-8, and ends without a newline.
    const std::string original = "; written by hand\r\n"
                                 "stray text before any section\n"
                                 "\"Orphan\" = number:1\n"
                                 "[Other\\Key]\n"
                                 "\"A\" = text:\"x\\ty\"\n"
                                 "\n"
                                 "[Software\\Velmaro\\Tarrowin]\n"
                                 "\"TimeAllowed\" = number:3\n"
                                 "  garbage = = =\n"
                                 "\"NoSounds\" = nonsense\n"
                                 "# trailing comment\n"
                                 "[unterminated section\n"
                                 "\xff\xfe binary junk \x01";
    writeFile(original);

    WriteNumber(kProgramKey, "TimeAllowed", 6); // replaced in place
    WriteNumber(kProgramKey, "NoSounds", 1);    // replaces the unreadable line
    WriteNumber(kProgramKey, "ShowSeconds", 1); // added after the last value

    // Differs from the original in four places: 3 becomes 6, the nonsense value becomes number:1,
    // ShowSeconds goes after the last value and before the trailing comment, and the last line
    // gains its missing newline.
    const std::string expected = "; written by hand\r\n"
                                 "stray text before any section\n"
                                 "\"Orphan\" = number:1\n"
                                 "[Other\\Key]\n"
                                 "\"A\" = text:\"x\\ty\"\n"
                                 "\n"
                                 "[Software\\Velmaro\\Tarrowin]\n"
                                 "\"TimeAllowed\" = number:6\n"
                                 "  garbage = = =\n"
                                 "\"NoSounds\" = number:1\n"
                                 "\"ShowSeconds\" = number:1\n"
                                 "# trailing comment\n"
                                 "[unterminated section\n"
                                 "\xff\xfe binary junk \x01\n";
    EXPECT_EQ(readFile(), expected);
    // The file holds a backslash and a t, which a read turns into one tab. The rewrite has to copy
    // the line as it stood and not the decoded text.
    const StoreRead read = ReadStored("Other\\Key", "A");
    EXPECT_EQ(read.status, 0);
    EXPECT_EQ(Describe(read.value), "text \"x\ty\"");
}

TEST_F(SettingsStoreTest, AFirstWriteMakesAReadableFile)
{
    CreateStoreKey(kProgramKey);
    WriteNumber(kProgramKey, "TimerInterval", 1000);
    const std::string text = readFile();
    EXPECT_EQ(text.substr(0, 1), "#") << "the file explains itself to a reader";
    // The leading newline in the pattern makes sure that the header starts a line of its own below
    // the opening comment.
    EXPECT_NE(text.find("\n[Software\\Velmaro\\Tarrowin]\n\"TimerInterval\" = number:1000\n"),
              std::string::npos)
        << text;
    // Masks out the one bit that lets users other than the owner and group read the file; a newly
    // created file must not have it set.
    EXPECT_EQ(std::filesystem::status(file()).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsNeitherTrustedNorOverwritten)
{
    // Two ways a settings file fails to read, whoever runs the test: a folder
    // in its place, and a link that points at itself.
    std::filesystem::create_directories(file().parent_path());
    for (int kind = 0; kind < 2; ++kind) {
        // Clears what the previous pass left, a folder included, because both create calls need a
        // free path.
        std::filesystem::remove_all(file());
        if (kind == 0)
            std::filesystem::create_directory(file());
        else
            std::filesystem::create_symlink(file().filename(), file());

        EXPECT_EQ(ReadStored(kProgramKey, "").status, -1) << kind;
        CreateStoreKey(kProgramKey);
        // symlink_status looks at the link itself. Following the self-referring link would fail,
        // and a link replaced by a regular file has to be noticed.
        EXPECT_EQ(std::filesystem::symlink_status(file()).type(),
                  kind == 0 ? std::filesystem::file_type::directory : std::filesystem::file_type::symlink);
    }
}

TEST_F(SettingsStoreTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    CreateStoreKey(kProgramKey);
    // The user's own files, named like the store's temporary ones.
    const std::vector<std::string> usersFiles = {".settings.conf.orig", ".settings.conf.a1B2c3",
                                                 ".settings.conf.tmp-1-0123456789abcdef"};
    for (const std::string &name : usersFiles)
        std::ofstream(file().parent_path() / name) << "mine";
    // The writers never touch this value. Reading it back every round shows that a kill did not
    // cost the rest of the file.
    WriteNumber(kProgramKey, "Padding", 1);
    WriteNumber(kProgramKey, "Flip", 111);
    std::mt19937 random(7);
    for (int round = 0; round < 25; ++round) {
        // The child loops for good and dies by SIGKILL, which it cannot catch, so none of its own
        // cleanup can run.
        pid_t writer = Spawn([] {
            for (int i = 0;; ++i)
                WriteNumber(kProgramKey, "Flip", i % 2 ? 111 : 222);
        });
        // Waits 200 to 3199 microseconds, so that the kills land at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
        kill(writer, SIGKILL);
        // Returns once the child is gone, so the reads below cannot overlap with one of its
        // writes.
        waitpid(writer, nullptr, 0);

        const StoreRead flip = ReadStored(kProgramKey, "Flip");
        ASSERT_EQ(flip.status, 0) << "round " << round;
        const std::string value = Describe(flip.value);
        // Both numbers are right, because the kill may come before or after a new file takes the
        // old one's place. Anything else would be a mixed or damaged file.
        EXPECT_TRUE(value == "number 111" || value == "number 222") << value;
        ASSERT_EQ(ReadStored(kProgramKey, "Padding").status, 0);
    }
    // The next write clears what the killed writers left behind, and only that.
    WriteNumber(kProgramKey, "Flip", 333);
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(file().parent_path()))
        names.push_back(entry.path().filename().string());
    std::vector<std::string> expected = usersFiles;
    // The lock file stays in place between writes, so it belongs to the expected listing. Both
    // lists are sorted because a directory iterator promises no order.
    expected.insert(expected.end(), {"settings.conf", "settings.conf.lock"});
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST_F(SettingsStoreTest, TwoRunningCopiesWritingDifferentValuesLoseNeither)
{
    CreateStoreKey(kProgramKey);
    constexpr int kWrites = 60;
    std::vector<pid_t> writers;
    // Each process writes names of its own, from Copy0_0 = 0 to Copy1_59 = 1059. A writer that
    // rebuilt the file from an outdated read would drop values the other had just added, so
    // reading and replacing have to happen as one step.
    for (int copy = 0; copy < 2; ++copy)
        writers.push_back(Spawn([copy] {
            for (int i = 0; i < kWrites; ++i)
                WriteNumber(kProgramKey, "Copy" + std::to_string(copy) + "_" + std::to_string(i),
                            copy * 1000 + i);
        }));
    // Both writers must have ended before the values are counted, and a death by signal fails the
    // test here instead of showing up as lost values.
    for (pid_t pid : writers) {
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
    }
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < kWrites; ++i) {
            const std::string name = "Copy" + std::to_string(copy) + "_" + std::to_string(i);
            const StoreRead read = ReadStored(kProgramKey, name);
            ASSERT_EQ(read.status, 0) << name;
            EXPECT_EQ(Describe(read.value), "number " + std::to_string(copy * 1000 + i));
        }
}

} // namespace
