// @file The in-game guide popup.
#include "progress/cGuidePopup.h"
#include "ui/create_func.h"

#include <cstdio>
#include <new>
#include <string>

#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "progress/GuideContent.h"
#include "progress/GuideRows.h"
#include "progress/cMapGuidePopupnew.h"
#include "script/CScriptMgr.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows one guide group as a popup with numbered tabs, in the lobby style or over a running game.
// Opening removes the previous guide, loads the group's layout, collects its tab rows, shows the
// matching tab buttons and fills in the chosen page. Commands from the popup frame and from the
// page content arrive at separate handlers: the first closes, switches tabs or opens the map
// guide, the second opens question tooltips. The current group and tab position are kept as
// members, since the tooltips are found by them.
constexpr float kCommandDelay = 0.3f;
constexpr int kCommandDelayTag = 10009;
constexpr int kButtonSound = 7;
constexpr int kTabSound = 10;

void PlaySound(int id) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(id, false);
}

bool InGameScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes && scenes->getCurSceneID() == SCENE_INGAME;
}

}  // namespace

// Gives an empty popup layer; InitGuideInfo must succeed before it has any controls to show.
cGuidePopup* cGuidePopup::create() {
    return init_autorelease(new (std::nothrow) cGuidePopup(), [](cGuidePopup* popup) {
        return popup->CCQ7Layer::init();
    });
}

// The game scene holds its guide directly, while other scenes use their popup layer, so both
// removal and adding branch on the scene. The previous guide is removed before the new one is
// built, so a failed build leaves none open.
void cGuidePopup::ShowGuidePopup(int kind) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    if (!scene) return;
    const bool inGame = scenes->getCurSceneID() == SCENE_INGAME;
    cUiPopupLayer* layer = inGame ? nullptr : scenes->getCurScenePopupLayer();
    if (inGame) {
        scene->removeChildByFrontBitTag(kGameSceneBits);
        scene->removeChildByTag(kGameSceneTag, true);
    } else {
        if (!layer) return;
        layer->removeChildByTag(kTag, true);
    }
    cGuidePopup* popup = create();
    // Kind 1 resumes at the stored tab; other kinds start at the first one.
    if (!popup || !popup->InitGuideInfo(kind, kind == 1 ? GetTabInfo() : 1)) return;
    if (inGame) {
        scene->addChildWithZorderTag(popup, kGameSceneTag, kGameSceneTag);
    } else {
        layer->addChild(popup, kZOrder, kTag);
    }
}

bool cGuidePopup::InitGuideInfo(int kind, int sub) {
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!tables) return false;
    // This local vector must outlive the pointer below, which points at one of its elements.
    const std::vector<_GUIDEMAININFO> groups = tables->getGuideMainInfo();
    const _GUIDEMAININFO* found = nullptr;
    for (const _GUIDEMAININFO& row : groups)
        if (guiderows::mainGroupID(row) == kind) found = &row;
    if (!found) return false;
    const std::string file = guidecontent::SprFile(guiderows::popupFile(*found));
    const std::string multiScene = guiderows::popupMultiScene(*found);
    // The text "-1" in the scene field stands for no popup, just like an empty one.
    if (file.empty() || multiScene.empty() || multiScene == "-1") return false;
    if (!initWithMultiSceneOfFile(file.c_str(), multiScene.c_str(), true, kPopupOpenActionType_Default)) return false;
    setCommandTarget(this, &cGuidePopup::OnCommand);
    preventTouchOutside(true);
    m_group = kind;
    std::vector<_GUIDESUBINFO> tabs;
    for (const _GUIDESUBINFO& row : tables->getGuideSubInfo())
        if (guiderows::mainGroupID(row) == kind) tabs.push_back(row);
    // The rows must be in place before the next two calls, as both the tab buttons and the page
    // are built from them.
    setGuideSubInfo(tabs);
    createSubTab();
    UpdateSubTab(sub);
    SaveTabInfo(sub);
    return true;
}

void cGuidePopup::createSubTab() {
    char name[32];
    // Hides the layout's tab buttons first, then the loop below shows one for each row. With 3
    // rows, tabs 1 to 3 end up visible and tabs 4 to 30 hidden.
    for (int j = 1; j <= kMaxTabs; ++j) {
        std::snprintf(name, sizeof name, "<btn>tab_%d", j);
        if (gfx::Node* tab = getControl(name)) tab->setVisible(false);
    }
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    for (size_t i = 0; i < m_subTabs.size(); ++i) {
        const int j = static_cast<int>(i + 1);
        std::snprintf(name, sizeof name, "<btn>tab_%d", j);
        if (gfx::Node* tab = getControl(name)) tab->setVisible(true);
        std::snprintf(name, sizeof name, "<_text>tab_%d", j);
        const std::string key = guiderows::subName(m_subTabs[i]);
        CCQ7Font* caption = getControlAsCCQ7Font(name);
        // A name of "-1" means no caption of its own, so the layout's text stays.
        if (caption && key != "-1" && strings) caption->setText(strings->getText(key.c_str()).c_str());
    }
    // The map guide needs a running game, so its button is hidden in other scenes.
    if (!InGameScene())
        if (gfx::Node* mapInfo = getControl("<btn>mapinfo")) mapInfo->setVisible(false);
}

// The position is stored even when the group has no tabs. Otherwise the rows are numbered from 1,
// so the row at index 0 belongs to "<btn>tab_1", matching the numbers used by the buttons and the
// saved position.
void cGuidePopup::UpdateSubTab(int sub) {
    m_subTab = sub;
    if (m_subTabs.empty()) return;
    std::vector<guidecontent::Tab> tabs;
    for (size_t i = 0; i < m_subTabs.size(); ++i) tabs.push_back({static_cast<int>(i + 1), m_subTabs[i]});
    // The callback routes the page content's commands to OnPageCommand, which keeps them apart
    // from the popup's own buttons.
    guidecontent::ShowSubTab(this, tabs, sub, [this](CCQ7UILayerEx* made) {
        made->setCommandTarget(this, &cGuidePopup::OnPageCommand);
    });
}

void cGuidePopup::ShowInGameInfoPopup() {
    if (!InGameScene()) return;
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (!room || !room->getRoomInfo()) return;
    cMapGuidePopupnew* map = cMapGuidePopupnew::create();
    // The new map guide is fully loaded before the old one is removed below, so a failure here
    // leaves an open map guide in place. The fixed tag keeps repeated presses from stacking
    // several.
    if (!map || !map->init(room->getRoomInfo()->mapKind, false)) return;
    map->InitGuide();
    removeChildByTag(kMapInfoTag, true);
    addChild(map, 0, kMapInfoTag);
}

void cGuidePopup::SaveTabInfo(int sub) { guidecontent::SaveTab(kTabKey, sub); }

int cGuidePopup::GetTabInfo() { return guidecontent::LoadTab(kTabKey); }

void cGuidePopup::OnCommand(gfx::Node*, void* command) {
    // Both command handlers pass the same delay of 0.3 seconds and the same tag, so presses on the
    // frame and on the page share one limit.
    if (!command || cUtil::CheckAndSetCommandDelay(kCommandDelay, nullptr, kCommandDelayTag)) return;
    const std::string name = static_cast<const char*>(command);
    // Scripts receive the name before the popup acts on it, including for commands that match
    // nothing below.
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
    if (name == "<btn>close") {
        PlaySound(kButtonSound);
        closePopup();
        return;
    }
    if (name == "<btn>mapinfo") {
        PlaySound(kButtonSound);
        ShowInGameInfoPopup();
        return;
    }
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // Counts the rows of the whole table, which is at least the number of tabs in this group. The
    // loop rebuilds each button name, so "<btn>tab_2" matches at j = 2 and selects position 2.
    const int count = tables ? static_cast<int>(tables->getGuideSubInfo().size()) : 0;
    char tab[32];
    for (int j = 1; j <= count; ++j) {
        std::snprintf(tab, sizeof tab, "<btn>tab_%d", j);
        if (name != tab) continue;
        PlaySound(kTabSound);
        UpdateSubTab(j);
        // Stored after each switch so that the guide can reopen at this position.
        SaveTabInfo(j);
        return;
    }
    PlaySound(kButtonSound);
}

void cGuidePopup::OnPageCommand(gfx::Node* node, void* command) {
    if (!command || cUtil::CheckAndSetCommandDelay(kCommandDelay, nullptr, kCommandDelayTag)) return;
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(static_cast<const char*>(command));
    PlaySound(kButtonSound);
    // A number of 0 means the command is not a tooltip button; it then has no effect here beyond
    // the script call and the sound.
    if (const int n = guidecontent::ToolTipNumber(static_cast<const char*>(command)))
        ShowQuestionToolTip(node, m_group, m_subTab, n);
}

// The pressed node plays no part: the tooltip is placed through the popup itself, and its text is
// chosen by group, tab position and number.
void cGuidePopup::ShowQuestionToolTip(gfx::Node*, int main, int sub, int n) {
    guidecontent::ShowQuestionToolTip(this, main, sub, n);
}
