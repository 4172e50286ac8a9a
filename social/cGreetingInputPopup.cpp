// @file The greeting input popup.
#include "social/cGreetingInputPopup.h"

#include <cstring>
#include <new>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cPlayer.h"
#include "lobby/cUserInfoPopup.h"
#include "net/cNet.h"
#include "social/SocialCommand.h"
#include "social/cNameInputPopup.h"
#include "text/SaturatingMath.h"
#include "text/StringTableData.h"
#include "text/cBadFilter.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CTextFieldTTFExt.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

// Lets the player type a greeting, checks it, stores it in the player's record and sends it. The
// build runs through init, which does the work of initInput once; when it fails, a second object
// is made with only the plain layer init, so callers still get a popup. The confirm button reaches
// CheckInputGreeting through onCommand, and that method alone writes the record. The retained
// m_textField links build, check and destructor, and it may be null in each of them.
cGreetingInputPopup* cGreetingInputPopup::node() {
    if (cGreetingInputPopup* popup = init_autorelease(new (std::nothrow) cGreetingInputPopup(),
                                                      [](cGreetingInputPopup* p) { return p->init(); }))
        return popup;
    return init_autorelease(new (std::nothrow) cGreetingInputPopup(),
                            [](cGreetingInputPopup* p) { return p->CCQ7Layer::init(); });
}

cGreetingInputPopup* cGreetingInputPopup::show() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    cGreetingInputPopup* popup = node();
    if (!popup) return nullptr;
    // The tag is set here too, because without a layer the popup is returned with no parent; being
    // autoreleased, it then lives on only if the caller adds or retains it.
    popup->setTag(kTag);
    if (layer) {
        layer->removeChildByTag(kTag);
        layer->addChild(popup, 0, kTag);
    }
    return popup;
}

cGreetingInputPopup::~cGreetingInputPopup() {
    if (m_textField) {
        // The field can outlive this release through its parent node, so its plain pointer back to
        // the popup must be cleared first.
        m_textField->setCustomIMEDelegate(nullptr);
        m_textField->release();
    }
}

void cGreetingInputPopup::setTextField(CTextField* field) {
    if (field == m_textField) return;
    // The new field is retained before the old one is released, and an unchanged field has already
    // returned above.
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}

bool cGreetingInputPopup::init() {
    return m_init.run([this] { return initInput(); }, [this] { return CCQ7PopupEx::init(); });
}

bool cGreetingInputPopup::initInput() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile("spr/pop_common.q7spr", "commonPopup8", true, 1)) return false;
    setCommandTarget(this, &cGreetingInputPopup::onCommand);
    CCQ7Font* box = getControlAsCCQ7Font("<text>box_text");
    if (!box) return false;
    // The authored text only serves as a template for place, size and fallback font size, so its
    // own words are cleared.
    box->setText("");
    const cStringTable* table = cSingleton<cStringTable>::getInstance();
    cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    // The length is bounded by the array, so a greeting that fills it without a closing zero is
    // not read past its end. An empty greeting falls back to the text "s1668".
    std::string placeholder = me ? std::string(me->UI.Greeting, strnlen(me->UI.Greeting, sizeof(me->UI.Greeting))) : "";
    if (placeholder.empty() && table) placeholder = table->getText("s1668").c_str();
    const _stringTableData* entry = table ? table->getTableData("s2327") : nullptr;
    const std::string font = entry && entry->font ? std::string(entry->font) : getFontName();
    const float size = entry && entry->size > 0 ? static_cast<float>(entry->size) : box->getFontSize();
    CTextFieldTTFExt* input =
        CTextFieldTTFExt::textFieldWithPlaceHolder(placeholder.c_str(), box->getContentSize(), 1, font.c_str(), size);
    if (!input) return false;
    // A colour with alpha 0 counts as not set and leaves the input's default colour.
    if (entry && entry->color.a != 0) input->setColor(gfx::Color3B(entry->color.r, entry->color.g, entry->color.b));
    input->setPosition(box->getPosition());
    input->setCharacterLimit(NS_LOCALIZECONST::cMAXWORDLEN_GREETINGMSG);
    // Both nodes go under the template's parent, because its position is relative to that parent.
    gfx::Node* content = box->getParent() ? box->getParent() : this;
    content->addChild(input);
    CTextField* field = CTextField::create();
    // A field that cannot be made does not fail the build; the popup then opens with m_textField
    // null, which the check treats as empty text.
    if (field) {
        field->setTrackNode(input);
        field->setTitle("");
        field->setIsEnabled(true);
        field->setPosition(box->getPosition());
        field->setContentSize(box->getContentSize());
        field->setCustomIMEDelegate(this);
        field->UpdateInputLimit(NS_LOCALIZECONST::cMAXWORDLEN_GREETINGMSG);
        field->setTextFieldAboveKeyBoard(false, false, NS_LOCALIZECONST::cMAXWORDLEN_GREETINGMSG, "s2741", "s2742");
        field->setOverflow(gfx::Label::Overflow::SHRINK);
        content->addChild(field, 2);
        setTextField(field);
    }
    if (CCQ7Font* title = getControlAsCCQ7Font("<text>title"))
        title->setText(table ? table->getText("mg3937").c_str() : "");
    return true;
}

bool cGreetingInputPopup::CheckInputGreeting() {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const int64_t now = global->getServerTime();
    // The bound is inclusive: after a change at second 100, a try at 110 is refused and one at 111
    // passes.
    if (SecondsSince(global->getLastChangeGreetingTime(), now) <= kGapSeconds) {
        cMessageBox::ShowMessageBox(0, "s2330", "mg3822");
        return false;
    }
    const std::string text = m_textField ? m_textField->getContext() : std::string();
    if (text.empty()) return false;
    if (global->getBadFilter()->CheckBadChat(text, false) == 2) {
        cMessageBox::ShowMessageBox(0, "s1974", "mg3822");
        return false;
    }
    cPlayer* me = global->GetMyPlayerInfo();
    if (!me) return false;
    // Clearing the whole array and copying at most one byte less than its size keeps a closing
    // zero; longer text is cut, and the cut copy is what gets sent.
    std::memset(me->UI.Greeting, 0, sizeof(me->UI.Greeting));
    std::strncpy(me->UI.Greeting, text.c_str(), sizeof(me->UI.Greeting) - 1);
    // The time moves only for an accepted greeting, so refused tries do not lengthen the wait.
    global->setLastChangeGreetingTime(now);
    cSingleton<cNet>::sharedClass()->SendCS_CHANGE_GREETING(me->UI.Greeting);
    cUserInfoPopup::updateGreting();
    closePopup();
    return true;
}

void cGreetingInputPopup::onCommand(gfx::Node*, void* command) {
    const std::string name = command ? static_cast<const char*>(command) : "";
    if (!social::commandPrologue(name.c_str())) return;
    gfx::RefPtr<cGreetingInputPopup> keep(this);
    if (name == "<btn>Btn") {
        if (m_textField) m_textField->onClickTrackMode(false);
        // Read before the check, which may close the popup. An empty input closes it like a
        // cancel, while a refused text stays open to be corrected.
        const bool empty = !m_textField || m_textField->getContext().empty();
        if (!CheckInputGreeting() && empty) closePopup();
    } else if (name == "<btn>closeBtn") {
        closePopup();
    }
}
