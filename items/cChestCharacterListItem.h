// @file One character line of another screen's chest contents list.
#pragma once

#include "ui/cQ7UiLayer.h"
#include "ui/create_func.h"

/// One character a chest can give ("in_card" of "spr/guide.q7spr"): the card with its maximum luck and discount;
/// a tap opens its information.
///
/// --- Points of attention ---
/// - Made by `create_func<cChestCharacterListItem>::create(characterType)`; null when the layout is missing; a
///   character without a catalogue card builds an empty line.
/// - Taps within 0.3 s of the previous command are dropped.
class cChestCharacterListItem : public cQ7UiLayer {
public:
    static constexpr const char* kFile = "spr/guide.q7spr";

    bool init(int characterType);
    using cQ7UiLayer::init;
    void buildChestCharacterListItem(int characterType);
    void OnCommand(gfx::Node* sender, void* command);
    /// The catalogue card shown; 0 before it is built or without one.
    int getCharacterItemId() const { return m_itemId; }

protected:
    cChestCharacterListItem() = default;
    friend struct create_func<cChestCharacterListItem>;

private:
    int m_itemId = 0;  ///< the character's item id
};
