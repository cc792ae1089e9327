// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safefile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Reads whole files up to a size limit and replaces files so that a reader finds either the old
// content or the new. Reading follows symbolic links by hand, opens the result without waiting,
// and turns each failure into a FileProblem and a printable sentence. Writing goes through a
// WriteLock: it fills a temporary file beside the target and renames it over the target. The lock
// file's content names the temporary file in use, so a later holder can remove one left by an
// interrupted write. RemoveLeftover and Replace both work on the lock file's descriptor, so the
// lock must have been taken first.
const char kHex[] = "0123456789abcdef";

// Waits until the lock is free; a signal that interrupts the wait only starts it again.
bool LockExclusive(int fd)
{
    while (flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

std::string RandomSuffix()
{
    uint64_t bits = 0;
    // A failed or short answer from the system falls back to two 32-bit draws joined into one
    // 64-bit value.
    if (getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits))
        bits = (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    char out[17];
    // Takes four bits at a time from the low end, so 0x1F comes out as "f1" followed by fourteen
    // zeros.
    for (int i = 0; i < 16; ++i)
        out[i] = kHex[(bits >> (4 * i)) & 15];
    out[16] = '\0';
    return out;
}

// The name of a temporary file for a rewrite of target: hidden, beside it,
// and unique to this process and this write.
std::string TemporaryName(const std::string &target)
{
    // Without a slash, rfind gives npos and slash + 1 wraps to 0, so the folder part is empty and
    // the name whole. "/d/f" becomes "/d/.f.tmp-", then the process id, a dash and the suffix. The
    // same folder is needed because rename cannot cross file systems.
    const size_t slash = target.rfind('/');
    return target.substr(0, slash + 1) + "." + target.substr(slash + 1) + ".tmp-" + std::to_string(getpid()) +
           "-" + RandomSuffix();
}

// Must keep matching the names TemporaryName builds, or RemoveLeftover would pass over its own
// leftovers.
bool LooksTemporary(const std::string &path)
{
    const std::string base = path.substr(path.rfind('/') + 1);
    return base.size() > 1 && base.front() == '.' && base.find(".tmp-") != std::string::npos;
}

} // namespace

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".", so the result can be opened as a
// folder in each case.
std::string FolderOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

FileType TypeOfFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileType::Folder;
    if (S_ISFIFO(mode))
        return FileType::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileType::Device;
    if (S_ISSOCK(mode))
        return FileType::Socket;
    return FileType::Other;
}

// Gives the end of a sentence, to stand after a colon as in Unusable. No problem gives an empty
// text.
std::string ProblemReason(const FileProblem &problem)
{
    using Kind = FileProblem::Kind;
    switch (problem.kind) {
    case Kind::None:
        break;
    case Kind::LinksGoRound:
        return "its symbolic links go round in circles";
    case Kind::LinkChanged:
        return "a symbolic link changed while it was read";
    case Kind::NotRegular:
        switch (problem.type) {
        case FileType::Folder:
            return "it is a folder, not a regular file";
        case FileType::NamedPipe:
            return "it is a named pipe, not a regular file";
        case FileType::Device:
            return "it is a device, not a regular file";
        case FileType::Socket:
            return "it is a socket, not a regular file";
        case FileType::Other:
            break;
        }
        return "it is not a regular file";
    case Kind::TooLarge:
        return "it is larger than " + std::to_string(problem.cap) + " bytes";
    case Kind::LockUnavailable:
        return "its lock " + problem.lock + " cannot be taken";
    case Kind::NoFreeName:
        return "every name for the new file is taken";
    case Kind::System:
        return std::strerror(problem.error);
    }
    return {};
}

// Follows links in the last part of the path only; links among the folders are left to the system.
// After a failure, target holds the last path reached.
bool FollowLinks(const std::string &path, std::string &target, FileProblem &why)
{
    target = path;
    for (int hops = 0;; ++hops) {
        struct stat st
        {
        };
        if (lstat(target.c_str(), &st) != 0) {
            // A missing file is a success: target then names the place where the file would be,
            // also at the end of a dangling link.
            if (errno == ENOENT)
                return true;
            why.kind = FileProblem::Kind::System;
            why.error = errno;
            return false;
        }
        if (!S_ISLNK(st.st_mode))
            return true;
        // Forty links are followed; a forty-first ends the walk.
        if (hops == 40) {
            why.kind = FileProblem::Kind::LinksGoRound;
            return false;
        }
        // readlink cuts long texts without saying so. The spare byte shows it: for a size of 10
        // the buffer holds 11, and 11 bytes read means the link grew after lstat.
        std::string link(static_cast<size_t>(st.st_size) + 1, '\0');
        const ssize_t n = readlink(target.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<size_t>(n) >= link.size()) {
            why.kind = n < 0 ? FileProblem::Kind::System : FileProblem::Kind::LinkChanged;
            why.error = n < 0 ? errno : 0;
            return false;
        }
        link.resize(static_cast<size_t>(n));
        // A relative link counts from the folder that holds it: "/d/a" pointing to "b/c" leads to
        // "/d/b/c".
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
}

std::string Printable(std::string s)
{
    for (char &c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return s;
}

FileContent Unusable(FileContent content, std::string_view what, FileProblem why)
{
    content.state = FileContent::State::Unusable;
    // Drops what was read before the failure, so that no caller takes a part for the whole.
    content.text.clear();
    why.path = content.path;
    why.target = content.target;
    std::string where = content.path;
    if (content.target != content.path)
        where += " (a link to " + content.target + ")";
    // Has to come before why is moved from, since ProblemReason still reads it.
    content.problem = Printable(std::string(what) + " " + where + " not used: " + ProblemReason(why));
    content.why = std::move(why);
    return content;
}

FileContent ReadRegularFile(const std::string &path, std::size_t cap, std::string_view what)
{
    FileContent content;
    content.path = path;
    content.target = path;
    FileProblem why;
    if (!FollowLinks(path, content.target, why))
        return Unusable(std::move(content), what, std::move(why));

    // O_NONBLOCK keeps a named pipe without a writer from holding up the open, and O_NOFOLLOW
    // refuses a link put in place after FollowLinks looked.
    const int fd = open(content.target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return content; // Missing
        return Unusable(std::move(content), what,
                        FileProblem{.kind = FileProblem::Kind::System, .error = errno});
    }
    const FileProblem tooLarge{.kind = FileProblem::Kind::TooLarge, .cap = cap};
    struct stat st
    {
    };
    // Asks the open descriptor and not the path, so the checks apply to the very file that is read
    // below.
    if (fstat(fd, &st) != 0) {
        why = FileProblem{.kind = FileProblem::Kind::System, .error = errno};
    } else if (!S_ISREG(st.st_mode)) {
        why = FileProblem{.kind = FileProblem::Kind::NotRegular, .type = TypeOfFile(st.st_mode)};
    } else if (static_cast<uint64_t>(st.st_size) > cap) {
        why = tooLarge;
    } else {
        content.mode = st.st_mode & 07777;
        content.text.reserve(static_cast<size_t>(st.st_size));
        char buffer[16384];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                content.text.append(buffer, static_cast<size_t>(n));
                // The size is checked again because the file can grow after fstat. Exactly cap
                // bytes are still accepted.
                if (content.text.size() > cap) {
                    why = tooLarge;
                    break;
                }
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                why = FileProblem{.kind = FileProblem::Kind::System, .error = errno};
                break;
            }
        }
    }
    // Each outcome after the open comes through here; errno is already kept in why, as close may
    // change it.
    close(fd);
    if (why.kind != FileProblem::Kind::None)
        return Unusable(std::move(content), what, std::move(why));
    content.state = FileContent::State::Read;
    return content;
}

bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        ssize_t n = write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take only part of the data, so the loop goes on with the rest. After a
        // failure, the part already written stays in the file.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool MakeFolders(const std::string &folder)
{
    // Makes each leading part in turn: "/a/b" gives "/a" and then "/a/b". Starting at 1 skips a
    // leading slash.
    for (size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos != folder.size() && folder[pos] != '/')
            continue;
        std::string part = folder.substr(0, pos);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st
    {
    };
    // EEXIST is also what mkdir reports when a plain file has the name, so the end result is
    // checked here.
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Brings a rename in the folder to the disk as far as possible; failures are ignored, as the file
// itself is already in place.
void SyncFolder(const std::string &folder)
{
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

WriteLock::WriteLock(const std::string &folder, std::string_view lockName)
    : path_(folder + "/" + std::string(lockName))
{
    folderFd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The folder's lock is an extra: if it cannot be had, the lock file alone decides.
    if (folderFd_ >= 0 && !LockExclusive(folderFd_)) {
        close(folderFd_);
        folderFd_ = -1;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Not following links or waiting on a pipe: anything but a plain
        // file here (a folder, say) makes the write fail at once.
        const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            error_ = errno;
            return;
        }
        struct stat locked
        {
        };
        if (fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode) || !LockExclusive(fd)) {
            close(fd);
            return;
        }
        struct stat now
        {
        };
        // While waiting, the file may have been deleted or replaced, and a lock on the old one
        // would not keep out those who open the new one. Only a lock on the file the path still
        // names counts; otherwise the loop tries again.
        if (lstat(path_.c_str(), &now) == 0 && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino) {
            fd_ = fd;
            return;
        }
        close(fd);
    }
}

WriteLock::~WriteLock()
{
    if (fd_ >= 0)
        close(fd_); // closing releases the lock
    if (folderFd_ >= 0)
        close(folderFd_);
}

// Needs the lock held, since the recorded name could otherwise belong to a write still under way.
void WriteLock::RemoveLeftover()
{
    char buffer[4097];
    const ssize_t n = pread(fd_, buffer, sizeof buffer, 0);
    // A record without its final newline was cut short, or is longer than the buffer, and is
    // ignored.
    if (n <= 1 || buffer[n - 1] != '\n')
        return;
    const std::string left(buffer, static_cast<size_t>(n - 1));
    struct stat st
    {
    };
    // The record is only text in a file, so it is acted on just for an absolute path with a
    // temporary file's name that is a regular file of this user with no second link.
    if (left.front() == '/' && LooksTemporary(left) && lstat(left.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == geteuid() && st.st_nlink == 1)
        unlink(left.c_str());
    Record("");
}

// The rename replaces whatever bears the target's name, so a symbolic link must be resolved first,
// as FollowLinks does, if it is to survive.
bool WriteLock::Replace(const std::string &target, std::string_view content, mode_t mode)
{
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = TemporaryName(target);
        // Recorded before the file exists, so an interruption at any later step leaves its name to
        // be found.
        if (!Record(temp))
            return false;
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name already taken is worth another try with a new suffix.
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        Record("");
        return false;
    }
    // fchmod sets the mode regardless of the umask. The fsync must precede the rename, or a crash
    // could leave the target's name on incomplete content.
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, content) && fsync(fd) == 0;
    // close stands first so that it runs even when an earlier step failed.
    ok = (close(fd) == 0) && ok;
    if (ok)
        ok = rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        unlink(temp.c_str());
    // Cleared only after the rename or unlink, so the record outlasts the temporary file.
    Record("");
    if (!ok)
        return false;
    SyncFolder(FolderOf(temp));
    return true;
}

bool WriteLock::Record(const std::string &temp)
{
    const std::string line = temp.empty() ? std::string() : temp + "\n";
    // Writes from the start of the file, and the ftruncate below cuts off what a longer earlier
    // record left behind. An empty name just empties the file.
    if (!line.empty() && pwrite(fd_, line.data(), line.size(), 0) != static_cast<ssize_t>(line.size()))
        return false;
    return ftruncate(fd_, static_cast<off_t>(line.size())) == 0;
}

} // namespace platform
