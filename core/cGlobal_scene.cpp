// @file The global state's previous-scene stack, server time, address overrides, balance options, rules tables and room helpers.
#include <cstdio>
#include <string>
#include <vector>

#include "core/IStoryModeServices.h"
#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cZoneManager.h"
#include "data/GlobalDataManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillManager.h"
#include "data/cTarnelItemManager.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineLog.h"
#include "rules/CRgnInfo.h"
#include "rules/CStoryModeRgnInfo.h"
#include "text/SaturatingMath.h"
#include "ui/cMessageBox.h"

namespace {


// The server-address overrides move the client to another server: honoured only outside the live zone.
bool OverridesAllowed() { return !cZoneManager::sharedClass()->checkZone(cZoneManager::ZONE_REAL); }

// Shows the load error of a rules table in the common message box.
void ShowRgnLoadError(const std::string& error, const char* title) {
    const std::string text = "Error : " + error;
    cMessageBox::ShowMessageBox(0, text.c_str(), title);
}

}  // namespace

// ---- Previous-scene stack ----

void cGlobal::AddPrevScene(int sceneId, int data) {
    // These three scenes are never pushed, so going back skips them. Leaving the room for the
    // shop, for example, adds no room entry, and with an empty stack the way back leads to the
    // lobby or the caller's default.
    if (sceneId == SCENE_LOBBY || sceneId == SCENE_ROOM || sceneId == SCENE_GAMERESULT) return;
    // Only the top entry is compared. Pushing the same scene and data twice leaves one entry,
    // while A, B, A leaves three, and the same scene with other data is a new entry.
    if (!m_PrevSceneList.empty()) {
        const cPrevSceneInfo* top = m_PrevSceneList.back();
        if (top->getPrevScene() == sceneId && top->getData() == data) return;
    }
    // The list owns these raw pointers: PrevScene deletes the entry it pops and DeleteAllPrevScene
    // deletes the rest. Code that removes an entry another way must delete it too.
    m_PrevSceneList.push_back(new cPrevSceneInfo(sceneId, data));
}

// Records the scene that is current at the moment of the call, so call it before changing scenes.
// The scene's state becomes the entry's data, which PrevScene later hands back through
// m_GotoState.
void cGlobal::AddPrevScene() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    AddPrevScene(scenes->getCurSceneID(), scenes->getCurSceneState());
}

// Peeks without popping; an empty stack reads as the lobby.
int cGlobal::getPrevScene() {
    if (m_PrevSceneList.empty()) return SCENE_LOBBY;
    return m_PrevSceneList.back()->getPrevScene();
}

// Pops the newest entry and goes there. The defaults count only when the stack is empty; otherwise
// both scene and state come from the entry.
void cGlobal::PrevScene(int defaultScene, int defaultState) {
    int target = defaultScene;
    int state = defaultState;
    if (!m_PrevSceneList.empty()) {
        cPrevSceneInfo* top = m_PrevSceneList.back();
        m_PrevSceneList.pop_back();
        // Both values are copied out before the delete, since the entry is gone afterwards.
        target = top->getPrevScene();
        state = top->getData();
        delete top;
    }
    // Set before ChangeScene, so that the state is already in place for whatever runs during the
    // scene change.
    m_GotoState = state;
    cSceneManager::sharedClass()->ChangeScene(static_cast<SCENE>(target), false);
}

bool cGlobal::IsHavePrevScene(int sceneId) {
    for (const cPrevSceneInfo* entry : m_PrevSceneList)
        if (entry->getPrevScene() == sceneId) return true;
    return false;
}

void cGlobal::DeleteAllPrevScene() {
    // Clearing the list frees only the pointers' storage, so the entries are deleted first.
    for (cPrevSceneInfo* entry : m_PrevSceneList) delete entry;
    m_PrevSceneList.clear();
}

// ---- Server time ----

void cGlobal::setServerTime(int64_t serverTime) { m_ServerTimeDiff = SaturatingSub(serverTime, gfx::Clock::wallSeconds()); }

// Rebuilds server time from the device clock and the difference stored by setServerTime. If the
// server said 1000 when the device said 900, the difference is 100 and a device time of 960 gives
// 1060. Changing the device clock therefore shifts the result until the next setServerTime.
int64_t cGlobal::getServerTime() { return SaturatingAdd(gfx::Clock::wallSeconds(), m_ServerTimeDiff); }

// Works without the global state as well: it then falls back to the plain device clock, with no
// server difference applied.
int64_t ServerTimeNow() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getServerTime() : gfx::Clock::wallSeconds();
}

// This is device time, without the server difference, so do not compare it with getServerTime. A
// clock before the epoch gives 0 instead of a negative number.
int64_t cGlobal::getCurTimeSeconds() {
    const int64_t milliseconds = gfx::Clock::wallMilliseconds();
    return milliseconds < 0 ? 0 : milliseconds / 1000;
}

// ---- Server address overrides ----

bool cGlobal::SetMasterIPFromLAN(const std::string& address, int port) {
    // A refusal returns before anything is stored, so an earlier override keeps its values.
    if (!OverridesAllowed()) {
        gfx::log("cGlobal: master-server override refused in the live zone");
        return false;
    }
    m_masterServerIpFromLAN = address;
    m_masterServerPortFromLAN = port;
    m_isMasterIpFromLAN = true;
    return true;
}

// The zone is checked again on reading, so an override accepted earlier stops counting once the
// zone is the live one. An empty address counts as not set even though the setter accepted it.
bool cGlobal::IsMasterIPSetFromLAN() { return m_isMasterIpFromLAN && !m_masterServerIpFromLAN.empty() && OverridesAllowed(); }

// Returns the stored text without a zone check; ask IsMasterIPSetFromLAN first to learn whether it
// applies.
std::string cGlobal::getMasterServerIp() { return m_masterServerIpFromLAN; }

int cGlobal::getMasterServerPort() { return m_masterServerPortFromLAN; }

bool cGlobal::SetCDNUrlFromLAN(const std::string& url) {
    if (!OverridesAllowed()) {
        gfx::log("cGlobal: content-delivery override refused in the live zone");
        return false;
    }
    m_cdnUrlFromLAN = url;
    m_isCdnFromLAN = true;
    return true;
}

// Follows the same rule as the master address: flag set, text not empty, and the zone still
// allowing it at this moment.
bool cGlobal::IsCDNSetFromLAN() { return m_isCdnFromLAN && !m_cdnUrlFromLAN.empty() && OverridesAllowed(); }

std::string cGlobal::getCDNUrl() { return m_cdnUrlFromLAN; }

// ---- Balance options and tables ----

int64_t cGlobal::GetOptionData(int group, int id) {
    // A missing inventory or data manager gives 0, which the caller cannot tell from an option
    // whose value is 0.
    if (!m_Inventory) return 0;
    GlobalDataManager* data = m_Inventory->getGlobalDataManager();
    return data ? data->GetOptionData(group, id) : 0;
}

// Uses the current room's seed type as the option group, so the answer depends on the room and is
// 0 outside one.
int64_t cGlobal::GetOptionData(int id) {
    if (!m_Inventory) return 0;
    cRoom* room = cRoom::sharedClass();
    if (!room->isInRoom()) return 0;
    int seedType = room->getRoomInfo()->seedType;
    // Groups run from 0 to 6; a seed type of 7 or -1 reads group 0.
    if (seedType < 0 || seedType > 6) seedType = 0;
    return GetOptionData(seedType, id);
}

// Missing data gives -1 here, not the 0 of GetOptionData.
int64_t cGlobal::GetOptionGroupValue(int group, int index) {
    GlobalDataManager* data = m_Inventory ? m_Inventory->getGlobalDataManager() : nullptr;
    return data ? data->GetOptionGroupValue(group, index) : -1;
}

TarnelItemManager* cGlobal::GetTarnelItemManager() { return m_Inventory ? m_Inventory->GetTarnelItemManager() : nullptr; }

const _ITEM_INFO* cGlobal::GetItemInfo(int itemId) { return m_Inventory ? m_Inventory->GetItemInfo(itemId) : nullptr; }

const _CUBE_DATA_INFO* cGlobal::getCubeInfo(int id) { return m_Inventory ? m_Inventory->GetCubeInfo(id) : nullptr; }

// Seed types without a case here, such as 0 and 3, report no tickets.
int cGlobal::GetHaveTicketCount(int seedType) {
    const USERINFO& user = m_MyPlayer.UI;
    switch (seedType) {
        case 1:
            return user.BusinessTicketCount;
        case 2:
            return user.FirstTicketCount;
        case 4:
            return user.PKvipTicketCount;
        case 5:
            return user.PKvvipTicketCount;
        default:
            return 0;
    }
}

int cGlobal::GetRPEnterLimitValue(int) { return 0; }

void cGlobal::initEventBannerCloseTime() {
    // Filled once, so later calls keep the times already stored. If the tables were missing or
    // held no banners, the list is still empty and the next call tries again.
    if (!m_vecEventCloseTime.empty()) return;
    cDataFileManager* tables = gDataFileMan ? gDataFileMan : cDataFileManager::getInstance();
    if (tables) m_vecEventCloseTime.assign(static_cast<size_t>(tables->getFloatingBannerSize()), 0);
}

// ---- Rules tables ----

void cGlobal::LoadRgnInfo() {
    // The old tables are deleted first, so pointers taken earlier from m_RgnInfo or its rows must
    // not be used after this call.
    ClearRgnInfo();
    m_RgnInfo = new CRgnInfo();
    m_RgnInfo->SetGlobalDataManager(m_Inventory ? m_Inventory->getGlobalDataManager() : nullptr);
    const std::string error = m_RgnInfo->Load({
        "Data/ChannelGuideInfo.dat", "Data/RgnInfo", "Data/TourPrice.dat", "Data/BeachPrice.dat",
        "Data/GoldenKey.dat", "Data/TurnState", "Data/FreeTicket.dat", "Data/PlayerLv.dat",
        "Data/PlayerLvReward.dat", "Data/WaitingRoomBoardRatio.dat", "Data/BossAtt.dat", "Data/BossSkill.dat",
        "Data/BossDice.dat", "Data/UserAtt.dat", "Data/TurnStateEffect.dat", "Data/AchievementInfo.dat",
        "Data/AchievementGroup.dat", "Data/TempleDownLandCondition.dat",
    });
    // The object stays in place after a failed load, so a non-null m_RgnInfo does not prove that
    // its tables were read.
    if (!error.empty()) ShowRgnLoadError(error, "LoadRgnInfoError");
}

// Fills a separate object, so the normal tables and the story tables can be loaded side by side;
// getRgnInfoWithMode picks between them.
void cGlobal::LoadRgnInfoStoryMode() {
    ClearRgnInfoStoryMode();
    m_RgnInfoStoryMode = new CStoryModeRgnInfo();
    m_RgnInfoStoryMode->SetGlobalDataManager(m_Inventory ? m_Inventory->getGlobalDataManager() : nullptr);
    const std::string error = m_RgnInfoStoryMode->Load({
        "Data/StoryMode_ChannelGuideInfo.dat", "Data/RgnInfo", "Data/TourPrice.dat", "Data/BeachPrice.dat",
        "Data/GoldenKey.dat", "Data/TurnState", "Data/StoryMode_GKPro", "Data/AI_GKPro",
        "Data/StoryMode_DicePercent.dat", "Data/StoryMode_BokbulbokCard.dat", "Data/StoryMode_BokbulbokTarget.dat",
        "Data/StoryMode_FestivalBlockSet.dat", "Data/BossAtt.dat", "Data/BossSkill.dat", "Data/BossDice.dat",
        "Data/UserAtt.dat", "Data/TurnStateEffect.dat", "Data/AchievementInfo.dat", "Data/AchievementGroup.dat",
        "Data/TempleDownLandCondition.dat",
    });
    if (!error.empty()) ShowRgnLoadError(error, "LoadRgnInfoStoryModeError");
}

// Replaces the whole normal rules object with one that has loaded the channel guide alone. Code
// that needs the other tables has to call LoadRgnInfo again.
void cGlobal::LoadChannelGuideInfo() {
    ClearRgnInfo();
    m_RgnInfo = new CRgnInfo();
    m_RgnInfo->SetGlobalDataManager(m_Inventory ? m_Inventory->getGlobalDataManager() : nullptr);
    const std::string error = m_RgnInfo->Load({"Data/ChannelGuideInfo.dat"});
    if (!error.empty()) ShowRgnLoadError(error, "LoadRgnInfoError");
}

void cGlobal::ClearRgnInfo() {
    delete m_RgnInfo;
    // The null makes a second clear do nothing and lets callers of getRgnInfoWithMode see that no
    // tables are loaded.
    m_RgnInfo = nullptr;
}

void cGlobal::ClearRgnInfoStoryMode() {
    delete m_RgnInfoStoryMode;
    m_RgnInfoStoryMode = nullptr;
}

// The mode is read on each call, so do not keep the pointer across a mode change. It is null when
// that mode's tables were not loaded.
CRgnInfo* cGlobal::getRgnInfoWithMode() { return StoryModeServices().IsStoryMode() ? m_RgnInfoStoryMode : m_RgnInfo; }

// ---- Room helpers ----

int cGlobal::getTotalUserNum() {
    cRoom* room = cRoom::sharedClass();
    // Outside a room the player counts as one user; inside, the occupied seats 0 to 3 are counted.
    if (!room->isInRoom()) return 1;
    int count = 0;
    for (int seat = 0; seat < 4; ++seat)
        if (room->checkPlayerInfo(seat)) ++count;
    return count;
}

bool cGlobal::isOtherPlayerReady() {
    cRoom* room = cRoom::sharedClass();
    // Seat 0 is left out, and empty seats are skipped, so a room with nobody in seats 1 to 3
    // counts as ready. One occupied seat with a play state other than 2 is enough for false.
    for (int seat = 1; seat < 4; ++seat) {
        if (!room->checkPlayerInfo(seat)) continue;
        cPlayer* player = room->GetPlayerInfo(seat);
        if (player && player->Ps.PlayState != 2) return false;
    }
    return true;
}

bool cGlobal::isStartEnable() {
    cRoom* room = cRoom::sharedClass();
    if (!room->isInRoom()) return true;
    // With fewer than two users there is nobody to wait for.
    if (room->getRoomInfo()->NowUserNum < 2) return true;
    return isOtherPlayerReady();
}

// Outside a room the player is their own master; inside, the room's userUID decides.
bool cGlobal::isMaster() {
    cRoom* room = cRoom::sharedClass();
    if (!room->isInRoom()) return true;
    return m_MyPlayer.getUserUid() == room->getRoomInfo()->userUID;
}

bool cGlobal::IsMaster(int64_t uid) {
    // The own uid goes through isMaster, so it is true outside a room, where another uid gives
    // false.
    if (uid == m_MyPlayer.getUserUid()) return isMaster();
    cRoom* room = cRoom::sharedClass();
    if (!room->isInRoom()) return false;
    return uid == room->getRoomInfo()->userUID;
}

ROOMINFO* cGlobal::getRoomInfo() { return cRoom::sharedClass()->getRoomInfo(); }

void cGlobal::RoomInfoClear() {
    // Changes the shared room record in place. Just the number, key and user count are reset;
    // fields such as seedType and userUID keep their values.
    ROOMINFO* info = cRoom::sharedClass()->getRoomInfo();
    info->RoomNum = 0;
    info->nUniqueKey = 0;
    info->NowUserNum = 0;
}
