// @file A row of the card-power list.
#include "items/cCardInfoItem.h"

#include "ui/CCQ7Font.h"
#include "ui/CCQ7Node.h"

cCardInfoItem* cCardInfoItem::node() {
    cCardInfoItem* row = new cCardInfoItem();
    if (!row->init() || !row->initRow()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool cCardInfoItem::initRow() {
    m_uiNode = CCQ7Node::node();
    if (!m_uiNode) return false;
    addChild(m_uiNode);
    for (const char* name : {"<text>gageInfoText", "<text>gaugenum1", "<text>gaugenum2"})
        if (CCQ7Font* font = CCQ7Font::fontWithFile(s_defaultFontName.c_str(), 20, 0)) addControl(font, name, m_uiNode);
    return true;
}
