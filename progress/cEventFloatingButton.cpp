// @file One floating event button of the lobby's left menu.
#include "progress/cEventFloatingButton.h"

#include <cstring>
#include <new>

#include "core/IItemServices.h"
#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cEventStoreInfo.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "lobby/cLobbyLeftMenu.h"
#include "progress/cEventFloatingBanner.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "shop/smartPurchasingGuidance.h"
#include "story/StoryPopupSupport.h"
#include "text/DataFileName.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/Q7String.h"

namespace {

// Builds one lobby button from a floating banner entry and keeps it current while it is on screen.
// Initialisation copies the entry, picks the picture scene, resolves what is on sale behind the
// stock id and fixes the end time, then fills in the level, mark and time. From there two timers
// do the work: one refreshes the remaining time every second and asks the menu to rebuild its list
// when the time is up, the other rechecks the "new" mark every six seconds. A press hands the
// stored entry to the banner's link handling.
constexpr int kSoundClick = 7;

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

// The length is bounded by the array size, so a record field that fills its whole array without a
// terminating zero is still read correctly.
std::string Field(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// Layouts may name the same text control in either of two ways. The first name wins, and the
// result is null when the layout has neither, so callers test it.
CCQ7Font* FontOf(CCQ7UILayer* ui, const char* plain, const char* hidden) {
    CCQ7Font* font = ui->getControlAsCCQ7Font(plain);
    return font ? font : ui->getControlAsCCQ7Font(hidden);
}

}  // namespace

cEventFloatingButton* cEventFloatingButton::create() {
    cEventFloatingButton* button = new (std::nothrow) cEventFloatingButton();
    if (button) button->autorelease();
    return button;
}

// Reads the stored entry, so the entry has to be copied in before this is called; without a banner
// row the result is empty. For an owned growth package a scene named "pack" becomes "pack_get".
std::string cEventFloatingButton::getMultiSceneName() const {
    const sFloatBanner* row = m_data.BannerInfo;
    if (!row) return std::string();
    std::string scene = Field(row->mulitSceneName, sizeof(row->mulitSceneName));
    cGlobal* global = Global();
    if (row->linkType == kLinkPackage && global && global->IsHaveGrowPackage(row->stockID)) scene += "_get";
    return scene;
}

// The order matters: the entry is stored first because the scene name is derived from it, and the
// controls can be looked up after the picture has loaded. A false return leaves no timers running.
bool cEventFloatingButton::init(const stFloatingData* entry) {
    if (!entry || !entry->BannerInfo) return false;
    m_data = *entry;
    m_packageId = -1;
    m_storeSeq = -1;
    const sFloatBanner* row = m_data.BannerInfo;
    const std::string file = DataFileName(Field(row->sprName, sizeof(row->sprName)) + ".q7spr");
    if (!initWithMultiSceneOfFile(file.c_str(), getMultiSceneName().c_str(), true)) return false;
    setCommandTarget(this, &cEventFloatingButton::OnCommand);
    aniSetPlayLoop(true);
    cGlobal* global = Global();
    // A stock id of -1 means no offer is attached. The purchase guidance packages are asked first
    // and the event store second, so at most one of package id and store sequence is set and the
    // other stays -1.
    if (row->stockID != -1 && global) {
        if (smartPurchasingGuidance::sharedClass()->getPackage(row->stockID)) {
            m_packageId = row->stockID;
        } else if (cInventory* inventory = global->getInventory()) {
            if (cEventStoreInfo* sale = inventory->GetEventStoreInfo(row->stockID)) m_storeSeq = sale->getSeq();
        }
    }
    m_endTime = m_data.noticeInfo.END_DATETIME;
    // A ranking package has its own end date, which replaces the notice's end. This has to happen
    // before update(), which decides from the end time whether a countdown runs.
    if (global && global->IsRankingPackageItem(row->stockID)) m_endTime = global->GetRankingPackageEnddate(row->stockID);
    updateLevel();
    updateNewMark();
    update();
    return true;
}

// The text appears just for an owned growth package and is hidden otherwise. It is built afresh
// from the string table on each call, so the placeholder is present again whenever the level
// changes.
void cEventFloatingButton::updateLevel() {
    CCQ7Font* level = getControlAsCCQ7Font("<_text>Lv");
    if (!level) return;
    const sFloatBanner* row = m_data.BannerInfo;
    cGlobal* global = Global();
    if (row && row->linkType == kLinkPackage && global && global->IsHaveGrowPackage(row->stockID)) {
        cStringTable* table = cSingleton<cStringTable>::getInstance();
        std::string text = table ? std::string(table->getText("mg11030").c_str()) : std::string("mg11030");
        STRINGUTIL::replace(text, "##GROWTHOPENLV##", global->GetCanReceiveNextLevel(row->stockID));
        level->setText(text.c_str());
        level->setVisible(true);
    } else {
        level->setVisible(false);
    }
}

void cEventFloatingButton::update() {
    // An end of 0 means the offer has no time limit. Without this test such a button would be
    // handled as one whose time has run out.
    if (m_endTime != 0) {
        updateRemainTime(0);
        schedule([this](float dt) { updateRemainTime(dt); }, 1.0f, "button_time");
    }
    if (CCQ7Font* level = FontOf(this, "<text>level", "<_text>level")) {
        // The placeholders are replaced in the control's own text, not in a stored template. Once
        // the numbers are in, a later call finds nothing left to replace and keeps the first
        // range.
        std::string text = level->getText().c_str();
        STRINGUTIL::replace(text, "##LOWLEVEL##", cUtil::NumToString(m_data.BannerInfo->showMinLevel, -1, "_"));
        STRINGUTIL::replace(text, "##MAXLEVEL##", cUtil::NumToString(m_data.BannerInfo->showMaxLevel, -1, "_"));
        level->setText(text.c_str());
    }
    playAnimation();
}

void cEventFloatingButton::updateRemainTime(float) {
    const int64_t remaining = SecondsUntil(m_endTime, ServerTimeNow());
    // A remainder of exactly 0 already counts as over. The timer is stopped before the menu
    // refreshes its list, and the return follows directly, so no member of this button is used
    // after the menu has run.
    if (remaining <= 0) {
        unschedule("button_time");
        if (cLobbyLeftMenu* menu = cLobbyLeftMenu::get()) menu->updateList(nullptr);
        return;
    }
    CCQ7Font* time = FontOf(this, "<text>time", "<_text>time");
    if (!time) return;
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    Q7String text(table ? std::string(table->getText("mg2040").c_str()) : std::string("mg2040"));
    cUtil::GetTimeStr_DISPLAYTIME(remaining, &text);
    // The timer fires every second but the formatted text may stay the same for longer, so the
    // control is touched just when the text differs from the one last set.
    if (text != m_timeText) {
        m_timeText = text;
        time->setText(text.c_str());
    }
}

gfx::Node* cEventFloatingButton::markControl() const {
    gfx::Node* mark = getControl("<_scene>new");
    return mark ? mark : getControl("<scene>new");
}

// Three link kinds can have something waiting for the player. They get their mark set at once and
// then polled, provided the layout has a mark; for other kinds the mark is hidden and no timer
// starts.
void cEventFloatingButton::updateNewMark() {
    const int link = m_data.BannerInfo ? m_data.BannerInfo->linkType : 0;
    if (link == kLinkExchange || link == kLinkLuckyBonus || link == kLinkPackage) {
        updateCommandNewMark();
        if (markControl()) schedule([this](float dt) { updateRemainNewMark(dt); }, 6.0f, "button_mark");
    } else if (gfx::Node* mark = markControl()) {
        mark->setVisible(false);
    }
}

void cEventFloatingButton::updateRemainNewMark(float) {
    if (!markControl()) {
        unschedule("button_mark");
        return;
    }
    updateCommandNewMark();
}

// Each of the three link kinds asks a different source, and two of them need no stock id. Any
// other kind leaves the flag false, which hides the mark.
void cEventFloatingButton::updateCommandNewMark() {
    gfx::Node* mark = markControl();
    if (!mark || !m_data.BannerInfo) return;
    bool waiting = false;
    switch (m_data.BannerInfo->linkType) {
        case kLinkLuckyBonus: waiting = cLuckyBonusGamePopup::checkTermEventFreeLuckyBonus(); break;
        case kLinkPackage: waiting = cUtil::isExistGrowthPackageReward(m_data.BannerInfo->stockID); break;
        case kLinkExchange: waiting = ItemServices().exchangeHasNewItem(); break;
        default: break;
    }
    mark->setVisible(waiting);
}

// The sale is looked up again on each call so that the current purchase count is used. With a
// limit of 3 and 3 bought, 0 remain and the result is true; with 1 bought, 2 remain and it is
// false. A sale that can no longer be found also gives false.
bool cEventFloatingButton::checkEmptyBuyCountToShopSeq(int64_t seq) const {
    if (m_storeSeq == -1 || m_storeSeq != seq || !m_data.BannerInfo) return false;
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    cEventStoreInfo* sale = inventory ? inventory->GetEventStoreInfo(m_data.BannerInfo->stockID) : nullptr;
    if (!sale) return false;
    // The limit is widened to 64 bits before the subtraction, so a count above the limit gives a
    // negative remainder, which the test below treats as sold out.
    const int64_t remain = static_cast<int64_t>(sale->GetStoreInfo()->buyLimit) -
                           global->GetMyPlayerInfo()->getEventStoreBuyCount(sale->getSeq());
    return remain <= 0;
}

void cEventFloatingButton::OnCommand(gfx::Node*, void* command) {
    // A command that is not accepted here ends the handling, so the comparison below works on an
    // accepted command name.
    if (!STORYMODE::popups::takeCommand(static_cast<const char*>(command), kSoundClick)) return;
    if (std::string(static_cast<const char*>(command)) == "<btn>event")
        cEventFloatingBanner::ActiveBannerCommand(&m_data);
}
