// @file The message box of the account and channel flows.
#include "platform/cChannelMessageBox.h"

#include <new>
#include <utility>

#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "ui/create_func.h"

// Makes message boxes whose commands go to a stored handler, and supplies their translated texts.
// showBox allocates a box and showMade prepares it, so derived kinds can share the same setup; the
// handler, value and texts are stored before the box is added to the layer. A key is returned as
// it stands when there is no string table.
std::string cChannelMessageBox::text(const char* key) {
    if (!key) return std::string();
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key).c_str()) : std::string(key);
}

std::string cChannelMessageBox::text(const char* key, const char* marker, const std::string& value) {
    std::string out = text(key);
    STRINGUTIL::replace(out, marker, value);
    return out;
}

cChannelMessageBox* cChannelMessageBox::showBox(int type, const std::string& body, const std::string& title,
                                                const char* yesKey, const char* noKey, int tag, Handler handler,
                                                int64_t userValue) {
    return showMade(new (std::nothrow) cChannelMessageBox(), type, body, title, yesKey, noKey, tag, std::move(handler),
                    userValue);
}

cChannelMessageBox* cChannelMessageBox::showMade(cChannelMessageBox* made, int type, const std::string& body,
                                                 const std::string& title, const char* yesKey, const char* noKey,
                                                 int tag, Handler handler, int64_t userValue) {
    // Allocation was done with nothrow, so made may be null; a null result here covers that and a
    // failed init alike.
    cChannelMessageBox* box = init_autorelease(made, [](cChannelMessageBox* b) { return b->CCQ7Layer::init(); });
    if (!box) return nullptr;
    box->InitMessageBox(type);
    box->m_handler = std::move(handler);
    box->m_userValue = userValue;
    box->m_body = body;
    box->m_title = title;
    box->useHandler(&cChannelMessageBox::onCommand);
    box->resizeWithText(body.c_str(), title.c_str());
    box->SetBtnText(yesKey, noKey);
    box->setTag(tag);
    return static_cast<cChannelMessageBox*>(addOnTop(box, tag));
}

void cChannelMessageBox::onCommand(gfx::Node*, void* command) {
    playButtonSound();
    const std::string name = command ? static_cast<const char*>(command) : "";
    // The handler usually closes the box, which can drop the layer's reference. Without this one,
    // m_handler could be destroyed while it is still running.
    gfx::RefPtr<cChannelMessageBox> keep(this);
    if (m_handler) {
        m_handler(this, name);
    } else {
        closeBox();
    }
}

void cChannelMessageBox::setBody(const std::string& body) {
    m_body = body;
    // The title is passed again from m_title because the resize call takes both texts together.
    resizeWithText(m_body.c_str(), m_title.c_str());
}
