// @file The puzzle scene and its frame.
#include "progress/cPuzzleScene.h"
#include "ui/create_func.h"

#include <new>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "progress/GuideContent.h"
#include "progress/PuzzleTable.h"
#include "progress/cPuzzleBookPopup.h"
#include "progress/cPuzzleGame.h"
#include "progress/cPuzzleIntro.h"
#include "progress/cPuzzleList.h"
#include "ui/CCQ7MenuItemSprite.h"

namespace {

// Switches between an intro and a frame that holds either a puzzle list or a board. The intro's
// choice arrives in EnterFrameByIndex, which stores the category and rebuilds the scene, while a
// row's choice passes through EnterPuzzle to the frame. Both classes follow one pattern: set the
// state fields first, then call update, which removes the old child and builds the new one from
// those fields. Going back from a board returns to the list of its category; otherwise it leaves
// the scene.
constexpr int kLobbyScene = 4;

}  // namespace

cPuzzleScene* cPuzzleScene::current() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? dynamic_cast<cPuzzleScene*>(scenes->getCurScene()) : nullptr;
}

bool cPuzzleScene::init() {
    if (!cSceneBase::init()) return false;
    m_state = 0;
    m_category = -1;
    return true;
}

// Does not reset m_state or m_category, so a second visit after a category was chosen goes
// straight to the frame.
void cPuzzleScene::StartScene() {
    buildBaseUI("spr/bg2.q7spr", "bg", true, true, true, this);
    m_intro = nullptr;
    m_frame = nullptr;
    update();
}

void cPuzzleScene::update() {
    if (m_state == 0) {
        removeChildByTag(kIntroTag, true);
        m_intro = cPuzzleIntro::create();
        if (m_intro) addChild(m_intro, 0, kIntroTag);
        return;
    }
    removeChildByTag(kIntroTag, true);
    // The child list owns the intro, so the plain pointer is cleared together with the removal.
    m_intro = nullptr;
    buildFrame();
}

void cPuzzleScene::buildFrame() {
    removeChildByTag(kFrameTag, true);
    m_frame = cPuzzleFrame::create();
    if (!m_frame) return;
    addChild(m_frame, 0, kFrameTag);
    // create() has already built the list of category 1, since it takes no category. The chosen
    // one is therefore set afterwards and the content built again: for category 3, the second
    // update replaces list 1 with list 3.
    if (m_category != -1) {
        m_frame->setPendingCategory(m_category);
        m_frame->update();
    }
}

void cPuzzleScene::EnterFrameByIndex(int category) {
    m_category = category;
    m_state = 1;
    update();
}

void cPuzzleScene::EnterPuzzle(int index) {
    if (m_frame) m_frame->EnterPuzzle(index);
}

void cPuzzleScene::didClickBack() {
    if (m_frame && m_frame->getMode() == cPuzzleFrame::kModeBoard) {
        if (auto* board = dynamic_cast<cPuzzleGame*>(m_frame->getContent())) {
            // Read before setState, which destroys the board. A result of 0 leaves the pending
            // category as it is, and with -1 there the list opens on category 1.
            const int category = board->getCurrentCategory();
            if (category != 0) m_frame->setPendingCategory(category);
        }
        m_frame->setState(0, cPuzzleFrame::kModeList);
        return;
    }
    if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->PrevScene(kLobbyScene, 0);
}

void cPuzzleScene::onKeyReleased(int keyCode, gfx::Event*) {
    // The order matters: _keyBackClicked is called for the back key alone, and a true result ends
    // the handling here.
    if (keyCode != kBackKey || _keyBackClicked()) return;
    didClickBack();
}

void cPuzzleScene::EndScene() {
    cSceneBase::EndScene();
    removeChildByTag(kIntroTag, true);
    removeChildByTag(kFrameTag, true);
    // Cleared because EnterPuzzle and didClickBack test m_frame before using it.
    m_intro = nullptr;
    m_frame = nullptr;
}

cPuzzleFrame* cPuzzleFrame::create() {
    return init_autorelease(new (std::nothrow) cPuzzleFrame(), [](cPuzzleFrame* frame) {
        if (!frame->initWithMultiSceneOfFile(kFile, kMultiScene)) return false;
        frame->setCommandTarget(frame, &cPuzzleFrame::OnCommand);
        // The tab buttons and the pending category must be set before setState, which reads them
        // while building the first list.
        frame->m_tabs[0] = frame->getControl("<btn>Puzzle");
        frame->m_tabs[1] = frame->getControl("<btn>Puzzle1");
        frame->m_pendingCategory = -1;
        frame->m_puzzle = -1;
        frame->setState(0, kModeList);
        return true;
    });
}

// Rebuilds the content even when tab and mode are unchanged.
void cPuzzleFrame::setState(int tab, int mode) {
    m_tab = tab;
    m_mode = mode;
    UpdateTabButtonEnable();
    update();
}

void cPuzzleFrame::UpdateTabButtonEnable() {
    // The button of the current tab is disabled and the other enabled. A board also counts as tab
    // 0, so "<btn>Puzzle" stays disabled while one is open.
    for (int i = 0; i < 2; ++i)
        if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(m_tabs[i])) button->setEnabled(i != m_tab);
}

gfx::Node* cPuzzleFrame::getContent() const {
    gfx::Node* holder = getControl("<layer>list");
    return holder ? holder->getChildByTag(kContentTag) : nullptr;
}

void cPuzzleFrame::update() {
    gfx::Node* holder = getControl("<layer>list");
    if (!holder) return;
    // Removed in every mode, so kModeNone simply leaves the holder empty.
    holder->removeChildByTag(kContentTag, true);
    if (m_mode == kModeList) {
        if (cPuzzleList* list = cPuzzleList::create()) {
            holder->addChild(list, 0, kContentTag);
            list->setCategory(m_pendingCategory == -1 ? 1 : m_pendingCategory);
        }
        // The pending category serves one list; later lists open on category 1 unless it is set
        // again.
        m_pendingCategory = -1;
    } else if (m_mode == kModeBoard) {
        if (cPuzzleGame* board = cPuzzleGame::create()) {
            holder->addChild(board, 0, kContentTag);
            board->setPuzzleIndex(m_puzzle);
        }
    }
}

void cPuzzleFrame::EnterPuzzle(int index) {
    // Stored first, because setState builds the board at once from m_puzzle.
    m_puzzle = index;
    setState(0, kModeBoard);
}

void cPuzzleFrame::OnCommand(gfx::Node*, void* command) {
    const std::string name = guidecontent::TakeCommand(command);
    if (name == "<btn>Puzzle") setState(0, kModeList);
    else if (name == "<btn>Puzzle1") setState(1, kModeNone);
    else if (name == "<_btn>info") cPuzzleBookPopup::show(cPuzzleBookPopup::kGuide);
}
