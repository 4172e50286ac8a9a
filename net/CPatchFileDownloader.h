// @file Downloads one patch file to disk, resuming a partial file, with the record the patch owners poll.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include <curl/curl.h>

class CURLContextPtr;

/// The download record of a patch run: written by the patch workers, read by the owner on the main thread
/// (every field but `file` may be read from any thread).
struct DOWNLOADINFO {
    std::FILE* file = nullptr;            ///< the open file (worker only)
    std::atomic<int64_t> onDisk{0};       ///< bytes of the current file on disk
    std::atomic<int64_t> length{0};       ///< announced length of the current response ("Content-Length")
    std::atomic<int32_t> totalFiles{0};   ///< files of the run
    std::atomic<int32_t> doneFiles{0};    ///< files downloaded so far
    std::atomic<int32_t> state{0};        ///< PatchManager state
    std::atomic<bool> stop{false};        ///< stop before the next file
    std::atomic<bool> abort{false};       ///< end the running transfer now (the owner is going away)

    /// The current file text: the URL while downloading, then each unpacked file's path.
    void setCurrentFile(const std::string& text) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_currentFile = text;
    }
    std::string getCurrentFile() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_currentFile;
    }

private:
    mutable std::mutex m_lock;  ///< guards m_currentFile
    std::string m_currentFile;  ///< see setCurrentFile
};

/// Writes one file through a shared transfer handle: `open` the local file (its size on disk is where the
/// transfer resumes), `downloadfile` a URL into it, `close`.
///
/// Always holds: the file on disk is the bytes received in order from offset 0; a resumed transfer is only
/// appended when the server answers 206 with a Content-Range that starts at the size on disk.
///
/// Points of attention:
/// - https only, also on redirects; a file may not grow past kMaxFileBytes.
/// - When a resume is refused (200, another range start), `resumeRefused()` is true after the failed
///   transfer: the caller starts the file again from empty.
/// - Worker thread only (one downloader per run).
/// - The record's abort request ends a running transfer at once (it fails).
class CPatchFileDownloader {
public:
    static constexpr int64_t kMaxFileBytes = int64_t(4) << 30;  ///< largest patch file
    static constexpr long kMaxRedirects = 3;

    /// What the response headers said, line by line (the header callback's state).
    struct ResponseCheck {
        int64_t resumeFrom = 0;      ///< the Range start asked for (0: none)
        int status = 0;              ///< status of the response being read
        int64_t announced = -1;      ///< its Content-Length, -1 when none
        int64_t rangeStart = -1;     ///< the start of its Content-Range, -1 when none
        bool accepted = false;       ///< the final response may write its body
        bool resumeRefused = false;  ///< the final response did not resume where asked

        /// Before a transfer that resumes at `offset`.
        void start(int64_t offset);
        /// One header line (with its line end): false aborts the transfer.
        bool onLine(const char* line, std::size_t size);
    };

    CPatchFileDownloader(DOWNLOADINFO* info, CURLContextPtr& context);
    ~CPatchFileDownloader();
    CPatchFileDownloader(const CPatchFileDownloader&) = delete;
    CPatchFileDownloader& operator=(const CPatchFileDownloader&) = delete;

    /// Closes any open file, then opens the path for reading and writing (created empty when missing); the
    /// bytes on disk are its size. Valid when it opened and a record is present: the record then holds the
    /// file and its state becomes 4.
    bool open(const char* path);
    /// One transfer of the URL appended to the open file (state 4). True when it succeeded.
    bool downloadfile(const char* url);
    void close();
    bool isValid() const { return m_file != nullptr && m_info != nullptr; }
    bool resumeRefused() const { return m_check.resumeRefused; }

    /// Before a transfer (`downloadfile` calls it): the header state starts over, resuming at the bytes on disk.
    void startResponse();
    /// libcurl's header callback (`self` is the downloader): one header line; 0 aborts the transfer.
    static size_t onHeader(char* line, size_t size, size_t count, void* self);
    /// libcurl's write callback: appends a body chunk to the open file once the headers were accepted; 0 (the
    /// transfer fails) before that or past kMaxFileBytes.
    static size_t onWrite(char* data, size_t size, size_t count, void* self);
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

private:

    DOWNLOADINFO* m_info;      ///< the run's record, not owned
    CURLContextPtr& m_context; ///< the run's transfer handle
    std::FILE* m_file = nullptr;  ///< the open file, owned
    ResponseCheck m_check;     ///< header state of the running transfer
};
