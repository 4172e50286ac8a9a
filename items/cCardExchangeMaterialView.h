// @file One material cell of a collection exchange entry.
#pragma once

#include <cstdint>

#include "ui/CCQ7UILayerEx.h"

/// One material of an exchange entry ("AlbumList_back", or "AlbumList_back_Item" for a skill item, of
/// "spr/Collection.q7spr"): the material's card or accessory, how many are held against how many are needed, and
/// a balloon saying where it can be found.
///
/// --- Points of attention ---
/// - Made by `node(info)` (autoreleased, null on failure); owned by the entry row.
/// - Main thread only.
class cCardExchangeMaterialView : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/Collection.q7spr";
    static constexpr int kBalloonTag = 636;

    /// One material slot of an entry.
    struct stInfo {
        bool bIsSkillItem;      ///< a skill item (id 1 to 9999), else a character card
        int32_t itemInfoUID;    ///< item id of the material
        int32_t grade;          ///< grade of the material row
        int32_t currentCount;   ///< how many are held
        int32_t needLevel;      ///< card level or enchant count (exchange type 5), else 0
        int32_t needCount;      ///< how many are needed
        int32_t moveType;       ///< extra value of the material row (0 for event exchanges)
        int32_t exchangeType;   ///< the entry's exchange type
        char description[65];   ///< comma-separated string-table keys of where to find it
    };

    static cCardExchangeMaterialView* node(const stInfo& info);
    bool init(const stInfo& info);
    using CCQ7UILayerEx::init;
    void controlVisible(const char* track, bool visible);
    /// The picture and the count texts, the first time only.
    void setViewUi();
    void showDropPlaceBalloon();
    void onMaterialCommand(gfx::Node* sender, void* command);

protected:
    cCardExchangeMaterialView() = default;

private:
    void onPicturePressed(gfx::Ref* sender);

    bool m_laidOut = false;  ///< setViewUi ran
    stInfo m_info{};         ///< the material
};
