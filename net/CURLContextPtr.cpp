// @file A reusable libcurl transfer handle with the time-outs it is created with.
#include "net/CURLContextPtr.h"

#include "net/HttpTransfer.h"

// Hands out one libcurl easy handle, made on the first request and kept until it is released. The
// constructor only stores the limits, and getCtx applies them once, to a new handle. Options that
// callers set later therefore stay on it from one transfer to the next.
CURLContextPtr::CURLContextPtr(int lowSpeedTime, int lowSpeedLimit, int connectTimeout)
    : m_lowSpeedTime(lowSpeedTime), m_lowSpeedLimit(lowSpeedLimit), m_connectTimeout(connectTimeout) {}

CURLContextPtr::~CURLContextPtr() { releaseCtx(); }

CURL* CURLContextPtr::getCtx(bool create) {
    if (m_ctx || !create) return m_ctx;
    CURL* curl = httptransfer::newHandle();
    if (!curl) return nullptr;
    const bool ok =
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_connectTimeout)) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(m_lowSpeedLimit)) == CURLE_OK &&
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, httptransfer::lowSpeedTime(m_lowSpeedTime)) == CURLE_OK;
    // A half-configured handle is never kept: m_ctx stays null and the next call tries again.
    if (!ok) {
        curl_easy_cleanup(curl);
        return nullptr;
    }
    m_ctx = curl;
    return m_ctx;
}

void CURLContextPtr::releaseCtx() {
    if (!m_ctx) return;
    curl_easy_cleanup(m_ctx);
    m_ctx = nullptr;
}
