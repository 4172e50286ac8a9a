// @file The accessory level-up popup and the level-up result popup.
#include "items/cMyItemAccEnchantPopups.h"

#include <string>

#include "core/cGlobal.h"
#include "data/ClientItemRecords.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "data/cSkillManager.h"
#include "host/engine/Actions.h"
#include "items/cExchangeSystem.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMyItemAccDetailPopup.h"
#include "items/cMyItemAccShared.h"
#include "net/cNet.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCActionNumbering.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cImgNumber.h"
#include "ui/cLayout.h"
#include "ui/cUiPopupLayer.h"

using accshared::Field;
using accshared::Show;
using accshared::Text;

namespace {

/// The owned accessory with its skill row; false when the skill tables, the item or its row are missing.
bool Lookup(int64_t ownedUid, cSkillItem*& item, const SKILL_UID_INFO*& row) {
    // Both outputs are written on every path, so callers need no reset. After false, `row` is null
    // but `item` may still be set, so neither should be used without checking the result.
    cInventory* inventory = accshared::Inventory();
    item = inventory && inventory->getSkillManager() ? inventory->GetSkillItem(ownedUid) : nullptr;
    row = item ? item->getSkillInfo() : nullptr;
    return row != nullptr;
}

// Gives 0 when there is no player, so any price above 0 then counts as too expensive.
int64_t PlayerGold() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* player = global ? global->GetMyPlayerInfo() : nullptr;
    return player ? player->GetHaveGold() : 0;
}

/// The view of an owned accessory (not a button), fitted into the host.
cLuckyItemInfoScene* PutItemView(gfx::Node* host, cSkillItem* item) {
    if (!host) return nullptr;
    // Removed before the new view is built, so a refill replaces the old view, and a failed
    // `InitLuckyItemInfo` leaves the host empty.
    host->removeChildByTag(accshared::kViewTag, true);
    cLuckyItemInfoScene* view = cLuckyItemInfoScene::node();
    if (!view || !view->InitLuckyItemInfo(item, nullptr, nullptr, -1, false)) return nullptr;
    view->UpdateSize(host->getContentSize(), false);
    host->addChild(view, 0, accshared::kViewTag);
    return view;
}

// A layout without the track is skipped silently.
void SetNumber(cQ7PopupLayer* popup, const char* track, int value) {
    if (cImgNumber* number = popup->getControlAsImgNumber(track)) number->SetText(std::to_string(value).c_str(), false);
}

}  // namespace

// --- level-up popup ---

bool cMyItemAccEnchantExePopup::init(int64_t& ownedUid) {
    if (!initWithMultiSceneOfFile(kFile, "Popup_Upgrade", true, 1)) return false;
    m_ownedUid = ownedUid;
    setTag(kTag);
    setCommandTarget(this, &cMyItemAccEnchantExePopup::OnCommand);
    // Must follow the uid assignment, as the fill looks the accessory up by it. The fill reports
    // nothing back: if the accessory is not found, the popup still opens with its layout unfilled.
    UpdateEnchantExePopup();
    return true;
}

// Run on opening and again by the result popup while copies remain for another level. Everything
// is read afresh, so after a level-up the same code shows the next step.
void cMyItemAccEnchantExePopup::UpdateEnchantExePopup() {
    cSkillItem* item = nullptr;
    const SKILL_UID_INFO* row = nullptr;
    stLUCKY_ITEM_CLIENT_INFO client{};
    if (!Lookup(m_ownedUid, item, row)) return;
    accshared::ClientInfo(item->getSkillUID(), client);
    const int skill = item->getSkillUID();
    const int level = item->getEnchantCount();
    std::string title = Text("mgi2210");
    STRINGUTIL::replace(title, "##ITEMNAME##", Text(Field(client.name)));
    accshared::SetText(this, "<text>title", title);
    PutItemView(getControl("<layer>acc"), item);
    std::string effect = Text("mg5791");
    STRINGUTIL::replace(effect, "##SKILLEFFECT##",
                        accshared::ValueText(Field(client.cKeyBenefit), skill, level + 1, true, *row));
    accshared::SetText(this, "<text>ItemExplanation", effect);
    SetNumber(this, "<_imgNum>level1", level);
    SetNumber(this, "<_imgNum>level2", level + 1);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // `n` picks the skill of the accessory, 0 for the main one and 1 for the second. Without the
    // global object each value is 0.
    auto value = [&](int lv, int n) { return global ? global->GetSkillValue(skill, lv, n) : 0; };
    auto rise = [&](int n) {
        std::string text = Text("mgi2212");
        // Shows the gain, not the new value: with 12 at level 3 and 15 at level 4 the token
        // becomes 3.
        STRINGUTIL::replace(text, "##LEVELUPSTAT##", value(level + 1, n) - value(level, n));
        return text;
    };
    accshared::SetText(this, "<text>num1", std::to_string(value(level, 0)));
    accshared::SetText(this, "<text>num2", rise(0));
    const bool dual = accshared::ValidType(row->skillDetail[1].skillType);
    // The second pair is filled only for a dual accessory, but its visibility is set in both
    // cases, so a single-skill one shows no leftover layout text.
    if (dual) {
        accshared::SetText(this, "<text>num3", std::to_string(value(level, 1)));
        accshared::SetText(this, "<text>num4", rise(1));
    }
    Show(this, "<text>num3", dual);
    Show(this, "<text>num4", dual);
    accshared::Loop(this, "<scene>arr01");
    UpdateEnchantCost();
}

// Kept apart from the level texts so that `refresh` can redo just the price, buttons, gauge and
// gold line. If it returns early, `m_cost` keeps its previous value.
void cMyItemAccEnchantExePopup::UpdateEnchantCost() {
    cSkillItem* item = nullptr;
    const SKILL_UID_INFO* row = nullptr;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global || !global->GetTarnelItemManager() || !Lookup(m_ownedUid, item, row)) return;
    const int32_t cost = item->getNeedUpgradeGold();
    cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>upgrade txt2"), 5, cost, false, "mgi2522",
                                               "mgi2521", true, false);
    cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>upgrade txt2_D"), 5, cost, false,
                                               "mgi2522", "mgi2523", true, false);
    const int64_t gold = PlayerGold();
    // Only gold decides which button shows, and an exact match is enough: 500 gold for a price of
    // 500 shows "<btn>Upgrade". The copies are checked later, when the button is pressed.
    if (gold < cost) {
        Show(this, "<btn>Upgrade", false);
        Show(this, "<btn>Upgrade_D", true);
    } else {
        accshared::Loop(this, "<_scene>btn_upgrade_eft");
        Show(this, "<btn>Upgrade", true);
        Show(this, "<btn>Upgrade_D", false);
    }
    // Kept for `OnCommand`, which checks the currency against the price last shown here.
    m_cost = cost;
    accshared::DrawStackGauge(this, item->getSkillItem(), item->getNextLevelCount(), row->MaxEnchantNum,
                              "Item_gauge1_s");
    std::string have = Text("mgi2173");
    STRINGUTIL::replace(have, "##CURRENTGOLD##", cUtil::NumToMoney(gold, -1, "_"));
    accshared::SetText(this, "<text>YouHave txt", have);
}

void cMyItemAccEnchantExePopup::refresh(eVantorDataType kind, void* /*data*/) {
    // Other kinds of change are ignored. The level and effect texts are not redone here.
    if (static_cast<int>(kind) == 10) UpdateEnchantCost();
}

void cMyItemAccEnchantExePopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Comes before everything else, so a press dropped by the delay neither passes its command on
    // nor sends a request.
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, accshared::kCommandDelayTag)) return;
    if (name == "<btn>close" || name == "<btn>x") {
        accshared::PassCommand(name, 7);
        closePopup();
        return;
    }
    // Both upgrade buttons go on to the checks below, so pressing the too-expensive one still
    // reaches the currency check. Any other command is only passed on.
    if (name != "<btn>Upgrade" && name != "<btn>Upgrade_D") {
        accshared::PassCommand(name, 0);
        return;
    }
    accshared::PassCommand(name, 0);
    // Uses the same currency number, 5, as the price labels. A failed check ends the press before
    // the sound and the request.
    if (!cUtil::checkCurrency(5, m_cost)) return;
    accshared::Sound(52);
    cSkillItem* item = nullptr;
    const SKILL_UID_INFO* row = nullptr;
    if (!Lookup(m_ownedUid, item, row)) return;
    const int needed = item->getNextLevelCount();
    cNet* net = cSingleton<cNet>::getInstance();
    // A need of 0 is refused explicitly, because any number of copies would satisfy the
    // comparison.
    if (needed != 0 && item->getHaveCount() >= needed) {
        // The request carries the level aimed at, not the present one: an accessory at level 3
        // sends 4. Nothing is changed on screen here; the result popup refills or closes this one.
        if (net) net->SendCS_SKILL_ITEM_ENHANCE(m_ownedUid, item->getEnchantCount() + 1);
    } else {
        accshared::Notice("mg4135");
    }
}

// --- result popup ---

bool cMyItemAccEnchantResultPopup::init(int64_t ownedUid) {
    cSkillItem* item = nullptr;
    const SKILL_UID_INFO* row = nullptr;
    // Looked up before the layout is loaded, so an accessory that is not found makes the creation
    // fail at once. The item read here already holds the new level.
    if (!Lookup(ownedUid, item, row)) return false;
    if (!initWithMultiSceneOfFile(kFile, "Upgrade_Complete_effect", true, 1)) return false;
    m_ownedUid = ownedUid;
    // Kept for `followOpenPopups`, which closes the level-up popup when no level is left.
    m_isMax = item->isMaxEnchant();
    setCommandTarget(this, &cMyItemAccEnchantResultPopup::OnCommand);
    Show(this, "<text>fuse notice", false);
    // The buttons are switched by scale: "<btn>OK2" is the one on show, while the other two are
    // shrunk to nothing.
    if (gfx::Node* ok2 = getControl("<btn>OK2")) ok2->setScale(1.0f);
    if (gfx::Node* fuse = getControl("<btn>Fuse")) fuse->setScale(0.0f);
    if (gfx::Node* ok = getControl("<btn>OK")) ok->setScale(0.0f);
    if (cLuckyItemInfoScene* view = PutItemView(getControl("<_layer>acc"), item)) {
        // Hidden for the first 0.3 s, then shown by the action, so the icon does not appear at
        // once with the popup.
        view->setVisible(false);
        view->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.3f), gfx::Show::create()));
    }
    stLUCKY_ITEM_CLIENT_INFO client{};
    accshared::ClientInfo(item->getSkillUID(), client);
    const int level = item->getEnchantCount();
    accshared::SetText(this, "<_text>Explanation",
                       accshared::ValueText(Field(client.cKeyBenefit), item->getSkillUID(), level, true, *row));
    accshared::PutIcon(getControl("<_layer>icon"), client);
    accshared::SetText(this, "<_text>Level1_1", accshared::DetailText(Field(client.summary), item->getSkillUID(), level,
                                                                      false, *row));
    // Starts with the level before the change: at new level 4 the text says 3 until
    // `DotoChangeEnchantLevelNum` writes 4. At level 0 or below there is no earlier level to name,
    // so the text is a blank.
    if (level <= 0) {
        accshared::SetText(this, "<_text>num_level", " ");
    } else {
        std::string before = Text("mgi2290");
        STRINGUTIL::replace(before, "##LEVELBEFORE##", level - 1);
        accshared::SetText(this, "<_text>num_level", before);
    }
    m_newLevel = level;
    // Held back until the level number changes; `DotoChangeEnchantLevelNum` shows these again.
    for (const char* track : {"<text>Explanation", "<text>Level1_1", "<text>complete"}) Show(this, track, false);
    // This sprite is never added to the popup. It only supplies the time of the "num_level_change"
    // mark, so the number changes in step with the animation. Without the sprite the delay is 0.
    CCQ7Sprite* timing = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "Upgrade_Complete_effect");
    m_levelDelay = timing ? timing->getScriptDelay("Upgrade_Complete_effect", "num_level_change") : 0.0f;
    // The action runs on the popup itself, so the captured `this` is the node that carries it.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(m_levelDelay),
                                    gfx::CallFunc::create([this]() { DotoChangeEnchantLevelNum(); })));
    accshared::Loop(this, "<_scene>eft_item_loop_B");
    accshared::Loop(this, "<_scene>eft_item_loop_F");
    const struct {
        const char* layer;
        const char* scene;
    } effects[] = {{"<_layer>eft_item_B", "Upgrade_Complete_eft_item_1_B"},
                   {"<_layer>eft_item_F", "Upgrade_Complete_eft_item_1_F"}};
    // One effect goes behind the accessory's host and one in front, each in its own layer. A
    // missing layer or sprite skips just that effect.
    for (const auto& effect : effects) {
        gfx::Node* host = getControl(effect.layer);
        CCQ7Sprite* sprite = host ? CCQ7Sprite::spriteMultiSceneWithFile(kFile, effect.scene) : nullptr;
        if (!sprite) continue;
        sprite->setVisible(false);
        host->addChild(sprite);
        // Playback starts in the callback, after the sprite is shown, so the 0.1 s wait does not
        // use up the first part of the animation.
        sprite->runAction(gfx::Sequence::create(gfx::DelayTime::create(0.1f), gfx::Show::create(),
                                                gfx::CallFunc::create([sprite]() { sprite->playAnimation(); })));
    }
    SetNumber(this, "<_imgNum>level1", level - 1);
    SetNumber(this, "<_imgNum>level2", level);
    // All but "<_scene>arr_green" come back when the level number changes; that one stays hidden.
    for (const char* track : {"<_scene>gauge_bg", "<_layer>gauge", "<_text>gauge_txt", "<_scene>arr_blue",
                              "<_scene>arr_green"})
        Show(this, track, false);
    // Needs `m_ownedUid` and `m_isMax`, so it comes after both are set.
    followOpenPopups();
    return true;
}

// Brings the popups beneath in line with the new level. Either may be absent: a failed cast just
// skips it.
void cMyItemAccEnchantResultPopup::followOpenPopups() {
    cUiPopupLayer* layer = accshared::PopupLayer();
    if (!layer) return;
    gfx::Node* open = layer->getChildByTag(cMyItemAccEnchantExePopup::kTag);
    if (auto* enchant = dynamic_cast<cMyItemAccEnchantExePopup*>(open)) {
        cSkillItem* item = nullptr;
        const SKILL_UID_INFO* row = nullptr;
        const bool found = Lookup(m_ownedUid, item, row);
        const int needed = found ? item->getNextLevelCount() : 0;
        // The level-up popup stays only if another level can be bought with the copies left: with
        // 10 needed, 12 left refills it and 2 left closes it. `!found` must be tested first, since
        // `item` may be null then.
        if (!found || m_isMax || item->getHaveCount() < needed || needed == 0) {
            enchant->closePopup();
        } else {
            enchant->UpdateEnchantExePopup();
        }
    }
    // Refilled whatever happened to the level-up popup, as its level, gauge and button depend on
    // the same item.
    if (auto* detail = dynamic_cast<cMyItemAccDetailPopup*>(layer->getChildByTag(cMyItemAccDetailPopup::kTag)))
        detail->SetMyItemAccDetailPopup();
}

void cMyItemAccEnchantResultPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!accshared::TakeCommand(name, 7)) return;
    if (name == "<btn>close" || name == "<btn>x" || name == "<btn>OK2" || name == "<btn>OK") closePopup();
}

void cMyItemAccEnchantResultPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    // Any other key stops here and does not reach the base class either.
    if (keyCode != 6) return;
    // Asked for before the base class handles the key. The timed level change makes the same call
    // at its end.
    if (cExchangeSystem* exchange = cSingleton<cExchangeSystem>::getInstance()) exchange->showNewRewardPopup();
    cQ7PopupLayer::onKeyReleased(keyCode, event);
}

// Runs once, `m_levelDelay` after opening, and turns the popup from the old level to the new one.
void cMyItemAccEnchantResultPopup::DotoChangeEnchantLevelNum() {
    std::string after = Text("mgi2291");
    STRINGUTIL::replace(after, "##LEVELAFTER##", m_newLevel);
    CCQ7Font* levelText = getControlAsCCQ7Font("<_text>num_level");
    // The style of the new text is applied before the text itself, since the label was set up with
    // "mgi2290" until now.
    if (levelText) cUtil::ChangeFontStyle(levelText, "mgi2291");
    accshared::SetText(this, "<_text>num_level", after);
    for (const char* track : {"<text>Explanation", "<text>Level1_1", "<text>complete", "<_scene>gauge_bg",
                              "<_layer>gauge", "<_text>gauge_txt", "<_scene>arr_blue"})
        Show(this, track, true);
    cSkillItem* item = nullptr;
    const SKILL_UID_INFO* row = nullptr;
    // Looked up again because time has passed since `init`. If the accessory is not found, only
    // the gauge and its effect are left out.
    if (Lookup(m_ownedUid, item, row)) {
        const int copies = item->getCurrentLevelCount();
        CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(kFile, "Upgrade_Complete_eft_gauge");
        // The effect is made before the gauge because its length times both the gauge and the
        // counting text, keeping the three in step. Without the effect the length is 0.
        const float length = effect ? effect->aniGetLength() : 0.0f;
        std::string text = Text("mgi2444");
        // Both tokens get the same count, so the gauge text names a completed stack: 10 copies
        // give 10 for each.
        STRINGUTIL::replace(text, "##ITEMSTACKNUM##", copies);
        STRINGUTIL::replace(text, "##UPGRADENUM##", copies);
        CCQ7Font* gaugeText = getControlAsCCQ7Font("<_text>gauge_txt");
        if (gfx::Node* gauge = getControl("<_layer>gauge"))
            cUtil::SetTokenGuage(gauge, "spr/gauge01.q7spr", "Item_gauge_m_1", gaugeText, 1.0f, 0.0f, text.c_str(),
                                 true, true, length, false);
        if (gaugeText)
            gaugeText->runAction(CCActionNumberingToWords::create(length, "mgi2444", "##ITEMSTACKNUM##",
                                                                  "##UPGRADENUM##", copies, copies, 0, copies));
        if (effect) {
            cLayout::addPositionByAnchor(effect, cLayout::eVerticalAnchor_Center);
            addChild(effect);
            effect->playAnimation();
        }
    }
    // Outside the lookup, so the reward popup is asked for even when the accessory was not found.
    if (cExchangeSystem* exchange = cSingleton<cExchangeSystem>::getInstance()) exchange->showNewRewardPopup();
}
