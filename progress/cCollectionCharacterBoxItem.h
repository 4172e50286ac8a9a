// @file The character box: the glass case of a character collection with its card tokens, cover and glass effects.
#pragma once

#include <string>

#include "progress/cCollectionBoxItem.h"
#include "ui/create_func.h"

/// The case of one character collection (`FrameSprName` / `FrameMultiSceneName` of its row): every set card
/// stands as a token in its place ("<layer>token%d", by the card count), the glass ("<layer>eft_glass_f" and
/// "<layer>eft_glass_b") plays idle, start, level-up and max-up animations of a complete collection and fades
/// out while a card is focused.
///
/// Made by `create_func<cCollectionCharacterBoxItem>::create(host, group)`, which adds it to the host; owned by the
/// host.
///
/// Points of attention:
/// - Needs the group's row: without one (or without its case scene) it is not made.
/// - The token objects it places register with the collection scene as observers.
class cCollectionCharacterBoxItem : public cCollectionBoxItem, public create_func<cCollectionCharacterBoxItem> {
public:
    /// Constants scripts read on the class table.
    enum { eCollectionCharacterEffect_BuffIdle = 1, eCollectionCharacterEffect_BuffOpen = 2, eCollectionCharacterEffect_BuffLvUp = 3, eCollectionCharacterEffect_BuffMaxLv = 4 };
    static constexpr float kCoverSeconds = 0.2f;
    static constexpr float kLevelUpDelay = 0.6f;
    static constexpr float kEffectDelay = 1.0f;
    static constexpr int kEffectIdle = 1;
    static constexpr int kEffectStart = 2;
    static constexpr int kEffectLevelUp = 3;

    bool init(CCQ7Layer* host, int group) override;
    using cCollectionBoxItem::init;
    cCollectionBoxItem* MoveToRemoveAndGetNewBoxitem(int direction, int explicitGroup) override;
    void onNotify(int event, gfx::Node* sender) override;

    /// A token for every card set in the stored collection (state 0).
    void createObject();
    /// A token for the card just set (state 4: it appears).
    void createObject(int card);
    /// The place number of the card at `position` (1 to count) in a case for `count` cards.
    static int getLayerNum(int count, int position);
    /// The glass animation of a complete collection by type (1 idle, 2 start, 3 level rose).
    void updateEffect(int group, int type);
    void UpdateEffectAnibyType(gfx::Node* front, gfx::Node* back, int type);
    /// The cover fades out while something is focused (-1: nothing) and in again.
    void updateCover(int focus, bool immediately);
    /// The close callback of the card information popup after a card upgrade: levels again, then event 7.
    void updateLvUp(gfx::Node* node);
    void OnCommand(gfx::Node* node, void* command);

    /// The character box of the started collections scene's book view; null when it shows none.
    static cCollectionCharacterBoxItem* current();
    /// "glass%d_<part>" with 2 for collections of more than 3 cards, else 1.
    static std::string glassScene(int cardCount, const char* part);

protected:
    template <class T>
    friend struct create_func;
    cCollectionCharacterBoxItem() = default;

private:
    void placeObject(int slot, int card, int state);

    std::string m_strFrameFile;  ///< the row's case file, which also holds the glass animations
    int m_iCoverAlpha = 255;     ///< the cover's opacity while a fade runs
};
