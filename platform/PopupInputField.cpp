// @file The text input built in place of a popup's text control.
#include "platform/PopupInputField.h"

#include "text/StringTableData.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CTextFieldTTFExt.h"

namespace popupinput {

// Swaps a popup's text control for an editable input of the same place and size. The control is
// looked up on the layer, the string table supplies placeholder, font, size and colour, and the
// finished input is wrapped in a CTextField that joins the control's own parent. The old control
// is not removed: it stays in the tree and still gives the input its geometry.
CTextField* replaceControl(CCQ7UILayer* layer, const char* control, const char* placeholderKey, float defaultSize,
                           int limit) {
    gfx::Node* place = layer ? layer->getControl(control) : nullptr;
    if (!place) return nullptr;
    if (CCQ7Font* text = dynamic_cast<CCQ7Font*>(place)) text->setText("");
    const cStringTable* table = cSingleton<cStringTable>::getInstance();
    const _stringTableData* entry = table ? table->getTableData(placeholderKey) : nullptr;
    const std::string placeholder = table ? std::string(table->getText(placeholderKey).c_str()) : std::string();
    // The layer needs no second null check, because a found control implies a layer. An entry
    // without a font name also falls back to the layer's font.
    const std::string font = entry && entry->font ? std::string(entry->font) : layer->getFontName();
    const float size = entry && entry->size > 0 ? static_cast<float>(entry->size) : defaultSize;
    CTextFieldTTFExt* input =
        CTextFieldTTFExt::textFieldWithPlaceHolder(placeholder.c_str(), place->getContentSize(), 0, font.c_str(), size);
    CTextField* field = input ? CTextField::create() : nullptr;
    if (!field) return nullptr;
    // An alpha of 0 counts as no colour given, so the input keeps the colours it was created with.
    if (entry && entry->color.a != 0) {
        input->setColorSpaceHolder(entry->color);
        input->setColor(gfx::Color3B(entry->color.r, entry->color.g, entry->color.b));
    }
    input->setCharacterLimit(limit);
    input->setPosition(place->getPosition());
    input->setAnchorPoint(place->getAnchorPoint());
    field->addChild(input);
    field->setTrackNode(input);
    // The copied position is relative to the control's parent, so the field must go under that
    // same node to appear in the same spot.
    if (gfx::Node* parent = place->getParent()) {
        parent->addChild(field);
    } else {
        layer->addChild(field);
    }
    return field;
}

}  // namespace popupinput
