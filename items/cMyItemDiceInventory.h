// @file The dice tab of the My Items scene: the panel with its sort menu and counts, the dice grid (owned, resell
// and book modes), one dice cell, the cell's click popup and tooltip, and the dice-menu icon.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/Currency.h"
#include "text/ItemSortRecords.h"
#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

class CCQ7PopupEx;
class CCQ7ScrollLayerEx;
class cMyItemDiceInventoryFrame;
class cMyItemDiceItem;

/// Kind of a dice cell, and mode of a grid (1 to 3).
enum DICE_INVENTORY_TYPE {
    DICE_INVENTORY_TYPE_ICON = 0,        ///< single icon (equip popup, click popup); commands ignored
    DICE_INVENTORY_TYPE_LIST = 1,        ///< the owned-dice list
    DICE_INVENTORY_TYPE_RESELL = 2,      ///< the resell list
    DICE_INVENTORY_TYPE_COLLECTION = 3,  ///< a dice of the dice book
    DICE_INVENTORY_TYPE_UPGRADE = 4,     ///< single icon of the upgrade popup
};

/// The dice panel ("popup_bg_dice" of "spr/My_Item_dice.q7spr"), tag 587 under the main UI's "<layer>popup".
///
/// --- Points of attention ---
/// - Made by `CreateMyItemDiceInventory(main UI)`, which also hangs the dice-menu icon (589) into "<layer>icon";
///   owned by the main UI's "<layer>popup".
/// - Each sort button keeps its own direction; the owned dice come in `cInventory::getItemsByItemTypeAndSort`
///   order (equal keys: the larger owned uid first, in both directions).
/// - The closing flag is never cleared: a closing panel ignores every command.
/// - Main thread only.
class cMyItemDiceInventory : public cQ7UiLayer, public create_func<cMyItemDiceInventory> {
public:
    static constexpr const char* kFile = "spr/My_Item_dice.q7spr";
    static constexpr int kTag = 587;
    static constexpr int kTagFrame = 635;
    static constexpr int kTagFirstChild = 633;  ///< ClearScene removes children tagged 633 to 688
    static constexpr int kTagLastChild = 688;
    static constexpr int kFuncLuckyItem = 25;
    static constexpr int kTagDetailPopup = 668;   ///< the dice detail popup, on the popup layer
    static constexpr int kTagResellPopup = 680;   ///< the resell popup, on the popup layer
    static constexpr int kItemTypeDice = 3;

    /// A panel without its layout (the handlers and the sort state work, the controls are missing).
    static cMyItemDiceInventory* node();
    bool init(CCQ7UILayerEx* mainUI);
    using cQ7UiLayer::init;
    ~cMyItemDiceInventory() override;

    // --- finding and making ---
    /// Makes the panel into the main UI's "<layer>popup" and the icon into its "<layer>icon"; the panel, or null
    /// when the main UI, its popup area or the layout is missing.
    static cMyItemDiceInventory* CreateMyItemDiceInventory(CCQ7UILayerEx* mainUI);
    /// Keeping the scroll position: `updateInventory`, else `SetInventory`.
    static void UpdateMyItemDiceInventory(CCQ7UILayerEx* mainUI, bool keepPosition);
    static bool IsMyItemDiceInventory(CCQ7UILayerEx* mainUI);
    static cMyItemDiceInventory* GetMyItemDiceInventory(CCQ7UILayerEx* mainUI);

    // --- sort state ---
    void SetSortTypeInit();
    void ClearUpSortInfo();
    void ClearScene();
    void SetDiceSortUI();
    /// Sort button 1 to 3: the current button flips its direction, another becomes current with its own.
    void SetSortType(int button);
    int getSelectedButton() const { return m_selected; }
    int getSortType() const { return m_sortType; }

    // --- content ---
    void SetInventory();
    void updateInventory();
    void SetDiceCount();
    void SetNew();
    cMyItemDiceInventoryFrame* getFrame() const;

    // --- messages ---
    /// 25021: 16-bit count and that many owned uids; each leaves the inventory, the resell popup closes.
    void OnReceiveSellDice(const char* message, int length);
    /// 17010 for the script binding: the record is stored and shown; the cost was paid by the scene's handler.
    void OnReceiveEnchantDice(const char* message, int length);

    void DotoCloseMyItemDiceInventory();
    bool getIsClosing() const { return m_closing; }

    // --- overrides ---
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void refresh(eVantorDataType kind, void* data) override;
    CCQ7UILayerEx* GetQ7UILayerExToScrollLayer(long long ownedUid);

    void OnCommand(gfx::Node* sender, void* command);

protected:
    cMyItemDiceInventory() = default;
    friend struct create_func<cMyItemDiceInventory>;

private:
    int m_selected = 1;                         ///< sort button 1 to 3
    int m_sortType = INVENTORY_SORT_DICE_LATEST;
    unsigned char m_current = 0;                ///< direction of the current button
    unsigned char m_reverse[3] = {0, 0, 0};     ///< direction per button
    unsigned char m_marks[3] = {1, 0, 0};       ///< selection mark per button
    bool m_closing = false;
};

/// The dice frame type as scripts name it, for their type checks: it has no members (the dice grids are
/// cMyItemDiceInventoryFrame).
class cMyItemDiceFrame {};

/// One dice grid (tag 635): fills a scroll layer with cells, three to a row (owned list) or six (resell, book),
/// and owns the owned list's click popup (683, on the current scene) and tooltip (684, on the popup layer).
///
/// --- Points of attention ---
/// - Made by `create_func<cMyItemDiceInventoryFrame>::create(mode, scroll layer)`; the scroll layer is not
///   retained (its layout owns it and outlives the grid).
/// - Every redraw rebuilds the grid with the scroll layer's updates locked.
/// - Main thread only.
class cMyItemDiceInventoryFrame : public cQ7UiLayer {
public:
    static constexpr int kTag = 635;
    static constexpr int kTagClickPopup = 683;
    static constexpr int kTagTooltip = 684;
    static constexpr int kTagPopupDice = 685;
    static constexpr int kTagBusy = 10006;  ///< an action of this tag on the grid holds both popups
    static constexpr int kClickPopupZ = 103;
    static constexpr float kTooltipSeconds = 2.0f;
    static constexpr float kClickPopupMargin = 70.0f;

    bool init(DICE_INVENTORY_TYPE mode, CCQ7ScrollLayerEx* scroll);
    using cQ7UiLayer::init;
    bool initFrame(DICE_INVENTORY_TYPE mode, CCQ7ScrollLayerEx* scroll);
    bool initFramePopup(DICE_INVENTORY_TYPE mode, CCQ7ScrollLayerEx* scroll) { return initFrame(mode, scroll); }

    void SetSortType(int sortType, bool reverse);
    /// Rebuilds the grid of the mode; `keepPosition` keeps the owned list's scroll position.
    void UpdateContent(bool keepPosition);
    void UpdateDiceList(bool keepPosition);
    void UpdateDiceResellList();
    void UpdateDiceCollection();
    void UpdateList();
    void SetSelectItem(long long ownedUid);

    void SetClickPopup(cMyItemDiceItem* cell);
    void SetLongTouchPopup(cMyItemDiceItem* cell, int64_t ownedUid, int64_t diceId);
    void OnCloseClickPopup();
    void OnCommand(gfx::Node* sender, void* command);

    /// The dice the resell list offers, in its order.
    static std::vector<int64_t> ResellChoice(int sortType = INVENTORY_SORT_DICE_LATEST, bool reverse = false);
    /// The cells of the grid, row by row.
    std::vector<cMyItemDiceItem*> getCells() const;
    /// The number of scroll items before the book part (rows of owned dice and the separator); 0 in other modes.
    int getBookRowStart() const { return m_bookRowStart; }
    DICE_INVENTORY_TYPE getMode() const { return m_mode; }
    CCQ7ScrollLayerEx* getScroll() const { return m_scroll; }
    int64_t getClickedUid() const { return m_clickedUid; }

protected:
    cMyItemDiceInventoryFrame() = default;
    friend struct create_func<cMyItemDiceInventoryFrame>;

private:
    /// Lays cells out, `perRow` to a row, from a new row.
    template <class Make>
    void layCells(size_t count, int perRow, Make make);
    void placeClickPopup(CCQ7PopupEx* popup, cMyItemDiceItem* cell);
    void hideSortList();

    CCQ7ScrollLayerEx* m_scroll = nullptr;  ///< the list filled (owned by its layout)
    DICE_INVENTORY_TYPE m_mode = DICE_INVENTORY_TYPE_ICON;
    int m_sortType = INVENTORY_SORT_DICE_LATEST;
    bool m_reverse = false;
    int64_t m_clickedUid = 0;  ///< the dice whose click popup is open
    int m_bookRowStart = 0;
};

/// One dice cell ("New_dice" of "spr/My_Item_dice.q7spr") of a kind: an owned dice by its uid, or a book entry.
///
/// --- Points of attention ---
/// - A cell without a frame ignores commands.
/// - A cell whose dice left the inventory draws nothing of the dice (its buttons keep their state).
/// - Main thread only.
class cMyItemDiceItem : public cQ7UiLayer {
public:
    static constexpr const char* kLayout = "New_dice";

    static cMyItemDiceItem* node();
    bool initItem(DICE_INVENTORY_TYPE kind, long long ownedUid, cMyItemDiceInventoryFrame* frame);
    bool initCollectionItem(DICE_INVENTORY_TYPE kind, const _UserDiceBook* entry, cMyItemDiceInventoryFrame* frame);

    /// Draws the cell (the frame step `update(float)` of the node stays as it is).
    void update();
    using cQ7UiLayer::update;
    void updateItem();
    void updateNew();
    void updateCollection();
    void setBookInfo(const _UserDiceBook* entry);
    void setSelectItem(bool selected);

    void OnCommand(gfx::Node* sender, void* command);

    DICE_INVENTORY_TYPE getKind() const { return m_kind; }
    long long getOwnedUid() const { return m_ownedUid; }
    long long getItemId() const { return m_itemId; }
    void setInventoryType(DICE_INVENTORY_TYPE kind) { m_kind = kind; }
    void setOwnedUID(long long ownedUid) { m_ownedUid = ownedUid; }
    void setItemUID(long long itemId) { m_itemId = itemId; }
    bool getSelected() const { return m_selected; }
    cMyItemDiceInventoryFrame* getFrame() const { return m_frame; }
    /// The list the cell's commands go to (null: the cell ignores commands).
    void setInventory(cMyItemDiceInventoryFrame* frame) { m_frame = frame; }

protected:
    cMyItemDiceItem() = default;

private:
    bool load();
    void drawIcon(int itemId);

    DICE_INVENTORY_TYPE m_kind = DICE_INVENTORY_TYPE_ICON;
    cMyItemDiceInventoryFrame* m_frame = nullptr;  ///< not retained: the frame outlives its cells' commands
    _UserDiceBook m_book;                          ///< a copy of the book entry (kind 3)
    std::string m_levelText;                       ///< the layout's level text, "##DICELEVEL##" unreplaced
    bool m_hasBook = false;
    long long m_ownedUid = 0;
    long long m_itemId = 0;
    bool m_selected = false;
};

/// The dice-menu icon ("menu_dice"), tag 589 under the main UI's "<layer>icon": leads to the shop's dice page.
///
/// Made by `create_func<cMyItemDiceBtnIcon>::create(main UI)`; main thread only.
class cMyItemDiceBtnIcon : public cQ7UiLayer, public create_func<cMyItemDiceBtnIcon> {
public:
    static constexpr int kTag = 589;

    bool init(CCQ7UILayerEx* mainUI);
    using cQ7UiLayer::init;
    void OnCommand(gfx::Node* sender, void* command);

protected:
    cMyItemDiceBtnIcon() = default;
    friend struct create_func<cMyItemDiceBtnIcon>;
};
