// @file The golden-key chest: its figures for a key count, the clan home's chest widget and its key animation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class cDataFileManager;
class cEventInfo;
struct _stFamilyGetChestKeyData;
class CCQ7Sprite;
struct stFAMILY_INFO;
struct stFAMILYCHESTINFO;

namespace clanchest {

/// The chest figures of a key count in a chest group.
struct Figures {
    const stFAMILYCHESTINFO* row = nullptr;  ///< the row reached (null: no figures)
    int level = 0;
    int base = 0;      ///< keys the reached level needed
    bool top = false;  ///< the reached level is the group's top
    int next = 0;      ///< keys the next level needs (0 at the top or without a next row)
    float fill = 0.0f;
    int inLevel(int keys) const { return keys - base; }
    int ofLevel() const { return next - base; }
};

Figures FiguresOf(int group, int keys);
/// The golden-key event (kind 143), or null.
const cEventInfo* Event();
/// The event's chest group (its nValue1).
int32_t Group(const cEventInfo& event);
/// The rows of "Data/GetChestKey.dat" in file order.
const std::vector<_stFamilyGetChestKeyData>& ChestKeyRows(const cDataFileManager& tables);
/// The clan's keys of the event: its count when they belong to the event, else 0 (32-bit).
int32_t ClanKeys(const stFAMILY_INFO& clan, const cEventInfo& event);
/// A key count as 32-bit signed.
int32_t Keys32(int64_t keys);
/// The reward claim: in the gathering phase, 15051 with the event's sequence, then the direct-reward sequence.
void Claim();

}  // namespace clanchest

/// The golden-key chest of the clan home ("clan_chest" of "spr/clan_room.q7spr", tag 647 in
/// "<_layer>clan_chest"): chest icon, level, key gauge, time left, the state messages and the open button, and the
/// animation that counts the keys of the last game into the gauge level by level.
///
/// Made by `node()` (autoreleased, null when the layout does not load), owned by the home's UI layer.
///
/// Points of attention:
/// - `setData` leaves the keys of the last game (state 0) out; `startKeyAppearAnimation` adds them.
/// - The token gauge is built once; later `setData` calls change texts and icon, not the fill.
/// - Main thread only.
class cClanChestWidget : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/clan_room.q7spr";
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kTickSeconds = 1.0f;

    static cClanChestWidget* node();
    ~cClanChestWidget() override;
    bool init() override;

    /// Figures, texts, the 1 s timer and the state of the event's chest.
    void setData();
    /// The key effects, then the keys of the last game counted into the gauge.
    void startKeyAppearAnimation();
    /// Icon and texts of the key count (the fill untouched).
    void updateChest(int group, int keys);
    /// The controls of the event state.
    void UpdateReceive();
    void onTick(float dt);
    void onChestCommand(gfx::Node* sender, void* command);
    /// Plans and runs the gauge's fills from `GoldenKey - keys` on.
    void addGoldenKey(int keys);

    int getKeysToAdd() const { return m_keysToAdd; }
    int getKeysShown() const { return m_keysShown; }
    gfx::Node* getKeyGauge() const { return m_keyGauge; }

protected:
    template <class T>
    friend struct create_func;
    cClanChestWidget() = default;

private:
    void onKeyAppearAnimationFinished(gfx::Node* effect);
    void startFlyingKeyAnimation();
    void onFlyingKeyAnimationFinished(gfx::Node* effect);
    void startKeyHeartbeatAnimation();
    void onProgressStart();
    void onProgressMaximum();
    void startLevelUpAnimation();
    void onProgressReset();
    void onProgressFinished();
    /// A once-played effect of the home file on the clan home (null when the home is not shown).
    void playHomeEffect(const char* scene, void (cClanChestWidget::*end)(gfx::Node*));
    std::string gaugeText(const clanchest::Figures& figures, int keys) const;

    bool m_gatherTime = false;
    bool m_building = false;  ///< inside the layout's build
    gfx::Node* m_keyGauge = nullptr;  ///< the token gauge of the first `setData`, child of "<layer>gauge"
    int32_t m_keysToAdd = 0;
    int32_t m_keysPending = 0;
    int32_t m_keysShown = 0;
};
