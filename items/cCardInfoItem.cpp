// @file A row of the card-power list.
#include "items/cCardInfoItem.h"

#include "ui/CCQ7Font.h"
#include "ui/CCQ7Node.h"

cCardInfoItem* cCardInfoItem::node() {
    return gfx::init_autorelease(new cCardInfoItem(),
                                 [&](cCardInfoItem* made) { return made->init() && made->initRow(); });
}

bool cCardInfoItem::initRow() {
    m_uiNode = CCQ7Node::node();
    if (!m_uiNode) return false;
    addChild(m_uiNode);
    for (const char* name : {"<text>gageInfoText", "<text>gaugenum1", "<text>gaugenum2"})
        if (CCQ7Font* font = CCQ7Font::fontWithFile(s_defaultFontName.c_str(), 20, 0)) addControl(font, name, m_uiNode);
    return true;
}
