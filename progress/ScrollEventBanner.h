// @file The scrolling event banner: notice pictures that slide through a clipped window, dragged, flung or tapped.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "net/GlobalWireRecords.h"
#include "ui/CCQ7Layer.h"

class cMessageBox;

/// One page of the strip: a copy of its notice and its picture, centred on the node.
class ScrollEventNode : public gfx::Node {
public:
    static ScrollEventNode* create(const _NOTICE_INFO& info, const gfx::Size& size);
    /// The factory's step: keeps the notice, takes the size and adds the centred picture. A second call
    /// changes nothing and answers true.
    bool Init(const _NOTICE_INFO& info, const gfx::Size& size);
    /// START_DATETIME <= now <= END_DATETIME (server time).
    bool IsOn() const;
    /// now >= END_DATETIME.
    bool IsOver() const;
    /// Makes the page count as over (its end time 0).
    void SetOver() { m_info.END_DATETIME = 0; }
    const _NOTICE_INFO& GetInfo() const { return m_info; }

protected:
    ScrollEventNode() = default;

private:
    _NOTICE_INFO m_info{};  ///< the notice
    bool m_initialised = false;  ///< Init ran
};

/// The strip (a layer). Its position is the centre of the window; the pages hang under a clipped content node.
///
/// Points of attention:
/// - Made by `node()` (autoreleased), filled by `Init`, run by `AutoScroll`; lives as long as its parent.
/// - Every time rule reads the server time; the touch timing reads the wall clock in milliseconds.
/// - Exactly two valid notices are copied so that the strip holds A, B, A, B.
/// - A web banner opens only an http or https address.
/// - Main thread only.
class ScrollEventBanner : public CCQ7Layer {
public:
    static constexpr int kScrollActionTag = 115;
    static constexpr float kMaxFlingSeconds = 7.0f;
    static constexpr float kFlingSpeed = 1000.0f;
    static constexpr float kFlingPerPoint = 3.0f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kPauseSeconds = 2.0f;

    /// Kinds of `GoToScene`.
    enum eGotoScene {
        GOTO_SCENE_NONE = 0, GOTO_LAN = 1, GOTO_WEB = 2, GOTO_CARD_INVENTORY = 10, GOTO_CARD_COMPOSE = 11,
        GOTO_CARD_ENCHANT = 12, GOTO_CARD_EXCHANGE = 13, GOTO_DICE = 20, GOTO_LUCKY_INVEN = 30,
        GOTO_LUCKY_GOTCHA = 40, GOTO_LUCKY_ENCHANT = 41, GOTO_LUCKY_ENCHANT2 = 42, GOTO_LUCKY_COMPOSE = 43,
        GOTO_SHOP_CARD = 50, GOTO_SHOP_DIA = 51, GOTO_SHOP_GOLD = 52, GOTO_SHOP_CLOVER = 53, GOTO_LOBBY_MILEGE = 60,
        GOTO_CUBE = 70,
    };

    static ScrollEventBanner* node();
    /// Builds the strip at the position with the size and fills it from the global banner notice list.
    void Init(const gfx::Vec2& position, const gfx::Size& size);
    void InitEventList(const std::list<_NOTICE_INFO>& list);
    /// Marks the present pages over and appends the pages of the new list.
    void AddEventList(const std::list<_NOTICE_INFO>& list);
    /// STATE 1 and START_DATETIME < now < END_DATETIME (both strict).
    static bool IsValid(const _NOTICE_INFO& info);

    void AutoScroll();
    void AutoScrollNext();
    void CallAutoScroll(float dt);
    void FullScroll(float distance);
    void UpdateScroll(float dt);
    void StopScrollAction();
    void MoveBy(float dx);
    void ChangeCurrNode();
    void ClearOverNodes();
    void UpdateNearNodes();
    ScrollEventNode* NextNode(int index) const;
    ScrollEventNode* PrevNode(int index) const;
    void RemoveNode(ScrollEventNode* node);
    ScrollEventNode* TouchedNode(const gfx::Vec2& point) const;
    int CurrNodeIndex() const;
    bool CurrNodeIsLast() const;
    void ChangeDirection(int direction) { m_direction = direction; }
    bool CurrentLeftScroll() const { return m_direction == 0; }
    bool DefaultIsLeftScroll() const { return m_defaultDirection == 0; }

    void GoToScene(int kind, const char* content);
    void OnCommandOpenLink(gfx::Node* node, void* command);

    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;
    /// Only the layer's own exit.
    void onExit() override { CCQ7Layer::onExit(); }

    const std::vector<ScrollEventNode*>& getPages() const { return m_pages; }
    ScrollEventNode* getCurrent() const { return m_current; }
    ScrollEventNode* getLeft() const { return m_left; }
    ScrollEventNode* getRight() const { return m_right; }
    const std::string& getLinkAddress() const { return m_linkAddress; }
    float getFlingDistance() const { return m_flingDistance; }
    float getFlingDuration() const { return m_flingDuration; }
    float getFlingTravelled() const { return m_flingTravelled; }
    /// The open web confirmation, or null.
    cMessageBox* getMessageBox() const { return m_messageBox; }

protected:
    ScrollEventBanner() = default;

private:
    /// Makes the pages of the valid notices (hidden, at index × width), copying a pair; answers them.
    std::vector<ScrollEventNode*> makePages(const std::list<_NOTICE_INFO>& list);
    bool hasAll() const { return m_current && m_left && m_right; }
    bool insideClip(const gfx::Vec2& point) const;
    ScrollEventNode* Walk(int index, int step) const;

    gfx::Node* m_content = nullptr;           ///< parent of the pages, inside the clipping layer
    std::vector<ScrollEventNode*> m_pages;    ///< pages in order (children of m_content)
    ScrollEventNode* m_current = nullptr;     ///< current page
    ScrollEventNode* m_right = nullptr;       ///< right neighbour
    ScrollEventNode* m_left = nullptr;        ///< left neighbour
    int m_defaultDirection = 0;               ///< 0 leftward
    int m_direction = 0;                      ///< 0 leftward, 1 rightward
    int64_t m_touchStartMs = 0;               ///< wall milliseconds of the touch start
    gfx::Vec2 m_touchStart;                   ///< touch start point
    gfx::Vec2 m_touchPrev;                    ///< previous touch point
    float m_flingDistance = 0;                ///< total fling distance
    float m_flingDuration = 0;                ///< fling duration, seconds
    float m_flingElapsed = 0;                 ///< fling time so far
    float m_flingTravelled = 0;               ///< fling distance so far
    cMessageBox* m_messageBox = nullptr;      ///< the open web confirmation, not retained
    std::string m_linkAddress;                ///< the address the confirmation opens
};
