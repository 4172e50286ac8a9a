// @file The low-network warning popup.
#include "ui/CLownetworkQ7PopupEx.h"

#include <new>

CLownetworkQ7PopupEx* CLownetworkQ7PopupEx::simplePopup(const char* file, const char* multiScene, bool dim,
                                                         int openActionType) {
    CLownetworkQ7PopupEx* popup = new (std::nothrow) CLownetworkQ7PopupEx();
    if (popup && popup->initWithMultiSceneOfFile(file, multiScene, dim, openActionType)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}
