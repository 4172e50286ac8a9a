// @file Options every HTTP transfer of the client shares: allowed schemes, the test CA and handle creation.
#pragma once

#include <curl/curl.h>

#include <string>

/// Shared settings of the libcurl transfers (web requests, documents, patch files, pictures).
///
/// Points of attention:
/// - The scheme is checked before a transfer starts and again by libcurl on every redirect: an https
///   transfer is never redirected to http.
/// - The test settings come from cJSONScript's transfer test hooks (one place for every transfer).
/// - Safe from any thread.
namespace httptransfer {

/// Which schemes a transfer may use.
enum class Schemes {
    HttpsOnly,    ///< https only, also on redirects
    HttpOrHttps,  ///< http or https; an https address still redirects only to https
};

/// Whether the address starts with an allowed scheme (case-insensitive "https://", or "http://" too).
bool isAllowedUrl(const std::string& url, Schemes schemes);

/// Restricts the protocols of the handle for this address (first request and redirects). False when
/// libcurl refuses an option.
bool restrictSchemes(CURL* curl, const std::string& url, Schemes schemes);

/// The options every transfer shares: no signals, redirects followed (at most `maxRedirects`), failure on
/// HTTP status 400 or more, peer and host verification, the schemes of `restrictSchemes` and the test CA.
/// False when libcurl refuses an option.
bool applyCommonOptions(CURL* curl, const std::string& url, Schemes schemes, long maxRedirects);

/// Applies the test CA bundle when a test (or the desktop run) set one. False when libcurl refuses it.
bool applyTestCertificates(CURL* curl);

/// Peers are verified against the CA bundle `caFile` alone: the system's certificate folder is not searched
/// (each handle would read it while it verifies). False when libcurl refuses an option.
bool trustOnly(CURL* curl, const std::string& caFile);

/// The low-speed time to use: a test's shorter value, else `seconds`.
long lowSpeedTime(long seconds);

/// Runs the transfer of the handle (`curl_easy_perform`). When a test set a stall time in milliseconds, the
/// transfer also times out (CURLE_OPERATION_TIMEDOUT, as libcurl's own low-speed abort) once nothing moved
/// for that long: no connection step, no header and no body byte either way. libcurl's own check counts whole
/// seconds over a window of several, so a body that stalls after its first bytes takes it about seven.
CURLcode perform(CURL* curl);

/// How many transfers are inside `perform` now, on every thread, and how many transfer workers are between
/// their request and their end (a --fast desktop run's frames wait for both).
int running();

/// A worker thread that makes transfers counts in `running` from its request to its end, so the frames of a
/// --fast run also wait for its start and for the work around its transfers (both take wall time, in which an
/// unthrottled run would go through many frames): `workerStarting` before the thread is created, `workerEnded`
/// when it returns or could not start.
void workerStarting();
void workerEnded();

/// The total time in milliseconds a request/answer transfer may take: a test's shorter value, else `seconds`.
long totalTimeMs(long seconds);

/// A new easy handle, or null (also when the probe listener makes creation fail).
CURL* newHandle();

}  // namespace httptransfer
