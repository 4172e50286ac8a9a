// @file The lobby's floating event banner.
#include "progress/cEventFloatingBanner.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "data/GlobalClientRecords.h"
#include "data/ClientLobbyRecords.h"

cEventFloatingBanner* cEventFloatingBanner::create() {
    cEventFloatingBanner* banner = new (std::nothrow) cEventFloatingBanner();
    if (banner) banner->autorelease();
    return banner;
}

bool cEventFloatingBanner::init(int kind, const char* file, const char* scene) {
    if (!gfx::Node::init()) return false;
    m_kind = kind;
    m_file = file ? file : "";
    m_scene = scene ? scene : "";
    setContentSize(gfx::Size(200, 80));
    return true;
}

void cEventFloatingBanner::ActiveBannerCommand(const stFloatingData& record) {
    cCallTrace::recordCall("cEventFloatingBanner::ActiveBannerCommand",
                           std::to_string(record.BannerInfo ? record.BannerInfo->eventNumber : -1));
}
