// @file Received-goods effects.
#include "social/cMailboxReceiveEffect.h"

#include <string>

#include "core/cCallTrace.h"
#include "items/V49ChestOpenPopup.h"

namespace {
_st_MailBoxReceviEffectInfo s_last;
}

void cMailboxReceiveEffect::show(const _st_MailBoxReceviEffectInfo* info, bool force) {
    if (!info) return;
    if (V49ChestOpenPopup::isAlive && !force) {
        V49ChestOpenPopup::isAlive->insertCurrencyEffect(info);
        return;
    }
    s_last = *info;
    cCallTrace::recordCall("cMailboxReceiveEffect::show", std::to_string(info->m_index) + "," +
                                                              std::to_string(info->m_type) + "," +
                                                              std::to_string(info->m_nCount));
}

void cMailboxReceiveEffect::show(int index, eMailboxEffectType type, const gfx::Vec2& start, const gfx::Vec2& end,
                                 cMailboxReceiveEffectDelegate* delegate, int count) {
    _st_MailBoxReceviEffectInfo info;
    info.m_index = index;
    info.m_type = type;
    info.m_start = start;
    info.m_end = end;
    info.m_pDelegate = delegate;
    info.m_nCount = count;
    show(&info, false);
}

bool cMailboxReceiveEffect::isShowed() { return false; }

const _st_MailBoxReceviEffectInfo& cMailboxReceiveEffect::lastForTest() { return s_last; }

void cMailboxReceiveEndEffect::show(eMailboxEffectType type, const gfx::Vec2&, int count) {
    cCallTrace::recordCall("cMailboxReceiveEndEffect::show", std::to_string(type) + "," + std::to_string(count));
}

bool cMailboxReceiveResultPopup::isShowed() { return false; }
