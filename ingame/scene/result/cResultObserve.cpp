// @file The observer result: one information card per seat, winners first, left by a touch or Back.
#include "ingame/scene/result/cResultObserve.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/GAMEOVERUSERINFO.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/Actions.h"
#include "ingame/board/CharacterCardView.h"
#include "ingame/board/LoadingUserCard.h"
#include "ingame/controller/CInGameData.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cProfileScene.h"

namespace {

// Builds the result view of a watched game as one popup holding a card for each record.
// `SetResultInfo` keeps the result pointer, adds the popup under `kTagPopup`, asks `slotsOf` for
// the places and lets `SetUserSlot` fill each card. `SetUserSlot` finds the popup again by its
// tag, so it has no effect before `SetResultInfo` has added it. The close command and the Back key
// both lead to `endResult`, which drops the backup players the cards were read from and then
// leaves for the lobby.
constexpr const char* kFile = "spr/pop_result.q7spr";
constexpr int kKeyBack = 6;
constexpr int kSoundClick = 7;

void click() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kSoundClick, false);
}

void show(CCQ7UILayer* ui, const char* name, bool on) {
    if (gfx::Node* control = ui->getControl(name)) control->setVisible(on);
}

void setText(CCQ7UILayer* ui, const char* name, const std::string& text) {
    if (CCQ7Font* font = ui->getControlAsCCQ7Font(name)) font->setText(text.c_str());
}

}  // namespace

cResultObserve* cResultObserve::create() {
    return gfx::init_autorelease(new (std::nothrow) cResultObserve(),
                                 [&](cResultObserve* made) { return made->init(); });
}

bool cResultObserve::init() {
    if (!CStateMachine::init()) return false;
    m_result = nullptr;
    setKeypadEnabled(true);
    setVisible(false);
    setOpacity(0);
    // The view starts hidden and transparent; Show has to come before the fade, which would
    // otherwise run on an invisible node.
    runAction(gfx::Sequence::create(gfx::FadeTo::create(0.0f, 0), gfx::Show::create(), gfx::FadeIn::create(0.1f)));
    return true;
}

void cResultObserve::slotsOf(const GAMEOVERRESULT& result, int count, bool team, int slots[4]) {
    // Records past the count keep -1, which `SetResultInfo` reads as "no card".
    for (int i = 0; i < 4; ++i) slots[i] = -1;
    if (count > 4) count = 4;
    if (team) {
        // Winners take slots 0 and 1 and the others 2 and 3, each side in record order: `bLose`
        // values 1, 0, 1, 0 give slots 2, 0, 3, 1. The slots stay distinct as long as neither side
        // has more than two records.
        int winners = 0;
        int others = 2;
        for (int i = 0; i < count; ++i) slots[i] = result.Gui[i].bLose == 0 ? winners++ : others++;
        return;
    }
    int first = -1;
    for (int i = 0; i < count && first < 0; ++i)
        if (result.Gui[i].bLose == 0) first = i;
    // The first winner moves to slot 0, the records before it shift down by one and those after it
    // stay. With four records and the winner at index 2, the slots are 1, 2, 0, 3.
    for (int i = 0; i < count; ++i) {
        // Without a winner the records keep their order (index + 1 would leave the four cards).
        if (first < 0 || i > first) slots[i] = i;
        else slots[i] = i == first ? 0 : i + 1;
    }
}

void cResultObserve::SetResultInfo(GAMEOVERRESULT* result) {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    const ROOMINFO* prev = data ? data->getPrevRoomInfo() : nullptr;
    if (!result || !prev) return;
    m_result = result;
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kFile, "Result_observer", false, 1);
    if (!popup) return;
    popup->setCommandTarget(this, &cResultObserve::OnCommand);
    if (gfx::Node* touch = popup->getControl("<text>touchthescreen")) {
        touch->setVisible(true);
        // One pulse lasts 1.5 s: 0.3 s up to full opacity, 1 s held, 0.2 s down to 64, so the text
        // never fades out completely.
        touch->runAction(gfx::RepeatForever::create(gfx::Sequence::create(
            gfx::FadeTo::create(0.3f, 255), gfx::DelayTime::create(1.0f), gfx::FadeTo::create(0.2f, 64))));
    }
    if (gfx::Node* winLayer = popup->getControl("<layer>win_eff")) {
        if (CCQ7SpriteACT* win = CCQ7SpriteACT::spriteMultiSceneWithFile(kFile, "win_eff")) {
            win->aniSetPlayLoop(true);
            winLayer->addChild(win);
        }
    }
    addChild(popup, 1, kTagPopup);
    int slots[4];
    slotsOf(*result, prev->startUserNum, prev->cTeamFlag == 1, slots);
    for (int i = 0; i < 4; ++i) {
        if (slots[i] >= 0) SetUserSlot(result->Gui[i].userUID, slots[i]);
    }
}

void cResultObserve::SetUserSlot(int64_t userUid, int slot) {
    auto* popup = dynamic_cast<CCQ7PopupX*>(getChildByTag(kTagPopup));
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    if (!popup || !m_result || !data) return;
    const bool team = data->getPrevRoomInfo()->cTeamFlag == 1;
    char name[32];
    // Layer names count from 1 while slots count from 0, and the first number picks the layout:
    // slot 0 is "<layer>userinfo2_1" in a team game and "<layer>userinfo1_1" otherwise.
    std::snprintf(name, sizeof(name), "<layer>userinfo%d_%d", team ? 2 : 1, slot + 1);
    gfx::Node* layer = popup->getControl(name);
    if (!layer) return;
    // Removing the tagged card first makes a second call for the same slot replace the card
    // instead of stacking another on it.
    layer->removeChildByTag(kTagCard, true);
    CCQ7UILayer* card = CCQ7UILayer::simpleUI(kFile, "observation_user_info");
    if (!card) return;
    layer->addChild(card, 0, kTagCard);
    // The card is already in its layer here, so a user without a backup player still leaves a
    // card, with the layout's own contents.
    cPlayer* player = cSingleton<cRoom>::sharedClass()->GetPlayerInfoWithUserUIDForBackup(userUid);
    if (!player) return;
    const stFAMILY_ROOM_INFO& clan = player->m_stfamilyInfo;
    if (gfx::Node* emblem = card->getControl("<_layer>clan_emblem")) {
        emblem->removeAllChildren();
        if (clan.FamID > 0) cUtil::addClanEmblem(emblem, static_cast<int>(clan.FamID), emblemListData(clan.EmblemInfo));
    }
    if (clan.FamID > 0) {
        // The length is bounded by the field size, so a name that fills the whole field without a
        // terminating NUL is still read within it.
        setText(card, "<_text>clan_name", std::string(clan.FamilyName, strnlen(clan.FamilyName, sizeof(clan.FamilyName))));
    } else {
        show(card, "<scene>bg_clan", false);
    }
    show(card, "<scene>bg", !team);
    show(card, "<scene>bg_blue", team && player->Ps.Team == 2);
    show(card, "<scene>bg_red", team && player->Ps.Team == 1);
    setText(card, "<text>name", player->UI.nickName());
    if (gfx::Node* cardLayer = card->getControl("<layer>card")) addCharacterCard(cardLayer, player->UI.stCharInfo);
    const std::string url(player->UI.snsPicURL, strnlen(player->UI.snsPicURL, sizeof(player->UI.snsPicURL)));
    // A picture needs both an address and the permission of the global setting; this one flag then
    // drives the profile node, its layer and the frame behind it, so they appear or vanish
    // together.
    const bool picture = !url.empty() &&
                         cSingleton<cGlobal>::sharedClass()->isShowFriendPicture(player->getUserUid(), player->UI.nMyPic);
    if (gfx::Node* fb = card->getControl("<layer>FB")) {
        fb->removeAllChildren();
        if (picture) {
            if (cProfileScene* profile = cProfileScene::node()) {
                profile->initWithUserInfo(&player->UI, nullptr, nullptr);
                profile->setContentSize(fb->getContentSize());
                fb->addChild(profile);
            }
        }
        fb->setVisible(picture);
    }
    show(card, "<scene>bg_FB", picture);
    setBestRankOnCard(card, player->UI.weekRankScore);
}

void cResultObserve::OnCommand(gfx::Node*, void* command) {
    click();
    const char* name = static_cast<const char*>(command);
    if (name && std::strcmp(name, "<btn>close") == 0) endResult();
}

void cResultObserve::onKeyReleased(int key, gfx::Event*) {
    if (key != kKeyBack) return;
    click();
    endResult();
}

void cResultObserve::endResult() {
    // The pending change to the lobby is itself the "already leaving" mark: a second touch or Back
    // during the 0.1 s finds the tagged action and does nothing.
    if (getActionByTag(kTagEnd)) return;
    if (cRoom* room = cSingleton<cRoom>::getInstance()) room->ClearBackupPlayerInfo();
    // The callback captures nothing, so the scene change does not depend on any member of this
    // view.
    gfx::Action* leave = gfx::Sequence::create(gfx::DelayTime::create(0.1f), gfx::CallFunc::create([] {
        cSingleton<cSceneManager>::sharedClass()->ChangeScene(SCENE_LOBBY, false);
    }));
    leave->setTag(kTagEnd);
    runAction(leave);
}
