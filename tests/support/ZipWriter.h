// @file Test support: zip archives written with minizip, including damaged ones.
#pragma once

#include <minizip/zip.h>
#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace testsupport {

/// One archive entry: its name and bytes; a name ending in '/' is a folder.
struct ZipEntry {
    std::string name;
    std::string bytes;
    bool deflate = true;          ///< deflated, else stored
    long long claimedSize = -1;   ///< >= 0: the directory claims this uncompressed size (stored raw)
    bool badCrc = false;          ///< the directory holds a wrong CRC (stored raw)
};

/// Writes the entries as a zip file at `path`; false when minizip fails.
inline bool WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const ZipEntry& entry : entries) {
        const bool raw = entry.claimedSize >= 0 || entry.badCrc;
        const int method = raw || !entry.deflate ? 0 : Z_DEFLATED;
        ok = ok && zipOpenNewFileInZip2_64(zip, entry.name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method,
                                           method ? Z_DEFAULT_COMPRESSION : 0, raw ? 1 : 0, 1) == ZIP_OK;
        ok = ok && (entry.bytes.empty() ||
                    zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())) == ZIP_OK);
        if (raw) {
            uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(entry.bytes.data()),
                              static_cast<uInt>(entry.bytes.size()));
            if (entry.badCrc) crc ^= 0x5a5a5a5aUL;
            const ZPOS64_T size = entry.claimedSize >= 0 ? static_cast<ZPOS64_T>(entry.claimedSize) : entry.bytes.size();
            ok = ok && zipCloseFileInZipRaw64(zip, size, crc) == ZIP_OK;
        } else {
            ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
        }
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

/// The bytes of such an archive ("" when it cannot be written).
inline std::string ZipBytes(const std::vector<ZipEntry>& entries) {
    std::string pattern = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/orvith_zip_XXXXXX";
    const int fd = mkstemp(&pattern[0]);
    if (fd < 0) return std::string();
    close(fd);
    std::string bytes;
    if (WriteZip(pattern, entries)) {
        if (FILE* file = fopen(pattern.c_str(), "rb")) {
            char chunk[4096];
            size_t got = 0;
            while ((got = fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.append(chunk, got);
            fclose(file);
        }
    }
    std::remove(pattern.c_str());
    return bytes;
}

}  // namespace testsupport
