// @file A row of grouped buttons.
#include "ui/groupedButtonControl.h"

#include <algorithm>

#include "text/STRINGUTIL.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"
#include "ui/Interface_customBackground.h"

// Owns the records of one row of controls and widens the row's buttons into the stretched spaces
// beside them. Records come in through insert, and updateButtonResize first links them as
// neighbours in row-text order, then resizes each button from its neighbours' shares. The row text
// must therefore be set and the records inserted before the resize.
groupedButtonControl::~groupedButtonControl() { clear(); }

void groupedButtonControl::insert(cLayout::_groupedBttonEmptySpace* member) {
    if (!member) return;
    auto same = [member](cLayout::_groupedBttonEmptySpace* r) {
        // The member itself is passed over, so inserting a held pointer again neither deletes it
        // nor adds it twice, which would lead to a double delete in clear.
        if (r == member || r->name != member->name) return false;
        delete r;
        return true;
    };
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(), same), m_records.end());
    if (std::find(m_records.begin(), m_records.end(), member) == m_records.end()) m_records.push_back(member);
}

cLayout::_groupedBttonEmptySpace* groupedButtonControl::get(const char* name) const {
    if (!name) return nullptr;
    for (cLayout::_groupedBttonEmptySpace* record : m_records) {
        if (record->name == name) return record;
    }
    return nullptr;
}

void groupedButtonControl::clear() {
    for (cLayout::_groupedBttonEmptySpace* record : m_records) delete record;
    m_records.clear();
}

void groupedButtonControl::updateButtonResize(Interface_customBackground* background) {
    CCQ7UILayer* layer = dynamic_cast<CCQ7UILayer*>(background);
    if (!layer || m_name.empty()) return;

    cLayout::_groupedBttonEmptySpace* before = nullptr;
    for (const std::string& name : STRINGUTIL::Split(m_name, '\n')) {
        // Each found member is linked to the name just before it. If that name has no member,
        // before is null and the member starts a new chain.
        cLayout::_groupedBttonEmptySpace* member = get(name.c_str());
        if (member) {
            member->previous = before;
            if (before) before->next = member;
        }
        before = member;  // a name without a member breaks the chain
    }

    for (cLayout::_groupedBttonEmptySpace* member : m_records) {
        auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(layer->getControlAsCCNode(member->name.c_str()));
        // Spaces take part only as neighbours; just records marked as buttons, with a matching
        // control in the layer, are resized.
        if (!button || !member->isButton) continue;
        CCQ7Sprite* normal = button->getNormalSprite();
        if (!normal) continue;
        float extra = 0.0f;
        float shift = 0.0f;
        // A space on the left adds its share and pulls the centre left by half of it; one on the
        // right pushes it right. Shares of 20 left and 30 right give extra 50 and shift -10 + 15 =
        // 5.
        if (member->previous && member->previous->rightShare > 0.0f) {
            extra = member->previous->rightShare;
            shift = -member->previous->rightShare * 0.5f;
        }
        if (member->next && member->next->leftShare > 0.0f) {
            extra += member->next->leftShare;
            shift += member->next->leftShare * 0.5f;
        }
        if (!(extra > 0.0f)) continue;
        const float w = button->getContentSize().width;
        const gfx::Vec2 scale = normal->getNativeScale();
        // Both values are divisors in the scale formula below, directly or through w / scale.x.
        if (w <= 0.0f || scale.x == 0.0f) continue;
        // Read before the resize, so the final x and y build on the original place whatever the
        // calls in between do to it.
        const gfx::Vec2 position = button->getPosition();
        // w / scale.x is the width at scale 1. A button 100 wide at scale 2 has 50 there, so 50
        // extra gives 150 / 50 = 3.
        button->setNativeScale(gfx::Vec2((w + extra) / (w / scale.x), scale.y));
        button->setPositionY(position.y);
        cLayout::moveChildPositionByResize(button, extra);
        button->setPositionX(position.x + shift);
    }
}
