// @file The waiting room's mode panel, its map chooser and the player-count popup.
#include "room/cModeSetting.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/cOption.h"
#include "ingame/scene/cChatUiLayer.h"
#include "lobby/cPlayBonusInfo.h"
#include "core/cSoundManager.h"
#include "data/GlobalDataManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Touch.h"
#include "items/V49ChestOpenPopup.h"
#include "items/cReqFullMagicChest.h"
#include "items/magicBeanLayer.h"
#include "lobby/cReqDownloadMAP_Popup.h"
#include "progress/cMapGuidePopupnew.h"
#include "progress/cNoticeBox.h"
#include "room/RoomSceneSupport.h"
#include "room/cReadyPopup.h"
#include "room/cRoomScene.h"
#include "room/cSeedTicketPopup.h"
#include "script/CScriptMgr.h"
#include "text/RandomValue.h"
#include "text/cStringTable.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/cSimpleBalloon.h"

using namespace roomscene;

namespace {

// Runs the waiting room's mode panel with its three parts: the panel itself, the map chooser built
// into it and the player-count popup opened from it. Choices travel through the shared room
// object: the chooser writes the map there, while the popup hands team and count to the panel,
// which posts them to the room and, inside a joined room, to the server. Displays are then
// refreshed by reading the room back. Each part first checks who may change what: guests cannot
// change map or mode, and a ready state blocks the master. Starting runs through map lock, map
// download, ready state and daily limit, in that order.
constexpr int kOptionGameModeLevel = 51;   // co_game_mode_openlv
constexpr int kOptionPlayBonusLevel = 57;  // co_reward_freebox_openlv
constexpr int kOptionDailyGameCount = 188; // TYPE_DAY_FOR_GAMEMONEY_GAMECOUNT (seed 0)
constexpr int kDelayKey = cRoomScene::kCommandDelayKey;

std::string replaced(const char* key, const char* mark, int value) {
    // Without a string table the key itself is used as the text. Example: a text holding "##NUM##"
    // with value 3 shows "3" in that place.
    Q7String t = gStrTable ? gStrTable->getText(key) : Q7String(key);
    t.Replace(mark, std::to_string(value).c_str());
    return t.c_str();
}
void tutorialCommand(const std::string& name) {
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
}
// Strictly below: a player exactly at the opening level already has the mode.
bool belowGameModeLevel() { return global()->GetMyLevel() < clientOption(kOptionGameModeLevel); }
/// The level of the room master (mine outside a room).
int masterLevel() {
    if (!room()->isInRoom() || isMaster()) return global()->GetMyLevel();
    const int seat = room()->GetPlayerPNum(info()->userUID);
    cPlayer* master = seat >= 0 ? room()->GetPlayerInfo(seat) : nullptr;
    // If the master's seat or player data is not there, the player's own level is used instead, so
    // callers get a level in each case.
    return master ? master->GetLevel() : global()->GetMyLevel();
}
void chooseMap(int kind, bool save) { room()->setSelectMapKind(kind, save); }

}  // namespace

// ---- cModeSetting ----

cModeSetting* cModeSetting::node() {
    return gfx::init_autorelease(new (std::nothrow) cModeSetting(),
                                 [&](cModeSetting* layer) { return layer->build(); });
}

bool cModeSetting::build() {
    if (!initWithMultiSceneOfFile(kFile, "match02")) return false;
    // No map has passed the start check yet; -1 differs from the valid kinds, so the first start
    // tests the download.
    m_startMapKind = -1;
    setCommandTarget(this, &cModeSetting::OnCommand);
    // Comes after the scene file is loaded, because the new chooser calls back into
    // setLevelLockStartButton of this panel, which needs the panel's controls.
    buildMap();
    buildMode();
    buildMagicCube();
    buildPlayBonus();
    return true;
}

void cModeSetting::setVisible(const char* name, bool visible) {
    if (gfx::Node* node = getControl(name)) node->setVisible(visible);
}

void cModeSetting::setText(const char* name, const std::string& value) {
    if (CCQ7Font* font = getControlAsCCQ7Font(name)) font->setText(value.c_str());
}

void cModeSetting::buildMap() {
    gfx::Node* holder = getControl("<layer>selectmap");
    if (!holder) return;
    holder->removeAllChildren();
    holder->setVisible(true);
    m_map = create_func<cSelectMapLayer>::create(this);
    if (!m_map) return;
    const gfx::Size size = holder->getContentSize();
    // Map pictures slide in and out sideways on a change; the clip cuts them off at the holder's
    // rectangle so they do not run across the rest of the panel.
    CCQ7ClippingLayer* clip = CCQ7ClippingLayer::createClippingLayer(gfx::Rect(0, 0, size.width, size.height), m_map);
    if (!clip) return;
    clip->setPosition(gfx::Vec2(0, 0));
    clip->setAnchorPoint(gfx::Vec2(0, 0));
    holder->addChild(clip);
}

void cModeSetting::buildMode() {
    // The panel starts from the room's mode and count. These two members hold the player's choice
    // until postUpdate writes it back to the room.
    m_team = room()->isTeamMode();
    m_maxUser = room()->getSelectMaxUser();
    setText("<_text>freeforall", m_team ? text("mg5151") : replaced("mg5152", "##NUM##", m_maxUser));
    setVisible("<scene>lock3", false);
    setModeMark();
}

void cModeSetting::setModeMark() {
    // Reads the room, not m_team and m_maxUser, so the display shows what was posted and not a
    // choice still open.
    const bool team = room()->isTeamMode();
    const int count = room()->getSelectMaxUser();
    // The lock appears only for a player below the opening level and only for team mode or three
    // or more players; a two-player game is not marked.
    setVisible("<scene>lock3", belowGameModeLevel() && (team || count >= 3));
    setText("<_text>freeforall", team ? text("mg5151") : replaced("mg5152", "##NUM##", count));
}

void cModeSetting::setStartButton() {
    const bool ready = iAmReady();
    int seated = 0;
    // Counts the occupied seats, since the start text depends on company: one seated player gives
    // "mg5148", two or more "mg5149". A player who is ready gets "mg5150" whatever the count.
    for (int seat = 0; seat < 4; ++seat) seated += room()->checkPlayerUserID(seat) ? 1 : 0;
    setText("<_text>start", text(ready ? "mg5150" : (seated > 1 ? "mg5149" : "mg5148")));
    setText("<_text>cancel", text("mg5150"));
    // Exactly one of the two buttons is visible; both lead to onCommandStart, where the ready
    // state decides what happens.
    setVisible("<btn>start", !ready);
    setVisible("<btn>cancel", ready);
}

void cModeSetting::refresh(eVantorDataType kind, void*) {
    if (kind != VantorDataAll && kind != VantorDataMatch && kind != VantorDataMatchButton) return;
    setStartButton();
    setModeMark();
}

void cModeSetting::setLevelLockStartButton() {
    int level = 0;
    // Judged by the master's level, because the master's choice of map counts for the whole room;
    // outside a room that is the player's own level.
    setVisible("<_scene>lock", global()->CheckMapLock(room()->getSelectMapKind(), &level, masterLevel()));
}

bool cModeSetting::checkAndMessageMapLevel() {
    int level = 0;
    const int kind = room()->getSelectMapKind();
    // Returns true when the start is blocked, after showing the notice. Master and lone player are
    // checked with -1 and get "s6370"; a guest is checked with the master's level and gets
    // "s6372".
    if (!room()->isInRoom() || isMaster()) {
        if (!global()->CheckMapLock(kind, &level, -1)) return false;
        cNoticeBox::ShowNoticeBox(text("s6370").c_str(), 10.0f);
        return true;
    }
    if (!global()->CheckMapLock(kind, &level, masterLevel())) return false;
    cNoticeBox::ShowNoticeBox(text("s6372").c_str(), 10.0f);
    return true;
}

bool cModeSetting::checkGameStart() {
    // Inside a room the seed comes from the room's data, outside from the local selection.
    const int seed = room()->isInRoom() ? info()->seedType : room()->getSelectSeedType();
    if (global()->CheckTicket(seed)) return true;
    // False tells the caller to stop, and the ticket popup has then already been opened.
    cSeedTicketPopup::show(seed, false);
    return false;
}

int cModeSetting::getStartHurdle() {
    // Result 0 lets the start go on, 2 means the daily game limit is reached. Outside the room
    // scene, or without player data, there is no hurdle.
    if (shown() != SCENE_ROOM) return 0;
    cPlayer* player = me();
    if (!player) return 0;
    const int64_t limit = global()->GetOptionData(0, kOptionDailyGameCount);
    // The count matters only until its reset time. With a limit of 20, a count of 20 before that
    // time gives 2 and a count of 19 gives 0; after the reset time even 20 gives 0.
    if (global()->getServerTime() < player->UI.nDayForGameCount_ResetDate && player->UI.nDayForGameCount >= limit)
        return 2;
    return 0;
}

void cModeSetting::setGameMode(bool team, int count) {
    // Choosing team mode again changes nothing. A free-for-all choice goes on even if the mode is
    // the same, because the count may have changed.
    if (team && m_team) return;
    m_team = team;
    // "Any" (1) stays 1 until it is posted; it is not raised to the players present.
    if (!team) m_maxUser = count == 1 ? 1 : std::max(count, static_cast<int>(info()->NowUserNum));
    // In team mode m_maxUser keeps its former value. In free-for-all a fixed count is at least the
    // number present: 2 with three players in the room becomes 3.
    postUpdate();
}

void cModeSetting::postUpdate() {
    const bool inRoom = room()->isInRoom();
    cPlayer* player = me();
    // Compared with the room before setRoomInfo below takes over the new mode; after that call the
    // difference could no longer be seen.
    if (m_team != room()->isTeamMode()) {
        if (inRoom) {
            if (player) net()->SendCS_CHANGE_SINGLE_TEAM(player->UI.UNum, m_team ? 1 : 0);
        } else if (player) {
            // Outside a room there is no server message; the local player is put into team 1
            // directly.
            player->Ps.Team = 1;
        }
    }
    int count = m_maxUser;
    // "Any" is turned into a real number here. The lower bound is the number present but at least
    // 2: one player gives the bounds 2 and 4, three players 3 and 4, and a full room takes 4
    // without a draw.
    if (count == 1) {
        if (inRoom) {
            const int now = info()->NowUserNum;
            count = now <= 3 ? static_cast<int>(RANDOM_VALUE::generate(std::max(now, 2), 4)) : 4;
        } else {
            count = static_cast<int>(RANDOM_VALUE::generate(2, 4));
        }
    }
    // The slot message goes out only if neither the room's data nor the new choice is team mode.
    if (inRoom && info()->cTeamFlag != 1 && !m_team) net()->SendCS_SLOT_CHANGE(info()->RoomNum, 2, count);
    room()->setRoomInfo(m_team ? 1 : 0, count);
    if (!inRoom) {
        if (cRoomScene* scene = cRoomScene::get()) scene->UpdateRoomProperty(true);
    }
    // Last step, because it reads the mode and count that setRoomInfo has just stored.
    setModeMark();
}

void cModeSetting::ChangeMapFromServer() {
    // The server's map is taken over as the local selection before the display is refreshed;
    // direction 0 swaps the picture without a slide.
    chooseMap(info()->mapKind, true);
    if (m_map) m_map->SetMapInfo(0);
}

void cModeSetting::setReadyButton() {
    const int seed = room()->isInRoom() ? info()->seedType : room()->getSelectSeedType();
    // Seeds other than 0 go through the ready popup, which is opened only if none with its tag is
    // there. Seed 0 has no popup: after the ticket check its items are sent directly.
    if (seed != 0) {
        cUiPopupLayer* layer = popupLayer();
        if (layer && !layer->getChildByTag(tagMatchMode_ReadyPopup)) {
            if (cReadyPopup* popup = create_func<cReadyPopup>::create(this)) layer->addChild(popup, 0, tagMatchMode_ReadyPopup);
        }
        return;
    }
    if (!checkGameStart()) return;
    if (cRoomScene* scene = cRoomScene::get()) scene->sendInstanceItem();
}

void cModeSetting::buildMagicCube() {
    gfx::Node* holder = getControl("<layer>new_cube");
    if (!holder) return;
    magicBeanLayer* cubes = magicBeanLayer::create("spr/Inventory_Cube.q7spr", "new_cube");
    if (!cubes) return;
    const gfx::Size size = holder->getContentSize();
    cubes->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
    cubes->setCommandGuard([] { return cRoomScene::GameNotReadyStateMessageProcess(); });
    holder->addChild(cubes);
}

void cModeSetting::buildPlayBonus() {
    gfx::Node* host = getControl("<layer>play_bonus");
    // Below the opening level the holder stays empty and no bonus panel is created.
    if (!host || global()->GetMyLevel() < clientOption(kOptionPlayBonusLevel)) return;
    if (cPlayBonusInfo* panel = create_func<cPlayBonusInfo>::create(cPlayBonusInfo::PlayBonusInfoCreateType_Room)) {
        host->addChild(panel);
        panel->setInfo();
    }
}

void cModeSetting::OnCommand(gfx::Node* node, void* command) {
    // All commands of the panel are ignored while a chest opening does not permit new requests.
    if (!command || !V49ChestOpenPopup::isEnableOpenRequest()) return;
    const std::string name = static_cast<const char*>(command);
    // Commands that arrive without a node are carried out silently.
    if (node) playSE(7);
    tutorialCommand(name);
    if (name == "<btn>freeforall") {
        // In a room only the master may open the count popup; a guest's tap ends here without a
        // message.
        if (room()->isInRoom() && !isMaster()) return;
        if (belowGameModeLevel()) {
            cNoticeBox::ShowNoticeBox(text("s6369").c_str(), 10.0f);
            return;
        }
        const int ready = m_map ? m_map->GetCheckReadyState() : 0;
        // Changes are refused while the master is ready or waiting (1) or another player is ready
        // (2), each with its own text.
        if (ready == 1 || ready == 2) {
            cSelectMapLayer::openCheckReadyStatePopup(ready == 1 ? "s6339" : "s6338");
            return;
        }
        cOption* option = global()->getOption();
        // Proposes the stored count, raised to the players present, and accepts it only from 1 to
        // 4. Stored 2 with three players in the room gives 3; a stored 0 outside a room leaves
        // m_maxUser unchanged.
        int offer = option ? option->getRoomMaxUserNum() : m_maxUser;
        if (room()->isInRoom()) offer = std::max(offer, static_cast<int>(info()->NowUserNum));
        if (offer >= 1 && offer <= 4 && offer != m_maxUser) m_maxUser = offer;
        gfx::Node* holder = getControl("<layer>popup");
        cSelectPlayerCount* popup = create_func<cSelectPlayerCount>::create(this, m_maxUser, m_team);
        if (holder && popup) holder->addChild(popup);
    } else if (name == "<btn>chatting") {
        cRoomScene* scene = cRoomScene::get();
        if (cChatUiLayer* chat = scene ? scene->getChatLayerUI() : nullptr) chat->ShowChat(true);
    } else if (name == "<btn>start" || name == "<btn>cancel") {
        onCommandStart();
    }
}

void cModeSetting::onCommandStart() {
    if (checkAndMessageMapLevel()) return;
    const int kind = room()->getSelectMapKind();
    // Map 0 is never checked for a download, and a map already accepted for a start in this panel
    // is not asked about again.
    if (kind != 0 && kind != m_startMapKind && !cUtil::isDownloadedMap(kind)) {
        // The popup answers later; the counted reference keeps the panel alive until then. On "no"
        // nothing is stored, so the next press asks again.
        gfx::RefPtr<cModeSetting> keep(this);
        cReqDownloadMAP_Popup::create(kMapPackBytes, kind, [keep](bool yes) {
            if (yes) keep->startReady();
        });
        return;
    }
    startReady();
}

void cModeSetting::startReady() {
    // Remembered before the branches below, so that cancelling and pressing start again on the
    // same map skips the download question.
    m_startMapKind = room()->getSelectMapKind();
    cPlayer* player = me();
    // The same path serves the cancel button: a ready player only withdraws the ready state, and
    // none of the start checks below apply.
    if (iAmReady()) {
        if (player) net()->SendCS_READY(player->UI.UNum, READY_STATE_NONE);
        return;
    }
    if (shown() != SCENE_ROOM) return;
    cUiPopupLayer* layer = popupLayer();
    // While the full-chest popup is open a further press must not begin a second start.
    if (layer && layer->getChildByTag(tagChestFullContinueGamePop)) return;
    const int hurdle = getStartHurdle();
    if (hurdle == 0) {
        setReadyButton();
        return;
    }
    gfx::RefPtr<cModeSetting> keep(this);
    // The player may still go on from this popup; its callback then continues at the point reached
    // directly when there is no hurdle.
    cReqFullMagicChest::show(layer, hurdle, [keep] { keep->setReadyButton(); });
}

// ---- cSelectMapLayer ----

bool cSelectMapLayer::init(cModeSetting* mode) {
    if (!initWithMultiSceneOfFile(cModeSetting::kFile, "N_select map")) return false;
    m_mode = mode;
    setCommandTarget(this, &cSelectMapLayer::OnCommand);
    // The list of enabled maps is reloaded before it is searched below, so the selection is tested
    // against current data.
    global()->m_EnableMapInfo.Reload();
    setTouchEnabled(true);
    // A guest takes over the room's map first; the check on the next line then runs on that map.
    if (room()->isInRoom() && !isMaster()) SetMapKind(info()->mapKind, true);
    // A selected map that is not in the enabled list is replaced by map 0, without saving it as
    // the player's choice.
    if (global()->m_EnableMapInfo.FindIdx(room()->getSelectMapKind()) < 0) SetMapKind(0, false);
    buildContent();
    return true;
}

void cSelectMapLayer::buildContent() {
    gfx::Node* dots = getControl("<layer>dot");
    const cGlobal::CEnableMapInfo& maps = global()->m_EnableMapInfo;
    if (dots) {
        dots->removeAllChildren();
        float width = 0;
        const float height = dots->getContentSize().height;
        for (int i = 0; i < maps.GetMapCount(); ++i) {
            CCQ7UILayerEx* dot = CCQ7UILayerEx::simpleUI(cModeSetting::kFile, "dot");
            if (!dot) continue;
            const float w = dot->getContentSize().width;
            width = w;
            // Dots stand 1.5 widths apart, measured at their centres. With width 10 and three maps
            // the centres are 5, 20 and 35.
            dot->setPosition(gfx::Vec2(w / 2 + i * 1.5f * w, height / 2));
            dots->addChild(dot, 0, i);
        }
        // Width of the whole row, used to centre it: three dots of width 10 take 10 + 2 * 15 = 40.
        // In a holder 100 wide each dot moves by 30, giving the centres 35, 50 and 65.
        const float row = maps.GetMapCount() > 0 ? width + (maps.GetMapCount() - 1) * 1.5f * width : 0;
        for (gfx::Node* dot : dots->getChildren())
            dot->setPosition(dot->getPosition() + gfx::Vec2((dots->getContentSize().width - row) / 2, 0));
    }
    SetMapInfo(0);
}

void cSelectMapLayer::SetMapInfo(int direction) {
    // An open balloon belongs to the map shown before, so it is closed first.
    if (scenes() && scenes()->getCurScene()) scenes()->getCurScene()->removeChildByTag(tagRoom_MapInfoBalloon);
    const int kind = room()->getSelectMapKind();
    cGlobal* g = global();
    if (gfx::Node* holder = getControl("<layer>selectmap")) {
        holder->removeChildByTag(TagRoom_MapSelectON);
        std::string sceneName = g->getMapScrollIconSceneName(kind);
        const size_t at = sceneName.find("Map_");
        // Only the first "Map_" is cut out of the icon's scene name; a name without it is used as
        // it is.
        if (at != std::string::npos) sceneName.erase(at, 4);
        if (CCQ7UILayerEx* picture = CCQ7UILayerEx::simpleUI(cModeSetting::kFile, sceneName.c_str())) {
            holder->addChild(picture, 0, TagRoom_MapSelectON);
            // The previous picture is found under the OFF tag if moveOut has retagged it.
            gfx::Node* leaving = holder->getChildByTag(TagRoom_MapSelectOFF);
            if (leaving && direction != 0) {
                const float width = holder->getContentSize().width;
                // The new picture starts one holder width to the side and slides back by the same
                // amount. With width 200, direction 1 begins at +200 and moves by -200, while
                // direction -1 comes in from the left.
                picture->setPosition(picture->getPosition() + gfx::Vec2(direction * width, 0));
                gfx::Action* move = gfx::MoveBy::create(0.3f, gfx::Vec2(-direction * width, 0));
                move->setTag(kActionMove);
                picture->runAction(move);
            } else if (leaving) {
                // With direction 0 there is no slide, so a picture still on its way out is removed
                // at once.
                leaving->removeFromParent();
            }
        }
    }
    if (CCQ7Font* name = getControlAsCCQ7Font("<text>map_name")) name->setText(text(g->getMapName(kind).c_str()).c_str());
    if (gfx::Node* icon = getControl("<_layer>map01")) {
        icon->removeAllChildren();
        const std::string iconScene = GetMapIconMultiSceneName(kind);
        // Kinds without an icon scene, and kind 3 in any case, leave the icon place empty.
        if (kind != 3 && !iconScene.empty()) {
            if (CCQ7UILayerEx* loop = CCQ7UILayerEx::simpleUI(cModeSetting::kFile, iconScene.c_str())) icon->addChild(loop);
        }
    }
    if (gfx::Node* dots = getControl("<layer>dot")) {
        const int index = g->m_EnableMapInfo.FindIdx(kind);
        for (gfx::Node* dot : dots->getChildren()) {
            auto* layer = dynamic_cast<CCQ7UILayer*>(dot);
            // Each dot's tag is its position in the map list, as set in buildContent. A map that
            // is not in the list matches no tag, and all dots are off.
            if (gfx::Node* on = layer ? layer->getControl("<scene>dot") : nullptr) on->setVisible(dot->getTag() == index);
        }
    }
    int level = 0;
    // Two separate answers: whether the map is locked at the master's level and whether it is
    // locked for this player. They can differ for a guest.
    const bool lockedForMaster = g->CheckMapLock(kind, &level, masterLevel());
    int myLevel = 0;
    const bool lockedForMe = g->CheckMapLock(kind, &myLevel, -1);
    // In a room the large lock follows the master's level, while the small icon and the level text
    // below tell the player about their own lock.
    if (gfx::Node* lock = getControl("<scene>lock")) lock->setVisible(room()->isInRoom() ? lockedForMaster : lockedForMe);
    if (gfx::Node* icon = getControl("<_scene>lock_icon")) icon->setVisible(lockedForMe);
    if (CCQ7Font* lockText = getControlAsCCQ7Font("<_text>lock")) {
        lockText->setVisible(lockedForMe);
        lockText->setText(replaced("s6333", "##Value##", myLevel).c_str());
    }
    // The start button's lock depends on the selected map, so the panel is updated with each map
    // display.
    if (m_mode) m_mode->setLevelLockStartButton();
}

bool cSelectMapLayer::CommandMapChange(int kind) {
    // Returns whether the selection was changed; goLeft and goRight slide the picture only on
    // true. Outside a room nobody else is affected, so the change is made without further checks.
    if (!room()->isInRoom()) {
        chooseMap(kind, true);
        return true;
    }
    if (isMaster()) {
        const int ready = GetCheckReadyState();
        if (ready == 1 || ready == 2) {
            openCheckReadyStatePopup(ready == 1 ? "s6339" : "s6338");
            return false;
        }
        chooseMap(kind, true);
        // The local selection is already made at this point; the server is told only while the
        // room scene is the one shown.
        if (shown() == SCENE_ROOM) net()->SendCS_CHANGE_MAP(kind, 1);
        return true;
    }
    cNoticeBox::ShowNoticeBox(text("s6369").c_str(), 10.0f);
    return false;
}

void cSelectMapLayer::moveOut(float dx) {
    gfx::Node* holder = getControl("<layer>selectmap");
    gfx::Node* current = holder ? holder->getChildByTag(TagRoom_MapSelectON) : nullptr;
    if (!current) return;
    // Changing the tag frees the ON tag for the next picture and lets SetMapInfo recognise this
    // one as leaving.
    current->setTag(TagRoom_MapSelectOFF);
    // The picture removes itself when the slide is over. OnCommand looks for the action's tag to
    // see whether the slide is still running.
    gfx::Action* move = gfx::Sequence::create(gfx::MoveBy::create(0.3f, gfx::Vec2(dx, 0)), gfx::RemoveSelf::create());
    move->setTag(kActionMove);
    current->runAction(move);
}

void cSelectMapLayer::goLeft() {
    const int next = global()->m_EnableMapInfo.GetNextMapKind(room()->getSelectMapKind(), -1);
    // The change comes first: if it is refused, the current picture must stay where it is.
    if (!CommandMapChange(next)) return;
    gfx::Node* holder = getControl("<layer>selectmap");
    // Before SetMapInfo, which takes away the picture tagged ON. Moving to the previous map pushes
    // the old picture right, while -1 brings the new one in from the left.
    moveOut(holder ? holder->getContentSize().width : 0);
    SetMapInfo(-1);
}

void cSelectMapLayer::goRight() {
    // Mirror of goLeft: the next map in the list comes in from the right and the old picture
    // leaves to the left.
    const int next = global()->m_EnableMapInfo.GetNextMapKind(room()->getSelectMapKind(), 1);
    if (!CommandMapChange(next)) return;
    gfx::Node* holder = getControl("<layer>selectmap");
    moveOut(holder ? -holder->getContentSize().width : 0);
    SetMapInfo(1);
}

int cSelectMapLayer::GetCheckReadyState() {
    // Result 0 allows a change, 1 means the master's own command delay or ready state is in the
    // way, and 2 that another player is ready. Guests and players outside a room get 0; their
    // rights are checked by the callers.
    if (!room()->isInRoom() || !isMaster()) return 0;
    if (cUtil::CheckCommandDelay(nullptr, kDelayKey, true) || iAmReady()) return 1;
    // Looks at seats 1 to 3 only, and empty seats are skipped before their player data is read.
    for (int seat = 1; seat < 4; ++seat) {
        if (!room()->checkPlayerUserID(seat)) continue;
        cPlayer* player = room()->GetPlayerInfo(seat);
        if (player && player->Ps.cReadyState == READY_STATE_READY) return 2;
    }
    return 0;
}

void cSelectMapLayer::openCheckReadyStatePopup(const char* key) {
    cUiPopupLayer* layer = popupLayer();
    if (!layer) return;
    CCQ7PopupEx* popup = CCQ7PopupEx::simplePopup("spr/pop_common.q7spr", "NoTitle_OneLine", false, 1);
    if (!popup) return;
    // The popup has a single line of text and closes by key or by touch, so it needs no command
    // handler.
    popup->setIsKeypad_closePopupEnabled(true);
    popup->enableAutoCloseByTouch(true, true);
    if (CCQ7Font* font = popup->getControlAsCCQ7Font("<text>1")) font->setText(text(key).c_str());
    layer->addChild(popup);
}

void cSelectMapLayer::SetMapKind(int kind, bool save) {
    // Used during init: unlike CommandMapChange it neither tests ready states nor shows a notice.
    // The save flag goes both to the local selection and into the message.
    chooseMap(kind, save);
    if (room()->isInRoom() && isMaster() && shown() == SCENE_ROOM) net()->SendCS_CHANGE_MAP(kind, save ? 1 : 0);
}

std::string cSelectMapLayer::GetMapIconMultiSceneName(int kind) {
    // An empty name means that the map has no icon. The kinds listed here are the same as in
    // GetMapIconBalloonText, so an icon and its text go together; a new kind needs both.
    switch (kind) {
        case 2: return "map_03";
        case 4: return "map_04";
        case 0: return "map_01";
        default: return "";
    }
}

std::string cSelectMapLayer::GetMapIconBalloonText(int kind) {
    switch (kind) {
        case 2: return "mg5597";
        case 4: return "mg5598";
        case 0: return "mg5599";
        default: return "";
    }
}

void cSelectMapLayer::OnCommand(gfx::Node* node, void* command) {
    if (!command) return;
    gfx::Node* holder = getControl("<layer>selectmap");
    gfx::Node* leaving = holder ? holder->getChildByTag(TagRoom_MapSelectOFF) : nullptr;
    // Commands are ignored while the old picture slides out. A second change in that time would
    // put two pictures under the OFF tag.
    if (leaving && leaving->getActionByTag(kActionMove)) return;
    const std::string name = static_cast<const char*>(command);
    playSE(7);
    tutorialCommand(name);
    const int kind = room()->getSelectMapKind();
    if (name == "<btn>arrow_01") {
        goLeft();
    } else if (name == "<btn>arrow_02") {
        goRight();
    } else if (name == "<btn>guide") {
        // Map 3 gets a short balloon at the pressed button instead of the guide popup. It closes
        // by itself after 2 seconds and sits 18 units higher than its default place.
        if (kind == 3) {
            cSceneBase* scene = scenes() ? scenes()->getCurScene() : nullptr;
            if (!scene || !node) return;
            cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(node, text("mg5600").c_str(), tagRoom_MapInfoBalloon,
                                                                        cModeSetting::kFile, "lock_balloon", 3, 3, nullptr);
            if (balloon) {
                balloon->SetAutoCloseTime(2.0f);
                balloon->setPosition(balloon->getPosition() + gfx::Vec2(0, 18.0f));
            }
        } else {
            cMapGuidePopupnew::show(kind, false);
        }
    } else if (name == "<btn>map") {
        const std::string key = GetMapIconBalloonText(kind);
        gfx::Node* place = getControl("<layer>balloon");
        // Maps without a balloon text have no entry to show, so the tap ends here.
        if (key.empty() || !place) return;
        cSimpleBalloon::showInNodeCustom(place, text(key.c_str()).c_str(), tagRoom_MapInfoBalloon, cModeSetting::kFile,
                                         "lock_balloon", 3, 3, nullptr);
    }
}

bool cSelectMapLayer::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    gfx::Node* holder = getControl("<layer>selectmap");
    if (!touch || !holder) return false;
    const gfx::Vec2 local = holder->convertToNodeSpace(touch->getLocation());
    const gfx::Size size = holder->getContentSize();
    // Only touches within the map picture's area are claimed, borders included; others are left to
    // the layers beneath.
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
    // Start point for the swipe, in the same coordinates that onTouchMoved reads.
    m_touchX = touch->getLocation().x;
    CCQ7UILayerEx::onTouchBegan(touch, event);
    return true;
}

void cSelectMapLayer::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    CCQ7UILayerEx::onTouchMoved(touch, event);
    if (!touch) return;
    const float dx = touch->getLocation().x - m_touchX;
    // Movement up to and including the swipe distance does not count, so a slightly shaky tap
    // remains a tap.
    if (dx <= kSwipeDistance && dx >= -kSwipeDistance) return;
    // Dragging to the right brings back the previous map, and dragging to the left the next one,
    // as if the picture were pulled along.
    const bool left = dx > kSwipeDistance;
    // The change runs 0.1 s later, and the counted reference keeps the layer alive until then.
    gfx::RefPtr<cSelectMapLayer> keep(this);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.1f), gfx::CallFunc::create([keep, left] {
                                        if (left) {
                                            keep->goLeft();
                                        } else {
                                            keep->goRight();
                                        }
                                    })));
    // The touch is cancelled for the base layer once it has become a swipe, so a button under the
    // finger is not triggered as well.
    CCQ7UILayerEx::onTouchCancelled(touch, event);
    // Measuring starts again from here; without this each further move event of the same drag
    // would trigger another map change.
    m_touchX = touch->getLocation().x;
}

void cSelectMapLayer::onTouchEnded(gfx::Touch* touch, gfx::Event* event) { CCQ7UILayerEx::onTouchEnded(touch, event); }

// ---- cSelectPlayerCount ----

bool cSelectPlayerCount::init(cModeSetting* mode, int count, bool team) {
    m_can3 = global()->canSingle3pPlay();
    m_can4 = global()->canSingle4pPlay();
    // The layout follows the modes allowed: both three and four players give "freeforall", just
    // one of them "freeforall3", and neither "freeforall2".
    const char* scene = m_can3 && m_can4 ? "freeforall" : (m_can3 || m_can4 ? "freeforall3" : "freeforall2");
    if (!initWithMultiSceneOfFile(cModeSetting::kFile, scene, true, 1)) return false;
    m_mode = mode;
    m_count = count;
    m_team = team;
    setCommandTarget(this, &cSelectPlayerCount::OnCommand);
    setIsKeypad_closePopupEnabled(true);
    buildContent();
    return true;
}

void cSelectPlayerCount::buildContent() {
    if (CCQ7Font* font = getControlAsCCQ7Font("<_text>freeforall"))
        font->setText((m_team ? text("mg5743") : replaced("mg5155", "##NUM##", m_count)).c_str());
    // The middle button takes the larger mode that is allowed. With only four-player games allowed
    // it stands for 4 and is labelled so, although its name remains "<btn>3p".
    const int numbers[3] = {2, m_can3 ? 3 : 4, 4};
    const char* texts[3] = {"<_text>2p", "<_text>3p", "<_text>4p"};
    const char* buttons[3] = {"<btn>2p", "<btn>3p", "<btn>4p"};
    for (int i = 0; i < 3; ++i) {
        if (CCQ7Font* font = getControlAsCCQ7Font(texts[i])) {
            Q7String t(font->getText().c_str());
            t.Replace("##NUM##", std::to_string(numbers[i]).c_str());
            font->setText(t.c_str());
        }
        // The number travels with the button: CommandProcSinglePlay reads it back from there, not
        // from the button's name.
        if (gfx::Node* button = getControl(buttons[i])) button->setUserValue(numbers[i]);
    }
    if (CCQ7Font* font = getControlAsCCQ7Font("<_text>team")) font->setText(text("mg5743").c_str());
}

bool cSelectPlayerCount::IsPossiblePlay(int count) {
    // The value 1 means "any" and fits each room. Otherwise the count must cover the players
    // present: with three in the room, 2 is refused and 3 accepted.
    if (!room()->isInRoom() || count == 1) return true;
    return count >= info()->NowUserNum;
}

void cSelectPlayerCount::CommandProcSinglePlay(gfx::Node* button) {
    // Without a button the count is 0, which a room with players in it refuses.
    const int count = button ? static_cast<int>(button->getUserValue()) : 0;
    if (IsPossiblePlay(count)) {
        if (m_mode) m_mode->setGameMode(false, count);
    } else {
        cUtil::ShowNoticeMessage("s6355");
    }
}

void cSelectPlayerCount::OnCommand(gfx::Node* node, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    playSE(7);
    tutorialCommand(name);
    if (name == "<btn>freeforall") {
        // Confirms the mode and count the popup was opened with, without a new choice.
        if (m_mode) m_mode->setGameMode(m_team, m_count);
    } else if (name == "<btn>2p" || name == "<btn>3p" || name == "<btn>4p") {
        CommandProcSinglePlay(node);
    } else if (name == "<btn>team") {
        // The count 0 is only a filler, as setGameMode does not use it for team mode.
        if (m_mode) m_mode->setGameMode(true, 0);
    } else {
        // Unknown commands leave the popup open; the handled ones close it below, even when the
        // chosen count was refused.
        return;
    }
    closePopup();
}
