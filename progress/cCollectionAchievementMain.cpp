// @file The collection book view.
#include "progress/cCollectionAchievementMain.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Touch.h"
#include "progress/CollectionSupport.h"
#include "progress/cCollectionAchievementScene.h"
#include "progress/cCollectionBoxItem.h"
#include "progress/cCollectionBuffListPopup.h"
#include "progress/cCollectionCharacterBuffinterface.h"
#include "progress/cCollectionCharacterSlot.h"
#include "progress/cCollectionLandMarkRewardinterface.h"
#include "progress/cCollectionLandmarkSlot.h"
#include "rules/CRgnInfo.h"
#include "rules/ChannelGuideInfo.h"
#include "text/DataFileName.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace collectionui;

namespace {

// Places are numbered from 1 to 6 in the control names, while the card columns of a row start at
// 0.
constexpr int kSlots = 6;
constexpr const char* kFile = "spr/achievements.q7spr";

// Builds the two-digit control name of a place: "<layer>character" with 3 gives
// "<layer>character03". snprintf cuts a name that would pass 31 characters, so long prefixes do
// not fit.
std::string SlotName(const char* prefix, int position) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d", prefix, position);
    return name;
}

void ShowControl(gfx::Node* node, bool show) {
    if (node) node->setVisible(show);
}

bool IsShown(gfx::Node* node) { return node && node->isVisible(); }

/// A button that is disabled or hidden (or missing).
bool IsOff(CCQ7MenuItemSprite* button) { return !button || !button->isVisible() || !button->getIsEnabled(); }

cDataFileManager* Tables() { return cSingleton<cDataFileManager>::getInstance(); }

// Null without the global state or its inventory; callers then show no cards or a maximum of 0.
const cTarnelItemManager* ItemTables() {
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    return inventory ? inventory->GetTarnelItemManager() : nullptr;
}

/// Runs `then` after `seconds` on the node.
void After(gfx::Node* node, float seconds, const std::function<void()>& then) {
    // The callback belongs to the node's action, so it should be run on the node whose members it
    // uses: removing that node with cleanup then drops the callback too.
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::CallFunc::create(then)));
}

}  // namespace

bool cCollectionAchievementMain::init(cCollectionAchievementScene* scene) {
    if (!scene || !initWithMultiSceneOfFile(kFile, "achievements_main")) return false;
    // Set before the build, whose steps use the scene without testing it.
    m_pScene = scene;
    setCommandTarget(this, &cCollectionAchievementMain::OnCommand);
    buildCollectionAchievementMain();
    setTouchEnabled(true);
    return true;
}

void cCollectionAchievementMain::buildCollectionAchievementMain() {
    setTab();
    cUtil::setAniArrow(this, "<layer>arrow_left", "icon_arrow1_3_2", kArrowTag);
    cUtil::setAniArrow(this, "<layer>arrow_right", "icon_arrow1_2_1", kArrowTag);
    cUtil::setAniArrow(this, "<layer>arrow_left_s", "arrow_small_L_2", kArrowTag);
    cUtil::setAniArrow(this, "<layer>arrow_right_s", "arrow_small_R_2", kArrowTag);
    // -1 matches neither tab, so the type and group already held by the scene stay and only the
    // tab buttons are refreshed.
    updateTab(-1, false);
    updateUIMain();
}

// Rebuilds the whole page for the scene's current group. The observer list is emptied before the
// old box, slots and panels are destroyed, and each builder then registers its new nodes. The box
// comes before the slots because the character slots are handed m_pBoxItem.
void cCollectionAchievementMain::updateUIMain() {
    m_pScene->clearObserver();
    m_pScene->addObserver(this);
    updateBoxItem();
    updateUIslot();
    updateTitle();
    updateSubUI();
    setArrowButton();
}

// Type 0 is the character tab and 1 the landmark tab; other values keep the selection. The scene's
// type must change before resetGroupIndex, which picks a group for the new type.
void cCollectionAchievementMain::updateTab(int type, bool useLastSeen) {
    if (type == 0 || type == 1) {
        m_pScene->setCollectionType(type);
        m_pScene->resetGroupIndex(useLastSeen);
    }
    const bool landmark = m_pScene->getCollectionType() == cCollectionAchievementScene::kTypeLandmark;
    // The button of the tab being shown is disabled, so it cannot be chosen again.
    if (CCQ7MenuItemSprite* tab = getControlAsCCQ7MenuItemSprite("<btn>tab_character")) tab->setEnabled(landmark);
    if (CCQ7MenuItemSprite* tab = getControlAsCCQ7MenuItemSprite("<btn>tab_landmark")) tab->setEnabled(!landmark);
    // OnCommand reads this flag before the call that sets it, so the first tap on the landmark tab
    // passes false for useLastSeen and later ones pass true.
    if (type == 1) m_bLandmarkTabVisited = true;
    setTab();
}

// Each tab has two texts, and the "_s" one is shown while the other tab is current. Without a
// scene the character tab counts as current.
void cCollectionAchievementMain::setTab() {
    const bool landmark = m_pScene && m_pScene->getCollectionType() == cCollectionAchievementScene::kTypeLandmark;
    ShowControl(getControl("<_text>character"), !landmark);
    ShowControl(getControl("<_text>character_s"), landmark);
    ShowControl(getControl("<_text>landmark"), landmark);
    ShowControl(getControl("<_text>landmark_s"), !landmark);
}

void cCollectionAchievementMain::updateBoxItem() {
    CCQ7Layer* characterHost = getControlAsCCQ7Layer("<layer>collection_character");
    CCQ7Layer* landmarkHost = getControlAsCCQ7Layer("<layer>collection");
    if (!characterHost || !landmarkHost) return;
    // Both hosts are emptied whatever the type, since after a tab change the old box stands in the
    // other one.
    characterHost->removeAllChildrenWithCleanup(true);
    landmarkHost->removeAllChildrenWithCleanup(true);
    const int type = m_pScene->getCollectionType();
    CCQ7Layer* host = type == cCollectionAchievementScene::kTypeLandmark ? landmarkHost : characterHost;
    // Overwrites the pointer to the box just destroyed. It may become null, which updatePage tests
    // before turning a page.
    m_pBoxItem = cCollectionBoxItem::createBox(type, host, m_pScene->getCurrentGroup());
    if (m_pBoxItem) m_pScene->addObserver(m_pBoxItem);
}

// Searches the hosts of both types and compares the group as well, so children that are not boxes
// or belong to another group are passed over. Null when no box matches.
cCollectionBoxItem* cCollectionAchievementMain::getBoxItembyCurGroupIndex() {
    if (!m_pScene) return nullptr;
    const int group = m_pScene->getCurrentGroup();
    for (const char* name : {"<layer>collection_character", "<layer>collection"}) {
        CCQ7Layer* host = getControlAsCCQ7Layer(name);
        if (!host) continue;
        for (gfx::Node* child : host->getChildren()) {
            auto* box = dynamic_cast<cCollectionBoxItem*>(child);
            if (box && box->getGroupIndex() == group) return box;
        }
    }
    return nullptr;
}

void cCollectionAchievementMain::updateUIslot() {
    if (m_pScene->getCollectionType() == cCollectionAchievementScene::kTypeCharacter) {
        updateCharacterSlot();
    } else if (m_pScene->getCollectionType() == cCollectionAchievementScene::kTypeLandmark) {
        updateLandMarkSlot();
    }
}

void cCollectionAchievementMain::updateCharacterSlot() {
    const cTarnelItemManager* items = ItemTables();
    const int group = m_pScene->getCurrentGroup();
    const _CHARACTER_COLLECTION_DATA* row = items ? items->GetCharacterCollectionSub(group) : nullptr;
    // Visits every place even without a row, so that slots of an earlier group do not remain; a
    // card id of 0 leaves the place empty.
    for (int position = 1; position <= kSlots; ++position) {
        if (gfx::Node* host = getControl(SlotName("<layer>character", position))) {
            host->removeChildByTag(kTagCardSlot, true);
            // Undoes the hiding done by updateLandMarkSlot when the landmark tab was shown.
            host->setVisible(true);
            const int card = row ? row->charStockId[position - 1] : 0;
            if (card > 0) {
                if (auto* slot = create_func<cCollectionCharacterSlot>::create(m_pBoxItem, group, position - 1, card,
                                                                                 false)) {
                    m_pScene->addObserver(slot);
                    host->addChild(slot, 0, kTagCardSlot);
                }
            }
        }
        if (gfx::Node* landmarkHost = getControl(SlotName("<layer>landmark", position)))
            landmarkHost->removeChildByTag(kTagLandmarkSlot, true);
    }
}

void cCollectionAchievementMain::updateLandMarkSlot() {
    cGlobal* global = Global();
    const CRgnInfo* rules = global ? global->getRgnInfo() : nullptr;
    const int achievement = m_pScene->getCurrentGroup();
    const _ACHIEVEMENT_INFO_DATA* info = global ? global->getAchievementInfoData(achievement) : nullptr;
    // These tests come before any slot is touched, so missing data leaves the places as they were.
    if (!rules || !info) return;
    const std::string file = DataFileName(info->szSprName);
    const std::vector<_ACHIEVEMENT_GROUP_DATA>* rows = rules->GetAchievementGroupData(achievement);
    if (file.empty() || !rows) return;
    // The rows decide which places are filled, and their order does not matter: a row with
    // nPosition 4 goes to "<layer>landmark04".
    for (const _ACHIEVEMENT_GROUP_DATA& row : *rows) {
        if (gfx::Node* host = getControl(SlotName("<layer>landmark", row.nPosition))) {
            host->removeChildByTag(kTagLandmarkSlot, true);
            if (auto* slot = create_func<cCollectionLandmarkSlot>::create(this, file.c_str(), achievement,
                                                                          row.iAchievementKey, row.nNeedCount)) {
                m_pScene->addObserver(slot);
                host->addChild(slot, 0, kTagLandmarkSlot);
            }
        }
        if (gfx::Node* cardHost = getControl(SlotName("<layer>character", row.nPosition))) {
            cardHost->removeChildByTag(kTagCardSlot, true);
            // The character place is hidden as well as emptied; updateCharacterSlot shows it
            // again.
            cardHost->setVisible(false);
        }
    }
}

void cCollectionAchievementMain::updateSubUI() {
    CCQ7Layer* buffHost = getControlAsCCQ7Layer("<layer>buff");
    CCQ7Layer* rewardHost = getControlAsCCQ7Layer("<layer>reward");
    if (!buffHost || !rewardHost) return;
    // Both hosts are cleared, because the panel left from the other tab stands in the host that is
    // not filled below.
    buffHost->removeAllChildrenWithCleanup(true);
    rewardHost->removeAllChildrenWithCleanup(true);
    const int group = m_pScene->getCurrentGroup();
    if (m_pScene->getCollectionType() == cCollectionAchievementScene::kTypeCharacter) {
        if (auto* panel = create_func<cCollectionCharacterBuffinterface>::create(buffHost, group)) {
            buffHost->addChild(panel, 0, kTagBuffPanel);
            m_pScene->addObserver(panel);
        }
        ShowControl(getControl("<btn>btn_list"), true);
    } else if (m_pScene->getCollectionType() == cCollectionAchievementScene::kTypeLandmark) {
        if (auto* panel = create_func<cCollectionLandMarkRewardinterface>::create(group)) {
            rewardHost->addChild(panel, 0, kTagRewardPanel);
            m_pScene->addObserver(panel);
        }
        ShowControl(getControl("<btn>btn_list"), false);
    }
}

// Fills the template for either type. Without the global state, or with an unknown type, the title
// is empty and the numbers are 0, but the placeholders are still replaced. The level stays 0 for
// landmarks.
std::string cCollectionAchievementMain::titleText(const char* templateKey, int type, int group) {
    cGlobal* global = Global();
    std::string title;
    int collected = 0;
    int maximum = 0;
    int level = 0;
    if (global && type == cCollectionAchievementScene::kTypeCharacter) {
        cDataFileManager* tables = Tables();
        if (const _stCharacterCollectionBase* row = tables ? tables->GetCharacterColloectionData(group) : nullptr)
            title = Text(Field(row->TitileString, sizeof(row->TitileString)).c_str());
        collected = global->getCountCharacterCollection(group);
        const cTarnelItemManager* items = ItemTables();
        maximum = items ? items->getMaxCharacterCollectionCount(group) : 0;
        level = global->getBuffLv(group);
    } else if (global && type == cCollectionAchievementScene::kTypeLandmark) {
        title = cCollectionAchievementScene::achievementTitle(group);
        const _ACHIEVEMENT_INFO_DATA* info = global->getAchievementInfoData(group);
        maximum = info ? info->iNeedCount : 0;
        if (const cGlobal::LandmarkList* records = global->GetUserCollectionAchievementList(group)) {
            // Only records in state 2 or 3 count as collected: states 0, 1, 2, 3 and 3 give 3.
            collected = static_cast<int>(std::count_if(records->begin(), records->end(), [](const _USER_ACHIEVEMENT_LANDMARK& r) {
                return r.nState == 2 || r.nState == 3;
            }));
        }
    }
    std::string text = Text(templateKey);
    STRINGUTIL::replace(text, "##TITLE##", title);
    STRINGUTIL::replace(text, "##COLLECTEDNUM##", cUtil::NumToString(collected, 0, ""));
    STRINGUTIL::replace(text, "##MAXCOLLECTIONNUM##", cUtil::NumToString(maximum, 0, ""));
    STRINGUTIL::replace(text, "##LEVEL##", level);
    return text;
}

void cCollectionAchievementMain::updateTitle() {
    const int type = m_pScene->getCollectionType();
    const bool character = type == cCollectionAchievementScene::kTypeCharacter;
    if (CCQ7Font* title = getControlAsCCQ7Font("<text>title"))
        title->setText(titleText(character ? "mg14146" : "mg14137", type, m_pScene->getCurrentGroup()).c_str());
    // Mode -1 sets the badges without an effect; for landmarks show is false, which hides both.
    updateCharacterCollectionLv(character, -1);
}

// Sets the level badges of the current group. Mode 1 plays the appear effect and then reveals the
// plain badge, mode 2 plays the emphasis effect and then reveals the maximum badge, and other
// modes set both at once. At the maximum level mode 1 goes on to mode 2 when its effect ends.
void cCollectionAchievementMain::updateCharacterCollectionLv(bool show, int mode) {
    gfx::Node* maxBadge = getControl("<scene>level_max");
    gfx::Node* badge = getControl("<scene>level");
    gfx::Node* emphasis = getControl("<layer>eft_emphasis");
    cGlobal* global = Global();
    if (!maxBadge || !badge || !emphasis || !global) return;
    // Clears an effect left from an earlier call, so two of them do not overlap.
    emphasis->removeAllChildrenWithCleanup(true);
    const int group = m_pScene->getCurrentGroup();
    const int level = global->getBuffLv(group);
    const bool atMax = global->isCollectionBuffMaxLv(group);
    std::string text = Text("mg14143");
    STRINGUTIL::replace(text, "##LEVEL##", level);
    // plainDue and maxDue are not both true: a level below the maximum wants the plain badge, the
    // maximum level the other one, and level 0 or a hidden title neither.
    bool plainDue = !atMax;
    if (CCQ7Font* label = getControlAsCCQ7Font(atMax ? "<_text>level_max" : "<_text>level")) label->setText(text.c_str());
    bool maxDue = false;
    if (level <= 0 || !show) {
        plainDue = false;
    } else {
        maxDue = atMax;
    }
    if (mode == 1 || mode == 2) {
        const char* scene = mode == 1 ? "levelup_ui_appear_r" : "levelup_ui_emphasis";
        CCQ7UILayerEx* effect = CCQ7UILayerEx::simpleUI(kFile, scene);
        // Stays 0 when the effect does not load, so the badge is still revealed, just without a
        // wait.
        float length = 0.0f;
        if (effect) {
            if (CCQ7Font* label = effect->getControlAsCCQ7Font("<_text>level")) label->setText(text.c_str());
            if (CCQ7Sprite* sprite = effect->GetMainSpr()) length = sprite->getMultiSceneLength(scene);
            emphasis->addChild(effect);
            effect->playEffectSpriteAnimation();
        }
        if (mode == 1) {
            // Copied for the callback, because plainDue is cleared right after to keep the badge
            // hidden while the effect plays.
            const bool showPlain = plainDue;
            badge->setVisible(false);
            After(badge, length, [badge, showPlain] { badge->setVisible(showPlain); });
            plainDue = false;
            // Runs on the view, as it calls the view's own method. That second call empties the
            // emphasis layer and reads the level again.
            if (maxDue) After(this, length, [this] { updateCharacterCollectionLv(true, 2); });
        } else if (maxDue) {
            After(maxBadge, length, [maxBadge] { maxBadge->setVisible(true); });
        }
        if (mode == 2) badge->setVisible(plainDue);
        // Hidden for now in both modes; the timer started in mode 2 shows it after the effect.
        maxBadge->setVisible(false);
        return;
    }
    badge->setVisible(plainDue);
    maxBadge->setVisible(show && maxDue);
}

// Gives a group's place in the paging order: the table key for characters, the index in the
// scene's list for landmarks. Such positions compare only within one type. When it returns false,
// the output is left untouched.
bool cCollectionAchievementMain::pagingPosition(cCollectionAchievementScene* scene, int type, int group,
                                                int64_t* position) {
    if (type == cCollectionAchievementScene::kTypeCharacter) {
        cDataFileManager* tables = Tables();
        if (!tables || !tables->GetCharacterColloectionData(group)) return false;
        *position = tables->GetCharacterColloectionKey(group);
        return true;
    }
    const std::vector<int>& groups = scene->getLandmarkGroups();
    auto found = std::find(groups.begin(), groups.end(), group);
    if (found == groups.end()) return false;
    *position = found - groups.begin();
    return true;
}

void cCollectionAchievementMain::setArrowButton() {
    cGlobal* global = Global();
    if (!global) return;
    std::vector<int> characterNews;
    std::vector<int> landmarkNews;
    // Both lists are needed whatever the type, because the marks on the two tabs at the end use
    // both.
    global->getNewCharacterCollectionList(characterNews);
    global->setUserCollectionAllNewMarkList(landmarkNews);
    const int type = m_pScene->getCollectionType();
    const std::vector<int>& news = type == cCollectionAchievementScene::kTypeCharacter ? characterNews : landmarkNews;
    // Before and after in the paging order, which need not follow the group numbers.
    bool before = false;
    bool after = false;
    int64_t current = 0;
    if (pagingPosition(m_pScene, type, m_pScene->getCurrentGroup(), &current)) {
        for (int group : news) {
            int64_t position = 0;
            if (!pagingPosition(m_pScene, type, group, &position)) continue;
            // With landmark groups in the order 30, 10, 20 and group 10 shown, news in 30 sets
            // before (0 < 1) and news in 20 sets after (2 > 1), although 30 is the larger number.
            // News in the shown group sets neither.
            before = before || position < current;
            after = after || position > current;
        }
    }
    ShowControl(getControl("<scene>newPrev"), before);
    ShowControl(getControl("<scene>newNext"), after);
    // All four arrows are shown first, then those of a side without a neighbour are hidden, so an
    // arrow hidden for the last group comes back.
    for (const char* name : {"<btn>arrow_left", "<btn>Left_arr", "<btn>arrow_right", "<btn>Right_arr"})
        ShowControl(getControl(name), true);
    if (m_pScene->getGroupIndex(-1, false, -1) == -1) {
        ShowControl(getControl("<btn>arrow_left"), false);
        ShowControl(getControl("<btn>Left_arr"), false);
    }
    if (m_pScene->getGroupIndex(1, false, -1) == -1) {
        ShowControl(getControl("<btn>arrow_right"), false);
        ShowControl(getControl("<btn>Right_arr"), false);
    }
    setTabNewIcon(!landmarkNews.empty(), !characterNews.empty());
}

void cCollectionAchievementMain::setTabNewIcon(bool landmark, bool character) {
    ShowControl(getControl("<scene>landmark"), landmark);
    ShowControl(getControl("<scene>character"), character);
}

void cCollectionAchievementMain::updatePage(int direction, int explicitGroup) {
    const int group = m_pScene->getGroupIndex(direction, true, explicitGroup);
    // -1 means there is no page on that side; nothing has been taken down yet, so the current page
    // stays.
    if (group == -1 || !m_pBoxItem) return;
    // The slots of the old page stay on screen until the delayed rebuild, but from here on they
    // get no more events.
    m_pScene->clearObserver();
    m_pScene->addObserver(this);
    m_pBoxItem = m_pBoxItem->MoveToRemoveAndGetNewBoxitem(direction, explicitGroup);
    if (m_pBoxItem) m_pScene->addObserver(m_pBoxItem);
    // The badges still show the old group's level; updateTitle sets them again in the delayed
    // step.
    ShowControl(getControl("<scene>level_max"), false);
    ShowControl(getControl("<scene>level"), false);
    // The rebuild waits while the boxes change. It only adds observers and does not clear the
    // list, so the new box registered above stays in it.
    After(this, kPageRebuildDelay, [this] {
        updateTitle();
        updateSubUI();
        updateUIslot();
        setArrowButton();
    });
}

// Asks the slots of both types at all six places to cancel. An empty place, or a child of another
// class under the tag, gives null from the cast and is skipped.
void cCollectionAchievementMain::cancelPendingRegistrations() {
    for (int position = 1; position <= kSlots; ++position) {
        gfx::Node* host = getControl(SlotName("<layer>landmark", position));
        if (auto* slot = host ? dynamic_cast<cCollectionLandmarkSlot*>(host->getChildByTag(kTagLandmarkSlot)) : nullptr)
            slot->cancelPending();
        gfx::Node* cardHost = getControl(SlotName("<layer>character", position));
        if (auto* slot = cardHost ? dynamic_cast<cCollectionCharacterSlot*>(cardHost->getChildByTag(kTagCardSlot)) : nullptr)
            slot->cancelPending();
    }
}

void cCollectionAchievementMain::OnCommand(gfx::Node*, void* command) {
    if (!command) return;
    const std::string name = static_cast<const char*>(command);
    // The delay after a registration or card set runs on the view itself, the others on the scene.
    if (cUtil::CheckCommandDelay(this, kCommandDelayTag, false) || !Prologue(nullptr, true, name)) return;
    if (name == "<btn>tab_landmark") {
        updateTab(1, m_bLandmarkTabVisited);
        updateUIMain();
    } else if (name == "<btn>tab_character") {
        updateTab(0, true);
        updateUIMain();
    } else if (name == "<btn>blank") {
        CCQ7MenuItemSprite* reward = getControlAsCCQ7MenuItemSprite("<btn>btn_reward");
        // IsOff is also true for a missing button, hence the separate test: the balloon needs a
        // button to stand on.
        if (reward && IsOff(reward)) {
            cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(reward, Text("mg5671").c_str(), kTagHintBalloon,
                                                                         kFile, "balloon", 7, 3, nullptr);
            if (balloon) {
                const gfx::Size size = reward->getContentSize();
                // Moves the balloon by half the button's width and its full height: a 120x60
                // button shifts it by (60, 60).
                balloon->setPosition(balloon->getPosition() + gfx::Vec2(size.width / 2.0f, size.height));
            }
        }
    } else if (name == "<btn>btn_zoomin") {
        m_pScene->toggleCurrentView();
    } else if (name == "<btn>btn_list") {
        // Started before the popup is made, so that a quick second tap is held back by the delay
        // and does not open another popup.
        cUtil::SetCommandDelay(kListDelay, nullptr, kCommandDelayTag);
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
        // The popup may outlive this view: the page turn finds the book view of the started scene when it runs.
        auto* popup = create_func<cCollectionBuffListPopup>::create(m_pScene->getCurrentGroup());
        if (popup) popup->setFuncupdatePage(cCollectionBuffListPopup::bookPageTurn());
        if (layer && popup) layer->addChild(popup);
    } else if (name == "<btn>arrow_left" || name == "<btn>Left_arr" || name == "<btn>arrow_right" ||
               name == "<btn>Right_arr") {
        const bool left = name == "<btn>arrow_left" || name == "<btn>Left_arr";
        // Both sizes of arrow turn the page in the same way; the size only decides which icon is
        // animated.
        const bool large = name == "<btn>arrow_left" || name == "<btn>arrow_right";
        cUtil::SetCommandDelay(kArrowDelay, nullptr, kCommandDelayTag);
        updatePage(left ? -1 : 1, -1);
        const char* icon = left ? (large ? "<layer>arrow_left" : "<layer>arrow_left_s")
                                : (large ? "<layer>arrow_right" : "<layer>arrow_right_s");
        updateAniArrow(name.c_str(), icon);
    }
}

void cCollectionAchievementMain::updateAniArrow(const char* button, const char* layer) {
    cUtil::updateAniArrow(this, button, layer, nullptr, 0.5f, kArrowTag);
}

void cCollectionAchievementMain::onNotify(int event, gfx::Node* sender) {
    if (isCheckSender(sender)) return;
    if (event == COLLECTION_EVENT_COMPLETE || event == COLLECTION_EVENT_BUFF_LEVELUP) {
        const int mode = event == COLLECTION_EVENT_COMPLETE ? 1 : 2;
        // The wait is 2.5 seconds for a completed collection and 2.0 for a buff level. updateTitle
        // must come first: it refreshes the badges in mode -1 and empties the emphasis layer,
        // which would remove the effect if it ran second.
        After(this, event == COLLECTION_EVENT_COMPLETE ? 2.5f : 2.0f, [this, mode] {
            updateTitle();
            updateCharacterCollectionLv(true, mode);
        });
    } else if (event == COLLECTION_EVENT_REGISTER) {
        // Set on the view, where OnCommand looks first, so buttons are blocked for a while after a
        // registration.
        cUtil::SetCommandDelay(kRegisterDelay, this, kCommandDelayTag);
        setArrowButton();
    }
}

bool cCollectionAchievementMain::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    if (!touch) return false;
    // During a command delay the touch is claimed at once, without looking for a child under it.
    if (cUtil::CheckCommandDelay(nullptr, kCommandDelayTag, true)) return true;
    m_ptTouchStart = convertToNodeSpace(touch->getLocation());
    for (gfx::Node* child : getChildren()) {
        if (!child->isVisible()) continue;
        gfx::Size size = child->getContentSize();
        gfx::Node* space = child;
        if (auto* layer = dynamic_cast<CCQ7UILayer*>(child)) {
            // For a UI layer the hit area is its UI rectangle, measured in the space of its root
            // node, instead of the child's content size.
            if (gfx::Node* root = layer->getUINode()) {
                space = root;
                size = layer->getUIRect().size;
            }
        }
        const gfx::Vec2 at = space->convertToNodeSpace(touch->getLocation());
        // The borders count as inside. A point outside moves on to the next child, and if none is
        // hit the touch is refused.
        if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) continue;
        if (auto* layer = dynamic_cast<CCQ7UILayer*>(child)) layer->setTouchIgnoreForControl(false);
        return true;
    }
    return false;
}

void cCollectionAchievementMain::onTouchMoved(gfx::Touch* touch, gfx::Event* event) {
    if (!touch) return;
    const float dx = convertToNodeSpace(touch->getLocation()).x - m_ptTouchStart.x;
    // Only the horizontal distance from the start counts, and a move of exactly kSwipeDistance is
    // still no swipe.
    if (dx <= kSwipeDistance && dx >= -kSwipeDistance) return;
    // Move events keep coming during one swipe; the running delay or the waiting page turn stops
    // them from turning further pages.
    if (cUtil::CheckCommandDelay(nullptr, kCommandDelayTag, true) || getActionByTag(kTagPageTurn)) return;
    const bool right = dx > 0;
    // A swipe to the right goes back one page. The large arrow's visibility tells whether there is
    // a page on that side, so this relies on setArrowButton having run for the current group.
    if (IsShown(getControl(right ? "<btn>arrow_left" : "<btn>arrow_right"))) {
        const int direction = right ? -1 : 1;
        gfx::Action* turn = gfx::Sequence::create(gfx::DelayTime::create(kPageTurnDelay),
                                                  gfx::CallFunc::create([this, direction] { updatePage(direction, -1); }));
        // The tag lets the test above find the turn while it waits to run.
        turn->setTag(kTagPageTurn);
        runAction(turn);
    }
    setTouchCancelled(touch, event);
    // Starts the delay even when no page is turned, so a swipe past the last page also holds back
    // further commands.
    cUtil::SetCommandDelay(kArrowDelay, nullptr, kCommandDelayTag);
}

void cCollectionAchievementMain::onTouchEnded(gfx::Touch*, gfx::Event*) {}

void cCollectionAchievementMain::onExit() {
    // Leaves the observer list before the base class exits, so the scene does not notify a view
    // that is gone.
    removeFromSubject();
    cQ7UiLayer::onExit();
}
