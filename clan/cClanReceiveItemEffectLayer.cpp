// @file The reveal of copies received from the clan: open effect, result card and the count-up of its gauge;
// then the result popup with the request's counts and the time it stays open.
#include "clan/cClanReceiveItemEffectLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "clan/ClanItemViews.h"
#include "clan/ClanScreenSupport.h"
#include "core/ServerClock.h"
#include "data/ClientItemRecords.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "items/cCardInfoScene.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "text/DataFileName.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/CCQ7Sprite.h"

namespace {

using namespace clanui;

constexpr char kEffectFile[] = "spr/buy_character_card.q7spr";
constexpr char kPopupFile[] = "spr/Popup.q7spr";
// The key under which PlayGetItem schedules the count-up; UpdateGegue and finish() stop it by the
// same key.
constexpr char kGaugeKey[] = "clanReceiveGauge";
constexpr char kTimeKey[] = "clanReceiveTime";
// Added to each step so that float rounding does not leave the planned sum just short of the
// received count. The same margin absorbs rounding where the spacing and the last increase are
// worked out.
constexpr float kStepEpsilon = 0.000001f;

// Copies text out of a fixed-size array of a table record. The length is bounded by the array, so
// an entry that fills it without a terminating zero is not read past its end.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Runs the callback as an action of the node that is given the result. A delay of 0 still goes
// through the action, so the callback does not run inside the call that sets it up.
gfx::FiniteTimeAction* After(float delay, const std::function<void()>& then) {
    return gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::CallFunc::create(then));
}

// Null when the tables do not exist or hold no effect for the item; callers then go on without an
// effect.
const _stGetCardEffectData* OpenEffectRow(int itemID) {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables ? tables->GetCardOpenEffectDataByItemID(itemID, false) : nullptr;
}

/// Above 0: the item shows no gauge.
int NoGaugeValue(int type, int itemID) {
    // The two kinds differ when their record is missing: a card without a row answers 1 and gets
    // no gauge, an accessory without store data answers 0 and keeps it.
    if (type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER) {
        const _ITEM_INFO* row = clanitem::CardRow(itemID);
        return row ? row->partFlag : 1;
    }
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const SKILL_STORE_INFO* store = global ? global->getSkillStoreInfo(itemID) : nullptr;
    return store ? store->isPart : 0;
}

// The text of the key is the template that the time is written into. A moment already past is
// shown as 0 seconds, not as a negative time.
std::string TimeLeftText(const char* key, int64_t seconds) {
    Q7String text(Text(key).c_str());
    cUtil::GetTimeStr_DISPLAYTIME_LEFT(std::max<int64_t>(0, seconds), &text);
    return text.c_str();
}

}  // namespace

// --- effect ---

cClanReceiveItemEffectLayer* cClanReceiveItemEffectLayer::create(int count, const FAMILY_ITEM_SUPPORT_INFO& record) {
    return gfx::init_autorelease(new cClanReceiveItemEffectLayer(), [count, &record](cClanReceiveItemEffectLayer* made) {
        return made->init(count, record);
    });
}

// Builds the layout, starts the open effect with a temporary card on it, and leaves an action that
// swaps to the result card when the effect has run its length. Fails only when the layout does not
// load; without an effect the delay stays 0 and the result follows at once.
bool cClanReceiveItemEffectLayer::init(int count, const FAMILY_ITEM_SUPPORT_INFO& record) {
    // Loading the layout can come back into init. While m_building is set such a call gets the
    // base initialisation only, so the layout is not loaded a second time from within itself.
    if (m_building) return CCQ7PopupEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kEffectFile, "main2", true, 0);
    m_building = false;
    if (!built) return false;
    setTouchEnabled(true);
    m_count = count;
    m_record = record;
    m_itemType = record.ItemType;
    m_itemIndex = record.ItemIndex;
    // Copies not yet run through the gauge. PlayGetItem subtracts this from the owned count to
    // find where the count-up starts.
    m_left = count;
    float delay = 0.0f;
    gfx::Node* open = getControl("<layer>open_eft");
    gfx::Node* host = open;
    if (open) {
        open->removeAllChildren();
        const _stGetCardEffectData* row = OpenEffectRow(m_itemIndex);
        CCQ7AnimationUILayerEx* effect =
            row ? CCQ7AnimationUILayerEx::simpleUI(DataFileName(row->spriteFileName).c_str(),
                                                   Field(row->openCardEffect, sizeof row->openCardEffect).c_str())
                : nullptr;
        if (effect) {
            // Kept hidden and stopped until showCardGradeEffect starts it from the action below,
            // so no frame of it shows before it plays.
            effect->setVisible(false);
            effect->stopAnimation();
            effect->aniSetPlayLoop(false);
            open->addChild(effect, 1, kTagOpenEffect);
            effect->runAction(After(0.0f, [this] { showCardGradeEffect(); }));
            // This length times both the removal of the temporary card and the start of the result
            // card, so the two change over together.
            delay = effect->aniGetLength();
            // The card goes inside the effect when the effect offers a layer for it, otherwise
            // straight on the open layer.
            if (gfx::Node* gold = effect->getControl("<_layer>gold")) host = gold;
        }
    }
    if (host) {
        // The open layer was emptied before the effect was added; emptying it again here would
        // remove the effect itself.
        if (host != open) host->removeAllChildren();
        if (CCQ7UILayerEx* reveal = makeCard(false, m_itemIndex, count, m_itemType, false, nullptr)) {
            host->addChild(reveal);
            // The card runs its own removal, so the captured pointer is used only by an action
            // belonging to that same card.
            reveal->runAction(After(delay, [reveal] { reveal->removeFromParentAndCleanup(true); }));
        }
    }
    // World coordinates, because the result card hangs under another layer and
    // onEndCardFlyAnimation converts the point into that layer's space.
    gfx::Vec2 centre;
    if (open)
        centre = open->convertToWorldSpace(
            gfx::Vec2(open->getContentSize().width / 2.0f, open->getContentSize().height / 2.0f));
    const int item = m_itemIndex, type = m_itemType;
    gfx::Action* start = After(delay, [this, item, count, type, centre] {
        onEndCardFlyAnimation(false, item, count, type, 100, centre.x, centre.y);
    });
    start->setTag(kActionStart);
    runAction(start);
    return true;
}

// Builds the picture of the item with its count, in a large or a small layout; the caller adds it
// to a parent. Null for a type other than card or accessory, or when the layout does not load. If
// only the picture inside cannot be made, the card still comes back with its number.
CCQ7UILayerEx* cClanReceiveItemEffectLayer::makeCard(bool, int itemID, int count, int type, bool small,
                                                     cCardTarnelItem* owned) const {
    CCQ7UILayerEx* card = nullptr;
    if (type == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM) {
        card = CCQ7UILayerEx::simpleUI(kEffectFile, small ? "item_item_Small" : "item");
        if (gfx::Node* layer = card ? card->getControl(small ? "<_layer>Item" : "<layer>Item") : nullptr)
            cUtil::AddBigSkillIcon(layer, itemID);
    } else if (type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER) {
        card = CCQ7UILayerEx::simpleUI(kEffectFile, small ? "card_item_Small" : "card");
        // An owned card supplies its own item id; without one the id passed in is used. An id of 0
        // or below gets no picture.
        const int shopItem = owned ? owned->getItemId() : itemID;
        gfx::Node* layer = card ? card->getControl(small ? "<_layer>token" : "<layer>token") : nullptr;
        const _ITEM_INFO* row = shopItem > 0 ? clanitem::CardRow(shopItem) : nullptr;
        cCardInfoScene* view = layer && row ? cCardInfoScene::node() : nullptr;
        if (view && view->InitCardInfo(row, nullptr, nullptr, nullptr)) {
            view->UpdateSize(layer->getContentSize(), true);
            layer->addChild(view);
        }
    }
    if (!card) return nullptr;
    const char* number = small ? "<_imgNum>number" : "<imgNum>number";
    SetText(card, number, TextWith("mgi2328", "##GETCOUNT##", cUtil::NumToMoney(count, -1, "_")));
    SetVisible(card, number, true);
    if (small)
        if (gfx::Node* blank = card->getControl("<btn>blank")) {
            blank->setColor(gfx::Color3B(255, 255, 255));
            if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(blank)) button->setEnabled(false);
        }
    return card;
}

// Finds the effect by tag instead of keeping a pointer, and does nothing when init could not
// create one.
void cClanReceiveItemEffectLayer::showCardGradeEffect() {
    gfx::Node* open = getControl("<layer>open_eft");
    auto* effect = open ? dynamic_cast<CCQ7AnimationUILayerEx*>(open->getChildByTag(kTagOpenEffect)) : nullptr;
    if (!effect) return;
    effect->setVisible(true);
    effect->playAnimation();
}

// Looked up by tag on each call, so the result is null, not stale, before the card is built or
// after it has been removed.
CCQ7UILayerEx* cClanReceiveItemEffectLayer::resultCard() const {
    gfx::Node* info = getControl("<layer>iteminfo");
    return info ? dynamic_cast<CCQ7UILayerEx*>(info->getChildByTag(kTagResult)) : nullptr;
}

// Follows the nesting that PlayGetItem builds: result card, gauge layer, box, inner layer, bar. A
// missing link gives null, and UpdateGegue then counts on without drawing the bar.
CCQ7AnimationUILayerEx* cClanReceiveItemEffectLayer::gaugeBar() const {
    CCQ7UILayerEx* result = resultCard();
    gfx::Node* host = result ? result->getControl("<layer>gauge") : nullptr;
    auto* box = host ? dynamic_cast<CCQ7UILayer*>(host->getChildByTag(kTagGaugeBox)) : nullptr;
    gfx::Node* inner = box ? box->getControl("<_layer>gauge") : nullptr;
    return inner ? dynamic_cast<CCQ7AnimationUILayerEx*>(inner->getChildByTag(kTagGauge)) : nullptr;
}

CCQ7UILayerEx* cClanReceiveItemEffectLayer::gaugeTexts() const {
    CCQ7UILayerEx* result = resultCard();
    gfx::Node* host = result ? result->getControl("<layer>gauge") : nullptr;
    return host ? dynamic_cast<CCQ7UILayerEx*>(host->getChildByTag(kTagGaugeText)) : nullptr;
}

// Replaces the open effect's temporary card with the result card and starts the gauge if the item
// has one. Each early exit calls finish(), because a touch opens the result popup only once m_done
// is set; leaving without it would keep the player on this layer.
void cClanReceiveItemEffectLayer::onEndCardFlyAnimation(bool, int itemID, int count, int type, int, float x, float y) {
    gfx::Node* info = getControl("<layer>iteminfo");
    gfx::Node* base = getControl("<layer>layer");
    if (!info || !base) {
        finish();
        return;
    }
    // An earlier result has to go first, since the later lookups find the card by this tag.
    info->removeChildByTag(kTagResult, true);
    CCQ7UILayerEx* result = CCQ7UILayerEx::simpleUI(kEffectFile, "singleResult");
    if (!result) {
        finish();
        return;
    }
    info->addChild(result, 0, kTagResult);
    if (const _stGetCardEffectData* row = OpenEffectRow(itemID)) {
        struct Side {
            const char* layer;
            std::string scene;
        } sides[] = {{"<layer>front_effect", Field(row->frontCardEffect, sizeof row->frontCardEffect)},
                     {"<layer>back_effect", Field(row->backCardEffect, sizeof row->backCardEffect)}};
        for (const Side& side : sides) {
            gfx::Node* layer = result->getControl(side.layer);
            // An empty name or "-1" in the table means that this side has no effect.
            if (!layer || side.scene.empty() || side.scene == "-1") continue;
            CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(
                DataFileName(row->spriteFileName).c_str(), side.scene.c_str());
            if (!effect) continue;
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
            layer->addChild(effect);
        }
    }
    if (auto* animation = dynamic_cast<CCQ7AnimationUILayerEx*>(base->getChildByTag(kTagBase))) {
        // Jumps the base animation to its last frame, so that the result stands on its final
        // picture even if it was still playing.
        animation->aniSetCurrentTime(animation->aniGetLength());
        if (gfx::Node* title = animation->getControl("<text>title")) {
            title->stopAllActions();
            title->setVisible(false);
        }
    }
    result->setPosition(info->convertToNodeSpace(gfx::Vec2(x, y)));
    // At most one of the two is set, by type. Both stay null when the player does not own the
    // item, and then there is no gauge to fill.
    cCardTarnelItem* card = type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER ? clanitem::OwnedCard(itemID) : nullptr;
    cSkillItem* accessory = type == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM ? clanitem::OwnedAccessory(itemID) : nullptr;
    if (type == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM)
        cUtil::SetIconName(result->getControlAsCCQ7Font("<text>title"), itemID, -1, -1, 0);
    else if (card)
        SetText(result, "<text>title", card->getName());
    if (gfx::Node* attach = result->getControl("<layer>attach")) {
        if (CCQ7AnimationUILayerEx* box = CCQ7AnimationUILayerEx::simpleUI("spr/chestopen_eft.q7spr", "Box_Open_eft")) {
            box->aniSetPlayLoop(true);
            box->playAnimation();
            attach->addChild(box);
        }
        if (CCQ7UILayerEx* reveal = makeCard(false, itemID, count, type, false, card)) attach->addChild(reveal);
    }
    gfx::Node* gauge = result->getControl("<layer>gauge");
    // With nothing to count up the reveal is complete here, and the next touch may go on to the
    // popup.
    if (!gauge || (!card && !accessory) || NoGaugeValue(type, itemID) > 0) {
        finish();
        return;
    }
    if (accessory)
        PlayGetItem(gauge, accessory->getEnchantCount(), accessory->getNextLevelCount(), accessory->getHaveCount(),
                    accessory->isMaxEnchant(), itemID, count, false, type);
    else
        PlayGetItem(gauge, card->getCardLevel(), card->getNextLevelCount(), card->getHaveCount(),
                    card->isMaxLevelCard(), itemID, count, false, type);
}

// Builds the box, bar and texts of the gauge, fixes the start and target of the count-up and
// schedules it. The owned count is taken to include the received copies already: with 12 owned and
// 5 received the gauge runs from 7 to 12.
void cClanReceiveItemEffectLayer::PlayGetItem(gfx::Node* gaugeLayer, int level, int needed, int owned, bool atMax,
                                              int itemID, int received, bool, int type) {
    CCQ7AnimationUILayerEx* box = gaugeLayer ? CCQ7AnimationUILayerEx::simpleUI(kEffectFile, "gauge_update_eft_gauge")
                                             : nullptr;
    // Box and bar are hung under the tags that gaugeBar() searches for, so the nesting here and
    // there must change together.
    if (!box) {
        finish();
        return;
    }
    box->stopAnimation();
    gaugeLayer->addChild(box, 0, kTagGaugeBox);
    CCQ7AnimationUILayerEx* bar = CCQ7AnimationUILayerEx::simpleUI(kEffectFile, "gauge_update");
    if (gfx::Node* inner = box->getControl("<_layer>gauge"); inner && bar) {
        bar->stopAnimation();
        inner->addChild(bar, 0, kTagGauge);
        if (gfx::Node* boomHost = bar->getControl("<layer>gauge_boom"))
            if (CCQ7AnimationUILayerEx* boom = CCQ7AnimationUILayerEx::simpleUI(kEffectFile, "gauge_update_eft_boom")) {
                boom->setVisible(false);
                boom->stopAnimation();
                boom->aniSetPlayLoop(false);
                boomHost->addChild(boom, 0, kTagGaugeBoom);
            }
    }
    CCQ7UILayerEx* texts = CCQ7UILayerEx::simpleUI(kEffectFile, "gauge_update_text");
    if (texts) gaugeLayer->addChild(texts, 1, kTagGaugeText);
    m_atMax = atMax;
    m_level = level;
    // A negative value means that no count has begun; a later call keeps the running value and
    // target. For 12 owned, 5 left and 5 received: value 12 - 5 = 7, target 5 + 7 = 12.
    if (m_value < 0.0f) {
        m_value = static_cast<float>(owned - m_left);
        m_received = received;
        m_needed = needed;
        m_target = static_cast<int>(static_cast<float>(m_received) + m_value);
    }
    if (bar) {
        cSkillItem* accessory = type == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM ? clanitem::OwnedAccessory(itemID) : nullptr;
        // The arrows carry data for UpdateGegue: blue holds the id, which for an accessory with a
        // UID above 0 is that UID and otherwise the item id; green holds the item type. They must
        // be set before the first UpdateGegue call below, which reads them.
        const int64_t carried = accessory && accessory->getOwnedSkillUID() > 0 ? accessory->getOwnedSkillUID() : itemID;
        if (gfx::Node* blue = bar->getControl("<scene>blue_arr")) blue->setUserValue(carried);
        if (gfx::Node* green = bar->getControl("<scene>green_arr")) green->setUserValue(type);
    }
    if (type == TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM) SetText(texts, "<text>upgrade", Text("mg11031"));
    // A next-level count of 0 leaves nothing to measure against, so there is no count-up.
    if (needed == 0) {
        finish();
        return;
    }
    m_left -= received;
    SetVisible(texts, "<text>Lv", true);
    SetText(texts, "<text>Lv", TextWith("mgi2171", "##CARDLEVEL##", std::to_string(level)));
    // The plan of increases must exist before the first update, which reads it.
    CalculateIncreaseValue();
    SetVisible(bar, "<scene>lock", false);
    // Zero time draws the starting state without advancing the count. If the target is already
    // reached, this call finishes the reveal and nothing is scheduled.
    UpdateGegue(0.0f);
    if (m_done) return;
    if (needed > 0 || atMax)
        schedule([this](float dt) { UpdateGegue(dt); }, kTick, kGaugeKey);
    else
        finish();
}

// Works out how much the gauge gains on each tick, so that the count-up takes about the configured
// number of ticks, or twice as many when more copies than ticks arrive. Fills m_plan, which
// UpdateGegue consumes from index 0.
void cClanReceiveItemEffectLayer::CalculateIncreaseValue() {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const int64_t option = tables ? tables->getClientOption(kClientOptionTicks) : 1;
    // Kept within 1 to 1000: the lower bound prevents a division by zero, the upper one limits the
    // length of the plan.
    const int ticks = static_cast<int>(std::max<int64_t>(1, std::min<int64_t>(option, 1000)));
    const int received = std::max(0, m_received);
    // Doubling the duration halves the step. For 30 copies and 20 ticks the step is 30 / 2 / 20 =
    // 0.75 over 40 ticks, instead of 1.5 over 20.
    const float d = received > ticks ? 2.0f : 1.0f;
    m_step = (static_cast<float>(received) / d) / static_cast<float>(ticks) + kStepEpsilon;
    // The effect replays for each new whole copy, so it speeds up with the step: 0.25 gives 2.5,
    // and from a step of 1 on it stays at 10.
    m_effectSpeed = m_step < 1.0f ? m_step * 10.0f : 10.0f;
    m_spacing = 1;
    if (d == 1.0f) {
        // Ticks between two increases of the integer part of a value growing by the step.
        m_spacing = std::max(1, static_cast<int>(std::ceil(1.0f / m_step - kStepEpsilon)));
    }
    // Every tick adds the step; when whole steps come every P ticks, every P-th tick takes what lifts the sum to
    // the next whole copy, so the counts fall on regular ticks. The sum reaches R.
    m_plan.clear();
    m_plan.reserve(10);
    m_tickIndex = 0;
    const int total = static_cast<int>(d) * ticks;
    float sum = 0.0f;
    for (int tick = 1; tick <= total && sum < static_cast<float>(received); ++tick) {
        float add = m_step;
        // With a spacing of 4, three steps bring the sum to 0.750003 and the fourth tick adds
        // 0.249997, landing on 1. The small surplus in the step is thus removed at each whole copy
        // instead of adding up.
        if (m_spacing > 1 && tick % m_spacing == 0) add = std::floor(sum) + 1.0f - sum;
        // The last increase is cut to what remains, plus the margin, so the sum ends at the
        // received count and not a step beyond it.
        add = std::min(add, static_cast<float>(received) - sum + kStepEpsilon);
        m_plan.push_back(add);
        sum += add;
    }
}

// One tick of the count-up: draws the value as it stands, then advances it for the next tick. The
// number therefore follows one tick behind m_value, and the last tick draws the target before
// finishing.
void cClanReceiveItemEffectLayer::UpdateGegue(float dt) {
    float increase = 1.0f;
    if (!m_plan.empty()) {
        if (static_cast<size_t>(m_tickIndex) < m_plan.size())
            increase = m_plan[static_cast<size_t>(m_tickIndex)];
        else
            increase = m_plan.back() <= kStepEpsilon ? m_plan.front() : m_plan.back();
    }
    // Only whole copies are shown. A start below 0, possible when fewer copies are owned than were
    // received, is drawn as 0.
    int c = static_cast<int>(std::max(m_value, 0.0f));
    const float fill = m_needed < 1 ? 0.0f : static_cast<float>(c) / static_cast<float>(m_needed);
    CCQ7UILayerEx* texts = gaugeTexts();
    CCQ7AnimationUILayerEx* bar = gaugeBar();
    // At the top level there is nothing to upgrade to, so the upgrade notice stays hidden however
    // many copies there are.
    const bool levelReached = c >= m_needed && !m_atMax;
    if (CCQ7Font* upgrade = texts ? texts->getControlAsCCQ7Font("<text>upgrade") : nullptr) {
        upgrade->setVisible(levelReached);
        if (levelReached) upgrade->setText(Text("mg5436").c_str());
    }
    bool done = false;
    // Stops the ticks and pins the count to the target, but goes on, so that the final number and
    // fill are still drawn below.
    if (c >= m_target) {
        unschedule(kGaugeKey);
        c = m_target;
        done = true;
    }
    m_shown = c;
    std::string text = Text("mgi2164");
    STRINGUTIL::replace(text, "##CARDSTACKNUM##", std::to_string(c));
    STRINGUTIL::replace(text, "##UPGRADENUM##", m_atMax ? Text("mg4547") : std::to_string(m_needed));
    if (bar) {
        CCQ7Font* number = bar->getControlAsCCQ7Font("<text>Level_number");
        // When the gauge helper reports failure the number is written directly, so the count stays
        // readable without the gauge picture.
        if (!cUtil::SetTokenGuage(bar->getControl("<layer>gauge"), "spr/gauge01.q7spr", "gauge_Puzzle", number,
                                  m_previousFill, fill, text.c_str(), !m_atMax, true, kTick, levelReached) &&
            number)
            number->setText(text.c_str());
        m_previousFill = fill;
        CCQ7Sprite* green = bar->getControlAsCCQ7Sprite("<scene>green_arr");
        gfx::Node* blue = bar->getControl("<scene>blue_arr");
        gfx::Node* upgradeLayer = bar->getControl("<layer>gauge_upgrade");
        // The arrows are set up once, on the first pass that finds all the nodes; later ticks
        // leave them alone.
        if (!m_arrowsSet && blue && green && upgradeLayer) {
            m_arrowsSet = true;
            // The type on the green arrow decides how the id on the blue one is read: as a card's
            // item id, or as an accessory's UID or item id.
            if (green->getUserValue() == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER)
                cUtil::setCharacterGaugeEft(blue, green, static_cast<int>(blue->getUserValue()), upgradeLayer,
                                            "gauge_Puzzle_u_eft", c);
            else
                cUtil::setMyItemAccGaugeEft(blue, green, blue->getUserValue(), upgradeLayer, "gauge_Puzzle_u_eft", c);
        }
    }
    // The drawing call from PlayGetItem passes 0 and must not use up an entry of the plan.
    if (dt > 0.0f && !done) {
        m_value += increase;
        ++m_tickIndex;
        // Without a spacing, a step below 1 can leave the whole number unchanged. With 10 shown
        // and a step of 0.75 the value becomes 10.75; adding 0.51 and truncating gives 11, so the
        // count still moves on this tick.
        if (static_cast<int>(m_value) <= c && m_spacing == 1 && m_tickIndex > m_spacing)
            m_value = std::trunc(m_value + 0.51f);
    }
    if (done) {
        finish();
        return;
    }
    // The value has just passed a new whole copy that the next tick will show. Both effects are
    // rewound and restarted, so each gain is visible even if the previous run has not ended.
    if (m_value - static_cast<float>(c) >= 1.0f) {
        CCQ7UILayerEx* result = resultCard();
        gfx::Node* host = result ? result->getControl("<layer>gauge") : nullptr;
        if (auto* box = host ? dynamic_cast<CCQ7AnimationUILayerEx*>(host->getChildByTag(kTagGaugeBox)) : nullptr) {
            box->aniSetSpeed(m_effectSpeed);
            box->stopAnimation();
            box->aniSetCurrentTime(0.0f);
            box->playAnimation();
        }
        if (auto* boom = bar ? dynamic_cast<CCQ7AnimationUILayerEx*>(
                                   bar->getControl("<layer>gauge_boom")
                                       ? bar->getControl("<layer>gauge_boom")->getChildByTag(kTagGaugeBoom)
                                       : nullptr)
                             : nullptr) {
            boom->setVisible(true);
            boom->aniSetSpeed(m_effectSpeed);
            boom->stopAnimation();
            boom->aniSetCurrentTime(0.0f);
            boom->playAnimation();
        }
    }
}

// Ends the count-up and lets onTouchBegan go on to the result popup. Paths without a gauge come
// here too, before any tick was scheduled.
void cClanReceiveItemEffectLayer::finish() {
    unschedule(kGaugeKey);
    m_done = true;
}

// Touches are claimed even while the reveal runs, but have no effect until it is done. The popup
// is made before this layer removes itself, because it needs m_count and m_record.
bool cClanReceiveItemEffectLayer::onTouchBegan(gfx::Touch*, gfx::Event*) {
    if (!m_done) return true;
    ShowOnPopupLayer(cClanReceiveItemPopup::create(m_count, m_record), 0);
    removeFromParentAndCleanup(true);
    return true;
}

// --- result popup ---

cClanReceiveItemPopup* cClanReceiveItemPopup::create(int count, const FAMILY_ITEM_SUPPORT_INFO& record) {
    return gfx::init_autorelease(new cClanReceiveItemPopup(),
                                 [count, &record](cClanReceiveItemPopup* made) { return made->init(count, record); });
}

// Chooses the layout by item type and refuses any other type. Also fails when the player does not
// own the item, because the card and accessory builders need its level and name.
bool cClanReceiveItemPopup::init(int count, const FAMILY_ITEM_SUPPORT_INFO& record) {
    if (m_building) return CCQ7PopupEx::init();
    const int type = record.ItemType;
    if (type != TYPE_FAMILY_ITEM_SUPPORT_CHARACTER && type != TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM) return false;
    m_building = true;
    const bool built = initWithMultiSceneOfFile(
        kPopupFile, type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER ? "Request_result_pop_card" : "Request_result_pop_item",
        true, 1);
    m_building = false;
    if (!built) return false;
    setIsKeypad_closePopupEnabled(true);
    m_count = count;
    m_record = record;
    setCommandTarget(this, &cClanReceiveItemPopup::onPopupCommand);
    // The item part comes first: if it fails, init ends before buildUI can schedule the timer.
    if (!(type == TYPE_FAMILY_ITEM_SUPPORT_CHARACTER ? buildCardUI() : buildItemUI())) return false;
    buildUI();
    return true;
}

// Fills the parts that both layouts share. Received and requested totals come from the clan
// manager's current state, while the number of copies just received is the count handed to init.
void cClanReceiveItemPopup::buildUI() {
    const FAMILY_ITEM_SUPPORT_INFO state = cSingleton<cClanManager>::sharedClass()->getItemSupportInfo();
    std::string number = TextWith("mgi11100", "##DONATEDCNT##", std::to_string(int32_t{state.ReceiveCount}));
    STRINGUTIL::replace(number, "##REQUESTCNT##", std::to_string(int32_t{state.RequestCount}));
    SetText(this, "<text>number", number);
    SetText(this, "<text>card_count", TextWith("mgi11102", "##GETCARDCNT##", std::to_string(m_count)));
    const int64_t left = SecondsUntil(state.EndDT, ServerTimeNow());
    SetText(this, "<text>time", TimeLeftText("mgi11105", left));
    // A request that has already ended shows 0 and needs no timer.
    if (left > 0) schedule([this](float dt) { onUpdate(dt); }, kUpdateInterval, kTimeKey);
}

bool cClanReceiveItemPopup::buildCardUI() {
    const int item = m_record.ItemIndex;
    cCardTarnelItem* card = clanitem::OwnedCard(item);
    if (!card) return false;
    SetText(this, "<text>title", TextWith("mg11312", "##CARDNAME##", card->getName()));
    SetText(this, "<text>card_level", TextWith("mgi11103", "##CARDLEVEL##", std::to_string(card->getCardLevel())));
    clanitem::AddItemPicture(getControl("<layer>thumb"), TYPE_FAMILY_ITEM_SUPPORT_CHARACTER, item, false);
    clanitem::SetCopiesGauge(this, TYPE_FAMILY_ITEM_SUPPORT_CHARACTER, item, {"<_scene>arr_up_blue", "<_scene>arr_up_green"});
    return true;
}

// The accessory counterpart of buildCardUI: same texts and gauge, but the level is the enchant
// count and the name comes from the item table.
bool cClanReceiveItemPopup::buildItemUI() {
    const int item = m_record.ItemIndex;
    cSkillItem* accessory = clanitem::OwnedAccessory(item);
    if (!accessory) return false;
    std::string name;
    stLUCKY_ITEM_CLIENT_INFO client{};
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    // The record holds a text key, not the name itself. Without a record the name stays empty and
    // the title is still set.
    if (tables && tables->GetLuckyItemClientInfo(item, &client)) name = Text(Field(client.name, sizeof client.name).c_str());
    SetText(this, "<text>title", TextWith("mg11318", "##ITEMNAME##", name));
    SetText(this, "<text>card_level",
            TextWith("mgi11107", "##ITEMLEVEL##", std::to_string(accessory->getEnchantCount())));
    clanitem::AddItemPicture(getControl("<layer>thumb"), TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM, item, false);
    clanitem::SetCopiesGauge(this, TYPE_FAMILY_ITEM_SUPPORT_SKILLITEM, item, {"<_scene>arr_blue", "<_scene>arr_green"});
    return true;
}

// Rewrites the remaining time and stops its own timer once none is left, after 0 has been written.
// The popup stays open until the player closes it.
void cClanReceiveItemPopup::onUpdate(float) {
    const int64_t left = SecondsUntil(m_record.EndDT, ServerTimeNow());
    SetText(this, "<text>time", TimeLeftText("mgi11119", left));
    if (left <= 0) unschedule(kTimeKey);
}

void cClanReceiveItemPopup::onPopupCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    // A command without a name, or one that Prologue turns down, is dropped before its name is
    // compared.
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    if (name == "<btn>ok" || name == "<btn>close") closePopup();
}
