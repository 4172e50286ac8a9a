// @file cUtil: the result-code texts, the centre-bar toast, the notice that closes itself, balloons and the
// card status popup.
#include <cstdio>
#include <string>

#include "core/IProgressServices.h"
#include "host/render/Q7XSprAni.h"
#include "text/TextUtil.h"

#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "core/cGlobal.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/UserDefault.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cResizableBalloon.h"
#include "ui/cSimpleBalloon.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// The server result codes that have a text of their own, and its string-table key.
struct ResultCodeKey {
    int code;
    const char* key;
};
// Searched from the top by GetResultCodeKey, so the order is free, but a code listed twice would
// only ever use its first row. Several codes may share a key, as 79 and 80 do.
const ResultCodeKey kResultCodeKeys[] = {
    {0, "s1770"}, {1, "s1771"}, {2, "s1772"}, {3, "s1773"}, {4, "s1774"}, {6, "s1775"}, {7, "s1776"}, {8, "s1777"},
    {9, "s1778"}, {13, "s1779"}, {15, "s2147"}, {16, "s2146"}, {17, "s1780"}, {18, "s1781"}, {20, "s1782"},
    {21, "s1783"}, {22, "s1784"}, {23, "s1785"}, {24, "s1786"}, {25, "s1787"}, {26, "s1788"}, {27, "s1789"},
    {28, "s1790"}, {29, "s1791"}, {30, "s1792"}, {32, "s1793"}, {33, "s1794"}, {34, "s1795"}, {36, "s1796"},
    {39, "s1797"}, {40, "s1798"}, {41, "s1980"}, {42, "mg2546"}, {43, "s2161"}, {45, "s1799"}, {46, "s1800"},
    {47, "s1801"}, {48, "s1802"}, {49, "s1803"}, {50, "s1804"}, {54, "s1805"}, {55, "s1806"}, {56, "s1807"},
    {57, "s1808"}, {58, "s1809"}, {69, "s1810"}, {70, "s1811"}, {71, "s1924"}, {72, "s1925"}, {73, "s1926"},
    {74, "s1812"}, {77, "s4624"}, {79, "mg3554"}, {80, "mg3554"}, {81, "mg3552"}, {82, "mg3553"}, {83, "s1817"},
    {84, "s1818"}, {85, "s1819"}, {86, "s1921"}, {87, "s1922"}, {88, "s1923"}, {91, "s1820"}, {92, "s3321"},
    {93, "s1821"}, {94, "s1822"}, {95, "s1823"}, {96, "s1824"}, {97, "s1825"}, {98, "s1826"}, {99, "s1827"},
    {100, "s1828"}, {101, "s1920"}, {104, "s2682"}, {105, "s2683"}, {112, "s3351"}, {116, "mg3583"},
    {1000, "gs1023"}, {1001, "gs1026"}, {1010, "s3691"}, {1011, "s3692"}, {1012, "s3693"}, {1013, "s3694"},
    {1014, "s3695"}, {1018, "s5419"}, {1022, "mg4376"}, {1027, "gs1563"}, {1060, "mg2221"}, {1093, "mg2622"},
    {1094, "mg2622"}, {1095, "mg2624"}, {1096, "mg2622"}, {1150, "s6152"}, {1152, "s6153"}, {1154, "s6154"},
    {1155, "s6155"}, {1156, "s6156"}, {1157, "s6157"}, {1158, "s1771"}, {1177, "mg5480"},
};
// Adding or removing a row stops the build until this number is changed with it.
static_assert(sizeof(kResultCodeKeys) / sizeof(kResultCodeKeys[0]) == 100, "100 result codes have a key");

cStringTable* Strings() { return cSingleton<cStringTable>::sharedClass(); }

constexpr const char* kCommonPopupFile = "spr/pop_common.q7spr";
constexpr const char* kCardPopupFile = "spr/My_Item_card.q7spr";
constexpr int kSimpleBalloonTag = 606;
constexpr int kStatusPopupTag = 586;

/// Runs `seconds` of waiting, then the popup's destroyUI.
void DestroyAfter(CCQ7UILayer* popup, float seconds) { cUtil::destroyUIAfter(popup, seconds); }

}  // namespace

void cUtil::destroyUIAfter(CCQ7UILayer* popup, float seconds) {
    if (!popup) return;
    // The callback holds its own reference, so the popup cannot be freed before destroyUI is
    // called on it, even if its parent has let go of it.
    gfx::RefPtr<CCQ7UILayer> keep(popup);
    popup->runAction(gfx::Sequence::create(gfx::DelayTime::create(seconds),
                                           gfx::CallFunc::create([keep] { keep->destroyUI(); }), nullptr));
}

// --- result codes ---

const char* cUtil::GetResultCodeKey(int code) {
    // Null is a normal answer: GetStringForResultCode then goes on to its other keys.
    for (const ResultCodeKey& row : kResultCodeKeys)
        if (row.code == code) return row.key;
    return nullptr;
}

// Tries three sources in turn: the key from the table, a string named "rc" plus the number, and
// the general text "mg1781". Code 5 has no row, so "rc5" is looked up; if that is not there
// either, the general text is shown with 5 in place of ##RCCode##.
Q7String cUtil::GetStringForResultCode(int code) {
    const std::string number = std::to_string(code);
    if (const char* key = GetResultCodeKey(code)) {
        Q7String text = Strings()->getText(key);
        text.Replace("##RCCode##", number.c_str());
        return text;
    }
    const std::string own = "rc" + number;
    const Q7String text = Strings()->getText(own.c_str());
    // A text equal to its own key is taken to mean that the string table has no such entry. A text
    // found this way is returned as it stands, without replacing ##RCCode##.
    if (text != own) return text;
    Q7String fallback = Strings()->getText("mg1781");
    fallback.Replace("##RCCode##", number.c_str());
    return fallback;
}

// --- notices ---

void cUtil::ShowCenterBarPopup(const char* text) {
    // Null shows nothing, while an empty text still opens the popup.
    if (!text) return;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    // The layer is checked before the popup is created, so no popup is built that has nowhere to
    // go.
    if (!layer) return;
    CCQ7PopupEx* popup = CCQ7PopupEx::simplePopup(kCommonPopupFile, "NoTitle_OneLine", false, 1);
    if (!popup) return;
    // A touch is the only way of closing set up here; unlike ShowNoticeMessageText, no timer is
    // started.
    popup->enableAutoCloseByTouch(true, true);
    if (CCQ7Font* font = popup->getControlAsCCQ7Font("<text>1")) font->setText(text);
    layer->addChild(popup);
}

void cUtil::ShowCenterBarPopupWithStringKey(const char* key) {
    if (!key) return;
    // The string from the table lives until the end of this statement, so its characters stay
    // valid for the whole call.
    ShowCenterBarPopup(Strings()->getText(key).c_str());
}

void cUtil::ShowNoticeMessage(const char* key) {
    // An empty key is refused as well as a null one, so a caller may pass an optional key without
    // testing it.
    if (!key || !*key) return;
    ShowNoticeMessageText(Strings()->getText(key).c_str());
}

void cUtil::ShowNoticeMessageText(const char* text) {
    if (!text) return;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // Any missing link, be it the manager, the scene or its popup layer, drops the notice without
    // a sign to the caller.
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    cUiPopupLayer* layer = scene ? scene->getPopupLayer() : nullptr;
    if (!layer) return;
    CCQ7ResizablePopupEx* popup = CCQ7ResizablePopupEx::simplePopup(kCommonPopupFile, "server_alert_ingame", false, 3);
    if (!popup) return;
    // The popup takes its size from the text, so this step both fills and resizes it before it is
    // added to the layer.
    popup->resizeWithText(text, nullptr);
    popup->enableAutoCloseByTouch(true, true);
    layer->addChild(popup);
    // The notice goes after 3 seconds, or earlier by the touch enabled above.
    DestroyAfter(popup, 3.0f);
}

void cUtil::ShowSimpleBallon(gfx::Node* node, const char* file, const char* scene, const char* key) {
    // Only the node and the key are required; `file` and `scene` are handed on as they came, null
    // included.
    if (!node || !key) return;
    cSimpleBalloon::showWithNodeCustom(node, Strings()->getText(key).c_str(), kSimpleBalloonTag, file, scene,
                                       DirectionRightMiddle, eDirection4_Down, nullptr);
}

void cUtil::setButtonSimpleTextBalloon(CCQ7UILayer* layer, const char* fontName, const char* key) {
    if (!layer || !fontName) return;
    Q7String buttonName = fontName;
    // The button is found by the font's name with the prefix exchanged: "<text>help" leads to
    // "<_btn>help". The two controls in the layout must therefore share the rest of their name.
    buttonName.Replace("<text>", "<_btn>");
    if (auto* button = layer->getControlAsCCQ7MenuItemSprite(buttonName.c_str())) {
        // Only the raw pointer is stored, which takes no reference, so the layer has to live as
        // long as the button can be pressed.
        button->setUserData(layer);
        button->setCallback([](gfx::Ref* sender) {
            // The global object is looked up at the time of the press, not captured, so a press
            // does nothing once it is gone.
            if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->OnCommandSimpleTextBalloon(sender);
        });
    }
    // This happens even when no button was found: the font gets the table entry as user data, not
    // the finished text.
    if (gfx::Node* font = layer->getControl(fontName)) font->setUserData(Strings()->getTableData(key));
}

void cUtil::addBalloonText(gfx::Node* anchor, gfx::Node* parent, const char* text, int direction, float maxWidth) {
    if (!anchor || !parent) return;
    // A null text becomes an empty one. maxWidth goes in with a fixed height of 500 as the size
    // handed to the balloon.
    cResizableBalloon* balloon = ProgressServices().newCollectionBalloon(kCardPopupFile, "help_balloon", text ? text : "",
                                                                         direction, gfx::Size(maxWidth, 500.0f));
    if (!balloon) return;
    balloon->enableAutoCloseByTouch(true, true);
    balloon->SetAutoCloseTime(2.0f);
    // Takes the same direction as the creation above; both must agree for the balloon to suit the
    // side it is placed on.
    balloon->SetPositionByParentControl(parent, anchor, 8.0f, direction);
}

bool cUtil::GetIsShowBalloonForType(int type) {
    static const char* const kKeys[] = {"LobbyHelpViewCount", "collectCardViewCount", "collectLuckyItemViewCount",
                                        "collectDiceViewCount", "collectCubeViewCount"};
    // The bounds must match the five keys above, as the type is used directly as the index.
    if (type < 0 || type > 4) return false;
    gfx::UserDefault* store = gfx::UserDefault::getInstance();
    // True while the stored count is 0 or 1, false from 2 on. The count is only read here, so
    // whoever shows the balloon has to raise it. Without a store the count is taken as 0.
    return (store ? store->getIntegerForKey(kKeys[type], 0) : 0) < 2;
}

void cUtil::OpenStatusPopup(int itemUid, gfx::Node* anchor, CCQ7ScrollLayer* scroll, gfx::Node* parent,
                            float offsetY) {
    int lucky = 0;
    int discount = 0;
    cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory();
    // Without an inventory the card is treated as not owned. itemUid then serves a second purpose,
    // as the item argument of the temporary card in the other branch.
    if (cCardTarnelItem* card = inventory ? inventory->GetCardItemForItemUID(itemUid) : nullptr) {
        // An owned card shows its points at the level it has now.
        lucky = card->getLuckyPointToLevel(card->getCardLevel());
        discount = card->getDiscountPointToLevel(card->getCardLevel());
    } else {
        // A card not owned shows the item's points at its highest level.
        const cCardTarnelItem item(0, itemUid, 1);
        lucky = item.getMaxLuckyAbility();
        discount = item.getMaxDiscountAbility();
    }
    CCQ7PopupEx* popup = CCQ7PopupEx::simplePopup(kCardPopupFile, "Card_stat", false, 0);
    if (!popup) return;
    popup->enableAutoCloseByTouch(true, true);
    // Large enough for any 32-bit number: at most 11 characters with the sign, plus the closing
    // zero.
    char value[16];
    std::snprintf(value, sizeof(value), "%d", lucky);
    if (CCQ7Font* font = popup->getControlAsCCQ7Font("<_text>stat txt01")) font->setText(value);
    std::snprintf(value, sizeof(value), "%d", discount);
    if (CCQ7Font* font = popup->getControlAsCCQ7Font("<_text>stat txt02")) font->setText(value);
    if (!anchor || !parent) return;
    popup->setTag(kStatusPopupTag);
    // A function and not a value, because the anchor's world position is needed twice, before and
    // after the list may have moved.
    auto worldOf = [anchor] {
        return anchor->getParent() ? anchor->getParent()->convertToWorldSpace(anchor->getPosition()) : anchor->getPosition();
    };
    if (gfx::Node* content = scroll ? scroll->getContainer() : nullptr) {
        // The list moves down by the part of the anchor that sticks out above its visible frame.
        const float over = worldOf().y + anchor->getContentSize().height * 0.5f -
                           scroll->getClippingRectInWorld().getMaxY();
        // With the anchor's position at 590, a height of 100 and the visible frame ending at 600,
        // the anchor's top is at 640, so the content moves down by 40. An anchor already inside
        // the frame moves nothing.
        if (over > 0) content->setPosition(gfx::Vec2(content->getPosition().x, content->getPosition().y - over));
    }
    // Read again, since moving the content above also moved an anchor that lies in it.
    gfx::Vec2 at = worldOf();
    // From the anchor's middle up to its top edge, then by the caller's offset.
    at.y += anchor->getContentSize().height * 0.5f + offsetY;
    // Must come before convertToNodeSpace, which needs the popup in the tree to take the parent's
    // transform into account.
    parent->addChild(popup);
    // Only the UI node is moved; the popup itself stays where it was added, and its space is the
    // one the point is converted to.
    if (gfx::Node* root = popup->getUINode()) root->setPosition(popup->convertToNodeSpace(at));
    DestroyAfter(popup, 2.0f);
}

// --- marquee text ---

namespace {

/// One marquee copy: the string-table entry's font laid out on one row of width w, showing the text.
CCQ7Font* MarqueeCopy(const std::string& key, const std::string& text, float width) {
    CCQ7Font* font = cSingleton<cStringTable>::sharedClass()->getFont(key.c_str());
    if (!font) return nullptr;
    font->setAnchorPoint(gfx::Vec2(0.5f, 0.25f));
    // This first setText is there to measure the row: a text 20 high gives a layout 30 high. The
    // text is set once more after the layout has changed.
    font->setText(text.c_str());
    const float height = font->getTextBounding().size.height;
    font->setLayoutContent(gfx::Size(width, height * 1.5f), CCQ7Font::kTextAlignment_Left,
                           CCQ7Font::kVertAlignment_Center, 1.0f);
    font->enableLayout(false);
    font->setText(text.c_str());
    return font;
}

/// Moves from `from` to `to` over the time, then back to `from` at once, forever.
gfx::Action* Loop(const gfx::Vec2& from, const gfx::Vec2& to, float time) {
    // The second move takes no time, so it is a jump back to the start, and the next round begins
    // from there.
    return gfx::RepeatForever::create(
        gfx::Sequence::create(gfx::MoveTo::create(time, to), gfx::MoveTo::create(0.0f, from), nullptr));
}

}  // namespace

// A text that fits its control is only moved to the middle. A longer one replaces the control with
// a clipped strip in which two copies run one behind the other.
void cUtil::SetRollingText(CCQ7UILayer* layer, const char* fontName, const char* text) {
    if (!layer || !fontName) return;
    CCQ7Font* control = dynamic_cast<CCQ7Font*>(layer->getControl(fontName));
    if (!control) return;
    // Outer blanks are removed so that they do not add to the measured width. A null text becomes
    // empty, is no wider than the box and so never rolls.
    const std::string shown = trim(text ? std::string(text) : std::string());
    control->enableLayout(false);
    control->setText(shown.c_str());
    const float w = control->getTextBounding().size.width;
    const gfx::Size box = control->getContentSize();
    const float W = box.width;
    const float H = box.height;
    const gfx::Vec2 at = control->getPosition();
    // A text 120 wide in a box 200 wide moves right by 40; one exactly as wide as the box does not
    // move.
    if (w <= W) {
        control->setPosition(gfx::Vec2(at.x + (W - w) / 2.0f, at.y));
        return;
    }
    // Time grows with the text's width: 300 wide takes 15 seconds for one round.
    const float travel = w * 0.05f;
    // The distance between the two copies is the text's width plus a gap of a third of the box.
    // For a text of 300 in a box of 200 that is about 366.7.
    const float step = w + W / 3.0f;
    std::string key;
    CCQ7UILayer::ControlProperty* record = layer->getControlProperty(fontName);
    // The copies are made from the string table, not from the control, and this gives MarqueeCopy
    // the key for that.
    if (const XTrackData* track = record ? record->getTrackPtr() : nullptr) key = track->text2;
    // Read before the control is removed, as it has no parent afterwards.
    gfx::Node* parent = control->getParent() ? control->getParent() : layer;
    // Over the control's box: W wide centred on it, from H below to H / 2 above its position.
    CCQ7ClippingLayer* clip = CCQ7ClippingLayer::create();
    if (!clip) return;
    clip->initClippingRect(gfx::Rect(at.x - W / 2.0f, at.y - H, W, H * 1.5f));
    clip->setAnchorPoint(gfx::Vec2::ZERO);  // the layer's space is its parent's: the copies move in it
    clip->setPosition(gfx::Vec2::ZERO);
    parent->addChild(clip);
    // The removal may free the control, so everything needed from it has been read above, and
    // `control` must not be used below this point.
    control->removeFromParentAndCleanup(true);
    const float x0 = at.x - W / 2.0f;
    const float y = at.y;
    CCQ7Font* first = MarqueeCopy(key, shown, w);
    CCQ7Font* second = MarqueeCopy(key, shown, w);
    if (!first || !second) return;
    first->setPosition(gfx::Vec2(x0, y));
    second->setPosition(gfx::Vec2(x0 + step, y));
    clip->addChild(first);
    clip->addChild(second);
    // With a box of 200 at x 100, x0 is 0: the first copy runs from 0 to about -366.7 while the
    // second runs from 366.7 to 0. At the end the second stands where the first began, so the jump
    // back of both leaves the picture unchanged. This holds only while both use the same distance
    // and time.
    first->runAction(Loop(gfx::Vec2(x0, y), gfx::Vec2(x0 - step, y), travel));
    second->runAction(Loop(gfx::Vec2(x0 + step, y), gfx::Vec2(x0, y), travel));
}
