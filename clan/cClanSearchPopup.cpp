// @file The clan search popup: input, name search, result rows and the advanced search's opening.
#include "clan/cClanSearchPopup.h"

#include <new>
#include <string>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanAdvancedSearchPopup.h"
#include "clan/cClanManager.h"
#include "core/ServerClock.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/StringTableData.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/CTextFieldTTFExt.h"
#include "ui/cFamilyMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace {

using namespace clanui;

// A typed name travels from the input field to a server request, and the clans found come back as
// rows. Leaving the field stores the name, the search button sends it and stamps the time, and
// SetSearchFamList later draws the clan manager's last result. The stored name and that stamp
// together decide whether the button shows; a repeating check looks at them again so that it
// returns once the wait is over. Rows and popup share one command handler, which tells them apart
// by control name.
constexpr float kRowCommandDelay = 0.5f;
constexpr float kUpdateInterval = 1.0f;
constexpr char kUpdateKey[] = "updateClanSearch";

}  // namespace

bool cClanSearchItem::init() {
    // The layout's build runs init again: that inner call is the base's.
    if (m_building) return CCQ7UILayerEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "pop_List_Search");
    m_building = false;
    if (!built) return false;
    setCommandTarget(this, &cClanSearchItem::onSearchItemCommand);
    return true;
}

void cClanSearchItem::onSearchItemCommand(gfx::Node*, void* command) {
    // Prologue's result is dropped on purpose of design: no action follows for a row of this type.
    if (const char* name = static_cast<const char*>(command)) Prologue(name, kCommandDelay);
}

cClanSearchPopup* cClanSearchPopup::node() {
    // The first attempt builds the full popup. If that fails, a new object gets only the plain
    // layer init, so m_textField stays null and no handler is connected; this is why the other
    // methods test the field before using it.
    if (cClanSearchPopup* popup = init_autorelease(new (std::nothrow) cClanSearchPopup(),
                                                   [](cClanSearchPopup* p) { return p->initSearch(); }))
        return popup;
    return init_autorelease(new (std::nothrow) cClanSearchPopup(),
                            [](cClanSearchPopup* p) { return p->CCQ7Layer::init(); });
}

bool cClanSearchPopup::initSearch() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "Pop_Search_Clan", true, 1)) return false;
    setCommandTarget(this, &cClanSearchPopup::onSearchCommand);
    buildInput();
    // At this point no name is stored, so this first call hides the button.
    updateSearchButton();
    return true;
}

cClanSearchPopup::~cClanSearchPopup() {
    if (m_textField) {
        // The field may have other holders and live on after the release. Clearing the delegate
        // first keeps it from calling a popup that is gone.
        m_textField->setCustomIMEDelegate(nullptr);
        m_textField->release();
    }
}

void cClanSearchPopup::show() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return;
    // The old popup is removed before the new one is made, so at most one is open under this tag.
    layer->removeChildByTag(kTag, true);
    if (cClanSearchPopup* popup = node()) layer->addChild(popup, 0, kTag);
}

void cClanSearchPopup::buildInput() {
    // The destructor gives back this one reference. A second call would overwrite the pointer and
    // leave the first field unreleased.
    m_textField = LayInput(this, "<text>searchClan", "mg11153", Text("mg11153"), "", kInputLimit, this, 0);
}

void cClanSearchPopup::onEnter() {
    CCQ7PopupEx::onEnter();
    // Time alone can make the button due again, with no event to announce it, so the state is
    // checked every second.
    schedule([this](float dt) { updateSearchButton(dt); }, kUpdateInterval, kUpdateKey);
}

void cClanSearchPopup::onExit() {
    unschedule(kUpdateKey);
    CCQ7PopupEx::onExit();
}

void cClanSearchPopup::TextFieldDetachWithIME() {
    // The name is taken when the input closes, not with each key, so text still being typed does
    // not count for the search.
    m_searchName = m_textField ? m_textField->getContext() : std::string();
    updateSearchButton();
}

void cClanSearchPopup::updateSearchButton(float) {
    // The wait must be exceeded, not just reached: after a search at 1000 the button is still
    // hidden at 1010 and shows at 1011. The stamp starts at 0, so the first search does not have
    // to wait.
    if (gfx::Node* search = getControl("<btn>Search"))
        search->setVisible(!m_searchName.empty() && SecondsSince(m_lastSearchTime, ServerTimeNow()) > kSearchSeconds);
}

void cClanSearchPopup::SetSearchFamList() {
    if (gfx::Node* notice = getControl("<scene>bg_notice")) notice->setVisible(true);
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>list");
    if (scroll) scroll->removeAllItems();
    cClanManager* clans = cSingleton<cClanManager>::sharedClass();
    // The filter follows the last search sent, whichever popup sent it, because the flag is kept
    // in the clan manager.
    const bool joinableOnly = clans->getLastSearchOnlyCanJoin();
    m_resultCount = 0;
    for (const stFAMILY_INFO& clan : clans->getSearchFamilyList()) {
        if (clan.MemberCount <= 0) continue;
        // With the filter on, a clan of 30 out of 30 members is dropped at once, while one with 29
        // still has to pass the grade test. With it off, both are listed.
        if (joinableOnly && (clan.MemberCount >= clan.MaxMemberCount || !clans->CanJoinLimitedGrade(clan.cJoinGrade)))
            continue;
        // Counted before the row is built, so the number stands for matching clans even if a row's
        // layout does not load.
        ++m_resultCount;
        CCQ7UILayerEx* row = CCQ7UILayerEx::simpleUI(kFile, "pop_List_Search");
        if (!row) continue;
        row->setCommandTarget(this, [this](gfx::Node* sender, void* command) { onSearchCommand(sender, command); });
        // The clan id rides on the button; onSearchCommand reads it from the sender to ask for
        // that clan's details.
        SetValue(row, "<btn>list", clan.FamID);
        AddEmblem(row, "<_layer>clan", clan.FamID, clan.EmblemInfo);
        SetText(row, "<_text>member", Members(clan.MemberCount, clan.MaxMemberCount));
        SetText(row, "<_text>ranking_P", cUtil::NumToMoney(clan.Family_RP, -1, nullptr));
        SetText(row, "<_text>num_clan", Name(clan.FamName, sizeof clan.FamName));
        if (scroll) scroll->addItem(row);
    }
    if (gfx::Node* notice = getControl("<scene>bg_notice")) notice->setVisible(m_resultCount == 0);
    // With no matches the notice panel stays visible and no message box opens.
    if (m_resultCount == 0) return;
    std::string text = Text("mg11287");
    STRINGUTIL::replace(text, "##SEARCHLISTNUM##", std::to_string(m_resultCount));
    cFamilyMessageBox::showNotice(text.c_str());
}

void cClanSearchPopup::onSearchCommand(gfx::Node* sender, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text) return;
    const std::string name = text;
    const bool row = name == "<btn>list";
    // Row presses use their own delay, so the name has to be compared before Prologue is called.
    if (!Prologue(text, row ? kRowCommandDelay : kCommandDelay)) return;
    if (row) {
        if (cNet* net = cSingleton<cNet>::getInstance())
            net->SendCS_FAM_INFO(sender ? sender->getUserValue() : 0, eFAM_INFO_REQUEST_TYPE_POPUP);
    } else if (name == "<btn>Search") {
        // The button is normally hidden without a name; this test also covers a command that
        // arrives anyway.
        if (m_searchName.empty()) return;
        cSingleton<cClanManager>::sharedClass()->sendFamilySearch(m_searchName, 0, FAM_SEARCH_TYPE_RANDOM, 0, 0, 0, 0,
                                                                 false, false);
        m_lastSearchTime = ServerTimeNow();
        // Refreshing right after the stamp hides the button at once instead of at the next check.
        updateSearchButton();
    } else if (name == "<btn>Advance_Search") {
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
        if (cClanAdvancedSearchPopup* advanced = layer ? cClanAdvancedSearchPopup::node() : nullptr)
            layer->addChild(advanced, 0, cClanAdvancedSearchPopup::kTag);
    } else if (name == "<btn>close") {
        closePopup();
    }
}
