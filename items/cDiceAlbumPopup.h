// @file The dice album: a two-tab popup with an information page and the sortable list of the dice book.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "rules/TarnelItemRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class CCQ7Sprite;

/// The album's tabs.
enum DICE_ALBUM_TAB_TYPE {
    DICE_ALBUM_TAB_INFO = 0,
    DICE_ALBUM_TAB_LIST = 1,
};

/// One album entry: a shown dice of the dice book with its item row (zero-filled without one), its release order
/// and its thirteen ability values at level 1.
struct DICE_TOTAL_INFO {
    _ITEM_INFO item{};
    int32_t releaseOrder = 0;
    int32_t ability[13] = {};
};

/// One criterion of the sort menu: its number and its text key.
struct DICE_SORT_INFO {
    int criterion = 0;
    std::string key;
};

/// The album's comparators: criterion 0 the sum of the abilities, 1 to 11 one ability each (0 to 10), all
/// descending; 13 and 14 the release order ascending and descending.
bool it_SORT_DICE_ABILITY_ALL(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_ABILITY_ISLAND(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_ABILITY_MACAU(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_ABILITY_FUNC_DISCOUNT(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_ABILITY_CHANCE_CARD(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_ABILITY_BUILD_DISCOUNT(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_ABILITY_DICE_GAUGE(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_ABILITY_TAKEOVER(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_ABILITY_EXP_BOOSTER(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_ABILITY_GOLD_BOOSTER(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_ABILITY_RP_BOOSTER(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_ABILITY_DICE_ODD(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_LATE_ASC(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);
bool it_SORT_DICE_LATE_DSC(const DICE_TOTAL_INFO& a, const DICE_TOTAL_INFO& b);

/// The album popup ("lobbyBg_Dice_i" of "spr/lobby_tabbg.q7spr"): the tab buttons "<btn>01" and "<btn>02" and
/// the shown tab's layer in "<layer>list".
///
/// --- Points of attention ---
/// - Made by `create_func<cDiceAlbumPopup>::create(start tab)`; the caller adds it to a popup layer.
/// - Each tab choice builds its layer anew.
/// - Main thread only.
class cDiceAlbumPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_tabbg.q7spr";

    bool init(int startTab);
    using CCQ7PopupEx::init;

    DICE_ALBUM_TAB_TYPE getTabIdx() const { return m_tab; }
    void setTabIdx(DICE_ALBUM_TAB_TYPE tab) { m_tab = tab; }
    void UpdateTabButtons(DICE_ALBUM_TAB_TYPE tab);
    void SelectTab(DICE_ALBUM_TAB_TYPE tab);
    void UpdateContent(DICE_ALBUM_TAB_TYPE tab);
    void onAlbumCommand(gfx::Node* sender, void* command);

protected:
    cDiceAlbumPopup() = default;
    template <class U>
    friend struct create_func;

private:
    DICE_ALBUM_TAB_TYPE m_tab = DICE_ALBUM_TAB_INFO;
};

/// The information tab ("Dice_i_book" of "spr/Dice.q7spr") with its one page "Dice_i_info".
class cDiceAlbumInfoLayer : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/Dice.q7spr";

    static cDiceAlbumInfoLayer* node();
    bool InitDiceAlbumInfo();
    void UpdateLayer();

protected:
    cDiceAlbumInfoLayer() = default;
};

/// The list tab ("Dice_i_book3" of "spr/Dice.q7spr"): every shown dice of the dice book with its level-1
/// abilities, sorted by one of twelve ability criteria (a drop-down menu) or by release order ("<btn>Latest").
///
/// --- Points of attention ---
/// - Every sort is stable: entries of equal value keep their order.
/// - Without the menu text "<_text>sp7" the takeover criterion (7) is not offered and its ability counts as 0;
///   the menu's texts and buttons then still map to criterion numbers (button "sp%d" is criterion %d - 1).
/// - Main thread only.
class cDiceAlbumListLayer : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/Dice.q7spr";
    static constexpr int kCriteria = 12;
    static constexpr int kLatestAscending = 13;
    static constexpr int kLatestDescending = 14;

    static cDiceAlbumListLayer* node();
    bool init() override;
    bool InitDiceAlbumList();
    void InitSortUI();
    void getDiceInfoMap();
    void SortDiceInfo(int criterion);
    void UpdateLayer();
    void setArrowSprite(CCQ7Sprite* arrow, CCQ7Sprite* effect, int upType, int downType, bool keepArrow);
    void OnCommand(gfx::Node* sender, void* command);

    int getSortType() const { return m_sortType; }
    void setSortType(int type) { m_sortType = type; }
    int getShowGrade() const { return m_showGrade; }
    void setShowGrade(int grade) { m_showGrade = grade; }
    const std::list<DICE_TOTAL_INFO>& getEntries() const { return m_entries; }
    const std::vector<DICE_SORT_INFO>& getMenu() const { return m_menu; }
    bool hasTakeover() const { return m_hasTakeover; }

protected:
    cDiceAlbumListLayer() = default;

private:
    const DICE_SORT_INFO* menuEntry(int criterion) const;

    std::list<DICE_TOTAL_INFO> m_entries;
    std::vector<DICE_SORT_INFO> m_menu;
    int m_sortType = 0;   ///< the current criterion
    int m_showGrade = 0;
    bool m_initialised = false;
    bool m_hasTakeover = true;
};

/// One list entry ("Dice_i_list" of "spr/Dice.q7spr"): icon, name, description and ability gauges.
class cDiceAlbumSlot : public CCQ7UILayerEx {
public:
    static cDiceAlbumSlot* node();
    bool InitDiceAlbumListInfo(const DICE_TOTAL_INFO* entry);

protected:
    cDiceAlbumSlot() = default;
};
