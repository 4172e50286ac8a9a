// @file The puzzle book popup.
#include "progress/cPuzzleBookPopup.h"
#include "ui/create_func.h"

#include <new>
#include <string>

#include "core/cSceneManager.h"
#include "progress/GuideContent.h"
#include "progress/PuzzleTable.h"
#include "progress/cPuzzleCollection.h"
#include "progress/cPuzzleGuide.h"
#include "ui/cUiPopupLayer.h"

// Opens a modal book popup and swaps the page inside it as tabs are pressed. show builds the
// popup, picks the first page through setState and only then adds it to the layer. Button commands
// come back through OnCommand, which calls the same setState or closes the popup.
cPuzzleBookPopup* cPuzzleBookPopup::create() {
    return init_autorelease(new (std::nothrow) cPuzzleBookPopup(), [](cPuzzleBookPopup* popup) {
        if (!popup->initWithMultiSceneOfFile(kFile, kMultiScene, true, kPopupOpenActionType_Default)) return false;
        popup->setCommandTarget(popup, &cPuzzleBookPopup::OnCommand);
        popup->preventTouchOutside(true);
        return true;
    });
}

cPuzzleBookPopup* cPuzzleBookPopup::show(int type) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cPuzzleBookPopup* popup = create();
    if (!popup) return nullptr;
    popup->setState(type);
    layer->addChild(popup);
    return popup;
}

void cPuzzleBookPopup::setState(int type) {
    gfx::Node* content = getControl("<layer>content");
    // Returning here leaves m_type unchanged. It starts at -1, so the first setState(0) is not
    // taken for a repeat.
    if (type == m_type || !content) return;
    content->removeChildByTag(kContentTag, true);
    // Stays null for a type other than 0 or 1: the old page is already removed, so the content is
    // left empty under the new type.
    gfx::Node* made = nullptr;
    if (type == kGuide) made = cPuzzleGuide::create();
    else if (type == kAlbum) made = cPuzzleCollection::create();
    m_type = type;
    if (made) content->addChild(made, 0, kContentTag);
}

void cPuzzleBookPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = guidecontent::TakeCommand(command);
    if (name == "<btn>tab_1") setState(kGuide);
    else if (name == "<btn>tab_2") setState(kAlbum);
    else if (name == "<btn>close") closePopup();
}
