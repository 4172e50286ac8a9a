// @file The machine shared by the account checks.
#include "platform/cAcountCheck.h"

#include <cstring>
#include <vector>

#include "core/cGlobal.h"
#include "core/cJSONScriptLoader.h"
#include "core/cSceneManager.h"
#include "core/cZoneManager.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7Log.h"
#include "net/CCommMsg.h"
#include "net/cHttpRequest.h"
#include "platform/TovikLogAPI.h"
#include "platform/cVelmoraEnum.h"
#include "platform/cVelmoraS.h"

namespace {

// Takes an account check through its numbered states on a repeating update that polls the web
// request and the server-state loader, then pumps the socket while connecting and asking.
// updateState is the gate between steps: it accepts only a higher state and runs that state's
// entry action at once, so polls and socket callbacks can both report an error and only the first
// counts. The web answer passes through cGlobal's request state and data, becomes m_world, and
// with m_region selects the server. The hello message leads to asking; later messages go to the
// subclass. startMachine has to come first, because states 2 and 3 turn into an error without a
// loader and a socket.
constexpr const char* kUpdateKey = "cAcountCheck::update";
constexpr int kConnectTimeoutSeconds = 10;
constexpr int kHelloId = 4000;
constexpr size_t kInflateRoom = 64 * 1024;  ///< the answers of the checks are a few kilobytes

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

}  // namespace

cAcountCheck::~cAcountCheck() {
    // The scheduled lambda holds a bare this, so it has to be gone before the members it uses are
    // freed.
    unscheduleUpdate();
    delete m_socket;
    if (m_loader) m_loader->release();
}

void cAcountCheck::indicator(bool shown) const {
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->BuildIndicator(shown);
}

void cAcountCheck::startMachine(const std::string& playerId, const std::string& region, bool withConnection) {
    m_playerId = playerId;
    m_region = region;
    // Without a connection there is no loader, socket or update; entering state 2 or 3 would then
    // go straight to the error state.
    if (!withConnection) return;
    m_loader = cJSONScriptLoader::create();
    if (m_loader) m_loader->retain();
    m_socket = new clClientSocket(this);
    scheduleUpdate();
}

void cAcountCheck::scheduleUpdate() {
    if (m_scheduled || m_ended) return;
    m_scheduled = true;
    gfx::Director::getInstance()->getScheduler()->schedule([this](float dt) { update(dt); }, this, kPollSeconds,
                                                          gfx::REPEAT_FOREVER, 0.0f, false, kUpdateKey);
}

void cAcountCheck::unscheduleUpdate() {
    if (!m_scheduled) return;
    m_scheduled = false;
    gfx::Director::getInstance()->getScheduler()->unschedule(kUpdateKey, this);
}

void cAcountCheck::end() {
    if (m_ended) return;
    // Set before the socket is closed: a disconnect or error callback raised by Close then finds
    // the check ended, and updateState ignores it.
    m_ended = true;
    unscheduleUpdate();
    if (m_socket) m_socket->Close(false);
}

bool cAcountCheck::sendOwn(const void* data, int length) { return m_socket && m_socket->SendData(data, length); }

void cAcountCheck::updateState(int state) {
    if (m_ended || state <= m_state) return;
    // Stored before the entry action, which may itself call updateState. With no loader, entering
    // 2 moves on to 5 inside this call; storing afterwards would put the state back to 2.
    m_state = state;
    switch (state) {
        case cVelmoraEnum::ACOUNT_STATE_GET_WORLD: enterGetWorld(); break;
        case cVelmoraEnum::ACOUNT_STATE_SERVER_STATE: enterServerState(); break;
        case cVelmoraEnum::ACOUNT_STATE_CONNECT: enterConnect(); break;
        case cVelmoraEnum::ACOUNT_STATE_ASK: onAsk(); break;
        case cVelmoraEnum::ACOUNT_STATE_ERROR: onError(); break;
        default: break;
    }
}

void cAcountCheck::update(float dt) {
    if (m_ended) return;
    // A step may end the check and drop the last outside reference. This one keeps the object, and
    // the socket it deletes, alive until the switch is left.
    gfx::RefPtr<cAcountCheck> keep(this);
    switch (m_state) {
        case cVelmoraEnum::ACOUNT_STATE_GET_WORLD: pollGetWorld(); break;
        case cVelmoraEnum::ACOUNT_STATE_SERVER_STATE: pollServerState(); break;
        case cVelmoraEnum::ACOUNT_STATE_CONNECT:
        case cVelmoraEnum::ACOUNT_STATE_ASK:
            // Counted from enterConnect on, and the step to state 4 does not restart it: 6 s spent
            // connecting leave 9 s for the answer unless the subclass calls resetSilence when it
            // asks. The limit is tested before the socket is pumped.
            m_silence += dt;
            if (m_silence > kSilenceSeconds) {
                updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
            } else if (m_socket) {
                m_socket->Update();
            }
            break;
        default: break;
    }
}

// State 1.
void cAcountCheck::enterGetWorld() {
    m_worldRequestStarted = false;
    cGlobal* g = global();
    if (g->getGetWorldURL().empty()) {
        // With no URL the request is posed as finished with an empty answer, so the next poll
        // takes the same path as for a real one.
        g->setRequestWebState(1);
        g->setRequestWebServerData(std::string());
        m_worldRequestStarted = true;
    } else {
        startWorldRequest();
    }
    if (showsIndicator()) indicator(true);
}

void cAcountCheck::startWorldRequest() {
    cGlobal* g = global();
    const std::string body = g->getGetWorldParam(m_playerId, std::string());
    const std::string answer = cHttpRequest::sharedRequest()->GetRequestHttp(g->getGetWorldURL(), body, 1, false, true);
    // Only a busy refusal leaves the flag false, which makes each following poll try again. The
    // returned text is otherwise unused, as pollGetWorld reads the result from cGlobal.
    m_worldRequestStarted = answer != cHttpRequest::kBusyAnswer;
}

void cAcountCheck::pollGetWorld() {
    if (!m_worldRequestStarted) {
        startWorldRequest();
        return;
    }
    cGlobal* g = global();
    const int web = g->getRequestWebState();
    if (web < 1) return;
    if (showsIndicator()) indicator(false);
    const std::string response = g->getRequestWebServerData();
    // Cleared once the response is copied, since this slot is shared through cGlobal and a later
    // request must not find the old result in it.
    g->setRequestWebState(0);
    g->setRequestWebServerData(std::string());
    if (web == 1) {
        m_world = cVelmoraS::getWorld(response);
        updateState(m_world.empty() ? cVelmoraEnum::ACOUNT_STATE_ERROR : cVelmoraEnum::ACOUNT_STATE_SERVER_STATE);
        return;
    }
    // Both failures end in the error state; only 3 is logged as a timeout, with 6 for the web
    // request where pollServerState uses 7 for the document.
    if (web == 3) TovikLogAPI::getInstance()->AccountTimeOut(6);
    updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
}

// State 2.
void cAcountCheck::enterServerState() {
    if (!m_loader) {
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    m_loader->startLoad(cSingleton<cZoneManager>::sharedClass()->getServerStateURL());
}

void cAcountCheck::pollServerState() {
    if (!m_loader) {
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    const int state = m_loader->getState();
    // The loader's states are compared by order: below STATE_LOADED it is still working, and
    // whatever is not STATE_LOADED after this line counts as failed.
    if (state < cJSONScriptLoader::STATE_LOADED) return;
    if (state == cJSONScriptLoader::STATE_LOADED) {
        // Has to precede the state change, because enterConnect runs inside that updateState call
        // and already queries the zone manager.
        cSingleton<cZoneManager>::sharedClass()->setServerList(*m_loader->getJSONScript());
        updateState(cVelmoraEnum::ACOUNT_STATE_CONNECT);
        return;
    }
    if (state == cJSONScriptLoader::STATE_TIMEOUT) TovikLogAPI::getInstance()->AccountTimeOut(7);
    updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
}

// State 3.
void cAcountCheck::enterConnect() {
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    const cServerState* server = zones->isReviewServer() ? &zones->getReviewServerState()
                                                          : cVelmoraS::getServerState(m_world, std::string(), m_region);
    if (!server || !m_socket) {
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    if (!server->isActive()) {
        // Kept before the error state is entered, so that onError can read it; on the other error
        // paths it stays empty.
        m_maintenanceCode = server->getCode();
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
        return;
    }
    m_serverNum = zones->getServerNum(server->getCode());
    resetSilence();
    if (showsIndicator()) indicator(true);
    const std::string host = server->getIP();
    // Only a result of 0 is acted on here. A successful connection does not change the state
    // either, because state 4 waits for the server's hello message.
    if (m_socket->Connect(host.c_str(), server->getPort(), kConnectTimeoutSeconds, true) == 0)
        updateState(cVelmoraEnum::ACOUNT_STATE_ERROR);
}

void cAcountCheck::onHello() {
    indicator(false);
    updateState(cVelmoraEnum::ACOUNT_STATE_ASK);
}

void cAcountCheck::OnDisConnect(clClientSocket*) { updateState(cVelmoraEnum::ACOUNT_STATE_ERROR); }

void cAcountCheck::OnError(clClientSocket*, _ERROR) { updateState(cVelmoraEnum::ACOUNT_STATE_ERROR); }

void cAcountCheck::OnCompletePacket(clClientSocket*, char* data, int length) {
    if (m_ended || !data || length < CCommMsg::kHeaderSize) return;
    int id = 0;
    int body = 0;
    // The body length in the header must match the received bytes exactly: a header announcing 20
    // needs a length of kHeaderSize + 20, and anything else is dropped silently.
    if (!CCommMsg::CheckInfo(data, &id, &body) || body != length - CCommMsg::kHeaderSize) return;
    // Opened in a copy with room for the inflated body (the socket's buffer is only valid during the call).
    std::vector<char> plain(static_cast<size_t>(length) + kInflateRoom);
    std::memcpy(plain.data(), data, static_cast<size_t>(length));
    // The whole buffer size is passed as room for inflating: a 100-byte message gets 100 + 65536 =
    // 65636 bytes. The result is the opened message's size, and one below the header size means
    // failure.
    const int size = CCommMsg::OpenInPlace(plain.data(), static_cast<int>(plain.size()));
    if (size < CCommMsg::kHeaderSize) {
        Q7Log("cAcountCheck: message %d failed its check; dropped", id);
        return;
    }
    gfx::RefPtr<cAcountCheck> keep(this);
    if (id == kHelloId) {
        onHello();
    } else {
        onMessage(id, plain.data(), size);
    }
}
