// @file The friend recommendations after a game.
#include "social/CFriendRecommendPopup.h"

#include <strings.h>

#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "data/RowFields.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "core/cSceneManager.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/cGameResultScene.h"
#include "ingame/scene/cResult.h"
#include "net/cNet.h"
#include "social/SocialCommand.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cLayout.h"
#include "ui/cProfileScene.h"

namespace {

// Both the popup scene and the row scenes are loaded from this one file, so the scene names used
// below must exist in it.
const char kFile[] = "spr/pop_result.q7spr";
constexpr int kOptionReject = 1;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }

/// Neither a social friend nor a game friend in a state other than "asked me".
bool MayStillAdd(int64_t uid) {
    cGlobal* global = Global();
    if (global->GetFriendInfo(uid)) return false;
    cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid);
    return !bookmark || bookmark->getInfo()->friendType == 1;
}

// The user data holds the row number itself, not a pointer to it. A null sender gives -1, which
// `getRowRecord` turns into null.
intptr_t RowOf(gfx::Node* sender) { return sender ? reinterpret_cast<intptr_t>(sender->getUserData()) : -1; }

}  // namespace

int CFriendRecommendPopup::s_iProcessObjCnt = 0;

CFriendRecommendPopup::CFriendRecommendPopup() {
    // Clears the raw bytes of the four records, so slots that `CreateWin` does not fill stay zero.
    std::memset(static_cast<void*>(m_stGameoverUserInfo), 0, sizeof m_stGameoverUserInfo);
    ++s_iProcessObjCnt;
}

// The offset is written as a block start plus a field offset: 76 + 8 = 84 here, and 76 + 116 = 192
// for the level. These numbers do not follow a change to the record's layout, so they must be
// adjusted together with it.
int CFriendRecommendPopup::equippedCard(const GAMEOVERUSERINFO& record) { return rowfields::Value<76 + 8, int32_t>(record); }
int CFriendRecommendPopup::equippedLevel(const GAMEOVERUSERINFO& record) { return rowfields::Value<76 + 116, int32_t>(record); }
bool CFriendRecommendPopup::isComputer(const GAMEOVERUSERINFO& record) {
    // Only the block start 252 is fixed by hand; the field's place inside it follows `PLAYSTATE`.
    return rowfields::Value<252 + offsetof(PLAYSTATE, bAIPlayer), uint8_t>(record) != 0;
}
// The four bytes 661..664 end right before the option byte at 665. The offset is not a multiple of
// four, so the value is not aligned in the record.
int32_t CFriendRecommendPopup::connectId(const GAMEOVERUSERINFO& record) { return rowfields::Value<661, int32_t>(record); }
int CFriendRecommendPopup::friendOption(const GAMEOVERUSERINFO& record) { return rowfields::Value<665, uint8_t>(record); }
int32_t CFriendRecommendPopup::snsType(const GAMEOVERUSERINFO& record) { return rowfields::Value<710, int32_t>(record); }

// `createPopup` counts with this test and `CreateWin` fills rows with it, so both must see the
// same answer for a record. A change here affects the scene chosen as well as the rows.
bool CFriendRecommendPopup::isCandidate(const GAMEOVERUSERINFO& record) {
    const int64_t uid = record.userUID;
    if (uid <= 0) return false;
    CInGameData* game = cSingleton<CInGameData>::getInstance();
    // The seat serves only as a validity check. Without game data, a server number up to 3 counts
    // as seat 0 and passes, while 4 gives -1 and is rejected.
    const int seat = game ? game->getPrevPnumByServPN(record.nServPNum) : (record.nServPNum <= 3 ? 0 : -1);
    if (seat < 0 || seat > 3) return false;
    cGlobal* global = Global();
    cPlayer* me = global->GetMyPlayerInfo();
    if (uid == me->UI.userUID) return false;
    if (global->GetFriendInfo(uid)) return false;
    // No entry, or an entry in state 1, does not exclude the player.
    if (cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid)) {
        const int state = bookmark->getInfo()->friendType;
        if (state == 2 || state == 3 || state == 4) return false;
    }
    if (isComputer(record)) return false;
    if (snsType(record) != me->UI.snsType) return false;
    return friendOption(record) != kOptionReject;
}

CFriendRecommendPopup* CFriendRecommendPopup::createPopup(GAMEOVERRESULT* result) {
    // The limit lets 29 entries through and stops at 30.
    if (!result || Global()->getMyBookMarkFriendCount() > 29) return nullptr;
    int count = 0;
    for (const GAMEOVERUSERINFO& record : result->Gui) count += isCandidate(record);
    if (count == 0) return nullptr;
    // The count selects the layout: two candidates load "recommend_2_1_N".
    const std::string scene = "recommend_" + std::to_string(count) + "_1_N";
    auto* popup = gfx::init_autorelease(new (std::nothrow) CFriendRecommendPopup(), [&](CFriendRecommendPopup* p) {
        return p->initWithMultiSceneOfFile(kFile, scene.c_str(), true, 1);
    });
    if (!popup) return nullptr;
    popup->setCommandTarget(popup, &CFriendRecommendPopup::OnCommand);
    cLayout::addPositionByAnchor(popup, cLayout::eVerticalAnchor_Center);
    // The rows are placed into layers of the loaded scene, so this must come after the
    // initialisation has succeeded.
    popup->CreateWin(result);
    return popup;
}

const USERINFO* CFriendRecommendPopup::resultUserInfo(int64_t uid) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* scene = scenes ? scenes->getCurScene() : nullptr;
    auto* view = scene ? dynamic_cast<cResult*>(scene->getChildByTag(cGameResultScene::kTagView)) : nullptr;
    // Uid 0 is refused before the search, since it would otherwise match a seat copy whose uid is
    // 0.
    if (!view || uid == 0) return nullptr;
    for (int seat = 0; seat < 4; ++seat) {
        const USERINFO& user = view->getUserInfoCopy(seat);
        // The pointer refers to the view's own copy, so it must not be kept longer than the view.
        if (user.userUID == uid) return &user;
    }
    return nullptr;
}

void CFriendRecommendPopup::CreateWin(GAMEOVERRESULT* result) {
    setKeypadEnabled(true);
    adjustUINodeToPivot(false);
    m_rows = 0;
    for (const GAMEOVERUSERINFO& record : result->Gui) {
        if (!isCandidate(record) || m_rows >= kMaxRows) continue;
        // The number is taken before the line is created. If creation fails, the record keeps its
        // row and later players still go to their own layers.
        const int row = m_rows++;
        // Commands arrive after this call has returned, so the row keeps its own copy rather than
        // a pointer into the result.
        std::memcpy(static_cast<void*>(&m_stGameoverUserInfo[row]), &record, sizeof record);
        CCQ7UILayerEx* line = CCQ7UILayerEx::simpleUI(kFile, "recommend_List_N");
        if (!line) continue;
        for (const char* button : {"<btn>viewpro1", "<btn>add_friend"}) {
            // The row number travels with the button and is read back by `RowOf` when the button
            // is pressed.
            if (gfx::Node* control = line->getControl(button)) control->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(row)));
        }
        line->setCommandTarget(this, &CFriendRecommendPopup::OnCommand);
        if (gfx::Node* photo = line->getControl("<_layer>photo1")) {
            cProfileScene* picture = cProfileScene::node();
            if (picture && equippedCard(record) > 0) {
                // The result view's copy of the player's user record gives his own picture; else his card.
                if (const USERINFO* user = resultUserInfo(record.userUID))
                    picture->initWithUserInfo(user, nullptr, nullptr);
                else
                    picture->initWithItemInfo(equippedCard(record), equippedLevel(record), nullptr, nullptr);
            }
            // A player without a card gets no picture content, but the node is still sized and
            // attached.
            if (picture) {
                picture->updateSize(photo->getContentSize(), true);
                photo->addChild(picture);
            }
        }
        // The length is bounded by the array, so a nickname that fills it without a terminating
        // zero is not read past its end.
        if (CCQ7Font* nick = line->getControlAsCCQ7Font("<_text>nick1"))
            nick->setText(std::string(record.szNickName, strnlen(record.szNickName, sizeof record.szNickName)).c_str());
        // Rows count from 0 and layers from 1, so row 0 goes to "<layer>List1". The last argument
        // is the tag 0 by which `UpdateAddButton` finds the line again.
        if (gfx::Node* holder = getControl("<layer>List" + std::to_string(row + 1))) holder->addChild(line, 0, 0);
    }
}

const GAMEOVERUSERINFO* CFriendRecommendPopup::getRowRecord(int row) const {
    return row >= 0 && row < m_rows ? &m_stGameoverUserInfo[row] : nullptr;
}

void CFriendRecommendPopup::OnCommand(gfx::Node* sender, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    // Closing is handled before the row lookup because it needs no player record.
    if (strcasecmp(name, "<btn>popClose") == 0) {
        closePopup();
        return;
    }
    const GAMEOVERUSERINFO* record = getRowRecord(static_cast<int>(RowOf(sender)));
    if (!record) return;
    if (strcasecmp(name, "<btn>viewpro1") == 0) {
        OpenFriendDetailPopup(record);
    } else if (strcasecmp(name, "<btn>add_friend") == 0) {
        const int64_t uid = record->userUID;
        if (uid < 0) return;
        cRoom* room = cSingleton<cRoom>::getInstance();
        for (int seat = 0; room && seat < 4; ++seat) {
            cPlayer* player = room->GetPlayerInfo(seat);
            // No request goes out when the room currently marks the player with this uid as
            // computer-controlled. Without a room this check is skipped.
            if (player && player->UI.userUID == uid && player->Ps.bAIPlayer) return;
        }
        if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_ADD_BOOKMARKFRIEND(uid, snsType(*record), false);
    }
}

void CFriendRecommendPopup::onSimpleCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !social::commandPrologue(name)) return;
    if (strcasecmp(name, "<btn>close") == 0) closePopup();
}

void CFriendRecommendPopup::OpenFriendDetailPopup(const GAMEOVERUSERINFO* record) {
    if (record) cUtil::checkAskFriendInfo(record->userUID, connectId(*record));
}

// Friend states are looked up anew on each call, so the buttons reflect the lists as they are now.
// A row without a line or button is skipped and does not keep the popup open.
void CFriendRecommendPopup::UpdateAddButton() {
    bool anyShown = false;
    for (int row = 0; row < 3; ++row) {
        gfx::Node* holder = getControl("<layer>List" + std::to_string(row + 1));
        auto* line = holder ? dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(0)) : nullptr;
        gfx::Node* add = line ? line->getControl("<btn>add_friend") : nullptr;
        if (!add) continue;
        const GAMEOVERUSERINFO* record = getRowRecord(row);
        const bool shown = record && MayStillAdd(record->userUID);
        add->setVisible(shown);
        anyShown = anyShown || shown;
    }
    // One remaining button is enough to stay open: with two of three players already asked, the
    // popup remains for the third.
    if (!anyShown) closePopup();
}
