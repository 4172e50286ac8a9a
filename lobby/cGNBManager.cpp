// @file The navigation-bar manager (the members the scene base and the scene manager call).
#include "lobby/cGNBManager.h"

#include "host/engine/Node.h"
#include "lobby/cGNB_BottomUI.h"
#include "lobby/cGNB_TopUI.h"

cGNBManager::~cGNBManager() { delete m_bottomUI; }

cGNB_BottomUI* cGNBManager::GetBottomUI() {
    if (!m_bottomUI) m_bottomUI = new cGNB_BottomUI();
    return m_bottomUI;
}

void cGNBManager::init(gfx::Node* layer, bool showBars, bool flag) {
    (void)flag;
    m_layer = layer;
    m_showBars = showBars;
}

void cGNBManager::setBackButton(bool show, cLeftBackUiDelegate* delegate) {
    m_showBack = show;
    m_backDelegate = delegate;
}

void cGNBManager::clear(gfx::Node* layer) {
    if (layer && layer == m_layer) m_layer = nullptr;
}

cGNB_TopUI* cGNBManager::GetTopUI() {
    if (!m_layer) return nullptr;
    return dynamic_cast<cGNB_TopUI*>(m_layer->getChildByTag(kTopUITag));
}
