// @file The block's structures: build, destroy, recolour and the silent rebuild from the structure state.
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/INGAME_DATA.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ui/CCQ7SpriteACT.h"

#include <vector>

namespace {

constexpr int kLandTag = 4, kHotelTag = 5, kBuildingTag = 6, kVillaTag = 7, kLandmarkTag = 8, kTowerTag = 9,
              kSpecialTag = 10;

/// Posts a structure telegram of two ints.
defaulTel* structRecord(int colour, int kind) {
    auto* t = new stSTRUCT_BUILD_DESTROY();
    t->iColor = colour;
    t->iKind = kind;
    return t;
}

}  // namespace

int CObjectBlock::structSheetIndex(int propertyKind, int colour, bool build, int landmarkNumber) {
    switch (propertyKind) {
        case PROPERTY_KIND_LAND: return colour * 2;
        case PROPERTY_KIND_VILLA:
        case PROPERTY_KIND_BUILDING:
        case PROPERTY_KIND_HOTEL: return colour * (build ? 6 : 3);
        case PROPERTY_KIND_LANDMARK: return landmarkNumber - 1;
        default: return 0;
    }
}

void CObjectBlock::manageStruct(const char* name, int tag, int index, bool create, int kind, int colour) {
    gfx::Node* board = getParent();
    if (!board || !name) return;
    if (create) {
        board->removeChildByTag(tag);
        CCQ7SpriteACT* keep = getEffectKeepSpr(name, index, colour);
        CCQ7SpriteACT* shown = keep;
        if (kind != 4) {
            CCQ7SpriteACT* start = getEffectStartSpr(name, index, colour);
            if (start && keep) start->addNextSpr(keep, nullptr);
            if (start) shown = start;
        }
        if (!shown) return;
        setWorldPosition(shown);
        board->addChild(shown, tag, tag);
        if (m_stStructInfo.bFestivalFlag && !board->getChildByTag(m_nUpperDepth + 4)) BLOCK_OPEN_FESTIVAL(0, this);
        return;
    }
    if (gfx::Node* old = board->getChildByTag(tag)) {
        const gfx::Vec2 at = old->getPosition();
        board->removeChild(old, true);
        if (kind != 4) {
            CCQ7SpriteACT* end = kind == 1 ? getEffectEndSpr(name, index, colour) : getEffectReleaseSpr(name, index, colour);
            if (end) {
                end->setPosition(at);
                board->addChild(end, tag, tag);
            }
        }
    }
    if (!m_stStructInfo.bOwnerFlag) board->removeChildByTag(m_nUpperDepth + 4);
}

void CObjectBlock::BLOCK_BUILD_LAND(int delayMs, CMessengerObject* sender, int colour, int kind, int resortKind) {
    if (delayMs >= 1) {
        auto* t = new stSTRUCT_LAND_BUILD_DESTROY();
        t->iColor = colour;
        t->iKind = kind;
        t->iResortKind = resortKind;
        postTelegram(t, delayMs, sender, BLOCK_TELEGRAM::BLOCK_BUILD_LAND);
        return;
    }
    m_nOwnerColor = colour;
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    const int posType = map ? map->GetPosType(m_nBlockIndex) : 0;
    if (posType == 1 || posType == 2) {
        m_nResortKind = resortKind;
        if (resortKind <= 0) return;
        const char* name = resortKind == 1 ? "Resort0" : resortKind == 2 ? "Resort1" : "Resort2";
        manageStruct(name, m_nLowerDepth + kLandTag, colour, true, kind, colour);
        return;
    }
    manageStruct("Land", m_nLowerDepth + kLandTag, structSheetIndex(PROPERTY_KIND_LAND, colour, true, 0), true, kind,
                 colour);
}

void CObjectBlock::BLOCK_DESTROY_LAND(int delayMs, CMessengerObject* sender, int colour, int kind, int resortKind) {
    if (delayMs >= 1) {
        auto* t = new stSTRUCT_LAND_BUILD_DESTROY();
        t->iColor = colour;
        t->iKind = kind;
        t->iResortKind = resortKind;
        postTelegram(t, delayMs, sender, BLOCK_TELEGRAM::BLOCK_DESTROY_LAND);
        return;
    }
    manageStruct("Land", m_nLowerDepth + kLandTag, structSheetIndex(PROPERTY_KIND_LAND, colour, false, 0), false,
                 kind, colour);
}

#define BLOCK_STRUCT_OP(OP, ID, NAME, TAG, PROPERTY, BUILD)                                                  \
    void CObjectBlock::OP(int delayMs, CMessengerObject* sender, int colour, int kind) {                      \
        if (delayMs >= 1) {                                                                                    \
            postTelegram(structRecord(colour, kind), delayMs, sender, BLOCK_TELEGRAM::ID);                     \
            return;                                                                                            \
        }                                                                                                      \
        if (BUILD) m_nOwnerColor = colour;                                                                     \
        manageStruct(NAME, m_nLowerDepth + TAG, structSheetIndex(PROPERTY, colour, BUILD, m_nLandmarkNumber),  \
                     BUILD, kind, colour);                                                                     \
    }

BLOCK_STRUCT_OP(BLOCK_BUILD_VILLA, BLOCK_BUILD_VILLA, "Villa", kVillaTag, PROPERTY_KIND_VILLA, true)
BLOCK_STRUCT_OP(BLOCK_BUILD_BUILDING, BLOCK_BUILD_BUILDING, "Building", kBuildingTag, PROPERTY_KIND_BUILDING, true)
BLOCK_STRUCT_OP(BLOCK_BUILD_HOTEL, BLOCK_BUILD_HOTEL, "Hotel", kHotelTag, PROPERTY_KIND_HOTEL, true)
BLOCK_STRUCT_OP(BLOCK_BUILD_LANDMARK, BLOCK_BUILD_LANDMARK, "LandMark", kLandmarkTag, PROPERTY_KIND_LANDMARK, true)
BLOCK_STRUCT_OP(BLOCK_DESTROY_VILLA, BLOCK_DESTROY_VILLA, "Villa", kVillaTag, PROPERTY_KIND_VILLA, false)
BLOCK_STRUCT_OP(BLOCK_DESTROY_BUILDING, BLOCK_DESTROY_BUILDING, "Building", kBuildingTag, PROPERTY_KIND_BUILDING,
                false)
BLOCK_STRUCT_OP(BLOCK_DESTROY_HOTEL, BLOCK_DESTROY_HOTEL, "Hotel", kHotelTag, PROPERTY_KIND_HOTEL, false)
BLOCK_STRUCT_OP(BLOCK_DESTROY_LANDMARK, BLOCK_DESTROY_LANDMARK, "LandMark", kLandmarkTag, PROPERTY_KIND_LANDMARK,
                false)
#undef BLOCK_STRUCT_OP

void CObjectBlock::BlockBuildActionClear() {
    CMessenger* queue = cSingleton<CMessenger>::sharedClass();
    for (int id = BLOCK_TELEGRAM::BLOCK_BUILD_LAND; id <= BLOCK_TELEGRAM::BLOCK_BUILD_LANDMARK; ++id)
        queue->RemoveMessage(id, false, nullptr, this);
}

void CObjectBlock::ClearBuildAnimations() { BlockBuildActionClear(); }

void CObjectBlock::BLOCK_UPDATE_STRUCT_COLOR(int delayMs, CMessengerObject* sender, int colour) {
    if (delayMs >= 1) {
        auto* t = new stBLOCK_UPDATE_STRUCT_COLOR();
        t->iColor = colour;
        postTelegram(t, delayMs, sender, BLOCK_TELEGRAM::BLOCK_UPDATE_STRUCT_COLOR);
        return;
    }
    m_nOwnerColor = colour;
}

void CObjectBlock::BLOCK_REFRESH(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) {
        postTelegram(nullptr, delayMs, sender, BLOCK_TELEGRAM::BLOCK_REFRESH);
        return;
    }
    refresh();
}

void CObjectBlock::RefreshBlock() { refresh(); }

void CObjectBlock::refresh() {
    cRoom* room = cSingleton<cRoom>::sharedClass();
    const stSTRUCT_INFO& info = m_stStructInfo;
    int colour = 0;
    if (info.bOwnerFlag) {
        if (!room->GetPlayerInfo(room->GetPNum_ByServPN(info.OwnerServPNum))) return;
        colour = room->GetColorBySvrPNum(info.OwnerServPNum);
    }
    BLOCK_DESTROY_LAND(0, this, colour, 4, 0);
    BLOCK_DESTROY_HOTEL(0, this, colour, 4);
    BLOCK_DESTROY_BUILDING(0, this, colour, 4);
    BLOCK_DESTROY_VILLA(0, this, colour, 4);
    BLOCK_DESTROY_LANDMARK(0, this, colour, 4);
    manageStruct("Special", m_nLowerDepth + kSpecialTag, 0, false, 4, colour);
    if (IsStructBuild(&info, PROPERTY_KIND_LANDMARK)) {
        BLOCK_BUILD_LANDMARK(0, this, colour, 4);
    } else {
        const bool hotel = IsStructBuild(&info, PROPERTY_KIND_HOTEL);
        const bool building = IsStructBuild(&info, PROPERTY_KIND_BUILDING);
        const bool villa = IsStructBuild(&info, PROPERTY_KIND_VILLA);
        if (hotel) BLOCK_BUILD_HOTEL(0, this, colour, 4);
        if (building) BLOCK_BUILD_BUILDING(0, this, colour, 4);
        if (villa) BLOCK_BUILD_VILLA(0, this, colour, 4);
        if (!hotel && !building && !villa && IsStructBuild(&info, PROPERTY_KIND_LAND))
            BLOCK_BUILD_LAND(0, this, colour, 4, info.iPayTollCnt);
    }
    BLOCK_DELETE_ALL_FESTIVAL(0, this);
    if (info.bOwnerFlag) {
        if (info.bFestivalFlag && info.cOlympicCnt) BLOCK_OPEN_BIGFESTIVAL(0, this);
        else if (info.bFestivalFlag) BLOCK_OPEN_FESTIVAL(0, this);
        else if (info.cOlympicCnt) BLOCK_OPEN_OLYMPIC(0, this);
    }
    m_bRaised = info.bIsLandUp != 0;
    if (info.cBlackHole == 1) {
        BLOCK_ACTIVE_BLACK_HOLE(0, this);
    } else if (info.cBlackHole == 2) {
        BLOCK_ACTIVE_WHITE_HOLE(0, this);
    } else {
        BLOCK_DEACTIVE_BLACK_HOLE(0, this);
        BLOCK_DEACTIVE_WHITE_HOLE(0, this);
    }
    changeState(1);
}

void CObjectBlock::BLOCK_BUILD_SPECIAL(int delayMs, CMessengerObject* sender, int index, int kind) {
    if (delayMs >= 1) {
        postTelegram(structRecord(index, kind), delayMs, sender, BLOCK_TELEGRAM::BLOCK_BUILD_SPECIAL);
        return;
    }
    manageStruct("Special", m_nLowerDepth + kSpecialTag, m_nMapKind == 8 ? 0 : index, true, kind, m_nOwnerColor);
}

void CObjectBlock::BLOCK_DESTROY_SPECIAL(int delayMs, CMessengerObject* sender, int index, int kind) {
    if (delayMs >= 1) {
        postTelegram(structRecord(index, kind), delayMs, sender, BLOCK_TELEGRAM::BLOCK_DESTROY_SPECIAL);
        return;
    }
    manageStruct("Special", m_nLowerDepth + kSpecialTag, index, false, kind, m_nOwnerColor);
}

void CObjectBlock::BLOCK_BUILD_TOWER(int delayMs, CMessengerObject* sender, int kind, int colour) {
    if (delayMs >= 1) postTelegram(structRecord(colour, kind), delayMs, sender, BLOCK_TELEGRAM::BLOCK_BUILD_TOWER);
}

void CObjectBlock::BLOCK_DESTROY_TOWER(int delayMs, CMessengerObject* sender, int kind, int colour) {
    if (delayMs >= 1) {
        postTelegram(structRecord(colour, kind), delayMs, sender, BLOCK_TELEGRAM::BLOCK_DESTROY_TOWER);
        return;
    }
    manageStruct("Tower", m_nLowerDepth + kTowerTag, 0, false, kind, colour);
}

void CObjectBlock::BLOCK_BUILD_CARROT(int delayMs, CMessengerObject* sender, int kind, int colour, int oldColour) {
    if (delayMs < 1) return;
    auto* t = new stSTRUCT_BUILD_DESTROY();
    t->iColor = kind;  // the carrot's record: kind, colour, previous colour
    t->iKind = colour;
    t->iThird = oldColour;
    postTelegram(t, delayMs, sender, BLOCK_TELEGRAM::BLOCK_BUILD_CARROT);
}

void CObjectBlock::BLOCK_LANDMARK_NIGHTOPEN(int delayMs, CMessengerObject* sender) {
    if (delayMs >= 1) postTelegram(nullptr, delayMs, sender, BLOCK_TELEGRAM::BLOCK_LANDMARK_NIGHTOPEN);
}

void CObjectBlock::changeStructOpacity(int mask, float duration, int opacity) {
    m_nLastOpacityMask = mask;
    m_nLastOpacity = opacity;
    gfx::Node* board = getParent();
    if (!board) return;
    const auto value = static_cast<gfx::GLubyte>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity);
    std::vector<int> tags;
    const int L = m_nLowerDepth;
    if (mask & 0x1) tags.push_back(L + kLandTag);
    if (mask & 0x2) tags.push_back(L + kVillaTag);
    if (mask & 0x4) tags.push_back(L + kBuildingTag);
    if (mask & 0x8) tags.push_back(L + kHotelTag);
    if (mask & 0x10) tags.push_back(L + kLandmarkTag);
    if (mask & 0x40) tags.push_back(m_nUpperDepth + 4);
    if (mask & 0x400) {
        for (int tag : {m_nStructDepth + 3, m_nStructDepth + 48, m_nBlockIndex + 5351, m_nBlockIndex + 5392,
                        L + kTowerTag, L + kSpecialTag})
            tags.push_back(tag);
    }
    for (int tag : tags) {
        gfx::Node* part = board->getChildByTag(tag);
        if (!part) continue;
        part->stopActionByTag(10004);
        gfx::Action* fade = gfx::FadeTo::create(duration, value);
        fade->setTag(10004);
        part->runAction(fade);
    }
}
