// @file The extended resizable popup (the members the scene manager's notices use).
#include "ui/CCQ7ResizablePopupEx.h"

#include <new>

#include "host/engine/Ref.h"

CCQ7ResizablePopupEx* CCQ7ResizablePopupEx::simplePopup(const char* file, const char* scene, bool dim,
                                                         int openActionType) {
    if (!file || !scene) return nullptr;
    CCQ7ResizablePopupEx* popup = new (std::nothrow) CCQ7ResizablePopupEx();
    if (!popup || !popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->m_sprFileName = file;
    popup->m_multiSceneName = scene;
    popup->m_dim = dim;
    popup->m_openActionType = openActionType;
    popup->autorelease();
    return popup;
}

void CCQ7ResizablePopupEx::resizeWithText(const char* body, const char* title) {
    m_bodyText = body ? body : "";
    m_titleText = title ? title : "";
}

void CCQ7ResizablePopupEx::adjustUINodeToPivot(bool centre) {
    (void)centre;
    m_pivotPlacement = true;
}

void CCQ7ResizablePopupEx::closePopup(gfx::FiniteTimeAction* action) {
    if (m_closing) return;
    m_closing = true;
    gfx::RefPtr<CCQ7ResizablePopupEx> keep(this);
    (void)action;
    destroyUI();
}

void CCQ7ResizablePopupEx::destroyUI() {
    removeFromParentAndCleanup(true);
}
