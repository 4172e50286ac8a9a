// @file The clan edit frame: layout, inputs and join-grade rows of the creation and settings popups.
#include "clan/cClanEditPopup.h"

#include <utility>

#include "clan/ClanScreenSupport.h"

using namespace clanui;

// The fields are detached from their delegates before the release, because a field that something
// else still retains would otherwise point to a deleted delegate. If layInputs never ran, the
// pointers are null and nothing happens.
cClanEditPopup::~cClanEditPopup() {
    for (CTextField* field : {m_nameField, m_introField}) {
        if (!field) continue;
        field->setCustomIMEDelegate(nullptr);
        field->release();
    }
    delete m_nameDelegate;
    delete m_introDelegate;
}

bool cClanEditPopup::init() {
    // The layout's build runs init again: that inner call is the base's.
    if (m_building) return CCQ7PopupEx::init();
    m_building = true;
    const bool built = CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "Create_clan", true, 1);
    m_building = false;
    if (!built) return false;
    // Loaded before buildEditPopup, so the derived popup can already read the rows there. That
    // call reaches the override because init runs after construction.
    m_joinGradeRows = JoinGradeRows();
    buildEditPopup();
    return true;
}

void cClanEditPopup::layInputs(const Input& name, const Input& introduce, std::function<void()> nameLeft,
                               std::function<void()> introduceLeft) {
    // The delegates are made first because LayInput takes them. Call this once per popup: the
    // destructor frees only the last pointers stored.
    m_nameDelegate = new CreateCustomIMEDelegate(std::move(nameLeft));
    m_introDelegate = new CreateCustomIMEDelegate(std::move(introduceLeft));
    m_nameField = LayInput(this, name.control, name.styleKey, name.placeholder, name.title, kNameLimit,
                           m_nameDelegate, kNameFieldTag);
    m_introField = LayInput(this, introduce.control, introduce.styleKey, introduce.placeholder, introduce.title,
                            kIntroduceLimit, m_introDelegate, kIntroduceFieldTag);
    if (m_nameField) m_nameField->UpdateInputLimit(kNameLimit);
    if (m_introField) m_introField->UpdateInputLimit(kIntroduceLimit);
    SetKeyboardOffset(this, m_introField);
}
