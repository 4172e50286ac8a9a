// @file Received-goods effects: the fly-in of goods to their counter and the arrival burst.
#pragma once

#include "host/engine/Types.h"

/// Kinds of received goods a fly-in or burst shows.
enum eMailboxEffectType {
    MailboxEffectReceiveGold = 0,
    MailboxEffectReceiveDia = 1,
    MailboxEffectReceiveHeart = 2,
    MailboxEffectReceiveMenuItem = 3,
    MailboxEffectReceiveCube = 4,
    MailboxEffectReceiveExchange = 5,
    MailboxEffectReceiveCardMileage = 6,
};

/// Told when a fly-in ends.
class cMailboxReceiveEffectDelegate {
public:
    virtual ~cMailboxReceiveEffectDelegate() = default;
    virtual void didFinishMailboxReceiveAnimation(eMailboxEffectType type) = 0;
};

/// One fly-in: its place in a batch, kind, world start and end points, delegate (not owned) and amount.
struct _st_MailBoxReceviEffectInfo {
    int m_index = 0;
    eMailboxEffectType m_type = MailboxEffectReceiveGold;
    gfx::Vec2 m_start;
    gfx::Vec2 m_end;
    cMailboxReceiveEffectDelegate* m_pDelegate = nullptr;
    int m_nCount = 0;
};

/// The fly-in of received goods on the current scene's popup layer.
class cMailboxReceiveEffect {
public:
    // Not wired yet: will fly the goods along their path on the popup layer (handed to an open chest reveal unless
    // forced); records "cMailboxReceiveEffect::show(index,type,count)" and keeps the last description for now.
    static void show(const _st_MailBoxReceviEffectInfo* info, bool force);
    static void show(int index, eMailboxEffectType type, const gfx::Vec2& start, const gfx::Vec2& end,
                     cMailboxReceiveEffectDelegate* delegate, int count);
    // Not wired yet: will answer whether a fly-in is on the popup layer; false for now.
    static bool isShowed();
    /// The description of the last show (test view).
    static const _st_MailBoxReceviEffectInfo& lastForTest();
};

/// The arrival burst of received goods at a point.
class cMailboxReceiveEndEffect {
public:
    // Not wired yet: will play the burst of the type with the amount at the point on the popup layer; records
    // "cMailboxReceiveEndEffect::show(type,count)" for now.
    static void show(eMailboxEffectType type, const gfx::Vec2& position, int count);
};

/// The result popup of a receive-all.
class cMailboxReceiveResultPopup {
public:
    // Not wired yet: will answer whether the receive-all result popup is shown; false for now.
    static bool isShowed();
};
