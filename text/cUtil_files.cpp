// @file File and folder helpers and the HTTP callbacks of text and picture transfers.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "core/IPlatformServices.h"
#include "core/cZoneManager.h"
#include "host/engine/FileGate.h"
#include "host/render/Q7Device.h"
#include "host/render/Q7Thread.h"
#include "net/CUrlImageCache.h"
#include "text/DeviceUtil.h"
#include "text/cUtil.h"

namespace {

bool IsDirectory(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

/// size * count, or 0 when the product does not fit.
size_t Product(size_t size, size_t count) {
    if (size != 0 && count > std::numeric_limits<size_t>::max() / size) return 0;
    return size * count;
}

}  // namespace

long long getFileSize(const char* path) {
    if (!path) return -1;
    std::FILE* file = gfx::FileGate::FopenAbsolute(path, "rb");
    if (!file) return -1;
    long long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    std::fclose(file);
    return size;
}

bool MkPath(const char* path) {
    if (!path) return false;
    std::string text = path;
    for (char& c : text)
        if (c == '\\') c = '/';
    const std::string::size_type last = text.rfind('/');
    if (last == std::string::npos) return IsDirectory(text);
    const std::string folders = text.substr(0, last);
    const std::string::size_type from = folders.compare(0, 2, "//") == 0 ? 2 : 0;
    for (std::string::size_type slash = folders.find('/', from); ; slash = folders.find('/', slash + 1)) {
        const std::string prefix = slash == std::string::npos ? folders : folders.substr(0, slash);
        if (!prefix.empty() && !IsDirectory(prefix)) ::mkdir(prefix.c_str(), 0700);
        if (slash == std::string::npos) break;
    }
    return IsDirectory(text);
}

bool isIgnoreFile(const char* name) {
    if (!name) return false;
    const size_t length = std::strlen(name);
    if (length <= 4) return false;
    static const char* const kEndings[] = {".png", ".jpg", ".wav", ".mp3", "mp2", ".ogg", ".ini", ".ttf"};
    for (const char* ending : kEndings) {
        const size_t size = std::strlen(ending);
        if (length >= size && ::strcasecmp(name + length - size, ending) == 0) return true;
    }
    return false;
}

bool cUtil::isDirectoryExistInternal(const char* path) { return path && IsDirectory(path); }

bool cUtil::removeFile(const char* path, int retries) {
    if (!path) return false;
    // A delete that fails this often will not pass: the retries are bounded to half a second of waiting.
    constexpr int kMostRetries = 10;
    const int64_t attempts = retries < 0 ? 1 : static_cast<int64_t>(std::min(retries, kMostRetries)) + 1;
    for (int64_t attempt = 0; attempt < attempts; ++attempt) {
        if (attempt > 0) Q7Sleep(50);
        if (::unlink(path) == 0) return true;
    }
    cZoneManager* zones = cSingleton<cZoneManager>::getInstance();
    if (zones && zones->checkTestZone()) Q7MessageBox(path, "delete failed");
    return false;
}

bool cUtil::removeDirectory(const char* path) {
    if (!path) return true;
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return true;
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        const std::string child = folder + "/" + entry->d_name;
        struct stat info;
        // A link is removed as a link: the walk never leaves the folder.
        if (::lstat(child.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) removeDirectory(child.c_str());
        else removeFile(child.c_str(), 3);
    }
    ::closedir(dir);
    ::rmdir(folder.c_str());
    return true;
}

// --- HTTP callbacks ---

size_t write_data(void* data, size_t size, size_t count, void* text) {
    if (!data || !text) return 0;
    const size_t bytes = Product(size, count);
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), bytes);
    return bytes;
}

size_t write_URLImagedata(void* data, size_t size, size_t count, void* record) {
    if (!data || !record) return 0;
    URL_IMAGE_INFO* info = static_cast<URL_IMAGE_INFO*>(record);
    const size_t bytes = Product(size, count);
    if (info->length == 0 || info->data.empty()) return bytes;  // no length yet: dropped
    const size_t room = info->data.size() - static_cast<size_t>(info->received);
    if (bytes > room) return 0;  // more than the announced length: the transfer fails
    std::memcpy(info->data.data() + info->received, data, bytes);
    info->received += static_cast<int32_t>(bytes);
    return bytes;
}

namespace {

/// The value after a header name (case-insensitive), or null when the line is another header.
const char* HeaderValue(const std::string& line, const char* name) {
    const size_t size = std::strlen(name);
    if (line.size() < size || ::strncasecmp(line.c_str(), name, size) != 0) return nullptr;
    return line.c_str() + size;
}

}  // namespace

size_t write_URLImagedata2_(void* lineData, size_t size, size_t count, void* record) {
    if (!lineData || !record) return 0;
    URL_IMAGE_INFO* info = static_cast<URL_IMAGE_INFO*>(record);
    const size_t bytes = Product(size, count);
    const std::string line(static_cast<const char*>(lineData), bytes);
    if (info->headerState == 0) {
        char version[1024] = {0};
        char reason[1024] = {0};
        long status = 0;
        if (std::sscanf(line.c_str(), "HTTP/%1023s %ld %1023s", version, &status, reason) >= 2) {
            info->status = static_cast<int32_t>(status);
            if (status >= 200 && status <= 299) {
                info->headerState = 1;
            } else if (status >= 400) {
                info->headerState = 2;
                info->length = 0;
                info->received = 0;
                info->data.clear();
            }
        }
        return bytes;
    }
    if (info->headerState != 1) return bytes;
    if (const char* value = HeaderValue(line, "Content-Length:")) {
        long length = 0;
        if (std::sscanf(value, "%ld", &length) != 1) return bytes;
        if (length < 0 || length > kMaxURLImageLength) {
            info->headerState = 2;
            info->length = 0;
            info->received = 0;
            info->data.clear();
            return 0;  // refused: the transfer fails
        }
        info->length = static_cast<int32_t>(length);
        info->received = 0;
        info->data.assign(static_cast<size_t>(length) + 10, 0);
    } else if (const char* value = HeaderValue(line, "Content-Type:")) {
        char type[1024] = {0};
        if (std::sscanf(value, "%1023s", type) != 1) return bytes;
        std::string kind = type;
        kind = kind.substr(0, kind.find(';'));
        if (::strcasecmp(kind.c_str(), "image/png") == 0) info->format = 2;
        else if (::strcasecmp(kind.c_str(), "image/jpeg") == 0) info->format = 1;
        else if (::strcasecmp(kind.c_str(), "image/gif") == 0) info->format = 3;
    }
    return bytes;
}

// --- constant answers ---

TovikLogAPI* GetTarnelConsoleLog() { return PlatformServices().getEventLog(); }

std::string getIP(const char* host, int) { return host ? std::string(host) : std::string(); }

int nGet_SnsType_for_GameCode(int) { return 1; }

int CheckDatFileCount(int, const char*, int) { return 1; }
