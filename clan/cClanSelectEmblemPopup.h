// @file The emblem picker of the clan creation and settings popups, and its cells.
#pragma once

#include "core/ClientTagCodes.h"
#include "net/RequestRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class cClanSelectEmblemPopup;

/// One emblem of the picker ("emblem_item" of "spr/clan.q7spr"); "<btn>blank" picks it.
class cClanSelectEmblemItem : public CCQ7UILayerEx {
public:
    using CCQ7UILayerEx::init;
    bool init(const stEMBLEM_INFO& emblem, gfx::Node* opener, cClanSelectEmblemPopup* emblemPopup);
    const stEMBLEM_INFO& getEmblem() const { return m_emblem; }
    /// The command handler of the cell.
    void onEmblemItemCommand(gfx::Node* sender, void* command);

protected:
    template <class T>
    friend struct create_func;
    cClanSelectEmblemItem() = default;

private:
    stEMBLEM_INFO m_emblem{};
    gfx::Node* m_opener = nullptr;                     ///< not owned
    cClanSelectEmblemPopup* m_emblemPopup = nullptr;   ///< not owned
};

/// The emblem picker ("Select_badge" of "spr/clan.q7spr"): popup-layer child 646, dimmed, open action 1. The
/// emblem table's rows in order, laid in rows of as many cells as the list's width holds.
///
/// Made by `create_func<cClanSelectEmblemPopup>::create(opener, startType)` through `show` (autoreleased, null
/// when the layout does not load), owned by the current scene's popup layer.
///
/// Points of attention:
/// - The opener (creation or settings popup) is not owned; the picker closes after a pick and must not outlive it.
/// - Main thread only.
class cClanSelectEmblemPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = tagClanSelectEmblemPopup;
    enum { kStartFromCreate = 0, kStartFromSetting = 1 };

    using CCQ7PopupEx::init;
    bool init(gfx::Node* opener, int startType);
    /// On the current scene's popup layer, in place of an open one.
    static void show(gfx::Node* opener, int startType);
    /// Gives the emblem to the opener and closes.
    void pick(const stEMBLEM_INFO& emblem);
    /// The command handler of the popup.
    void onEmblemCommand(gfx::Node* sender, void* command);
    int getStartType() const { return m_startType; }

protected:
    template <class T>
    friend struct create_func;
    cClanSelectEmblemPopup() = default;

private:
    void buildCells();

    gfx::Node* m_opener = nullptr;  ///< not owned
    int m_startType = kStartFromCreate;
};
