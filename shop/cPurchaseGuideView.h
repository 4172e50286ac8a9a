// @file The purchase-withdrawal notice shown in every popup that sells for real money, its promotion variant, and
// the promotion view.
#pragma once

#include <string>
#include <vector>

#include "ui/cQ7UiLayer.h"

/// The notice strip, multi-scene "withdrawal_2" of "spr/Withdrawal.q7spr"; its "<btn>more" opens the withdrawal
/// terms. Made by `node` (autoreleased; a missing layout gives a notice that shows nothing), added by its host
/// under tag 341.
///
/// Always holds:
/// - Every live notice is in one process-wide registry from its construction until its host unregisters it or it
///   is destroyed; the active notice is the last registered, and only it is shown (notice 38 on every change).
///
/// Points of attention:
/// - Hosts unregister their notice before they close, so the previous notice becomes active again.
/// - Main thread only.
class cPurchaseGuideView : public cQ7UiLayer {
public:
    static constexpr int kTag = 341;

    static cPurchaseGuideView* node();
    ~cPurchaseGuideView() override;
    bool init() override;

    static void registerObject(cPurchaseGuideView* notice);
    /// Removes the first entry of the notice; nothing when it is not listed.
    static void unregisterObject(cPurchaseGuideView* notice);
    static bool isActiveObject(const cPurchaseGuideView* notice);
    /// Unregisters the host's notice (its child tagged 341), if it has one; hosts call it before closing.
    static void unregisterNoticeOf(gfx::Node* host);
    static const std::vector<cPurchaseGuideView*>& registry();

    void refresh(eVantorDataType kind, void* data) override;
    /// Moves the notice up so that its top is not below the screen's bottom edge.
    void onEnter() override;
    void OnCommand(gfx::Node* sender, void* command);

protected:
    explicit cPurchaseGuideView(const char* scene = "withdrawal_2");

private:
    std::string m_scene;      ///< the multi-scene `init` builds
    bool m_building = false;  ///< inside the file build
};

/// The promotion view's notice, multi-scene "withdrawal_1".
class cPromotionPurchaseGuideView : public cPurchaseGuideView {
public:
    static cPromotionPurchaseGuideView* node();

protected:
    cPromotionPurchaseGuideView() : cPurchaseGuideView("withdrawal_1") {}
};

/// A scrolling list of the shop's promotion rows as shop tiles, multi-scene "store_promotion" of
/// "spr/store.q7spr", with its notice on the current scene (tag 341, z 100). Made by `node` (autoreleased).
class cPromotionView : public cQ7UiLayer {
public:
    static cPromotionView* node();
    bool init() override;

    void refresh(eVantorDataType kind, void* data) override;
    void buildPurchaseGuideView();
    void setPurchaseGuideView();
    bool hasItem() const;
    bool hasCashItem() const;
    /// Rebuilds the list from the promotion rows, padded to four, keeping the scroll position.
    void setItems();
    void setItemsEvent(eVantorDataType kind);
    void setScrollbarLock(const bool* locked);

protected:
    cPromotionView() = default;

private:
    std::vector<const struct _ITEM_INFO*> m_rows;  ///< the promotion rows listed
    bool m_building = false;                       ///< inside the file build
};
