// @file The progress and result popup of receive-all, its currency panels, and the receive-all confirmation.
#include "social/cMailboxReceiveResultPopup.h"

#include <strings.h>

#include <algorithm>
#include <string>

#include "core/VantorDataType.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cMailBoxInfo.h"
#include "social/SocialCommand.h"
#include "social/cMailBoxReceiver.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Shows the progress and outcome of receive-all in one popup and asks for the player's consent in
// another. The result popup picks its scene by how many currencies have mails to receive and puts
// a panel for each into the scene's numbered layers. From then on a refresh maps the receiver's
// state to the popup's own state, which drives the texts, the buttons and the panels. On
// confirming or closing, the received counts go to the current scene together with the point where
// the fly-in starts.
const char kFile[] = "spr/gift.q7spr";
constexpr int kKeyBack = 6;

std::string Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

cUiPopupLayer* Popups() { return social::currentPopups(); }



/// Plays the effect from its start unless it plays already, and shows it; or stops and hides it.
void RunEffect(CCQ7Sprite* effect, bool on) {
    // The pointer is null when the panel has no effect holder or the effect's scene did not load.
    if (!effect) return;
    if (on) {
        // Refreshes come repeatedly while mails are received, so a running effect is left alone;
        // restarting it each time would throw it back to its first frame.
        if (!effect->aniIsPlaying()) {
            effect->stopAnimation();
            effect->playAnimation();
        }
    } else {
        effect->stopAnimation();
    }
    effect->setVisible(on);
}

/// Currency types in the order their panels fill the popup's layers.
constexpr int kPanelOrder[] = {2, 5, 4, 15, 16};

}  // namespace

// --- currency panel ---

struct cMailboxCurrencyView::Row {
    int currencyType;
    const char* panelScene;
    const char* receiveScene;
    const char* countKey;
    // Token in the text of countKey that gives way to the count. Types 15 and 16 use the same key
    // and token as hearts.
    const char* placeholder;
};

namespace {
const char kFinishScene[] = "mailbox_recv_eft";
}

cMailboxCurrencyView* cMailboxCurrencyView::create(int currencyType, cMailBoxReceiver* receiver) {
    // Static because a view keeps a pointer to its row in m_row; rows on the stack would leave
    // that pointer dangling after the call.
    static const Row kRows[] = {
        {5, "mailbox_gold", "mailbox_gold_eft", "mg3001", "##GOLD##"},
        {2, "mailbox_dia", "mailbox_dia_eft", "mg3000", "##DIAMOND##"},
        {4, "mailbox_heart", "mailbox_heart_eft", "mg3284", "##HEART##"},
        {15, "mailbox_cardPotion", "mailbox_cardPotion_eft", "mg3284", "##HEART##"},
        {16, "mailbox_magicItemPotion", "mailbox_magicItemPotion_eft", "mg3284", "##HEART##"},
    };
    for (const Row& row : kRows) {
        if (row.currencyType != currencyType) continue;
        return gfx::init_autorelease(new cMailboxCurrencyView(), [&](cMailboxCurrencyView* view) {
            return view->init() && view->initWithRow(row, receiver);
        });
    }
    return nullptr;
}

bool cMailboxCurrencyView::initWithRow(const Row& row, cMailBoxReceiver* receiver) {
    if (!initWithMultiSceneOfFile(kFile, row.panelScene)) return false;
    // Set only once the scene has loaded, since setCurrency takes a null row as a panel that is
    // not set up.
    m_row = &row;
    m_currencyType = row.currencyType;
    m_receiver = receiver;
    buildEffect(row.receiveScene);
    return true;
}

// Both effects start stopped and hidden, and refreshPanel decides later which one runs. Only the
// receive effect is set to loop here, as it has to last as long as the receiving does.
void cMailboxCurrencyView::buildEffect(const char* receiveScene) {
    gfx::Node* holder = getControl("<layer>effect");
    if (!holder) return;
    if ((m_receiveEffect = CCQ7Sprite::spriteMultiSceneWithFile(kFile, receiveScene))) {
        m_receiveEffect->aniSetPlayLoop(true);
        m_receiveEffect->stopAnimation();
        m_receiveEffect->setVisible(false);
        holder->addChild(m_receiveEffect);
    }
    if ((m_finishEffect = CCQ7Sprite::spriteMultiSceneWithFile(kFile, kFinishScene))) {
        m_finishEffect->stopAnimation();
        m_finishEffect->setVisible(false);
        holder->addChild(m_finishEffect);
    }
}

// Text1 takes the received amount and text2 the received count, two separate figures of the
// receiver. For type 5 and a count of 3, "##GOLD##" in the text of mg3001 becomes 3.
void cMailboxCurrencyView::setCurrency() {
    if (!m_row || !m_receiver) return;
    social::setText(this, "<text>text1", cUtil::NumToMoney(m_receiver->getReceiveCurrency(m_currencyType), 0, nullptr));
    std::string count = Text(m_row->countKey);
    STRINGUTIL::replace(count, m_row->placeholder,
                        static_cast<long long>(m_receiver->getReceiveCurrencyCount(m_currencyType)));
    social::setText(this, "<text>text2", count);
}

// The panel reads the receiver's state itself and not the popup's: after a stop the popup still
// counts as in progress, while the panel already plays the finish effect. In the idle state
// neither effect runs.
void cMailboxCurrencyView::refreshPanel() {
    setCurrency();
    const int state = m_receiver ? m_receiver->getState() : cMailBoxReceiver::kIdle;
    RunEffect(m_receiveEffect, state == cMailBoxReceiver::kReceiving || state == cMailBoxReceiver::kAskingMore);
    RunEffect(m_finishEffect, state == cMailBoxReceiver::kStopped || state == cMailBoxReceiver::kDone ||
                                  state == cMailBoxReceiver::kDoneWithMailsLeft);
}

// --- result popup ---

cMailboxReceiveResultPopup* cMailboxReceiveResultPopup::getShown() {
    cUiPopupLayer* layer = Popups();
    return layer ? dynamic_cast<cMailboxReceiveResultPopup*>(layer->getChildByTag(kTag)) : nullptr;
}

void cMailboxReceiveResultPopup::show(cMailBoxReceiver* receiver) {
    cUiPopupLayer* layer = Popups();
    if (!layer || !receiver) return;
    // Taken away before the new popup is built, so if building fails, no popup of this tag is
    // left.
    layer->removeChildByTag(kTag, true);
    auto* popup = createSceneLayer<cMailboxReceiveResultPopup>();
    if (!popup || !popup->initWithReceiver(receiver)) return;
    // Has to follow initWithReceiver, because it sets the state and so writes to the controls and
    // panels made there. The state starts as kFinished and follows the receiver from the next
    // setUpdateData on.
    popup->setMailBoxReceiver(receiver);
    layer->addChild(popup, 0, kTag);
}

void cMailboxReceiveResultPopup::refreshShown() {
    if (cMailboxReceiveResultPopup* popup = getShown()) popup->setUpdateData();
}

// A popup that is on the layer but hidden is found by getShown, yet does not count as shown here.
bool cMailboxReceiveResultPopup::isShowed() {
    cMailboxReceiveResultPopup* popup = getShown();
    return popup && popup->isVisible();
}

bool cMailboxReceiveResultPopup::initWithReceiver(cMailBoxReceiver* receiver) {
    // Stored first, since createMailboxCurrencyView uses it without a null check while the panels
    // are built.
    m_receiver = receiver;
    int currencies = 0;
    for (int type : kPanelOrder)
        if (receiver->getWillReceiveCurrencyCount(type) >= 1) ++currencies;
    // The scene name carries the number of currencies, from 1 to 5. With mails for gold and hearts
    // only, the count is 2 and "mailbox_popup2" is loaded; zero has no scene, so no popup is made.
    if (currencies == 0) return false;
    const std::string scene = "mailbox_popup" + std::to_string(currencies);
    if (!initWithMultiSceneOfFile(kFile, scene.c_str(), true, 1)) return false;
    // Needs the loaded scene, as the panels go into its image layers.
    buildCurrencyView();
    preventTouchOutside(true);
    setCommandTarget(this, &cMailboxReceiveResultPopup::OnCommand);
    return true;
}

void cMailboxReceiveResultPopup::setMailBoxReceiver(cMailBoxReceiver* receiver) {
    m_receiver = receiver;
    setState(kFinished);
}

bool cMailboxReceiveResultPopup::hasPanel(int currencyType) const {
    for (int i = 1; i <= 5; ++i) {
        gfx::Node* holder = getControl("<layer>image_" + std::to_string(i));
        auto* panel = holder ? dynamic_cast<cMailboxCurrencyView*>(holder->getChildByTag(kPanelTag)) : nullptr;
        if (panel && panel->getCurrencyType() == currencyType) return true;
    }
    return false;
}

// Returns a panel for the first type of kPanelOrder that has a mail and no panel yet. With gold
// (5) and hearts (4) waiting, the first call gives 5, the second 4 and the third null. This works
// only if each panel is attached to its holder before the next call, because hasPanel searches the
// holders.
cMailboxCurrencyView* cMailboxReceiveResultPopup::createMailboxCurrencyView() {
    for (int type : kPanelOrder) {
        if (m_receiver->getWillReceiveCurrencyCount(type) < 1 || hasPanel(type)) continue;
        return cMailboxCurrencyView::create(type, m_receiver);
    }
    return nullptr;
}

void cMailboxReceiveResultPopup::buildCurrencyView() {
    for (int i = 1; i <= 5; ++i) {
        gfx::Node* holder = getControl("<layer>image_" + std::to_string(i));
        // The loop tries all five names whatever scene was loaded; a layer the scene lacks is
        // skipped.
        if (!holder) continue;
        cMailboxCurrencyView* panel = createMailboxCurrencyView();
        if (!panel) continue;
        const gfx::Size room = holder->getContentSize();
        const gfx::Size size = panel->getUIRect().size;
        float scale = 1.0f;
        // One factor for both axes keeps the proportions. A 100x100 panel in a 200x100 layer gets
        // min(2, 1) = 1 and then an x offset of (200 - 100) / 2 = 50. An empty size keeps the
        // factor 1 and avoids dividing by zero.
        if (size.width > 0 && size.height > 0) scale = std::min(room.width / size.width, room.height / size.height);
        panel->setScale(scale);
        panel->setPosition(gfx::Vec2((room.width - size.width * scale) / 2.0f, (room.height - size.height * scale) / 2.0f));
        holder->addChild(panel, 0, kPanelTag);
    }
}

void cMailboxReceiveResultPopup::setUpdateData() {
    // Once closing has begun, a late refresh must not change texts or buttons.
    if (m_closing || getIsClosingPopup() || !m_receiver) return;
    switch (m_receiver->getState()) {
    case cMailBoxReceiver::kReceiving:
    // A stopped run stays in progress here; the title and the buttons ask the receiver again to
    // tell the two apart.
    case cMailBoxReceiver::kStopped: setState(kInProgress); break;
    case cMailBoxReceiver::kDone: setState(kFinished); break;
    case cMailBoxReceiver::kDoneWithMailsLeft: setState(kFinishedWithMailsLeft); break;
    // Idle and asking-more keep the last state, and the panels are not refreshed either.
    default: break;
    }
}

// Has no shortcut for an unchanged state: amounts grow while the state stays kInProgress, and this
// call is what brings them to the panels.
void cMailboxReceiveResultPopup::setState(eState state) {
    m_state = state;
    setTitleAndBottomText();
    setCurrency();
    setButton();
}

void cMailboxReceiveResultPopup::setTitleAndBottomText() {
    const bool stopped = m_receiver && m_receiver->getState() == cMailBoxReceiver::kStopped;
    const char* title = m_state != kInProgress ? "mg2997" : (stopped ? "mg4303" : "mg2996");
    social::setText(this, "<text>text1", Text(title));
    social::setVisible(this, "<text>text2", m_state != kFinished);
    if (m_state != kFinished) social::setText(this, "<text>text2", Text(m_state == kInProgress ? "mg2998" : "mg2999"));
}

// Exactly one of the two buttons is wanted at a time: the stop button during a run that has not
// been stopped, and OK in every other case.
void cMailboxReceiveResultPopup::setButton() {
    const bool stopped = m_receiver && m_receiver->getState() == cMailBoxReceiver::kStopped;
    const bool canStop = m_state == kInProgress && !stopped;
    social::setVisible(this, "<btn>Btn01", canStop);
    social::setVisible(this, "<btn>okBtn", !canStop);
}

void cMailboxReceiveResultPopup::setCurrency() {
    for (int i = 1; i <= 5; ++i) {
        gfx::Node* holder = getControl("<layer>image_" + std::to_string(i));
        if (auto* panel = holder ? dynamic_cast<cMailboxCurrencyView*>(holder->getChildByTag(kPanelTag)) : nullptr)
            panel->refreshPanel();
    }
}

// Collects mail counts, not amounts. The start point is the OK button's world position, so this
// has to run before the popup closes or moves.
MailboxReceiveInfo cMailboxReceiveResultPopup::receiveInfo() {
    MailboxReceiveInfo info;
    if (m_receiver) {
        info.values[MailboxReceiveInfo::kGold] = m_receiver->getReceiveCurrencyCount(5);
        info.values[MailboxReceiveInfo::kDiamond] = m_receiver->getReceiveCurrencyCount(2);
        info.values[MailboxReceiveInfo::kHeart] = m_receiver->getReceiveCurrencyCount(4);
        info.values[MailboxReceiveInfo::kCardPotion] = m_receiver->getReceiveCurrencyCount(15);
        info.values[MailboxReceiveInfo::kMagicPotion] = m_receiver->getReceiveCurrencyCount(16);
    }
    if (gfx::Node* ok = getControl("<btn>okBtn")) info.setStartPoint(cUtil::getNodeCenterWorldPosition(ok));
    return info;
}

void cMailboxReceiveResultPopup::notify() { tellScene(receiveInfo()); }

// Uses no popup member, so it can run after closing. The scene gets the address of a parameter
// that dies with this call, so a receiver of the message must copy what it wants to keep.
void cMailboxReceiveResultPopup::tellScene(MailboxReceiveInfo info) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr)
        scene->refreshAll(VantorDataMailboxDidEndReceive, &info);
}

// Tells the scene first, while the button still has its place on screen. Unlike close, it does not
// stop the receiver.
void cMailboxReceiveResultPopup::ok() {
    notify();
    m_closing = true;
    closePopup();
}

// Leaves the popup open; once the receiver reports the stop, a refresh swaps this button for OK.
void cMailboxReceiveResultPopup::cencel() {
    if (m_receiver) m_receiver->stopReceive();
}

void cMailboxReceiveResultPopup::close() {
    if (m_closing) return;
    m_closing = true;
    // Closing may drop the layer's reference, and m_receiver is still read afterwards.
    gfx::RefPtr<cMailboxReceiveResultPopup> keep(this);
    // The fly-in start is read while the popup still stands where it was shown.
    const MailboxReceiveInfo info = receiveInfo();
    closePopup();
    // Stopped before the scene is told; the counts sent are those read before the stop.
    if (m_receiver) m_receiver->stopReceive();
    tellScene(info);
}

void cMailboxReceiveResultPopup::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    // The m_closing test drops a second tap, so the scene is not told twice.
    if (!name || m_closing || !social::commandPrologue(name)) return;
    if (strcasecmp(name, "<btn>Btn01") == 0) cencel();
    else if (strcasecmp(name, "<btn>okBtn") == 0) ok();
    else if (strcasecmp(name, "<btn>close") == 0) close();
}

void cMailboxReceiveResultPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) {
        cQ7PopupLayer::onKeyReleased(keyCode, event);
        return;
    }
    social::playSound(7);
    // Back does the same as the close button, and the key is not passed on to the base class.
    close();
}

// --- receive-all confirmation ---

cMailboxReceiveAllPopup* cMailboxReceiveAllPopup::show(cMailboxReceiveAllPopupDelegate* delegate) {
    cUiPopupLayer* layer = Popups();
    if (!layer) return nullptr;
    layer->removeChildByTag(kTag, true);
    auto* popup = createSceneLayer<cMailboxReceiveAllPopup>();
    if (!popup || !popup->initWithMultiSceneOfFile(kFile, "GiftPopup2", true, 1)) return nullptr;
    // Set before the popup joins the layer, so no command can arrive while the delegate is
    // missing.
    popup->m_delegate = delegate;
    popup->preventTouchOutside(true);
    popup->setCommandTarget(popup, &cMailboxReceiveAllPopup::OnCommand);
    layer->addChild(popup, 0, kTag);
    return popup;
}

void cMailboxReceiveAllPopup::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || getIsClosingPopup() || !social::commandPrologue(name)) return;
    if (strcasecmp(name, "<btn>okBtn") == 0) {
        // The delegate is told while this popup is still on the layer; closing comes after.
        if (m_delegate) m_delegate->didClickReceiveAll();
        // From here getIsClosingPopup turns further taps away.
        closePopup();
    } else if (strcasecmp(name, "<btn>Btn01") == 0 || strcasecmp(name, "<btn>close") == 0) {
        closePopup();
    }
}
