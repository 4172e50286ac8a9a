// @file The game's HUD button row.
#include "ingame/scene/hud/CGameHudBtnLayer.h"

#include <strings.h>

#include <cstring>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSoundManager.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/Menu.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CObserveGamePopUp.h"
#include "ingame/scene/CSceneGame.h"
#include "platform/cRecordStatusWidget.h"
#include "platform/replayKitWrapper.h"
#include "progress/cGuidePopup.h"
#include "script/CScriptMgr.h"
#include "story/STORYMODE.h"
#include "text/LocalizeUtils.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/Q7String.h"
#include "ui/cLayout.h"

namespace {

const char* const kHudFile = "spr/hud.q7spr";

enum : int {
    kEmoticonPopupTag = 524288,
    kObserverPopupTag = 8388610,
    kSoundClick = 7,
    kChatKindFriend = 3,
    kChatKindClan = 4,
    kChatOffFunction = 12,
};

/// The buttons in the game-pad order.
const char* const kPadOrder[] = {"<btn>stop", "<btn>emoticon", "<btn>Chat", "<btn>Chat_OFF", "<btn>Guide"};

CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

// A running in-game script is what counts as a tutorial here.
bool tutorialRunning() {
    CScriptMgr* script = CScriptMgr::getInstance();
    return script && script->GetUseInGameScript();
}

/// The settings' chat bar: the flag isIgnoreChat reports before the user's own choice.
bool chatBarred() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cOption* option = global ? global->getOption() : nullptr;
    return option && option->isChildChatLock();
}

void removeSceneChild(int tag) {
    if (CSceneGame* scene = gameScene()) scene->removeChildByTag(tag);
}

bool sceneHasChild(int tag) {
    CSceneGame* scene = gameScene();
    return scene && scene->getChildByTag(tag);
}

}  // namespace

bool CGameHudBtnLayer::init() {
    static bool building = false;
    // A nested init() call during the build goes straight to the base class. Without this, a build
    // that calls the virtual init() would start itself over without end. The flag is static and so
    // shared by all instances, which relies on main-thread use.
    if (building) return CCQ7UILayerEx::init();
    building = true;
    const bool built = initWithMultiSceneOfFile(kHudFile, STORYMODE::IsStoryMode() ? "ingame_btn_story" : "ingame_btn");
    // Cleared before the result is tested, so a failed build does not leave later layers with the
    // base setup alone.
    building = false;
    if (!built) return false;
    cLayout::getDesginedHorizontalPosition(cLayout::eHorizontalAnchor_Right, this, true, nullptr);
    setCommandTarget(this, &CGameHudBtnLayer::onCommand);
    setVisibleBtns();
    clearChatBtnNew();
    if (gfx::Node* recording = getControl("<layer>recording")) {
        cLayout::getDesginedHorizontalPosition(cLayout::eHorizontalAnchor_Left, recording, true, nullptr);
        // Without a game scene neither the recording position nor the indicator is set up.
        if (gameScene()) {
            const gfx::Size window = gfx::Director::getInstance()->getLogicalWindowSize();
            const gfx::Vec2 at = recording->convertToWorldSpace(gfx::Vec2(0, 0));
            // Guards the division that turns the position into a share of the window. A point at
            // (96, 54) in a 1920 by 1080 window becomes (0.05, 0.05).
            if (window.width > 0 && window.height > 0)
                replayKitWrapper::sharedClass()->setRelativeUIPoint(at.x / window.width, at.y / window.height);
            // updateRecordStatus finds the indicator again by this tag.
            cRecordStatusWidget::create(recording, kRecordTag, true);
        }
    }
    return true;
}

void CGameHudBtnLayer::show(const char* name, bool visible) {
    if (gfx::Node* node = getControl(name)) node->setVisible(visible);
}

// Works out the flags first, then applies them to the controls and the pad list together, so both
// follow the same decision.
void CGameHudBtnLayer::setVisibleBtns() {
    const bool story = STORYMODE::IsStoryMode();
    bool stop = false, emoticon = false, chat = false, chatOff = false, guide = false;
    bool observerByCount = false;
    // The tutorial test comes before the story test: a tutorial in story mode keeps just the stop
    // button, and one outside it shows none of the five.
    if (tutorialRunning()) {
        stop = story;
    } else if (story) {
        stop = true;
        guide = true;
    } else {
        // With no room, the player is not taken for an observer and the plain chat button is
        // chosen.
        cRoom* room = cSingleton<cRoom>::getInstance();
        const ROOMINFO* info = room ? room->getRoomInfo() : nullptr;
        const bool observer = room && room->getGameObserver();
        emoticon = !observer && !chatBarred();
        // Picks one of the two chat buttons, which are not shown together. "<btn>Chat_OFF" needs
        // the function to be enabled and a room whose Secret is 0.
        if (LocalizeUtils::IsEnableFuncID(kChatOffFunction) && info && info->Secret == 0) {
            chatOff = true;
        } else {
            chat = true;
        }
        // The settings' bar overrides the choice above and hides both chat buttons and the
        // emoticons; the guide stays.
        if (chatBarred()) emoticon = chat = chatOff = false;
        guide = true;
        observerByCount = true;
    }
    show("<btn>stop", stop);
    show("<btn>emoticon", emoticon);
    show("<btn>Chat", chat);
    show("<btn>Chat_OFF", chatOff);
    show("<btn>Guide", guide);
    // The observer button depends on the live count instead of a flag and is not part of the pad
    // list.
    if (observerByCount) {
        setObserverCount();
    } else {
        show("<btn>Observer", false);
    }
    m_padButtons.clear();
    // The entries must stay in the order of kPadOrder, as one index reads both arrays. In story
    // mode outside a tutorial the flags give stop and Guide. A button that the scene lacks is left
    // out even if its flag is set.
    const bool shown[] = {stop, emoticon, chat, chatOff, guide};
    for (int i = 0; i < 5; ++i)
        if (shown[i] && getControl(kPadOrder[i])) m_padButtons.emplace_back(kPadOrder[i]);
}

void CGameHudBtnLayer::setObserverCount() {
    cRoom* room = cSingleton<cRoom>::getInstance();
    const int count = room ? room->GetObservePlayerCount() : 0;
    // A missing room counts as zero observers and hides the button.
    if (count < 1) {
        show("<btn>Observer", false);
        return;
    }
    show("<btn>Observer", true);
    if (auto* text = dynamic_cast<CCQ7Font*>(getControl("<_text>Observer_num"))) {
        // Without a string table the key itself becomes the text. It holds no placeholder, so the
        // count does not appear.
        Q7String line = gStrTable ? gStrTable->getText("mg14145") : Q7String("mg14145");
        line.Replace("##OBSERVER##", std::to_string(count).c_str());
        text->setText(line.c_str());
    }
}

void CGameHudBtnLayer::setChatBtnNew(int kind) {
    // The first mark wins until it is cleared: after a friend message, a clan message leaves the
    // friend mark in place. The Chat command clears it.
    if (m_bChatNew) return;
    // Set before the kind is examined, so a kind other than 3 or 4 also takes the flag, without
    // showing a mark.
    m_bChatNew = true;
    const char* effect = nullptr;
    const char* layerName = nullptr;
    if (kind == kChatKindFriend) {
        show("<_scene>clan_new", false);
        show("<_scene>friend_new", true);
        layerName = "<_layer>friend_new";
        effect = "friend_new_eff";
    } else if (kind == kChatKindClan) {
        show("<_scene>clan_new", true);
        show("<_scene>friend_new", false);
        layerName = "<_layer>clan_new";
        effect = "clan_new_eff";
    }
    gfx::Node* layer = layerName ? getControl(layerName) : nullptr;
    if (!layer) return;
    // Empties the layer first so that effect sprites do not pile up on one another.
    layer->removeAllChildren();
    if (CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteSceneWithFile(kHudFile, effect)) {
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
        layer->addChild(sprite);
    }
}

void CGameHudBtnLayer::clearChatBtnNew() {
    m_bChatNew = false;
    show("<_scene>clan_new", false);
    show("<_scene>friend_new", false);
    for (const char* name : {"<_layer>friend_new", "<_layer>clan_new"})
        if (gfx::Node* layer = getControl(name)) layer->removeAllChildren();
}

void CGameHudBtnLayer::updateRecordStatus(int state) {
    gfx::Node* recording = getControl("<layer>recording");
    // The indicator may not exist, since init makes it conditionally; the update is then dropped.
    if (auto* widget = recording ? dynamic_cast<cRecordStatusWidget*>(recording->getChildByTag(kRecordTag)) : nullptr)
        widget->updateRecordStatus(state);
}

void CGameHudBtnLayer::onCommand(gfx::Node*, void* data) {
    const char* command = static_cast<const char*>(data);
    // With touches disabled the command is dropped before the click sound, so the button gives no
    // sign of having worked.
    if (!command || !INGAME::BOARD::IsGameTouchEnable()) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kSoundClick, false);
    auto is = [command](const char* name) { return strcasecmp(command, name) == 0; };
    if (std::strcmp(command, "<btn>stop") == 0) {
        STORYMODE::createPausePopup(false);
    } else if (is("<btn>Chat")) {
        // The mark is cleared below even when there is no board to open the chat.
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHATTING(0, nullptr);
        clearChatBtnNew();
    } else if (is("<btn>Chat_OFF")) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_CHATTING_BALLOON(0, nullptr);
    } else if (is("<btn>emoticon")) {
        if (g_pObjBoard) g_pObjBoard->BOARD_POP_EMOTICON(0, nullptr);
    } else if (is("<btn>Guide")) {
        // The observer and emoticon popups are removed first so that they do not stay open along
        // with the guide.
        removeSceneChild(kObserverPopupTag);
        removeSceneChild(kEmoticonPopupTag);
        cGuidePopup::ShowGuidePopup(1);
    } else if (is("<btn>Observer")) {
        // The observer button is a toggle: a second tap closes the popup. Opening it first closes
        // the emoticon popup.
        if (sceneHasChild(kObserverPopupTag)) {
            removeSceneChild(kObserverPopupTag);
        } else {
            removeSceneChild(kEmoticonPopupTag);
            INGAME::POPUP::nodeFromUIPopup<CObserverCountPopUp>(-1);
        }
    }
}

bool CGameHudBtnLayer::onIngamePadKeyState(int, bool) {
    const int index = getFocusIndex();
    // setVisibleBtns can rebuild the list shorter than before, so the focus index is checked
    // against the current size before use.
    if (m_padButtons.empty() || index < 0 || index >= static_cast<int>(m_padButtons.size())) return false;
    // The list holds names, not pointers, so the button is looked up at the moment of the press.
    auto* button = dynamic_cast<gfx::MenuItem*>(getControl(m_padButtons[static_cast<std::size_t>(index)].c_str()));
    if (!button || !button->isEnabled()) return false;
    // The button is marked on screen before activate runs its command, which may change the row or
    // open a popup.
    INGAME::KEYPAD::IActionDisplayTargetBtn(button);
    button->activate();
    return true;
}
