// @file The nickname input popup and its confirmation popup.
#include "social/cNameInputPopup.h"

#include <cctype>
#include <cmath>
#include <new>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cPlayer.h"
#include "host/engine/Menu.h"
#include "host/render/Q7XSprAni.h"
#include "items/cCharacterCreateSceneV49.h"
#include "net/cNet.h"
#include "progress/cNotice.h"
#include "rules/TarnelItemRecords.h"
#include "script/CScriptMgr.h"
#include "social/SocialCommand.h"
#include "text/StringTableData.h"
#include "text/TextUtil.h"
#include "text/cBadFilter.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CTextFieldTTFExt.h"
#include "ui/cInputErrorPopup.h"
#include "ui/cUiPopupLayer.h"
#include "ui/create_func.h"

namespace {

// Lets the player type a nickname, checks it, and has it confirmed before it is sent. The input
// popup swaps a label of its scene for a text field; pressing OK or leaving the keyboard runs the
// checks. A name that passes moves with the mode, user number and item id to the confirmation
// popup, and the input popup closes. The mode flag set at the start decides there between creating
// a character and renaming an existing one, and also which notices appear.
constexpr const char* kFile = "spr/nickname.q7spr";
constexpr const char* kTitle = "mg3822";

// Counts the bytes that do not continue a UTF-8 sequence. "né" is 6E C3 A9: A9 has the top bits 10
// and is skipped, which gives 2 characters from 3 bytes.
size_t utf8Length(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // Compares byte by byte, so "Kim" equals "kIM". The cast matters because tolower is undefined
    // for the negative values a plain char can hold in UTF-8 text.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Points into the live player record and is not a copy; null without a player.
USERINFO* myRecord() {
    cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    return me ? &me->UI : nullptr;
}

std::string commandName(void* command) { return command ? static_cast<const char*>(command) : ""; }

std::string nicknameText(const std::string& nickname) {
    std::string text = cSingleton<cStringTable>::sharedClass()->getText("mgi1628").c_str();
    const std::string mark = "##NICKNAME##";
    // The search goes on behind the inserted name. With the mark at 5 and the name "Ann" it
    // resumes at 8; starting over at 5 would loop forever on a name that contains the mark itself.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + nickname.size()))
        text.replace(at, mark.size(), nickname);
    return text;
}

}  // namespace

// --- nickname input ---

cNameInputPopup* cNameInputPopup::node() {
    if (cNameInputPopup* popup =
            init_autorelease(new (std::nothrow) cNameInputPopup(), [](cNameInputPopup* p) { return p->init(); }))
        return popup;
    // Second try when the scene does not load: a bare layer without controls. InitNameInput then
    // finds no "<text>id" and returns early.
    return init_autorelease(new (std::nothrow) cNameInputPopup(),
                            [](cNameInputPopup* p) { return p->CCQ7Layer::init(); });
}

bool cNameInputPopup::init() {
    return m_init.run([this] { return initInput(); }, [this] { return CCQ7PopupEx::init(); });
}

bool cNameInputPopup::initInput() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "nickname", true, 1)) return false;
    setCommandTarget(this, &cNameInputPopup::OnCommand);
    m_userNum = -1;
    m_itemInfoUID = -1;
    setKeypadEnabled(true);
    return true;
}

cNameInputPopup* cNameInputPopup::show(const _ITEM_INFO* item) {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cUiPopupLayer* layer = scenes ? scenes->getCurScenePopupLayer() : nullptr;
    if (!layer) return nullptr;
    cNameInputPopup* popup = node();
    if (!popup) return nullptr;
    const USERINFO* me = myRecord();
    // False selects creation mode. A missing player gives user number 0, and a missing item gives
    // the id -1.
    popup->InitNameInput(false, me ? me->UNum : 0, item ? item->itemInfoUID : -1);
    layer->addChild(popup, 0, kTag);
    return popup;
}

cNameInputPopup::~cNameInputPopup() {
    if (m_textField) {
        // The field's parent may keep it alive longer than this popup, so the delegate link is cut
        // before the reference is given up.
        m_textField->setCustomIMEDelegate(nullptr);
        m_textField->release();
    }
}

// The popup holds a reference of its own besides the one from the field's parent. The new field is
// retained before the old one is released.
void cNameInputPopup::setTextField(CTextField* field) {
    if (field == m_textField) return;
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}

// Builds the input in place of the "<text>id" label, taking over its position and size. The
// label's script text is the key of a string table entry that supplies font, size and colour, with
// fallbacks where the entry has none. An early return leaves the popup without a text field, which
// the checks treat as an empty name.
void cNameInputPopup::InitNameInput(bool change, int userNum, int itemInfoUID) {
    m_change = change;
    m_userNum = userNum;
    m_itemInfoUID = itemInfoUID;
    CCQ7Font* place = getControlAsCCQ7Font("<text>id");
    if (!place) return;
    place->setText("");
    const XSCRIPT_DATA* script = getTextScript(getControlProperty("<text>id"));
    const std::string key = script ? script->text : std::string();
    if (key.empty()) return;
    const cStringTable* table = cSingleton<cStringTable>::getInstance();
    const _stringTableData* entry = table ? table->getTableData(key.c_str()) : nullptr;
    const std::string font = entry && entry->font ? std::string(entry->font) : getFontName();
    const float size = entry && entry->size > 0 ? static_cast<float>(entry->size) : place->getFontSize();
    const std::string placeholder = table ? std::string(table->getText("s1668").c_str()) : std::string();
    gfx::Node* content = place->getParent() ? place->getParent() : this;
    CTextFieldTTFExt* input = CTextFieldTTFExt::textFieldWithPlaceHolder(placeholder.c_str(), place->getContentSize(),
                                                                         1, font.c_str(), size);
    if (!input) return;
    // An alpha of 0 means that the entry sets no colour, so the input keeps its own.
    if (entry && entry->color.a != 0) input->setColor(gfx::Color3B(entry->color.r, entry->color.g, entry->color.b));
    input->setPosition(place->getPosition());
    input->setCharacterLimit(NS_LOCALIZECONST::cMAXWORDLEN_NICKNAME);
    input->setTag(3);
    content->addChild(input);
    // An invisible label in the same font and size, used to measure how wide a typed name would be
    // drawn.
    m_dummyFont = CCQ7FontEx::fontWithFile(font.c_str(), size, 0);
    if (m_dummyFont) {
        m_dummyFont->setVisible(false);
        content->addChild(m_dummyFont);
    }
    CTextField* field = CTextField::create();
    if (!field) return;
    // Two objects share the spot: the input shows the text and the field, one layer above, handles
    // the typing.
    field->setTrackNode(input);
    field->setTitle("");
    field->setIsEnabled(true);
    field->setPosition(place->getPosition());
    field->setContentSize(place->getContentSize());
    field->setCustomIMEDelegate(this);
    field->setTextFieldAboveKeyBoard(false, false, NS_LOCALIZECONST::cMAXWORDLEN_NICKNAME, "s2741", "s2742");
    field->UpdateInputLimit(NS_LOCALIZECONST::cMAXWORDLEN_NICKNAME);
    field->setTag(2);
    // The callback holds a plain pointer to this popup; true from it means too wide.
    field->setInputCheck([this](const char* text, int length) { return onInputText(text, length); });
    content->addChild(field, 2);
    setTextField(field);
}

bool cNameInputPopup::onInputText(const char* text, int length) {
    (void)length;
    // Without an attached measuring label the width is unknown and counts as fitting.
    if (!m_dummyFont || !m_dummyFont->getParent()) return false;
    m_dummyFont->setText(text ? text : "");
    // Despite the MIN in its name, the constant works as an upper bound. The cast cuts the
    // fraction off, so a width of 100.9 would still pass a bound of 100.
    return static_cast<int>(m_dummyFont->getTextBounding().size.width) > NS_LOCALIZECONST::cMINWORDLEN_NICKNAME_WIDTH;
}

// Has three kinds of result: null for an empty name, which is refused without a message; "" for an
// accepted one; otherwise the string key of the error. The first failing test decides, so a name
// that is both too long and forbidden reports its length.
const char* cNameInputPopup::refusalOf(const std::string& text, bool change, const std::string& current, bool tooWide,
                                       int badChat) {
    const size_t n = utf8Length(text);
    if (n == 0) return nullptr;
    if (n < static_cast<size_t>(NS_LOCALIZECONST::cMINWORDLEN_NICKNAME)) return "mg4102";
    if (n > static_cast<size_t>(NS_LOCALIZECONST::cMAXWORDLEN_NICKNAME)) return "s1948";
    if (tooWide) return "s1948";
    // Renaming to the present name is refused even if only the case of letters differs.
    if (change && sameIgnoringCase(text, current)) return "gs1167";
    if (badChat == 1 || badChat == 2) return "s1974";
    if (!CheckNickNameFillter(text.c_str())) return "s1974";
    return "";
}

bool cNameInputPopup::CheckInputNickName() {
    const std::string text = m_textField ? m_textField->getContext() : std::string();
    const USERINFO* me = myRecord();
    // Bounded by the array size, so a name that fills the array without a terminator is not read
    // past its end.
    const std::string current = me ? std::string(me->NickName, strnlen(me->NickName, sizeof(me->NickName))) : "";
    const size_t n = utf8Length(text);
    // The later checks run only on a text that passed the earlier ones, as the field's own order does.
    const bool tooWide = n >= 2 && n <= 12 && onInputText(text.c_str(), static_cast<int>(text.size()));
    const int bad = cSingleton<cGlobal>::sharedClass()->getBadFilter()->CheckBadChat(text, true);
    const char* refusal = refusalOf(text, m_change, current, tooWide, bad);
    if (!refusal) return false;
    if (*refusal) {
        // Compared as text, since equal literals need not share an address. Other refusals leave
        // the field as it is, so the player can correct the name.
        if (std::string(refusal) == "s1974" && m_textField) m_textField->setTitle("");
        cInputErrorPopup::show(refusal, kTitle);
        return false;
    }
    cNameInputConfirmPopup* confirm = cNameInputConfirmPopup::node();
    if (confirm) {
        confirm->InitNameInputConfirm(m_change, text, m_userNum, m_itemInfoUID);
        confirm->setTag(cNameInputConfirmPopup::kTag);
        // Attached to the parent and not to this popup, because this popup closes next and would
        // take a child with it.
        if (gfx::Node* parent = getParent()) parent->addChild(confirm, 2);
    }
    closePopup();
    return true;
}

bool cNameInputPopup::isButtonPressed(const char* name) const {
    auto* button = dynamic_cast<gfx::MenuItem*>(getControl(name));
    return button && button->isSelected();
}

void cNameInputPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = commandName(command);
    if (!social::commandPrologue(name.c_str())) return;
    // Both the checks and closing can remove the popup from its parent while this method still
    // uses its members.
    gfx::RefPtr<cNameInputPopup> keep(this);
    if (name == "<btn>ok") {
        if (m_textField) m_textField->onClickTrackMode(false);
        // Read before the checks, which may reset the field.
        const bool empty = !m_textField || m_textField->getContext().empty();
        const bool passed = CheckInputNickName();
        // With an error on display the input stays open for another attempt. A refusal without an
        // error means an empty name, and the popup closes below.
        if (cInputErrorPopup::isShowed()) return;
        if (!passed && !getIsClosingPopup()) closePopup();
        if (!m_change && empty) cNotice::showNoticeToSceneCenterWithStringKey("mg3416");
    } else if (name == "<btn>close") {
        closePopup();
        if (!m_change) cNotice::showNoticeToSceneCenterWithStringKey("mg3416");
    }
}

void cNameInputPopup::onKeyReleased(int keyCode, gfx::Event* event) {
    // Keys other than Back end here and do not reach the base class.
    if (keyCode != 6) return;
    CCQ7PopupEx::onKeyReleased(keyCode, event);
    OnCommand(this, const_cast<char*>("<btn>close"));
}

void cNameInputPopup::TextFieldDetachWithIME() {
    // Tapping a button can also take the focus from the field. The button's own command handles
    // that case; checking here as well could open a second confirmation.
    if (isButtonPressed("<btn>close") || isButtonPressed("<btn>ok") || getIsClosingPopup()) return;
    CheckInputNickName();
}

// --- confirmation ---

cNameInputConfirmPopup* cNameInputConfirmPopup::node() {
    // Loads no scene yet, as the right one depends on the mode that InitNameInputConfirm receives.
    return init_autorelease(new (std::nothrow) cNameInputConfirmPopup(),
                            [](cNameInputConfirmPopup* p) { return p->CCQ7Layer::init(); });
}

bool cNameInputConfirmPopup::InitNameInputConfirm(bool change, const std::string& nickname, int userNum,
                                                  int itemInfoUID) {
    m_change = change;
    m_nickname = nickname;
    m_userNum = userNum;
    m_itemInfoUID = itemInfoUID;
    // Each mode has its own scene; only the one for renaming gets a price filled in below.
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, change ? "nickname_3" : "nickname_2", true, 1)) return false;
    setCommandTarget(this, &cNameInputConfirmPopup::OnCommand);
    if (CCQ7Font* id = getControlAsCCQ7Font("<text>id")) id->setText(nicknameText(nickname).c_str());
    if (change) {
        const _ITEM_INFO* row = cSingleton<cGlobal>::sharedClass()->GetItemInfo(kChangeItem);
        CCQ7Font* cost = getControlAsCCQ7Font("<_text>cost");
        if (row && cost)
            cUtil::setCurrencyPriceStringWithInventory(cost, 2, static_cast<int64_t>(row->sellPrice), true, "mgi1992",
                                                       "mgi1990", true, true);
    }
    return true;
}

void cNameInputConfirmPopup::OnCommand(gfx::Node*, void* command) {
    const std::string name = commandName(command);
    if (!social::commandPrologue(name.c_str())) return;
    gfx::RefPtr<cNameInputConfirmPopup> keep(this);
    if (name == "<btn>ok") {
        cNet* net = cSingleton<cNet>::sharedClass();
        if (m_change) {
            const _ITEM_INFO* row = cSingleton<cGlobal>::sharedClass()->GetItemInfo(kChangeItem);
            // The price is looked up again at the moment of confirming. Without the item row or
            // enough of currency 2 no request goes out, and the popup closes either way.
            if (row && cUtil::checkCurrency(2, static_cast<int64_t>(row->sellPrice)))
                net->SendCS_TARNEL_ITEM_NICKNAME_RESET(row->itemInfoUID, m_nickname.c_str());
        } else {
            net->SendCS_CREATE_GAME_CHAR(m_userNum, m_itemInfoUID, m_nickname.c_str());
            if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand("");
            cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
            // The cast gives null when there is no scene or the current one is of another type,
            // and the call is skipped.
            if (auto* scene = dynamic_cast<cCharacterCreateSceneV49*>(scenes ? scenes->getCurScene() : nullptr))
                scene->SendCreateCharacter();
        }
        closePopup();
    } else if (name == "<btn>cancel" || name == "<btn>close") {
        // Does not lead back to the input popup, which was closed when this one opened.
        closePopup();
    }
}
