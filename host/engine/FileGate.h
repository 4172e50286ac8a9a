// @file The one gate through which the library opens files: by name under folders it searches, or by an absolute path.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace gfx {

/// Every file the library opens is opened here (scripts/check_file_opens holds the tree to it).
///
/// Two doors, kept apart:
/// - By name (resources, the package, downloaded contents): `OpenByName`. The name is judged by the one name
///   rule (`IsSafeRelativeName`, on the name as `OpenedName` spells it) and looked up under each folder in
///   order; a folder answers only with a regular file whose resolved path (links followed) lies inside that
///   folder. A candidate that leads outside its folder is passed over (and logged) as if it were not there.
/// - By absolute path (files the program keeps in folders it knows: the writable folder and what lies under it,
///   the system's files, the paths the host names): `OpenAbsolute`, `FopenAbsolute`, `ReadAbsolute`,
///   `OpenZipAbsolute`, `CopyAbsolute`. The caller builds the path from a root it knows (`PathUnder` judges a
///   name from data before it is put under a root); a path not starting with '/' is refused, so nothing is ever
///   opened relative to the working folder.
///
/// An absolute name is refused by the name door, unless a program declared the folder it lies in with
/// `AcceptAbsoluteNamesUnder` (the test programs their temporary folder, the game server stand-in its tables
/// folder): the library itself declares none (scripts/check_file_opens holds it to that), so in the game every
/// absolute name is refused. Under a declared folder the rest of the name is judged by the rule and the resolved
/// path must stay inside that folder, as for a search folder.
///
/// Points of attention:
/// - Folders given to `OpenByName` end in '/' (or are ""; "" is skipped). A folder that does not exist holds
///   nothing. The folder itself may be reached through a link: "inside" is judged on its resolved path.
/// - A candidate is opened without blocking first (a planted pipe answers at once) and kept only when it is a
///   regular file; the descriptor answered is blocking and closes on exec. The caller closes it.
/// - The resolved path is that of the opened descriptor, so a link swapped after the check cannot lead elsewhere.
/// - Safe from any thread.
class FileGate {
public:
    /// Longest name taken, in bytes.
    static constexpr std::size_t kMaxNameLength = 255;

    /// A name as the gate opens it: every '\\' read as '/' (null gives "").
    static std::string OpenedName(const char* name);
    /// The one name rule: not empty, at most `kMaxNameLength` bytes, no NUL, no ':' (a drive or a scheme), and, as
    /// `OpenedName` spells it, no leading '/' (an absolute name) and no ".." component.
    static bool IsSafeRelativeName(const std::string& name);

    /// Whether the name door takes `name` at all: it passes the rule, or it is an absolute name under a declared folder
    /// whose rest passes it.
    static bool TakesName(const std::string& name);

    /// One path tried for a name: the folder (as given) and the path opened.
    struct Candidate {
        std::string folder;
        std::string path;
    };
    /// The paths `OpenByName` tries, in order: each non-empty folder followed by `within` + '/' (when given) and the
    /// opened name. None when the rule refuses the name or `within`. An absolute name (without `within`) under a
    /// declared folder gives that one path, with the declared folder as its folder.
    static std::vector<Candidate> Candidates(const std::string& name, const std::vector<std::string>& folders,
                                             const std::string& within = std::string());

    /// A file opened by name: the descriptor (-1: none) and the candidate it was opened as.
    struct Opened {
        int fd = -1;
        std::string folder;  ///< the folder it was found in
        std::string path;    ///< folder + name as opened (links not resolved)
    };
    /// Opens `name` for reading under the first folder holding it (see the class comment). With `within` (a relative
    /// folder name) the name is looked up in that sub-folder of each folder and must resolve inside it.
    static Opened OpenByName(const std::string& name, const std::vector<std::string>& folders,
                             const std::string& within = std::string());

    /// Lets the name door take absolute names of files under `folder` (an absolute folder; a program's own, never a
    /// folder data can name). For programs that name their files by path: never called by the library.
    static void AcceptAbsoluteNamesUnder(const std::string& folder);
    /// The folders declared so far, and the whole list replaced (a test that needs none for a while).
    static std::vector<std::string> AbsoluteNameFolders();
    static void SetAbsoluteNameFolders(const std::vector<std::string>& folders);

    /// `root` + '/' + `name` (one '/' between them) when the rule takes `name` and `root` is absolute; else "".
    static std::string PathUnder(const std::string& root, const std::string& name);
    /// open(2) of an absolute path (O_CLOEXEC added); -1 for a relative or empty path.
    static int OpenAbsolute(const std::string& path, int flags, mode_t mode = 0644);
    /// fopen(3) of an absolute path; null for a relative or empty path.
    static std::FILE* FopenAbsolute(const std::string& path, const char* mode);
    /// The whole file at an absolute path; false when it cannot be read (`bytes` then empty).
    static bool ReadAbsolute(const std::string& path, std::vector<unsigned char>& bytes);
    /// Reads an open descriptor (a file of either door) to its end into `bytes` and closes it; false (`bytes` empty)
    /// for a read error or a descriptor of -1.
    static bool ReadToEnd(int fd, std::vector<unsigned char>& bytes);
    /// A zip archive at an absolute path for reading (minizip's `unzFile`, closed with `unzClose`); null when it
    /// cannot be opened or the path is relative.
    static void* OpenZipAbsolute(const std::string& path);
    /// Copies the regular file `from` (not a link) to `to` (replaced), both absolute; false when either fails.
    static bool CopyAbsolute(const std::string& from, const std::string& to);
};

}  // namespace gfx
