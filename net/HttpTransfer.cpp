// @file Options every HTTP transfer of the client shares: allowed schemes, the test CA and handle creation.
#include "net/HttpTransfer.h"

#include <strings.h>

#include <atomic>
#include <chrono>

#include "core/cJSONScript.h"
#include "core/cProbe.h"

namespace httptransfer {

namespace {

bool startsWith(const std::string& url, const char* prefix) {
    const size_t size = std::char_traits<char>::length(prefix);
    return url.size() > size && ::strncasecmp(url.c_str(), prefix, size) == 0;
}

constexpr int kStallPollMilliseconds = 20;  ///< longest sleep of a watched transfer between its checks

std::atomic<int> g_running{0};  ///< transfers inside `perform`
std::atomic<int> g_workers{0};  ///< transfer workers between their request and their end

/// What a transfer has done so far; it moved when this changed.
struct Progress {
    curl_off_t connected = 0;  ///< microseconds to the connection, 0 before
    curl_off_t secured = 0;    ///< microseconds to the TLS handshake's end, 0 before
    curl_off_t sent = 0;       ///< request header bytes sent
    curl_off_t headers = 0;    ///< header bytes received
    curl_off_t down = 0;       ///< body bytes received
    curl_off_t up = 0;         ///< body bytes sent

    // libcurl reports the request and header sizes through `long`, so they pass through locals of
    // that type before being widened to curl_off_t; handing it the fields directly would give it
    // the wrong pointer type.
    static Progress of(CURL* curl) {
        Progress p;
        long sent = 0;
        long headers = 0;
        curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &p.connected);
        curl_easy_getinfo(curl, CURLINFO_APPCONNECT_TIME_T, &p.secured);
        curl_easy_getinfo(curl, CURLINFO_REQUEST_SIZE, &sent);
        curl_easy_getinfo(curl, CURLINFO_HEADER_SIZE, &headers);
        curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &p.down);
        curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &p.up);
        p.sent = sent;
        p.headers = headers;
        return p;
    }
    // Any difference counts as movement, not just growth, because a redirect can set the timings
    // or body counters to lower values.
    bool operator!=(const Progress& o) const {
        return connected != o.connected || secured != o.secured || sent != o.sent || headers != o.headers ||
               down != o.down || up != o.up;
    }
};

/// The transfer through a multi handle of its own, checked between short waits: it times out once nothing
/// moved for `stallMilliseconds`.
CURLcode performWatched(CURL* curl, long stallMilliseconds) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
        curl_multi_cleanup(multi);
        return CURLE_FAILED_INIT;
    }
    using Clock = std::chrono::steady_clock;
    const auto stall = std::chrono::milliseconds(stallMilliseconds);
    CURLcode result = CURLE_OK;
    bool finished = false;
    // The baseline is read before the first step, so figures left on a reused handle do not count
    // as progress by themselves.
    Progress seen = Progress::of(curl);
    Clock::time_point moved = Clock::now();
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        // Tested before the stall check, so a transfer that completes in this step reports its own
        // result even if the stall time has also run out.
        if (running == 0) {
            finished = true;
            break;
        }
        const Progress now = Progress::of(curl);
        if (now != seen) {
            seen = now;
            moved = Clock::now();
        } else if (Clock::now() - moved >= stall) {
            result = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        // Returns early on socket activity. The cap keeps the stall check running on a silent
        // connection, at the cost of noticing a stall up to about 20 ms late.
        if (curl_multi_poll(multi, nullptr, 0, kStallPollMilliseconds, nullptr) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
    }
    if (finished) {
        int left = 0;
        result = CURLE_FAILED_INIT;  // unless the handle reports how it ended
        // The code is copied out here because a message does not outlive the removal of its handle
        // below.
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == curl) result = message->data.result;
        }
    }
    // The easy handle must leave the multi handle before the latter is destroyed. It stays the
    // caller's, who can still query it and must clean it up.
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

}  // namespace

bool isAllowedUrl(const std::string& url, Schemes schemes) {
    if (startsWith(url, "https://")) return true;
    return schemes == Schemes::HttpOrHttps && startsWith(url, "http://");
}

bool restrictSchemes(CURL* curl, const std::string& url, Schemes schemes) {
    const bool plainAllowed = schemes == Schemes::HttpOrHttps && !startsWith(url, "https://");
    const char* allowed = plainAllowed ? "http,https" : "https";
    return curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, allowed) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, allowed) == CURLE_OK;
}

// The chain stops at the first refused option and leaves the earlier ones set, so after false the
// handle is only partly configured.
bool applyCommonOptions(CURL* curl, const std::string& url, Schemes schemes, long maxRedirects) {
    // Without this libcurl may use signals for timeouts, which does not suit transfers on several
    // threads.
    bool ok = curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    return ok && restrictSchemes(curl, url, schemes) && applyTestCertificates(curl);
}

bool applyTestCertificates(CURL* curl) {
    const cJSONScript::TransferTestHooks hooks = cJSONScript::getTransferTestHooks();
    // An empty path leaves the handle's CA settings untouched and counts as success. libcurl
    // copies the string, so `hooks` may end with this call.
    return hooks.caInfo.empty() || trustOnly(curl, hooks.caInfo);
}

bool trustOnly(CURL* curl, const std::string& caFile) {
    return curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str()) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_CAPATH, static_cast<const char*>(nullptr)) == CURLE_OK;
}

long lowSpeedTime(long seconds) {
    const long test = cJSONScript::getTransferTestHooks().lowSpeedTime;
    return test > 0 ? test : seconds;
}

CURLcode perform(CURL* curl) {
    const long stall = cJSONScript::getTransferTestHooks().stallMilliseconds;
    // The destructor lowers the count after the return value has been computed, so the whole
    // transfer is covered on both paths.
    struct Running {
        Running() { g_running.fetch_add(1); }
        ~Running() { g_running.fetch_sub(1); }
    } counted;
    return stall > 0 ? performWatched(curl, stall) : curl_easy_perform(curl);
}

// A worker inside `perform` counts in both figures: one worker with one transfer gives 2. The two
// loads are separate, so the sum is not a single snapshot.
int running() { return g_running.load() + g_workers.load(); }

void workerStarting() { g_workers.fetch_add(1); }

void workerEnded() { g_workers.fetch_sub(1); }

long totalTimeMs(long seconds) {
    // The test value is already in milliseconds and is used as it is; only `seconds` is scaled, so
    // 15 becomes 15000. Zero or less means no test value.
    const long test = cJSONScript::getTransferTestHooks().totalTimeMs;
    return test > 0 ? test : seconds * 1000;
}

CURL* newHandle() {
    cProbe::Listener* probe = cProbe::listener();
    // The listener is asked first, so a simulated failure creates no handle that would need
    // cleaning up.
    return probe && probe->failHttpHandleCreation() ? nullptr : curl_easy_init();
}

}  // namespace httptransfer
