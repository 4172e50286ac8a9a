// @file The one gate through which the library opens files.
#include "host/engine/FileGate.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "host/engine/EngineLog.h"

namespace gfx {
namespace {

// Opens files either by name under a list of folders or by absolute path, and copies or reads them
// through plain descriptors. A name is spelled with forward slashes, judged by one rule, turned
// into candidate paths, and each candidate is opened first and judged afterwards on the
// descriptor. A candidate that fails any check is closed and the next one is tried. The
// absolute-path functions only demand a leading '/' and then hand over to the system call. The one
// piece of shared state is the list of declared folders, reached under its own lock.
bool IsAbsolute(const std::string& path) {
    return !path.empty() && path[0] == '/' && path.find('\0') == std::string::npos;
}

/// The path with every link resolved, or "" when it does not exist.
std::string RealPath(const std::string& path) {
    // With a null buffer realpath allocates the result, so it has to be freed here; on failure it
    // returns null, which free accepts.
    char* real = ::realpath(path.c_str(), nullptr);
    const std::string resolved = real ? real : "";
    std::free(real);
    return resolved;
}

/// The resolved path of an open descriptor, or "" when the system does not tell it.
std::string DescriptorPath(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(link.c_str(), buffer, sizeof(buffer));
    // readlink neither terminates the text nor reports truncation, so a completely filled buffer
    // counts as unknown. Descriptors without a path, such as pipes, give text that does not start
    // with '/'.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof(buffer) || buffer[0] != '/') return std::string();
    return std::string(buffer, static_cast<size_t>(length));
}

/// Where the opened file really is: the descriptor's path, else the candidate's resolved path when it is the same
/// file as the descriptor; "" when neither can be told.
std::string OpenedPath(int fd, const std::string& candidate, const struct stat& opened) {
    const std::string byDescriptor = DescriptorPath(fd);
    if (!byDescriptor.empty()) return byDescriptor;
    const std::string byName = RealPath(candidate);
    struct stat named;
    if (byName.empty() || ::stat(byName.c_str(), &named) != 0) return std::string();
    // Device and inode together identify a file, so this confirms that the name still leads to the
    // file already open and not to a replacement.
    return named.st_dev == opened.st_dev && named.st_ino == opened.st_ino ? byName : std::string();
}

// The prefix is compared with its trailing '/', so "/data/res" holds "/data/res/a.png" but not
// "/data/resources/a.png". The folder itself is not inside itself. `folder` must not be empty,
// because its last character is read.
bool Inside(const std::string& path, const std::string& folder) {
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0;
}

/// The folder with a trailing '/' (the gate's candidates are folder + name).
std::string WithSlash(const std::string& folder) { return folder.back() == '/' ? folder : folder + "/"; }

/// The folders under which absolute names are taken (each ending in '/').
struct AbsoluteFolders {
    std::mutex lock;                   ///< guards `folders`
    std::vector<std::string> folders;  ///< as declared, '/' appended
};

AbsoluteFolders& Declared() {
    static AbsoluteFolders* declared = new AbsoluteFolders();  // never destroyed: readers may run at exit
    return *declared;
}

/// The declared folder holding the absolute name `opened` and the rest of the name under it; false when none does.
bool UnderDeclaredFolder(const std::string& opened, std::string& folder, std::string& rest) {
    AbsoluteFolders& declared = Declared();
    std::lock_guard<std::mutex> guard(declared.lock);
    for (const std::string& candidate : declared.folders) {
        // The strict size comparison leaves out the folder itself, so `rest` is never empty on
        // success. With nested declared folders the one declared first wins.
        if (opened.size() > candidate.size() && opened.compare(0, candidate.size(), candidate) == 0) {
            folder = candidate;
            rest = opened.substr(candidate.size());
            return true;
        }
    }
    return false;
}

}  // namespace

std::string FileGate::OpenedName(const char* name) {
    std::string opened = name ? name : "";
    std::replace(opened.begin(), opened.end(), '\\', '/');
    return opened;
}

bool FileGate::IsSafeRelativeName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    // This has to come before the c_str() call below, which would cut the name at a NUL and leave
    // the remainder unjudged.
    if (name.find('\0') != std::string::npos || name.find(':') != std::string::npos) return false;
    const std::string opened = OpenedName(name.c_str());
    if (opened[0] == '/') return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = opened.find('/', start);
        const std::size_t end = slash == std::string::npos ? opened.size() : slash;
        // Whole components are compared, so "a/../b" is refused while "a..b" and "..." pass. With
        // a trailing '/' the last component is empty and passes too.
        if (opened.compare(start, end - start, "..") == 0) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// The "/" folder is a placeholder that lets a relative name yield one candidate; no file is
// touched.
bool FileGate::TakesName(const std::string& name) { return !Candidates(name, {"/"}).empty(); }

std::vector<FileGate::Candidate> FileGate::Candidates(const std::string& name, const std::vector<std::string>& folders,
                                                      const std::string& within) {
    std::vector<Candidate> candidates;
    const std::string opened = OpenedName(name.c_str());
    std::string declared, rest;
    // The NUL test looks at `name` because `opened` already stops at the first NUL. With "/tmp/t/"
    // declared, "/tmp/t/a/b.png" gives that folder, the rest "a/b.png" and a single candidate; the
    // search folders are not consulted.
    if (!opened.empty() && opened[0] == '/' && within.empty() && name.find('\0') == std::string::npos &&
        UnderDeclaredFolder(opened, declared, rest) && IsSafeRelativeName(rest)) {
        candidates.push_back(Candidate{declared, declared + rest});
        return candidates;
    }
    // An absolute name that did not qualify above ends here, since the rule refuses a leading '/'.
    if (!IsSafeRelativeName(name) || (!within.empty() && !IsSafeRelativeName(within))) return candidates;
    std::string relative = opened;
    // For example, folder "/res", within "ui" and name "a\b.png" give "/res/ui/a/b.png".
    if (!within.empty()) relative = WithSlash(OpenedName(within.c_str())) + relative;
    for (const std::string& folder : folders) {
        if (!folder.empty()) candidates.push_back(Candidate{folder, WithSlash(folder) + relative});
    }
    return candidates;
}

FileGate::Opened FileGate::OpenByName(const std::string& name, const std::vector<std::string>& folders,
                                      const std::string& within) {
    for (const Candidate& candidate : Candidates(name, folders, within)) {
        // The file kind is still unknown at this point: O_NOCTTY keeps a terminal device from
        // becoming the controlling terminal before the check below rejects it.
        const int fd = ::open(candidate.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) continue;
        struct stat info;
        // The kind is asked of the descriptor, not the path, so the answer belongs to the file
        // that is really open.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            continue;
        }
        // Inside the folder it was found in (the sub-folder of `within` included), as the system resolves both.
        const std::string root = RealPath(candidate.folder);
        std::string inside = root;
        // `within` is appended as text to the resolved root and is not resolved itself. If "ui" is
        // a link to "other" in the same root, the file resolves under "other" and the candidate is
        // refused.
        if (!within.empty() && !root.empty()) inside = WithSlash(root) + OpenedName(within.c_str());
        const std::string real = root.empty() ? std::string() : OpenedPath(fd, candidate.path, info);
        // An empty root also leaves `real` empty, and testing that first keeps Inside from being
        // called with an empty folder.
        if (real.empty() || !Inside(real, inside)) {
            log("file gate: \"%s\" leads outside its folder %s; not read", candidate.path.c_str(), inside.c_str());
            ::close(fd);
            continue;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        // Non-blocking mode was only needed for the open; the other status flags are kept as they
        // were.
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        return Opened{fd, candidate.folder, candidate.path};
    }
    return Opened();
}

void FileGate::AcceptAbsoluteNamesUnder(const std::string& folder) {
    if (!IsAbsolute(folder)) return;
    // The kept form uses forward slashes and ends in '/', which both the prefix match in
    // UnderDeclaredFolder and the duplicate check rely on.
    const std::string kept = WithSlash(OpenedName(folder.c_str()));
    AbsoluteFolders& declared = Declared();
    std::lock_guard<std::mutex> guard(declared.lock);
    if (std::find(declared.folders.begin(), declared.folders.end(), kept) == declared.folders.end()) {
        declared.folders.push_back(kept);
    }
}

std::vector<std::string> FileGate::AbsoluteNameFolders() {
    AbsoluteFolders& declared = Declared();
    std::lock_guard<std::mutex> guard(declared.lock);
    return declared.folders;
}

void FileGate::SetAbsoluteNameFolders(const std::vector<std::string>& folders) {
    {
        // The lock is confined to this block because AcceptAbsoluteNamesUnder takes the same
        // non-recursive mutex; holding it across the loop would deadlock.
        AbsoluteFolders& declared = Declared();
        std::lock_guard<std::mutex> guard(declared.lock);
        declared.folders.clear();
    }
    for (const std::string& folder : folders) AcceptAbsoluteNamesUnder(folder);
}

std::string FileGate::PathUnder(const std::string& root, const std::string& name) {
    if (!IsAbsolute(root) || !IsSafeRelativeName(name)) return std::string();
    return WithSlash(root) + OpenedName(name.c_str());
}

int FileGate::OpenAbsolute(const std::string& path, int flags, mode_t mode) {
    if (!IsAbsolute(path)) return -1;
    return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

std::FILE* FileGate::FopenAbsolute(const std::string& path, const char* mode) {
    if (!IsAbsolute(path) || !mode) return nullptr;
    return std::fopen(path.c_str(), mode);
}

bool FileGate::ReadAbsolute(const std::string& path, std::vector<unsigned char>& bytes) {
    bytes.clear();
    // A refused path or a failed open arrives as -1, which ReadToEnd turns into false.
    return ReadToEnd(OpenAbsolute(path, O_RDONLY), bytes);
}

bool FileGate::ReadToEnd(int fd, std::vector<unsigned char>& bytes) {
    bytes.clear();
    if (fd < 0) return false;
    bool ok = true;
    unsigned char chunk[65536];
    for (;;) {
        // A read interrupted by a signal matches none of the branches below and is simply
        // repeated; other errors end the loop.
        const ssize_t got = ::read(fd, chunk, sizeof(chunk));
        if (got > 0) {
            bytes.insert(bytes.end(), chunk, chunk + got);
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    // Bytes gathered before an error are dropped, so a caller never takes a partial file for a
    // whole one.
    if (!ok) bytes.clear();
    return ok;
}

void* FileGate::OpenZipAbsolute(const std::string& path) {
    if (!IsAbsolute(path)) return nullptr;
    return unzOpen64(path.c_str());
}

bool FileGate::CopyAbsolute(const std::string& from, const std::string& to) {
    // O_NOFOLLOW fails the open when the last component is a link; links in the parent folders are
    // still followed.
    const int in = OpenAbsolute(from, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (in < 0) return false;
    struct stat info;
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return false;
    }
    // The target is opened only once the source has proved to be a regular file, because O_TRUNC
    // empties an existing target at once.
    const int out = OpenAbsolute(to, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = out >= 0;
    unsigned char chunk[65536];
    while (ok) {
        const ssize_t got = ::read(in, chunk, sizeof(chunk));
        if (got == 0) break;
        if (got < 0) {
            // The loop condition decides: an interrupted read tries again, a real error stops the
            // copy.
            ok = errno == EINTR;
            continue;
        }
        // write may take less than asked. If 4096 of 65536 bytes go out, the next call starts at
        // offset 4096 with 61440 left. A result of 0 counts as failure, so the loop cannot spin.
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t put = ::write(out, chunk + done, static_cast<size_t>(got - done));
            if (put > 0) done += put;
            else ok = put < 0 && errno == EINTR;
        }
    }
    ::close(in);
    // Some file systems report a failed write only at close, so its result counts towards success.
    if (out >= 0 && ::close(out) != 0) ok = false;
    return ok;
}

}  // namespace gfx
