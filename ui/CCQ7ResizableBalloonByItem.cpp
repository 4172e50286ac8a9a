// @file The item-list balloon: its layout rules, its rows and its placement next to a control.
#include "ui/CCQ7ResizableBalloonByItem.h"

#include <algorithm>

#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "host/engine/Director.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/selfCloseNodes.h"

namespace {

constexpr int kKeyBack = 6;
constexpr const char* kItemLayerName = "<layer>body";
constexpr const char* kItemLayerChildName = "<_layer>body";

}  // namespace

// Ten is only reserved capacity, not a limit; further rows make the vector grow.
CCQ7ResizableBalloonByItem::CCQ7ResizableBalloonByItem() { m_rows.reserve(10); }

CCQ7ResizableBalloonByItem::~CCQ7ResizableBalloonByItem() {
    // init registers the balloon before it is on a scene, so one destroyed without ever being
    // shown gets no onExit and is unregistered here. The instance is tested first because the
    // registry may already be gone at shutdown.
    if (cSingleton<selfCloseNodes>::getInstance()) selfCloseNodes::sharedClass()->removethis(this);
}

bool CCQ7ResizableBalloonByItem::init(const char* file, const char* scene, int resizeDirection, int tailSide,
                                      int side) {
    // Set ahead of the load, so that whatever the load runs, such as prepareVariableControl,
    // already finds the tail side.
    m_tailDirection = tailSide;
    if (!initWithMultiSceneOfFile(file, scene, false, 2)) return false;
    adjustUINodeToPivot(true);
    enableAutoCloseByTouch(true, true);
    if (gfx::Node* cap = getControlAsCCNode("<layer>00")) setMaxPopupSizeWithLayer(cap);
    m_resizeDirection = resizeDirection;
    m_side = side;
    // Registration comes last, so a balloon whose layout failed to load is not entered in the
    // registry.
    selfCloseNodes::sharedClass()->Push(this);
    return true;
}

void CCQ7ResizableBalloonByItem::prepareVariableControl() {
    if (!m_uiNode) return;
    const char* itemName = kItemLayerName;
    m_itemRecord = getControlProperty(itemName);
    if (!m_itemRecord) {
        itemName = kItemLayerChildName;
        m_itemRecord = getControlProperty(itemName);
    }
    m_itemLayer = m_itemRecord ? getControl(itemName) : nullptr;
    // A layout without an item layer is prepared as a plain balloon. m_itemLayer and m_itemRecord
    // then stay null, and resizeByLayer returns at once.
    if (!m_itemRecord) {
        cResizableBalloon::prepareVariableControl();
        return;
    }

    // This stores the authored rectangle in m_minRect, from which the later resizes measure their
    // growth, and it sets the body and tail roles that classifyControls must skip.
    prepareBodyAndTail();
    m_titleRecord = findTextRole("<text>title", "<_text>title", &m_titleFont);
    if (m_titleRecord) m_titleRecord->arrangeFlag = ARRANGE_STRETCH_W | ARRANGE_FIXED_TOP;
    if (m_bodyRecord) m_bodyRect = rectInRoot(m_bodyRecord);
    m_itemRecord->arrangeFlag = ARRANGE_STRETCH_W | ARRANGE_STRETCH_H;

    // The item layer, not the body text, decides what counts as above, below or beside. It is also
    // passed as the extra role, so the stretch flags set just above are not overwritten.
    classifyControls(rectInRoot(m_itemRecord), m_itemRecord, true);
    m_maxSize = defaultMaxSize();
}

void CCQ7ResizableBalloonByItem::arrangeControls(const gfx::Vec2& offset, bool tailMode) {
    // Without a tail record, tail mode is switched off, whatever the caller asked for.
    cResizableBalloon::arrangeControls(offset, tailMode && m_tailRecord);
}

bool CCQ7ResizableBalloonByItem::arrangesNested(ControlProperty* record) const {
    // arrangeControls skips controls nested in another control unless this answers true; an item
    // layer inside the frame would otherwise keep its authored place while the frame grows.
    return record == m_itemRecord || cResizableBalloon::arrangesNested(record);
}

void CCQ7ResizableBalloonByItem::adjustArrangedPosition(ControlProperty* record, bool inside, const gfx::Size& growth,
                                                        const gfx::Vec2& offset, gfx::Vec2& pos) const {
    // The computed position, based on a centre, is replaced by the origin plus the growth. With an
    // authored origin of (20, 30) and a growth of (0, 100) the layer goes to (20, 130). The item
    // layer has only stretch flags, so placeArranged adds no edge shift afterwards.
    if (record != m_itemRecord) return;
    // The rows hang down from the layer's origin: it takes the whole growth.
    pos = gfx::Vec2(record->boundRect.origin.x + growth.width, record->boundRect.origin.y + growth.height);
    if (!inside) pos = pos + offset;
}

void CCQ7ResizableBalloonByItem::afterArrange(gfx::Node* node, ControlProperty* record, const gfx::Size& size) {
    cResizableBalloon::afterArrange(node, record, size);
    if (dynamic_cast<CCQ7Layer*>(node)) node->setContentSize(size);
}

void CCQ7ResizableBalloonByItem::insertChild(gfx::Node* row, const char* text) {
    if (!row) return;
    m_rows.emplace_back(row);
    if (auto* layer = dynamic_cast<CCQ7UILayerEx*>(row)) {
        // The text must be fitted before the height is read, or the sum would use the authored
        // height. Rows fitted to 40 and 60 give m_itemSize.height 100. A row of another node type
        // is kept but adds no height.
        makeChildSize(row, text);
        m_itemSize.height += layer->getUIRect().size.height;
    }
}

void CCQ7ResizableBalloonByItem::makeChildSize(gfx::Node* row, const char* text) {
    auto* layer = dynamic_cast<CCQ7UILayerEx*>(row);
    // With a null text the row keeps its authored text and height.
    if (!layer || !text) return;
    const char* name = "<text>body";
    ControlProperty* record = layer->getControlProperty(name);
    if (!record) {
        // The name that matched is carried on, because the font lookup and the height fit below
        // both need it.
        name = "<_text>body";
        record = layer->getControlProperty(name);
    }
    if (!record) return;
    m_pendingTextGrowth = record->boundRect.size.height;
    if (auto* font = dynamic_cast<CCQ7Font*>(layer->getControl(name))) font->setText(text);
    layer->resizeHeightbyFont(name);
}

void CCQ7ResizableBalloonByItem::resizeByLayer(float extraHeight, float width) {
    if (!m_uiNode || !m_itemLayer || !m_itemRecord) return;
    const gfx::Size& authored = m_itemRecord->boundRect.size;
    if (!m_rows.empty()) {
        if (auto* first = dynamic_cast<CCQ7UILayerEx*>(m_rows.front().get())) {
            // The gap keeps the authored room when the rows are low. With a layer 120 high and one
            // row of 50 the gap is 70, so the height growth is 50 - 120 + 70 = 0. A second row of
            // 50 makes it 50, exactly that row.
            m_topGap = std::max(0.0f, authored.height - first->getUIRect().size.height);
            first->setPositionY(first->getPositionY() + m_topGap);
        }
    }
    // m_itemSize.width is not added up by insertChild, so the width argument has to outweigh the
    // authored layer width before the balloon widens. With an authored width of 200, an argument
    // of 260 adds 60, while 150 gives -50 and resizePopup holds the minimum width.
    const gfx::Size growth(m_itemSize.width - authored.width, m_itemSize.height - authored.height);
    resizePopup(gfx::Size(m_minRect.size.width + growth.width + width,
                          m_minRect.size.height + growth.height + extraHeight + m_topGap),
                false);
    // Read after the resize, since arranging sets the frame's position; setPositionByControl later
    // derives its vertical lift from this value.
    if (CCQ7Sprite* frame = getResizeSprite()) m_bodyOrigin = frame->getPosition();
    setPositionByDirection(m_resizeDirection);
    setTailPosition(m_tailDirection);
    // Rows go in insertion order because each call continues from the offset the previous one
    // left.
    for (const gfx::RefPtr<gfx::Node>& row : m_rows) addChildByOffset(m_itemLayer, row.get(), true, false);
}

void CCQ7ResizableBalloonByItem::resizeByBodyLayerContentSize(const gfx::Size& size) {
    if (!m_itemRecord) return;
    const gfx::Size& authored = m_itemRecord->boundRect.size;
    // The popup changes by the difference between the wanted and the authored layer size: a popup
    // of 300 with a layer of 200 becomes 360 for a wanted 260.
    resizePopup(gfx::Size(m_minRect.size.width + size.width - authored.width,
                          m_minRect.size.height + size.height - authored.height),
                false);
    if (CCQ7Sprite* frame = getResizeSprite()) m_bodyOrigin = frame->getPosition();
    setPositionByDirection(m_resizeDirection);
    setTailPosition(m_tailDirection);
}

void CCQ7ResizableBalloonByItem::addChildByOffset(gfx::Node* parent, gfx::Node* row, bool down, bool right) {
    if (!parent || !row) return;
    auto* layer = dynamic_cast<CCQ7UILayerEx*>(row);
    const gfx::Rect rect = layer ? layer->getUIRect() : gfx::Rect();
    const float last = m_lastSize.height;
    if (last > 0.0f) {
        if (m_pendingTextGrowth > 0.0f) {
            m_insertOffset.y += std::max(0.0f, last - m_pendingTextGrowth);
            m_pendingTextGrowth = 0.0f;
        } else {
            // The offset already went down by the last row's full height, so a lower row is lifted
            // by the difference. After a row of 50, a row of 30 moves from -50 to -30 and its top
            // meets the bottom of the first.
            m_insertOffset.y += std::max(0.0f, last - rect.size.height);
        }
    }
    // The offset is added to the row's own position, so the top gap given to the first row is
    // kept.
    row->setPosition(row->getPosition() + m_insertOffset);
    if (right) m_insertOffset.x += rect.size.width;
    if (down) m_insertOffset.y -= rect.size.height;
    m_insertOffset.y += rect.origin.y;
    m_lastSize = rect.size;
    // A row that already has a parent is only moved.
    if (!row->getParent()) parent->addChild(row);
}

void CCQ7ResizableBalloonByItem::setPositionByControl(gfx::Node* control, const gfx::Vec2& offset,
                                                      gfx::Node* positionSpace, bool moveTail) {
    if (!control || !m_itemLayer || !m_uiNode) return;
    // With a position space, the control's position is read as a point of that space; without one,
    // the control's own local zero point is used.
    gfx::Vec2 point = positionSpace ? positionSpace->convertToWorldSpace(control->getPosition())
                                    : control->convertToWorldSpace(gfx::Vec2());
    gfx::Rect rect;
    if (dynamic_cast<CCQ7MenuItemSprite*>(control)) {
        rect = control->getBoundingBox();
    } else if (dynamic_cast<CCQ7Layer*>(control)) {
        rect = control->getBoundingBox();
        // For a layer the point moves to the middle of its box. Controls of other types than these
        // two keep an empty rect, so only their point counts.
        point.x += rect.size.width / 2.0f;
        point.y += rect.size.height / 2.0f;
    }
    const float rootY = m_uiNode->getPositionY();
    // Depends on m_bodyOrigin, so the balloon must have been resized before it is placed.
    const float lift = m_bodyOrigin.y - rootY;
    float x = m_itemLayer->getPositionX() + offset.x + point.x;
    float y = m_itemLayer->getPositionY() + rect.size.height - lift + offset.y + point.y;

    const gfx::Size popup = m_uiRect.size;
    float along = 0.0f;  // the vertical amount the side takes off
    switch (m_side) {
        case eDirection4_Left:
            // Half of both widths separates the two centres so that the edges meet: a popup 300
            // wide and a control 100 wide lie 200 apart.
            x -= (popup.width + rect.size.width) / 2.0f;
            along = popup.height;
            break;
        case eDirection4_Right:
            x += (popup.width + rect.size.width) / 2.0f;
            along = popup.height;
            break;
        case eDirection4_Down:
            along = rect.size.height + popup.height;
            break;
        default:
            break;
    }
    y -= along;

    // Inside the window: the bottom above 0, then the top below the window's height.
    const float below = rootY - y;
    if (below > 0.0f) {
        // This lifts y exactly to rootY. The same amount goes into m_tailOrigin so that the tail
        // can make up for the move.
        y += below;
        m_tailOrigin.y += below;
    }
    // The top is checked after the bottom and therefore wins when both cannot fit: with rootY 0, a
    // popup of 800 in a window of 720 ends at y = -80.
    const float above = gfx::Director::getInstance()->getLogicalWindowSize().height - (y + popup.height - rootY);
    if (above < 0.0f) {
        y += above;
        m_tailOrigin.y += above;
    }
    m_uiNode->setPosition(gfx::Vec2(x, y));

    if (moveTail) {
        if (gfx::Node* tail = getControlAsCCNode(kTailName)) {
            if (m_tailDirection == eDirection4_Left || m_tailDirection == eDirection4_Right) {
                // The subtraction turns the sign of the corrections collected above: a balloon
                // raised by 40 gets its tail 40 lower, so the tail stays level with the control.
                m_tailOrigin.y = along - m_tailOrigin.y - rootY;
            }
            tail->setPosition(m_tailOrigin);
        }
    }

    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    if (!scene || getParent() == scene) return;
    // The old parent may hold the last reference, so this one keeps the balloon alive until the
    // scene has taken it.
    gfx::RefPtr<CCQ7ResizableBalloonByItem> keep(this);
    if (getParent()) removeFromParentAndCleanup(false);
    scene->addChild(this, kZOrderOnScene);
    selfCloseNodes::sharedClass()->Push(this);  // leaving an old parent unregistered it
}

void CCQ7ResizableBalloonByItem::onKeyReleased(int keyCode, gfx::Event*) {
    // Not consumed: the Back key goes on to what lies below.
    if (keyCode == kKeyBack) doClose();
}

void CCQ7ResizableBalloonByItem::onExit() {
    if (cSingleton<selfCloseNodes>::getInstance()) selfCloseNodes::sharedClass()->removethis(this);
    cResizableBalloon::onExit();
}
