// @file Tests of the one-shot web request against the local HTTPS server.
#include "net/cHttpRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/cGlobal.h"
#include "host/engine/EngineTestHooks.h"
#include "net/HttpTestFixture.h"
#include "ui/cJSONObject.h"
#include "support/ProbeRecorder.h"

namespace {

// Sends requests to a local server and checks the result that arrives in the global object as a
// state and an answer text. A worker does the transfer, and the next frame on the main thread
// publishes its result, so the helpers wait for the worker, step a frame and then take the result.
// The request object and the global state are shared by all tests, so each result has to be taken
// and set back before the next one is judged.
class cHttpRequestTest : public net_test::HttpFixture {
protected:
    void TearDown() override {
        // Lets a transfer that is still running end while the fixture is intact, and only then
        // tears the fixture down.
        finish();
        HttpFixture::TearDown();
    }

    static cHttpRequest* request() { return cHttpRequest::sharedRequest(); }
    static cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

    /// Lets the worker end and the next frame publish its result.
    static void finish() {
        // The order matters: a frame stepped before the worker has ended would find no result to
        // publish.
        request()->waitForWorkerForTest();
        gfx::test::stepFrame(0.02f);
    }
    /// What the owner's poll does: reads the state and answer and sets both back.
    static int take(std::string* answer = nullptr) {
        const int state = global()->getRequestWebState();
        if (answer) *answer = global()->getRequestWebServerData();
        // Both values are set back after reading, so a later take() cannot mistake this result for
        // its own.
        global()->setRequestWebState(0);
        global()->setRequestWebServerData(std::string());
        return state;
    }
    static int run(const std::string& url, std::string* answer = nullptr, int jsonHeader = 0, bool post = false,
                   const std::string& body = std::string()) {
        // An empty return means that the request was accepted; its outcome comes later through the
        // global state. The fourth argument asks for the waiting indicator, which is left off
        // here.
        EXPECT_EQ(request()->GetRequestHttp(url, body, jsonHeader, false, post), "");
        finish();
        return take(answer);
    }
    // The child pointer becomes true when a child with the indicator's tag exists in the lobby
    // scene.
    bool indicatorShown() { return recording(SCENE_LOBBY)->getChildByTag(cSceneManager::kTagWaitingIndicator); }
};

TEST_F(cHttpRequestTest, ReportsEachOutcomeThroughTheGlobalState) {
    // The states seen here are 1 for an answer taken, 3 for a timeout and 4 for other failures,
    // among them HTTP errors, refused schemes, certificate mismatches and oversized answers. State
    // 2 is checked after the loop.
    const struct {
        const char* name;
        std::string url;
        int state;
    } rows[] = {
        {"document", server().url("/doc.json"), 1},
        {"three redirects", server().url("/redirect/3"), 1},
        {"plain http is a scheme of web requests", server().httpUrl("/doc.json"), 1},
        {"a fourth redirect", server().url("/redirect/4"), 4},
        {"404", server().url("/missing"), 4},
        {"500", server().url("/status/500"), 4},
        {"stalled server", server().url("/stall"), 3},
        {"https redirected to http", server().url("/to-http/doc.json"), 4},
        {"another scheme", "file:///etc/hostname", 4},
        {"answer over the size limit", server().url("/big/" + std::to_string(cHttpRequest::kMaxAnswerBytes + 1)), 4},
        {"certificate for another host", server().wrongNameUrl("/doc.json"), 4},
    };
    for (const auto& row : rows) {
        // The preset text shows that a failed request really delivers an empty answer and does not
        // just leave the variable alone.
        std::string answer = "left over";
        EXPECT_EQ(run(row.url, &answer), row.state) << row.name;
        if (row.state == 1) {
            cJSONObject document;
            std::string name;
            // The answer must parse and hold the expected name; the state alone would not show a
            // cut or wrong document.
            EXPECT_TRUE(document.parse(answer.c_str()) && document.getParamString("name", name) && name == "doc")
                << row.name;
        } else {
            EXPECT_EQ(answer, "") << row.name;
        }
    }
    std::string answer;
    // The limit is inclusive: exactly kMaxAnswerBytes gives state 1, while one byte more gave
    // state 4 in the table above.
    EXPECT_EQ(run(server().url("/big/" + std::to_string(cHttpRequest::kMaxAnswerBytes)), &answer), 1);
    EXPECT_EQ(answer.size(), cHttpRequest::kMaxAnswerBytes) << "an answer of exactly the limit is taken";
    // Makes the creation of the transfer handle fail, so state 2 comes up although the address is
    // the one that worked in the first row.
    testprobe::setHttpHandleCreationFails(true);
    EXPECT_EQ(run(server().url("/doc.json")), 2) << "no transfer handle";
    EXPECT_TRUE(logged("cHttpRequest: ")) << "failures are logged";
}

TEST_F(cHttpRequestTest, AnAnswerThatTricklesInTimesOutAfterTheTotalTime) {
    // Ten bytes a second passes the low-speed limit for ever: only the total time ends the transfer.
    net_test::trustSuiteCA("ca.pem", 1, 1500);
    // A steady clock is used because a change of the system time must not affect the measured
    // duration.
    const auto start = std::chrono::steady_clock::now();
    std::string answer = "left over";
    EXPECT_EQ(run(server().url("/trickle/100"), &answer, 1, true, "{}"), 3) << "timed out";
    EXPECT_EQ(answer, "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(run(server().url("/doc.json")), 1) << "the next request runs as usual";
}

TEST_F(cHttpRequestTest, JsonHeadersAndPostBodyOnlyWhenAsked) {
    std::string answer;
    // The server's answer describes the request it received, so the method, body and headers are
    // checked as they arrived and not as the client set them.
    ASSERT_EQ(run(server().url("/echo"), &answer, 1, true, "{\"world\":3}"), 1);
    cJSONObject echo;
    ASSERT_TRUE(echo.parse(answer.c_str()));
    std::string method, body, accept, type, charsets;
    cJSONObject headers;
    ASSERT_TRUE(echo.getParamObject("headers", headers));
    EXPECT_TRUE(echo.getParamString("method", method) && method == "POST");
    EXPECT_TRUE(echo.getParamString("body", body) && body == "{\"world\":3}");
    EXPECT_TRUE(headers.getParamString("accept", accept) && accept == "application/json");
    EXPECT_TRUE(headers.getParamString("content-type", type) && type == "application/json");
    EXPECT_TRUE(headers.getParamString("charsets", charsets) && charsets == "utf-8");

    // The same variables are used again, so the method must really be replaced by GET to pass.
    ASSERT_EQ(run(server().url("/echo?x=1"), &answer, 0, false), 1);
    cJSONObject plain;
    cJSONObject plainHeaders;
    ASSERT_TRUE(plain.parse(answer.c_str()) && plain.getParamObject("headers", plainHeaders));
    EXPECT_TRUE(plain.getParamString("method", method) && method == "GET");
    // A false return means the header is absent, so the old text left in the variable does not
    // matter.
    EXPECT_FALSE(plainHeaders.getParamString("charsets", charsets));
    EXPECT_FALSE(plainHeaders.getParamString("content-type", type));
    // An accept header is still sent without the JSON option, but not with the JSON type.
    EXPECT_TRUE(plainHeaders.getParamString("accept", accept) && accept != "application/json");
}

TEST_F(cHttpRequestTest, TheResultArrivesOnTheMainThreadWithTheNextFrame) {
    // Calls the request directly instead of through run(), which would step the frame and hide the
    // time between the worker's end and the publishing.
    ASSERT_EQ(request()->GetRequestHttp(server().url("/doc.json"), "", 0, true, false), "");
    EXPECT_TRUE(indicatorShown());
    EXPECT_TRUE(request()->isShowIndicator());
    request()->waitForWorkerForTest();
    EXPECT_EQ(global()->getRequestWebState(), 0) << "the worker has ended but publishes nothing itself";
    // The request stays busy until the frame has published, so no new one can start while a result
    // is still pending.
    EXPECT_TRUE(request()->isBusy());
    gfx::test::stepFrame(0.02f);
    EXPECT_EQ(global()->getRequestWebState(), 1);
    EXPECT_FALSE(request()->isBusy());
    EXPECT_FALSE(indicatorShown()) << "hidden with the result";
    take();
}

TEST_F(cHttpRequestTest, ASecondRequestWhileOneRunsIsRefusedAndNeverGetsTheFirstResult) {
    // The stalled address keeps the first request running while the second one is tried.
    ASSERT_EQ(request()->GetRequestHttp(server().url("/stall"), "", 1, true, false), "");
    // The second call differs in body, headers, indicator and method. If it were stored before
    // being refused, the indicator flag checked below would turn false.
    EXPECT_EQ(request()->GetRequestHttp(server().url("/doc.json"), "second", 0, false, true),
              cHttpRequest::kBusyAnswer);
    EXPECT_TRUE(request()->isShowIndicator()) << "the running request keeps its flag";
    EXPECT_TRUE(logged("refused"));
    finish();
    EXPECT_EQ(take(), 3) << "the running request's own result: the stalled transfer timed out";
    EXPECT_FALSE(indicatorShown());

    // A result nobody took does not reach the next request's owner.
    global()->setRequestWebState(1);
    global()->setRequestWebServerData("stale");
    ASSERT_EQ(request()->GetRequestHttp(server().url("/missing"), "", 0, false, false), "");
    // Starting a request clears both values at once, before any frame, so an owner that polls
    // early sees 0 and not the stale 1.
    EXPECT_EQ(global()->getRequestWebState(), 0);
    EXPECT_EQ(global()->getRequestWebServerData(), "");
    finish();
    EXPECT_EQ(take(), 4);
}

}  // namespace
