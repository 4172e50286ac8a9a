// @file The low-network warning popup.
#include "ui/CLownetworkQ7PopupEx.h"
#include "ui/create_func.h"

#include <new>

// Allocates without throwing and leaves the null check, the scene-file initialisation and the
// autorelease to init_autorelease, passing all four arguments on unchanged.
CLownetworkQ7PopupEx* CLownetworkQ7PopupEx::simplePopup(const char* file, const char* multiScene, bool dim,
                                                         int openActionType) {
    return init_autorelease(new (std::nothrow) CLownetworkQ7PopupEx(), [&](CLownetworkQ7PopupEx* popup) {
        return popup->initWithMultiSceneOfFile(file, multiScene, dim, openActionType);
    });
}
