// @file The lobby scene: its state across visits and the social-point popup queue.
#include "lobby/cLobbyScene.h"

#include "core/cCallTrace.h"

cLobbyScene::~cLobbyScene() { m_QueueSpPopup.clear(); }

bool cLobbyScene::init() {
    if (!cSceneBase::init()) return false;
    m_sPlusCard = false;
    m_allRankMySort = true;
    m_allRankListAdd = false;
    m_allRankListIsUp = false;
    m_enterCount = 0;
    m_nLastListNumber = 0;
    m_dailyItem = nullptr;
    m_checkQuiescence = false;
    m_autoPlayResult = USER_AUTOPLAY_HISTORY{};
    m_pPlayerUI = nullptr;
    resetTokenCache();
    m_showEventKind = -1;
    return true;
}

void cLobbyScene::resetTokenCache() { m_displayTokenInfo = TokenCache{}; }

int cLobbyScene::RestoreScene(cLobbyScene* other) {
    if (!other) return 0;
    m_willShowSPointTag = other->m_willShowSPointTag;
    m_sPlusCard = other->m_sPlusCard;
    m_allRankMySort = other->m_allRankMySort;
    m_allRankListAdd = other->m_allRankListAdd;
    m_allRankListIsUp = other->m_allRankListIsUp;
    m_willShowFriendKind = other->m_willShowFriendKind;
    m_willShowFriendUid = other->m_willShowFriendUid;
    m_willShowHighScore = other->m_willShowHighScore;
    m_QueueSpPopup = other->m_QueueSpPopup;
    m_autoPlayResult = other->m_autoPlayResult;
    m_suppressEventNotice = other->m_suppressEventNotice;
    return 1;
}

void cLobbyScene::PushSpData(int type, int value) { m_QueueSpPopup.push_back({type, value}); }

cLobbyScene::QueSpPopupData cLobbyScene::PopSpData() {
    if (m_QueueSpPopup.empty()) return QueSpPopupData{};
    QueSpPopupData front = m_QueueSpPopup.front();
    m_QueueSpPopup.pop_front();
    return front;
}

void cLobbyScene::ClearSpDataQueue() { m_QueueSpPopup.clear(); }

void cLobbyScene::showLuckyBonusGame() { cCallTrace::record("cLobbyScene::showLuckyBonusGame"); }

void cLobbyScene::distroyEventBanner() { cCallTrace::record("cLobbyScene::distroyEventBanner"); }

void cLobbyScene::showEventTimeoutBox() { cCallTrace::record("cLobbyScene::showEventTimeoutBox"); }
