// @file The hot-time panel of the result popup.
#include "progress/cHotTimeUi.h"

#include <cstring>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/GAMEOVERUSERINFO.h"
#include "data/RowFields.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "ingame/scene/cResult.h"
#include "story/StoryPopupSupport.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/cSimpleBalloon.h"

namespace {

// Shows the hot-time and special-time badge of a finished game and, on a tap, a balloon naming the
// event bonuses that applied. init turns its two booleans into flags and loads the show scene for
// them; setInfo then queues a second view of the same class, holding the idle scene, and fills in
// the time and, for a special time alone, the reward. The flags pick the idle and effect scenes
// too, so init has to come before setInfo. Taps on the idle view go to its own OnCommand, which
// reads the bonuses from the result popup in the current scene.
constexpr const char* kFile = "spr/pop_result.q7spr";
constexpr int kSoundClick = 7;
// Large enough to put the effect above its siblings in the layer, as children with a higher z are
// drawn later.
constexpr int kIdleEffectZ = 999999;


// Without a string table the key itself comes back, so callers still get a text to show.
std::string Text(const char* key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

// A null view or a missing control is skipped silently.
void SetText(CCQ7UILayer* ui, const char* name, const std::string& text) {
    if (CCQ7Font* font = ui ? ui->getControlAsCCQ7Font(name) : nullptr) font->setText(text.c_str());
}

}  // namespace

// The switch compares the whole value, not single bits: 1 | 2 = 3 has its own case, and 0 or an
// unlisted value falls back to the hot-time scene. The two functions below follow the same scheme
// and have to stay in step with this one.
const char* cHotTimeUi::showSceneOf(int32_t flags) {
    switch (flags) {
        case kFlagSpecial: return "Reward_Special_time_eft_show";
        case kFlagHot | kFlagSpecial: return "Reward_hot_special_eft_show";
        default: return "Reward_hot_time_eft_show";
    }
}

const char* cHotTimeUi::idleSceneOf(int32_t flags) {
    switch (flags) {
        case kFlagSpecial: return "Reward_Special_time";
        case kFlagHot | kFlagSpecial: return "Reward_hot_special";
        default: return "Reward_hot_time";
    }
}

const char* cHotTimeUi::idleEffectSceneOf(int32_t flags) {
    switch (flags) {
        case kFlagSpecial: return "Reward_Special_time_eft_idle";
        case kFlagHot | kFlagSpecial: return "Reward_hot_special_eft_idle";
        default: return "Reward_hot_time_eft_idle";
    }
}

// A kind without a case, such as 3, gets "i_logo", so the name is never null or empty.
const char* cHotTimeUi::specialIconOf(int kind) {
    switch (kind) {
        case 0: return "CardPotion_small";
        case 1: return "i_itembox_G";
        case 2: return "Ruby";
        case 5: return "Coin";
        case 15: return "i_cardpack_G";
        default: return "i_logo";
    }
}

// Gathers the four amounts of the record, counts the positive ones and decides between one icon
// with a number and a general text. A record without a positive amount gives an empty reward,
// which setSpecialTimeInfo takes as nothing to show.
cHotTimeUi::SpecialReward cHotTimeUi::specialRewardOf(const GAMEOVERUSERINFO& record) {
    const int32_t kind1 = rowfields::Value<746, int32_t>(record), amount1 = rowfields::Value<750, int32_t>(record);
    const int32_t kind2 = rowfields::Value<754, int32_t>(record), amount2 = rowfields::Value<758, int32_t>(record);
    const int32_t potion = rowfields::Value<766, int32_t>(record), box = rowfields::Value<774, int32_t>(record);
    struct Part {
        int32_t amount, kind;
    };
    // The potion and box fields have no kind field beside them here, so they are paired with the
    // fixed kinds 0 and 1, which specialIconOf maps to "CardPotion_small" and "i_itembox_G".
    const Part parts[] = {{amount1, kind1}, {potion, 0}, {amount2, kind2}, {box, 1}};
    int positives = 0;
    int kind = amount1 > 0 ? kind1 : -1;
    int64_t value = 0;
    for (const Part& part : parts) {
        if (part.amount <= 0) continue;
        ++positives;
        value = part.amount;
        kind = part.kind;
    }
    SpecialReward reward;
    if (positives == 0) return reward;
    // Several positive amounts give the general text and no icon, unless both fields with a kind
    // are positive and share it. Amount 10 of kind 5 together with 1 box gives "mg17033"; a potion
    // amount of 3 alone goes on to the potion icon and the value 3.
    if (positives >= 2 && !(kind1 == kind2 && amount1 > 0 && amount2 > 0)) {
        reward.text = Text("mg17033");
        return reward;
    }
    reward.icon = specialIconOf(kind);
    reward.text = cUtil::NumToMoney(value, -1, "_");
    return reward;
}

std::string cHotTimeUi::balloonText(const std::vector<Bonus>& entries, const std::function<bool(int)>& listed) {
    std::string text;
    int32_t lastRate = 0;
    bool any = false;
    // The outer loop fixes the order of the names, whatever the order of the entries. Entries {3,
    // 20} and {21, 50} give the name of kind 21, a comma, the name of kind 3, and then the rate
    // text with 20, the rate appended last.
    for (int kind : {21, 3, 22}) {
        const char* nameKey = kind == 21 ? "mg14034" : kind == 3 ? "mg14035" : "mg14036";
        for (const Bonus& entry : entries) {
            if (entry.kind != kind || entry.rate <= 0 || !listed(kind)) continue;
            if (any) text += ",";
            std::string line = Text("mg14032");
            STRINGUTIL::replace(line, "##HOTTIME##", Text(nameKey));
            text += line;
            lastRate = entry.rate;
            any = true;
        }
    }
    // Stops before the rate text, so an empty result means that no bonus is listed and
    // viewBalloonInfo opens no balloon.
    if (!any) return std::string();
    std::string rate = Text("mg14031");
    STRINGUTIL::replace(rate, "##NUM##", static_cast<int>(lastRate));
    return text + rate;
}

bool cHotTimeUi::initScene(int32_t flags, const char* scene) {
    m_flags = flags;
    return initWithMultiSceneOfFile(kFile, scene, true);
}

bool cHotTimeUi::init(bool hot, bool special) {
    const int32_t flags = (hot ? kFlagHot : 0) | (special ? kFlagSpecial : 0);
    return initScene(flags, showSceneOf(flags));
}

// Hands this view's flags to the new one through initScene, because init would pick the show scene
// again. The new view needs the flags itself, as its OnCommand tests them.
cHotTimeUi* cHotTimeUi::createIdleHotTimeUI(const char* scene) {
    cHotTimeUi* idle = gfx::init_autorelease(new (std::nothrow) cHotTimeUi(),
                                             [&](cHotTimeUi* view) { return view->initScene(m_flags, scene); });
    return idle;
}

void cHotTimeUi::setInfo(const char* timeText, gfx::Node* layer, const GAMEOVERUSERINFO* record) {
    const std::string time = timeText ? timeText : "";
    m_record = record;
    SetText(this, "<_text>time", time);
    cHotTimeUi* idle = createIdleHotTimeUI(idleSceneOf(m_flags));
    if (idle) {
        // The idle view is queued as the successor of this one, and this view is marked to go away
        // after its own animation.
        addNextSpr(idle, nullptr);
        setVolatilize(true);
        m_idle = idle;
        idle->m_record = record;
        SetText(idle, "<text>time", time);
        // Only a special time on its own fills the reward; with both flags set (3) the value is
        // left as the scene has it.
        if (m_flags == kFlagSpecial) setSpecialTimeInfo(idle, record);
        // The idle view is its own command target, so a tap no longer depends on this view, which
        // is gone by then.
        idle->setCommandTarget(idle, &cHotTimeUi::OnCommand);
    }
    if (!layer) return;
    if (CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, idleEffectSceneOf(m_flags))) {
        // The effect waits hidden for the length of the show animation, so it appears when the
        // idle view takes over.
        effect->setVisible(false);
        effect->runAction(gfx::Sequence::create(gfx::DelayTime::create(aniGetLength()), gfx::Show::create()));
        layer->addChild(effect, kIdleEffectZ);
    }
}

// Fills the reward in both views, so that the value does not change at the hand-over. The control
// names differ: the idle scene uses "<text>value" and "<layer>icon", the show scene "<_text>value"
// and "<_layer>icon". An idle scene without "<text>value" leaves both views as they are.
void cHotTimeUi::setSpecialTimeInfo(CCQ7UILayer* idle, const GAMEOVERUSERINFO* record) {
    if (!idle || !record || !idle->getControl("<text>value")) return;
    const SpecialReward reward = specialRewardOf(*record);
    if (reward.text.empty()) return;
    if (!reward.icon.empty()) {
        // The icon built into the idle scene is hidden only when another one replaces it; the
        // several-rewards text has no icon and keeps it.
        if (gfx::Node* icon = idle->getControl("<scene>icon")) icon->setVisible(false);
        cUtil::addCurrencyIcon(idle->getControl("<layer>icon"), reward.icon.c_str());
        cUtil::addCurrencyIcon(getControl("<_layer>icon"), reward.icon.c_str());
    }
    SetText(idle, "<text>value", reward.text);
    SetText(this, "<_text>value", reward.text);
}

void cHotTimeUi::viewBalloonInfo() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* scene = scenes ? static_cast<gfx::Node*>(scenes->getCurScene()) : nullptr;
    auto* result = scene ? dynamic_cast<cResult*>(scene->getChildByTag(kTagResult)) : nullptr;
    // Only rank indexes below 4 have a balloon.
    if (!result || result->getMyRankIndex() >= 4) return;
    gfx::Node* anchor = result->getControlByName("<layer>balloon_hot_time");
    const GAMEOVERUSERINFO* record = result->myRecord();
    if (!anchor || !record) return;
    std::vector<Bonus> entries;
    // Clamps the count to the 0 to 5 entries read from eventBonus: a count of 7 reads five
    // entries, a negative one reads none.
    const int count = record->nEventCount < 0 ? 0 : record->nEventCount > 5 ? 5 : record->nEventCount;
    for (int i = 0; i < count; ++i) entries.push_back({record->eventBonus[i][0], record->eventBonus[i][1]});
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    // A kind counts as listed only when the inventory has an event of that kind. Without an
    // inventory none is listed, the text stays empty and no balloon opens.
    const std::string text = balloonText(entries, [inventory](int kind) {
        cEventInfo* event = inventory ? inventory->GetEventInfoByKind(kind) : nullptr;
        return event != nullptr;
    });
    if (text.empty()) return;
    cSimpleBalloon::showWithNodeCustom(anchor, text.c_str(), kTagBalloon, kFile, "Hot_time_balloon", 1, 2, nullptr);
}

void cHotTimeUi::OnCommand(gfx::Node*, void* command) {
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kSoundClick)) return;
    // The balloon belongs to the hot time, so a badge with only the special flag (2) ignores the
    // tap.
    if (std::string(static_cast<const char*>(command)) == "<btn>hot_time" && (m_flags & kFlagHot)) viewBalloonInfo();
}
