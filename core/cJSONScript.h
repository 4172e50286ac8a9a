// @file A JSON document downloaded over HTTPS, with the address it came from.
#pragma once

#include <atomic>
#include <string>

#include "ui/cJSONObject.h"

/// A parsed JSON document plus the address it is loaded from.
///
/// Owned by its loader (cJSONScriptLoader) or by whoever calls load() directly. load() performs one
/// blocking HTTP GET with libcurl (meant for a worker thread) and parses the answer.
///
/// Always holds: after load() answered LOAD_OK the object holds the parsed document; after any other
/// answer it holds nothing.
///
/// --- Points of attention ---
/// - load() blocks for as long as the transfer takes (up to the connect and low-speed time-outs).
/// - Only https is fetched, also on redirects (any other address fails).
/// - Peer certificate and host name are always verified against the system store; only the test
///   hooks below can point the transfer at another CA bundle or shorten the stall time-out.
/// - The address is used as given (no encoding happens here).
class cJSONScript : public cJSONObject {
public:
    /// Results of load().
    enum eLoadResult {
        LOAD_OK = 0,       ///< downloaded and parsed
        LOAD_TIMEOUT = 1,  ///< the transfer timed out (connect, accept or low-speed abort)
        LOAD_FAILED = 2,   ///< any other failure: no address, transfer error, HTTP error, bad JSON
    };

    /// Settings that only tests change (the production values are the defaults).
    struct TransferTestHooks {
        std::string caInfo;     ///< CA bundle file for peer verification; "" = system store
        long lowSpeedTime = 0;  ///< seconds below 1 byte/s before the abort; 0 = the configured 30 s
        /// Milliseconds in which nothing moves before a transfer times out; 0 = no such check (see
        /// `httptransfer::perform`).
        long stallMilliseconds = 0;
        long totalTimeMs = 0;   ///< milliseconds a web request may take in all; 0 = its configured limit
    };

    cJSONScript();
    ~cJSONScript() override;

    void setURL(const std::string& url) { m_url = url; }
    const std::string& getURL() const { return m_url; }

    /// One GET of the address and a parse of the answer: LOAD_OK, LOAD_TIMEOUT or LOAD_FAILED. When
    /// `abort` is given and becomes true (from any thread), the transfer ends within about a second
    /// (LOAD_FAILED).
    int load(const std::atomic<bool>* abort = nullptr);

    /// The address without its query (from the first '?') and without its last path segment (from
    /// the last '/'); the address unchanged when it has no '/'.
    std::string getPath() const;

    /// Test hook: replaces the transfer test settings (any thread; read once at the start of load()).
    static void setTransferTestHooks(const TransferTestHooks& hooks);
    /// Test hook: back to the production settings.
    static void clearTransferTestHooks();
    static TransferTestHooks getTransferTestHooks();

    /// Connect time-out, low-speed limit and time, redirect limit of the transfer.
    static const long kConnectTimeoutSeconds = 30;
    static const long kLowSpeedLimitBytes = 1;
    static const long kLowSpeedTimeSeconds = 30;
    static const long kMaxRedirects = 3;

private:
    std::string m_url;  ///< the address the document is loaded from
};
