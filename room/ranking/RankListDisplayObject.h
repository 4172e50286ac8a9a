// @file Ranking list rows: each row keeps its data and builds its display the first time it becomes visible.
#pragma once

#include <cstdint>
#include <string>

#include "net/MsgWireRecords.h"
#include "data/GlobalClientRecords.h"
#include "data/cNationRankCache.h"
#include "ui/CCQ7UILayerEx.h"

/// A row of a ranking list. `setVisible(true)` builds the display once (`makeDisplayObject`); rows scrolled out
/// again keep it and are only hidden.
template <class Info, class Row>
class RankListDisplayObject : public CCQ7UILayerEx {
public:
    using CommandFunc = CCQ7UILayer::CommandFunc;

    /// Allocates the row, runs `init` and returns it autoreleased, or null when `init` fails.
    static Row* create(const Info& data, const char* scene, void* target, CommandFunc command) {
        return gfx::init_autorelease(new (std::nothrow) Row(),
                                     [&](Row* row) { return row->init(data, scene, target, command); });
    }

    void setVisible(bool visible) override {
        if (visible && !m_built) {
            makeDisplayObject();
            m_built = true;
        }
        CCQ7UILayerEx::setVisible(visible);
    }
    virtual void makeDisplayObject() {}
    bool isBuilt() const { return m_built; }
    const Info& getData() const { return m_data; }

protected:
    /// Loads the authored scene of "spr/ranking.q7spr", copies the data and sets the command target; false when
    /// the scene did not load.
    bool initRow(const Info& data, const char* scene, void* target, CommandFunc command) {
        m_data = data;
        const bool loaded = initWithMultiSceneOfFile("spr/ranking.q7spr", scene);
        if (!loaded && !CCQ7UILayer::init()) return false;
        setCommandTarget(target, std::move(command));
        return loaded;
    }

    Info m_data{};
    bool m_built = false;
};

/// A row of the all-users list: keeps the uid and reads the rank map when it builds.
class AllRankInfoDisplayLayer : public RankListDisplayObject<long long, AllRankInfoDisplayLayer> {
public:
    using RankListDisplayObject::init;
    /// Always succeeds (an empty row without the layout).
    bool init(const long long& uid, const char* scene, void* target, CommandFunc command) {
        initRow(uid, scene, target, std::move(command));
        return true;
    }
    void makeDisplayObject() override;
    /// True once the display was filled from the rank map.
    bool isFilled() const { return m_filled; }

private:
    bool m_filled = false;
};

/// A row of the nation list.
class InternationalRankInfoDisplayLayer
    : public RankListDisplayObject<_stNationalRankList, InternationalRankInfoDisplayLayer> {
public:
    using RankListDisplayObject::init;
    bool init(const _stNationalRankList& row, const char* scene, void* target, CommandFunc command) {
        return initRow(row, scene, target, std::move(command));
    }
    void makeDisplayObject() override;
    /// Movement shown: "new" / "-" (no change), or the places risen (> 0) or fallen (< 0).
    static std::string movementText(int rank, int lastWeekRank, int& delta);
};

/// A row of the friend ranking.
class FriendRankInfoDisplayLayer : public RankListDisplayObject<_FriendRankDisplayInfo, FriendRankInfoDisplayLayer> {
public:
    using RankListDisplayObject::init;
    bool init(const _FriendRankDisplayInfo& row, const char* scene, void* target, CommandFunc command) {
        return initRow(row, scene, target, std::move(command));
    }
    void makeDisplayObject() override;
    /// A row counts as ranked with a rank of 1 or more or a score above 0.
    bool isRanked() const { return m_data.rank >= 1 || m_data.score > 0; }
};

/// A row of the clan list: rank, rank change, emblem, name, members, score, and the own clan's background.
class ClanRankInfoDisplayLayer : public RankListDisplayObject<stSC_FAMILY_RANK_INFO, ClanRankInfoDisplayLayer> {
public:
    /// The change from the last rank: the same, up or down by a difference, or new (no last rank).
    enum class RankChange { Same, Up, Down, New };

    using RankListDisplayObject::init;
    bool init(const stSC_FAMILY_RANK_INFO& row, const char* scene, void* target, CommandFunc command) {
        return initRow(row, scene, target, std::move(command));
    }
    void makeDisplayObject() override;
    /// The change from `lastRank` to `rank`, with the places moved in `difference` (0 for same and new).
    static RankChange rankChange(int rank, int lastRank, int& difference);
};
