// @file Options every HTTP transfer of the client shares: allowed schemes, the test CA and handle creation.
#include "net/HttpTransfer.h"

#include <strings.h>

#include "core/cJSONScript.h"
#include "core/cProbe.h"

namespace httptransfer {

namespace {

bool startsWith(const std::string& url, const char* prefix) {
    const size_t size = std::char_traits<char>::length(prefix);
    return url.size() > size && ::strncasecmp(url.c_str(), prefix, size) == 0;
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

bool applyCommonOptions(CURL* curl, const std::string& url, Schemes schemes, long maxRedirects) {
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
    if (hooks.caInfo.empty()) return true;
    return curl_easy_setopt(curl, CURLOPT_CAINFO, hooks.caInfo.c_str()) == CURLE_OK;
}

long lowSpeedTime(long seconds) {
    const long test = cJSONScript::getTransferTestHooks().lowSpeedTime;
    return test > 0 ? test : seconds;
}

long totalTimeMs(long seconds) {
    const long test = cJSONScript::getTransferTestHooks().totalTimeMs;
    return test > 0 ? test : seconds * 1000;
}

CURL* newHandle() {
    cProbe::Listener* probe = cProbe::listener();
    return probe && probe->failHttpHandleCreation() ? nullptr : curl_easy_init();
}


}  // namespace httptransfer
