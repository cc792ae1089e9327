// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Careful handling of the small per-user files the program keeps (the
// settings file, the record of rounds): only a regular file of a bounded
// size is read, symbolic links are followed to the file they finally name,
// writers take a lock, and a rewrite replaces the file atomically.
//
// Plain C++ over POSIX calls; paths are absolute.

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

// What stands in the place of a regular file.
enum class FileType { Folder, NamedPipe, Device, Socket, Other };

// Why a file was not used, as a kind with its values, so that a window can
// word it in the player's language; ProblemReason words it in English for
// standard error and the command line.
struct FileProblem
{
    enum class Kind {
        None,
        LinksGoRound,    // the symbolic links from path go round in circles
        LinkChanged,     // a symbolic link changed while it was read
        NotRegular,      // target is a `type`, not a regular file
        TooLarge,        // target is larger than `cap` bytes
        LockUnavailable, // the lock file `lock` cannot be taken
        NoFreeName,      // every name tried for a new file is taken
        System,          // a system call failed with `error` (an errno value)
    };
    Kind kind = Kind::None;
    std::string path{};   // the file as the caller names it
    std::string target{}; // the file that path finally names (path when it is no link)
    FileType type = FileType::Other;
    std::size_t cap = 0;
    std::string lock{};
    int error = 0;
};

// "it is a folder, not a regular file", "it is larger than 4096 bytes",
// the system's own words for an error, ...
std::string ProblemReason(const FileProblem &problem);

// What a checked reading of a file found.
struct FileContent
{
    enum class State { Read, Missing, Unusable };
    State state = State::Missing;
    std::string path;    // the file as the caller names it
    std::string target;  // the file that path finally names
    std::string text;    // Read
    mode_t mode = 0600;  // Read: the file's permissions, which a rewrite keeps
    std::string problem; // Unusable: one line saying what and why, in English
    FileProblem why;     // Unusable: the same as a kind with its values
};

// The folder part of a path ("/" for a file at the root, "." without one).
std::string FolderOf(const std::string &path);

// The file a path finally names, following symbolic links (relative ones
// from the folder of the link), which need not exist. False with the
// problem's kind and error when the links go round in circles or cannot be
// read.
bool FollowLinks(const std::string &path, std::string &target, FileProblem &why);

// Reads the file at path: only a regular file of at most cap bytes. The open
// does not block, so a pipe or a device in its place is turned away at once.
// what names the file in the problem line ("settings file").
FileContent ReadRegularFile(const std::string &path, std::size_t cap, std::string_view what);

// content marked unusable for why (its kind and values; the paths are the
// content's), with its problem line.
FileContent Unusable(FileContent content, std::string_view what, FileProblem why);

// A line for a person: control characters become '?'.
std::string Printable(std::string s);

// What a file's mode says it is, when it is not a regular file.
FileType TypeOfFile(mode_t mode);

// Writes all of data, retrying short writes and interruptions.
bool WriteAll(int fd, std::string_view data);

// Creates folder and its missing parents (mode 0700); true when it is a
// folder afterwards.
bool MakeFolders(const std::string &folder);

// fsync of a folder, so that a new or renamed entry in it lasts.
void SyncFolder(const std::string &folder);

// A store's write lock, held from the read to the write of a
// read-modify-write, so each writer sees the previous one's changes.
//
// Two locks are taken. The folder's own lock cannot be lost to a removed or
// replaced file; some file systems refuse locks on folders, so the lock file
// (lockName in the folder) serialises writers there. The lock file is checked
// after locking: a file that was removed or replaced while this process
// waited guards nothing, so the lock is taken again on the file now at the
// path.
//
// The lock file also records the temporary file of the rewrite in progress.
// A writer that dies before its rename leaves that file behind; the next lock
// holder removes it, and no other file: nothing but the record proves a file
// to be the store's own.
class WriteLock
{
public:
    WriteLock(const std::string &folder, std::string_view lockName);
    ~WriteLock();
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    bool held() const { return fd_ >= 0; }
    // Why the lock file could not be opened or created (an errno value: a
    // read-only file system, no room, no right); 0 when it could, or when
    // another writer holds it.
    int error() const { return error_; }

    // Removes the temporary file a writer that died left behind, if any.
    void RemoveLeftover();

    // Replaces target's content so that a reader or a crash sees either the
    // old or the new content, never a mix (temporary file beside it, fsync,
    // rename, fsync of the folder). target is absolute and not a link.
    bool Replace(const std::string &target, std::string_view content, mode_t mode);

private:
    bool Record(const std::string &temp);

    std::string path_;
    int folderFd_ = -1;
    int error_ = 0;
    int fd_ = -1;
};

} // namespace platform
