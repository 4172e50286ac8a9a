// @file The in-game popup bases and their factory.
#include "ingame/scene/CUIPopUp.h"

#include <cstring>
#include <string>

#include "core/cSoundManager.h"
#include "data/ClientGuideRecords.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "core/cGlobal.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/board/CBossMonster.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "story/STORYMODE.h"
#include "text/DataFileName.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/Q7String.h"
#include "text/cStringTable.h"

namespace {

// Builds the popups of a running board game, fills them from data tables and attaches them to the
// game scene or the board. A popup goes through PreInit, then an initialiser that builds its UI
// with CreatePopup, then PostInit, which arms the turn countdown, and ConnectWithParents gives it
// a parent last. Button commands enter at OnPreCommand and go on to the virtual OnCommand; closing
// by button, touch or timer ends in PopupClose. The methods share m_pPopup, which is null before
// CreatePopup and again after PopupClose. Notices add a table row, found by m_nNoticeId, that
// decides their scene, closing and placement.
enum : int { kAutoCloseActionTag = 202, kRecommendTag = 201 };
// The two groups are separate bits, so removing the timed notices by their group does not match
// popups filed under 0x8000. A popup type is or-ed into the low bits, so types must stay below
// 0x8000.
enum : int { kSceneGroup = 0x8000, kTimedNoticeGroup = 0x10000 };
// The stop flag is raised when a story touch notice opens, and the skip value of the same number
// is handed to the map process when it closes.
enum : int { kStoryTouchStopFlag = 256, kStoryTouchSkip = 256, kBossMapKind = 5, kTargetNameNotice = 39 };

const char* const kNoticeFile = "spr/pop_notice_base.q7spr";

/// The text of a fixed NUL-padded field.
std::string fieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// Null while there is no controller data or no scene, so callers test the result before using it.
CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

}  // namespace

// ---- CUIPopUp ----

bool CUIPopUp::PreInit(int seat) {
    if (!gfx::Layer::init()) return false;
    m_pPopup = nullptr;
    m_fApprochTime = 5.0f;
    m_nSeat = seat;
    setContentSize(gfx::Director::getInstance()->getLogicalWindowSize());
    m_nCreationTime = CMessenger::currentTime();
    // The user data holds the time itself cast to a pointer, not an address, so it must never be
    // dereferenced.
    setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(m_nCreationTime)));
    return true;
}

bool CUIPopUp::onPadKeyState(int key, bool pressed, float dt) {
    return m_pPopup ? m_pPopup->onPadKeyState(key, pressed, dt) : false;
}

bool CUIPopUp::PostInit() {
    if (!m_pPopup) return false;
    // Returning true here means the popup is good but gets no countdown; false would make the
    // factory destroy it.
    if (STORYMODE::IsStoryMode() || !IsUseApprochTimer()) return true;
    CSceneGame* scene = gameScene();
    const float left = scene ? static_cast<float>(scene->getTurnTime()) : 0.0f;
    // With 20 s left and an approach time of 5 s, the countdown starts after 15 s.
    float wait = left - m_fApprochTime;
    if (wait <= 0.0f) {
        // With less than a second left no countdown is shown, yet the popup still opens.
        if (left < 1.0f) return true;
        // With 3 s left, wait is -2, so the approach time shrinks to 3 and the countdown starts
        // almost at once. SetApprochTimer reads the shortened value to pick its starting frame, so
        // it has to be stored before the action runs.
        m_fApprochTime = left;
        wait = 0.001f;
    }
    m_pPopup->runAction(
        gfx::Sequence::create(gfx::DelayTime::create(wait), gfx::CallFunc::create([this]() { SetApprochTimer(); })));
    return true;
}

void CUIPopUp::SetApprochTimer() {
    // A popup scene without this layer simply shows no countdown.
    gfx::Node* holder = m_pPopup ? m_pPopup->getControl("<layer>dTimer") : nullptr;
    if (!holder || !gameScene()) return;
    CCQ7SpriteACT* timer = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/Bg_Timer.q7spr", "BgTimer");
    if (!timer) return;
    timer->playAnimation();
    // The usual 5 s approach starts the animation at 4 s; an approach shortened to 3 s starts it
    // at 6 s. Either way the animation reaches its 9 s mark as the turn runs out.
    timer->aniSetCurrentTime(9.0f - m_fApprochTime);
    holder->addChild(timer);
}

bool CUIPopUp::CreatePopup(const char* file, const char* scene, bool dim) {
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(file, scene, dim, 0);
    if (!popup) return false;
    // The member must be set before SetChangeMapData and Recommend run, since both return at once
    // while it is null. Both also look up rows by GetType and GetSubType, so a subclass must have
    // its sub-type ready before calling CreatePopup.
    m_pPopup = popup;
    addChild(popup);
    setKeypadEnabled(true);
    popup->setCommandTarget(this, &CUIPopUp::OnPreCommand);
    SetChangeMapData();
    Recommend();
    return true;
}

void CUIPopUp::Recommend() {
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (!m_pPopup || !gDataFileMan || !room) return;
    const _RECOMMEND_UI_INFO* row = gDataFileMan->GetRecommendUIInfoData(GetType(), GetSubType());
    if (!row) return;
    int delay = row->iStoryModeRecommendDelayTime;
    if (!STORYMODE::IsStoryMode()) {
        const int seed = room->getRoomInfo()->seedType;
        // The seed indexes a packed table of 4-byte delays; a seed outside the table means no hint
        // rather than a read past its end.
        if (seed < 0 || seed >= static_cast<int>(sizeof(row->reserved142) / 4)) return;
        // The delays lie in a raw byte field, so the value is copied out instead of read through
        // an int pointer, which could be misaligned. Seed 2 takes bytes 8 to 11.
        std::memcpy(&delay, row->reserved142 + 4 * seed, sizeof(delay));
    }
    if (delay < 0) return;
    const std::string name = fieldText(row->strControlName, sizeof(row->strControlName));
    gfx::Node* control = m_pPopup->getControl(name.c_str());
    if (!control || !control->getParent()) return;
    const std::string file = DataFileName(row->text44);
    const std::string scene = fieldText(row->text108, sizeof(row->text108));
    CCQ7SpriteACT* hint = CCQ7SpriteACT::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
    if (!hint) return;
    const gfx::Size size = control->getContentSize();
    // The point lies half a width right of the control's position and one height above it: a 100
    // by 40 control at (200, 300) gives (250, 340). It is in the space of the control's parent, so
    // it goes through world space to reach the popup's, where the hint is added.
    const gfx::Vec2 at(control->getPosition().x + size.width * 0.5f, control->getPosition().y + size.height);
    hint->setPosition(m_pPopup->convertToNodeSpace(control->getParent()->convertToWorldSpace(at)));
    m_pPopup->addChild(hint, kRecommendTag, kRecommendTag);
    if (delay > 0) {
        // The hint is added at once but hidden, so that it can run its own delay; its animation
        // starts when it appears, not while it is invisible.
        hint->setVisible(false);
        hint->runAction(gfx::Sequence::create(gfx::DelayTime::create(static_cast<float>(delay)),
                                              gfx::CallFunc::create([hint]() {
                                                  hint->setVisible(true);
                                                  hint->playAnimation();
                                              })));
    } else {
        hint->playAnimation();
    }
}

void CUIPopUp::SetChangeMapData() {
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (!m_pPopup || !gDataFileMan || !room) return;
    const _MAPCHANGE_DATA* row = gDataFileMan->GetMapChangeData(room->getRoomInfo()->mapKind, GetType(), GetSubType());
    if (!row) return;
    for (const TEXTCONTROL_DATA& entry : row->texts) {
        const std::string name = fieldText(entry.strTextControl, sizeof(entry.strTextControl));
        const std::string key = fieldText(entry.strTextStringKey, sizeof(entry.strTextStringKey));
        // An invalid name or key marks the end of the used entries, so entries after a gap are not
        // read. A valid name whose control is missing or is not a font skips just that entry.
        if (!INGAME::DATA::IsValidSceneName(name.c_str()) || !INGAME::DATA::IsValidSceneName(key.c_str())) break;
        auto* font = dynamic_cast<CCQ7Font*>(m_pPopup->getControl(name.c_str()));
        if (!font) continue;
        // Without a string table the key itself is shown, and it still goes through the word
        // replacement.
        Q7String text = gStrTable ? gStrTable->getText(key.c_str()) : Q7String(key);
        setReservedWordProcess(text);
        font->setText(text.c_str());
    }
}

void CUIPopUp::setReservedWordProcess(Q7String& text) {
    // Seats index the four player objects, so the range test must come before the array access.
    if (m_nSeat < 0 || m_nSeat > 3 || !g_pObjPlayer[m_nSeat]) return;
    const stRgnBlockInfo* block = INGAME::DATA::GetStructRgnInfo(g_pObjPlayer[m_nSeat]->getCurrentBlock());
    if (!block) return;
    // The name key is a 16-byte field starting 4 bytes into the region record; SetCityInfo reads
    // the same place, so the two must change together.
    const std::string key = fieldText(reinterpret_cast<const char*>(block->reserved0 + 4), 16);
    const Q7String name = gStrTable ? gStrTable->getText(key.c_str()) : Q7String(key);
    text.Replace("##BLOCKNAME##", name.c_str());
}

// A missing control reads the same as a hidden one.
bool CUIPopUp::getSceneCtrlisVisible(const char* name) const {
    gfx::Node* control = m_pPopup && name ? m_pPopup->getControl(name) : nullptr;
    return control && control->isVisible();
}

void CUIPopUp::setSceneCtrlisVisible(const char* name, bool visible) {
    if (gfx::Node* control = m_pPopup && name ? m_pPopup->getControl(name) : nullptr) control->setVisible(visible);
}

// The prefix of the control's name selects the branch, and the kind says how the untyped data is
// read. The casts from data are unchecked, so the caller must pass a C string for the text kinds
// and a node for "<scene>".
void CUIPopUp::changCtrlMultiScene(const char* name, const char* kind, void* data) {
    gfx::Node* control = m_pPopup && name && kind ? m_pPopup->getControl(name) : nullptr;
    if (!control) return;
    const std::string type = CCQ7UILayer::typeTokenFromString(name);
    if (type == "<text>" || type == "<_text>") {
        auto* font = dynamic_cast<CCQ7Font*>(control);
        if (!font) return;
        if (!std::strcmp(kind, "<text>")) {
            // Null data clears the text here, while the other two kinds ignore null.
            font->setText(data ? static_cast<const char*>(data) : "");
        } else if (!std::strcmp(kind, "<text_table>") && data) {
            // The control's own text is emptied because the styled text is a child drawn in its
            // place. An unknown key therefore leaves the control blank.
            font->setText("");
            if (CCQ7FontEx* styled = gStrTable ? gStrTable->getFont(static_cast<const char*>(data)) : nullptr) {
                font->addChild(styled);
                styled->setVisible(true);
            }
            font->setVisible(true);
        }
        return;
    }
    if ((type == "<scene>" || type == "<_scene>") && !std::strcmp(kind, "<scene>") && data) {
        // The control's track in the main sprite is hidden as well, or the authored picture would
        // still be drawn along with the new node.
        if (const CCQ7UILayer::ControlProperty* record = m_pPopup->getControlProperty(name))
            if (CCQ7Sprite* main = m_pPopup->GetMainSpr())
                if (XOverrideInfo* info = main->aniGetOverrideTrackInfo(record->trackNo))
                    info->flags |= XOVERRIDE_HIDE;
        control->removeAllChildrenWithCleanup(true);
        control->addChild(static_cast<gfx::Node*>(data));
    }
}

// Two tables are used: the region record gives the name, the client row gives the title bar and
// clip. A missing region record does not stop the client row from being applied.
void CUIPopUp::SetCityInfo(int block) {
    if (!m_pPopup) return;
    if (const stRgnBlockInfo* region = INGAME::DATA::GetStructRgnInfo(block)) {
        const std::string key = fieldText(reinterpret_cast<const char*>(region->reserved0 + 4), 16);
        const Q7String name = gStrTable ? gStrTable->getText(key.c_str()) : Q7String(key);
        // The const_cast only satisfies the untyped parameter; the "<text>" branch reads the
        // string and does not write to it.
        changCtrlMultiScene("<text>blockName", "<text>", const_cast<char*>(name.c_str()));
    }
    const _RGNINFO_CLIENT* row = gDataFileMan ? gDataFileMan->GetRgnInfoClient(block) : nullptr;
    if (!row) return;
    const std::string title = fieldText(row->strTitleBarColor, sizeof(row->strTitleBarColor));
    if (INGAME::DATA::IsValidSceneName(title.c_str())) {
        // The title bar comes from the popup's own sprite file, so each popup that shows one needs
        // a scene of that name in its file.
        if (CCQ7SpriteACT* bar =
                CCQ7SpriteACT::spriteMultiSceneWithFile(m_pPopup->getSprFileName().c_str(), title.c_str()))
            changCtrlMultiScene("<scene>titlebar", "<scene>", bar);
    }
    const std::string clipName = fieldText(row->strTitleClipName, sizeof(row->strTitleClipName));
    gfx::Node* clip = m_pPopup->getControl("<layer>clip");
    if (!clip || !INGAME::DATA::IsValidSceneName(clipName.c_str())) return;
    CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteSceneWithFile("spr/pop_buy_infor.q7spr", clipName.c_str());
    if (!sprite) sprite = CCQ7SpriteACT::spriteSceneWithFile("spr/pop_buy_infor_base.q7spr", clipName.c_str());
    if (sprite) clip->addChild(sprite);
}

void CUIPopUp::SetBlockToViewAction(int block) {
    gfx::Node* content = m_pPopup ? m_pPopup->getUINode() : nullptr;
    if (!content) return;
    // The content's present position is the fallback start when there is no board or the block
    // index is not valid.
    gfx::Vec2 start = content->getPosition();
    if (g_pObjBoard && block >= 0 && block < static_cast<int>(g_pObjBlock.size()) && g_pObjBlock[block]) {
        // Block centres are in board space and the content is positioned in its parent's space, so
        // the point is converted through world coordinates.
        const gfx::Vec2 world = g_pObjBoard->convertToWorldSpace(g_pObjBlock[block]->getBlockCenterByBoard(false));
        gfx::Node* parent = content->getParent();
        start = parent ? parent->convertToNodeSpace(world) : world;
    }
    const gfx::Size window = gfx::Director::getInstance()->getWinSize();
    const gfx::Vec2 centreWorld(window.width * 0.5f, window.height * 0.5f);
    gfx::Node* parent = content->getParent();
    const gfx::Vec2 centre = parent ? parent->convertToNodeSpace(centreWorld) : centreWorld;
    // Earlier actions are stopped before the start values are set, or a running move or scale
    // would overwrite them.
    content->stopAllActions();
    content->setScale(0.15f);
    content->setOpacity(0);
    content->setPosition(start);
    // The parts run together but end apart: scale and move after 0.2 s, the turn after 0.23 s, the
    // fade after 0.4 s. The fade is recursive so that child controls fade in too.
    content->runAction(gfx::Spawn::create(gfx::EaseExponentialIn::create(gfx::ScaleTo::create(0.2f, 1.0f)),
                                          gfx::EaseOut::create(gfx::RotateBy::create(0.23f, 360.0f), 1.0f),
                                          CCQ7RecurseFadeTo::create(0.4f, 255, false),
                                          gfx::MoveTo::create(0.2f, centre)));
}

// The command pointer is the pressed control's name as a C string.
void CUIPopUp::OnPreCommand(gfx::Node* sender, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    int effect = 7;
    if (!std::strcmp(name, "<btn>closeBtn") || !std::strcmp(name, "<btn>cancel") || !std::strcmp(name, "<btn>close"))
        effect = 9;
    else if (!std::strcmp(name, "<btn>ok"))
        effect = 52;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(effect, false);
    // This stays the last step, because a handler may close the popup and so release this object.
    OnCommand(sender, command);
}

void CUIPopUp::OnCommand(gfx::Node*, void*) {}

void CUIPopUp::PopupClose() {
    gfx::RefPtr<CUIPopUp> keep(this);  // leaving the parent may release the last reference
    if (m_pPopup) {
        m_pPopup->closePopup();
        // Cleared so that a second close does not close the UI again and later control lookups
        // find no UI.
        m_pPopup = nullptr;
    }
    removeFromParentAndCleanup(true);
}

// Zero or a negative time closes within this call, so the caller should not rely on the popup
// afterwards.
void CUIPopUp::SetAutoClose(float seconds) {
    if (seconds <= 0.0f) {
        PopupClose();
        return;
    }
    stopActionByTag(kAutoCloseActionTag);
    // PopupClose is virtual, so a timed close also runs a subclass's own closing steps.
    gfx::Action* close =
        gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create([this]() { PopupClose(); }));
    close->setTag(kAutoCloseActionTag);
    runAction(close);
}

// ---- CUINoticePopup ----

const _INGAME_NOTICE* CUINoticePopup::noticeRow() const {
    return gDataFileMan ? gDataFileMan->GetInGameNoticeData(m_nNoticeId) : nullptr;
}

void CUINoticePopup::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    if (!std::strcmp(name, "<btn>closeBtn") || !std::strcmp(name, "<btn>cancel") || !std::strcmp(name, "<btn>close"))
        PopupClose();
}

bool CUINoticePopup::isStoryTouchNotice() const {
    const _INGAME_NOTICE* row = noticeRow();
    return row && row->iStoryModeStop == 1 && STORYMODE::IsStoryModeMyPlayer(m_nSeat);
}

void CUINoticePopup::checktoException(bool enable) {
    cRoom* room = cSingleton<cRoom>::getInstance();
    // Notice ids outside 14 to 23, or another map kind, leave the gauge button untouched.
    if (m_nNoticeId < 14 || m_nNoticeId > 23 || !room || room->getRoomInfo()->mapKind != kBossMapKind) return;
    if (g_pObjBossMonster) g_pObjBossMonster->EnableGaugeBtn(enable);
}

CCQ7PopupX* CUINoticePopup::setNoticePopup(int noticeId) {
    if (CSceneGame* scene = gameScene()) scene->removeChildByFrontBitTag(kTimedNoticeGroup);
    // The id comes first because noticeRow, isStoryTouchNotice and GetSubType depend on it, the
    // last of them inside CreatePopup.
    m_nNoticeId = noticeId;
    checktoException(false);
    const _INGAME_NOTICE* row = noticeRow();
    if (!row) return nullptr;
    std::string scene = fieldText(row->strMultiSceneName, sizeof(row->strMultiSceneName));
    const bool touchNotice = isStoryTouchNotice();
    // A row naming scene "A" opens "A_Touch" for the local player in story mode and plain "A"
    // otherwise.
    if (touchNotice) scene += "_Touch";
    if (!CreatePopup(kNoticeFile, scene.c_str(), false)) return nullptr;
    const std::string background = fieldText(row->strBgMultiSceneName, sizeof(row->strBgMultiSceneName));
    // The text "-1" in the row stands for no background.
    if (background != "-1") setNotice_BgMultiScene(background.c_str());
    setNotice_CancelBtn(row->iCancelType == 1);
    m_pPopup->preventTouchInside(false);  // touches on a notice reach the board
    if (touchNotice) {
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        const cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
        // Under automatic play value 2 the notice closes by the row's time and the game is not
        // stopped; otherwise the stop flag holds the game while the notice waits for a touch.
        if (me && me->Ps.cAutoPlay == 2)
            SetAutoClose(static_cast<float>(row->iAutoCloseTime));
        else
            STORYMODE::AddGameStopFlag(kStoryTouchStopFlag);
        if (auto* touch = dynamic_cast<CCQ7Sprite*>(m_pPopup->getControl("<scene>touch"))) touch->playAnimation();
    } else if (row->iAutoCloseTime > 0) {
        SetAutoClose(static_cast<float>(row->iAutoCloseTime));
    }
    if (row->iInBoardPopup == 1) m_pPopup->adjustUINodeToPivot(true);
    // The board flag wins over the time: an in-board row with 3 s gives 2, a scene row with 3 s
    // gives 3, and one with 0 gives 1. The factory reads this after initialisation to choose the
    // parent.
    m_nPlacementKind = row->iInBoardPopup == 1 ? 2 : (row->iAutoCloseTime != 0 ? 3 : 1);
    return m_pPopup;
}

void CUINoticePopup::setNotice_BgMultiScene(const char* name) {
    if (!name) return;
    m_bBoardBackground = true;
    if (g_pObjBoard) g_pObjBoard->BOARD_BACKGROUND_CREATE(0, nullptr, name, 0);
}

void CUINoticePopup::setReservedWordProcess(Q7String& text) {
    // The base replacement runs first, so a notice text may hold both the block name and the
    // player name.
    CUIPopUp::setReservedWordProcess(text);
    if (m_nNoticeId != kTargetNameNotice || m_nSeat < 0 || m_nSeat > 3) return;
    cRoom* room = cSingleton<cRoom>::getInstance();
    const cPlayer* player = room ? room->GetPlayerInfo(m_nSeat) : nullptr;
    if (player) text.Replace("##targetusername##", player->UI.nickName().c_str());
}

// Returning false leaves the touch unclaimed, so it passes on to what lies below.
bool CUINoticePopup::onTouchBegan(gfx::Touch*, gfx::Event*) { return isStoryTouchNotice(); }

// The tiny delay lets the touch callback return before the popup is removed; 0 would close it
// inside the callback. It also replaces a pending auto-close timer.
void CUINoticePopup::onTouchEnded(gfx::Touch*, gfx::Event*) { SetAutoClose(0.001f); }

// The notice's own steps come before the base close, which may drop the last outside reference to
// this object.
void CUINoticePopup::PopupClose() {
    if (isStoryTouchNotice()) {
        CSceneGame* scene = gameScene();
        if (cMapBase* map = scene ? scene->getMapProcess() : nullptr)
            map->NET_STORY_EFFECT_SKIP(0, nullptr, kStoryTouchSkip, false, false);
    }
    if (g_pObjBoard && m_bBoardBackground) {
        // Clearing the flag first keeps a repeated close from deleting the background twice.
        m_bBoardBackground = false;
        g_pObjBoard->BOARD_BACKGROUND_DELETE(0, nullptr, GetType(), false);
    }
    CUIPopUp::PopupClose();
}

void CUINoticePopup::setNotice_CancelBtn(bool shown) {
    if (gfx::Node* cancel = m_pPopup ? m_pPopup->getControl("<btn>cancel") : nullptr) cancel->setVisible(shown);
}

int CUINoticePopup::getAutoCloseTime() const {
    const _INGAME_NOTICE* row = noticeRow();
    return row ? row->iAutoCloseTime : 0;
}

// ---- factory ----

namespace INGAME {
namespace POPUP {

// Called by the factory once initialisation has succeeded, since a notice's placement is known
// only then.
void ConnectWithParents(CUIPopUp* popup) {
    CSceneGame* scene = gameScene();
    if (!popup || !scene) return;
    const int type = popup->GetType();
    if (popup->IsNoticePopup()) {
        const int placement = static_cast<CUINoticePopup*>(popup)->getPlacementKind();
        if (placement == 2) {
            // The group and type are combined by hand for the board: type 16 gives 0x8010 as both
            // z-order and tag. The scene's helper takes the two parts separately.
            if (g_pObjBoard) static_cast<gfx::Node*>(g_pObjBoard)->addChild(popup, kSceneGroup | type, kSceneGroup | type);
        } else {
            // Timed notices go into the group that setNoticePopup clears, so the next notice
            // replaces them; other scene notices stay until closed.
            scene->addChildWithZorderTag(popup, placement == 3 ? kTimedNoticeGroup : kSceneGroup, type);
        }
        return;
    }
    gfx::Node* board = g_pObjBoard;
    // A type not listed gets no parent here, so a new popup type needs its own case to appear.
    switch (type) {
    case 0: case 1: case 2: case 3: case 4: case 10: case 12: case 18: case 19: case 21: case 22: case 46:
        scene->addChildWithZorderTag(popup, kSceneGroup, type);
        break;
    case 13: case 14: case 17:
        // These types sit on the board itself, so without a board they are not attached.
        if (board) board->addChild(popup, kSceneGroup | type, kSceneGroup | type);
        break;
    case 26: case 27:
        scene->addChildWithZorderTag(popup, 0x2000000, type);
        break;
    case 20: scene->addChild(popup, 0x20000, 0x20000); break;
    case 23: scene->addChild(popup, 0x80000, 0x80000); break;
    case 28: scene->addChild(popup, 0x800000, 0x800000); break;
    case 29: scene->addChild(popup, 0x800001, 0x800001); break;
    case 43: scene->addChild(popup, 0x1001, 0x1001); break;
    case 44: scene->addChild(popup, 0x800002, 0x800002); break;
    default: break;  // not attached
    }
}

}  // namespace POPUP
}  // namespace INGAME
