// @file The growth request popup of a queue slot: start a cube's growth, or open it at once for diamonds.
#pragma once

#include <cstdint>

#include "items/magicBeanLayer.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

/// "popup_cube01" (start) or "popup_cube02" (open at once) of "spr/pop_store.q7spr", tag 70.
///
/// Points of attention:
/// - Refused while a reveal is alive, within 3 s of the last open request, while the parent holds a popup of
///   tag 70, for a ready cube or a slot without a cube.
/// - A refused open-at-once request (throttle, continuation check, diamonds) keeps the popup open.
class magicBeanGrowthReqPopup : public CCQ7PopupEx, public create_func<magicBeanGrowthReqPopup> {
public:
    static constexpr int kTag = 70;
    static constexpr const char* kFile = "spr/pop_store.q7spr";

    bool init(magicBeanSlotLayer* slot, bool openNow, gfx::Node* parent);
    using CCQ7PopupEx::init;

    /// Time, price and cost text; true while time remains.
    bool updateRemainTime();
    void updateCostMoney(long long price);
    void onEnter() override;
    void update(float dt) override;
    void OnCommand(gfx::Node* sender, void* command);

    int64_t getPrice() const { return m_price; }
    bool isOpenNow() const { return m_openNow; }

protected:
    magicBeanGrowthReqPopup() = default;
    friend struct create_func<magicBeanGrowthReqPopup>;

private:
    int64_t m_price = 0;
    bool m_openNow = false;
    gfx::RefPtr<magicBeanSlotLayer> m_slot;  ///< kept so a removed slot is seen, not dangled
    float m_elapsed = 0.0f;
};
