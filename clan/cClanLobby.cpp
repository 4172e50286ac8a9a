// @file The clan lobby and its clan list layer.
#include "clan/cClanLobby.h"

#include <string>

#include "core/cCallTrace.h"

bool cClanListLayer::init() { return cQ7UiLayer::init(); }

void cClanListLayer::SetTab(int tab) {
    m_tab = tab;
    cCallTrace::recordCall("cClanListLayer::SetTab", std::to_string(tab));
}

void cClanListLayer::SetInviteNewMark(bool show) {
    cCallTrace::recordCall("cClanListLayer::SetInviteNewMark", show ? "1" : "0");
}

bool cClanLobby::init() {
    if (!cQ7UiLayer::init()) return false;
    m_listLayer = create_func<cClanListLayer>::create();
    if (m_listLayer) addChild(m_listLayer);
    return true;
}
