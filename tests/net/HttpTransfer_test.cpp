// @file Tests of the shared transfer run: the stall watch a test can set, against the local HTTPS server.
#include "net/HttpTransfer.h"

#include <gtest/gtest.h>

#include <string>

#include "net/HttpTestFixture.h"

namespace {

// Drives single GET requests through the shared transfer code and checks the libcurl result, the
// body received and the count of running transfers. `get` builds a fresh handle for each request,
// applies the common options and runs it; `append` collects the body and samples the running count
// in mid-transfer. Stall time and trusted CA come from test hooks, which are set before each
// request because they persist from one row to the next.
class HttpTransferTest : public net_test::HttpFixture {
protected:
    /// One GET of the address through `httptransfer::perform`: its result, and the body in `body`.
    static CURLcode get(const std::string& url, std::string* body) {
        CURL* curl = httptransfer::newHandle();
        // Set-up trouble is reported as CURLE_FAILED_INIT, a result no row expects, so it cannot
        // pass for the outcome of a transfer.
        if (!curl) return CURLE_FAILED_INIT;
        // The chain stops at the first option that fails, and the transfer then does not start.
        bool ok = curl_easy_setopt(curl, CURLOPT_URL, url.c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &append) == CURLE_OK;
        ok = ok && curl_easy_setopt(curl, CURLOPT_WRITEDATA, static_cast<void*>(body)) == CURLE_OK;
        ok = ok && httptransfer::applyCommonOptions(curl, url, httptransfer::Schemes::HttpsOnly, 3);
        const CURLcode result = ok ? httptransfer::perform(curl) : CURLE_FAILED_INIT;
        curl_easy_cleanup(curl);
        return result;
    }
    // libcurl takes a return value other than the number of bytes offered as a write error and
    // aborts the transfer, so the full `size * count` has to be returned.
    static size_t append(char* data, size_t size, size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, size * count);
        runningWhileWriting() = httptransfer::running();
        return size * count;
    }
    /// `httptransfer::running()` as the last body write saw it.
    static int& runningWhileWriting() {
        // Starts at -1, which no running count can be, to show that no body write has happened
        // yet.
        static int s_running = -1;
        return s_running;
    }
};

TEST_F(HttpTransferTest, TheStallWatchEndsOnlyTransfersInWhichNothingMoves) {
    put("w.txt", std::string(5000, 'w'));
    const struct {
        const char* name;
        const char* path;
        long stallMilliseconds;
        CURLcode result;
    } rows[] = {
        {"a whole file", "/files/w.txt", 300, CURLE_OK},
        {"a pause shorter than the stall time", "/slow/100/w.txt", 400, CURLE_OK},
        {"a body that stops half-way", "/stallbody/w.txt", 300, CURLE_OPERATION_TIMEDOUT},
        {"a server that never answers", "/stall", 300, CURLE_OPERATION_TIMEDOUT},
        {"an HTTP error passes through", "/status/404", 300, CURLE_HTTP_RETURNED_ERROR},
        {"no watch: a plain run", "/files/w.txt", 0, CURLE_OK},
    };
    for (const auto& row : rows) {
        // The watch measures a pause, not the whole transfer: /slow/100 passes under a 400 ms
        // watch, while a body that stops for good is ended after 300 ms.
        net_test::stallAfter(row.stallMilliseconds);
        std::string body;
        EXPECT_EQ(get(server().url(row.path), &body), row.result) << row.name;
        // A transfer that timed out may have delivered part of its body, so the text is compared
        // only after success.
        if (row.result == CURLE_OK) {
            EXPECT_EQ(body, std::string(5000, 'w')) << row.name;
        }
    }
}

TEST_F(HttpTransferTest, ATransferCountsAsRunningFromItsStartToItsEndHoweverItEnds) {
    put("r.txt", std::string(3000, 'r'));
    const struct {
        const char* name;
        const char* path;
        long stallMilliseconds;
        CURLcode result;
    } rows[] = {
        {"a plain run", "/files/r.txt", 0, CURLE_OK},
        {"a watched run", "/files/r.txt", 300, CURLE_OK},
        {"a watched run that times out", "/stallbody/r.txt", 300, CURLE_OPERATION_TIMEDOUT},
        {"an HTTP error", "/status/404", 0, CURLE_HTTP_RETURNED_ERROR},
    };
    for (const auto& row : rows) {
        net_test::stallAfter(row.stallMilliseconds);
        runningWhileWriting() = -1;
        std::string body;
        EXPECT_EQ(httptransfer::running(), 0) << row.name;
        EXPECT_EQ(get(server().url(row.path), &body), row.result) << row.name;
        // The count is sampled in the write callback, so a row without a body, such as the 404,
        // has no sample to check.
        if (!body.empty()) {
            EXPECT_EQ(runningWhileWriting(), 1) << row.name << ": while its body came";
        }
        EXPECT_EQ(httptransfer::running(), 0) << row.name << ": after it";
    }
}

// A named CA bundle is the only trust: its peer passes, and the same handle set-up still refuses a peer it did
// not sign, a certificate for another host and, without the bundle, the test CA that the system lacks.
TEST_F(HttpTransferTest, ANamedCaIsTheOnlyTrustAndUntrustedPeersAreStillRefused) {
    put("t.txt", "trusted");
    const struct {
        const char* name;
        const char* caFile;  ///< null: the system store
        bool wrongName;
        CURLcode result;
    } rows[] = {
        {"the peer the bundle signed", "ca.pem", false, CURLE_OK},
        {"a peer of another CA", "otherca.pem", false, CURLE_PEER_FAILED_VERIFICATION},
        {"a certificate for another host", "ca.pem", true, CURLE_PEER_FAILED_VERIFICATION},
        {"no bundle: the system store lacks the test CA", nullptr, false, CURLE_PEER_FAILED_VERIFICATION},
        {"the bundle again after the refusals", "ca.pem", false, CURLE_OK},
    };
    for (const auto& row : rows) {
        // Trust is set anew for each row. The last row repeats the first to show that the refusals
        // in between leave nothing behind that blocks a good peer.
        trustTestCA(row.caFile);
        std::string body;
        const std::string url = row.wrongName ? server().wrongNameUrl("/files/t.txt") : server().url("/files/t.txt");
        EXPECT_EQ(get(url, &body), row.result) << row.name;
        // A refused peer must not deliver a single byte: the handshake fails before the request is
        // sent.
        EXPECT_EQ(body, row.result == CURLE_OK ? "trusted" : "") << row.name;
    }
}

}  // namespace
