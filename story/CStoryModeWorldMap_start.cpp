// @file The story world map's commands and stage start: the start popup, the tutorial notice, the plays-used-up
// popup, the episode reward popups and the all-clear popup.
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/UserDefault.h"
#include "lobby/PatchConfig.h"
#include "net/cNet.h"
#include "progress/cMapGuidePopupnew.h"
#include "rules/TarnelItemRecords.h"
#include "story/CStoryModeManager.h"
#include "story/CStoryModeWorldMap.h"
#include "story/CStoryModeWorldRewardPopup.h"
#include "story/STORYMODE.h"
#include "story/WorldMapPopups.h"
#include "story/WorldMapRows.h"
#include "text/CLocalizeManager.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Turns the button commands of the story map and its popups into stage starts, episode changes and
// reward requests. A stage button must pass the progress, level and regional checks before the
// start popup opens; that popup stores m_selectedStage, which the later start steps read back.
// Start then goes through the tutorial notice, unless it is skipped, and the day's play count
// before it reaches STORYMODE::DotoStart. The episode reward has two popups: one asks and sends
// the request, the other reveals the item after a delay. Popups are found and closed by their tag
// on the popup layer, so no pointer to them is kept.
constexpr int kSoundClick = 7;
constexpr int kSoundSystem = 52;
constexpr int kRoomScene = 8;
constexpr int kItemTypeCoin = 0;
constexpr int kItemTypeGold = 7;
// Seconds between CreatePopupEpisodeReward adding the popup and UpdatePopupEpisodeReward showing
// its background and OK button.
constexpr float kRewardRevealDelay = 4.5f;
constexpr const char* kStageButton = "<btn>Stage";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }
STORYMODE::CStoryModeManager* stories() { return cSingleton<STORYMODE::CStoryModeManager>::sharedClass(); }
// Without a string table the key itself is returned, so callers get visible text and need no null
// check.
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }
std::string text(const std::string& key) { return text(key.c_str()); }

void show(gfx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A null layer, or a control that is missing or not a font, is ignored, so callers can pass
// optional controls freely.
void setLabel(const CCQ7UILayer* layer, const char* control, const std::string& value) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr) font->setText(value.c_str());
}

/// Closes the popup of the tag on the layer (a framework popup through its close, any other node at once).
void closeTag(cUiPopupLayer* popups, int tag) {
    gfx::Node* node = popups ? popups->getChildByTag(tag) : nullptr;
    if (!node) return;
    if (auto* popup = dynamic_cast<CCQ7Popup*>(node)) {
        popup->closePopup();
    } else {
        popups->removeChild(node, true);
    }
}

// Reads false when the store or the key is missing, so the notice appears until the player picks
// "<btn>after" in it, which writes this key.
bool dontShowNotice() {
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    return store && store->getBoolForKey(CStoryModeWorldMap::kDontShowNoticeKey, false);
}

}  // namespace

// --- commands ---

void CStoryModeWorldMap::OnCommandStoryModeWorldMap(gfx::Node* sender, void* command) {
    // The raw command is looked at before takeCommand parses it, because the sound has to be
    // chosen in that same call. A null command counts as not start.
    const bool start = command && std::string(static_cast<const char*>(command)) == "<btn>start";
    std::string name;
    if (!worldmaprows::takeCommand(command, name, start ? kSoundSystem : kSoundClick)) return;
    cUiPopupLayer* popups = getPopupLayer();

    // rfind with position 0 is a prefix test. The size check asks for something after the prefix:
    // "<btn>Stage12" leaves "12", while a bare "<btn>Stage" falls through and matches no later
    // branch.
    if (name.rfind(kStageButton, 0) == 0 && name.size() > std::string(kStageButton).size()) {
        const std::string digits = name.substr(std::string(kStageButton).size());
        // Only digits, and at most three of them, reach std::stoi, so it cannot throw on bad or
        // oversized text; 999 is the highest button number.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) return;
        // The button carries only the number within the episode, and the episode's base is added
        // to it. With a base of 3000, button 12 becomes stage 3012.
        const int stage =
            SaturatingAdd32(STORYMODE::GetEpisodeIndexChangeEpisodeThousandsIndex(m_curEpisode), std::stoi(digits));
        const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(stage);
        if (!base) return;
        const int limitLevel = base->LimitLevel;
        const int mapKind = base->MapInfo;
        CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
        const _FuncData regional = localize ? localize->getFuncData(CLocalizeManager::GetLocalizeFuncIDWithMapKind(mapKind))
                                            : _FuncData();
        // The first check that fails decides the message, so order matters: a stage beyond the
        // player's progress is reported before a level that is too low. The own-level and regional
        // checks share the text st1216 but fill in different limits, the stage's and the region's.
        if (stage > GetPossiblePlayStageIndex(0)) {
            cUtil::ShowNoticeMessage("st1217");
        } else if (global()->GetMyLevel() < limitLevel) {
            cUtil::ShowNoticeMessageText(
                PatchConfig::replaceAll(text("st1216"), "##Level##", std::to_string(limitLevel)).c_str());
        } else if (regional.state == 2) {
            cUtil::ShowNoticeMessageText(
                PatchConfig::replaceAll(text("st1216"), "##Level##", std::to_string(regional.limitLevel)).c_str());
        } else if (!(popups && popups->getChildByTag(tagStoryMode_WorldMap_EpisodeReward))) {
            DotoShowStartInfoPopup(stage);
        }
    } else if (name == "<btn>start") {
        const _STORYMODE_VISIBLEREWARD* row =
            gDataFileMan ? gDataFileMan->GetStorySpecialModeVisibleReward(m_selectedStage) : nullptr;
        const int tutorial = worldmaprows::tutorialNotice(row);
        // The notice is skipped when the stage's row names no tutorial (a negative value), when
        // that tutorial's flag is 1, or when the player opted out. The played flag is read only
        // for a row with a tutorial of 0 or more, as the first test has already caught negatives.
        // With no row, only the opt-out skips.
        const bool skip = (row && tutorial < 0) || (row && global()->getPlayedTutorialFlag(tutorial) == 1) ||
                          dontShowNotice();
        if (skip) {
            StartInfoPopupGameStart();
            return;
        }
        if (!popups) return;
        CCQ7PopupX* notice = CCQ7PopupX::simplePopup("spr/pop_common.q7spr", "Tutorial_Alarm", true, 2);
        if (!notice) return;
        // The notice answers to its own handler, whose "<btn>after" branch carries on to
        // StartInfoPopupGameStart, so the start continues from there.
        notice->setCommandTarget(this, &CStoryModeWorldMap::OnCommandInGameTutorialNotice);
        notice->setKeypadEnabled(true);
        show(notice->getControl("<_scene>check"), false);
        if (const STORY_MODE_EP_REWARD* episode = STORYMODE::GetEpisodeRewardData(m_curEpisode))
            setLabel(notice, "<text>body",
                    PatchConfig::replaceAll(text("mg5694"), "##MAPNAME##", text(worldmaprows::episodeExplain(episode))));
        // An earlier notice is removed first, so repeated presses of start do not stack notices
        // and a lookup by tag finds this one.
        popups->removeChildByTag(tagStoryMode_WorldMap_InGameTutorialNoticePopup, true);
        popups->addChild(notice, 0, tagStoryMode_WorldMap_InGameTutorialNoticePopup);
    } else if (name == "<btn>box") {
        OnCommandEpisodeReward();
    } else if (name == "<btn>arrow_right" || name == "<btn>arrow_left") {
        const bool right = name == "<btn>arrow_right";
        DoMOVEEDISODE(right ? next_episode : prev_episode);
        if (CCQ7UILayerEx* centre = getLayout(tagStoryMode_WorldMap_Layout_Center))
            // The arrow's animation hides the button: it comes back as the shown episode has a neighbour.
            cUtil::updateAniArrow(centre, name.c_str(), right ? "<layer>arrow_right" : "<layer>arrow_left",
                                  gfx::CallFunc::create([this] { showEpisodeArrows(); }), 0.5f, kArrowTag);
    } else if (name == "<btn>close") {
        closeTag(popups, tagStoryMode_WorldMap_StartInfoPopup);
    } else if (name == "<btn>Mapicon_6" || name == "<btn>Mapicon_6_completion" || name == "<btn>Mapicon_8" ||
               name == "<btn>Mapicon_8_completion") {
        // The guide is opened with the mode of the episode's first stage, whichever stage is
        // selected; without that stage's row nothing opens.
        const _STORYMODE_SUBINFO* first =
            STORYMODE::GetStoryModeSubInfo(STORYMODE::GetEpisodeFirstStageIndex(m_curEpisode));
        if (first) cMapGuidePopupnew::show(first->ModeIndex, false);
    } else if (name == "<btn>special") {
        DotoOpenSpecialStage(false);
    } else if (name == "<btn>reward" || name == "<btn>ballon") {
        // The pressed node's user value travels as the argument; a call without a sender passes 0.
        DotoShowRewardInfo(sender ? static_cast<int>(sender->getUserValue()) : 0);
    }
}

// --- the stage start ---

void CStoryModeWorldMap::DotoShowStartInfoPopup(int stage) {
    cUiPopupLayer* popups = getPopupLayer();
    const _STORYMODE_SUBINFO* sub = STORYMODE::GetStoryModeSubInfo(stage);
    // The popup layer must be completely empty, not just free of this tag, so the start popup
    // never covers or joins another popup.
    if (!popups || !popups->getChildren().empty() || !sub) return;
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kUiFile, "start_ui", true, 2);
    if (!popup) return;
    popup->setCommandTarget(this, &CStoryModeWorldMap::OnCommandStoryModeWorldMap);
    popup->setKeypadEnabled(true);
    // Set only once the popup exists, so a failed creation leaves the earlier selection alone. The
    // start command, the tutorial notice and the play count check all work from this value.
    m_selectedStage = stage;

    const _stSTORY_STAGE_INFO* record = stories()->GetStageInfo(stage);
    // A stage without a record scores 0, which shows all three bonuses as not achieved.
    const int score = record ? record->nScore : 0;
    const bool all3 = record && score == STORYMODE::eSTORYMODE_SPECIALBONUS_ALLCLEAR;
    // The two reward captions are alternatives, so exactly one is shown; the completion art
    // follows the second.
    show(popup->getControl("<text>reward"), !all3);
    show(popup->getControl("<text>reward2"), all3);
    show(popup->getControl("<scene>complete_bg"), all3);
    show(popup->getControl("<scene>complete"), all3);

    if (CCQ7Font* font = popup->getControlAsCCQ7Font("<text>win_condition")) {
        // The label's own layout text is the template. Its tokens are replaced one after another
        // and the result is written back once.
        std::string condition = font->getText();
        condition = PatchConfig::replaceAll(condition, "##EpisodeNum##",
                                            std::to_string(STORYMODE::GetEpisodeNumChangeViewID(stage)));
        condition = PatchConfig::replaceAll(condition, "##StageNum##",
                                            std::to_string(STORYMODE::GetStoryModeIndexChangeViewID(stage)));
        // The length is bounded by the field's size, so a key that fills the whole array without a
        // terminator is not read past its end.
        const std::string key(sub->WinConditionText, strnlen(sub->WinConditionText, sizeof sub->WinConditionText));
        condition = PatchConfig::replaceAll(condition, "##WINCONDITION##", text(key));
        font->setText(condition.c_str());
    }
    // Bit k of the score belongs to bonus k, whose controls are numbered from 01. A score of 5 has
    // bits 0 and 2 set, so stars 01 and 03 show, star 02 is hidden and the second bonus keeps its
    // plain label.
    for (int k = 0; k < 3; ++k) {
        const std::string plain = STRINGUTIL::printed("<text>%02d", k + 1);
        const std::string done = STRINGUTIL::printed("<_text>%02d_S", k + 1);
        // A layout that lacks either label of the pair skips this bonus entirely, its star
        // included.
        if (!popup->getControl(plain) || !popup->getControl(done)) continue;
        const bool achieved = (score & (1 << k)) != 0;
        std::string bonus;
        STORYMODE::GetSpecialBonusTextAddCount(bonus, k, sub, true);
        // Each bonus has a plain and an achieved label. One is hidden and the bonus text goes to
        // the other, so the two do not show together.
        if (achieved) {
            show(popup->getControl(plain), false);
            setLabel(popup, done.c_str(), bonus);
        } else {
            show(popup->getControl(STRINGUTIL::printed("<scene>complete_s%02d", k + 1)), false);
            show(popup->getControl(done), false);
            setLabel(popup, plain.c_str(), bonus);
        }
        show(popup->getControl(STRINGUTIL::printed("<_scene>star%02d", k + 1)), achieved);
    }

    const int item = worldmaprows::stageRewardItem(stage);
    cInventory* inventory = global()->getInventory();
    // With no inventory or no positive item number there is no row, and the whole reward part of
    // the popup stays as the layout has it.
    const _ITEM_INFO* row = inventory && item > 0 ? inventory->GetItemInfo(item) : nullptr;
    if (row) {
        cUtil::SetIconName(popup->getControlAsCCQ7Font("<text>cardname"), item, 0, 0, 0);
        // A characterType above 0 makes the reward a card, which uses its own icon helper, host
        // layer and effect; other items take the plain icon path.
        const bool card = row->characterType > 0;
        if (gfx::Node* layer = popup->getControl("<layer>item")) {
            if (card) {
                worldmaprows::showRewardIcon(layer, item, false);
            } else {
                cUtil::AddIconImage(layer, -1, item, -1, -1, -1, false);
                const int itemType = row->itemType;
                // For coins and gold the reward button is disabled, so a press does not reach
                // DotoShowRewardInfo.
                if (itemType == kItemTypeCoin || itemType == kItemTypeGold)
                    if (auto* reward = dynamic_cast<CCQ7MenuItemSprite*>(popup->getControl("<btn>reward")))
                        reward->setEnabled(false);
            }
        }
        // The looping effect is added only while the stage is not fully cleared, in the host that
        // fits a card or an item.
        if (!all3) {
            if (gfx::Node* host = popup->getControl(card ? "<layer>reward" : "<layer>reward_item")) {
                host->removeAllChildren();
                if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(
                        kUiFile, card ? "SpecialStage_ui_reward" : "SpecialStage_ui_reward_item")) {
                    effect->aniSetPlayLoop(true);
                    effect->playAnimation();
                    host->addChild(effect);
                }
            }
        }
    }
    // The tag is what "<btn>close" and the used-up check in StartInfoPopupGameStart use to find
    // this popup again.
    popups->addChild(popup, 0, tagStoryMode_WorldMap_StartInfoPopup);
}

// Last gate before a stage starts, reached directly from the start button or after the tutorial
// notice. It either hands the selected stage to DotoStart or swaps the start popup for the used-up
// one.
void CStoryModeWorldMap::StartInfoPopupGameStart() {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(m_selectedStage);
    if (!base) return;
    const _stSTORY_STAGE_INFO* record = stories()->GetStageInfo(m_selectedStage);
    const int played = record ? record->nDayCount : 0;
    // A stage with no record has no plays today and may start. With a limit of 3, a count of 2
    // still starts, while a count of 3 goes on to the popup below.
    if (!record || played < base->nTodayPlayCount) {
        STORYMODE::DotoStart(m_selectedStage);  // the map download check, then 10035
        return;
    }
    // The day's plays are used up.
    cUiPopupLayer* popups = getPopupLayer();
    if (!popups) return;
    // The start popup goes first, so the used-up popup replaces it. m_selectedStage is kept,
    // because the new popup's start button needs it.
    popups->removeChildByTag(tagStoryMode_WorldMap_StartInfoPopup, true);
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kUiFile, "start_popup", true, 2);
    if (!popup) return;
    popup->setCommandTarget(this, &CStoryModeWorldMap::OnCommandStoryModeFreeOfCharge);
    popups->removeChildByTag(tagStoryMode_WorldMap_FreeOfChargePop, true);
    popups->addChild(popup, 0, tagStoryMode_WorldMap_FreeOfChargePop);
}

// The caller gives only the outcome; the stage is the one chosen in the start popup.
void CStoryModeWorldMap::_sendGameStartMessage(bool ok) { STORYMODE::_sendGameStartMessage(m_selectedStage, ok); }

// Handles the used-up popup. Its start button calls DotoStart without comparing the day's count
// again, since reaching that count is what opened this popup.
void CStoryModeWorldMap::OnCommandStoryModeFreeOfCharge(gfx::Node*, void* command) {
    std::string name;
    if (!worldmaprows::takeCommand(command, name)) return;
    if (name == "<btn>start") {
        if (STORYMODE::GetStoryModeBaseInfo(m_selectedStage)) STORYMODE::DotoStart(m_selectedStage);
    } else if (name == "<btn>close") {
        closeTag(getPopupLayer(), tagStoryMode_WorldMap_FreeOfChargePop);
    }
}

// Handles the three answers to the notice: play the tutorial, start the stage and stop asking, or
// just close.
void CStoryModeWorldMap::OnCommandInGameTutorialNotice(gfx::Node*, void* command) {
    std::string name;
    if (!worldmaprows::takeCommand(command, name)) return;
    cUiPopupLayer* popups = getPopupLayer();
    if (name == "<btn>yesBtn") {
        const _STORYMODE_VISIBLEREWARD* row =
            gDataFileMan ? gDataFileMan->GetStorySpecialModeVisibleReward(m_selectedStage) : nullptr;
        // The tutorial number is worked out again from m_selectedStage, because the notice carries
        // no data of its own.
        const int tutorial = worldmaprows::tutorialNotice(row);
        if (!row || tutorial < 0) return;
        cRoom* room = cRoom::sharedClass();
        // Any one of three signs counts as being in a room: the current scene, a room among the
        // previous scenes, or the room object itself. In that case a message box appears and the
        // scene does not change.
        const bool inRoom = (scenes() && scenes()->getCurSceneID() == kRoomScene) || global()->IsHavePrevScene(kRoomScene) ||
                            (room && room->isInRoom());
        if (inRoom) {
            cMessageBox::ShowMessageBox(0, "mg4304", "mg3822");
        } else if (scenes()) {
            scenes()->GotoIngameTutorial(tutorial);
        }
    } else if (name == "<btn>after") {
        if (gfx::UserDefault* store = gfx::UserDefault::getInstance()) {
            // The choice is one key for all stages, not one per tutorial, and it is flushed at
            // once so it is stored before the stage start begins.
            store->setBoolForKey(kDontShowNoticeKey, true);
            store->flush();
        }
        closeTag(popups, tagStoryMode_WorldMap_InGameTutorialNoticePopup);
        // Resumes the start that the notice interrupted; the play count check still applies.
        StartInfoPopupGameStart();
    } else if (name == "<btn>closeBtn") {
        closeTag(popups, tagStoryMode_WorldMap_InGameTutorialNoticePopup);
    }
}

// --- the episode reward ---

void CStoryModeWorldMap::OnCommandEpisodeReward() {
    // Opens the popup that asks for the episode's reward. It can be opened before the reward is
    // ready, and then shows the item with a different button.
    cUiPopupLayer* popups = getPopupLayer();
    const STORY_MODE_EP_REWARD* row = STORYMODE::GetEpisodeRewardData(m_curEpisode);
    // While the popup is open, another press of the box does nothing.
    if (!popups || !row || popups->getChildByTag(tagStoryMode_WorldMap_EpisodeRewardPop)) return;
    CPopupReward* popup = CPopupReward::createRewardPopup();
    if (!popup) return;
    popup->setCommandTarget(this, &CStoryModeWorldMap::OnCommandStoryModeEpisodeReward);
    popup->SetTitleStringKey("mg5329");
    popup->SetExplainStringKey("mg5330");
    popup->SetItemInfo(-1, worldmaprows::episodeRewardItem(row), -1, -1, -1, true);
    // Readiness changes both the button's flag and its caption. The Send branch tests it again
    // before any request goes out.
    if (m_isEpisodeRewardReady) {
        popup->SetButtonWithStringKey(false, "mg5332");
    } else {
        popup->SetButtonWithStringKey(true, "mg5331");
    }
    popups->addChild(popup, 0, tagStoryMode_WorldMap_EpisodeRewardPop);
}

void CStoryModeWorldMap::OnCommandStoryModeEpisodeReward(gfx::Node*, void* command) {
    std::string name;
    if (!worldmaprows::takeCommand(command, name)) return;
    cUiPopupLayer* popups = getPopupLayer();
    if (name == "<btn>Go" || name == "<btn>close") {
        closeTag(popups, tagStoryMode_WorldMap_EpisodeRewardPop);
    } else if (name == "<btn>Send") {
        // Closed before the checks, so the popup goes away even when no request is sent.
        closeTag(popups, tagStoryMode_WorldMap_EpisodeRewardPop);
        // A reward that is not ready, or episode 0, stops here and nothing reaches the server.
        if (!m_isEpisodeRewardReady || m_curEpisode == 0) return;
        // Both counts start at 0 and are filled through pointers; only the stars held are sent,
        // not the maximum.
        int have = 0;
        int max = 0;
        STORYMODE::GetEpisodeStarCount(m_curEpisode, &have, &max);
        // The episode is sent as its thousands index, the same base that the stage buttons add
        // their number to.
        cSingleton<cNet>::sharedClass()->SendCS_STORY_EP_REWARD(
            STORYMODE::GetEpisodeIndexChangeEpisodeThousandsIndex(m_curEpisode), have);
    }
}

// Shows the reward box with its background and OK button hidden, then reveals them after the
// delay. A popup left under the same tag is replaced.
void CStoryModeWorldMap::CreatePopupEpisodeReward() {
    cUiPopupLayer* popups = getPopupLayer();
    CStoryModeWorldRewardPopup* popup = popups ? CStoryModeWorldRewardPopup::node() : nullptr;
    if (!popup) return;
    const STORY_MODE_EP_REWARD* row = STORYMODE::GetEpisodeRewardData(m_curEpisode);
    if (gfx::Node* card = popup->getControl("<_layer>card"))
        cUtil::AddIconImage(card, -1, worldmaprows::episodeRewardItem(row), -1, -1, -1, false);
    show(popup->getControl("<scene>bg"), false);
    show(popup->getControl("<btn>ok"), false);
    popups->removeChildByTag(tagStoryMode_WorldMap_EpisodeReward, true);
    popups->addChild(popup, 0, tagStoryMode_WorldMap_EpisodeReward);
    // The arrows stay disabled until the popup's OK command calls SetEnableArrowBTN(true), so the
    // player does not change episode during the reveal.
    SetEnableArrowBTN(false);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kRewardRevealDelay),
                                    gfx::CallFunc::create([this] { UpdatePopupEpisodeReward(); })));
}

// Runs when the delay ends. The popup is looked up by tag and type again, since it may have left
// the layer in the meantime; then nothing happens.
void CStoryModeWorldMap::UpdatePopupEpisodeReward() {
    cUiPopupLayer* popups = getPopupLayer();
    auto* popup = popups ? dynamic_cast<CStoryModeWorldRewardPopup*>(
                               popups->getChildByTag(tagStoryMode_WorldMap_EpisodeReward))
                         : nullptr;
    if (!popup) return;
    show(popup->getControl("<scene>bg"), true);
    show(popup->getControl("<btn>ok"), true);
}

// The all-clear popup has nothing to confirm, so close is the only command that acts.
void CStoryModeWorldMap::OnCommandStoryModeAllClear(gfx::Node*, void* command) {
    std::string name;
    if (!worldmaprows::takeCommand(command, name)) return;
    if (name == "<btn>close") closeTag(getPopupLayer(), tagStoryMode_WorldMap_EpisodeAllClear);
}
