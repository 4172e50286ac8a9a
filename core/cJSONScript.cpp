// @file A JSON document downloaded over HTTPS, with the address it came from.
#include "core/cJSONScript.h"

#include <curl/curl.h>

#include <mutex>

#include "core/DataLoadUtil.h"
#include "net/HttpTransfer.h"

namespace {

// Downloads a JSON document with one blocking libcurl request and parses it into the object
// itself. load empties the object, copies the test settings, lets configure prepare a new curl
// handle and runs the transfer; the body gathers in a local string that is parsed only after the
// transfer succeeded. The test settings are one process-wide value guarded by a mutex, so one
// thread may change them while another loads.
std::mutex& hooksMutex() {
    static std::mutex mutex;
    return mutex;
}

// The caller must hold hooksMutex for as long as it uses the returned reference.
cJSONScript::TransferTestHooks& hooks() {
    static cJSONScript::TransferTestHooks value;
    return value;
}

/// Ends the transfer once the abort flag it is given is set.
int AbortWhenAsked(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes libcurl give up with CURLE_ABORTED_BY_CALLBACK, which load reports as
    // LOAD_FAILED.
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

/// Applies the transfer options of a document download; false when one is refused.
bool configure(CURL* curl, const std::string& url, std::string* buffer, const cJSONScript::TransferTestHooks& test,
               const std::atomic<bool>* abort) {
    // A test value of 5 gives 5 seconds; 0 or a negative value falls back to 30.
    const long lowSpeedTime = test.lowSpeedTime > 0 ? test.lowSpeedTime : cJSONScript::kLowSpeedTimeSeconds;
    bool ok = true;
    // The chain stops at the first refused option, and load then fails without starting a
    // transfer. Numbers are passed as long because curl_easy_setopt is variadic and cannot convert
    // them.
    ok = ok && curl_easy_setopt(curl, CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &write_JSONScriptData) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEDATA, static_cast<void*>(buffer)) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, cJSONScript::kConnectTimeoutSeconds) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, cJSONScript::kLowSpeedLimitBytes) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, lowSpeedTime) == CURLE_OK;
    // Keeps libcurl from using signals, which do not suit a transfer on a worker thread.
    ok = ok && curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_MAXREDIRS, cJSONScript::kMaxRedirects) == CURLE_OK;
    // Turns an HTTP status of 400 or above into a transfer error, so its error page is not parsed
    // as the document.
    ok = ok && curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok = ok && httptransfer::restrictSchemes(curl, url, httptransfer::Schemes::HttpsOnly);
    if (ok && !test.caInfo.empty()) ok = httptransfer::trustOnly(curl, test.caInfo);
    if (ok && abort) {
        // libcurl calls the progress function only while NOPROGRESS is 0, so the abort needs all
        // three options.
        ok = curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AbortWhenAsked) == CURLE_OK &&
             curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abort)) == CURLE_OK &&
             curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
    }
    return ok;
}

}  // namespace

cJSONScript::cJSONScript() = default;

cJSONScript::~cJSONScript() = default;

void cJSONScript::setTransferTestHooks(const TransferTestHooks& value) {
    std::lock_guard<std::mutex> lock(hooksMutex());
    hooks() = value;
}

void cJSONScript::clearTransferTestHooks() { setTransferTestHooks(TransferTestHooks()); }

cJSONScript::TransferTestHooks cJSONScript::getTransferTestHooks() {
    std::lock_guard<std::mutex> lock(hooksMutex());
    return hooks();
}

int cJSONScript::load(const std::atomic<bool>* abort) {
    clear();
    if (m_url.empty()) return LOAD_FAILED;
    CURL* curl = curl_easy_init();
    if (!curl) return LOAD_FAILED;

    std::string buffer;
    const TransferTestHooks test = getTransferTestHooks();
    const CURLcode result =
        configure(curl, m_url, &buffer, test, abort) ? httptransfer::perform(curl) : CURLE_FAILED_INIT;
    curl_easy_cleanup(curl);

    if (result == CURLE_OPERATION_TIMEDOUT || result == CURLE_FTP_ACCEPT_TIMEOUT) return LOAD_TIMEOUT;
    if (result != CURLE_OK) return LOAD_FAILED;
    if (!parse(buffer.c_str())) {
        clear();
        return LOAD_FAILED;
    }
    return LOAD_OK;
}

std::string cJSONScript::getPath() const {
    // The query goes first so that a slash inside it is not taken for a path separator:
    // dir/a/list.json?v=1/2 becomes dir/a/list.json, then dir/a.
    std::string path = m_url.substr(0, m_url.find('?'));
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) path.erase(slash);
    return path;
}
