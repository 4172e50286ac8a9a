// @file The lobby's message dispatch, the server result codes, the server texts and the version control.
#include "lobby/cLobbyScene.h"
#include "lobby/cPatchScene.h"
#include "ui/cMaintainancePopup.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cCubeMessage.h"
#include "lobby/cLobbyScene_support.h"
#include "lobby/cUserInfoPopup.h"
#include "net/MsgClasses_Field.h"
#include "net/cConnectionMessageBox.h"
#include "net/cNet.h"
#include "platform/cFacebookMessagePopup.h"
#include "progress/cNoticeBox.h"
#include "progress/cRollNoticeBox.h"
#include "room/cPlayBar.h"
#include "room/cRoomScene.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "shop/cShopPopUp.h"
#include "social/cMailBoxReceiver.h"
#include "story/STORYMODE.h"
#include "text/cStringTable.h"
#include "ui/Q7String.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

using namespace lobbyrx;

namespace {

constexpr const char* kErrorTitle = "mg3822";
constexpr int kTagLuckyBonusPopup = 120;
constexpr int kTagInvitationPopup = 16;

// Returns a copy by value. Callers pass its c_str() straight into a call, where the temporary
// lives until that call ends; the pointer must not be kept longer.
std::string resultText(int code) { return std::string(cUtil::GetStringForResultCode(code).c_str()); }

/// The standard error box of a result code.
void errorBox(int code) { cMessageBox::ShowMessageBoxError(resultText(code).c_str(), kErrorTitle); }

/// The string-table text of `key` with `tag` replaced by the value.
std::string replaced(const char* key, const char* tag, int64_t value) {
    Q7String text = cSingleton<cStringTable>::sharedClass()->getText(key);
    text.Replace(tag, std::to_string(value).c_str());
    return std::string(text.c_str());
}

std::string tableText(const char* key) {
    return std::string(cSingleton<cStringTable>::sharedClass()->getText(key).c_str());
}

}  // namespace

// --- dispatch ---

const std::vector<cLobbyScene::ReceiveRow>& cLobbyScene::receiveTable() {
    // Built on first use and then shared by all calls. The list macros expand each entry to an id,
    // a handler pointer and the handler's name as text, so a message added to a list is dispatched
    // without a change here.
    static const std::vector<ReceiveRow> table = [] {
        std::vector<ReceiveRow> rows = {
            {102, &cLobbyScene::OnSV_SERVERMSG, "OnSV_SERVERMSG"},
            {17000, &cLobbyScene::OnSC_RESULT_CODE, "OnSC_RESULT_CODE"},
            {25008, &cLobbyScene::OnSC_VERSION_CONTROL, "OnSC_VERSION_CONTROL"},
        };
#define ORVITH_LOBBY_ROW(id, name) rows.push_back({id, &cLobbyScene::name, #name});
        ORVITH_LOBBY_HANDLERS(ORVITH_LOBBY_ROW)
        ORVITH_LOBBY_EVENT_HANDLERS(ORVITH_LOBBY_ROW)
        ORVITH_LOBBY_RANK_HANDLERS(ORVITH_LOBBY_ROW)
        ORVITH_LOBBY_DROPPED_HANDLERS(ORVITH_LOBBY_ROW)
#undef ORVITH_LOBBY_ROW
        std::sort(rows.begin(), rows.end(), [](const ReceiveRow& a, const ReceiveRow& b) { return a.id < b.id; });
        return rows;
    }();
    return table;
}

void cLobbyScene::OnReceive(char* data, int id, int length) {
    const std::vector<ReceiveRow>& table = receiveTable();
    auto row = std::lower_bound(table.begin(), table.end(), id,
                                [](const ReceiveRow& r, int wanted) { return r.id < wanted; });
    // lower_bound gives the first row whose id is not below the wanted one, which may belong to
    // another message. The id is therefore compared again, and an unknown message is ignored.
    if (row == table.end() || row->id != id) return;
    // The trace name is put together only while tracing is on, which spares a string for each
    // message otherwise.
    if (cCallTrace::isEnabled()) cCallTrace::record((std::string("cLobbyScene::") + row->name).c_str());
    (this->*(row->handler))(data, length);
}

// --- server text and version control ---

void cLobbyScene::OnSV_SERVERMSG(char* data, int length) {
    CSV_SERVERMSG msg;
    if (!msg.Get(data, length)) return;
    const int kind = *msg.Field<0>();
    const int textLength = *msg.Field<1>();
    // Tested before the cast to size_t below, where a negative length would turn into a huge one.
    if (textLength <= 0) return;
    // The text may carry its own terminator; it ends at the first zero byte.
    const char* bytes = msg.Field<2>();
    // If the length says 20 and a zero byte stands at position 12, the text has 12 characters.
    // With no zero byte, all 20 are taken and nothing past them is read.
    const std::string text(bytes, strnlen(bytes, static_cast<size_t>(textLength)));
    if (kind == 0) {
        cNoticeBox::ShowNoticeBox(text.c_str(), 10.0f);
    } else if (kind == 1) {
        // The second argument is 0 during a game and 1 in other scenes. Kinds other than 0 and 1
        // show nothing.
        cRollNoticeBox::ShowNoticeBox(text.c_str(), shownScene() == SCENE_INGAME ? 0 : 1, nullptr, 0, 0);
    }
}

// The message body is not read; its arrival alone brings up the new-version box and closes the
// game server connection.
void cLobbyScene::OnSC_VERSION_CONTROL(char*, int) {
    cConnectionMessageBox::ShowMessageBoxNewVersion(cNewVersionMessagePopup::CompulsorySetting);
    net()->closeGameServerSocket();
}

// --- result codes ---

void cLobbyScene::leaveRoomAfterResult() {
    cGlobal* g = global();
    const ROOMINFO* room = g->getRoomInfo();
    cPlayer* me = g->GetMyPlayerInfo();
    if (!room || !me) return;
    net()->SendCS_ASK_OUTROOM(room->RoomNum, me->m_iSvrPNum, me->getUserUid(), 0);
}

void cLobbyScene::OnSC_RESULT_CODE(char* data, int length) {
    CSC_RESULT_CODE msg;
    if (!msg.Get(data, length)) return;
    const int code = *msg.Field<0>();
    cGlobal* g = global();
    // Codes named in this switch are settled here and story mode does not see them. The rest go to
    // story mode first, and only those it declines reach resultCodeNotTakenByStory.
    switch (code) {
    case 3:
    case 18:
    case 1063:
        // These codes are dropped silently, with no box and no offer to story mode.
        return;
    case 6:
        errorBox(code);
        return;
    case 17:
        showSelectedItemAfterResult();
        return;
    case 105:
        cShopPopUp::showMaxInventoryError(SCENE_MYITEMMAIN);
        return;
    case 26:
        closeRevealAfterResult();
        errorBox(code);
        return;
    case 35:
    case 37:
        showMaxCountAfterResult(code);
        return;
    case 51:
        net()->closeMasterServerSocket();
        cConnectionMessageBox::ShowMessageWithDrawalRollback();
        return;
    case 52:
        net()->closeMasterServerSocket();
        cConnectionMessageBox::ShowMessageWithDrawal2();
        return;
    case 80:
        // Automatic room joins stay quiet until the second try.
        if (g->getAutoJoinCount() < 2) return;
        removeShownPopup(kTagInvitationPopup);
        cMessageBox::ShowMessageBox(0, resultText(code).c_str(), kErrorTitle);
        return;
    case 100:
        disconnectAfterResult();
        return;
    case 102:
        // Set before the request to leave goes out, so the failed start is already on record when
        // the answer comes.
        g->setFaildAiMatchStart(true);
        leaveRoomAfterResult();
        return;
    case 112:
        cMessageBox::ShowMessageBox(0, resultText(code).c_str(), kErrorTitle);
        return;
    case 116:
        showMaintenanceAfterResult();
        return;
    case 1027:
        cMessageBox::ShowMessageBox(0, resultText(code).c_str(), "gs1562");
        return;
    case 1061:
        cFacebookMessagePopup::showOtherUser();
        return;
    case 1089:
        cUserInfoPopup::updateHistoryInfo();
        return;
    case 1090:
        showRequestedUserInfoAfterResult();
        return;
    case 1091:
    case 1092:
        cConnectionMessageBox::ShowMessageBoxError(code);
        return;
    case 1106:
        // The room data is cleared before the scene is left. Code 1106 changes scene only from a
        // game or its loading screen, whereas 1107 and 1108 go to the lobby from any scene.
        g->RoomInfoClear();
        leaveRoomSceneAfterResult();
        return;
    case 1107:
    case 1108:
        g->RoomInfoClear();
        scenes()->ChangeScene(SCENE_LOBBY);
        return;
    case 1109:
        // During a game or its loading the code is ignored altogether, so the connection stays
        // open and play goes on.
        if (shownScene() == SCENE_INGAMELOADING || shownScene() == SCENE_INGAME) return;
        cConnectionMessageBox::ShowMessageBoxErrorDisconnect(resultText(code).c_str(), kErrorTitle);
        net()->closeGameServerSocket();
        return;
    default:
        if (STORYMODE::OnReceive_RESULT_CODE(code)) return;
        resultCodeNotTakenByStory(code);
        return;
    }
}

void cLobbyScene::showSelectedItemAfterResult() {
    cGlobal* g = global();
    const _ITEM_INFO* item = g->GetItemInfoForSelectItemUID();
    if (!item) return;
    // A direct receive gets its own box, whose answer goes to the global object's
    // CallbackDirectGet. Otherwise only items of category 3 or 4 bring up the full-inventory
    // error; other categories show nothing.
    if (g->getIsDirectRecieve()) {
        cMessageBox::ShowMessageBox(0, "mg4717", kErrorTitle, static_cast<void*>(g),
                                    [g](gfx::Node* sender, void*) { g->CallbackDirectGet(sender); });
        return;
    }
    const int32_t kind = item->category;
    if (kind == 3 || kind == 4) cShopPopUp::showMaxInventoryError(SCENE_MYITEMMAIN);
}

void cLobbyScene::closeRevealAfterResult() {
    if (V49ChestOpenPopup* reveal = V49ChestOpenPopup::isAlive) {
        // The shared pointer is cleared before the node is removed, so code that runs during the
        // removal no longer finds a popup on its way out.
        V49ChestOpenPopup::isAlive = nullptr;
        reveal->removeFromParentAndCleanup(true);
    }
    if (gPopMgr) gPopMgr->removeBySequence(popup_sequence_lobby_lucky_bonus_popup);
    removeShownPopup(kTagLuckyBonusPopup);
    // Ends the direct receive, so a later code 17 takes the ordinary path in
    // showSelectedItemAfterResult.
    global()->setIsDirectRecieve(false);
    cSingleton<cMailBoxReceiver>::sharedClass()->onReceive(nullptr);
}

void cLobbyScene::showMaxCountAfterResult(int code) {
    cGlobal* g = global();
    // Called for codes 35 and 37 only, so anything but 35 means 37. Each has its own text and its
    // own option for the limit; an option value of 200 puts "200" in place of "##MAXCOUNT##".
    const std::string text = code == 35 ? replaced("mg2533", "##MAXCOUNT##", g->GetOptionData(0, 59))
                                        : replaced("rc37", "##MAXCOUNT##", g->GetOptionData(0, 182));
    const std::string title = tableText(kErrorTitle);
    cMessageBox::ShowMessageBox(0, text.c_str(), title.c_str());
}

void cLobbyScene::disconnectAfterResult() {
    net()->closeGameServerSocket();
    // A running tutorial is taken down before the disconnect box appears, so its layer and values
    // do not stay behind.
    if (CScriptMgr* script = CScriptMgr::getInstance(); script && script->isTutorialRunning()) {
        script->releaseScriptLayer();
        script->resetScriptValues();
    }
    cConnectionMessageBox::ShowMessageWithDiscon();
}

void cLobbyScene::showRequestedUserInfoAfterResult() {
    cGlobal* g = global();
    const int64_t uid = g->getRequestUserInfoUID();
    cGlobal::UserInfoMap* cache = g->getUserInfoList();
    // Without a cache the iterator is only a placeholder. The test below checks the cache first,
    // so the placeholder is never compared.
    auto found = cache ? cache->find(uid) : cGlobal::UserInfoMap::iterator();
    if (cache && found != cache->end()) {
        cUserInfoPopup::showWihtUserInfo(found->second);
    } else {
        cMessageBox::ShowMessageBoxError(tableText("mg2253").c_str(), nullptr);
    }
    // Reset whether or not the user was found, so the answered request does not stay pending.
    g->setRequestUserInfoUID(-1);
}

void cLobbyScene::leaveRoomSceneAfterResult() {
    if (shownScene() == SCENE_INGAMELOADING || shownScene() == SCENE_INGAME) {
        scenes()->ChangeScene(SCENE_LOBBY);
    } else {
        cPlayBar::SetCloseAllPlayPopup(false);
    }
}

void cLobbyScene::resultCodeNotTakenByStory(int code) {
    cGlobal* g = global();
    // A return ends the handling without the general error box; a break leads to the box below the
    // switch. A new case has to choose between the two.
    switch (code) {
    case 23:
        if (!shownPopup(366)) errorBox(code);
        return;
    case 1050:
        scenes()->startReconnect();
        return;
    case 1112:
        // Outside a special stage of story mode the code passes silently.
        if (STORYMODE::IsStoryMode() && STORYMODE::IsSpecialStageMode()) {
            cMessageBox::ShowMessageBox(0, resultText(code).c_str(), kErrorTitle, static_cast<void*>(this),
                                        m_life.guard([this](gfx::Node*, void*) { exitSpecialStageAfterResult(); }));
        }
        return;
    case 1139:
    case 1177:
        errorBox(code);
        return;
    case 1142:
        g->setInGameAbuseLimit(true);
        return;
    case 1159:
        leaveRoomAfterResult();
        return;
    case 1163:
        if (shownScene() == SCENE_ROOM) {
            if (auto* room = dynamic_cast<cRoomScene*>(scenes()->getCurScene())) room->SetBalloonMessageForRC(code);
        }
        return;
    case 1176:
        cShopPopUp::showForCurrency(15, 13, 343);
        return;
    case 1179:
        g->setAfterDisConnect(true);
        return;
    case 1196:
        errorBox(code);
        net()->HideIndicator(-1);
        return;
    case 1259:
        errorBox(code);
        net()->SendCS_FAMILY_INVITE_OFFER_LIST();
        return;
    case 1290:
        // An open chest popup takes the code over and no error box is shown. Without one, the
        // error appears and a lucky bonus popup on screen has its roulette cleared.
        if (V49ChestOpenPopup::isAlive) {
            scenes()->getCubueMessageClass()->DirectGetProcCubeRewardPopup(V49ChestOpenPopup::isAlive);
            return;
        }
        errorBox(code);
        if (auto* lucky = dynamic_cast<cLuckyBonusGamePopup*>(shownPopup(kTagLuckyBonusPopup))) lucky->ClearRoulette();
        return;
    case 1351:
    case 1352:
        scenes()->BuildIndicator(false);
        return;
    case 80:
    case 92:
        if (g->getAutoJoinCount() < 2) return;
        break;
    default:
        break;
    }
    errorBox(code);
    // After the error box, these codes also forget the automatic join: room number and unique key
    // both go back to -1, so neither is left without the other.
    if (code == 54 || code == 55 || code == 98) {
        g->setAutoJoinRoomNum(-1);
        g->setAutoJoinRoomNumUniqueKey(-1);
    }
}

void cLobbyScene::showMaintenanceAfterResult() {
    cCallTrace::record("cLobbyScene::showMaintenanceAfterResult");
    // The type, end time and rewards come from values held by cPatchScene, not from the result
    // code message, so the popup shows whatever was last stored there.
    cMaintainancePopup::show(cPatchScene::s_strMaintainanceType, cPatchScene::s_i64MaintainanceEndTime,
                             cPatchScene::s_vecMaintainanceRewardItem);
}

// Accepted and dropped: these bodies are for other receivers of the broadcast.
#define ORVITH_LOBBY_DROPPED(id, name) \
    void cLobbyScene::name(char*, int) {}
// The same list feeds receiveTable, which takes the address of each handler, so each entry needs a
// body even though it does nothing. An id added to the list gets its row and its empty body
// together.
ORVITH_LOBBY_DROPPED_HANDLERS(ORVITH_LOBBY_DROPPED)
#undef ORVITH_LOBBY_DROPPED
