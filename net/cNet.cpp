// @file The network client: connections, the receive pump, sending and the waiting indicator.
#include "net/cNet.h"

#include <cstring>

#include "core/IStoryModeServices.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cFriendInfo.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7Log.h"
#include "net/CCommMsg.h"
#include "net/cRequestWriter.h"
#include "net/cStaticScheduler.h"
#include "text/SaturatingMath.h"

namespace {

cSceneManager* sceneManager() { return cSingleton<cSceneManager>::getInstance(); }

gfx::Scheduler* scheduler() { return gfx::Director::getInstance()->getScheduler(); }

/// The message id at header offset 2 (signed 16-bit), 0 for a buffer shorter than a header.
int16_t headerId(const void* message, int length) {
    // 0 doubles as "no id"; `processPacket` ignores ids below 1.
    if (!message || length < CCommMsg::kHeaderSize) return 0;
    // Copied bytewise because the message pointer need not be aligned for a 16-bit read.
    int16_t id = 0;
    std::memcpy(&id, static_cast<const char*>(message) + 2, sizeof(id));
    return id;
}

}  // namespace

cNet::cNet() { m_ReadBuffer.Init(kRingSize); }

cNet::~cNet() {
    cCallTrace::record("~cNet");
    // Each queued entry holds a reference that is given back here.
    for (cFriendInfo* entry : m_FriendQueue) entry->release();
    m_FriendQueue.clear();
    m_pMasterSocket.reset();
    m_pGameSocket.reset();
    // Both scheduled ticks call into this object, so they must be gone before it is.
    scheduler()->unscheduleAllForTarget(static_cast<gfx::Ref*>(this));
}

// --- lifecycle ---

void cNet::startPacketProcess() {
    // Starts from zeroed times and counters, then schedules two ticks: the pump on every frame
    // (interval 0) and the one-second clock that drives `m_nTotalTickCount` and the waiting
    // countdown.
    cCallTrace::record("cNet::startPacketProcess");
    ++m_startPacketProcessCount;
    m_ReadBuffer.Init(kRingSize);
    m_nRecvTime = 0;
    m_nSendTime = 0;
    m_nLastHeartBeatSendTime = 0;
    m_nTotalTickCount = 0;
    stopTimeOutProcess();
    gfx::Scheduler* clock = scheduler();
    clock->schedule(schedule_selector(cNet::updatePorcessPacket), this, 0.0f, gfx::REPEAT_FOREVER, 0.0f, false);
    clock->schedule(schedule_selector(cNet::updateOneScePorcessPacket), this, 1.0f, gfx::REPEAT_FOREVER, 0.0f,
                    false);
}

// Stops only the pump. The one-second tick goes on, so the tick count and the waiting countdown
// keep running.
void cNet::stopPacketProcess() { scheduler()->unschedule(schedule_selector(cNet::updatePorcessPacket), this); }

void cNet::updatePorcessPacket(float dt) {
    (void)dt;
    // The sockets run first, so a message they complete now can be handled in the same tick.
    // `processPacketCallback` takes at most one message, so a burst is spread over several frames.
    if (m_pMasterSocket) m_pMasterSocket->Update();
    if (m_pGameSocket) m_pGameSocket->Update();
    processPacketCallback();
}

void cNet::updateOneScePorcessPacket(float dt) {
    (void)dt;
    // This count is the clock behind `m_nSendTime` and `m_nRecvTime`: both are in ticks since
    // `startPacketProcess`, not in server time.
    ++m_nTotalTickCount;
    // Counts down once a second and acts only on reaching 0: a counter of 3 hides the indicator on
    // the third tick. At 0 it rests, so the hide is not repeated.
    if (m_nWaitingCounter > 0) {
        --m_nWaitingCounter;
        if (m_nWaitingCounter == 0) {
            HideIndicator(-1);
            stopTimeOutProcess();
        }
    }
}

// --- connections ---

void cNet::connectToMaster(const char* host, unsigned short port) {
    // The master connection always gets a fresh socket object, whereas `connectToGameServer`
    // reuses an existing one.
    deleteSocket(m_pMasterSocket);
    m_pMasterSocket.reset(new clProxySocket(this));
    m_pMasterSocket->Connect(host, port, kConnectTimeout, true);
}

void cNet::connectToGameServer(const char* host, unsigned short port) {
    if (!m_pGameSocket) m_pGameSocket.reset(new clProxySocket(this));
    m_pGameSocket->Connect(host, port, kConnectTimeout, true);
}

bool cNet::checkMasterScoket() {
    // The simulated flag counts only while there is no socket object. A real socket that is still
    // connecting answers false even with the flag set.
    if (m_pMasterSocket && m_pMasterSocket->IsConnected()) return true;
    return !m_pMasterSocket && m_bFakeMasterConnected;
}

bool cNet::checkServerScoket() {
    if (m_pGameSocket && m_pGameSocket->IsConnected()) return true;
    return !m_pGameSocket && m_bFakeServerConnected;
}

void cNet::deleteSocket(std::unique_ptr<clProxySocket>& socket) {
    if (!socket) return;
    socket->Close();  // without notice
    socket.reset();
}

void cNet::closeMasterServerSocket() {
    cCallTrace::record("cNet::closeMasterServerSocket");
    // The send and receive times are shared by both connections, so closing either one resets
    // them.
    m_nRecvTime = 0;
    m_nSendTime = 0;
    deleteSocket(m_pMasterSocket);
    m_bFakeMasterConnected = false;
}

void cNet::closeGameServerSocket() {
    cCallTrace::record("cNet::closeGameServerSocket");
    m_nRecvTime = 0;
    m_nSendTime = 0;
    deleteSocket(m_pGameSocket);
    m_bFakeServerConnected = false;
}

bool cNet::CloseAllSocket(bool emptyRing) {
    cCallTrace::record("cNet::CloseAllSocket");
    ++m_closeAllCount;
    if (cStaticScheduler* watch = cSingleton<cStaticScheduler>::getInstance()) watch->Stop();
    // Must be worked out before the sockets and flags are cleared, or the answer would always be
    // false. Simulated connections count as existing too.
    const bool existed = m_pMasterSocket || m_pGameSocket || m_bFakeMasterConnected || m_bFakeServerConnected;
    deleteSocket(m_pMasterSocket);
    deleteSocket(m_pGameSocket);
    m_bFakeMasterConnected = false;
    m_bFakeServerConnected = false;
    // Without this, messages already received stay in the ring and the pump still delivers them
    // after the close.
    if (emptyRing) m_Ring.Empty();
    return existed;
}

void cNet::ForceCloseAllSocket() {
    // The box appears only when something was closed, so a second call in a row stays silent. The
    // ring is kept.
    if (CloseAllSocket(false)) ShowMessageBoxDisconnect(2, 0);
}

// --- sending ---

namespace {
bool recordingSent = false;  ///< the switch of `cNet::setRecordSent`
}  // namespace

void cNet::setRecordSent(bool record) { recordingSent = record; }

bool cNet::recordsSent() { return recordingSent; }

void cNet::recordSent(int id, bool master, const void* message, int length) {
    // The switch is one for the whole process, while the list belongs to this object. The bytes
    // are stored only with `m_bRecordSentBytes`; otherwise the entry holds an empty string.
    if (!recordingSent) return;
    m_sent.push_back({id, master, m_bRecordSentBytes ? std::string(static_cast<const char*>(message), length)
                                                     : std::string()});
}

bool cNet::sendToGamePacket(const void* message, int length) {
    if (!message || length < CCommMsg::kHeaderSize) return false;
    const int id = headerId(message, length);
    // The cast undoes the sign of the 16-bit id: 40000 is read from the header as -25536 and
    // becomes 40000 again here.
    m_nLastSendId = static_cast<uint16_t>(id);
    recordSent(id, false, message, length);
    // A message taken by the story mode relay never reaches the socket: it is recorded, but starts
    // no timeout, shows no indicator and adds nothing to the sent size. The false does not reach
    // callers of `sendMessage`, which ignores it.
    if (StoryModeServices().RelayGameMessage(message, length, id)) return false;
    // Heartbeat answers start no timeout, so sending one while idle does not begin a wait.
    if (id != kHeartbeatAnswerId) startTimeOutProcess();
    if (!m_pGameSocket) {
        if (m_bFakeServerConnected) {  // test seam: a simulated connection takes the message
            ShowIndicator(id);
            m_nSndPacketSizeSum += length;
            m_nSendTime = m_nTotalTickCount;
            return true;
        }
        cSceneManager* scenes = sceneManager();
        // Without a current scene there is nothing to show the box on, and the send just answers
        // false.
        if (scenes && scenes->getCurScene()) ShowMessageBoxDisconnect(0, 1);
        return false;
    }
    ShowIndicator(id);
    m_nSndPacketSizeSum += length;
    const bool queued = m_pGameSocket && m_pGameSocket->SendData(message, length);
    // Looked at again after the send. If the connection is down no reply will come, so the timeout
    // and the indicator started above are taken back.
    if (m_pGameSocket && m_pGameSocket->IsConnected()) {
        m_nSendTime = m_nTotalTickCount;
    } else {
        stopTimeOutProcess();
        HideIndicator(-1);
    }
    return queued;
}

// The answer 1 means that a master connection, real or simulated, existed, not that the data went
// out: the result of `SendData` is ignored. Unlike the game path it shows no indicator and leaves
// `m_nSendTime` alone.
int cNet::sendToMasterPacket(const void* message, int length) {
    if (!message || length < CCommMsg::kHeaderSize) return 0;
    const int id = headerId(message, length);
    m_nLastSendId = static_cast<uint16_t>(id);
    recordSent(id, true, message, length);
    if (id != kHeartbeatAnswerId) startTimeOutProcess();
    if (!m_pMasterSocket) {
        if (!m_bFakeMasterConnected) return 0;
        m_nSndPacketSizeSum += length;  // test seam: a simulated connection takes the message
        return 1;
    }
    m_nSndPacketSizeSum += length;
    m_pMasterSocket->SendData(message, length);
    return 1;
}

bool cNet::sendRequest(const cRequestWriter& request, bool master) {
    // A request the writer could not build is stopped here with its reason, so no half-written
    // message reaches a socket.
    if (!request.ok()) return refuseRequest(request.name(), request.reason());
    return sendMessage(request.message(), request.name(), master);
}

// True means the message was complete and handed to the send function. Their results are dropped,
// so a missing connection still answers true.
bool cNet::sendMessage(const CCommMsg& message, const char* builder, bool master) {
    if (!message.GetData()) return refuseRequest(builder, "no free message buffer");
    if (master) {
        sendToMasterPacket(message.GetData(), message.GetTotalSize());
    } else {
        sendToGamePacket(message.GetData(), message.GetTotalSize());
    }
    return true;
}

bool cNet::refuseRequest(const char* builder, const std::string& reason) {
    // A null builder leaves the name empty here, giving for example ": no free message buffer",
    // while the log line says "request".
    m_lastRefusal = std::string(builder ? builder : "") + ": " + reason;
    Q7Log("cNet: %s not sent: %s", builder ? builder : "request", reason.c_str());
    return false;
}

bool cNet::sendEmpty(int id, const char* builder, bool master) {
    cRequestWriter request(id, builder);
    return sendRequest(request, master);
}

void cNet::showBusyIndicator() {
    if (cSceneManager* scenes = sceneManager()) scenes->BuildIndicator(true);
}

// With a scene, the step runs as an action of that scene after the delay. Without one it runs at
// once, ignoring the delay, or is dropped, as `runNowWithoutScene` says.
void cNet::runOnCurrentSceneLater(float delay, std::function<void()> step, bool runNowWithoutScene) {
    cSceneManager* scenes = sceneManager();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    if (!scene) {
        if (runNowWithoutScene) step();
        return;
    }
    scene->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::CallFunc::create(std::move(step)),
                                           nullptr));
}

void cNet::SendCS_HEARTBEAT() { sendEmpty(kHeartbeatId, __func__); }

void cNet::SendCS_HEARTBEAT_RES() {
    cCallTrace::record("cNet::SendCS_HEARTBEAT_RES");
    sendEmpty(kHeartbeatAnswerId, __func__);
}

// Sends the same id as `SendCS_HEARTBEAT_RES`, but over the master connection.
void cNet::SendCM_HEARTBEAT_RES() {
    cCallTrace::record("cNet::SendCM_HEARTBEAT_RES");
    sendEmpty(kHeartbeatAnswerId, __func__, true);
}

// --- receiving ---

void cNet::OnConnect(clClientSocket* socket) { (void)socket; }

void cNet::OnRecvPacket(clClientSocket* socket) {
    // Only traffic of the game connection is stamped; master packets leave the receive time as it
    // is.
    if (socket && socket == m_pGameSocket.get()) m_nRecvTime = m_nTotalTickCount;
}

bool cNet::CanAcceptPacket(clClientSocket* socket, int length) {
    (void)socket;
    // A zero or negative length is refused, as is a packet larger than the free space in the ring.
    return length > 0 && length <= m_Ring.GetWriteAvail();
}

void cNet::OnCompletePacket(clClientSocket* socket, char* data, int length) {
    (void)socket;
    recvPacket(data, length);
}

bool cNet::recvPacket(const char* data, int length) {
    int id = 0;
    int body = 0;
    // Only whole received messages enter the ring, so its contents always split at message bounds.
    if (!data || length < CCommMsg::kHeaderSize || !CCommMsg::CheckInfo(data, &id, &body) ||
        body != length - CCommMsg::kHeaderSize) {
        // The length is tested before `CheckInfo` runs, so it always has a full header to read.
        // The body length it reports must match the received length exactly: one byte more or less
        // and the message is refused.
        Q7Log("cNet: %d bytes that are not one whole received message kept out of the ring", length);
        return false;
    }
    if (length > m_Ring.GetWriteAvail()) {
        Q7Log("cNet: message %d of %d bytes does not fit the receive ring (%d free)", id, length,
              m_Ring.GetWriteAvail());
        return false;
    }
    // Checked for space just above, so header and body go in together and the reader never meets
    // half a message.
    m_Ring.Write(data, length);
    RemoveLowNetworkMessage();
    return true;
}

void cNet::processPacketCallback() {
    if (m_Ring.GetReadAvail() < CCommMsg::kHeaderSize || !m_ReadBuffer.m_pData) return;
    char* buffer = m_ReadBuffer.m_pData;
    // Reading takes the header out of the ring, so the body has to be taken, or the ring emptied,
    // in this same call; otherwise the next read would start in the middle of a message.
    m_Ring.Read(buffer, CCommMsg::kHeaderSize);
    int id = 0;
    int body = 0;
    if (!CCommMsg::CheckInfo(buffer, &id, &body)) {
        // With id 0 and body 0 the length test below passes and `processPacket` returns at once,
        // so only this header is dropped.
        id = 0;
        body = 0;
    }
    if (body < 0 || body > m_ReadBuffer.m_nSize - CCommMsg::kHeaderSize || body > m_Ring.GetReadAvail()) {
        // Only whole framed messages enter the ring: a length that disagrees means it is corrupt.
        Q7Log("cNet: ring holds a message %d with an impossible body of %d bytes; emptied", id, body);
        // Message bounds can't be found again after a bad length. Emptying loses the waiting
        // messages, but the next one written starts at a known bound.
        m_Ring.Empty();
        return;
    }
    if (body > 0) m_Ring.Read(buffer + CCommMsg::kHeaderSize, body);
    processPacket(id, CCommMsg::kHeaderSize + body);
}

void cNet::processPacket(int id, int length) {
    if (id < 1) return;
    char* buffer = m_ReadBuffer.m_pData;
    // The wait ends before the message is checked, so even one that is dropped below stops the
    // timeout and, if its id is in the hiding range, removes the indicator.
    HideIndicator(id);
    stopTimeOutProcess();
    // Counts the size as received, before inflation.
    m_nRcvPacketSizeSum += length;
    // Opened once here (check word, inflation in place), so every receiver reads the same plain message.
    const int plain = CCommMsg::OpenInPlace(buffer, m_ReadBuffer.m_nSize);
    if (plain <= 0) {
        Q7Log("cNet: message %d of %d bytes failed its check; dropped", id, length);
        return;
    }
    // Receivers get a pointer into the shared read buffer, which the next message overwrites;
    // whatever they keep must be copied during this call.
    if (cSceneManager* scenes = sceneManager()) scenes->RecvPacketProcess(buffer, id, plain);
}

// --- waiting indicator ---

void cNet::ShowIndicator(int id) {
    // Only ids 9000 to 10999 show the indicator: 10999 does, 11000 does not.
    if (id < 9000 || id > 10999) return;
    if (cSceneManager* scenes = sceneManager()) scenes->BuildIndicator(true);
}

void cNet::HideIndicator(int id) {
    // -1 hides unconditionally and is used when a wait is given up. Otherwise only ids 16000 to
    // 18999 hide it, so a message with id 15999 arriving in between leaves the indicator up.
    if (id != -1 && (id < 16000 || id > 18999)) return;
    if (cSceneManager* scenes = sceneManager()) scenes->BuildIndicator(false);
}

bool cNet::checkSendTimeCompare(long last, long interval) {
    // A time below 1 means nothing was sent yet, so sending is allowed at once.
    if (last < 1) return true;
    // `last` is compared with the server clock in seconds, not with the tick count. The interval
    // must be exceeded: with `last` 1000 and interval 30, time 1030 still answers false and 1031
    // true.
    return SecondsSince(last, cSingleton<cGlobal>::sharedClass()->getServerTime()) > interval;
}
