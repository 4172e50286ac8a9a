// @file The channel guide popup.
#include "room/cMatchChannelGuidePopUp.h"

#include <new>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "progress/cGuideContentList.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows a guide whose kind selects the scene, the title and the table rows, and offers a button
// into a channel. show clears the old guide from the popup layer and adds a new one, whose
// InitGuide stores the kind before update reads it. The channel button's tag carries the choice
// from update to OnCommand, which passes it to EnterChannelRoom.
constexpr int kTutorialOfInfo = 702;

cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }
// Returns an owned string, so callers may use its c_str() within the same expression; without a
// string table the key itself is the text.
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }

}  // namespace

cMatchChannelGuidePopUp* cMatchChannelGuidePopUp::create(int kind) {
    return gfx::init_autorelease(new (std::nothrow) cMatchChannelGuidePopUp(),
                                 [&](cMatchChannelGuidePopUp* popup) { return popup->InitGuide(kind); });
}

cMatchChannelGuidePopUp* cMatchChannelGuidePopUp::show(int kind) {
    cUiPopupLayer* layer = scenes() ? scenes()->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    // The open guide is removed before the new one is built, so a failed build leaves the layer
    // with no guide.
    layer->removeChildByTag(kTag, true);
    cMatchChannelGuidePopUp* popup = create(kind);
    if (!popup) return nullptr;
    layer->addChild(popup, 0, kTag);
    return popup;
}

const char* cMatchChannelGuidePopUp::sceneOf(int kind) {
    if (kind == 105) return "Channal_guide2";
    if (kind == 106 || kind == 200) return "Channal_guide3";
    // Kinds 101 and 102 and any unlisted number share this scene.
    return "Channal_guide1";
}

bool cMatchChannelGuidePopUp::InitGuide(int kind) {
    if (!initWithMultiSceneOfFile(kFile, sceneOf(kind), true, 1)) return false;
    m_kind = kind;
    m_second = 0;
    setCommandTarget(this, &cMatchChannelGuidePopUp::OnCommand);
    update();
    return true;
}

void cMatchChannelGuidePopUp::update() {
    const char* title = "mg4256";
    int rowsOf = m_kind;
    switch (m_kind) {
        case 101: title = "mg4259"; break;
        case 102:
            title = "mg4255";
            // For function 23 this also sets the button's tag to 2, so the button then enters with
            // seed 2.
            setEnableStartbtn(23);
            break;
        case 105:
            title = "mg4367";
            if (gfx::Node* button = getControl("<btn>channel")) button->setTag(0);
            break;
        case 106: title = "mg4434"; break;
        case 200:
            title = "mg4435";
            if (CCQ7Font* info = getControlAsCCQ7Font("<_text>info")) info->setText(text("mg4436").c_str());
            // Kind 200 has its own title and info text but lists the rows of group 105, although
            // its scene is the one kind 106 uses.
            rowsOf = 105;
            break;
        default: break;
    }
    if (CCQ7Font* font = getControlAsCCQ7Font("<text>title")) font->setText(text(title).c_str());
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>List");
    if (!list) return;
    // Emptied first, so that a repeated update does not list the rows twice.
    list->removeAllItems();
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!tables) return;
    for (const _GUIDECONTENTINFO& row : tables->getGuideContentInfo()) {
        if (row.groupId != rowsOf) continue;
        cGuideContentList* item = cGuideContentList::node();
        // A row whose item cannot be built is left out and the rest still follow in table order.
        if (item && item->InitScene(row)) list->addItem(item);
    }
    list->scrollToItemByIndex(0, 0, 0.075f);
}

int cMatchChannelGuidePopUp::getRowCount() const {
    CCQ7ScrollLayer* list = getControlAsCCQ7ScrollLayer("<scroll>List");
    return list ? list->getItemCount() : 0;
}

// Does nothing when the control is absent or is not a sprite button.
void cMatchChannelGuidePopUp::setEnableStartbtn(int funcId) {
    auto* button = dynamic_cast<CCQ7MenuItemSprite*>(getControl("<btn>channel"));
    if (!button) return;
    button->setEnabled(!cUtil::isLockWithFuncID(funcId));
    if (funcId == 23) button->setTag(2);
}

void cMatchChannelGuidePopUp::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
    const std::string name = static_cast<const char*>(command);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>info") {
        if (m_kind == 200) {
            closePopup();
            return;
        }
        // In story mode the current scene is recorded before the jump to the tutorial, while it is
        // still the current one.
        if (scenes() && scenes()->getCurSceneID() == SCENE_STORYMODE) cSingleton<cGlobal>::sharedClass()->AddPrevScene();
        if (scenes()) scenes()->GotoIngameTutorial(kTutorialOfInfo);
    } else if (name == "<btn>close" || name == "<btn>ok") {
        closePopup();
    } else if (name == "<btn>channel") {
        gfx::Node* button = getControl("<btn>channel");
        // The tag is 2 for kind 102 and 0 for kind 105; update leaves it untouched for other
        // kinds. A button that cannot be found counts as 0.
        const int seed = button ? button->getTag() : 0;
        // Hidden before the room is entered, and closed only after the call has been made.
        setVisible(false);
        cSingleton<cGlobal>::sharedClass()->EnterChannelRoom(seed, 0, false, 0.001f);
        closePopup();
    }
}
