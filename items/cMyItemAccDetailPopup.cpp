// @file The accessory detail popup.
#include "items/cMyItemAccDetailPopup.h"

#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cSkillItem.h"
#include "data/cSkillManager.h"
#include "items/cLuckyItemInfoScene.h"
#include "items/cMyItemAccEnchantPopups.h"
#include "items/cMyItemAccShared.h"
#include "progress/cCollectionBalloon.h"
#include "progress/cNotice.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"

using accshared::Field;
using accshared::Show;
using accshared::Text;

namespace {

// Looks the accessory up anew on each call, so no method keeps a `cSkillItem` pointer between
// fills or presses. A uid of 0 or less means not owned and gives null without a search, as does a
// missing inventory.
cSkillItem* Owned(int64_t ownedUid) {
    cInventory* inventory = accshared::Inventory();
    return inventory && ownedUid > 0 ? inventory->GetSkillItem(ownedUid) : nullptr;
}

/// Replaces the view of the host (tag 619) by a new one; null when none could be made.
cLuckyItemInfoScene* PutView(gfx::Node* host, cSkillItem* item, int skillUid) {
    if (!host) return nullptr;
    // The host holds one view under this tag. It goes before the new one is made, so a refill
    // never stacks two views, and a failure further down leaves the host empty.
    host->removeChildByTag(accshared::kViewTag, true);
    cLuckyItemInfoScene* view = cLuckyItemInfoScene::node();
    if (!view) return nullptr;
    // An owned accessory is drawn from its item, with its enchant count. One that is not owned has
    // only its skill uid to draw from.
    if (item) {
        view->InitLuckyItemInfo(item, nullptr, nullptr, -1, false);
        view->SetEnhanceMode(true, item->getEnchantCount(), nullptr, nullptr);
        view->SetCollection();
    } else if (skillUid > 0) {
        view->InitLuckyItemInfo(skillUid, nullptr, nullptr, -1, false);
    } else {
        return nullptr;
    }
    view->UpdateSize(host->getContentSize(), false);
    host->addChild(view, 0, accshared::kViewTag);
    return view;
}

}  // namespace

bool cMyItemAccDetailPopup::init(int64_t ownedUid, int skillUid, bool notFoundView, bool showUpgrade) {
    cUiPopupLayer* layer = accshared::PopupLayer();
    // The open detail popup is removed before any check, so it is gone even when this one then
    // fails to build.
    if (layer) layer->removeChildByTag(kTag, true);
    if (!accshared::Inventory() || !initWithMultiSceneOfFile(kFile, "Popup_acc_info_1", true, 1)) return false;
    setTag(kTag);
    m_ownedUid = ownedUid;
    m_skillUid = skillUid;
    m_notFoundView = notFoundView;
    m_showUpgrade = showUpgrade;
    setCommandTarget(this, &cMyItemAccDetailPopup::OnCommand);
    // The uids and flags must be stored before this call, which reads them. Its false result makes
    // the whole creation fail.
    return SetMyItemAccDetailPopup();
}

// Also run by the result popup after a level-up, so it reads everything again and sets each part
// both ways, shown or hidden, instead of relying on a fresh layout.
bool cMyItemAccDetailPopup::SetMyItemAccDetailPopup() {
    cSkillItem* item = Owned(m_ownedUid);
    // With an item, its own skill uid replaces the one passed to `init`. When the lookup finds
    // none, the uid and the `m_owned` copy keep their last values.
    if (item) {
        m_skillUid = item->getSkillUID();
        m_owned = item->getSkillItem();
    }
    // Owned mode follows the uid, not the lookup, so `item` can still be null in it. The fill
    // methods check both.
    const bool owned = m_ownedUid > 0;
    cInventory* inventory = accshared::Inventory();
    cSkillManager* skills = inventory ? inventory->getSkillManager() : nullptr;
    const SKILL_UID_INFO* row = skills ? skills->GetSkillUIDInfo(m_skillUid) : nullptr;
    // Checked before any track is written: on a false return during a refill the texts already on
    // screen stay.
    if (!accshared::ClientInfo(m_skillUid, m_client) || !row || !accshared::ValidType(row->skillDetail[0].skillType))
        return false;
    // A copy, so that `fillGauge` can use the row without another search in the skill table.
    m_row = *row;
    const int level = m_owned.enchantNum;
    accshared::SetText(this, "<text>title", Text(Field(m_client.name)));
    PutView(getControl("<layer>magicItem"), item, m_skillUid);
    accshared::PutIcon(getControl("<_layer>icon"), m_client);
    accshared::SetText(this, "<text>keyBenefit_info",
                       accshared::ValueText(Field(m_client.cKeyBenefit), m_skillUid, level, owned, m_row));
    // A valid second skill type makes the accessory dual. It then takes another text, the one
    // whose second token is filled below with the second skill's value.
    const bool dual = accshared::ValidType(m_row.skillDetail[1].skillType);
    std::string maxText = Text(dual ? "mg17034" : "mgi2310");
    STRINGUTIL::replace(maxText, "##MAXPARAM##", m_row.skillDetail[0].skillValue);
    if (dual) STRINGUTIL::replace(maxText, "##MAXPARAM2##", m_row.skillDetail[1].skillValue);
    accshared::SetText(this, "<text>skillMax", maxText);
    accshared::SetText(this, "<text>skillInfo",
                       accshared::DetailText(Field(m_client.descKey), m_skillUid, level, owned, m_row));
    accshared::SetText(this, "<text>guide_txt", Text(Field(m_client.requireKey)));
    static const char* const kGrades[] = {"<text>common", "<text>uncommon", "<text>rare", "<text>epic", "<text>legend"};
    // All five labels are hidden first, then the grade picks one by index: grade 2 shows
    // "<text>rare". A grade outside 0 to 4 leaves all of them hidden.
    for (const char* grade : kGrades) Show(this, grade, false);
    if (m_row.itemGrade >= 0 && m_row.itemGrade <= 4) Show(this, kGrades[m_row.itemGrade], true);
    fillGauge(owned);
    if (owned) {
        Show(this, "<scene>howtoget", false);
    } else {
        // The call gets the text control and its result decides whether the scene is shown at all.
        Show(this, "<scene>howtoget",
             cUtil::setAccGainInformationInCube(getControlAsCCQ7Font("<_text>howtoget02"), m_skillUid));
    }
    fillUpgrade(owned);
    return true;
}

// Relies on `m_owned` and `m_row`, so it must run after both are filled. The "<text>not_fount"
// label appears only for an accessory that is not owned while `m_notFoundView` is off.
void cMyItemAccDetailPopup::fillGauge(bool owned) {
    if (m_notFoundView || !owned) {
        Show(this, "<text>not_fount", !m_notFoundView);
        Show(this, "<text>Equipped", false);
        Show(this, "<scene>gauge_bg", false);
        return;
    }
    Show(this, "<text>not_fount", false);
    cSkillItem* item = Owned(m_ownedUid);
    Show(this, "<text>Equipped", item && item->isEquipped());
    if (item) accshared::DrawStackGauge(this, m_owned, item->getNextLevelCount(), m_row.MaxEnchantNum, "Item_gauge2_s");
}

// Hides all three states, then shows at most one. If the next level needs 5 copies, having 3 shows
// "<btn>upgrade_d" and having 5 shows "<btn>upgrade". The maximum is tested first, so a finished
// accessory never gets a button.
void cMyItemAccDetailPopup::fillUpgrade(bool owned) {
    Show(this, "<btn>upgrade_d", false);
    Show(this, "<btn>upgrade", false);
    Show(this, "<text>MaxLv", false);
    cSkillItem* item = Owned(m_ownedUid);
    if (!m_showUpgrade || !owned || !item) return;
    if (item->isMaxEnchant()) {
        Show(this, "<text>MaxLv", true);
    } else if (item->getHaveCount() < item->getNextLevelCount()) {
        Show(this, "<btn>upgrade_d", true);
    } else {
        Show(this, "<btn>upgrade", true);
    }
    // Both price labels are filled whichever button is visible. They differ only in the last text
    // key.
    const int64_t cost = item->getNeedUpgradeGold();
    cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>gold_d"), 5, cost, false, "mgi2522",
                                               "mgi2523", true, false);
    cUtil::setCurrencyPriceStringWithInventory(getControlAsCCQ7Font("<_text>gold"), 5, cost, false, "mgi2522",
                                               "mgi2521", true, false);
}

void cMyItemAccDetailPopup::OnCommand(gfx::Node* /*sender*/, void* command) {
    // A null command becomes an empty name, which matches none of the branches below.
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!accshared::TakeCommand(name, 7)) return;
    cSkillItem* item = Owned(m_ownedUid);
    if (name == "<btn>Close") {
        closePopup();
    } else if (name == "<btn>icon") {
        cUiPopupLayer* layer = accshared::PopupLayer();
        cCollectionBalloon* balloon = layer ? cCollectionBalloon::node() : nullptr;
        if (!balloon) return;
        balloon->setMaxSize(gfx::Size(1000.0f, 1000.0f));
        const std::string help = Field(m_client.cIconExplain);
        if (!balloon->InitWithMessage("spr/My_Item_card.q7spr", "help_balloon", help.c_str(), 7))
            return;
        if (gfx::Node* icon = getControl("<btn>icon")) {
            // Takes the middle of the icon's bottom edge: an icon 80 wide gives (40, 0) in its own
            // space. The point goes through world space because the balloon is a child of the
            // layer, not of the icon, and ends 30 lower.
            const gfx::Vec2 at = icon->convertToWorldSpace(gfx::Vec2(icon->getContentSize().width * 0.5f, 0.0f));
            balloon->setPosition(layer->convertToNodeSpace(gfx::Vec2(at.x, at.y - 30.0f)));
        }
        balloon->enableAutoCloseByTouch(true, true);
        balloon->SetAutoCloseTime(2.0f);
        layer->addChild(balloon);
    } else if (name == "<btn>go") {
        if (!item) return;
        // Equipped is tested before locked, so an accessory that is both gets the "mg4350" notice.
        if (item->isEquipped()) {
            accshared::Notice("mg4350");
        } else if (item->isLock()) {
            accshared::Notice("mg4135");
        } else {
            closePopup();
        }
    } else if (name == "<btn>upgrade") {
        cUiPopupLayer* layer = accshared::PopupLayer();
        // A local copy, since the level-up popup's `init` takes the uid by non-const reference.
        // This popup stays open beneath and is refilled by the result popup.
        int64_t uid = m_ownedUid;
        if (auto* popup = layer && item ? create_func<cMyItemAccEnchantExePopup>::create(uid) : nullptr)
            layer->addChild(popup);
    } else if (name == "<btn>upgrade_d") {
        if (!item) return;
        // The maximum is tested first because the other text names the copies needed for a next
        // level.
        if (item->isMaxEnchant()) {
            accshared::Notice("mg5778");
        } else {
            std::string text = Text("mg5777");
            STRINGUTIL::replace(text, "##UPGRADENUM##", item->getNextLevelCount());
            cNotice::showNoticeToSceneCenter(text.c_str(), 4.5f);
        }
    }
}
