// @file The study slot.
#include "script/cStudyBtnSlot.h"

#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "room/cMatchModeScene.h"
#include "script/CScriptMgr.h"
#include "script/CScriptMgrRecord.h"
#include "script/cTutorialImagePopup.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/Q7String.h"

namespace {

constexpr int kButtonSound = 7;
constexpr int kPlayedCompleted = 1;

// Falls back to the key itself when there is no string table, so a label then shows the raw key
// instead of staying blank.
std::string tableText(const char* key) {
    cStringTable* texts = cSingleton<cStringTable>::getInstance();
    return texts ? std::string(texts->getText(key).c_str()) : std::string(key);
}

void setText(CCQ7UILayer* layer, const char* control, const std::string& text) {
    if (CCQ7Font* font = layer->getControlAsCCQ7Font(control)) font->setText(text.c_str());
}

}  // namespace

bool cStudyBtnSlot::init(int uid) {
    if (!initWithMultiSceneOfFile("spr/guide_n.q7spr", "tutorial")) return false;
    // Set before the fill because setTutorialUID returns early for a UID without a record and
    // leaves this field as it is; init still succeeds in that case.
    m_iTutorialUID = 0;
    setCommandTarget(this, &cStudyBtnSlot::onCommand);
    setTutorialUID(uid);
    return true;
}

void cStudyBtnSlot::controlVisible(const char* name, bool visible) {
    if (gfx::Node* control = getControl(name)) control->setVisible(visible);
}

// Looks up the record first and changes nothing until it is found, so a failed call keeps the
// previous UID and look together.
void cStudyBtnSlot::setTutorialUID(int uid) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const TutorialRewardInfo* record = tables ? tables->getTutorialInfo(uid) : nullptr;
    if (!record) return;
    m_iTutorialUID = uid;
    const std::string scene = tutorial_record::sceneName(*record);
    if (CCQ7Sprite* bg = getControlAsCCQ7Sprite("<_scene>bg")) bg->setSceneWithName(scene.c_str());
    setText(this, "<_text>basic", tableText(tutorial_record::text(*record, 4, 16).c_str()));
    setText(this, "<_text>how_to", tableText(tutorial_record::text(*record, 20, 16).c_str()));
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const bool played = global && global->getPlayedTutorialFlag(uid) == kPlayedCompleted;
    // With nMinLv 10, a level 9 player is locked out and a level 10 player is not. Without cGlobal
    // both flags are false, which gives the unplayed, unlocked look.
    const bool locked = global && global->GetMyLevel() < record->nMinLv;
    // The lock wins over the played state: a locked slot hides both this group and the next one,
    // even if the tutorial was completed.
    for (const char* name : {"<_text>restart", "<_scene>clear", "<_text>clear"}) controlVisible(name, played && !locked);
    for (const char* name : {"<_text>how_to", "<_text>reward", "<_scene>icon", "<_scene>new"})
        controlVisible(name, !played && !locked);
    controlVisible("<scene>lock", locked);
    controlVisible("<_text>lockmsg", locked);
    if (!locked) return;
    if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(getControl("<btn>bg"))) button->setIsEnabled(false);
    Q7String message = tableText("mg5815").c_str();
    // The placeholder is filled from the same nMinLv that decided the lock, so message and
    // condition agree.
    message.Replace("##LEVEL##", std::to_string(record->nMinLv).c_str());
    setText(this, "<_text>lockmsg", message.c_str());
}

void cStudyBtnSlot::onCommand(gfx::Node*, void* command) {
    if (!command) return;
    const char* name = static_cast<const char*>(command);
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kButtonSound, false);
    // The script manager hears of every named command, before the filter below keeps just the
    // slot's own button.
    if (CScriptMgr* tutorials = CScriptMgr::getInstance()) tutorials->onCommand(name);
    if (std::strcmp(name, "<btn>bg") != 0) return;
    if (!cTutorialImagePopup::isRoomContext()) {
        if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->GotoIngameTutorial(m_iTutorialUID);
        return;
    }
    // A room has to be left before the tutorial can start, so the UID is stored here first and the
    // exit is then scheduled, instead of calling GotoIngameTutorial directly.
    cMatchModeScene::s_iReserveDotoInGameTutorial = m_iTutorialUID;
    cTutorialImagePopup::leaveRoomSoon();
}
