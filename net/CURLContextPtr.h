// @file A reusable libcurl transfer handle with the time-outs it is created with.
#pragma once

#include <curl/curl.h>

/// One easy handle, created on first use with its connect time-out and low-speed abort, kept until
/// `releaseCtx` or destruction so that the connections of a patch run are reused.
///
/// Points of attention:
/// - Not copyable; used by one thread at a time (the patch worker).
/// - A test's shorter low-speed time (the shared transfer test hooks) replaces the stored one.
class CURLContextPtr {
public:
    /// Low-speed time (seconds), low-speed limit (bytes per second), connect time-out (seconds); no handle yet.
    CURLContextPtr(int lowSpeedTime, int lowSpeedLimit, int connectTimeout);
    ~CURLContextPtr();
    CURLContextPtr(const CURLContextPtr&) = delete;
    CURLContextPtr& operator=(const CURLContextPtr&) = delete;

    /// The handle; when there is none and `create` is set, a new one with the connect time-out, the
    /// low-speed limit and the low-speed time applied. Null when there is none or creation fails.
    CURL* getCtx(bool create);
    /// Cleans up the handle (if any) and forgets it.
    void releaseCtx();

    int getLowSpeedTime() const { return m_lowSpeedTime; }
    int getLowSpeedLimit() const { return m_lowSpeedLimit; }
    int getConnectTimeout() const { return m_connectTimeout; }

private:
    CURL* m_ctx = nullptr;  ///< the handle, owned; null until first asked for
    int m_lowSpeedTime;     ///< seconds below the limit before the abort
    int m_lowSpeedLimit;    ///< bytes per second
    int m_connectTimeout;   ///< seconds
};
