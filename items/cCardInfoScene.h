// @file The character card widget: card back, face, edge, picture, holograms, level line, ability icons and marks.
#pragma once

#include <cstdint>
#include <string>

#include "data/ClientItemRecords.h"
#include "data/ModelWireRecords.h"
#include "host/engine/Menu.h"
#include "rules/TarnelItemRecords.h"
#include "ui/CCQ7Layer.h"

class CCQ7UILayerEx;
class CCQ7Sprite;
class CCQ7MenuItemSpriteEx;
class cCardTarnelItem;

/// The character card widget shown wherever a card is listed: on the card back "frame" of
/// "spr/largeCardBg.q7spr" (tag 7) it stacks the grade's background, edge and holograms, the character picture,
/// the level line, up to three special-ability icons and the overlay marks.
///
/// Points of attention:
/// - Made by `node()` (autoreleased, null on failure); owned by its parent.
/// - With `IsPostCreate` false, `InitCardInfo` only keeps the data and `BuildUI` builds later.
/// - The picture lookup never raises the renderer's missing-file popup.
/// - Main thread only.
class cCardInfoScene : public CCQ7Layer {
public:
    static constexpr const char* kFile = "spr/largeCardBg.q7spr";
    enum Tag {
        kTagClose = 2, kTagSelect = 3, kTagLock = 4, kTagCollection = 5, kTagQuest = 6, kTagCardBack = 7,
        kTagCardBg = 9, kTagEdge = 10, kTagCharacter = 11, kTagHoloBack = 12, kTagHoloFront = 13, kTagLine = 14
    };

    static cCardInfoScene* node();
    bool init() override;

    // --- properties, in slot order ---
    virtual CCQ7UILayerEx* getCardBack() const { return m_cardBack; }
    virtual void setCardBack(CCQ7UILayerEx* layer) { m_cardBack = layer; }
    virtual CCQ7UILayerEx* getHoloGramBack() const { return m_holoBack; }
    virtual void setHoloGramBack(CCQ7UILayerEx* layer) { m_holoBack = layer; }
    virtual CCQ7Sprite* getCharacter() const { return m_character; }
    virtual void setCharacter(CCQ7Sprite* sprite) { m_character = sprite; }
    virtual CCQ7UILayerEx* getSpecialAbility() const { return m_special; }
    virtual void setSpecialAbility(CCQ7UILayerEx* layer) { m_special = layer; }
    virtual CCQ7UILayerEx* getFrame() const { return m_frame; }
    virtual void setFrame(CCQ7UILayerEx* layer) { m_frame = layer; }
    virtual CCQ7UILayerEx* getLineBG() const { return m_line; }
    virtual void setLineBG(CCQ7UILayerEx* layer) { m_line = layer; }
    virtual CCQ7UILayerEx* getHoloGramFront() const { return m_holoFront; }
    virtual void setHoloGramFront(CCQ7UILayerEx* layer) { m_holoFront = layer; }
    virtual int64_t getOwnItemUID() const { return m_ownUid; }
    virtual void setOwnItemUID(int64_t uid) { m_ownUid = uid; }
    virtual bool getIsButton() const { return m_isButton; }
    virtual void setIsButton(bool on) { m_isButton = on; }
    virtual float getOriginScaleX() const { return m_originScaleX; }
    virtual void setOriginScaleX(float s) { m_originScaleX = s; }
    virtual float getOriginScaleY() const { return m_originScaleY; }
    virtual void setOriginScaleY(float s) { m_originScaleY = s; }
    virtual bool getIsSpecialAbility() const { return m_isSpecial; }
    virtual void setIsSpecialAbility(bool on) { m_isSpecial = on; }
    virtual bool getIsEnchantMax() const { return m_enchantMax; }
    virtual void setIsEnchantMax(bool on) { m_enchantMax = on; }
    virtual bool getIsLastStarEft() const { return m_lastStar; }
    virtual void setIsLastStarEft(bool on) { m_lastStar = on; }
    virtual int getCardLevel() const { return m_cardLevel; }
    virtual void setCardLevel(int level) { m_cardLevel = level; }
    virtual bool getIsPostCreate() const { return m_postCreate; }
    virtual void setIsPostCreate(bool on) { m_postCreate = on; }
    virtual bool getIsOwnedCardItem() const { return m_ownedCard; }
    virtual void setIsOwnedCardItem(bool on) { m_ownedCard = on; }

    // --- build ---
    /// Keeps the row, the owned record (its uid), the press target; builds at once unless postponed. False
    /// without a row.
    bool InitCardInfo(const _ITEM_INFO* row, const stCARD_ITEM* owned, gfx::Ref* target, gfx::SEL_MenuHandler selector);
    void buildCardBack(const _ITEM_INFO* row, int level, gfx::Ref* target, gfx::SEL_MenuHandler selector,
                       long long ownedUid);
    /// The postponed build: at the character's maximum level with enchant-max, else the owned card's level (1).
    void BuildUI();

    // --- pieces ---
    void setBgNode(int64_t value);
    gfx::Node* getBgNode() const;
    CCQ7MenuItemSpriteEx* getButton() const;
    CCQ7Sprite* getBgSprite() const;
    void AddChildToBG(gfx::Node* child, int z);
    void setCardBg(const std::string& name);
    void setCardEdge();
    void setCardInfo(const _ITEM_INFO* info, int level);
    void setCardCharacter(const _ITEM_INFO* info, int level);
    void setCardHologramBack(const std::string& name);
    void setCardHologramFront(const std::string& name);
    void setCardAddSpecialAbility(const _ITEM_INFO* info);
    void AddSpecialAbility(int characterType);
    std::string GetCardBackSprite(int characterType) const;
    std::string GetHologramBack() const;
    std::string GetEffectFront() const;

    // --- marks ---
    void SetOverlayMSceneImage(int tag, bool on, const char* file, const char* scene, bool counterScale, int z);
    void SetClose(bool on);
    void SetSelect(bool on);
    void SetSelect(int64_t uid);
    void SetLock(bool on);
    void SetCollection(bool on);
    void SetQuest(bool on);

    // --- level ---
    void SetIsVisibleLevel(bool visible);
    void UpdateLevel(int level);
    void SetScriptCardNum(int number);
    void setHaveItemInfo(const stCARD_ITEM* card);
    cCardTarnelItem* getTarnelItem() const;

    // --- size ---
    gfx::Size getCardOriginSize() const;
    /// The card back's design rectangle from the origin.
    gfx::Rect getCardRect() const;
    void UpdateScale(float scale);
    void UpdateScale(float sx, float sy);
    void UpdateSize(const gfx::Size& size, bool keep);
    void setSelectScale(float scale);

    int getItemInfoUid() const { return m_row.itemInfoUID; }
    const _ITEM_INFO& getItemInfo() const { return m_row; }
    /// The owned card's record (all zero without one).
    const stCARD_ITEM& getHaveItem() const { return m_owned; }
    /// The level of the last build (-1 before one).
    int getBuiltLevel() const { return m_builtLevel; }
    bool getIsVisibleLevel() const { return m_levelVisible; }
    /// Whether the last `UpdateSize` kept the ratio.
    bool getIsFitted() const { return m_fitted; }
    gfx::Ref* getTarget() const { return m_target; }
    gfx::SEL_MenuHandler getSelector() const { return m_selector; }
    /// A value kept for scripts: -1 after `InitCardInfo`; nothing of the widget reads it.
    int getRandomCard() const { return m_randomCard; }
    void setRandomCard(int value) { m_randomCard = value; }

private:
    cCardInfoScene() = default;
    /// The card back "frame", made when missing; null when the file lacks it.
    CCQ7UILayerEx* ensureCardBack();
    int levelOfOwned() const;

    CCQ7UILayerEx* m_cardBack = nullptr;
    CCQ7UILayerEx* m_holoBack = nullptr;
    CCQ7Sprite* m_character = nullptr;
    CCQ7UILayerEx* m_special = nullptr;
    CCQ7UILayerEx* m_frame = nullptr;
    CCQ7UILayerEx* m_line = nullptr;
    CCQ7UILayerEx* m_holoFront = nullptr;
    int64_t m_ownUid = -1;
    bool m_isButton = false;
    float m_originScaleX = 1.0f;
    float m_originScaleY = 1.0f;
    bool m_isSpecial = false;
    bool m_enchantMax = false;
    bool m_lastStar = false;
    int m_cardLevel = 1;
    bool m_postCreate = true;
    bool m_ownedCard = false;

    _ITEM_INFO m_row{};                          ///< the card's item row
    _CharacterData m_characterRow{};             ///< the character row of its type
    _CharacterCardBg m_face{};                   ///< the grade's face row (back, edge, holograms)
    stCARD_ITEM m_owned{};                       ///< the owned card's record
    gfx::Ref* m_target = nullptr;                ///< tap target (not retained)
    gfx::SEL_MenuHandler m_selector = nullptr;   ///< tap handler
    int m_randomCard = -1;
    int m_builtLevel = -1;
    bool m_levelVisible = false;                 ///< level line shown
    bool m_fitted = false;
};
