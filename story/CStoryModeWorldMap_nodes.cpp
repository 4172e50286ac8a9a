// @file The story world map's episode map and stage nodes: node states, stars, reward balloon, level text, the
// player's token and its jump, the next-stage open effect and the reward information.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/RowFields.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "items/cCardInfoScene.h"
#include "items/cCharacterInfoPopup.h"
#include "items/cCharacterListPopup.h"
#include "items/cLuckyItemInfoScene.h"
#include "lobby/PatchConfig.h"
#include "rules/TarnelItemRecords.h"
#include "story/CStoryModeManager.h"
#include "story/CStoryModeWorldMap.h"
#include "story/CWorldMapEpisodeItem.h"
#include "story/STORYMODE.h"
#include "story/WorldMapPopups.h"
#include "story/WorldMapRows.h"
#include "text/CLocalizeManager.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr int kItemTypeCoin = 0;
constexpr int kItemTypeCardPack = 1;
constexpr int kItemTypeGold = 7;
// Seconds between rebuilding the nodes and playing the next arrival step. The token's jump ends
// 1.5 s after the rebuild (0.5 s wait and 1.0 s flight), so 2.0 s lets it land first; lengthening
// the jump means raising this too.
constexpr float kOpenEffectNextDelay = 2.0f;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
STORYMODE::CStoryModeManager* stories() { return cSingleton<STORYMODE::CStoryModeManager>::sharedClass(); }
// Falls back to the key itself while there is no string table, so callers get a string in either
// case.
std::string text(const char* key) { return gStrTable ? std::string(gStrTable->getText(key).c_str()) : std::string(key); }

void show(gfx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

bool cleared(int stage) { return STORYMODE::CStoryModeManager::IsStageCleared(stories()->GetStageInfo(stage)); }

// The centre is given in the node's own space and then carried through its parents' transforms, so
// the node must already be attached and placed when this is called.
gfx::Vec2 worldCentre(gfx::Node* node) {
    const gfx::Size size = node->getContentSize();
    return node->convertToWorldSpace(gfx::Vec2(size.width / 2, size.height / 2));
}

}  // namespace

namespace worldmaprows {

// Follows the rows from the stage to its reward, from the reward's star ratio index to a box, and
// takes the first item of that box. A missing link or an empty box gives -1; the callers here test
// for an item above 0, so 0 counts as no reward as well.
int stageRewardItem(int stage) {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(stage);
    const cTarnelItemManager* items = gDataFileMan ? gDataFileMan->getTarnelItem() : nullptr;
    if (!base || !items) return -1;
    const STORY_MODE_REWARD* reward = items->get_story_mode_Reward(base->RewardIndex);
    const STORY_MODE_BOX_PROBABILITY* box = reward ? items->Get_StoryMode_Box_Proability(reward->starRatioIndex())
                                                   : nullptr;
    if (!box || box->rows.empty()) return -1;
    return box->rows.front().nItemUID;
}

// The checks run in a fixed order: skill items first, then rows with a character type, which are
// drawn as a card fitted to the layer, and last the plain item types. An item that matches none of
// them returns null and leaves the layer as it was.
gfx::Node* showRewardIcon(gfx::Node* layer, int itemId, bool withType46) {
    if (!layer || itemId <= 0) return nullptr;
    if (cGlobal::isSkillItem(itemId)) return cUtil::AddSkillIcon(layer, itemId, 0, false, true, false);
    cInventory* inventory = global()->getInventory();
    const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(itemId) : nullptr;
    if (!row) return nullptr;
    const int characterType = row->characterType;
    const int itemType = row->itemType;
    if (characterType > 0) {
        cCardInfoScene* card = cCardInfoScene::node();
        if (!card) return nullptr;
        card->InitCardInfo(row, nullptr, nullptr, nullptr);
        const gfx::Size size = layer->getContentSize();
        card->UpdateSize(size, true);
        card->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
        layer->addChild(card);
        return card;
    }
    // Type 46 gets an icon only when the caller asks for it; the reward balloon passes false and
    // so shows none for it.
    if (itemType == kItemTypeCoin || itemType == kItemTypeGold || itemType == kItemTypeCardPack ||
        (withType46 && itemType == 46))
        return cUtil::AddIconImage(layer, -1, itemId, -1, -1, -1, false);
    return nullptr;
}

}  // namespace worldmaprows

// --- the episode map ---

void CStoryModeWorldMap::LoadWorldMap(int episode) {
    removeChildByTag(tagStoryMode_WorldMap_Map, true);
    // The removed map owned the node UI this pointer refers to, so it is cleared at once, ahead of
    // the early return below. CreateCharPan sets it again when it builds the node with the token.
    m_mySeatStageLayer = nullptr;
    CWorldMapEpisodeItem* map = CWorldMapEpisodeItem::node();
    if (!map) return;
    const std::string file = CWorldMapEpisodeItem::fileOf(episode);
    map->InitListItem(0, episode, file);
    map->SetContent(this);
    map->DotoPlayAnimation();
    const gfx::Size size = gfx::Director::getInstance() ? gfx::Director::getInstance()->getWinSize() : gfx::Size();
    map->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
    map->setCommandTarget(this, &CStoryModeWorldMap::OnCommandStoryModeWorldMap);
    if (gfx::Node* glow = map->getControl("<layer>bg_ef")) {
        if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(file.c_str(), "bg_ef")) {
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
            const gfx::Size at = glow->getContentSize();
            effect->setPosition(gfx::Vec2(at.width / 2, at.height / 2));
            glow->addChild(effect);
        }
    }
    // The map is placed and attached before its nodes are built, because CreateCharPan records
    // token positions in world space. The nodes are also judged by m_curEpisode and not by the
    // parameter, so m_curEpisode must already equal `episode` here.
    addChild(map, 1, tagStoryMode_WorldMap_Map);
    SetStageInfoBtn(STORYMODE::GetEpisodeFirstStageIndex(episode), STORYMODE::GetEpisodeLastStageIndex(episode), map,
                    false);
    map->setTouchEnabled(true);
    BuildEspInfoUi();
}

void CStoryModeWorldMap::SetStageInfoBtn(int from, int to, CWorldMapEpisodeItem* map, bool animate) {
    if (!map || from <= 0) return;
    // Lives for one call and is shared by all nodes of the range, which is how the required level
    // appears on one locked node at most instead of on each of them.
    bool levelTextShown = false;
    for (int stage = from; stage > 0 && stage <= to; ++stage) {
        // Controls are named by view ID, not by stage index, and the two names pad differently:
        // view 7 looks for "<_layer>Character07" and "<_scene>Stage7". A stage lacking either
        // control is skipped and the loop goes on.
        const int view = STORYMODE::GetStoryModeIndexChangeViewID(stage);
        gfx::Node* anchor = map->getControl(STRINGUTIL::printed("<_layer>Character%02d", view));
        gfx::Node* sprite = map->getControl(STRINGUTIL::printed("<_scene>Stage%d", view));
        if (!anchor || !sprite) continue;
        // The token's node is about to be removed, and the pointer does not own it, so it is
        // dropped before it can dangle.
        if (anchor->getChildByTag(tagStoryMode_WorldMap_CharInfo) == m_mySeatStageLayer) m_mySeatStageLayer = nullptr;
        anchor->removeChildByTag(tagStoryMode_WorldMap_CharInfo, true);
        CCQ7UILayerEx* ui = CCQ7UILayerEx::simpleUI(kUiFile, "Character");
        if (!ui) continue;
        // Attached before it is filled, since CreateCharPan needs the parent chain to work out the
        // token's world position.
        anchor->addChild(ui, 1, tagStoryMode_WorldMap_CharInfo);
        CreateCharPan(ui, sprite, stage, animate, &levelTextShown);
    }
}

CCQ7UILayerEx* CStoryModeWorldMap::GetCharPan(int stage) {
    CWorldMapEpisodeItem* map = getEpisodeMap();
    gfx::Node* anchor =
        map ? map->getControl(STRINGUTIL::printed("<_layer>Character%02d", STORYMODE::GetStoryModeIndexChangeViewID(stage)))
            : nullptr;
    // The cast also covers a missing child: a null pointer stays null, so callers need a single
    // null check.
    return anchor ? dynamic_cast<CCQ7UILayerEx*>(anchor->getChildByTag(tagStoryMode_WorldMap_CharInfo)) : nullptr;
}

namespace {

/// What a stage node of the episode map shows.
struct CharPanState {
    bool isCleared = false;     ///< the stage is cleared
    bool seat = false;          ///< the player's token stands on it
    bool jumpOrigin = false;    ///< the token jumps from it to the stage that opens next
    bool nextPlayable = false;  ///< the first stage not cleared, open to play
};

CharPanState charPanState(const CStoryModeWorldMap& worldMap, int stage, int episode, int mapKind, int limitLevel,
                          int myLevel) {
    CharPanState state;
    if (cleared(stage)) {
        state.isCleared = true;
        // A cleared stage normally has no token, with two exceptions: the episode's last stage,
        // and the stage whose successor still waits for its open effect. Say 4 is cleared and the
        // step for 5 is pending: 4 keeps the token as jump origin and 5 stays locked. Once the
        // step is removed, 4 loses the token and 5 becomes playable and takes it.
        const int next = STORYMODE::GetNextStageIndex(stage, episode);
        if (stage == STORYMODE::GetEpisodeLastStageIndex(episode)) {
            state.seat = true;
        } else if (next > 0 && worldMap.IsNextStep(CStoryModeWorldMap::eWorldMap_StageOpenEffect, next)) {
            state.seat = true;
            state.jumpOrigin = true;
        }
        return state;
    }
    const int prev = STORYMODE::GetPrevStageIndex(stage, episode);
    // With a record for the previous stage, only its clearing and the pending open effect decide.
    // Without a previous stage or its record, the node can open only as the episode's first stage,
    // and then the player's level and the regional state of the map count too.
    if (prev > 0 && stories()->GetStageInfo(prev)) {
        state.nextPlayable = cleared(prev) && !worldMap.IsNextStep(CStoryModeWorldMap::eWorldMap_StageOpenEffect, stage);
    } else {
        CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
        // Without a localize manager the state is taken as 1, the value that lets the first stage
        // open.
        const int regional = localize ? localize->getFuncStateMapKind(mapKind) : 1;
        state.nextPlayable =
            stage == STORYMODE::GetEpisodeFirstStageIndex(episode) && myLevel >= limitLevel && regional == 1;
    }
    state.seat = state.nextPlayable;
    return state;
}

void setFontText(CCQ7UILayerEx* layer, const char* control, const std::string& value) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(control) : nullptr) font->setText(value.c_str());
}

/// The reward balloon of the stage on the node, when the stage shows its reward.
void addRewardBalloon(CStoryModeWorldMap* worldMap, CCQ7UILayerEx* ui, int stage, int item, const _ITEM_INFO* itemRow) {
    const _STORYMODE_VISIBLEREWARD* visible =
        gDataFileMan ? gDataFileMan->GetStorySpecialModeVisibleReward(stage) : nullptr;
    gfx::Node* host = ui->getControl("<layer>balloon");
    // No balloon is made when the stage's visible-reward row yields nothing to show or the node
    // layout has no place for it.
    if (worldmaprows::visibleRewardShown(visible) <= 0 || !host) return;
    CCQ7UILayerEx* balloon = CCQ7UILayerEx::simpleUI(CStoryModeWorldMap::kUiFile, "card_balloon");
    if (!balloon) return;
    balloon->setCommandTarget(worldMap, &CStoryModeWorldMap::OnCommandStoryModeWorldMap);
    // Every balloon reports to the same command handler, so the button itself carries the stage it
    // belongs to.
    if (gfx::Node* button = balloon->getControl("<btn>ballon")) button->setUserValue(stage);
    // Without an item row the balloon is still added, only with neither icon nor duration text.
    if (itemRow) {
        worldmaprows::showRewardIcon(balloon->getControl("<_layer>card"), item, false);
        const long long duration = itemRow->itemValue;  // the row's duration field
        setFontText(balloon, "<_text>number",
                    PatchConfig::replaceAll(text("mg5688"), "##DURATION##", std::to_string(duration)));
    }
    host->addChild(balloon);
}

/// The stars, the touch hint of the next playable node and the level text (only on the first level-locked node of
/// the call).
void showStarsHintAndLevel(CCQ7UILayerEx* ui, const CharPanState& state, int score, int myLevel, int limitLevel,
                           bool* levelTextShown) {
    // The score is a bit mask with star k in bit k-1. A score of 5 (binary 101) lights stars 1 and
    // 3 and leaves 2 dark. A stage that is not cleared shows no star, whatever its score.
    for (int k = 1; k <= 3; ++k)
        show(ui->getControl(STRINGUTIL::printed("<scene>star_s%02d", k)), state.isCleared && (score & (1 << (k - 1))) != 0);
    if (!state.isCleared) show(ui->getControl("<scene>star_back"), false);

    if (gfx::Node* touch = ui->getControl("<layer>Touch")) {
        touch->removeAllChildren();
        if (state.nextPlayable) {
            if (CCQ7ResizablePopupEx* hint =
                    CCQ7ResizablePopupEx::simplePopup(CStoryModeWorldMap::kUiFile, "touch_resize", false, 0)) {
                hint->setIsKeypad_closePopupEnabled(false);
                hint->resizeWithText(hint->getBodyText().c_str(), nullptr);
                touch->addChild(hint);
            }
        }
    }

    // At level 10, with limits of 12 and 15 on two nodes, the first shows 12 and sets the flag,
    // and the second then hides its text and lock. A null flag pointer turns this sharing off, and
    // each node below its limit shows its own level.
    if (myLevel >= limitLevel || (levelTextShown && *levelTextShown)) {
        show(ui->getControl("<text>OpenLv"), false);
        show(ui->getControl("<scene>lock_level"), false);
    } else {
        if (levelTextShown) *levelTextShown = true;
        setFontText(ui, "<text>OpenLv",
                    PatchConfig::replaceAll(text("st1218"), "##Level##", std::to_string(limitLevel)));
    }
}

/// A second token that jumps on the map from `from` (world space) to `to` and goes.
void addJumpingToken(CWorldMapEpisodeItem* map, int characterType, const gfx::Vec2& from, const gfx::Vec2& to) {
    CCQ7CharacterToken* jumper = map ? cUtil::getCharacterToken(characterType, 0, 0, 0, 0, 0, "Idle", false) : nullptr;
    if (!jumper) return;
    jumper->setScale(1.2f);
    // Both ends arrive in world space and are converted to the map's space, since the jumper is a
    // child of the map and not of either stage node.
    jumper->setPosition(map->convertToNodeSpace(from));
    map->addChild(jumper, 100);
    // Waits 0.5 s, jumps for 1.0 s and removes itself. CreateCharPan shows the real token after
    // the same 1.5 s, so these times have to change together, or two tokens or none would be
    // visible for a while.
    jumper->runAction(gfx::Sequence::create(
        gfx::DelayTime::create(0.5f),
        gfx::EaseExponentialOut::create(gfx::JumpTo::create(1.0f, map->convertToNodeSpace(to), 20.0f, 1)),
        gfx::RemoveSelf::create()));
}

/// The looping effects of the node the token stands on.
void addSeatEffects(CCQ7UILayerEx* ui) {
    const struct {
        const char* layer;
        const char* scene;
    } effects[] = {{"<layer>myseat_eft", "seatSelect_eft"},
                   {"<layer>myseat_eft", "myseat_eft_back"},
                   {"<layer>myseat_eft_front", "myseat_eft_front"}};
    // A layer or animation that is absent is passed over, and the remaining effects still play.
    for (const auto& e : effects) {
        gfx::Node* layer = ui->getControl(e.layer);
        CCQ7AnimationUILayerEx* effect =
            layer ? CCQ7AnimationUILayerEx::simpleUI(CStoryModeWorldMap::kUiFile, e.scene) : nullptr;
        if (!effect) continue;
        effect->aniSetPlayLoop(true);
        effect->playAnimation();
        layer->addChild(effect);
    }
}

}  // namespace

void CStoryModeWorldMap::CreateCharPan(CCQ7UILayerEx* ui, gfx::Node* stageSprite, int stage, bool animate,
                                       bool* levelTextShown) {
    const STORY_MODE_BASEINFO* base = STORYMODE::GetStoryModeBaseInfo(stage);
    // Without the stage's base and sub rows nothing is touched, not even the visibility of the
    // stage sprite.
    if (!ui || !stageSprite || !base || !STORYMODE::GetStoryModeSubInfo(stage)) return;
    const int limitLevel = base->LimitLevel;
    const int myLevel = global()->GetMyLevel();
    const CharPanState state = charPanState(*this, stage, m_curEpisode, base->MapInfo, limitLevel, myLevel);
    const bool locked = !state.isCleared && !state.nextPlayable;
    const _stSTORY_STAGE_INFO* record = stories()->GetStageInfo(stage);
    const int score = record ? record->nScore : 0;

    stageSprite->setVisible(!locked);

    const int item = worldmaprows::stageRewardItem(stage);
    cInventory* inventory = global()->getInventory();
    const _ITEM_INFO* itemRow = inventory && item > 0 ? inventory->GetItemInfo(item) : nullptr;
    // Locked stages advertise their reward, and so do cleared ones that still lack the full score.
    // The node with the token never has a balloon: it is either playable or cleared with the seat,
    // and both fail this test.
    if (locked || (state.isCleared && !state.seat && score != STORYMODE::eSTORYMODE_SPECIALBONUS_ALLCLEAR))
        addRewardBalloon(this, ui, stage, item, itemRow);
    if (item <= 0 || !itemRow) return;  // no stars, level text or token without the reward rows
    showStarsHintAndLevel(ui, state, score, myLevel, limitLevel, levelTextShown);

    // The token.
    gfx::Node* holder = ui->getControl("<layer>Character");
    if (!holder) return;
    const gfx::Vec2 at = worldCentre(holder);
    // Kept in a member because the origin and the landing belong to different passes: this is
    // stored while the open step is pending, and the jump starts when DoneOpenEffectNextStage
    // rebuilds the nodes, by which time the old stage no longer counts as origin.
    if (state.jumpOrigin) m_lastTokenPos = at;
    if (!state.seat) return;
    m_mySeatStageLayer = ui;
    cCardTarnelItem* equipped = global()->GetMyEquipCard();
    // With no card equipped, the token is requested for character type 0.
    const int characterType = equipped ? equipped->getCardCharacterType() : 0;
    if (CCQ7CharacterToken* token = cUtil::getCharacterToken(characterType, 0, 0, 0, 0, 0, "Idle", false)) {
        token->setScale(1.2f);
        token->setPosition(gfx::Vec2(holder->getContentSize().width / 2, 0));
        holder->addChild(token);
        if (animate) {
            // The real token stays hidden while the second one flies from the stored origin to
            // this spot, then appears where it lands.
            token->setVisible(false);
            token->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.5f), gfx::DelayTime::create(1.0f),
                                                   gfx::Show::create()));
            addJumpingToken(getEpisodeMap(), characterType, m_lastTokenPos, at);
        }
    }
    addSeatEffects(ui);
}

int CStoryModeWorldMap::GetPossiblePlayStageIndex(int episode) {
    if (episode == 0) episode = m_curEpisode;
    const _stSTORY_STAGE_INFO* last = stories()->GetLastClearStageInfo(episode);
    if (!last) return STORYMODE::GetEpisodeFirstStageIndex(episode);
    const int stage = last->nStage;
    const int next = STORYMODE::GetNextStageIndex(stage, episode);
    return next > 0 ? next : stage;
}

// --- the next-stage open effect ---

void CStoryModeWorldMap::SetEffectOpenNextStageStep1() {
    CCQ7UILayerEx* node = GetCharPan(GetPossiblePlayStageIndex(0));
    CCQ7AnimationUILayerEx* effect = node ? CCQ7AnimationUILayerEx::simpleUI(kUiFile, "magic1") : nullptr;
    // With no node or no animation to play, the step is finished directly; otherwise the arrival
    // queue would wait for a callback that never comes.
    if (!effect) {
        DoneOpenEffectNextStage();
        return;
    }
    const float length = effect->aniGetLength();
    // A world position is used as a child position here, which matches as long as the scene node
    // itself is neither moved nor scaled.
    effect->setPosition(worldCentre(node));
    removeChildByTag(tagStoryMode_WorldMap_OpenEffect3, true);
    addChild(effect, 103, tagStoryMode_WorldMap_OpenEffect3);
    effect->playAnimation();
    effect->runAction(gfx::Sequence::create(gfx::DelayTime::create(length), gfx::RemoveSelf::create()));
    // The nodes change at the animation's "show" mark, not at its end. The wait runs on the scene
    // and not on the effect, so the effect removing itself cannot cancel the callback.
    const float showAt = CCQ7SpriteACT::getScriptDelayFromTrack(kUiFile, "magic1", "show");
    runAction(gfx::Sequence::create(gfx::DelayTime::create(showAt),
                                    gfx::CallFunc::create([this] { DoneOpenEffectNextStage(); })));
}

void CStoryModeWorldMap::DoneOpenEffectNextStage() {
    // Must come before the rebuild: while the step is queued, charPanState keeps the new stage
    // locked and leaves the token on the previous one.
    RemoveNextStep(eWorldMap_StageOpenEffect);
    const int possible = GetPossiblePlayStageIndex(0);
    const int prev = STORYMODE::GetPrevStageIndex(possible, 0);
    // The previous node is rebuilt as well so that it gives up its token. If 5 opens after 4 in
    // the same episode, both are redone; if 5 begins another episode, 4 is not on this map and
    // only 5 is redone.
    const int from = prev >= 1 && STORYMODE::GetEpisodeNumChangeViewID(prev) == STORYMODE::GetEpisodeNumChangeViewID(possible)
                         ? prev
                         : possible;
    SetStageInfoBtn(from, possible, getEpisodeMap(), true);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kOpenEffectNextDelay),
                                    gfx::CallFunc::create([this] { PlayNextStep(nullptr); })));
}

// --- the reward information ---

void CStoryModeWorldMap::DotoShowRewardInfo(int stage) {
    // A stage below 1 stands for the stage of the open start popup.
    if (stage < 1) stage = m_selectedStage;
    const int item = worldmaprows::stageRewardItem(stage);
    cInventory* inventory = global()->getInventory();
    const _ITEM_INFO* row = inventory && item > 0 ? inventory->GetItemInfo(item) : nullptr;
    cUiPopupLayer* popups = getPopupLayer();
    if (!row || !popups) return;
    int characterType = row->characterType;
    if (characterType <= 0 && row->itemType == kItemTypeCardPack) {
        // The pack's possible cards: one opens its card's information, several the list of them.
        cCharacterListPopup* list = create_func<cCharacterListPopup>::create(item);
        const size_t count = list ? list->getEntries().size() : 0;
        // Two or more candidates are shown as a list and the method ends there. A single one
        // continues below as if the reward were that card, and an empty pack leaves the character
        // type at 0 or less, so nothing opens.
        if (count >= 2) {
            popups->addChild(list);
            return;
        }
        if (count == 1) {
            characterType = rowfields::Value<8, int32_t>(list->getEntries().front());  // the skin's card character type
        }
    }
    if (characterType <= 0) return;  // any other item opens nothing
    // The inventory needs no second check, as a row could only have been found through it. The
    // popup is opened by item UID, so the character type is first turned back into a card row.
    const _ITEM_INFO* card = inventory->getItemInfoByCharacterType(characterType);
    if (!card) return;
    if (cCharacterInfoPopup* popup = cCharacterInfoPopup::create(card->itemInfoUID, true, true, false, false))
        popups->addChild(popup, 0, cCharacterInfoPopup::kTag);
}
