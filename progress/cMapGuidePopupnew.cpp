// @file The map guide popup.
#include "progress/cMapGuidePopupnew.h"
#include "ui/create_func.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/Touch.h"
#include "progress/GuideContent.h"
#include "text/cStringTable.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows the picture slides of one guide group in a popup with tabs, or as a slideshow that changes
// group on a timer. `show` creates the popup, `init` takes the table rows and loads the layout,
// `InitGuide` wires the input and draws, and then the popup goes onto the layer. Taps and swipes
// change `m_tab` or `m_slide` and then redraw through `updateItem` (tabs and slide) or
// `updateSubItem` (slide alone). `takeRows` replaces the rows and resets both indexes, so a redraw
// has to follow it.
constexpr const char* kSlideshowScene = "cdn_guide";
constexpr const char* kDotFile = "spr/guide.q7spr";

// Table text sits in fixed-size arrays that may be full to the last byte with no terminator, so
// the read is bounded by the array's size.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Without a string table the key itself comes back, so the control still shows something.
std::string Text(const char* key, size_t size) {
    const std::string name = Field(key, size);
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    return strings ? std::string(strings->getText(name.c_str()).c_str()) : name;
}

void SetText(CCQ7UILayer* ui, const char* control, const std::string& text) {
    if (CCQ7Font* font = ui ? ui->getControlAsCCQ7Font(control) : nullptr) font->setText(text.c_str());
}

void Show(CCQ7UILayer* ui, const char* control, bool visible) {
    if (gfx::Node* node = ui ? ui->getControl(control) : nullptr) node->setVisible(visible);
}

SCENE CurrentScene() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurSceneID() : SCENE_NONE;
}

}  // namespace

cMapGuidePopupnew* cMapGuidePopupnew::create() {
    // The lambda runs the plain layer's `init`, because the popup's own needs the group, which
    // `show` passes in afterwards.
    return init_autorelease(new (std::nothrow) cMapGuidePopupnew(), [](cMapGuidePopupnew* popup) {
        return popup->CCQ7Layer::init();
    });
}

void cMapGuidePopupnew::show(int group, bool slideshow) {
    cCallTrace::recordCall("cMapGuidePopupnew::show", std::to_string(group) + "," + (slideshow ? "1" : "0"));
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    // The tag marks an open guide: a second `show` on the same layer ends here and leaves the open
    // one as it is.
    if (!layer || layer->getChildByTag(kTag)) return;
    cMapGuidePopupnew* popup = create();
    if (!popup || !popup->init(group, slideshow)) return;
    popup->InitGuide();
    layer->addChild(popup, 0, kTag);
}

void cMapGuidePopupnew::hide() {
    cCallTrace::record("cMapGuidePopupnew::hide");
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    gfx::Node* popup = layer ? layer->getChildByTag(kTag) : nullptr;
    if (!popup) return;
    // The slide timer's callback holds a raw `this`, so the actions are stopped before the popup
    // is removed.
    popup->stopAllActions();
    popup->removeFromParentAndCleanup(true);
}

// Passes `m_slideshow` to the table query, so that flag has to be set first. Tab and slide return
// to their starting values because the old ones may not exist in the new group.
void cMapGuidePopupnew::takeRows(int group) {
    m_rows.clear();
    m_tabs.clear();
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (tables) tables->getGuideMapInfo(group, room ? room->getSelectSeedType() : 0, !m_slideshow, m_rows);
    // `emplace` does not overwrite, so the first row of a sub group in table order supplies its
    // tab's caption and button file.
    for (const _GuideMapInfo* row : m_rows) m_tabs.emplace(row->nSubGroundIdx, row);
    m_tab = 1;
    m_slide = 0;
}

bool cMapGuidePopupnew::init(int group, bool slideshow) {
    m_slideshow = CurrentScene() == SCENE_PATCH || slideshow;
    m_mapKindPosition = 0;
    takeRows(group);
    if (m_rows.empty()) return false;
    const _GuideMapInfo* first = m_rows.front();
    const std::string file = guidecontent::SprFile(Field(first->PopupSpr, sizeof first->PopupSpr));
    const std::string multiScene =
        m_slideshow ? std::string(kSlideshowScene) : Field(first->PopupMultiScene, sizeof first->PopupMultiScene);
    if (file.empty() || multiScene.empty()) return false;
    if (!initWithMultiSceneOfFile(file.c_str(), multiScene.c_str(), !m_slideshow, kPopupOpenActionType_Default))
        return false;
    m_tutorial = -1;
    // The timer starts here, ahead of the first drawing, so the first group stays up for one full
    // delay.
    if (m_slideshow) {
        m_mapKinds.clear();
        if (cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance()) tables->GetGuideMapKind(m_mapKinds);
        updateSlide();
    }
    preventTouchOutside(true);
    return true;
}

void cMapGuidePopupnew::InitGuide() {
    setTouchEnabled(true);
    preventTouchOutside(true);
    setCommandTarget(this, &cMapGuidePopupnew::OnCommand);
    updateItem();
}

void cMapGuidePopupnew::updateItem() {
    if (!m_rows.empty()) SetText(this, "<text>title", Text(m_rows.front()->MainTitle, sizeof m_rows.front()->MainTitle));
    int slot = 1;
    char name[32];
    for (const auto& tab : m_tabs) {
        if (slot > kMaxTabs) break;
        std::snprintf(name, sizeof name, "<layer>btn_%d", slot);
        gfx::Node* holder = getControl(name);
        if (!holder) {
            ++slot;
            continue;
        }
        const _GuideMapInfo* row = tab.second;
        // A button from an earlier redraw is reused: its layout stays, while handler, caption and
        // visibility are set afresh. A child with this tag that is not a UI layer is removed
        // before a new button takes its place.
        auto* button = dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(kTabButtonTag));
        if (!button) {
            holder->removeChildByTag(kTabButtonTag, true);
            const std::string file = guidecontent::SprFile(Field(row->PopupSpr, sizeof row->PopupSpr));
            CCQ7UILayerEx* made = file.empty() ? nullptr : CCQ7UILayerEx::simpleUI(file.c_str(), "Map_guide_btn");
            if (!made) continue;
            holder->addChild(made, 0, kTabButtonTag);
            button = made;
        }
        button->setCommandTarget(this, &cMapGuidePopupnew::OnCommand);
        const bool current = m_tab == slot;
        if (gfx::Node* on = button->getControl("<btn>ON")) {
            // The tab number rides in the pointer itself: no storage to outlive.
            on->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(tab.first)));
            on->setVisible(!current);
        }
        if (gfx::Node* off = button->getControl("<btn>OFF")) {
            if (auto* item = dynamic_cast<CCQ7MenuItemSprite*>(off)) item->setEnabled(false);
            off->setColor(gfx::Color3B(255, 255, 255));
            off->setVisible(current);
        }
        const std::string caption = Text(row->BtnString, sizeof row->BtnString);
        SetText(button, "<_text>ON", caption);
        SetText(button, "<_text>OFF", caption);
        ++slot;
    }
    // Empties the slots the tabs did not reach. After a change from four tabs to two, `slot` is 3
    // here and the buttons in slots 3 and 4 go.
    for (; slot <= kMaxTabs; ++slot) {
        std::snprintf(name, sizeof name, "<layer>btn_%d", slot);
        if (gfx::Node* holder = getControl(name)) holder->removeAllChildrenWithCleanup(true);
    }
    // `updateBtn` comes last so that its slideshow rules override what `updateSubItem` has shown.
    updateSubItem();
    updateBtn();
}

std::vector<const _GuideMapInfo*> cMapGuidePopupnew::slides() const {
    std::vector<const _GuideMapInfo*> out;
    for (const _GuideMapInfo* row : m_rows)
        if (row->nSubGroundIdx == m_tab) out.push_back(row);
    return out;
}

void cMapGuidePopupnew::updateSubItem() {
    const std::vector<const _GuideMapInfo*> rows = slides();
    const int count = static_cast<int>(rows.size());
    // A step past the end is put back without drawing, since the slide on screen has not changed:
    // with 3 slides, going right from 2 gives 3, which returns to 2. With no slides the index ends
    // at 0.
    if (m_slide >= count) {
        m_slide = count - 1;
        if (m_slide < 0) m_slide = 0;
        return;
    }
    if (m_slide < 0) {
        m_slide = 0;
        return;
    }
    const _GuideMapInfo* row = rows[m_slide];

    if (gfx::Node* dots = getControl("<layer>dot")) {
        dots->removeAllChildrenWithCleanup(true);
        // One dot is made first to learn its size and then serves as dot 0. A single slide gets no
        // dots.
        CCQ7UILayerEx* probe = count >= 2 ? CCQ7UILayerEx::simpleUI(kDotFile, "dot") : nullptr;
        if (probe) {
            const gfx::Size dot = probe->getContentSize();
            gfx::Node* strip = gfx::Node::create();
            strip->setContentSize(gfx::Size(dot.width * count, dot.height));
            const gfx::Size area = dots->getContentSize();
            // Centres the strip: three dots 20 wide in an area 200 wide make a strip of 60 that
            // starts at 100 - 30 = 70, with dot centres at 10, 30 and 50 inside it.
            strip->setPosition(gfx::Vec2(area.width / 2 - dot.width * count / 2, area.height / 2));
            for (int k = 0; k < count; ++k) {
                CCQ7UILayerEx* one = k == 0 ? probe : CCQ7UILayerEx::simpleUI(kDotFile, "dot");
                if (!one) continue;
                one->setPosition(gfx::Vec2(dot.width * k + dot.width / 2, dot.height / 2));
                Show(one, "<scene>bot", k == m_slide);
                strip->addChild(one);
            }
            dots->addChild(strip);
        }
    }

    // Hidden and reset first, so a slide without a tutorial does not keep the button or index of
    // the one before.
    Show(this, "<btn>tutorial", false);
    m_tutorial = -1;

    if (gfx::Node* img = getControl("<layer>img")) {
        img->removeAllChildrenWithCleanup(true);
        m_pictureRect = gfx::Rect(img->getPosition().x, img->getPosition().y, img->getContentSize().width,
                                  img->getContentSize().height);
        const std::string file = guidecontent::SprFile(Field(row->ImageSpr, sizeof row->ImageSpr));
        const std::string scene = Field(row->ImageSceneName, sizeof row->ImageSceneName);
        CCQ7AnimationUILayerEx* picture =
            file.empty() || scene.empty() ? nullptr : CCQ7AnimationUILayerEx::simpleUI(file.c_str(), scene.c_str());
        if (picture) {
            picture->aniSetPlayLoop(true);
            const gfx::Rect bounds = picture->getBoundingBox();
            const float w = bounds.size.width;
            const float h = bounds.size.height;
            if (w > 0 && h > 0) {
                const gfx::Size area = img->getContentSize();
                // The smaller ratio keeps the whole picture inside the area. A 400 by 200 picture
                // in 200 by 200 gets s = 0.5, and the layer moves by -100 and -50, half the size
                // lost on each axis, to make up for content that shrinks towards its middle.
                const float s = std::min(area.width / w, area.height / h);
                if (gfx::Node* content = picture->getUINode()) content->setScale(s);
                picture->setPosition(gfx::Vec2(-(w - w * s) / 2, -(h - h * s) / 2));
            }
            img->addChild(picture);
        }
    }

    SetText(this, "<text>text1", Text(row->subTitle, sizeof row->subTitle));
    SetText(this, "<text>Sub_Descript", Text(row->content, sizeof row->content));

    cRoom* room = cSingleton<cRoom>::getInstance();
    const bool inRoom = room && room->isInRoom();
    // The tutorial is offered outside rooms and outside the slideshow, for rows with an index of 0
    // or more. The button also needs the player's level to reach `nMinLv`; the index is stored
    // either way.
    if (!inRoom && CurrentScene() != SCENE_ROOM && !m_slideshow && row->iTutorialIndex >= 0) {
        const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
        const TutorialRewardInfo* tutorial = tables ? tables->getTutorialInfo(row->iTutorialIndex) : nullptr;
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        const bool allowed = tutorial && global && global->GetMyLevel() >= tutorial->nMinLv;
        Show(this, "<btn>tutorial", allowed);
        m_tutorial = row->iTutorialIndex;
    }

    // Both arrows have to exist before either is touched. With one slide, index 0 is first and
    // last, so both are hidden.
    if (getControl("<btn>arrow_L") && getControl("<btn>arrow_R")) {
        Show(this, "<btn>arrow_L", m_slide != 0);
        Show(this, "<btn>arrow_R", m_slide != count - 1);
    }
}

void cMapGuidePopupnew::updateBtn() {
    Show(this, "<btn>cancel", !m_slideshow);
    if (m_slideshow) Show(this, "<btn>tutorial", false);
    Show(this, "<btn>Left", m_slideshow);
    Show(this, "<btn>Right", m_slideshow);
}

// Begins the wait for the next group again from zero; `OnCommand` calls it after taps so that the
// page does not change right after the user acted. `stopAllActions` keeps two timers from running
// together, but it also ends other actions on this node.
void cMapGuidePopupnew::updateSlide() {
    if (!m_slideshow) return;
    stopAllActions();
    runAction(gfx::Sequence::create(gfx::DelayTime::create(kSlideSeconds), gfx::CallFunc::create([this]() {
                                        updateNext(1);
                                        updateSlide();
                                    })));
}

void cMapGuidePopupnew::updateNext(int step) {
    // Without map kinds there is no group to move to (the position would be taken modulo zero).
    if (m_mapKinds.empty()) return;
    const int count = static_cast<int>(m_mapKinds.size());
    // `%` keeps the sign of its left operand, so a step back needs the second wrap: with 4 kinds,
    // position 0 and step -1, -1 % 4 is -1, and adding 4 gives 3.
    m_mapKindPosition = ((m_mapKindPosition + step) % count + count) % count;
    takeRows(m_mapKinds[m_mapKindPosition]);
    updateItem();
}

// May take the index to -1; `updateSubItem` puts it back to 0 and draws nothing.
void cMapGuidePopupnew::goLeft() {
    --m_slide;
    updateSubItem();
}

void cMapGuidePopupnew::goRight() {
    ++m_slide;
    updateSubItem();
}

void cMapGuidePopupnew::swipeBegan(const gfx::Vec2& point) {
    m_touchStart = point;
    m_swipeArmed = false;
    gfx::Node* content = getUINode();
    if (!content) return;
    const gfx::Size size = content->getContentSize();
    // The content node's position is taken as its middle, so half its size leads to the corner.
    // With the content at (640, 360) and 800 by 600 in size the corner is (240, 60), and a touch
    // at (300, 200) becomes (60, 140).
    const gfx::Vec2 corner(content->getPosition().x - size.width / 2, content->getPosition().y - size.height / 2);
    const gfx::Vec2 local(point.x - corner.x, point.y - corner.y);
    m_swipeArmed = m_pictureRect.containsPoint(local);
}

void cMapGuidePopupnew::swipeEnded(const gfx::Vec2& point) {
    if (!m_swipeArmed) return;
    m_swipeArmed = false;
    // Dragging left brings the next slide. The limit is strict: from x = 200, ending at 168 does
    // nothing and 167 moves on.
    if (point.x < m_touchStart.x - kSwipeDistance) {
        goRight();
    } else if (point.x > m_touchStart.x + kSwipeDistance) {
        goLeft();
    }
}

bool cMapGuidePopupnew::onTouchBegan(gfx::Touch* touch, gfx::Event* event) {
    CCQ7PopupEx::onTouchBegan(touch, event);
    if (touch) swipeBegan(convertToNodeSpace(touch->getLocation()));
    // Returning true whatever the base class answered claims the touch, which the engine requires
    // before it delivers the matching end event.
    return true;
}

void cMapGuidePopupnew::onTouchMoved(gfx::Touch*, gfx::Event*) {}

void cMapGuidePopupnew::onTouchEnded(gfx::Touch* touch, gfx::Event* event) {
    CCQ7PopupEx::onTouchEnded(touch, event);
    if (touch) swipeEnded(convertToNodeSpace(touch->getLocation()));
}

void cMapGuidePopupnew::onKeyReleased(int keyCode, gfx::Event* event) {
    // The slideshow has no cancel button, and here it also keeps key releases from the base class.
    if (m_slideshow) return;
    CCQ7PopupEx::onKeyReleased(keyCode, event);
}

void cMapGuidePopupnew::OnCommand(gfx::Node* node, void* command) {
    const std::string name = guidecontent::TakeCommand(command);
    if (name.empty()) return;
    if (name == "<btn>cancel") {
        closePopup();
    } else if (name == "<btn>arrow_L") {
        goLeft();
        updateSlide();
    } else if (name == "<btn>arrow_R") {
        goRight();
        updateSlide();
    } else if (name == "<btn>ON") {
        // `updateItem` stored the sub group number as the pointer's value, so it is cast back and
        // not dereferenced.
        if (node) m_tab = static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()));
        m_slide = 0;
        updateItem();
        updateSlide();
    } else if (name == "<btn>tutorial") {
        cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
        if (m_tutorial >= 0 && scenes) {
            scenes->GotoIngameTutorial(m_tutorial);
        } else {
            updateSlide();
        }
    } else if (name == "<btn>guide_back") {
        updateNext(-1);
        updateSlide();
    } else if (name == "<btn>guide_next") {
        updateNext(1);
        updateSlide();
    } else {
        updateSlide();
    }
}
