// @file The choice list of a choice-card gift: the cards or accessories offered, the choice, and its
// confirmation that receives the mail.
#pragma once

#include <cstdint>
#include <vector>

#include "data/cMailBoxInfo.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class cChoiceCardListPopup;

/// One offered card or accessory of the choice list ("card_item" / "item_item" of
/// "spr/buy_character_card.q7spr").
///
/// --- Points of attention ---
/// - Made by `create_func<cChoiceCardListItem>::create(id, list)`; null for an id without an item row (or an
///   accessory without its store row) or a missing layout.
/// - A tap toggles the entry, except an unchosen one while the list is full; a long touch opens the detail and
///   never changes the choice.
class cChoiceCardListItem : public CCQ7UILayerEx, public create_func<cChoiceCardListItem> {
public:
    static constexpr const char* kFile = "spr/buy_character_card.q7spr";

    bool init(int id, cChoiceCardListPopup* list);
    using CCQ7UILayerEx::init;

    void buildChoiceCardListItem();
    /// Shows or hides the selection marks and adds or removes the id in the list.
    void setSelect(bool selected);
    void setDark(bool on);
    void onPopupCommand(gfx::Node* sender, void* command);

    int getItemUID() const { return m_id; }
    bool getSelected() const { return m_selected; }

    /// The detail of an offered id on the current popup layer: the accessory detail or the card information.
    static void showDetail(int id);

protected:
    cChoiceCardListItem() = default;
    friend struct create_func<cChoiceCardListItem>;

private:
    int m_id = 0;                            ///< the offered card item id or accessory id
    bool m_isMagicItem = false;              ///< the id is an accessory
    cChoiceCardListPopup* m_list = nullptr;  ///< the list that shows it (not retained: it owns the entry)
    bool m_selected = false;
};

/// The choice list popup ("selectcard_list" of "spr/buy_character_card.q7spr", tag 250 on the popup layer).
///
/// --- Points of attention ---
/// - Made by `create_func<cChoiceCardListPopup>::create(itemId, mail)`; null without a mail or the layout. The
///   popup keeps its own copy of the mail.
/// - OK is enabled exactly at the required number; closing the list removes its confirmation (tag 251).
/// - Main thread only.
class cChoiceCardListPopup : public CCQ7PopupEx, public create_func<cChoiceCardListPopup> {
public:
    static constexpr const char* kFile = "spr/buy_character_card.q7spr";
    static constexpr int kTag = 250;

    bool init(int itemId, cMailBoxInfo* mail);
    using CCQ7PopupEx::init;

    void buildChoiceCardListPopup();
    void updateChoiceCardNum();
    int getCurChoiceNum() const { return static_cast<int>(m_chosen.size()); }
    int getMaxChoiceNum() const { return m_selectCount; }
    bool isChoiceList(int id) const;
    void addChoiceID(int id);
    void removeChoiceID(int id);
    void onPopupCommand(gfx::Node* sender, void* command);
    void onCloseAction(gfx::Node* node);

    int getItemId() const { return m_itemId; }
    int64_t getMailUid() const { return m_mail.getUid(); }
    int getItemCategory() const { return m_category; }
    const std::vector<int>& getChosen() const { return m_chosen; }
    /// The entries of the list, in order.
    std::vector<cChoiceCardListItem*> getEntries() const;

protected:
    cChoiceCardListPopup() = default;
    friend struct create_func<cChoiceCardListPopup>;

private:
    int m_itemId = 0;          ///< the choice item
    cMailBoxInfo m_mail;       ///< the mail that holds it
    int m_selectCount = 0;     ///< how many must be chosen
    std::vector<int> m_chosen; ///< chosen ids, in the order chosen
    int m_category = 3;        ///< the choice item's category (3 without a row); 14 picks the accessory texts
};

/// The confirmation of a choice ("Popup_Upgrade" of "spr/buy_character_card.q7spr", tag 251): OK receives the
/// mail with the chosen ids (10011) and removes the list.
///
/// --- Points of attention ---
/// - Made by `create_func<cChoiceCardConfirmPopup>::create(ids, mail, category)`; null without a mail or the
///   layout. Keeps copies of the ids and the mail.
/// - A request that the ticket cap refuses leaves both popups open.
class cChoiceCardConfirmPopup : public CCQ7PopupEx, public create_func<cChoiceCardConfirmPopup> {
public:
    static constexpr const char* kFile = "spr/buy_character_card.q7spr";
    static constexpr int kTag = 251;

    bool init(std::vector<int> ids, cMailBoxInfo* mail, int category);
    using CCQ7PopupEx::init;

    void buildCardConfirmPopup();
    void onPopupCommand(gfx::Node* sender, void* command);
    const std::vector<int>& getIds() const { return m_ids; }

protected:
    cChoiceCardConfirmPopup() = default;
    friend struct create_func<cChoiceCardConfirmPopup>;

private:
    std::vector<int> m_ids;  ///< the chosen ids
    cMailBoxInfo m_mail;     ///< the mail to receive
    int m_category = 3;      ///< the text variant
};
