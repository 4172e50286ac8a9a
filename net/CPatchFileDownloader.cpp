// @file Downloads one patch file to disk, resuming a partial file, with the record the patch owners poll.
#include "net/CPatchFileDownloader.h"

#include <curl/curl.h>
#include <strings.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "host/engine/FileGate.h"
#include "host/render/Q7Log.h"
#include "net/CURLContextPtr.h"
#include "net/HttpTransfer.h"
#include "text/cUtil.h"

namespace {

/// The value after a header name (case-insensitive), or null when the line is another header.
const char* HeaderValue(const std::string& line, const char* name) {
    const size_t size = std::strlen(name);
    if (line.size() < size || ::strncasecmp(line.c_str(), name, size) != 0) return nullptr;
    const char* value = line.c_str() + size;
    while (*value == ' ' || *value == '\t') ++value;
    return value;
}

/// A decimal number that starts with a digit (no blank or sign before it), fits 64 bits and ends the text (blanks
/// after it allowed); -1 otherwise.
int64_t ParseSize(const char* text) {
    if (!text || *text < '0' || *text > '9') return -1;
    return cUtil::GetCheckedInt64(text, -1);
}

}  // namespace

// --- the header check ---

void CPatchFileDownloader::ResponseCheck::start(int64_t offset) {
    resumeFrom = offset;
    status = 0;
    announced = -1;
    rangeStart = -1;
    accepted = false;
    resumeRefused = false;
}

bool CPatchFileDownloader::ResponseCheck::onLine(const char* line, std::size_t size) {
    if (!line) return false;
    // libcurl does not end header lines with a null, so the line is copied by its length before
    // any string function reads it.
    std::string text(line, size);
    // Redirects and interim answers pass through the same callback, so each status line clears
    // what the previous response said. The resume offset stays, because it belongs to the whole
    // transfer.
    if (text.compare(0, 5, "HTTP/") == 0) {
        static const char kNotFound[] = "HTTP/1.1 404 Not Found";
        // Only the first 20 characters are compared. A 404 written another way, such as "HTTP/2
        // 404", goes on to the status test at the end of the headers, which does not accept it.
        if (text.size() >= 20 && text.compare(0, 20, kNotFound, 20) == 0) return false;
        status = 0;
        announced = -1;
        rangeStart = -1;
        accepted = false;
        // The version is skipped and not counted by sscanf, so one converted item means success:
        // "HTTP/1.1 206 Partial Content" gives 206.
        if (std::sscanf(text.c_str(), "HTTP/%*s %d", &status) != 1) status = 0;
        return true;
    }
    // Lines after an accepted response's headers (trailers) cannot change what was accepted.
    if (accepted) return true;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (text.empty()) {  // the end of one response's headers
        if (status < 200 || (status >= 300 && status < 400)) return true;  // interim answer or redirect
        if (status >= 400) return true;                                     // the transfer fails on it
        // With 1,000 bytes on disk, only a 206 whose range starts at 1000 may be appended. A 200
        // would send the file from its beginning and put a second copy of the start behind the
        // partial file.
        if (resumeFrom > 0 && (status != 206 || rangeStart != resumeFrom)) {
            resumeRefused = true;
            return false;
        }
        // A transfer from the beginning also takes a 206, but only with a range that starts at 0.
        // A missing or unreadable range is -1 and is refused.
        if (resumeFrom == 0 && status == 206 && rangeStart != 0) return false;
        // Content-Length covers only the part still to come, so it is held against the room left:
        // with 1 GiB on disk, at most 3 GiB may be announced. Subtracting avoids the overflow that
        // adding a huge announced length could cause.
        if (announced > kMaxFileBytes - resumeFrom) return false;
        accepted = true;
        return true;
    }
    if (const char* value = HeaderValue(text, "Content-Length:")) {
        announced = ParseSize(value);
    } else if (const char* value = HeaderValue(text, "Content-Range:")) {
        long long first = -1;
        long long last = -1;
        rangeStart = std::sscanf(value, "bytes %lld-%lld", &first, &last) == 2 && first >= 0 && last >= first
                         ? static_cast<int64_t>(first)
                         : -1;
    }
    return true;
}

// --- the downloader ---

CPatchFileDownloader::CPatchFileDownloader(DOWNLOADINFO* info, CURLContextPtr& context)
    : m_info(info), m_context(context) {}

CPatchFileDownloader::~CPatchFileDownloader() { close(); }

bool CPatchFileDownloader::open(const char* path) {
    close();
    if (!path) return false;
    int64_t onDisk = 0;
    // "r+b" comes first because it keeps the contents of a partial file, while "w+b" would empty
    // it. It fails on a missing file, which the second open then creates.
    m_file = gfx::FileGate::FopenAbsolute(path, "r+b");
    if (m_file) {
        // Besides measuring the file, this leaves the position at its end, where onWrite appends.
        if (fseeko(m_file, 0, SEEK_END) == 0) onDisk = static_cast<int64_t>(ftello(m_file));
        if (onDisk < 0) onDisk = 0;
    } else {
        m_file = gfx::FileGate::FopenAbsolute(path, "w+b");
    }
    if (!isValid()) return false;
    m_info->file = m_file;
    m_info->onDisk = onDisk;
    m_info->state = 4;
    return true;
}

void CPatchFileDownloader::close() {
    if (!m_file) return;
    std::fclose(m_file);
    m_file = nullptr;
    // The record must not keep a pointer to a closed file.
    if (m_info) m_info->file = nullptr;
}

bool CPatchFileDownloader::downloadfile(const char* url) {
    if (!isValid() || !url) return false;
    if (!httptransfer::isAllowedUrl(url, httptransfer::Schemes::HttpsOnly)) {
        Q7Log("CPatchFileDownloader: refused address %s (https only)", url);
        return false;
    }
    CURL* curl = m_context.getCtx(true);
    if (!curl) return false;
    m_info->state = 4;
    m_info->setCurrentFile(url);
    // Must come before the options, since it copies the size on disk into m_check.resumeFrom,
    // which the resume option reads.
    startResponse();
    // Each option is set only if the ones before it succeeded. After a failure no transfer runs
    // and the result is CURLE_FAILED_INIT.
    bool ok = curl_easy_setopt(curl, CURLOPT_URL, url) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(m_check.resumeFrom)) ==
                   CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &CPatchFileDownloader::onHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_HEADERDATA, static_cast<void*>(this)) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CPatchFileDownloader::onWrite) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEDATA, static_cast<void*>(this)) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CPatchFileDownloader::onProgress) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_XFERINFODATA, static_cast<void*>(this)) == CURLE_OK;
    // libcurl calls the progress callback only with this option at 0. Without it, an abort request
    // would go unseen while no data arrives.
    ok = ok && curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
    ok = ok && httptransfer::applyCommonOptions(curl, url, httptransfer::Schemes::HttpsOnly, kMaxRedirects);
    const CURLcode result = ok ? httptransfer::perform(curl) : CURLE_FAILED_INIT;
    // Runs after a failed transfer too, so that the bytes received so far leave the stdio buffer
    // and can serve a later resume.
    std::fflush(m_file);
    // CURLE_OK alone is not enough: the headers must also have been accepted, or nothing was
    // allowed into the file.
    if (result != CURLE_OK || !m_check.accepted) {
        Q7Log("CPatchFileDownloader: %s failed (%d%s)", url, static_cast<int>(result),
              m_check.resumeRefused ? ", resume refused" : "");
        return false;
    }
    return true;
}

void CPatchFileDownloader::startResponse() { m_check.start(m_info ? m_info->onDisk.load() : 0); }

size_t CPatchFileDownloader::onHeader(char* line, size_t size, size_t count, void* self) {
    CPatchFileDownloader* downloader = static_cast<CPatchFileDownloader*>(self);
    // The division tests that size * count fits size_t before it is computed, and needs the size
    // == 0 test ahead of it.
    if (!downloader || size == 0 || count > std::numeric_limits<size_t>::max() / size) return 0;
    const size_t bytes = size * count;
    if (!downloader->m_check.onLine(line, bytes)) return 0;
    // The check uses -1 for an unknown length, but the record shows 0 to its readers.
    downloader->m_info->length = downloader->m_check.announced > 0 ? downloader->m_check.announced : 0;
    return bytes;
}

size_t CPatchFileDownloader::onWrite(char* data, size_t size, size_t count, void* self) {
    CPatchFileDownloader* downloader = static_cast<CPatchFileDownloader*>(self);
    if (!downloader || !data || !downloader->m_file || size == 0) return 0;
    if (!downloader->m_check.accepted || count > std::numeric_limits<size_t>::max() / size) return 0;
    if (downloader->m_info->abort) return 0;
    const size_t bytes = size * count;
    const int64_t onDisk = downloader->m_info->onDisk;
    if (static_cast<uint64_t>(bytes) > static_cast<uint64_t>(kMaxFileBytes - onDisk)) return 0;  // too long
    const size_t written = std::fwrite(data, 1, bytes, downloader->m_file);
    // Only bytes that fwrite took are counted, so the next resume offset follows the file. On a
    // short write the returned count is below the chunk size, which makes libcurl fail the
    // transfer.
    downloader->m_info->onDisk = onDisk + static_cast<int64_t>(written);
    return written;
}

int CPatchFileDownloader::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const CPatchFileDownloader* downloader = static_cast<const CPatchFileDownloader*>(self);
    // A non-zero result makes libcurl end the transfer. A missing record counts as no abort
    // request.
    return downloader && downloader->m_info && downloader->m_info->abort ? 1 : 0;
}
