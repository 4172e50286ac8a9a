// @file The preview of a first-creation token: its effect, the token, its name and the choice.
#pragma once

#include <string>

#include "rules/TarnelItemRecords.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/InitOnce.h"
#include "ui/create_func.h"

class CCQ7CharacterToken;

/// "select_cover" of "spr/CharacterSelect.q7spr" for one first-creation row, tag 21 in the popup layer. Made by
/// `create` (autoreleased, null when the screen does not load); owned by the popup layer.
///
/// Points of attention:
/// - Opening it in step 4 of the creation scene moves the scene to step 5; closing it leaves "select_cover2" on
///   the scene and returns the scene to step 4 after 0.01 s.
/// - The row holds the token's item id, then the name's vertical offset (+4) and the name's string key (+8).
/// - Main thread only.
class cSelectTokenPopup : public CCQ7PopupEx, public create_func<cSelectTokenPopup> {
public:
    static constexpr int kTag = 21;
    static constexpr const char* kFile = "spr/CharacterSelect.q7spr";

    static cSelectTokenPopup* create(const _FIRST_CREATE_CARD_INFO& card);

    /// "<btn>close" closes; "<btn>select" in step 5 hands "<radio>select1" to the tutorial manager.
    void OnCommand(gfx::Node* sender, void* command);
    void onEnter() override;
    void onClosePopup() override;

    const _FIRST_CREATE_CARD_INFO& getCard() const { return m_card; }
    /// The name's vertical offset and string key stored in the row.
    static int nameOffsetOf(const _FIRST_CREATE_CARD_INFO& card);
    static std::string nameKeyOf(const _FIRST_CREATE_CARD_INFO& card);

    using CCQ7PopupEx::init;
    /// The factory's build for the row, once; a later call keeps the first row and answers the first's result.
    bool init(const _FIRST_CREATE_CARD_INFO& card);

protected:
    cSelectTokenPopup() = default;

private:
    bool build(const _FIRST_CREATE_CARD_INFO& card);
    /// The token of the row in "<layer>03" of `screen`, its prop and token animations moved into the
    /// "<_layer>prop_ani" and "<_layer>token_ani" of the screen.
    static CCQ7CharacterToken* placeToken(CCQ7UILayer* screen, int item);

    _FIRST_CREATE_CARD_INFO m_card{};
    InitOnce m_init;
};
