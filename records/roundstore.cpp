// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/roundstore.h"

#include "platform/safefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace records {
namespace {

constexpr std::string_view kWhat = "rounds file";

std::string BaseName(const std::string &path)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

// AppendRound and MoveRoundsAside lock under this same name, which keeps an append and a move from
// overlapping.
std::string LockName(const std::string &path)
{
    return BaseName(path) + ".lock";
}

// Says once per process and file that its last line was cut short.
void ReportTornLine(const std::string &path)
{
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::lock_guard<std::mutex> lock(mutex);
    if (!reported.insert(path).second)
        return;
    // Under the running program's own name: the game's, or tarrowin-solve's
    // when it reads the file for --stats.
    std::fprintf(stderr,
                 "%s: %s: the last line is unfinished (a game ended while writing it); it is skipped\n",
                 program_invocation_short_name, platform::Printable(path).c_str());
}

// text with whole lines dropped from the front until at most room bytes
// are left.
std::string_view DropOldest(std::string_view text, std::size_t room)
{
    // The result is a view into text. With "aa\nbb\ncc\n", nine bytes, and room for 6, one line
    // goes and six bytes stay; with room for 5 a second goes and three stay. A rest without a line
    // feed goes as a whole.
    while (text.size() > room) {
        const std::size_t feed = text.find('\n');
        if (feed == std::string_view::npos)
            return {};
        text.remove_prefix(feed + 1);
    }
    return text;
}

// Appends a line to the record's file (`target`, the file itself, never a
// link), synced; leaves no part of it behind where the write fails (a full
// disk, say). On a failure, why, in English and as a kind.
std::optional<std::pair<platform::FileProblem, std::string>> AppendLine(const std::string &target,
                                                                        const std::string &line)
{
    using platform::FileProblem;
    FileProblem problem{.target = target};
    bool partLeft = false;
    const int fd =
        open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat st
    {
    };
    if (fd < 0) {
        problem.kind = FileProblem::Kind::System;
        problem.error = errno;
    } else if (fstat(fd, &st) != 0) {
        problem.kind = FileProblem::Kind::System;
        problem.error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        problem.kind = FileProblem::Kind::NotRegular;
        problem.type = platform::TypeOfFile(st.st_mode);
    } else if (!platform::WriteAll(fd, line) || fsync(fd) != 0) {
        problem.kind = FileProblem::Kind::System;
        problem.error = errno;
        partLeft = ftruncate(fd, st.st_size) != 0;
    }
    if (fd >= 0)
        close(fd);
    if (problem.kind == FileProblem::Kind::None)
        return std::nullopt;
    std::string reason = platform::ProblemReason(problem);
    if (partLeft)
        reason += "; a part of the line may be left at its end";
    return std::pair{problem, reason};
}

} // namespace

std::string RoundsFilePath(const std::string &dataFolder)
{
    return dataFolder + "/rounds.jsonl";
}

RoundsReading ReadRounds(const std::string &path, std::size_t cap)
{
    RoundsReading reading;
    platform::FileContent content = platform::ReadRegularFile(path, cap, kWhat);
    if (content.state == platform::FileContent::State::Unusable) {
        reading.state = RoundsReading::State::Unusable;
        reading.problem = content.problem;
        reading.why = content.why;
        return reading;
    }
    if (content.state == platform::FileContent::State::Missing)
        return reading;
    reading.state = RoundsReading::State::Read;
    std::string_view text = content.text;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        const bool last = feed == std::string_view::npos;
        const std::string_view line = text.substr(0, last ? text.size() : feed);
        text.remove_prefix(last ? text.size() : feed + 1);
        if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            continue;
        if (std::optional<RoundRecord> record = ParseRecordLine(line)) {
            reading.rounds.push_back(std::move(*record));
        } else if (last) {
            reading.tornLastLine = true;
            ReportTornLine(path);
        } else {
            ++reading.skippedLines;
        }
    }
    return reading;
}

// Where `line` (without its line feed) is a whole line of text, the last
// time; npos when it is none.
std::size_t FindLine(std::string_view text, std::string_view line)
{
    for (std::size_t at = text.rfind(line); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : text.rfind(line, at - 1)) {
        const std::size_t end = at + line.size();
        if ((at == 0 || text[at - 1] == '\n') && (end == text.size() || text[end] == '\n'))
            return at;
    }
    return std::string_view::npos;
}

std::string AppendRound(const std::string &path, const RoundRecord &record, std::size_t cap,
                        std::string_view replacing, platform::FileProblem *why)
{
    using platform::FileProblem;
    // Says why nothing was written, in English and as a kind for a window.
    const auto failing = [&](FileProblem problem, std::string line) {
        problem.path = path;
        if (problem.target.empty())
            problem.target = path;
        if (why)
            *why = problem;
        return line;
    };
    const std::string folder = platform::FolderOf(path);
    if (!platform::MakeFolders(folder)) {
        const int error = errno;
        return failing({.kind = FileProblem::Kind::System, .error = error}, "cannot create the folder " +
                                                                                platform::Printable(folder) +
                                                                                ": " + std::strerror(error));
    }
    platform::WriteLock lock(folder, LockName(path));
    if (!lock.held()) {
        // A lock file that cannot even be made (a read-only file system, a
        // full disk) is the folder's fault, not a lock another game holds.
        if (const int error = lock.error())
            return failing({.kind = FileProblem::Kind::System, .error = error},
                           platform::Printable(std::string(kWhat) + " " + path + " not written: " + folder +
                                               ": " + std::strerror(error)));
        return failing({.kind = FileProblem::Kind::LockUnavailable, .lock = folder + "/" + LockName(path)},
                       platform::Printable(std::string(kWhat) + " " + path + " not written: its lock " +
                                           folder + "/" + LockName(path) + " cannot be taken"));
    }
    lock.RemoveLeftover();
    platform::FileContent file = platform::ReadRegularFile(path, cap, kWhat);
    if (file.state == platform::FileContent::State::Unusable) {
        if (why)
            *why = file.why;
        return file.problem;
    }

    std::string line = FormatRecordLine(record) + '\n';
    const std::string failed = platform::Printable(std::string(kWhat) + " " + path + " not written: ");
    // The whole file written anew, in one atomic replacement.
    const auto rewrite = [&](const std::string &text) -> std::string {
        if (lock.Replace(file.target, text, file.mode))
            return {};
        const int error = errno;
        return failing({.kind = FileProblem::Kind::System, .target = file.target, .error = error},
                       failed + std::strerror(error));
    };
    // The round settles a line written when it began: that line becomes this
    // one.
    if (const std::size_t at = replacing.empty() ? std::string::npos : FindLine(file.text, replacing);
        at != std::string::npos && line.size() <= cap / 2) {
        std::string text = file.text;
        text.replace(at, replacing.size() + (at + replacing.size() < text.size() ? 1 : 0), line);
        if (text.size() > cap)
            text = std::string(DropOldest(text, cap - cap / 4));
        return rewrite(text);
    }
    // A line left unfinished by a killed writer keeps its bytes, on a line of
    // its own.
    if (!file.text.empty() && file.text.back() != '\n')
        line.insert(0, 1, '\n');
    if (line.size() > cap / 2)
        return failing({.kind = FileProblem::Kind::TooLarge, .target = file.target, .cap = cap / 2},
                       failed + "the round's line is too long");
    if (file.text.size() + line.size() > cap)
        return rewrite(std::string(DropOldest(file.text, cap - cap / 4 - line.size())) + line);

    if (auto fault = AppendLine(file.target, line))
        return failing(fault->first, failed + fault->second);
    if (file.state == platform::FileContent::State::Missing)
        platform::SyncFolder(platform::FolderOf(file.target));
    return {};
}

std::optional<std::string> MoveRoundsAside(const std::string &path, std::string &problem,
                                           platform::FileProblem *why)
{
    using platform::FileProblem;
    auto failed = [&](FileProblem cause) -> std::optional<std::string> {
        cause.path = path;
        cause.target = path; // a link is moved as itself
        problem = platform::Printable(std::string(kWhat) + " " + path +
                                      " not moved: " + platform::ProblemReason(cause));
        if (why)
            *why = std::move(cause);
        return std::nullopt;
    };
    const std::string folder = platform::FolderOf(path);
    platform::WriteLock lock(folder, LockName(path));
    if (!lock.held())
        return failed({.kind = FileProblem::Kind::LockUnavailable, .lock = folder + "/" + LockName(path)});
    struct stat st
    {
    };
    if (lstat(path.c_str(), &st) != 0)
        return failed({.kind = FileProblem::Kind::System, .error = errno});
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return failed({.kind = FileProblem::Kind::NotRegular, .type = platform::TypeOfFile(st.st_mode)});
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
    const std::string stem = path + ".backup-" + stamp;
    for (int n = 1; n < 100; ++n) {
        const std::string backup = n == 1 ? stem : stem + "-" + std::to_string(n);
        // Never over an existing backup. A link is moved as itself.
        int moved = renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, backup.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without a no-replace rename: a hard link, then
            // the old name goes.
            moved = link(path.c_str(), backup.c_str());
            if (moved == 0 && unlink(path.c_str()) != 0) {
                const int error = errno;
                unlink(backup.c_str());
                errno = error;
                moved = -1;
            }
        }
        if (moved == 0) {
            platform::SyncFolder(folder);
            return backup;
        }
        if (errno != EEXIST)
            return failed({.kind = FileProblem::Kind::System, .error = errno});
    }
    return failed({.kind = FileProblem::Kind::NoFreeName});
}

} // namespace records
