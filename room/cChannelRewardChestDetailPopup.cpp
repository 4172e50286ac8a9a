// @file The chest detail popup.
#include "room/cChannelRewardChestDetailPopup.h"

#include <new>
#include <string>

#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "room/cRoomScene.h"
#include "script/CScriptMgr.h"
#include "story/StoryPopupSupport.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr const char* kFile = "spr/lobby_tabbg.q7spr";
constexpr const char* kListFile = "spr/guide.q7spr";

// Without a string table the key itself is returned, so a label shows "mg14014" rather than
// nothing. The result is an own std::string, which keeps c_str() valid through the full setText
// call it is used in.
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }

}  // namespace

cChannelRewardChestDetailPopup* cChannelRewardChestDetailPopup::create(int cardList, int itemList, int tab) {
    return gfx::init_autorelease(
        new (std::nothrow) cChannelRewardChestDetailPopup(),
        [&](cChannelRewardChestDetailPopup* popup) { return popup->init(cardList, itemList, tab); });
}

// The replacement is created before the old popup is removed, so a failed create returns null and
// leaves the open popup in place. Removing by kTag first keeps a single popup under that tag.
cChannelRewardChestDetailPopup* cChannelRewardChestDetailPopup::show(int cardList, int itemList, int tab) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cChannelRewardChestDetailPopup* popup = create(cardList, itemList, tab);
    if (!popup) return nullptr;
    layer->removeChildByTag(kTag, true);
    layer->addChild(popup, 0, kTag);
    return popup;
}

bool cChannelRewardChestDetailPopup::init(int cardList, int itemList, int tab) {
    if (!initWithMultiSceneOfFile(kFile, "lobbyBg_tap3", true, 1)) return false;
    // Both list ids have to be stored before SetTab runs, because it compares them with 0 to
    // choose between the two tab buttons and the title.
    m_cardList = cardList;
    m_itemList = itemList;
    setCommandTarget(this, &cChannelRewardChestDetailPopup::OnCommand);
    buildChannelRewardChestDetailPopup();
    SetTab(tab);
    return true;
}

void cChannelRewardChestDetailPopup::buildChannelRewardChestDetailPopup() {
    // Each tab has two labels, the plain one and the "_d" one, and both get the same key so that
    // the wording does not change with the button's state. SetTab uses the same two keys for the
    // title.
    const struct {
        const char* control;
        const char* key;
    } texts[] = {{"<_text>tab01", "mg14014"}, {"<_text>tab01_d", "mg14014"}, {"<_text>tab02", "mg14016"},
                 {"<_text>tab02_d", "mg14016"}};
    for (const auto& t : texts)
        if (CCQ7Font* font = getControlAsCCQ7Font(t.control)) font->setText(text(t.key).c_str());
}

void cChannelRewardChestDetailPopup::SetTab(int tab) {
    // Any value other than Tab_Item falls back to the character tab: 2 stays 2, while 0 or 7
    // becomes 1.
    m_tab = tab == Tab_Item ? Tab_Item : Tab_Character;
    // An id of 0 means the chest has no such list. With cardList 5 and itemList 0, both is false:
    // the two buttons are hidden and the title is shown instead.
    const bool both = m_cardList != 0 && m_itemList != 0;
    auto* characters = dynamic_cast<CCQ7MenuItemSprite*>(getControl("<btn>tab01"));
    auto* magic = dynamic_cast<CCQ7MenuItemSprite*>(getControl("<btn>tab02"));
    if (characters) characters->setVisible(both);
    if (magic) magic->setVisible(both);
    CCQ7Font* title = getControlAsCCQ7Font("<text>title");
    if (title) title->setVisible(!both);
    if (m_tab == Tab_Character) {
        if (both) {
            // The button of the open tab is disabled and the other enabled. Both are set on every
            // switch, since the previous call may have left them the opposite way round.
            if (characters) characters->setEnabled(false);
            if (magic) magic->setEnabled(true);
        } else if (title) {
            title->setText(text("mg14014").c_str());
        }
        SetCharacterList();
        InvisibleItemList();
    } else {
        if (both) {
            if (characters) characters->setEnabled(true);
            if (magic) magic->setEnabled(false);
        } else if (title) {
            title->setText(text("mg14016").c_str());
        }
        SetItemList();
        InvisibleCharacterList();
    }
}

// The child tag doubles as the cache key: a layer already under that tag is returned as it is,
// otherwise the scene is loaded and added. Null means that the content layer or the scene is
// unavailable, and callers then show nothing.
gfx::Node* cChannelRewardChestDetailPopup::list(int child, const char* scene) {
    gfx::Node* content = getControl("<layer>content");
    if (!content) return nullptr;
    if (gfx::Node* built = content->getChildByTag(child)) return built;
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI(kListFile, scene);
    if (!layer) return nullptr;
    content->addChild(layer, 0, child);
    return layer;
}

void cChannelRewardChestDetailPopup::SetCharacterList() {
    if (gfx::Node* layer = list(1, "pop_reward1")) layer->setVisible(true);
}

void cChannelRewardChestDetailPopup::SetItemList() {
    if (gfx::Node* layer = list(2, "pop_reward2")) layer->setVisible(true);
}

// Looks the layer up directly instead of through list(), so hiding a tab that was never opened
// does not build it.
void cChannelRewardChestDetailPopup::InvisibleCharacterList() {
    gfx::Node* content = getControl("<layer>content");
    if (gfx::Node* layer = content ? content->getChildByTag(1) : nullptr) layer->setVisible(false);
}

void cChannelRewardChestDetailPopup::InvisibleItemList() {
    gfx::Node* content = getControl("<layer>content");
    if (gfx::Node* layer = content ? content->getChildByTag(2) : nullptr) layer->setVisible(false);
}

void cChannelRewardChestDetailPopup::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    // Close is handled ahead of takeCommand, so the command delay cannot hold it back. The script
    // manager gets the command name before closePopup is called.
    if (name == "<btn>close") {
        if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
        if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
        closePopup();
        return;
    }
    // Names are filtered before takeCommand, so a command this popup does not handle never reaches
    // the shared delay.
    if (name != "<btn>tab01" && name != "<btn>tab02") return;
    if (!STORYMODE::popups::takeCommand(name.c_str(), 7)) return;
    SetTab(name == "<btn>tab01" ? Tab_Character : Tab_Item);
}
