// @file The country selection popup.
#include "platform/cSelectCountryPopup.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/DataFileReaders.h"
#include "data/RowFields.h"
#include "data/cPlayer.h"
#include "net/cNet.h"
#include "platform/cChannelMessageBox.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "text/STRINGUTIL.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace {

// Lets the player pick a country and asks the server to change to it. initList reads and sorts the
// region rows and builds the items in lines of three, storing each code in m_codes under the
// item's index. A press goes to onItemPressed, which moves the mark and copies the code into
// m_selected. The change buttons open a confirmation box whose answer reaches onChangeAnswer,
// where the last checks are made and the request is sent.
constexpr const char* kFile = "spr/SelectCountry.q7spr";
constexpr float kScrollTime = 0.075f;

void playButtonSound() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(7, false);
}

std::string upper(std::string text) {
    STRINGUTIL::make_upper(text);
    return text;
}

std::string playerNation() {
    const char* nation = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.szNation;
    // The read is bounded by the field's size, so a nation that fills it without a closing zero
    // does not run on into the next field. The cPlayer inside sizeof is not evaluated, so no
    // object is made.
    return std::string(nation, strnlen(nation, sizeof(cPlayer{}.UI.szNation)));
}

void setShown(CCQ7UILayer* layer, const char* name, bool shown) {
    // A null layer or a missing control is passed over, so callers can hand in the result of a
    // failed cast.
    if (gfx::Node* node = layer ? layer->getControl(name) : nullptr) node->setVisible(shown);
}

void closeTagged(int tag) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    // A child of another type under this tag is left alone.
    if (auto* box = layer ? dynamic_cast<CCQ7Popup*>(layer->getChildByTag(tag)) : nullptr) box->closePopup(nullptr);
}

/// One country of the list (scene "SelectCountry_List_N").
class CountryItem : public CCQ7UILayerEx {
public:
    static CountryItem* make() {
        return init_autorelease(new (std::nothrow) CountryItem(), [](CountryItem* l) {
            return l->initWithMultiSceneOfFile(kFile, "SelectCountry_List_N");
        });
    }
};

}  // namespace

std::string cSelectCountryPopup::groupName(const _RegionInfo& row) {
    return std::string(row.sceneName, strnlen(row.sceneName, sizeof row.sceneName));
}

std::string cSelectCountryPopup::nameKey(const _RegionInfo& row) {
    // Reads at most 16 bytes of the field, stopping at the first zero.
    return std::string(row.stringIndex, strnlen(row.stringIndex, 16));
}

int32_t cSelectCountryPopup::displayOrder(const _RegionInfo& row) { return rowfields::Value<106, int32_t>(row); }

cSelectCountryPopup* cSelectCountryPopup::node() {
    return init_autorelease(new (std::nothrow) cSelectCountryPopup(),
                            [](cSelectCountryPopup* p) { return p->initList(); });
}

bool cSelectCountryPopup::initList() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "SelectCountry_N", true, 1)) return false;
    setCommandTarget(this, &cSelectCountryPopup::onCommand);
    // Starts with no selection; it stays empty when no row matches the player's nation.
    setSelectedCode(std::string());
    m_codes.clear();

    std::vector<_RegionInfo> rows;
    LoadExcelDataToVector(&rows, "Data/RegionInfo.dat", false);
    // The stable sort keeps rows with the same display order in the order of the data file.
    std::stable_sort(rows.begin(), rows.end(), [](const _RegionInfo& a, const _RegionInfo& b) {
        return displayOrder(a) < displayOrder(b);
    });
    CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>List");
    if (scroll) scroll->removeAllItems();
    // Codes are compared in upper case on both sides, so "kr" and "KR" match.
    const std::string own = upper(playerNation());

    int index = 0;
    int playerRows = -1;
    gfx::Node* row = nullptr;
    for (const _RegionInfo& region : rows) {
        const std::string code(region.countryCode, strnlen(region.countryCode, sizeof region.countryCode));
        // Of the "Global" group only the code "ot" gets an item; its other rows are left out.
        if (groupName(region) == "Global" && code != "ot") continue;
        CountryItem* item = CountryItem::make();
        if (!item) continue;
        // Counted only after the item exists, so skipped rows leave no gap in the indexes or in
        // the lines of three.
        const int i = index++;
        item->setTag(i);
        // The index is captured by value, giving each item its own. The same number is the item's
        // tag and its key in m_codes, and the three must stay equal for a press to find its code.
        item->setCommandTarget(this, [this, i](gfx::Node*, void* command) {
            playButtonSound();
            if (command && std::strcmp(static_cast<const char*>(command), "<btn>btn") == 0) onItemPressed(i);
        });
        // The number itself is stored in the pointer, so nothing is allocated and nothing has to
        // be freed.
        if (gfx::Node* button = item->getControl("<btn>btn"))
            button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
        m_codes[i] = code;
        if (gfx::Node* flag = item->getControl("<layer>flag")) cUtil::SetNationFlag(flag, code.c_str(), false, false);
        if (CCQ7Font* name = item->getControlAsCCQ7Font("<text>country"))
            name->setText(cChannelMessageBox::text(nameKey(region).c_str()).c_str());
        // An unknown nation is empty and must not match a row whose code is empty too.
        const bool mine = !own.empty() && upper(code) == own;
        setShown(item, "<scene>bg_Select", mine);
        setShown(item, "<scene>Select", mine);
        if (mine) {
            setSelectedCode(playerNation());
            playerRows = scroll ? scroll->getItemCount() : 0;
        }
        const gfx::Size size = item->getContentSize();
        // Every third item opens a new line, and the two after it join that line. Index 4 goes to
        // the second line, column 1, at 1.5 item widths from the left.
        if (i % 3 == 0) {
            row = gfx::Node::create();
            row->setContentSize(gfx::Size(size.width * 3, size.height));
            if (scroll) scroll->addItem(row);
        }
        item->setPosition(gfx::Vec2((i % 3) * size.width + size.width / 2, size.height / 2));
        if (row) row->addChild(item);
    }

    // Must come before getPrice, which reads the price from this item.
    m_changeItem = cUtil::GetChangeNationItemStock();
    const int64_t price = getPrice();
    // No item gives a price of 0 as well, so the free button is shown in that case too. Exactly
    // one of the two buttons is visible.
    setShown(this, "<btn>change_free", price == 0);
    setShown(this, "<btn>change", price != 0);
    if (CCQ7Font* number = getControlAsCCQ7Font("<_text>change_number"))
        cUtil::setCurrencyPriceStringWithInventory(number, 2, price, false, "mgi1992", "mgi1990", false, false);

    m_scrollRow = playerRows < 4 ? 0 : playerRows - 3;
    if (scroll)
        if (gfx::Node* target = scroll->getItemByIndex(m_scrollRow)) scroll->scrollToItem(target, 0.0f, kScrollTime);
    return true;
}

int64_t cSelectCountryPopup::getPrice() const {
    return m_changeItem ? static_cast<int64_t>(m_changeItem->sellPrice) : 0;
}

std::string cSelectCountryPopup::getSelectedCode() const {
    return std::string(m_selected, strnlen(m_selected, sizeof m_selected));
}

// An unknown index gives an empty code.
std::string cSelectCountryPopup::getCodeOfIndex(int index) const {
    auto found = m_codes.find(index);
    return found == m_codes.end() ? std::string() : found->second;
}

void cSelectCountryPopup::setSelectedCode(const std::string& code) {
    // Clearing the array and leaving its last byte out of the copy keeps the text zero-terminated;
    // a longer code is cut.
    std::memset(m_selected, 0, sizeof m_selected);
    code.copy(m_selected, sizeof m_selected - 1);
}

void cSelectCountryPopup::onItemPressed(int index) {
    if (CCQ7ScrollLayer* scroll = getControlAsCCQ7ScrollLayer("<scroll>List")) {
        // Goes through all items, so one pass both takes the mark off the old choice and sets it
        // on the new one.
        for (int r = 0; r < scroll->getItemCount(); ++r) {
            gfx::Node* row = scroll->getItemByIndex(r);
            if (!row) continue;
            for (gfx::Node* child : row->getChildren()) {
                auto* item = dynamic_cast<CCQ7UILayer*>(child);
                const bool pressed = item && item->getTag() == index;
                setShown(item, "<scene>bg_Select", pressed);
                setShown(item, "<scene>Select", pressed);
            }
        }
    }
    setSelectedCode(getCodeOfIndex(index));
}

void cSelectCountryPopup::onCommand(gfx::Node*, void* command) {
    playButtonSound();
    const std::string name = command ? static_cast<const char*>(command) : "";
    gfx::RefPtr<cSelectCountryPopup> keep(this);
    // Both change buttons share this answer, so the free and the paid way go through the same
    // checks.
    auto answer = [this](cChannelMessageBox*, const std::string& choice) { onChangeAnswer(choice); };
    if (name == "<btn>change_free") {
        cChannelMessageBox::showBox(1, cChannelMessageBox::text("mg3073"), cChannelMessageBox::text("mg3842"),
                                    nullptr, nullptr, cMessageBox::kMessageBoxTag, answer);
    } else if (name == "<btn>change") {
        // Without the item there is no price to put into the question.
        if (!m_changeItem) return;
        cChannelMessageBox::showBox(1,
                                    cChannelMessageBox::text("mg3074", "##ConsumeDia##", std::to_string(getPrice())),
                                    cChannelMessageBox::text("mg3842"), nullptr, nullptr,
                                    cMessageBox::kMessageBoxTag, answer);
    } else if (name == "<btn>close") {
        closePopup();
    }
}

void cSelectCountryPopup::onChangeAnswer(const std::string& command) {
    gfx::RefPtr<cSelectCountryPopup> keep(this);
    // The confirmation box is closed for every answer, before a message box or a request can
    // follow.
    closeTagged(cMessageBox::kMessageBoxTag);
    if (command != "<btn>yesBtn") return;
    const std::string selected = getSelectedCode();
    // Choosing the present country again, in whatever letter case, brings up a message and sends
    // nothing.
    if (upper(selected) == upper(playerNation())) {
        cMessageBox::ShowMessageBox(0, "mg3272", "mg3822");
        return;
    }
    const int64_t price = getPrice();
    // A failed currency check ends here, before the request.
    if (!cUtil::checkCurrency(2, price)) return;
    char code[5] = {};
    // Takes the first four bytes of the selection; the fifth stays zero and ends the string. The
    // item's UID goes along, or 0 when there is no item.
    std::memcpy(code, m_selected, sizeof code - 1);
    cSingleton<cNet>::sharedClass()->SendCS_ASK_NATION_CODE_CHANGE(code, m_changeItem ? m_changeItem->itemInfoUID : 0);
}

void cSelectCountryPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    CScriptMgr* manager = CScriptMgr::getInstance();
    // The handling below is only for key 6 while the out-game script is in use; everything else
    // goes to the base class.
    if (!manager || !manager->GetUseOutGameScript() || keyCode != 6) {
        CCQ7PopupEx::onKeyReleased(keyCode, event);
        return;
    }
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    gfx::Node* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    // One press closes one box, the confirmation box before the terminate box. Only when neither
    // is open does the press bring up the terminate question.
    for (int tag : {cMessageBox::kMessageBoxTag, cMessageBox::kTerminateTag}) {
        if (auto* box = layer ? dynamic_cast<CCQ7Popup*>(layer->getChildByTag(tag)) : nullptr) {
            box->closePopup(nullptr);
            return;
        }
    }
    cMessageBox::ShowMessageBoxTerminate();
}
