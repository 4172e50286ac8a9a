// @file The chat abuse report.
#include "ingame/scene/hud/cChatReportPopup.h"

#include <cstdio>
#include <cstring>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "ingame/scene/cChatUiLayer.h"
#include "net/MsgClasses_Field.h"
#include "net/cNet.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7ScrollLayer.h"
#include "ui/Q7String.h"
#include "ui/cMessageBox.h"

namespace {

// Runs a chat report from choosing a user to sending the message. The window opens the popup,
// which builds a column of users and a hidden column of reasons. A tapped user row stores id and
// nickname in the window and reveals the reasons; a tapped reason row stores its code, puts a
// confirmation box on the window and closes the popup. The box's answer reaches
// callbackChatReport, which sends the stored choice with the chat log. The user must be picked
// before the reason, because the confirmation text uses the stored nickname.
const char* const kChatFile = "spr/ChatUI.q7spr";
constexpr int kSoundClick = 7;
constexpr int kColumnTag = 1;
// Compared with a strict "greater than", so a difference of exactly 30 is still refused.
constexpr int64_t kReportCoolDown = 30;

/// The code sent for each reason, in list order.
constexpr int kReasonCodes[cChatReportPopup::kReasonCount] = {6, 8, 4, 7, 5, 2, 3, 1};

void playClick() {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kSoundClick, false);
}

// Without a string table the key itself is returned, so labels show the key instead of staying
// blank.
std::string text(const char* key) {
    if (!gStrTable) return key;
    return gStrTable->getText(key).c_str();
}

void setSlotText(CCQ7UILayer* slot, const std::string& value) {
    if (auto* label = dynamic_cast<CCQ7Font*>(slot->getControl("<text>id")))
        label->setTextCanonical(value.c_str(), label->getContentSize().width, "...");
}

}  // namespace

// The order must match kReasonCodes, since the two arrays are paired by index: 2350 is sent as 6,
// and 2362, at index 5, as 2. Insert or move entries in both together.
const cChatReportPopup::reportReason cChatReportPopup::kReasons[kReasonCount] = {
    eReason_2350, eReason_2351, eReason_2352, eReason_2353, eReason_2354, eReason_2362, eReason_2363, eReason_2364,
};

cChatReportPopup* cChatReportPopup::node() {
    return gfx::init_autorelease(new cChatReportPopup(), [&](cChatReportPopup* made) { return made->build(); });
}

bool cChatReportPopup::build() {
    if (!initWithMultiSceneOfFile(kChatFile, "pop_112", false, 1)) return false;
    setCommandTarget(this, &cChatReportPopup::OnCommand);
    adjustUINodeToPivot(true);
    refreshTitle(true);
    return true;
}

void cChatReportPopup::refreshTitle(bool chooseTarget) {
    if (auto* title = dynamic_cast<CCQ7Font*>(getControl("<text>title")))
        title->setText(text(chooseTarget ? "s2239" : "s2349").c_str());
}

void cChatReportPopup::OnCommand(gfx::Node*, void* data) {
    const char* command = static_cast<const char*>(data);
    if (!command || std::strcmp(command, "<btn>close") != 0) return;
    playClick();
    closePopup();
}

void cChatReportPopup::makeTargetUserList(cChatUiLayer* window) {
    m_window = window;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    gfx::Node* list = getControl("<layer>List");
    // With no targets or no list control only the window pointer is set, and both columns stay
    // unbuilt.
    if (!global || global->m_ReportTargetList.empty() || !list) return;
    list->removeChildByTag(kColumnTag);
    const gfx::Size listSize = list->getContentSize();

    gfx::Node* targets = gfx::Node::create();
    const int n = static_cast<int>(global->m_ReportTargetList.size());
    // Holds the size of the last row built; it gives the container its width and row height.
    gfx::Size slotSize;
    for (int i = 0; i < n; ++i) {
        const _ReportTargeInfo& target = global->m_ReportTargetList[static_cast<size_t>(i)];
        cChatReportTargetSlot* slot = cChatReportTargetSlot::node();
        // A row that fails to load is skipped, but its place stays empty because positions and
        // total height count all n entries.
        if (!slot || !slot->InitChatReportTargetSlot(target.name, std::to_string(target.userUID), window, this)) continue;
        slotSize = slot->getContentSize();
        // Positions count from the bottom, so the first entry lands on top: three rows of height
        // 40 sit at y 80, 40 and 0.
        slot->setPosition(gfx::Vec2(0, static_cast<float>(n - 1 - i) * slotSize.height));
        targets->addChild(slot);
    }
    targets->setContentSize(gfx::Size(slotSize.width, static_cast<float>(n) * slotSize.height));

    gfx::Node* reasons = gfx::Node::create();
    for (int i = 0; i < kReasonCount; ++i) {
        cChatReportReasonSlot* slot = cChatReportReasonSlot::node();
        if (!slot || !slot->InitChatReportReasonSlot(kReasons[i], window, this)) continue;
        slotSize = slot->getContentSize();
        // Reason rows are placed 4 units closer than their height. At height 40 the step is 36,
        // the first of eight rows sits at 252 and the content is 288 high.
        slot->setPosition(gfx::Vec2(0, static_cast<float>(kReasonCount - 1 - i) * (slotSize.height - 4)));
        reasons->addChild(slot);
    }
    reasons->setContentSize(gfx::Size(slotSize.width, kReasonCount * (slotSize.height - 4)));

    // Both columns use the same rectangle, so one takes the place of the other and they must not
    // be visible together.
    const gfx::Rect clip(10, 57, listSize.width, listSize.height);
    m_targetLayer = CCQ7ScrollLayer::createScrollLayer(0, clip, nullptr, 0);
    m_reasonLayer = CCQ7ScrollLayer::createScrollLayer(0, clip, nullptr, 0);
    if (m_targetLayer) {
        m_targetLayer->addItem(targets);
        addChild(m_targetLayer, 0, kColumnTag);
    }
    if (m_reasonLayer) {
        m_reasonLayer->addItem(reasons);
        // Hidden until a target is picked; showReasons then swaps the two columns.
        m_reasonLayer->setVisible(false);
        addChild(m_reasonLayer, 0, kColumnTag);
    }
}

void cChatReportPopup::showReasons() {
    if (m_targetLayer) m_targetLayer->setVisible(false);
    if (m_reasonLayer) m_reasonLayer->setVisible(true);
    refreshTitle(false);
}

// Looks up the index in kReasons and returns the code at the same index. No listed code is 0,
// which leaves 0 free to mean "not found".
int cChatReportPopup::codeOfReason(int reasonNumber) {
    for (int i = 0; i < kReasonCount; ++i)
        if (kReasons[i] == reasonNumber) return kReasonCodes[i];
    return 0;
}

std::string cChatReportPopup::buildReportLog(const std::list<_ChatInfo>& log) {
    std::string out;
    size_t count = 0;
    for (const _ChatInfo& entry : log) {
        const std::string id = std::to_string(entry.userUID);
        // The 4 covers the separators ":[" and "[:". User 1234 writing "hello" counts 4 + 5 + 4 =
        // 13 bytes, the length of "1234:[hello[:".
        count += id.size() + entry.text.size() + 4;
        // Checked before appending, so entries are never cut in the middle. The first one that
        // does not fit ends the log, even if a later, shorter one would fit.
        if (count > static_cast<size_t>(kMaxLogCount)) break;
        out += id;
        out += ":[";
        out += entry.text;
        out += "[:";
    }
    return out;
}

// ---- slots ----

cChatReportTargetSlot* cChatReportTargetSlot::node() {
    return gfx::init_autorelease(new cChatReportTargetSlot(),
                                 [&](cChatReportTargetSlot* made) { return made->CCQ7UILayerEx::init(); });
}

bool cChatReportTargetSlot::InitChatReportTargetSlot(const std::string& name, const std::string& idText,
                                                     cChatUiLayer* window, cChatReportPopup* popup) {
    m_window = window;
    m_popup = popup;
    m_idText = idText;
    // On a failed load the caller drops the row, so the command handler is set only after this
    // point.
    if (!initWithMultiSceneOfFile(kChatFile, "pop_112slot")) return false;
    setContentSize(getUIRect().size);
    setCommandTarget(this, &cChatReportTargetSlot::OnCommand);
    setSlotText(this, name);
    return true;
}

void cChatReportTargetSlot::OnCommand(gfx::Node*, void* data) {
    const char* command = static_cast<const char*>(data);
    if (!command || std::strcmp(command, "<btn>112slot") != 0) return;
    playClick();
    if (m_popup) m_popup->showReasons();
    if (m_window) {
        m_window->setReportTargetId(m_idText);
        auto* label = dynamic_cast<CCQ7Font*>(getControl("<text>id"));
        // The nickname is taken back from the label's original text, as the row keeps only the id;
        // without a label it becomes empty.
        m_window->setReportTargetNickname(label ? std::string(label->getOriginalText().c_str()) : std::string());
    }
}

cChatReportReasonSlot* cChatReportReasonSlot::node() {
    return gfx::init_autorelease(new cChatReportReasonSlot(),
                                 [&](cChatReportReasonSlot* made) { return made->CCQ7UILayerEx::init(); });
}

bool cChatReportReasonSlot::InitChatReportReasonSlot(cChatReportPopup::reportReason reason, cChatUiLayer* window,
                                                     cChatReportPopup* popup) {
    m_window = window;
    m_popup = popup;
    m_reason = reason;
    if (!initWithMultiSceneOfFile(kChatFile, "pop_112slot")) return false;
    setContentSize(getUIRect().size);
    setCommandTarget(this, &cChatReportReasonSlot::OnCommand);
    // Large enough for "s", any 32-bit int with its sign and the terminator; reason 2350 gives
    // "s2350".
    char key[16];
    std::snprintf(key, sizeof key, "s%d", static_cast<int>(reason));
    setSlotText(this, text(key));
    return true;
}

void cChatReportReasonSlot::OnCommand(gfx::Node*, void* data) {
    const char* command = static_cast<const char*>(data);
    if (!command || std::strcmp(command, "<btn>112slot") != 0) return;
    playClick();
    if (!m_window) return;
    const int code = cChatReportPopup::codeOfReason(m_reason);
    // A code of 0 leaves the reason already stored in the window untouched.
    if (code != 0) m_window->setReportReason(code);
    Q7String title(text("s2172").c_str());
    title.Replace("##NICKNAME##", m_window->getReportTargetNickname().c_str());
    if (cMessageBox* box = cMessageBox::CreateMessageBox(1, "s2171", title.c_str(), m_window,
                                                         [window = m_window](gfx::Node* node, void* command) { window->callbackChatReport(node, command); })) {
        box->SetBtnText("s2173", "s2174");
        // Removes an earlier confirmation first, so the tag refers to one box.
        m_window->removeChildByTag(cChatUiLayer::kReportConfirmTag);
        m_window->addChild(box, 0x40000000, cChatUiLayer::kReportConfirmTag);
    }
    // Closing comes last because this slot sits inside the popup; no member of the slot is used
    // afterwards.
    if (m_popup) m_popup->closePopup();
}

// ---- the window's side of the report ----

void cChatUiLayer::openReportPopup() {
    endTrackMode();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (!global || global->m_ReportTargetList.empty()) {
        m_errorPopup = cMessageBox::ShowMessageBox(0, "mg3822", "s2257", this, &cChatUiLayer::OnRetry);
        return;
    }
    if (SecondsSince(m_lastChatReportTime, global->getServerTime()) > kReportCoolDown) {
        // A popup left from an earlier opening is removed before the new one takes its tag.
        removeChildByTag(kReportPopupTag);
        m_reportPopup = cChatReportPopup::node();
        if (!m_reportPopup) return;
        m_reportPopup->makeTargetUserList(this);
        addChild(m_reportPopup, 3, kReportPopupTag);
    } else {
        cMessageBox::ShowMessageBox(0, "mg3822", "s2263");
    }
}

void cChatUiLayer::callbackChatReport(gfx::Node*, void* data) {
    playClick();
    const char* name = static_cast<const char*>(data);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Sending needs the yes button, a chosen target and the global data; any other answer just
    // removes the box.
    if (name && std::strcmp(name, "<btn>yesBtn") == 0 && !m_reportTargetId.empty() && global) {
        cPlayer* me = global->GetMyPlayerInfo();
        const std::string reporter = me ? me->UI.socialId() : std::string();
        CCS_CHAT_REPORT report;
        // A result of 0 from Set means the report is not sent.
        if (report.Set(reporter.c_str(), m_reportTargetId.c_str(), m_reportReason,
                       cChatReportPopup::buildReportLog(global->m_chatList)) != 0)
            if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_CHAT_REPORT(report);
    }
    removeChildByTag(kReportConfirmTag);
}
