// @file cUtil: progress bars (animated sprites whose animation ratio is the fill), the ability rows of a card,
// the comparison arrows and the dice ability slots.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/GaugeText.h"
#include "text/UtilTableAccess.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteActions.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCQ7UILayerEx.h"

// Start of the effect record: the bar's ratio as UpdateAbilityRow found it, before its fill
// animation was queued. These four statics are written when a row is drawn with record set, as
// UpdateAbilityGaugeByIndex does, and each recorded row overwrites the one before.
float cUtil::s_fAbilityGageEffectStartPercent = 0.0f;
// The ratio the row ends at, first value / 100 and then (value + dice) / 100 once the total bar is
// drawn. It is not clamped, so a total of 120 is stored as 1.2 although the bar itself stops at 1.
float cUtil::s_fAbilityGageEffectEndPercent = 0.0f;
// The bar's position converted to world space, so it can be used outside the row control's own
// coordinates.
gfx::Vec2 cUtil::s_clAbilityGageEffectGagePos;
// The content size of the row control, not of the sprite, whose "<bound>" size and scale may
// differ.
gfx::Size cUtil::s_fAbilityGageEffectGageSize;

namespace {

using namespace utiltables;
using namespace gaugetext;

// Arrays of abilities run from 0 to 12, while the control names of the rows run from 1 to 13; the
// code below converts with i - 1 or index + 1.
const int kAbilities = 13;

cStringTable* Strings() { return cSingleton<cStringTable>::sharedClass(); }

/// Stops the sprite's animation and actions.
void StopBar(CCQ7Sprite* sprite) {
    sprite->stopAnimation();
    sprite->stopAllActions();
}

/// The width of the "<bound>" script rectangle of the sprite's current multi-scene (0 when it has none).
gfx::Size BoundSize(CCQ7Sprite* sprite) {
    if (sprite->aniGetDrawingType() != CCQ7Sprite::kDrawingTypeMultiScene) return gfx::Size();
    return sprite->getScriptRect(sprite->aniGetDrawingNo(), "<bound>").size;
}

/// Runs ratio actions: 0 s to the current ratio, then each (duration, ratio) step in order.
void RunRatioSteps(CCQ7Sprite* sprite, std::initializer_list<std::pair<float, float>> steps) {
    std::vector<gfx::FiniteTimeAction*> actions;
    // The current ratio is read while the list is built. If the sprite's ratio is written after
    // this call, the first step still aims at the value captured here, so the fill starts from the
    // captured ratio.
    actions.push_back(CCQ7ActPlayRatioTo::create(0.0f, sprite->aniGetProgressRatio()));
    for (const auto& step : steps) actions.push_back(CCQ7ActPlayRatioTo::create(step.first, step.second));
    sprite->runAction(gfx::Sequence::create(actions));
}

/// The children tagged 0 and 1 of the layer, other than the sprite, take the ratio.
void SetSiblingRatios(gfx::Node* layer, CCQ7Sprite* sprite, float ratio) {
    for (int tag = 0; tag <= 1; ++tag) {
        // A child of another type under these tags gives null from the cast and is left alone.
        CCQ7Sprite* sibling = dynamic_cast<CCQ7Sprite*>(layer->getChildByTag(tag));
        if (sibling && sibling != sprite) sibling->aniSetProgressRatio(ratio);
    }
}

/// Stretches the sprite over the layer along x and y separately by its "<bound>" rectangle.
void StretchToLayer(CCQ7Sprite* sprite, gfx::Node* layer) {
    const gfx::Size bound = BoundSize(sprite);
    const gfx::Size& size = layer->getContentSize();
    // BoundSize gives 0 when the current drawing is not a multi-scene; the scale then stays as it
    // was, which also avoids dividing by zero. A layer of 200 x 20 and a bound of 160 x 40 give
    // the scales 1.25 and 0.5.
    if (bound.width != 0.0f) sprite->setScaleX(size.width / bound.width);
    if (bound.height != 0.0f) sprite->setScaleY(size.height / bound.height);
}

}  // namespace

// --- looks ---

float cUtil::getMaxAblityGauge() { return 100.0f; }

// The file must be paired with a scene from GetGaugeMultiSceneName for the same kind. Any kind
// other than 1 opens the image file.
const char* cUtil::GetGaugeSprFileName(int kind) { return kind == 1 ? "spr/gauge01.q7spr" : "spr/image.q7spr"; }

// The type is the same number as the child tag of the bar in its row: RowBar passes its tag here.
// Kind 0 with type 1 gives "gauge_card2"; a pair outside the two tables falls back to
// "gauge_card1".
const char* cUtil::GetGaugeMultiSceneName(int kind, int type) {
    static const char* const kCard[3] = {"gauge_card1", "gauge_card2", "gauge_card3"};
    static const char* const kWaiting[3] = {"waiting_green", "waiting_orange", "waiting_blue"};
    if (kind == 0 && type >= 0 && type < 3) return kCard[type];
    if (kind == 1 && type >= 0 && type < 3) return kWaiting[type];
    return "gauge_card1";
}

// --- bars ---

void cUtil::UpdateGauge(CCQ7Sprite* sprite, float ratio) {
    if (!sprite) return;
    // Ratios outside 0 to 1 are clamped first, so the comparison below is made with the value the
    // bar can really reach.
    ratio = std::min(std::max(ratio, 0.0f), 1.0f);
    StopBar(sprite);
    // This test comes after StopBar: a bar halted halfway through an earlier fill has a different
    // ratio and gets a new action, while a bar already at its target stays still.
    if (sprite->aniGetProgressRatio() == ratio) return;
    RunRatioSteps(sprite, {{0.2f, ratio}});
}

// Fits the bar's width to the layer and fills it in 0.2 s. It suits layers that hold alternative
// bars under the tags 0 and 1: the others are put at the ratio this one started from, so a later
// switch to one of them carries on from there instead of from an old value.
void cUtil::UpdateGaugeWithLayer(gfx::Node* layer, CCQ7Sprite* sprite, float ratio) {
    if (!layer || !sprite) return;
    ratio = std::min(ratio, 1.0f);
    StopBar(sprite);
    const gfx::Size bound = BoundSize(sprite);
    if (bound.width != 0.0f) sprite->setScaleX(layer->getContentSize().width / bound.width);
    // Taken after StopBar and before the new actions, so it is the ratio at which any earlier fill
    // was interrupted.
    const float before = sprite->aniGetProgressRatio();
    RunRatioSteps(sprite, {{0.2f, ratio}, {0.01f, ratio}});
    SetSiblingRatios(layer, sprite, before);
}

// Unlike UpdateGaugeWithLayer, this leaves the sprite's scale alone and multiplies the ratio by
// the width factor instead. With a layer 120 wide, a bound 100 wide and a ratio of 0.5, the target
// is 0.6; the result is clamped to 0 to 1. A bar at 0.1 then needs 2 * 0.5 = 1 s.
void cUtil::UpdateGaugeWithLayerTimeGap(gfx::Node* layer, CCQ7Sprite* sprite, float ratio) {
    if (!layer || !sprite) return;
    StopBar(sprite);
    const gfx::Size bound = BoundSize(sprite);
    const float scale = bound.width != 0.0f ? layer->getContentSize().width / bound.width : 1.0f;
    const float target = std::min(std::max(std::min(ratio, 1.0f) * scale, 0.0f), 1.0f);
    const float before = sprite->aniGetProgressRatio();
    // A bar moving down takes as long as one moving up the same distance.
    RunRatioSteps(sprite, {{2.0f * std::fabs(target - before), target}});
    SetSiblingRatios(layer, sprite, before);
}

// Rebuilds the layer around one bar: the text is set, the old children go, and the sprite is added
// and stretched to the layer. With animate it waits for the delay and then fills over the
// duration, otherwise it jumps to the ratio. A null layer stops everything, the text included.
void cUtil::UpdateGauge(gfx::Node* layer, CCQ7Sprite* sprite, float ratio, CCQ7Font* font, const char* text,
                        bool animate, float duration, CCQ7Sprite* fullSprite, float delay) {
    if (!layer) return;
    if (font && text) font->setText(text);
    // This runs before the sprite is checked, so passing a null sprite empties the layer.
    layer->removeAllChildren();
    if (!sprite) return;
    layer->addChild(sprite, 2, 1);
    ratio = std::min(ratio, 1.0f);
    StopBar(sprite);
    StretchToLayer(sprite, layer);
    // An animated call whose bar is already at the ratio falls through to the direct assignment at
    // the end, and fullSprite is not attached then.
    if (animate && sprite->aniGetProgressRatio() != ratio) {
        sprite->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), CCQ7ActPlayRatioTo::create(duration, ratio)));
        // The full look is a separate sprite laid over the bar. It is added hidden with its own
        // ratio at 1 and is shown once the duration has passed, so the plain bar is what the
        // player sees filling.
        if (fullSprite && ratio >= 1.0f) {
            layer->addChild(fullSprite);
            StretchToLayer(fullSprite, layer);
            fullSprite->aniSetProgressRatio(1.0f);
            fullSprite->setVisible(false);
            fullSprite->runAction(gfx::Sequence::create(gfx::DelayTime::create(duration), gfx::Show::create()));
        }
        return;
    }
    sprite->aniSetProgressRatio(ratio);
}

// Builds a new bar, sets it to the from ratio and lets UpdateGauge move it to the to ratio. The
// result is the bar placed in the layer, or null when an argument is missing or no scene opens; in
// the null case the layer and the font are left untouched.
CCQ7Sprite* cUtil::SetTokenGuage(gfx::Node* layer, const char* file, const char* scene, CCQ7Font* font, float from,
                                 float to, const char* text, bool showProgress, bool animate, float duration,
                                 bool hideFullUntilDone) {
    if (!layer || !file || !scene) return nullptr;
    // Without progress the bar is simply full, drawn with the plain scene, because the "_u" scene
    // below also requires showProgress.
    if (!showProgress) from = to = 1.0f;
    CCQ7Sprite* bar = nullptr;
    CCQ7Sprite* overlay = nullptr;
    // The scene with "_u" is the full look. Going from 0.4 to 1 with hideFullUntilDone, it becomes
    // the hidden overlay and the plain bar does the filling. With from already at 1, or without
    // that flag, it is the bar itself.
    if (showProgress && to >= 1.0f) {
        const std::string full = std::string(scene) + "_u";
        CCQ7Sprite* fullSprite = CCQ7Sprite::spriteMultiSceneWithFile(file, full.c_str());
        if (fullSprite && hideFullUntilDone && from < 1.0f) {
            fullSprite->setVisible(false);
            overlay = fullSprite;
        } else {
            bar = fullSprite;
        }
    }
    // Reached with no bar in three cases: the target is below full, the full look serves as
    // overlay, or the "_u" scene did not open. The plain scene is used for all of them.
    if (!bar) bar = CCQ7Sprite::spriteMultiSceneWithFile(file, scene);
    if (!bar) return nullptr;
    bar->aniSetProgressRatio(std::min(from, 1.0f));
    UpdateGauge(layer, bar, to, font, text, animate, duration, overlay, 0.0f);
    return bar;
}

// --- ability rows of a card ---

void cUtil::UpdateAbilityGauge(CCQ7UILayer* layer) {
    if (!layer) return;
    // Puts every row back to empty. The ratios are zeroed as well as the bars hidden, so the next
    // fill grows from 0 and not from the previous card's value.
    for (int row = 1; row <= kAbilities; ++row) {
        if (gfx::Node* control = layer->getControl(STRINGUTIL::printed("<layer>gage_%d", row))) {
            for (int tag = 0; tag <= 2; ++tag) {
                if (CCQ7Sprite* bar = dynamic_cast<CCQ7Sprite*>(control->getChildByTag(tag))) {
                    bar->setVisible(false);
                    bar->aniSetProgressRatio(0.0f);
                }
            }
        }
        SetFontText(layer->getControlAsCCQ7Font(STRINGUTIL::printed("<text>gageNum_%d", row).c_str()), "");
        SetFontText(layer->getControlAsCCQ7Font(STRINGUTIL::printed("<text>diceNum_%d", row).c_str()), "");
    }
}

namespace {

/// The bar of a tag in the row control, made from the gauge look when missing (null when its scene does not open).
CCQ7Sprite* RowBar(gfx::Node* control, int tag, int kind, int z) {
    // Looking the bar up by tag first means that repeated updates reuse one sprite per tag, which
    // keeps its ratio between calls and lets the fill continue from it.
    CCQ7Sprite* bar = dynamic_cast<CCQ7Sprite*>(control->getChildByTag(tag));
    if (bar) return bar;
    bar = CCQ7Sprite::spriteMultiSceneWithFile(cUtil::GetGaugeSprFileName(kind), cUtil::GetGaugeMultiSceneName(kind, tag));
    if (bar) control->addChild(bar, z, tag);
    return bar;
}

}  // namespace

// Shorthand for callers that need only the label and record settings; the other style fields keep
// their defaults.
bool cUtil::UpdateAbilityRow(CCQ7UILayer* layer, int row, int value, const int32_t* dice, int kind, bool label,
                             bool record) {
    AbilityRowStyle style;
    style.label = label ? 1 : 0;
    style.record = record;
    return UpdateAbilityRow(layer, row, value, dice, kind, style);
}

namespace {

/// The control "<name><row>", else (with alternative names) "<alternative><row>".
gfx::Node* RowControl(CCQ7UILayer* layer, const char* name, const char* alternative, int row, bool altNames) {
    // The alternative name is tried only when the first one is absent, so a layout having both
    // uses the first.
    gfx::Node* control = layer->getControl(STRINGUTIL::printed("%s%d", name, row));
    if (!control && altNames) control = layer->getControl(STRINGUTIL::printed("%s%d", alternative, row));
    return control;
}

CCQ7Font* RowFont(CCQ7UILayer* layer, const char* name, const char* alternative, int row, bool altNames) {
    return dynamic_cast<CCQ7Font*>(RowControl(layer, name, alternative, row, altNames));
}

}  // namespace

// Draws one row: a value bar under tag 0 or 1, a total bar under tag 2 behind it, and their two
// numbers. The row counts from 1 and dice is indexed with row - 1, so with dice given it must lie
// in 1 to 13. False means that the row has no gauge control; a bar that fails to open still gives
// true.
bool cUtil::UpdateAbilityRow(CCQ7UILayer* layer, int row, int value, const int32_t* dice, int kind,
                             const AbilityRowStyle& style) {
    const bool alt = style.altNames;
    const bool record = style.record;
    gfx::Node* control = RowControl(layer, "<layer>gage_", "<layer>gauge", row, alt);
    if (!control) return false;
    // All three bars are hidden first because the value may have moved to the other tag since the
    // last call; only the bars needed now are shown again below.
    for (int tag = 0; tag <= 2; ++tag)
        if (gfx::Node* bar = control->getChildByTag(tag)) bar->setVisible(false);
    // Style 2 writes the text of the first label whatever the row or value is, while style 1
    // writes it only after a value bar was drawn.
    if (style.label == 2) SetKeyText(layer->getControlAsCCQ7Font("<text>gageInfoText_1"), "s1531");
    bool barsDone = true;
    if (value < 1) {
        for (int tag = 0; tag <= 1; ++tag)
            if (CCQ7Sprite* bar = dynamic_cast<CCQ7Sprite*>(control->getChildByTag(tag))) bar->aniSetProgressRatio(0.0f);
    } else {
        // Values 1 to 49 use the look of tag 0, and 50 and above the look of tag 1.
        const int tag = value > 49 ? 1 : 0;
        CCQ7Sprite* lower = dynamic_cast<CCQ7Sprite*>(control->getChildByTag(0));
        // Must be read before RowBar, which creates the missing child and would make this test
        // come out false.
        const bool made = control->getChildByTag(tag) == nullptr;
        CCQ7Sprite* bar = RowBar(control, tag, kind, 0);
        if (bar) {
            if (record) {
                // A newly made upper bar takes over the animation time of the lower bar, so the
                // look changes without the animation restarting; without a lower bar it begins at
                // 0.
                if (made && tag == 1) bar->aniSetCurrentTime(lower ? lower->aniGetCurrentTime() : 0.0f);
                // The start is saved before UpdateGaugeWithLayer queues the fill towards the new
                // value.
                s_fAbilityGageEffectStartPercent = bar->aniGetProgressRatio();
                s_clAbilityGageEffectGagePos = control->convertToWorldSpace(bar->getPosition());
                s_fAbilityGageEffectGageSize = control->getContentSize();
                s_fAbilityGageEffectEndPercent = static_cast<float>(value) / getMaxAblityGauge();
            }
            bar->setVisible(true);
            UpdateGaugeWithLayer(control, bar, static_cast<float>(value) / getMaxAblityGauge());
            if (style.label == 1) SetKeyText(layer->getControlAsCCQ7Font("<text>gageInfoText_1"), "s1531");
            if (gfx::Node* classBg = layer->getControl("<scene>SclassBG")) classBg->setVisible(false);
        } else {
            barsDone = false;
        }
    }
    // Without a value bar the numbers are left as they were, except in a recorded update, which
    // goes on to the text and dice parts.
    if (!barsDone && !record) return true;
    SetFontText(RowFont(layer, "<text>gageNum_", "<text>gaugenum", row, alt), value < 1 ? "" : STRINGUTIL::printed("%d", value));
    if (!dice) return true;
    // With a value of 45 and dice of 10 the total is 55: the bar behind reaches 0.55 and the value
    // bar 0.45, so the part between them shows the dice bonus.
    const int total = value + dice[row - 1];
    // A total below 1 only looks for an existing bar to reset and does not create one. The z order
    // of -1 keeps the total behind the value bar, which would otherwise be covered.
    CCQ7Sprite* totalBar = total < 1 ? dynamic_cast<CCQ7Sprite*>(control->getChildByTag(2)) : RowBar(control, 2, kind, -1);
    if (totalBar) {
        if (total < 1) {
            totalBar->aniSetProgressRatio(0.0f);
        } else {
            totalBar->setVisible(true);
            UpdateGaugeWithLayer(control, totalBar, static_cast<float>(total) / getMaxAblityGauge());
            // Replaces the end stored for the value alone, so the recorded range covers the dice
            // bonus too.
            if (record) s_fAbilityGageEffectEndPercent = static_cast<float>(total) / getMaxAblityGauge();
        }
    }
    SetFontText(RowFont(layer, "<text>diceNum_", "<text>gaugenum2_", row, alt),
                dice[row - 1] < 1 ? "" : STRINGUTIL::printed("+%d", dice[row - 1]));
    return true;
}

namespace {

/// The card's abilities at its level and, unless diceItemId is -1, the dice's at its level; false when a
/// lookup fails.
bool CardAndDice(cCardTarnelItem* card, int diceItemId, int diceLevel, int32_t values[13], int32_t dice[13]) {
    cTarnelItemManager* items = Items();
    const _ITEM_INFO* row = items && card ? items->GetItemInfo(card->getItemId()) : nullptr;
    // The dice array is not written when diceItemId is -1, so callers start with zeroed arrays.
    if (!row || !items->GetCharacterTypeAbilityInfo(row->characterType, card->getCardLevel(), values, -1)) return false;
    return diceItemId == -1 || items->GetDiceAbilityInfo(diceItemId, diceLevel, dice);
}

}  // namespace

// Both lookups are finished before the first row is touched, so a false result leaves the layer
// unchanged. Rows whose control is absent are passed over.
bool cUtil::UpdateAbilityGauge(CCQ7UILayer* layer, cCardTarnelItem* card, int diceItemId, int diceLevel, int kind) {
    int32_t values[kAbilities] = {};
    int32_t dice[kAbilities] = {};
    if (!layer || !CardAndDice(card, diceItemId, diceLevel, values, dice)) return false;
    // A null dice pointer, unlike an array of zeros, makes the row skip its dice number and leave
    // the total bar hidden.
    for (int i = 1; i <= kAbilities; ++i)
        UpdateAbilityRow(layer, i, values[i - 1], diceItemId != -1 ? dice : nullptr, kind, true, false);
    // Comes after the rows because they may set the label text that is shortened here.
    UpdateAbilityLabels(layer);
    return true;
}

// Updates a single ability with recording on, which fills the effect statics for that row. The
// index counts from 0, so index 4 is drawn in row 5; outside 0 to 12 the call fails before any
// lookup.
bool cUtil::UpdateAbilityGaugeByIndex(CCQ7UILayer* layer, cCardTarnelItem* card, int index, int diceItemId,
                                      int diceLevel, int kind) {
    int32_t values[kAbilities] = {};
    int32_t dice[kAbilities] = {};
    if (!layer || index < 0 || index >= kAbilities || !CardAndDice(card, diceItemId, diceLevel, values, dice)) return false;
    if (!UpdateAbilityRow(layer, index + 1, values[index], diceItemId != -1 ? dice : nullptr, kind, true, true))
        return false;
    UpdateAbilityLabels(layer);
    return true;
}

// The arrow tells how cardB compares with cardA: 40 against 45 points up, 45 against 40 points
// down. The same dice bonus is added to both sides, so it does not change the direction.
void cUtil::UpdateCompareAbility(CCQ7UILayer* layer, const int32_t cardA[13], const int32_t cardB[13],
                                 const int32_t* dice) {
    if (!layer || !cardA || !cardB) return;
    for (int i = 1; i <= kAbilities; ++i) {
        CCQ7Sprite* arrow = layer->getControlAsCCQ7Sprite(STRINGUTIL::printed("<scene>statarrow%d", i).c_str());
        // A row needs both its arrow and its number control; if either is missing, the arrow is
        // left in its current state.
        if (!arrow || !layer->getControl(STRINGUTIL::printed("<text>gageNum_%d", i))) continue;
        const int bonus = dice ? dice[i - 1] : 0;
        const int a = cardA[i - 1] + bonus;
        const int b = cardB[i - 1] + bonus;
        // The test uses cardB without the bonus, so an ability that cardB lacks shows no arrow
        // even if the dice adds to it.
        if (cardB[i - 1] < 1 || a == b) {
            arrow->setVisible(false);
            continue;
        }
        arrow->setVisible(true);
        arrow->setMultiSceneWithName(a < b ? "arrowup1" : "arrowdown1");
    }
}

// --- dice ability slots ---

gfx::Color4B cUtil::getAbilityDiceGaugeAbilityFontColor(int value) {
    // The upper bounds are inclusive: 30 takes the first colour, 31 the second, 61 the third and
    // 91 the fourth.
    const char* key = value <= 30 ? "in1516" : value <= 60 ? "in1517" : value <= 90 ? "in1518" : "in1519";
    return Strings()->getFontColor(key);
}

// An empty slot, or an index of 12 and above, shows the text of "s1731" and keeps its previous
// colour. With keepVisible the font's visibility is not touched, so that text can stay on screen;
// otherwise the font follows found.
void cUtil::UpdateAbilityDiceGaugeAbilityName(CCQ7Font* font, int index, bool found, const gfx::Color4B& colour,
                                              bool keepVisible) {
    if (!font) return;
    if (found && index < 12) {
        font->setText(Strings()->getText(GetAbilityNameKey(index)).c_str());
        font->setTextColor(colour);
    } else {
        SetKeyText(font, "s1731");
    }
    if (!keepVisible) font->setVisible(found);
}

void cUtil::UpdateAbilityDiceGaugeAbilityNum(CCQ7Font* font, int value, bool show) {
    SetFontText(font, show ? STRINGUTIL::printed("%d", value) : "");
}

// The abilities 7 to 9 take their format from the string table, with a percent token; the others
// are written directly, so a maximum of 50 reads "/50p".
void cUtil::UpdateAbilityDiceGaugeAbilityMaxNum(CCQ7Font* font, int index, int max, bool show) {
    if (!font) return;
    if (!show) {
        font->setText("");
        return;
    }
    if (index >= 7 && index <= 9) {
        std::string text = Strings()->getText("mgi1854").c_str();
        STRINGUTIL::replace(text, "##PERCENT##", max);
        font->setText(("/" + text).c_str());
    } else {
        font->setText(STRINGUTIL::printed("/%dp", max).c_str());
    }
}

void cUtil::UpdateAbilityDiceGaugeAbilityAndMaxNum(CCQ7Font* font, int index, int value, int max, bool show) {
    if (!font) return;
    if (!show) {
        font->setText("");
        return;
    }
    std::string text = Strings()->getText(index >= 7 && index <= 9 ? "mgi1858" : "mgi1859").c_str();
    // The token is matched as spelled here, so the texts of both keys have to carry this same
    // spelling.
    STRINGUTIL::replace(text, "##currenct##", value);
    STRINGUTIL::replace(text, "##maxskill##", max);
    font->setText(text.c_str());
}

// The slot is the tag of the bar inside gaugeLayer. A value of 120 fills the bar and 60 fills
// half. For an empty slot, keep preserves the hidden bar's ratio, so a later fill starts from
// there; without it the bar goes back to 0.
void cUtil::UpdateAbilityDiceGaugeAbilityGaugeFront(gfx::Node* gaugeLayer, int slot, int value, bool found, bool keep) {
    if (!gaugeLayer) return;
    CCQ7Sprite* bar = dynamic_cast<CCQ7Sprite*>(gaugeLayer->getChildByTag(slot));
    if (!bar) return;
    bar->setVisible(found);
    if (found) UpdateGaugeWithLayer(gaugeLayer, bar, static_cast<float>(value) / 120.0f);
    else if (!keep) bar->aniSetProgressRatio(0.0f);
}

void cUtil::UpdateAbilityDiceGaugeAbilityGaugeBack(gfx::Node* gaugeLayer, int slot, int max, bool found) {
    if (!gaugeLayer) return;
    CCQ7Sprite* bar = dynamic_cast<CCQ7Sprite*>(gaugeLayer->getChildByTag(slot));
    if (!bar) return;
    bar->setVisible(found);
    // The length grows up to a maximum of 30 and is full from there on: 15 gives 0.5, while 30 and
    // 90 both give 1.
    if (found) bar->aniSetProgressRatio(max < 30 ? static_cast<float>(max) / 30.0f : 1.0f);
}

// Fills ten nested slot layers. Each "DiceGauge" control holds an inner layer under tag 1, and
// every inner layer uses the same control names ending in 1, which is why the bar tag passed below
// is 1 and not the slot number.
void cUtil::UpdateAbilityDiceGauge(CCQ7UILayer* layer, const int32_t cur[13], const int32_t max[13], bool keep) {
    if (!layer || !cur || !max) return;
    for (int slot = 1; slot <= 10; ++slot) {
        int index = -1, value = 0, maxValue = 0;
        // Slots count from 1 and the lookup from 0. The outputs are preset, so a slot without an
        // ability goes on with index -1 and zeros, and found decides whether they are used.
        const bool found = getAbilityDiceGaugeAbilityByIndex(slot - 1, cur, max, index, value, maxValue);
        gfx::Node* control = layer->getControl(STRINGUTIL::printed("<layer>DiceGauge_%d", slot));
        CCQ7UILayer* inner = control ? dynamic_cast<CCQ7UILayer*>(control->getChildByTag(1)) : nullptr;
        if (!inner) continue;
        // The whole inner layer is hidden for an empty slot, so the name font inside can be
        // updated with keepVisible set.
        inner->setVisible(found);
        UpdateAbilityDiceGaugeAbilityName(inner->getControlAsCCQ7Font("<text>DiceStatus_1"), index, found,
                                          Strings()->getFontColor("in1281"), true);
        UpdateAbilityDiceGaugeAbilityAndMaxNum(inner->getControlAsCCQ7Font("<text>DiceGageNum_1"), index, value,
                                               maxValue, found);
        gfx::Node* gauge = inner->getControl("<layer>DiceGauge_1");
        UpdateAbilityDiceGaugeAbilityGaugeFront(gauge, 1, value, found, keep);
        UpdateAbilityDiceGaugeAbilityGaugeBack(gauge, 1, maxValue, found);
    }
}
