// @file The collection buff list popup: every character collection with its buff state and buttons, cards, buff
// icons and a shortcut that turns the book to it.
#pragma once

#include <functional>
#include <utility>
#include <string>

#include "progress/cCollectionObserver.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

/// One list row while the list is built.
struct sCollectionBuffInfo {
    int nSortKey = 0;     ///< 2 buff on, 1 complete, 0 the rest
    int nGroupIndex = 0;
    std::string strTitle;  ///< the collection's title key
};

/// The list of collection buffs ("spr/achievements.q7spr" "pop_collection_list"), modal; node tag 701, observer id
/// 701 until it leaves the screen.
///
/// Made by `create_func<cCollectionBuffListPopup>::create(group)`; owned by the current popup layer.
///
/// Points of attention:
/// - Rows are sorted buff on first, then complete, then the rest; equal keys keep the table order.
/// - A card button carries group + slot x 65536; the row of a group is the list item tagged with the group.
/// - Without a page-turn callback (`setFuncupdatePage`) the shortcuts do nothing.
class cCollectionBuffListPopup : public CCQ7PopupEx, public cObserverInterface,
                                 public create_func<cCollectionBuffListPopup> {
public:
    static constexpr int kTag = 701;
    static constexpr int kObserverID = 701;
    static constexpr int kTagBalloon = 607;
    static constexpr int kTagCardBalloon = 695;
    static constexpr int kSlotStep = 65536;
    static constexpr float kBalloonSeconds = 5.0f;

    /// Turns the book view to a group (direction, group).
    using UpdatePage = std::function<void(int, int)>;

    bool init(int group);
    using CCQ7PopupEx::init;
    void onExit() override;

    void setInfo();
    void updateItem(int group);
    void updateShortcutBtn(int group);
    void OnCommand(gfx::Node* node, void* command);
    void OnCommandShortcut(gfx::Node* button);
    void OnCommandBuffInfoBalloon(gfx::Node* button);
    void onNotify(int event, gfx::Node* sender) override;

    void setFuncupdatePage(UpdatePage update) { m_fnUpdatePage = std::move(update); }
    const UpdatePage& getFuncupdatePage() const { return m_fnUpdatePage; }
    int getGroupIndex() const { return m_iGroupIndex; }

    /// The page turn of the started collections scene's book view, found when it runs.
    static UpdatePage bookPageTurn();

protected:
    template <class T>
    friend struct create_func;
    cCollectionBuffListPopup() = default;

private:
    /// The row item of a group, or null.
    CCQ7UILayerEx* row(int group) const;
    void showRowBalloon(int group, const char* key, bool arrange);

    int m_iGroupIndex = 0;  ///< the group the book shows (its shortcut is disabled)
    UpdatePage m_fnUpdatePage;
};
