// @file The growth packages: tile, package popup and claim confirmation.
#include "shop/cGrowPackageItemView.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cMailBoxInfo.h"
#include "data/cPlayer.h"
#include "net/cNet.h"
#include "platform/cIAPManager.h"
#include "shop/ShopUi.h"
#include "shop/cPurchaseGuideView.h"
#include "shop/cShopPopUp.h"
#include "social/cMailBox.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/JSONCREATOR.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

using namespace shopui;

namespace {

constexpr const char* kPopupFile = "spr/lobby_bg_infor.q7spr";
// Used twice in `DirectReceiveEffect`: to find the waiting reward mail and to overwrite the log
// kind of the copied mail info.
constexpr int kGrowMailKind = 146;

cGlobal* Global() { return cSingleton<cGlobal>::sharedClass(); }
cDataFileManager* Tables() { return cSingleton<cDataFileManager>::getInstance(); }

// Answers an own copy of the package's reward steps, empty without tables. The map iterates in
// ascending key order, which both the tile's search for the next step and the numbering of the
// popup's layers depend on.
std::map<int, _stPackageItemReward> Steps(int packageId) {
    std::map<int, _stPackageItemReward> steps;
    if (cDataFileManager* tables = Tables()) tables->getPackageItemRewards(packageId, steps);
    return steps;
}

/// The step's reward amount grouped in thousands ("s2055"), "" without the reward row.
std::string RewardText(const _ITEM_INFO* reward) {
    return reward ? Replaced("s2055", "##CURRENCY##", Grouped(reward->itemValue)) : std::string();
}

// The names come from fixed-size fields, so `strnlen` bounds the read by the field's size in case
// a name fills it without a terminator. The table strings further down are read the same way.
void RewardPicture(gfx::Node* host, const _ITEM_INFO* reward) {
    if (!host || !reward) return;
    const std::string file = "spr/" + std::string(reward->imageFileName, strnlen(reward->imageFileName, sizeof(reward->imageFileName)));
    AddFittedAnimation(host, file, std::string(reward->imageSceneName, strnlen(reward->imageSceneName, sizeof(reward->imageSceneName))));
}

/// The product's currency code formatted with "%s"; trimmed and "USD" when empty for the tile.
std::string CurrencyCode(const cItemInfo& item, bool forTile) {
    std::string code = cIAPManager::GetCurrencyCodeToProductID(item.getOriginalProductId().c_str());
    if (!forTile) return code;
    const size_t first = code.find_first_not_of(" \t\r\n");
    // Cuts blanks from both ends: in " KRW " the first kept index is 1 and the last is 3, so
    // `substr(1, 3)` gives "KRW". A code of blanks only becomes empty and then turns into "USD".
    code = first == std::string::npos ? std::string() : code.substr(first, code.find_last_not_of(" \t\r\n") - first + 1);
    return code.empty() ? "USD" : code;
}

// Fills the "##code##" and "##price##" marks of a text. Only the tile asks for the trimmed code
// with its fallback; the popup's description takes the code as the purchase manager gives it.
std::string CodeAndPrice(const char* key, const cItemInfo& item, bool forTile) {
    Q7String text = Text(key);
    text.Replace("##code##", CurrencyCode(item, forTile).c_str());
    text.Replace("##price##", item.getProductPrice(true).c_str());
    return text.c_str();
}

// Finds the package popup by its tag in the current scene's popup layer. The claim confirmation
// uses this instead of keeping a pointer, so a package popup closed in the meantime is simply not
// found.
cGrowPackageItemView* OpenPackagePopup() {
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    return layer ? dynamic_cast<cGrowPackageItemView*>(layer->getChildByTag(cGrowPackageItemView::kTag)) : nullptr;
}

}  // namespace

// --- the tile ---

cShopGrow* cShopGrow::create(int packageId) {
    return gfx::init_autorelease(new (std::nothrow) cShopGrow(), [packageId](cShopGrow* tile) { return tile->init(packageId); });
}

// Fails without the package's UI row, but not for a missing layout. `m_item` has to be filled
// before `setButton`, which prints its price.
bool cShopGrow::init(int packageId) {
    m_packageId = packageId;
    cDataFileManager* tables = Tables();
    const _stGrowPackageUIInfo* ui = tables ? tables->getGrowPackageUIInfo(packageId) : nullptr;
    if (!ui) return false;
    m_building = true;
    const std::string file(ui->strStoreUISprName, strnlen(ui->strStoreUISprName, sizeof(ui->strStoreUISprName)));
    const std::string scene(ui->strStoreUIMultiScene, strnlen(ui->strStoreUIMultiScene, sizeof(ui->strStoreUIMultiScene)));
    // A tile whose layout is missing stays an empty tile.
    const bool named = file.size() > 6 && file.compare(file.size() - 6, 6, ".q7spr") == 0;
    // The bare name check comes first, so a name that fails it never reaches the file build. The
    // extension is added only when absent: "grow1" and "grow1.q7spr" both load "spr/grow1.q7spr".
    // The length test before it keeps `size() - 6` from wrapping round on short names.
    const bool built = JSONCREATOR::isBareFileName(file) &&
                       initWithMultiSceneOfFile(("spr/" + file + (named ? "" : ".q7spr")).c_str(), scene.c_str());
    m_building = false;
    if (!built && !cQ7UiLayer::init()) return false;
    if (const _ITEM_INFO* row = Global()->GetItemInfo(packageId)) m_item.setItemInfo(row, 0, 0);
    setBought();
    setButton();
    setCommandTarget(this, &cShopGrow::OnCommand);
    if (auto* loop = dynamic_cast<CCQ7Sprite*>(getControl("<_scene>00"))) loop->aniSetPlayLoop(true);
    return true;
}

// The price controls and the "buydone" controls exclude each other, both following
// `IsCanBuyPackage`. The new mark is independent of that and tells of a waiting reward of this
// package.
void cShopGrow::setButton() {
    SetText(this, "<_text>02", CodeAndPrice("mg3923", m_item, true));
    const bool buyable = Global()->IsCanBuyPackage(m_packageId, true);
    for (const char* control : {"<_scene>item_", "<_text>00", "<_btn>item_"}) Show(this, control, buyable);
    if (buyable) SetText(this, "<_text>00", m_item.getProductPrice(true));
    for (const char* control : {"<_btn>buydone", "<_text>buydone"}) Show(this, control, !buyable);
    Show(this, "<_scene>new", cUtil::isExistGrowthPackageReward(m_packageId));
}

// For an owned package the tile replaces its offer with the next reward to reach. Nothing changes
// while the package is not owned.
void cShopGrow::setBought() {
    cGlobal* global = Global();
    if (!global->IsHaveGrowPackage(m_packageId)) return;
    Show(this, "<_scene>item_1", false);
    Show(this, "<_scene>free", false);
    const std::map<int, _stPackageItemReward> steps = Steps(m_packageId);
    if (steps.empty()) return;
    const int level = global->GetMyLevel();
    // Starts from the last step, so a player past them all still sees one. The loop then takes the
    // first step strictly above the player's level: with steps at 10, 20 and 30, level 12 shows
    // 20, level 20 shows 30, and level 30 keeps the last.
    const _stPackageItemReward* shown = &steps.rbegin()->second;
    for (const auto& step : steps)
        if (step.second.level > level) {
            shown = &step.second;
            break;
        }
    gfx::Node* host = getControl("<_layer>List");
    const _ITEM_INFO* reward = global->GetItemInfo(shown->rewardId);
    if (!host || !reward) return;
    // The list is cleared only after the host and the reward row are known, so a missing row
    // leaves the previous content in place.
    host->removeAllChildrenWithCleanup(true);
    CCQ7UILayer* entry = CCQ7UILayer::simpleUI(kFile, "grow_big_list1");
    if (!entry) return;
    host->addChild(entry);
    SetText(entry, "<text>Lv", Replaced("mg1977", "##Level##", std::to_string(shown->level)));
    SetText(entry, "<text>dia", RewardText(reward));
    RewardPicture(entry->getControl("<layer>dia"), reward);
}

void cShopGrow::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    // The "buydone" button opens the popup too, because an owner claims the step rewards there.
    if (name == "<btn>item" || name == "<_btn>item_" || name == "<_btn>buydone") cGrowPackageItemView::show(m_packageId);
}

// --- the package popup ---

void cGrowPackageItemView::show(int packageId) {
    cCallTrace::recordCall("cGrowPackageItemView::show", std::to_string(packageId));
    cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
    cGrowPackageItemView* popup = layer ? create(packageId) : nullptr;
    if (!popup) return;
    layer->removeChildByTag(kTag, true);
    layer->addChild(popup, 0, kTag);
}

cGrowPackageItemView* cGrowPackageItemView::create(int packageId) {
    return gfx::init_autorelease(new (std::nothrow) cGrowPackageItemView(),
                                 [packageId](cGrowPackageItemView* made) { return made->init(packageId); });
}

// The order matters: `SetGrowthPackage` prints prices from `m_item`, and its last step looks up
// the purchase notice by tag, so both the item and the notice must exist before it runs.
bool cGrowPackageItemView::init(int packageId) {
    m_packageId = packageId;
    // initWithMultiSceneOfFile runs the layer's init itself; a missing layout gives an empty popup.
    if (!initWithMultiSceneOfFile(kPopupFile, "grow_package_popup_1", true, 1) && !init()) return false;
    if (const _ITEM_INFO* row = Global()->GetItemInfo(packageId)) m_item.setItemInfo(row, 0, 0);
    buildPurchaseGuideView();
    setCommandTarget(this, &cGrowPackageItemView::OnCommand);
    SetGrowthPackage();
    preventTouchOutside(true);
    return true;
}

// Places the steps by position: the first goes to "<layer>001", the second to "<layer>002". The
// methods that handle a single step compute its layer as step + 1 instead, so both ways meet only
// when steps are numbered 0, 1, 2 and so on without gaps. A missing layer still uses up its
// number.
void cGrowPackageItemView::SetGrowthPackage() {
    int k = 1;
    for (const auto& step : Steps(m_packageId)) {
        if (gfx::Node* host = getControl(STRINGUTIL::printed("<layer>%03d", k))) SetItemState(&step.second, host);
        ++k;
    }
    cDataFileManager* tables = Tables();
    if (const _stGrowPackageUIInfo* ui = tables ? tables->getGrowPackageUIInfo(m_packageId) : nullptr) {
        SetText(this, "<text>title", Text(std::string(ui->strTitleString1, strnlen(ui->strTitleString1, sizeof(ui->strTitleString1))).c_str()).c_str());
        SetText(this, "<text>sub",
                CodeAndPrice(std::string(ui->strDescString, strnlen(ui->strDescString, sizeof(ui->strDescString))).c_str(), m_item, false));
        if (auto* sale = dynamic_cast<CCQ7Sprite*>(getControl("<_scene>sale")))
            sale->setMultiSceneWithName(std::string(ui->strPercentSceneName, strnlen(ui->strPercentSceneName, sizeof(ui->strPercentSceneName))).c_str());
    }
    SetButtonState();
}

// Rebuilds one step's entry from the current player state, so it can be called again after a
// claim. Take an owned package, a step at level 10 and a player at 12: unclaimed, it shows the
// box, the new mark, the effect and an enabled button; once received, the box with its check and a
// disabled button.
void cGrowPackageItemView::SetItemState(const _stPackageItemReward* row, gfx::Node* host) {
    if (!row || !host) return;
    host->removeAllChildrenWithCleanup(true);
    cGlobal* global = Global();
    const bool received = global->IsReceivedGrowPackageReward(m_packageId, row->step);
    // The purchase's own step (level 0 or below) comes with the purchase: never claimable here.
    const bool purchaseStep = row->level <= 0;
    bool claimable = !purchaseStep && global->IsHaveGrowPackage(m_packageId) && global->GetMyLevel() >= row->level;
    CCQ7UILayer* entry = CCQ7UILayer::simpleUI(kPopupFile, "grow_package_btn_1");
    if (!entry) return;
    entry->setCommandTarget(this, &cGrowPackageItemView::OnCommand);
    // The step doubles as the entry's tag, by which `getStepEntry` finds it again.
    host->addChild(entry, 0, row->step);
    Show(entry, "<scene>dark", false);
    SetText(entry, "<text>level", purchaseStep ? std::string(Text("mg3404").c_str())
                                               : Replaced("mg1977", "##Level##", std::to_string(row->level)));
    if (const _ITEM_INFO* reward = global->GetItemInfo(row->rewardId)) {
        SetText(entry, "<text>reward", RewardText(reward));
        RewardPicture(entry->getControl("<layer>reward"), reward);
    }
    Show(entry, "<scene>check", received);
    // The box needs the level condition alone, so it is set before the next line narrows
    // `claimable` to rewards not yet received.
    Show(entry, "<scene>checkbox", received || claimable);
    claimable = claimable && !received;
    Show(entry, "<scene>new", claimable);
    EnableButton(entry, "<btn>Receive", claimable);
    // `OnCommand` serves the buttons of all entries and reads the step back from the sender's user
    // value.
    if (gfx::Node* button = entry->getControl("<btn>Receive")) button->setUserValue(row->step);
    if (claimable)
        if (gfx::Node* effect = entry->getControl("<_layer>eft"))
            if (CCQ7Sprite* loop = CCQ7Sprite::spriteMultiSceneWithFile(kPopupFile, "grow_package_btn_eft"))
                cUtil::playSpriteAnimationToLoop(effect, loop);
}

// Step 2 is looked up in "<layer>003" as the child tagged 2. The saturating addition keeps the
// largest step value from overflowing. Answers null when the layer or the entry is missing.
CCQ7UILayer* cGrowPackageItemView::getStepEntry(int step) const {
    gfx::Node* host = getControl(STRINGUTIL::printed("<layer>%03d", SaturatingAdd32(step, 1)));
    return host ? dynamic_cast<CCQ7UILayer*>(host->getChildByTag(step)) : nullptr;
}

// Switches the buy button, the sale picture and the purchase notice together, so the notice shows
// only while there is something to buy.
void cGrowPackageItemView::SetButtonState() {
    const bool buyable = Global()->IsCanBuyPackage(m_packageId, true);
    setPurchaseGuideView(buyable);
    Show(this, "<scene>buy_d", !buyable);
    Show(this, "<_scene>sale", buyable);
    Show(this, "<btn>buy", buyable);
    if (buyable) SetText(this, "<_text>buy", m_item.getProductPrice(true));
}

void cGrowPackageItemView::buildPurchaseGuideView() { AddPurchaseGuideView(this); }

void cGrowPackageItemView::setPurchaseGuideView(bool show) {
    // The notice may be absent, which is why it is looked up and cast each time. It shows only if
    // asked for, not suppressed by `IgnoreWithdrawalNotice`, and still the active one.
    if (auto* notice = dynamic_cast<cPurchaseGuideView*>(getChildByTag(cPurchaseGuideView::kTag)))
        notice->setVisible(show && !IgnoreWithdrawalNotice() && cPurchaseGuideView::isActiveObject(notice));
}

// Receives the commands of the popup and of its step entries. Receive only opens the confirmation;
// the request goes out once that is accepted.
void cGrowPackageItemView::OnCommand(gfx::Node* sender, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>cancel") {
        // The notice is unregistered while this popup is still open, before `closePopup` takes it
        // down.
        cPurchaseGuideView::unregisterNoticeOf(this);
        closePopup(nullptr);
    } else if (name == "<btn>buy") {
        // Asked again at the click, because the button keeps the state it had when last drawn.
        if (Global()->IsCanBuyPackage(m_packageId, true)) cShopPopUp::show(4, m_item, cShopPopUp::kTag, 1);
    } else if (name == "<btn>Receive" && sender) {
        cUiPopupLayer* layer = cSingleton<cSceneManager>::sharedClass()->getCurScenePopupLayer();
        cGrowthItemReceivedPopup* question =
            layer ? cGrowthItemReceivedPopup::create(m_packageId, static_cast<int>(sender->getUserValue())) : nullptr;
        if (question) layer->addChild(question);
    }
}

// Sends the claim with level and reward taken from the table row; a step without a row sends
// nothing. The entry is not touched here and is redrawn by `onStepReceived`.
void cGrowPackageItemView::ReceiveReward(int step) {
    cDataFileManager* tables = Tables();
    const _stPackageItemReward* row = tables ? tables->getPackageItemRewrad(m_packageId, step) : nullptr;
    if (row) cSingleton<cNet>::sharedClass()->SendCS_GROWTH_ITEM_REWARD(m_packageId, step, row->level, row->rewardId);
}

// Hands the centre of the step's layer to the mail effect as its starting point. A layer of 200 by
// 80 gives the local point (100, 40), converted to world space because the effect is not placed
// inside this layer.
void cGrowPackageItemView::ReceiveRewardPosion(int step) {
    cCallTrace::recordCall("cGrowPackageItemView::ReceiveRewardPosion", std::to_string(step));
    gfx::Node* host = getControl(STRINGUTIL::printed("<layer>%03d", SaturatingAdd32(step, 1)));
    if (!host) return;
    const gfx::Size size = host->getContentSize();
    cNavigationSystem::sharedClass()->SetStartPosMailReceiveEft(host->convertToWorldSpace(gfx::Vec2(size.width / 2, size.height / 2)));
}

// Redraws only the claimed step, or the whole popup when its row is not found. The entry takes its
// check from `IsReceivedGrowPackageReward`, so the claim must be recorded in the global state
// before this is called.
void cGrowPackageItemView::onStepReceived(int step) {
    ReceiveRewardPosion(step);
    cDataFileManager* tables = Tables();
    const _stPackageItemReward* row = tables ? tables->getPackageItemRewrad(m_packageId, step) : nullptr;
    if (row) SetItemState(row, getControl(STRINGUTIL::printed("<layer>%03d", SaturatingAdd32(step, 1))));
    else SetGrowthPackage();
}

// Takes the waiting growth reward out of the navigation system and copies its mail info into the
// global state. An id of -1 means none is waiting. If the mailbox lacks the mail, the global info
// keeps its former value.
void cGrowPackageItemView::DirectReceiveEffect(gfx::Node*) {
    cNavigationSystem* navigation = cNavigationSystem::sharedClass();
    const int64_t mailUid = navigation->GetDirectRewardVectorForMailUID(0, kGrowMailKind);
    if (mailUid == -1) return;
    navigation->RecieveDirectRewardVector(mailUid);
    if (cMailBoxInfo* mail = cMailBox::sharedClass()->getMailBoxInfo(mailUid)) {
        cGlobal* global = Global();
        global->m_stDirectGetMailBoxInfo = *mail->GetInfo();
        global->m_stDirectGetMailBoxInfo.logkind = kGrowMailKind;
    }
}

// --- the claim confirmation ---

cGrowthItemReceivedPopup* cGrowthItemReceivedPopup::create(int packageId, int step) {
    return gfx::init_autorelease(new (std::nothrow) cGrowthItemReceivedPopup(),
                                 [=](cGrowthItemReceivedPopup* made) { return made->init(packageId, step); });
}

// The step's row is checked before the layout is loaded, so an unknown step yields no popup at
// all. A missing reward row is tolerated: the icon gets -1 for type and value, and the name stays
// empty.
bool cGrowthItemReceivedPopup::init(int packageId, int step) {
    cDataFileManager* tables = Tables();
    const _stPackageItemReward* row = tables ? tables->getPackageItemRewrad(packageId, step) : nullptr;
    if (!row) return false;
    if (!initWithMultiSceneOfFile("spr/pop_store.q7spr", "reward_pop01", true, 1) && !init()) return false;
    m_packageId = packageId;
    m_step = step;
    preventTouchOutside(true);
    setCommandTarget(this, &cGrowthItemReceivedPopup::OnCommand);
    SetText(this, "<text>title", Replaced("mg5810", "##GrowthLevel##", std::to_string(row->level)));
    const _ITEM_INFO* reward = Global()->GetItemInfo(row->rewardId);
    if (gfx::Node* icon = getControl("<layer>Item"))
        cUtil::AddIconImage(icon, 0, row->rewardId, -1, reward ? reward->currencyType : -1, reward ? reward->itemValue : -1, false);
    SetText(this, "<text>name", RewardText(reward));
    SetText(this, "<text>explain", Text("mg5811").c_str());
    Show(this, "<btn>Go", false);
    return true;
}

// Accepting sends the claim through the package popup open at that moment. If it has been closed,
// nothing is sent and the confirmation just closes.
void cGrowthItemReceivedPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = Name(command);
    if (CommandDelayed()) return;
    ToTutorial(name);
    Sound(SE_BTNCLICK);
    if (name == "<btn>Send") {
        if (cGrowPackageItemView* package = OpenPackagePopup()) package->ReceiveReward(m_step);
        closePopup(nullptr);
    } else if (name == "<btn>close") {
        closePopup(nullptr);
    }
}
