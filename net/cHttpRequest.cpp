// @file The one-shot web request: a GET or POST on a worker whose result arrives through the global state.
#include "net/cHttpRequest.h"

#include <curl/curl.h>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7Thread.h"
#include "net/HttpTransfer.h"

namespace {

cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }

}  // namespace

// libcurl counts any return other than the offered byte count as a write error, so a refused chunk
// ends the transfer and `perform` answers state 4.
size_t cHttpRequest::writeAnswer(char* data, size_t size, size_t count, void* answer) {
    if (!data || !answer || size == 0) return 0;
    // Dividing first keeps `size * count` below from overflowing. The cap counts the whole answer:
    // with 1,048,000 bytes held, a chunk of 1,000 would reach 1,049,000, over 1,048,576, and is
    // refused; an answer of exactly the cap passes.
    if (count > kMaxAnswerBytes / size) return 0;
    const size_t bytes = size * count;
    std::string& text = *static_cast<std::string*>(answer);
    if (text.size() + bytes > kMaxAnswerBytes) return 0;  // too long: the transfer fails
    text.append(data, bytes);
    return bytes;
}

cHttpRequest* cHttpRequest::sharedRequest() {
    static cHttpRequest instance;
    return &instance;
}

cHttpRequest::~cHttpRequest() { delete m_worker; }

std::string cHttpRequest::GetRequestHttp(std::string url, std::string body, int jsonHeader, bool showIndicator,
                                         bool post) {
    // Tested before anything is touched: the worker reads `m_request` without a lock, so no field
    // may change while it runs.
    if (m_busy) {
        Q7Log("cHttpRequest: a request is still running; %s refused", url.c_str());
        return kBusyAnswer;
    }
    delete m_worker;  // ended: its result was published
    m_worker = nullptr;
    m_showIndicator = showIndicator;
    if (showIndicator) {
        if (cSceneManager* scenes = Scenes()) scenes->BuildIndicator(true);
    }
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Cleared before the worker starts, so a poll can't take the previous request's result for
    // this one.
    global->setRequestWebState(0);
    global->setRequestWebServerData(std::string());

    m_request.url = std::move(url);
    m_request.body = std::move(body);
    m_request.jsonHeader = jsonHeader;
    m_request.post = post;
    // Fetched here on the main thread; the worker uses only the stored pointer.
    m_mainThread = gfx::Director::getInstance()->getScheduler();
    // Set before the start, because the failure path below calls `publish` directly and that must
    // leave the flag false.
    m_busy = true;
    m_worker = new Q7Thread();
    httptransfer::workerStarting();
    // If no thread starts, nobody else would report back: the `workerStarting` call is paired off
    // here and state 4 is published at once. The caller still gets "" and learns of the failure
    // from its poll.
    if (!m_worker->CreateThread(&cHttpRequest::Worker, this)) {
        httptransfer::workerEnded();
        publish(4, std::string());
    }
    return std::string();
}

void cHttpRequest::waitForWorkerForTest() {
    if (m_worker) m_worker->Join();
}

// Runs on the worker thread. It touches no global state itself: `perform` only reads the stored
// request, and the result travels to `publish` through the scheduler.
unsigned int cHttpRequest::Worker(void* self) {
    cHttpRequest* request = static_cast<cHttpRequest*>(self);
    std::string answer;
    const int state = request->perform(answer);
    // State and answer are captured by value, since the locals are gone by the time the main
    // thread runs the step.
    request->m_mainThread->performOnMainThread([request, state, answer]() { request->publish(state, answer); });
    httptransfer::workerEnded();
    return 0;
}

int cHttpRequest::perform(std::string& answer) const {
    const Request& request = m_request;
    if (!httptransfer::isAllowedUrl(request.url, httptransfer::Schemes::HttpOrHttps)) {
        Q7Log("cHttpRequest: refused address %s (http or https only)", request.url.c_str());
        return 4;
    }
    CURL* curl = httptransfer::newHandle();
    if (!curl) return 2;
    curl_slist* headers = nullptr;
    if (request.jsonHeader == 1) {
        headers = curl_slist_append(headers, "Accept: application/json");
        headers = curl_slist_append(headers, "Content-Type: application/json");
        headers = curl_slist_append(headers, "charsets: utf-8");
    }
    std::string received;  // the answer, at most kMaxAnswerBytes
    // Once one option fails, `ok` skips the remaining ones and the transfer; the result is then
    // CURLE_FAILED_INIT, which ends as state 4.
    bool ok = true;
    if (headers) ok = curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    if (request.post) {
        // The explicit size lets a body with zero bytes go out whole; without it libcurl would
        // measure the text with strlen.
        ok = ok && curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size())) == CURLE_OK;
        // libcurl keeps this pointer and does not copy the body. `m_request` stays unchanged while
        // busy, so the text outlives the transfer.
        ok = ok && curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str()) == CURLE_OK;
    } else {
        ok = ok && curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    }
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &cHttpRequest::writeAnswer) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEDATA, static_cast<void*>(&received)) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedLimitBytes) == CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, httptransfer::lowSpeedTime(kLowSpeedTimeSeconds)) ==
                   CURLE_OK;
    ok = ok && curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, httptransfer::totalTimeMs(kTotalTimeoutSeconds)) == CURLE_OK;
    ok = ok && httptransfer::applyCommonOptions(curl, request.url, httptransfer::Schemes::HttpOrHttps, kMaxRedirects);
    const CURLcode result = ok ? httptransfer::perform(curl) : CURLE_FAILED_INIT;
    curl_easy_cleanup(curl);
    // The header list must live until the transfer is over, so it is freed after the handle; a
    // null list is fine.
    curl_slist_free_all(headers);

    if (result == CURLE_OK) {
        // Only a finished transfer hands over its text; a partial answer stays in `received` and
        // is dropped.
        answer = std::move(received);
        return 1;
    }
    Q7Log("cHttpRequest: %s failed (%d)", request.url.c_str(), static_cast<int>(result));
    if (result == CURLE_OPERATION_TIMEDOUT || result == CURLE_FTP_ACCEPT_TIMEOUT) return 3;
    return 4;
}

// The only place that ends the busy state, reached from the worker's posted step or from a failed
// thread start.
void cHttpRequest::publish(int state, const std::string& answer) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setRequestWebServerData(state == 1 ? answer : std::string());
    global->setRequestWebState(state);
    m_busy = false;
    if (m_showIndicator) {
        if (cSceneManager* scenes = Scenes()) scenes->BuildIndicator(false);
    }
}
