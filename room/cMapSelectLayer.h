// @file The map selection roll of the play popup.
#pragma once

#include "room/RoomCodes.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class CCQ7AnimationUILayerEx;
class cPlayPopup;
class cSimpleBalloon;

/// The carousel of board maps inside the play popup: three maps at a time from the enabled-map list, rolled
/// by arrows or a swipe (room master only), the centre map stored as the room's selected map kind (saved).
/// With a recommended map kind it turns right one map at a time until that map is centred, then releases
/// the play popup; a recommended kind the list does not hold ends the run after one full turn.
///
/// Points of attention:
/// - A guest sees the centre map only and cannot roll.
/// - One roll takes the length of its roll layer's animation; the next step of a recommendation run follows
///   0.5 s after its end.
class cMapSelectLayer : public CCQ7UILayerEx, public create_func<cMapSelectLayer> {
public:
    static constexpr const char* kFile = "spr/SelectChannel.q7spr";
    static constexpr int kArrowTag = 708;
    static constexpr int kBalloonTag = tagRoom_MapInfoBalloon;
    static constexpr float kBalloonSeconds = 2.0f;  ///< the map and guide balloons close by themselves
    static constexpr int kSpecialMapEventKind = 147;
    static constexpr int kLeftRollTag = 100;
    static constexpr int kRightRollTag = 99;

    /// Builds the roll for the owner (may be null) with the recommended map kind (-1 none).
    static cMapSelectLayer* create(int recommendMapKind, cPlayPopup* owner);
    /// The factory's build (see the class comment); a second call builds nothing and answers true.
    bool init(int recommendMapKind, cPlayPopup* owner);
    using CCQ7UILayerEx::init;

    void setInfo();
    /// "MapRoll_Left" (z and tag 100, shown, at its end, looping 0.44 to 0.45 s) and "MapRoll_Right" (99,
    /// hidden) in "<layer>rolling".
    void setRollLayer();
    CCQ7AnimationUILayerEx* getRollLayer(int tag);
    /// Steps the centre by `step` (wrapping) and redraws the three slots.
    void updateRoll(int tag, int step, bool animate);
    void goLeft() { updateRoll(kRightRollTag, -1, true); }
    void goRight() { updateRoll(kLeftRollTag, 1, true); }
    /// One step of the recommendation run (see the class comment).
    void updateRecommandMapKind();
    /// The three slot indices (left, centre, right).
    void setStageIndex(int* out) const;
    /// The map kind at an index of the enabled-map list.
    int getMapKind(int index) const;
    void OnCommand(gfx::Node* node, void* command);
    /// The special-event balloons beside the centre: the nearest flagged map on each side.
    void updateSpecialMapEventBtnIcon(bool hide);
    void setSelectEff();
    void goldCardImageChange();
    void OnViewBalloonMapIcon();
    void OnShowGuidePopup();

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    int getCenterIndex() const { return m_centerIndex; }
    int getMapCount() const { return m_mapCount; }
    int getRecommendMapKind() const { return m_recommendMapKind; }
    bool isRolling() const { return m_rolling; }
    bool specialEvent(int mapKind) const { return mapKind >= 0 && mapKind < 9 && m_special[mapKind]; }

    /// A slot's UI: for the centre (slot 1) the lock state, name, selection (saved) and the owner's start
    /// button; side slots hide their marks (a guest's the whole UI). Map kinds other than 0 to 8 and slots
    /// other than 0 to 2 change nothing.
    void updateMapInfo(CCQ7UILayerEx* ui, int mapKind, int slot, bool guest);

protected:
    cMapSelectLayer() = default;

private:
    void addSpecialEffect(gfx::Node* host);
    /// The "Map_Layer" UI of the centre slot of the shown roll layer, or null.
    CCQ7UILayerEx* centreSlotUI();
    /// A "help_balloon" at the centre UI's anchor with the key's text, closing after 2 s.
    cSimpleBalloon* showSlotBalloon(const char* anchor, const char* key);
    static constexpr const char* kSlotLayers[3] = {"<_layer>left", "<_layer>center", "<_layer>right"};
    void finishRecommendation();
    bool m_built = false;  ///< init ran
    static bool isMaster();

    float m_touchX = 0;          ///< touch start x
    float m_touchY = 0;          ///< touch start y
    bool m_armed = false;        ///< the touch began inside the roll
    int m_centerIndex = 0;       ///< index of the centre map
    int m_mapCount = 0;          ///< maps in the enabled-map list
    int m_recommendMapKind = -1; ///< map to turn to, -1 none
    int m_recommendSteps = 0;    ///< steps taken by the recommendation run
    bool m_rolling = false;      ///< a roll is playing
    int m_rollSerial = 0;        ///< redraws so far; the latest one's timer ends the roll
    cPlayPopup* m_owner = nullptr; ///< the play popup (not owned)
    bool m_special[9] = {};      ///< running special map event per map kind
};
