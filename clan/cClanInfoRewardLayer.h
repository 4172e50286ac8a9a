// @file The golden-key reward views of the clan information popups and their member rows.
#pragma once

#include <cstdint>

#include "net/MsgWireRecords.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

/// One member of a reward list ("Chest_list" of "spr/clan.q7spr"): rank medal or number, picture, rank emblem,
/// name, grade and the member's keys of the event.
class cClanInfoRewardMemberItem : public CCQ7UILayerEx {
public:
    using CCQ7UILayerEx::init;
    bool init(int rank, long long userUID, bool fromSearchList);
    void buildInfo();
    void OnCommand(gfx::Node* sender, void* command);
    int getRank() const { return m_rank; }
    int64_t getUserUID() const { return m_userUID; }

protected:
    template <class T>
    friend struct create_func;
    cClanInfoRewardMemberItem() = default;

private:
    int m_rank = 0;  ///< 1, 2, ... for members with keys, 0 for the others
    int64_t m_userUID = 0;
    bool m_fromSearchList = false;  ///< the member is of the shown clan, not the own one
};

/// What both reward views share ("Clan_chest" of "spr/clan.q7spr"): the chest figures of the clan's keys, the
/// timer, the member list ranked by keys (late joiners left out) and the help balloon.
///
/// Points of attention:
/// - Without the golden-key event the builds and the timer do nothing.
/// - Main thread only.
class cClanRewardLayer : public CCQ7UILayerEx {
public:
    static constexpr float kTickSeconds = 1.0f;
    /// Rows the keys-per-game table needs for the help balloon.
    static constexpr size_t kBalloonRows = 9;

    ~cClanRewardLayer() override;
    void buildClanInfoMeRewardLayer();
    virtual void SetMemberList() = 0;
    virtual void updateReceive() = 0;
    virtual void onTick(float dt);
    void showBalloon();
    virtual void OnCommand(gfx::Node* sender, void* command);

protected:
    cClanRewardLayer() = default;
    bool load();
    virtual const stFAMILY_INFO& clanRecord() const = 0;
    /// The balloon's resize direction.
    virtual int balloonResize() const = 0;
    /// Rows of the members in the given order: ranked ones with keys, the separator, the others.
    void fillMembers(const std::vector<const stFAMILY_MEMBER_INFO*>& members, bool fromSearchList);
};

/// The reward tab of the own clan's popup: the state by the event state, and the member-list refresh (15093)
/// that shares the clan page's 10 s static.
class cClanInfoMeRewardLayer : public cClanRewardLayer {
public:
    static constexpr int kRefreshAction = 0x4d52;
    static constexpr float kRefreshSeconds = 10.0f;

    ~cClanInfoMeRewardLayer() override;
    using cClanRewardLayer::init;
    bool init() override;
    void setVisible(bool visible) override;
    void SetMemberList() override;
    void updateReceive() override;
    void onTick(float dt) override;
    void OnCommand(gfx::Node* sender, void* command) override;
    void ActiveReflash(bool force);
    void updateReflash();

protected:
    template <class T>
    friend struct create_func;
    cClanInfoMeRewardLayer() = default;
    const stFAMILY_INFO& clanRecord() const override;
    int balloonResize() const override { return 7; }

private:
    bool m_gatherTime = false;
    bool m_built = false;     ///< init done (the tab's first hide comes before)
    bool m_building = false;  ///< inside the layout's build
};

/// The reward tab of another clan's popup: the shown clan's record and members, no claim and no refresh.
class cClanInfoOtherRewardLayer : public cClanRewardLayer {
public:
    using cClanRewardLayer::init;
    bool init(const stFAMILY_INFO& clan);
    void SetMemberList() override;
    void updateReceive() override;

protected:
    template <class T>
    friend struct create_func;
    cClanInfoOtherRewardLayer() = default;
    const stFAMILY_INFO& clanRecord() const override { return m_clanInfo; }
    int balloonResize() const override { return 8; }

private:
    stFAMILY_INFO m_clanInfo{};  ///< copy of the shown clan's record
};
