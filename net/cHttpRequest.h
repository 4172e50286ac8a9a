// @file The one-shot web request: a GET or POST on a worker whose result arrives through the global state.
#pragma once

#include <cstddef>
#include <string>

class Q7Thread;
namespace gfx {
class Scheduler;
}

/// The process-wide web request (`sharedRequest`, created on first use, kept until the process ends). One
/// request at a time runs on a worker thread; its result reaches the global state on the main thread:
/// `cGlobal::getRequestWebState` 1 done (the answer in `cGlobal::getRequestWebServerData`), 2 no transfer
/// handle, 3 timed out, 4 any other failure (empty answer). The owner's poll reads it and sets both back.
///
/// Always holds: between a started request and the frame that delivers its result the object is busy;
/// a busy object starts nothing and changes nothing of the running request.
///
/// Points of attention:
/// - A request made while one is busy is refused: `GetRequestHttp` answers `kBusyAnswer` and its caller
///   must not poll (the state it would read belongs to the running request).
/// - Starting a request resets a result nobody took (state 0, empty answer).
/// - The result is published on the main thread at the start of the frame after the transfer ended; the
///   busy indicator of a request made with the show flag is hidden then.
/// - A transfer ends as timed out (state 3) after kTotalTimeoutSeconds, even while the answer trickles in.
/// - Addresses are http or https (redirects from https stay on https); an answer over kMaxAnswerBytes fails.
/// - Main thread only, except the transfer itself.
class cHttpRequest {
public:
    static constexpr long kConnectTimeoutSeconds = 15;
    static constexpr long kLowSpeedLimitBytes = 1;
    static constexpr long kLowSpeedTimeSeconds = 30;
    /// The whole transfer, however slowly the answer keeps coming; past it the request has timed out.
    static constexpr long kTotalTimeoutSeconds = 30;
    static constexpr long kMaxRedirects = 3;
    static constexpr std::size_t kMaxAnswerBytes = 1u << 20;  ///< largest answer text
    /// What GetRequestHttp answers when it refuses a request.
    static constexpr const char* kBusyAnswer = "busy";

    static cHttpRequest* sharedRequest();

    /// Starts a request (URL, body, JSON-header switch, show-indicator flag, POST switch) and answers ""
    /// at once; with the JSON-header switch 1 the three JSON headers are sent, with POST the body is the
    /// POST body (else a GET). While busy: nothing is stored or shown, answers kBusyAnswer.
    std::string GetRequestHttp(std::string url, std::string body, int jsonHeader, bool showIndicator, bool post);
    /// Whether the busy indicator was shown for the current (or last) request.
    bool isShowIndicator() const { return m_showIndicator; }
    /// A request runs or its result has not been published yet.
    bool isBusy() const { return m_busy; }
    /// libcurl's write callback: appends the chunk to the answer (`answer` is a std::string); 0 (the transfer
    /// fails) when the answer would pass kMaxAnswerBytes.
    static std::size_t writeAnswer(char* data, std::size_t size, std::size_t count, void* answer);
    /// Test hook: waits until the worker has ended (its result is then published by the next frame).
    void waitForWorkerForTest();

    cHttpRequest(const cHttpRequest&) = delete;
    cHttpRequest& operator=(const cHttpRequest&) = delete;

private:
    /// The stored parameters the worker reads (written before it starts, untouched while busy).
    struct Request {
        std::string url;      ///< the address
        std::string body;     ///< POST body
        int jsonHeader = 0;   ///< 1: the three JSON headers
        bool post = false;    ///< POST instead of GET
    };

    cHttpRequest() = default;
    ~cHttpRequest();

    static unsigned int Worker(void* self);
    /// One transfer of the stored request: the web state it ends in and the answer text (state 1 only).
    int perform(std::string& answer) const;
    /// Main thread: the result into the global state, the indicator hidden, not busy any more.
    void publish(int state, const std::string& answer);

    bool m_showIndicator = false;         ///< the indicator was shown for the current request
    bool m_busy = false;                  ///< main thread only: started and not yet published
    Q7Thread* m_worker = nullptr;         ///< owned; replaced by the next request once it ended
    gfx::Scheduler* m_mainThread = nullptr;  ///< where the worker posts its result
    Request m_request;                    ///< the current request
};
