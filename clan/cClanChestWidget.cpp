// @file The golden-key chest figures and the clan home's chest widget.
#include "clan/cClanChestWidget.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanHomeScene.h"
#include "clan/cClanInfoMePopup.h"
#include "core/ServerClock.h"
#include "data/cDataFileManager.h"
#include "data/cEventInfo.h"
#include "data/cInventory.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "lobby/cGNBManager.h"
#include "net/cNet.h"
#include "text/SaturatingMath.h"
#include "ui/CCActionNumbering.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteActions.h"
#include "ui/cLayout.h"
#include "ui/create_func.h"

namespace clanchest {

namespace {

// Turns a clan's key count into a chest level and gauge fill, and shows them on the clan home with
// a timer, state messages and an animated count. setData draws the resting state without the last
// game's keys; startKeyAppearAnimation then takes those keys and plays effects whose end callbacks
// lead to addGoldenKey. That plans the whole fill as one action sequence, whose callbacks move
// m_keysShown and m_keysPending forward, so the plan and the callbacks must split the keys over
// the levels in the same way.
constexpr int kGoldenKeyEventKind = 143;

cDataFileManager* Tables() { return cSingleton<cDataFileManager>::getInstance(); }

}  // namespace

// Clamps instead of cutting off bits: 3,000,000,000 keys become 2,147,483,647, where a plain cast
// would turn negative.
int32_t Keys32(int64_t keys) { return static_cast<int32_t>(std::clamp<int64_t>(keys, INT32_MIN, INT32_MAX)); }

// Reads two table rows, the one the count reaches and the one a level higher. With rows at 100 and
// 300 keys, a count of 150 gives base 100, next 300 and fill 50 / 200 = 0.25. Callers must test
// row first, since without it the other fields keep their defaults.
Figures FiguresOf(int group, int keys) {
    Figures figures;
    cDataFileManager* tables = Tables();
    figures.row = tables ? tables->GetFamilyChestInfoByCount(group, keys) : nullptr;
    if (!figures.row) return figures;
    figures.level = figures.row->nChan_Chst_Level;
    figures.base = figures.row->nTotal_Key_num;
    figures.top = figures.level == tables->GetFamilyChestMaxLevel(group);
    if (figures.top) {
        figures.fill = 1.0f;
        return figures;
    }
    const stFAMILYCHESTINFO* next = tables->GetFamilyChestInfoByLevel(group, figures.level + 1);
    figures.next = next ? next->nTotal_Key_num : 0;
    // Widened to 64 bits before subtracting, so two int values cannot overflow. With an equal or
    // missing next row the span stays below 1, nothing is divided and the fill stays 0.
    const int64_t span = int64_t{figures.next} - figures.base;
    if (span >= 1)
        figures.fill = std::min(1.0f, static_cast<float>(int64_t{keys} - figures.base) / static_cast<float>(span));
    return figures;
}

const cEventInfo* Event() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    return inventory ? inventory->GetEventInfoByKind(kGoldenKeyEventKind) : nullptr;
}

int32_t Group(const cEventInfo& event) { return event.getEventInfo().nValue1; }

const std::vector<_stFamilyGetChestKeyData>& ChestKeyRows(const cDataFileManager& tables) {
    // The rows are a protected member of the tables; this reads them in place.
    struct Rows : cDataFileManager {
        // A pointer to member named through the derived struct passes the access check, yet its
        // type belongs to cDataFileManager, so it applies to the given tables without a cast.
        static const std::vector<_stFamilyGetChestKeyData>& of(const cDataFileManager& t) {
            return t.*(&Rows::m_vecFamilyGetChestKey);
        }
    };
    return Rows::of(tables);
}

int32_t ClanKeys(const stFAMILY_INFO& clan, const cEventInfo& event) {
    return clan.GoldenKey_EventSeq == event.getEventSeq() ? Keys32(clan.GoldenKey) : 0;
}

void Claim() {
    cClanManager* clans = cSingleton<cClanManager>::getInstance();
    const cEventInfo* event = Event();
    // The phase is checked here as well as at the button, because it can end while the button is
    // still shown.
    if (!clans || !event || !clans->isGoldenKeyGatherTime()) return;
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_EVENT_REWARD_SELF(event->getEventSeq());
    if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->setDirectEventReciveSeq(event->getEventSeq());
}

}  // namespace clanchest

namespace {

using namespace clanui;
using clanchest::Figures;

constexpr char kTickKey[] = "chest.tick";
constexpr char kGaugeScene[] = "Item_gauge_m_1_u";
constexpr char kGaugeFile[] = "spr/gauge01.q7spr";
constexpr int kHomeEffectZ = 103;

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }

void ShowIcon(CCQ7UILayer* layer, const char* name, int cube) {
    gfx::Node* host = layer->getControl(name);
    if (!host) return;
    host->removeAllChildren();
    cUtil::AddIconImage(host, -1, cube, -1, -1, 0, false);
}

std::string LevelText(int level, int max) {
    std::string text = Text("mgi11033");
    STRINGUTIL::replace(text, "##CURRENTBOXLV##", std::to_string(level));
    STRINGUTIL::replace(text, "##MAXBOXLV##", std::to_string(max));
    return text;
}

std::string Money(int64_t n) { return cUtil::NumToMoney(n, -1, "_"); }

}  // namespace

cClanChestWidget* cClanChestWidget::node() { return create_func<cClanChestWidget>::create(); }

// The tick callback captures this, so it must not outlive the widget.
cClanChestWidget::~cClanChestWidget() { unscheduleAllCallbacks(); }

bool cClanChestWidget::init() {
    // The layout's build runs init again: that inner call is the base's.
    if (m_building) return CCQ7UILayerEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "clan_chest");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cClanChestWidget::onChestCommand);
    cLayout::addPositionByAnchor(this, cLayout::eVerticalAnchor_Center);
    return true;
}

// Counts within the level, not in total: 150 keys between thresholds 100 and 300 read as 50 of
// 200. The top level has no target and gets a fixed text.
std::string cClanChestWidget::gaugeText(const Figures& figures, int keys) const {
    if (figures.top) return Text("mg4179");
    std::string text = Text("mgi11034");
    STRINGUTIL::replace(text, "##CURRENTKEYCNT##", Money(figures.inLevel(keys)));
    STRINGUTIL::replace(text, "##LEVELUPKEYCNT##", Money(figures.ofLevel()));
    return text;
}

void cClanChestWidget::setData() {
    // Stops the earlier timer first: calls can repeat, and without an event no tick may be left
    // running.
    unscheduleAllCallbacks();
    const cEventInfo* event = clanchest::Event();
    if (!event) return;
    cClanManager* clans = Clans();
    const int group = clanchest::Group(*event);
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    const int max = tables ? tables->GetFamilyChestMaxLevel(group) : 0;
    int64_t earned = clans->getGameChestKeyReward();
    // Only state 0 holds the last game's keys back for the animation. In the other states the
    // separate sum is dropped, so the clan's full count shows and a later animation has nothing to
    // add.
    if (clans->GetGoldenKeyEventState() != 0) {
        earned = 0;
        clans->setGameChestKeyReward(0);
    }
    // With 1200 keys in the clan and 200 of them just won, 1000 are shown now and the animation
    // counts up to 1200.
    const stFAMILY_INFO& clan = clans->getFamilyInfo();
    // Not below 0: more keys won than the clan holds still shows the chest (the animation starts from 0 too).
    const int32_t keys = clan.GoldenKey_EventSeq == event->getEventSeq()
                             ? std::max(clanchest::Keys32(clan.GoldenKey - clanchest::Keys32(earned)), 0)
                             : 0;
    const Figures figures = clanchest::FiguresOf(group, keys);
    if (!figures.row) return;
    ShowIcon(this, "<_layer>chest_img", figures.row->nCube_Reward_ID);
    SetText(this, "<text>num1", LevelText(figures.level, max));
    if (gfx::Node* gauge = getControl("<layer>gauge")) {
        const std::string text = gaugeText(figures, keys);
        SetText(this, "<text>gauge_1", text);
        // A gauge already built keeps its fill. addGoldenKey sets the pointer back to null when it
        // removes the gauge's children.
        if (!m_keyGauge)
            m_keyGauge = cUtil::SetTokenGuage(gauge, kGaugeFile, kGaugeScene, nullptr, 0.0f, figures.fill, text.c_str(),
                                              true, false, 0.2f, false);
    }
    onTick(0);
    if (SecondsUntil(event->getRecordEndTime(), ServerTimeNow()) > 0)
        schedule([this](float dt) { onTick(dt); }, kTickSeconds, kTickKey);
    // Has to come after the gauge text above, since a state message goes into the same text
    // control and replaces it.
    UpdateReceive();
}

void cClanChestWidget::onTick(float) {
    const cEventInfo* event = clanchest::Event();
    if (!event) return;
    const int64_t left = SecondsUntil(event->getRecordEndTime(), ServerTimeNow());
    Q7String text(Text("mgi11064").c_str());
    cUtil::GetTimeStr_DISPLAYTIME(left, &text);
    SetText(this, "<_text>time", text.c_str());
    SetVisible(this, "<_text>time", left > 0);
    cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
    if (left > 0) {
        const bool gathering = Clans()->isGoldenKeyGatherTime();
        // While the event runs, the controls are refreshed only when the gathering phase changes;
        // otherwise the tick ends after the time text.
        if (m_gatherTime == gathering) return;
        UpdateReceive();
        m_gatherTime = gathering;
    } else {
        unschedule(kTickKey);
        UpdateReceive();
    }
    if (bars) bars->updateNew();
}

// State 0 shows the gauge with its text, state 3 the open button without text, and states 1, 2, 4
// and 5 a message in the gauge's text control. Any other state hides all of these.
void cClanChestWidget::UpdateReceive() {
    const int state = Clans()->GetGoldenKeyEventState();
    static const char* const kMessages[] = {nullptr, "mg11246", "mg11259", nullptr, "mg11251", "mg11249"};
    const bool gauge = state == 0;
    for (const char* name : {"<scene>gauge_bg", "<layer>gauge", "<scene>icon"}) SetVisible(this, name, gauge);
    const char* message = state >= 1 && state <= 5 ? kMessages[state] : nullptr;
    SetVisible(this, "<text>gauge_1", gauge || message);
    if (message) SetText(this, "<text>gauge_1", Text(message));
    SetVisible(this, "<btn>open", state == 3);
    if (state == 3) SetText(this, "<_text>open", Text("mg11177"));
}

void cClanChestWidget::onChestCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text) return;
    if (std::strcmp(text, "<btn>chest_blank") == 0)
        ShowOnPopupLayer(create_func<cClanInfoMePopup>::create(cClanInfoTabPopup::kTabReward), tagClanInfoMePopup);
    else if (std::strcmp(text, "<btn>open") == 0)
        clanchest::Claim();
}

// --- key animation ---

void cClanChestWidget::playHomeEffect(const char* scene, void (cClanChestWidget::*end)(gfx::Node*)) {
    CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, scene);
    if (!effect) return;
    effect->stopAnimation();
    effect->aniSetPlayLoop(false);
    effect->setVolatilize(true);
    // Set before playing starts, so that even a very short effect finds its end handler in place.
    if (end) effect->playEndTarget(this, end);
    effect->playAnimation();
    if (cClanHomeScene* home = cClanHomeScene::getShown()) {
        home->addChild(effect, kHomeEffectZ, tagClanKeyAppearEffect);
        cLayout::addPositionByAnchor(effect, cLayout::eVerticalAnchor_Center);
    }
}

void cClanChestWidget::startKeyAppearAnimation() {
    playHomeEffect("key_appear_eft", &cClanChestWidget::onKeyAppearAnimationFinished);
    cClanManager* clans = Clans();
    // Takes the keys over and clears the shared sum, so they are added once and the next setData
    // shows the full count. setData has to run before this, as it subtracts the same sum.
    m_keysToAdd = clanchest::Keys32(clans->getGameChestKeyReward());
    clans->setGameChestKeyReward(0);
}

void cClanChestWidget::onKeyAppearAnimationFinished(gfx::Node*) { startFlyingKeyAnimation(); }

void cClanChestWidget::startFlyingKeyAnimation() {
    playHomeEffect("gauge_eft_1", &cClanChestWidget::onFlyingKeyAnimationFinished);
}

void cClanChestWidget::onFlyingKeyAnimationFinished(gfx::Node*) {
    addGoldenKey(m_keysToAdd);
    startKeyHeartbeatAnimation();
}

void cClanChestWidget::startKeyHeartbeatAnimation() { playHomeEffect("gauge_eft_2", nullptr); }

// Works backwards from the clan's count, which already includes the new keys: 150 held and 100 new
// start the gauge at 50. The plan is complete before any step of it runs.
void cClanChestWidget::addGoldenKey(int keys) {
    const cEventInfo* event = clanchest::Event();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!event || !tables) return;
    const int group = clanchest::Group(*event);
    const int32_t total = clanchest::Keys32(Clans()->getFamilyInfo().GoldenKey);
    m_keysShown = std::max(clanchest::Keys32(int64_t{total} - keys), 0);
    m_keysPending = keys;
    gfx::Node* gauge = getControl("<layer>gauge");
    if (!gauge) return;
    gauge->removeAllChildren();
    m_keyGauge = nullptr;

    // The planned steps: fills, jumps and the callbacks between them.
    std::vector<gfx::FiniteTimeAction*> steps;
    auto call = [this, &steps](void (cClanChestWidget::*member)()) {
        steps.push_back(gfx::CallFunc::create([this, member] { (this->*member)(); }));
    };
    const stFAMILYCHESTINFO* row = tables->GetFamilyChestInfoByCount(group, m_keysShown);
    int64_t reached = m_keysShown;
    int64_t rest = keys;
    bool first = true;
    // One pass per level. With thresholds 0, 100 and 300, a start at 50 and 100 new keys, the
    // first pass uses 50 keys to fill to 1.0 and drops to 0; the second puts the other 50 into a
    // span of 200 and stops at 0.25.
    while (row) {
        const stFAMILYCHESTINFO* next = tables->GetFamilyChestInfoByLevel(group, row->nChan_Chst_Level + 1);
        if (!next) {
            steps.push_back(CCQ7ActPlayRatioTo::create(0.0f, 1.0f));
            call(&cClanChestWidget::onProgressFinished);
            break;
        }
        // Only the first level can be partly full; later ones are entered at their threshold.
        const int64_t in = first ? std::max<int64_t>(int64_t{m_keysShown} - row->nTotal_Key_num, 0) : 0;
        const int64_t span = int64_t{next->nTotal_Key_num} - row->nTotal_Key_num;
        first = false;
        if (span < 1) {
            call(&cClanChestWidget::onProgressFinished);
            break;
        }
        // Keys that exactly complete a level fail this test, so the level is filled; the next pass
        // then has rest 0 and only finishes, leaving the new level empty.
        if (rest < span - in) {
            if (rest > 0) {
                call(&cClanChestWidget::onProgressStart);
                steps.push_back(CCQ7ActPlayRatioTo::create(
                    kFillSeconds, static_cast<float>(reached + rest - row->nTotal_Key_num) / static_cast<float>(span)));
            }
            call(&cClanChestWidget::onProgressFinished);
            break;
        }
        reached += span - in;
        call(&cClanChestWidget::onProgressStart);
        steps.push_back(CCQ7ActPlayRatioTo::create(kFillSeconds, 1.0f));
        call(&cClanChestWidget::onProgressMaximum);
        steps.push_back(CCQ7ActPlayRatioTo::create(0.0f, 0.0f));
        call(&cClanChestWidget::onProgressReset);
        rest -= span - in;
        row = next;
    }

    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(kGaugeFile, kGaugeScene);
    if (!sprite) return;
    gauge->addChild(sprite, 2, tagClanGoldenKeyGauge);
    sprite->stopAllActions();
    sprite->stopAnimation();
    const gfx::Rect bound = sprite->getScriptRect(sprite->aniGetDrawingNo(), "<bound>");
    const gfx::Size size = gauge->getContentSize();
    // Stretches the drawn bound to the control: a bound 200 wide in a gauge 300 wide gives 1.5. An
    // empty bound keeps its scale.
    if (bound.size.width > 0) sprite->setScaleX(size.width / bound.size.width);
    if (bound.size.height > 0) sprite->setScaleY(size.height / bound.size.height);
    const Figures start = clanchest::FiguresOf(group, m_keysShown);
    sprite->aniSetProgressRatio(start.row && start.next > 0 ? start.fill : 0.0f);
    if (!steps.empty()) sprite->runAction(gfx::Sequence::create(steps));
}

// Works out one fill's share at run time with the plan's limits: 50 shown and 100 pending in a
// level of 100 give an add of 50. The number runs as long as the bar.
void cClanChestWidget::onProgressStart() {
    const cEventInfo* event = clanchest::Event();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!event || !tables) return;
    const int group = clanchest::Group(*event);
    const stFAMILYCHESTINFO* row = tables->GetFamilyChestInfoByCount(group, m_keysShown);
    const stFAMILYCHESTINFO* next = row ? tables->GetFamilyChestInfoByLevel(group, row->nChan_Chst_Level + 1) : nullptr;
    if (!next) return;
    const int32_t in = m_keysShown - row->nTotal_Key_num;
    const int32_t span = next->nTotal_Key_num - row->nTotal_Key_num;
    const int32_t add = std::min(m_keysPending, span - in);
    if (auto* text = getControlAsCCQ7Font("<text>gauge_1"))
        text->runAction(CCActionNumberingToWords::create(kFillSeconds, "mgi11034", "##CURRENTKEYCNT##",
                                                         "##LEVELUPKEYCNT##", in, span, in + add, span));
    // Moved on at the start of the fill, not its end, so the reset callback already finds the new
    // level's threshold here. This happens without the text control too, as later fills start from
    // these counts.
    m_keysShown += add;
    m_keysPending -= add;
}

void cClanChestWidget::onProgressMaximum() { startLevelUpAnimation(); }

void cClanChestWidget::startLevelUpAnimation() {
    CCQ7AnimationUILayerEx* effect = CCQ7AnimationUILayerEx::simpleUI(kFile, "chest_lvup_eft");
    if (!effect) return;
    effect->stopAnimation();
    effect->aniSetPlayLoop(false);
    effect->setVolatilize(true);
    effect->playAnimation();
    addChild(effect);
}

void cClanChestWidget::onProgressReset() {
    if (const cEventInfo* event = clanchest::Event()) updateChest(clanchest::Group(*event), m_keysShown);
}

// Ends on the clan's count at this moment instead of m_keysShown, so a count that changed during
// the animation shows too.
void cClanChestWidget::onProgressFinished() {
    if (const cEventInfo* event = clanchest::Event())
        updateChest(clanchest::Group(*event), clanchest::Keys32(Clans()->getFamilyInfo().GoldenKey));
}

void cClanChestWidget::updateChest(int group, int keys) {
    const Figures figures = clanchest::FiguresOf(group, keys);
    if (!figures.row) return;
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    ShowIcon(this, "<_layer>chest_img", figures.row->nCube_Reward_ID);
    SetText(this, "<text>num1", LevelText(figures.level, tables ? tables->GetFamilyChestMaxLevel(group) : 0));
    const std::string text = figures.top || figures.next > 0 ? gaugeText(figures, keys) : std::string();
    if (CCQ7Font* font = getControlAsCCQ7Font("<text>gauge_1")) {
        // A number animation still running would write over the new text.
        font->stopAllActions();
        font->setText(text.c_str());
    }
}
