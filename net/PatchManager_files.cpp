// @file The patch installer's files: version files, safe names, unpacking archives and stored files.
#include <minizip/unzip.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "host/engine/FileGate.h"
#include "host/render/Q7Device.h"
#include "host/render/Q7Log.h"
#include "net/PatchManager.h"
#include "text/CompressUtil.h"
#include "text/DataFileName.h"
#include "text/DeviceUtil.h"
#include "text/cUtil.h"

namespace {

const char kVersionFile[] = "VersionInfo.ini";
const char kStoredMark[] = "Y4Z@";

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// The leading decimal number of a text (like atoll); 0 when it has none or it does not fit. A prefix reading, not
/// cUtil's whole-text one: the stored version files were always read so, text after a version's digits included.
long long LeadingNumber(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    return errno == ERANGE ? 0 : value;
}

/// The "name:version" lines of a content version file, in file order (lines without a colon are left out).
std::vector<std::pair<std::string, long long>> ReadPackLines(const std::string& path) {
    std::vector<std::pair<std::string, long long>> lines;
    std::FILE* file = gfx::FileGate::FopenAbsolute(path, "rb");
    if (!file) return lines;
    char buffer[200];
    while (std::fgets(buffer, sizeof(buffer), file)) {
        const std::string line = Trim(buffer);
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string rest = line.substr(colon + 1);
        lines.emplace_back(Trim(line.substr(0, colon)), LeadingNumber(Trim(rest.substr(0, rest.find(':')))));
    }
    std::fclose(file);
    return lines;
}

/// Writes the text as the whole file through a temporary file renamed over it.
bool WriteWhole(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = gfx::FileGate::FopenAbsolute(temporary, "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

std::string WithSlash(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

bool IsDirectory(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

/// The current entry's name and sizes; false when they cannot be read or the name is too long.
bool EntryInfo(unzFile zip, std::string& name, unz_file_info64& info) {
    char buffer[261];
    if (unzGetCurrentFileInfo64(zip, &info, buffer, sizeof(buffer), nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    if (info.size_filename > 260) return false;
    buffer[info.size_filename] = '\0';
    name.assign(buffer);
    return name.size() == info.size_filename;  // no NUL inside the name
}

/// Reads the open entry whole into a new[] buffer of its announced size; null when it fails or is damaged.
char* ReadEntry(unzFile zip, uint64_t size) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return nullptr;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size ? size : 1]);
    uint64_t got = 0;
    while (buffer && got < size) {
        const uint64_t chunk = size - got < (1u << 30) ? size - got : (1u << 30);
        const int read = unzReadCurrentFile(zip, buffer.get() + got, static_cast<unsigned>(chunk));
        if (read <= 0) break;
        got += static_cast<uint64_t>(read);
    }
    const bool complete = buffer && got == size;
    if (unzCloseCurrentFile(zip) != UNZ_OK || !complete) return nullptr;  // short or a CRC mismatch
    return buffer.release();
}

}  // namespace

// --- versions ---

long long PatchManager::ReadVersion(const char* folder) {
    if (!folder) return 0;
    std::FILE* file = gfx::FileGate::FopenAbsolute(std::string(folder) + kVersionFile, "rb");
    if (!file) return 0;
    char line[199];
    const bool read = std::fgets(line, sizeof(line), file) != nullptr;
    std::fclose(file);
    return read ? LeadingNumber(line) : 0;
}

int PatchManager::ReadContentsVersion(const char* folder, const char* name) {
    if (!folder || !name || !*folder) return 0;
    for (const auto& line : ReadPackLines(std::string(folder) + kVersionFile)) {
        if (line.first == name) return static_cast<int32_t>(static_cast<uint32_t>(line.second));
    }
    return 0;
}

long long PatchManager::ReadVersion(int resourceType, const char* name) {
    const std::string folder = GetDownloadPath(resourceType);
    if (folder.empty()) return 0;
    if (resourceType == RESOURCE_SHARED || resourceType == RESOURCE_LANGUAGE) return ReadVersion(folder.c_str());
    if (resourceType == RESOURCE_CONTENTS) return ReadContentsVersion(folder.c_str(), name);
    return 0;
}

bool PatchManager::WriteVersion(const std::string& folder, int resourceType, int version, const std::string& name) {
    if (folder.empty()) return false;
    const std::string directory = WithSlash(folder);
    MkPath(directory.c_str());
    const std::string path = directory + kVersionFile;
    if (resourceType == RESOURCE_SHARED || resourceType == RESOURCE_LANGUAGE) {
        const long long value = static_cast<long long>((static_cast<uint64_t>(kClientVersion) << 32) |
                                                       static_cast<uint64_t>(static_cast<int64_t>(version)));
        return WriteWhole(path, std::to_string(value));
    }
    if (resourceType != RESOURCE_CONTENTS || name.empty()) return false;
    std::string text = name + ":" + std::to_string(version) + "\n";
    for (const auto& line : ReadPackLines(path)) {
        if (line.first != name) text += line.first + ":" + std::to_string(line.second) + "\n";
    }
    return WriteWhole(path, text);
}

// --- names ---

bool PatchManager::isSafeName(const std::string& name) { return IsSafeRelativeName(name); }

bool PatchManager::reachesWithoutLinks(const std::string& folder, const std::string& name) {
    std::string path = WithSlash(folder);
    size_t from = 0;
    while (from < name.size()) {
        size_t slash = name.find('/', from);
        if (slash == std::string::npos) slash = name.size();
        if (slash > from) {
            path += name.substr(from, slash - from);
            struct stat info;
            if (::lstat(path.c_str(), &info) != 0) return true;  // nothing further exists
            if (S_ISLNK(info.st_mode)) return false;
            path += '/';
        }
        from = slash + 1;
    }
    return true;
}

// --- unpacking ---

bool PatchManager::_ExtractFile(const char* archive, const std::string& folder, DOWNLOADINFO* info) {
    if (!archive) return false;
    const std::string directory = WithSlash(folder);
    bool ok = !directory.empty();
    unzFile zip = ok ? gfx::FileGate::OpenZipAbsolute(archive) : nullptr;
    if (!zip) ok = false;
    // Every name is checked before anything is written.
    int at = ok ? unzGoToFirstFile(zip) : UNZ_END_OF_LIST_OF_FILE;
    for (; ok && at == UNZ_OK; at = unzGoToNextFile(zip)) {
        std::string name;
        unz_file_info64 entry;
        if (!EntryInfo(zip, name, entry)) {
            ok = false;
        } else if (!isSafeName(name) || !reachesWithoutLinks(directory, name)) {
            Q7Log("PatchManager: refused archive entry \"%s\" in %s", name.c_str(), archive);
            ok = false;
        } else if (entry.uncompressed_size > kMaxEntryBytes) {
            Q7Log("PatchManager: archive entry \"%s\" is too large", name.c_str());
            ok = false;
        }
    }
    if (at != UNZ_END_OF_LIST_OF_FILE) ok = false;
    for (at = ok ? unzGoToFirstFile(zip) : UNZ_END_OF_LIST_OF_FILE; ok && at == UNZ_OK; at = unzGoToNextFile(zip)) {
        std::string name;
        unz_file_info64 entry;
        if (!EntryInfo(zip, name, entry)) {
            ok = false;
            break;
        }
        const std::string target = directory + name;
        if (info) info->setCurrentFile(target);
        MkPath(target.c_str());
        if (IsDirectory(target)) continue;
        char* data = reachesWithoutLinks(directory, name) ? ReadEntry(zip, entry.uncompressed_size) : nullptr;
        if (!data || !reCompressBuffer2File(data, static_cast<unsigned int>(entry.uncompressed_size), target.c_str())) {
            Q7Log("PatchManager: archive entry \"%s\" of %s cannot be installed", name.c_str(), archive);
            ok = false;
        }
    }
    if (zip) unzClose(zip);
    cUtil::removeFile(archive, 3);
    return ok;
}

// --- stored files ---

bool PatchManager::reCompressBuffer2File(char* buffer, unsigned int length, const char* path) {
    std::unique_ptr<char[]> data(buffer);
    if (!path || (!data && length > 0)) return false;
    bool compress = usingLocalCompress && length >= 1025 && !isIgnoreFile(path) &&
                    std::memcmp(data.get(), kStoredMark, 4) != 0;
    std::unique_ptr<unsigned char[]> packed;
    unsigned long packedLength = 0;
    if (compress) {
        uint64_t capacity = uint64_t(length) + ((uint64_t(length) * 5 + 81915) >> 14) + 6;
        if (capacity < kMinCompressBuffer) capacity = kMinCompressBuffer;
        packed.reset(new (std::nothrow) unsigned char[capacity]);
        packedLength = static_cast<unsigned long>(capacity);
        const bool packedOk = packed && UtilCompress(40, packed.get(), packedLength,
                                                     reinterpret_cast<const unsigned char*>(data.get()), length) != 0;
        compress = packedOk && packedLength != 0 && packedLength < length - 8;
    }
    std::FILE* file = gfx::FileGate::FopenAbsolute(path, "wb");
    if (!file) return false;
    bool written = true;
    if (compress) {
        const unsigned char size[4] = {static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
                                       static_cast<unsigned char>(length >> 16),
                                       static_cast<unsigned char>(length >> 24)};
        written = std::fwrite(kStoredMark, 1, 4, file) == 4 && std::fwrite(size, 1, 4, file) == 4 &&
                  std::fwrite(packed.get(), 1, packedLength, file) == packedLength;
    } else if (length > 0) {
        written = std::fwrite(data.get(), 1, length, file) == length;
    }
    return std::fclose(file) == 0 && written;
}

void PatchManager::reCompressFile(const char* path, bool alreadyCompressed) {
    if (alreadyCompressed || !usingLocalCompress) {
        Q7MessageBox("***reCompressFile alreadycompressed == true || PatchManager::usingLocalCompress == false",
                     "Notification");
        return;
    }
    if (!path) return;
    std::FILE* file = gfx::FileGate::FopenAbsolute(path, "rb");
    if (!file) return;
    long long size = -1;
    if (fseeko(file, 0, SEEK_END) == 0) size = static_cast<long long>(ftello(file));
    std::unique_ptr<char[]> data;
    bool read = size >= 0 && size <= kMaxEntryBytes && fseeko(file, 0, SEEK_SET) == 0;
    if (read) {
        data.reset(new (std::nothrow) char[size ? size : 1]);
        read = data && std::fread(data.get(), 1, static_cast<size_t>(size), file) == static_cast<size_t>(size);
    }
    std::fclose(file);
    if (read) reCompressBuffer2File(data.release(), static_cast<unsigned int>(size), path);
}
