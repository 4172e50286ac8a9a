// @file Story mode's in-memory packet relay between the client and its local server.
#include "story/CNetworkManager.h"

#include <cstring>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "core/cZoneManager.h"
#include "net/cNet.h"
#include "story/CChannelClient.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/STORYMODE.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace STORYMODE {

namespace {

// Stands in for the network while a story game runs. Messages of both directions enter one packet
// queue, move to the temporary queue when released, and leave it one per Update, either to the
// scene manager or to the local channel. A stop flag holds back the release, not the delivery.
// Ending the game still needs the real game server: if it is away, the disconnect flag is set and
// the retry flag remembers whether the report or the plain exit has to be resumed after the
// reconnect.
constexpr int kHeaderIdOffset = 2;  // 16-bit message id in the header
constexpr int kHeaderSize = 16;
constexpr int kButtonSound = 7;

bool isCommand(void* command, const char* name) {
    return command && std::strcmp(static_cast<const char*>(command), name) == 0;
}

}  // namespace

CPacketQueue::CPacketQueue(const void* message, int size, int id)
    : m_id(id), m_bytes(static_cast<const char*>(message), static_cast<const char*>(message) + size) {}

void CPacketQueue::SetData(const void* message, int size) {
    if (!message || size < 0) return;
    const char* bytes = static_cast<const char*>(message);
    m_bytes.assign(bytes, bytes + size);
}

CNetworkManager::~CNetworkManager() { Clear(); }

bool CNetworkManager::gameServerConnected() {
    cNet* net = cSingleton<cNet>::getInstance();
    return net && net->checkServerScoket();
}

bool CNetworkManager::RecvProcessPacket(const void* message, int size, int id) {
    if (!IsStoryMode() || !CStoryModeEventManager::IsProcessPacketByStoryMode(id)) return false;
    AddPacketQueue(eSTORYMODE_RELAYTYPE_RECV, message, size, id);
    return true;
}

void CNetworkManager::SendProcessPacket(const void* message, int size) {
    if (!message || size < kHeaderSize) return;
    const auto* bytes = static_cast<const unsigned char*>(message);
    // The id is stored low byte first: bytes 0x47 0x75 give 0x7547, which is 30023. Reading
    // through unsigned char keeps a byte of 0x80 or more from being sign-extended into the id.
    const int id = bytes[kHeaderIdOffset] | (bytes[kHeaderIdOffset + 1] << 8);
    AddPacketQueue(eSTORYMODE_RELAYTYPE_SEND, message, size, id);
    // The story events see the message now, at queueing time, before the client gets it through a
    // later delivery.
    cSingleton<CStoryModeEventManager>::sharedClass()->CheckServerPacket_EventTrigger(
        static_cast<const char*>(message), size, id);
}

void CNetworkManager::AddPacketQueue(int relayType, const void* message, int size, int id) {
    if (!message || size <= 0) return;
    // A multimap puts a new entry behind those with the same key, which keeps each direction in
    // order. Key 0, client-bound, sorts before key 1, so it is delivered first.
    m_packetQueue.emplace(relayType, std::make_unique<CPacketQueue>(message, size, id));
}

void CNetworkManager::ChangeQueueList(bool stopped) {
    if (!stopped) {
        // Moving leaves null pointers in the packet queue, so it has to be emptied right after the
        // loop. Entries still waiting in the temporary queue stay ahead of new ones of the same
        // type, but a new client-bound message overtakes a waiting server-bound one.
        for (auto& entry : m_packetQueue) m_temporaryQueue.emplace(entry.first, std::move(entry.second));
        ClearPacketQueue(false);
        return;
    }
    auto range = m_packetQueue.equal_range(eSTORYMODE_RELAYTYPE_RECV);
    for (auto at = range.first; at != range.second; ++at) {
        if (at->second->getId() != kEffectSkipId) continue;
        m_temporaryQueue.emplace(at->first, std::move(at->second));
        // The erase invalidates the iterator, so the loop must not go on. Further skip requests
        // wait for the next calls, one for each.
        m_packetQueue.erase(at);
        return;
    }
}

void CNetworkManager::ProcessTemporarilyQueue() {
    if (m_temporaryQueue.empty()) return;
    auto first = m_temporaryQueue.begin();
    const int type = first->first;
    // The entry is taken out of the queue before it is handled, because a handler may queue
    // messages or clear the relay. The local pointer keeps the bytes alive until the handler
    // returns.
    std::unique_ptr<CPacketQueue> entry = std::move(first->second);
    m_temporaryQueue.erase(first);
    if (type == eSTORYMODE_RELAYTYPE_SEND) {
        // Without a scene manager, or without a channel in the other branch, the message is freed
        // undelivered; it is not put back.
        if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance())
            scenes->RecvPacketProcess(entry->getData(), entry->getId(), entry->getSize());
    } else if (CChannelClient* channel = GetChannelClient()) {
        channel->ProcessPacket(entry->getData(), entry->getSize(), entry->getId());
    }
}

void CNetworkManager::Update(float) {
    // Releasing first lets a message queued since the last frame go out in this one if nothing is
    // ahead of it. While stopped, messages released earlier are still delivered, one a frame.
    ChangeQueueList(IsGameStopFlag());
    ProcessTemporarilyQueue();
}

// The argument changes nothing: the queue owns its entries through unique_ptr, so clearing frees
// them either way.
void CNetworkManager::ClearPacketQueue(bool) { m_packetQueue.clear(); }

void CNetworkManager::ClearTemporarilyQueue() { m_temporaryQueue.clear(); }

void CNetworkManager::ClearQueue() {
    ClearPacketQueue(true);
    ClearTemporarilyQueue();
}

void CNetworkManager::Clear() {
    ClearQueue();
    m_retryGameEnd = false;
}

bool CNetworkManager::EndStoryMode_CheckNetworkSocket(bool ask) {
    if (!IsStoryMode()) return true;
    // The connection is tested anew at each call, so the same method serves the first attempt and
    // the one after a reconnect.
    if (gameServerConnected()) {
        DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DISCONNECT);
        cSingleton<CStoryModeManager>::sharedClass()->EndStoryMode(true);
        return true;
    }
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DISCONNECT);
    // Makes SetStoryModeReconnect come back to this method and not to the report.
    m_retryGameEnd = false;
    SetNetworkConnectStep(ask);
    return false;
}

void CNetworkManager::EndStoryMode_SendGameEndPacket(bool ask) {
    if (!IsStoryMode()) return;
    if (gameServerConnected()) {
        DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DISCONNECT);
        // The room sends the report but the story game is not ended here; the retry flag also
        // keeps its value.
        if (CRoomClient* room = GetRoomClient()) room->SendGameEndPacket();
        return;
    }
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DISCONNECT);
    // Makes SetStoryModeReconnect try the report again.
    m_retryGameEnd = true;
    SetNetworkConnectStep(ask);
}

void CNetworkManager::SetStoryModeReconnect(bool ask) {
    if (m_retryGameEnd) EndStoryMode_SendGameEndPacket(ask);
    else EndStoryMode_CheckNetworkSocket(ask);
}

void CNetworkManager::SetNetworkConnectStep(bool ask) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (ask) {
        cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
        // With no popup layer nothing is asked, and a question already on screen is kept instead
        // of stacking another.
        if (!layer || layer->getChildByTag(kReconnectBoxTag)) return;
        cMessageBox* box = cMessageBox::ShowMessageBox(1, "mg1305", "mg1306", this,
                                                       &CNetworkManager::OnCommandCheckNetworkSocket);
        if (box) box->setTag(kReconnectBoxTag);
        return;
    }
    // Without a question the indicator goes up before the connection to the master server is
    // started.
    if (scenes) scenes->SetShowReconnectIndicator();
    if (const cServerState* state = cSingleton<cZoneManager>::sharedClass()->getServerState())
        cSingleton<cNet>::sharedClass()->connectToMaster(state->getIP().c_str(),
                                                         static_cast<unsigned short>(state->getPort()));
}

void CNetworkManager::OnCommandCheckNetworkSocket(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kButtonSound, false);
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr) {
        if (auto* box = dynamic_cast<CCQ7Popup*>(layer->getChildByTag(kReconnectBoxTag))) {
            // The tag is taken off before closing, because a box still on the layer while it
            // closes would be found by tag and suppress the next question.
            box->setTag(-1);
            box->closePopup(nullptr);
        }
    }
    if (isCommand(command, "<btn>yesBtn")) {
        // Passing false goes straight to connecting if the server is still away, without asking
        // again.
        SetStoryModeReconnect(false);
    } else if (isCommand(command, "<btn>noBtn")) {
        SetCommandStoryModeEnd();
    } else if (isCommand(command, "<btn>closeBtn")) {
        // Closing the box counts as a no only while the stage-end report is waiting.
        if (m_retryGameEnd) SetCommandStoryModeEnd();
    }
}

void CNetworkManager::SetCommandStoryModeEnd() {
    // Leaving to the world map needs the game server; without it the client restarts and
    // EndStoryMode is not called.
    if (!gameServerConnected()) {
        if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->RestartApp();
        return;
    }
    CStoryModeManager* manager = cSingleton<CStoryModeManager>::sharedClass();
    // The target scene is set before EndStoryMode, so it is already in place when the game ends.
    manager->setChangeSceneID(SCENE_STORYMODE);
    manager->EndStoryMode(true);
}

}  // namespace STORYMODE
