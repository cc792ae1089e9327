// SPDX-License-Identifier: GPL-3.0-or-later
// The rounds file under what really happens to it: games appending at the
// same moment, a game killed while it writes, lines it cannot read, a file
// grown to the cap, and things in its place that are no rounds file.
#include "records/roundstore.h"

#include "tests/support/filetext.h"
#include "tests/support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using records::RoundRecord;
using records::RoundsReading;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A round told apart from others by its writer and its number.
RoundRecord Round(int writer, int n)
{
    // The target carries the writer and the seconds used carry the number; NumbersOf reads both
    // back from there.
    RoundRecord r;
    r.time = "2025-06-01T14:22:05Z";
    r.numbers = {100, 75, 6, 5, 3, 1};
    r.target = 101 + writer;
    r.timeAllowed = 45;
    r.secondsUsed = n;
    // The number also picks the form of the record, so that lines differ in length and content. A
    // remainder of 0 gives an exact answer with 10 points, 1 gives one at distance 1 with 7
    // points, and 2 gives no answer and 0 points. Round(0, 4) therefore has the value 504, the
    // distance 1 and 7 points.
    if (n % 3 != 2) {
        r.answer = records::PlayerAnswer{"100x5+" + std::to_string(n), 500 + n, n % 3};
        r.points = n % 3 == 0 ? 10 : 7;
    }
    r.reachable = true;
    r.nearest = {r.target};
    return r;
}

// The rounds of one writer in the order read, by number.
std::vector<int> NumbersOf(const RoundsReading &reading, int writer)
{
    // Keeps the order and any duplicates of the file, so comparing the result with Count shows a
    // lost, repeated or misplaced round alike.
    std::vector<int> out;
    for (const RoundRecord &r : reading.rounds)
        if (r.target == 101 + writer)
            out.push_back(r.secondsUsed);
    return out;
}

// The numbers from `from` up to but not including `to`; empty when the two are equal.
std::vector<int> Count(int from, int to)
{
    std::vector<int> out;
    for (int n = from; n < to; ++n)
        out.push_back(n);
    return out;
}

// GoogleTest builds a new fixture for each test, so each gets a temporary folder of its own. The
// folder for the rounds lies two levels below it and is not created here: a test either makes it
// or leaves that to AppendRound.
class RoundStoreTest : public ::testing::Test
{
protected:
    TempDir home;
    fs::path folder() const { return home.path() / "share" / "tarrowin"; }
    std::string file() const { return records::RoundsFilePath(folder().string()); }
};

TEST_F(RoundStoreTest, AppendedRoundsReadBackInOrderFromANewFolder)
{
    // A file that is not there yet has a state of its own, apart from Unusable, and is no error.
    EXPECT_EQ(records::ReadRounds(file()).state, RoundsReading::State::Missing);
    for (int n = 0; n < 5; ++n)
        ASSERT_EQ(records::AppendRound(file(), Round(0, n)), "");
    const RoundsReading reading = records::ReadRounds(file());
    EXPECT_EQ(reading.state, RoundsReading::State::Read);
    // Stops the test here if the count is wrong, as the loop below indexes up to 4.
    ASSERT_EQ(reading.rounds.size(), 5u);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(reading.rounds[n], Round(0, n));
    EXPECT_EQ(reading.skippedLines, 0);
    EXPECT_FALSE(reading.tornLastLine);
    const std::string text = ReadFile(file());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    EXPECT_EQ(text.back(), '\n');
    struct stat st
    {
    };
    // The mask leaves only the permission bits of the mode, without the file type. A new file is
    // to be readable and writable by its owner alone.
    ASSERT_EQ(stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RoundStoreTest, LinesItCannotReadAreKeptAndCounted)
{
    fs::create_directories(folder());
    // The first line is valid JSON but lacks the fields of a record, the second is not JSON at
    // all, and the third is blank. Only the last is a round.
    const std::string theirs = "{\"v\":9,\"note\":\"a later version's summary line\"}\n"
                               "garbage \xff\xfe\n"
                               "\n" +
                               records::FormatRecordLine(Round(0, 0)) + "\n";
    WriteFile(file(), theirs);
    ASSERT_EQ(records::AppendRound(file(), Round(0, 1)), "");
    // Compared byte for byte: appending may add to the end but not tidy up lines it cannot read.
    EXPECT_EQ(ReadFile(file()), theirs + records::FormatRecordLine(Round(0, 1)) + "\n");
    const RoundsReading reading = records::ReadRounds(file());
    EXPECT_EQ(NumbersOf(reading, 0), Count(0, 2));
    EXPECT_EQ(reading.skippedLines, 2); // the blank line is no record and no loss
}

TEST_F(RoundStoreTest, GamesAppendingAtTheSameTimeLoseNothing)
{
    // Without a cap every round stays; at a small one, rewrites drop lines
    // while others append, and only the oldest may go: each game's rounds
    // that are left run without a gap up to its last.
    constexpr int kWriters = 4, kRounds = 60;
    // The large cap has room for all 240 rounds. At 4096 bytes the file must be rewritten again
    // and again while other processes append to it.
    for (const size_t cap : {records::kMaxRoundsFileSize, size_t{4096}}) {
        SCOPED_TRACE(cap);
        // Each cap starts without a folder, so the writers also compete to create it and the file.
        fs::remove_all(folder());
        std::vector<pid_t> children;
        for (int w = 0; w < kWriters; ++w) {
            // Real processes, as separate games would be: they share nothing but the file, so a
            // lock held only inside one process would not be enough.
            const pid_t pid = fork();
            if (pid == 0) {
                bool ok = true;
                // The append stands on the left of &&, so it still runs after an earlier one has
                // failed.
                for (int n = 0; n < kRounds; ++n)
                    ok = records::AppendRound(file(), Round(w, n), cap).empty() && ok;
                // _exit skips the exit handlers and buffered output that the child has inherited
                // from the test program. The exit status is all it reports back.
                _exit(ok ? 0 : 1);
            }
            children.push_back(pid);
        }
        // All writers must be done before the file is read, or the last rounds could still be on
        // their way.
        for (pid_t pid : children) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const RoundsReading reading = records::ReadRounds(file(), cap);
        EXPECT_EQ(reading.skippedLines, 0);
        EXPECT_FALSE(reading.tornLastLine);
        if (cap == records::kMaxRoundsFileSize) {
            EXPECT_EQ(reading.rounds.size(), size_t{kWriters * kRounds});
        }
        for (int w = 0; w < kWriters; ++w) {
            // If 12 rounds of a writer are left, they must be 48 to 59. None left also passes,
            // since a writer that finished early can have all its rounds pushed out by the others.
            const std::vector<int> kept = NumbersOf(reading, w);
            EXPECT_EQ(kept, Count(kRounds - static_cast<int>(kept.size()), kRounds)) << "writer " << w;
        }
    }
}

TEST_F(RoundStoreTest, AGameKilledWhileWritingLeavesAFileThatReads)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        SCOPED_TRACE(attempt);
        // A file of its own for each attempt: a line an earlier kill tore
        // would be in this one's way.
        const fs::path attemptFolder = home.path() / ("attempt" + std::to_string(attempt));
        const std::string file = records::RoundsFilePath(attemptFolder.string());
        const pid_t pid = fork();
        if (pid == 0) {
            // Has no end of its own: the child stays in this loop until the signal comes, and so
            // never runs the parent's part of the test.
            for (int n = 0;; ++n)
                records::AppendRound(file, Round(attempt, n));
        }
        // Kill it at a moment of its own: after some rounds, at some point of
        // an append.
        while (!fs::exists(file) || fs::file_size(file) < 2000u * (attempt + 1))
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        // The size waited for grows by 2000 bytes with each attempt and this delay from 0 to 548
        // microseconds, so the kills land at different points of an append.
        std::this_thread::sleep_for(std::chrono::microseconds(137 * attempt));
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        // Once the child has been reaped, nothing writes to the file any more.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);

        const RoundsReading reading = records::ReadRounds(file);
        ASSERT_EQ(reading.state, RoundsReading::State::Read);
        // A line torn by the kill would show in tornLastLine, not here. That flag is not checked,
        // because the kill may just as well fall between two appends.
        EXPECT_EQ(reading.skippedLines, 0);
        const std::vector<int> numbers = NumbersOf(reading, attempt);
        // The numbers run from 0 without a gap: the kill may cost the round being written, but
        // none before it.
        EXPECT_EQ(numbers, Count(0, static_cast<int>(numbers.size())));
        EXPECT_GT(numbers.size(), 0u);

        // The next game appends and reads its round back.
        ASSERT_EQ(records::AppendRound(file, Round(99, 1)), "");
        const RoundsReading after = records::ReadRounds(file);
        ASSERT_FALSE(after.rounds.empty());
        EXPECT_EQ(after.rounds.back(), Round(99, 1));
        EXPECT_FALSE(after.tornLastLine);
        for (const fs::directory_entry &e : fs::directory_iterator(attemptFolder))
            EXPECT_THAT(e.path().filename().string(), Not(HasSubstr(".tmp-")));
    }
}

TEST_F(RoundStoreTest, AnUnfinishedLastLineIsSkippedReportedOnceAndKept)
{
    fs::create_directories(folder());
    const std::string whole = records::FormatRecordLine(Round(0, 0)) + "\n";
    // Sixty bytes end inside the record, so this last line has neither its end nor its line feed.
    const std::string torn = records::FormatRecordLine(Round(0, 1)).substr(0, 60);
    WriteFile(file(), whole + torn);

    // The capture spans both reads, so the single line feed counted below means that the second
    // read did not repeat the message.
    testing::internal::CaptureStderr();
    const RoundsReading first = records::ReadRounds(file());
    const RoundsReading second = records::ReadRounds(file());
    const std::string said = testing::internal::GetCapturedStderr();
    for (const RoundsReading *r : {&first, &second}) {
        EXPECT_EQ(r->rounds.size(), 1u);
        EXPECT_TRUE(r->tornLastLine);
        EXPECT_EQ(r->skippedLines, 0);
    }
    EXPECT_THAT(said, HasSubstr(file()));
    EXPECT_THAT(said, HasSubstr("unfinished"));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    // The next round goes on a line of its own; the torn bytes stay, now a
    // line that does not read.
    ASSERT_EQ(records::AppendRound(file(), Round(0, 2)), "");
    // The line feed between the torn bytes and the new record comes from the append. Without it
    // the new round would be glued to the torn one and neither would read.
    EXPECT_EQ(ReadFile(file()), whole + torn + "\n" + records::FormatRecordLine(Round(0, 2)) + "\n");
    const RoundsReading after = records::ReadRounds(file());
    EXPECT_EQ(NumbersOf(after, 0), (std::vector<int>{0, 2}));
    // No longer the last line, the torn one now counts as skipped instead of torn.
    EXPECT_EQ(after.skippedLines, 1);
    EXPECT_FALSE(after.tornLastLine);

    // A whole record that only lacks its line feed (an editor's doing) reads.
    WriteFile(file(), whole + records::FormatRecordLine(Round(0, 1)));
    const RoundsReading edited = records::ReadRounds(file());
    EXPECT_EQ(NumbersOf(edited, 0), Count(0, 2));
    EXPECT_FALSE(edited.tornLastLine);
    ASSERT_EQ(records::AppendRound(file(), Round(0, 2)), "");
    EXPECT_EQ(NumbersOf(records::ReadRounds(file()), 0), Count(0, 3));
}

TEST_F(RoundStoreTest, AtTheCapTheOldestLinesGoAndTheNewestStay)
{
    constexpr size_t kCap = 8192;
    fs::create_directories(folder());
    // The oldest line goes first even though it does not read as a round.
    WriteFile(file(), "an old line the program cannot read\n");
    // Differs from the 0600 of a new file, so the check at the end can tell whether a rewrite kept
    // the permissions.
    fs::permissions(file(), fs::perms(0640));
    // A typical length with the line feed included. Lines vary a little with the number and the
    // answer, which is why the checks below leave some room.
    const size_t lineSize = records::FormatRecordLine(Round(0, 10)).size() + 1;
    // Three times what the cap can hold, so the file reaches it and has to be cut more than once.
    const int rounds = static_cast<int>(3 * kCap / lineSize);
    size_t largest = 0;
    for (int n = 0; n < rounds; ++n) {
        ASSERT_EQ(records::AppendRound(file(), Round(0, n), kCap), "");
        largest = std::max<size_t>(largest, fs::file_size(file()));
    }
    EXPECT_LE(largest, kCap);
    // The file must also come within two lines of the cap, so cutting much earlier than needed
    // would fail as well.
    EXPECT_GT(largest, kCap - 2 * lineSize);

    const RoundsReading reading = records::ReadRounds(file(), kCap);
    const std::vector<int> kept = NumbersOf(reading, 0);
    ASSERT_FALSE(kept.empty());
    // The latest rounds, with none missing in between; the oldest gone.
    EXPECT_EQ(kept, Count(rounds - static_cast<int>(kept.size()), rounds));
    // About half the cap or more has to be left: a rewrite must not throw away nearly everything
    // to make room for one line.
    EXPECT_GE(kept.size() * lineSize, kCap / 2);
    // A cut in the middle of a line would leave a remnant that does not read and is counted here.
    EXPECT_EQ(reading.skippedLines, 0);
    EXPECT_THAT(ReadFile(file()), Not(HasSubstr("an old line")));
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms(0640));
    for (const fs::directory_entry &e : fs::directory_iterator(folder()))
        EXPECT_THAT(e.path().filename().string(), Not(HasSubstr(".tmp-")));
}

// One thing to find in place of the rounds file: `make` puts it at the path, and `reason` is text
// that the reported problem must contain.
struct UnusableCase
{
    const char *what;
    std::function<void(const fs::path &file)> make;
    const char *reason;
};

TEST_F(RoundStoreTest, AnythingButASmallRegularFileIsReportedAndLeftAlone)
{
    alarm(60); // a pipe opened the ordinary way would block for good
    constexpr size_t kCap = 4096;
    // Starts with a record that reads, so the empty result below shows that nothing is taken from
    // a file over the cap. It exceeds the 4096 bytes by the length of that first line.
    const std::string tooLarge = records::FormatRecordLine(Round(0, 0)) + "\n" + std::string(kCap, '\n');
    const UnusableCase cases[] = {
        {"a folder", [](const fs::path &f) { fs::create_directory(f); },
         "it is a folder, not a regular file"},
        {"a named pipe", [](const fs::path &f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
         "it is a named pipe, not a regular file"},
        {"a link to /dev/zero", [](const fs::path &f) { fs::create_symlink("/dev/zero", f); },
         "it is a device"},
        {"a link to itself", [](const fs::path &f) { fs::create_symlink(f.filename(), f); }, "circles"},
        {"a pair of links to each other",
         [](const fs::path &f) {
             // A relative link is resolved from the folder it lies in, so the two names lead to
             // each other and never to a file.
             fs::create_symlink("other", f);
             fs::create_symlink(f.filename(), f.parent_path() / "other");
         },
         "circles"},
        {"a file over the cap", [&](const fs::path &f) { WriteFile(f, tooLarge); }, "larger than 4096 bytes"},
    };
    for (const UnusableCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, because the end of the loop removes it with whatever lies in
        // it.
        fs::create_directories(folder());
        c.make(file());
        // Taken before the read and the append and compared after both, so either one changing
        // what lies at the path would show.
        const std::string before = PathFingerprint(file());

        const RoundsReading reading = records::ReadRounds(file(), kCap);
        EXPECT_EQ(reading.state, RoundsReading::State::Unusable);
        EXPECT_TRUE(reading.rounds.empty());
        // Reading and appending must refuse alike, each with one line that names the file and the
        // reason.
        for (const std::string &problem :
             {reading.problem, records::AppendRound(file(), Round(0, 1), kCap)}) {
            EXPECT_THAT(problem, HasSubstr("rounds file " + file()));
            EXPECT_THAT(problem, HasSubstr(c.reason));
            EXPECT_THAT(problem, Not(HasSubstr("\n")));
        }
        EXPECT_EQ(PathFingerprint(file()), before);
        fs::remove_all(folder());
    }
    // Cancels the alarm; otherwise its signal could end the program in the middle of a later test.
    alarm(0);
}

TEST_F(RoundStoreTest, ALinkedFileIsWrittenWhereTheLinkLeadsAndStaysALink)
{
    const fs::path dots = home.path() / "dotfiles";
    fs::create_directories(dots);
    fs::create_directories(folder());
    // Relative to share/tarrowin: two levels up is the home folder, and from there into dotfiles.
    fs::create_symlink("../../dotfiles/rounds", file());
    ASSERT_EQ(records::AppendRound(file(), Round(0, 0)), ""); // a dangling link: the file is made
    ASSERT_EQ(records::AppendRound(file(), Round(0, 1)), "");
    EXPECT_TRUE(fs::is_symlink(file()));
    // Read by its real path, to show that the rounds went into the linked file and not into a new
    // one beside the link.
    EXPECT_EQ(NumbersOf(records::ReadRounds((dots / "rounds").string()), 0), Count(0, 2));

    // Also when the cap makes it a rewrite.
    const size_t cap = fs::file_size(file()) + records::FormatRecordLine(Round(0, 2)).size(); // a byte short
    ASSERT_EQ(records::AppendRound(file(), Round(0, 2), cap), "");
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(NumbersOf(records::ReadRounds(file()), 0), (std::vector<int>{1, 2}));
}

TEST_F(RoundStoreTest, MovingTheFileAsideKeepsItAsABackup)
{
    std::string problem;
    // With no file there is nothing to move: the result is empty and the reason, naming the path,
    // arrives in `problem`.
    EXPECT_FALSE(records::MoveRoundsAside(file(), problem));
    EXPECT_THAT(problem, HasSubstr(file()));

    ASSERT_EQ(records::AppendRound(file(), Round(0, 0)), "");
    const std::string before = ReadFile(file());
    const std::optional<std::string> first = records::MoveRoundsAside(file(), problem);
    ASSERT_TRUE(first) << problem;
    EXPECT_THAT(*first, HasSubstr(file() + ".backup-"));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(ReadFile(*first), before);
    // After the move the path is free again, and the next append starts a new file.
    EXPECT_EQ(records::ReadRounds(file()).state, RoundsReading::State::Missing);

    // A second reset in the same second finds a name of its own.
    ASSERT_EQ(records::AppendRound(file(), Round(0, 1)), "");
    const std::optional<std::string> second = records::MoveRoundsAside(file(), problem);
    ASSERT_TRUE(second) << problem;
    // The first backup must neither be reused nor overwritten; its content is compared again
    // below.
    EXPECT_NE(*second, *first);
    EXPECT_EQ(ReadFile(*first), before);
    EXPECT_EQ(NumbersOf(records::ReadRounds(*second), 0), Count(1, 2));

    // Nothing but a file or a link is moved.
    fs::create_directory(file());
    EXPECT_FALSE(records::MoveRoundsAside(file(), problem));
    EXPECT_THAT(problem, HasSubstr("it is a folder"));
    EXPECT_TRUE(fs::is_directory(file()));
}

} // namespace
