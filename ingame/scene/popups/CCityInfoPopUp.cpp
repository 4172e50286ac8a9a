// @file The block information popup.
#include "ingame/scene/popups/CCityInfoPopUp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Event.h"
#include "ingame/board/BoardImages.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "rules/CRgnInfo.h"
#include "rules/RulesTypes.h"
#include "rules/stSTRUCT_INFO.h"
#include "text/SaturatingMath.h"
#include "text/cUtil.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/Q7String.h"

using namespace popupcommon;

namespace {

// Fills one of three layouts with what a block costs and earns, chosen by the sale byte of its
// board record. Opening stores the block number first, because each layout and the distance count
// read it from the member, then adds the dice distance while a game is running. Figures come from
// the rule tables, the board data and the live block object; a missing source mostly leads to zero
// amounts or untouched labels instead of a failed open. Commands and the Back key meet in
// OnCommand, which closes the popup.
const char* const kBaseFile = "spr/pop_buy_infor_base.q7spr";
const char* const kPictureFile = "spr/pop_buy_infor.q7spr";
enum : int { kSaleCity = 15, kSaleTour = 1, kSaleNone = 0, kBackKey = 6 };
enum : int { kTakeAbility = 6, kTollAbility = 11, kRecommendChat = 2 };

// The length is capped at the field size, so a field filled to its last byte without a terminator
// is not read past its end: 16 characters in a 16-byte field give a 16-character string.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

/// The string-table text of a fixed key field, or "" when the key or its text is not a valid name.
std::string validText(const char* key, size_t size) {
    // The same name test is applied to the key and to the text found under it, so callers only
    // have to check for an empty result.
    const std::string name = field(key, size);
    if (!INGAME::DATA::IsValidSceneName(name.c_str())) return std::string();
    const std::string value = text(name.c_str());
    return INGAME::DATA::IsValidSceneName(value.c_str()) ? value : std::string();
}

/// The amount lowered by an ability in thousandths (truncated like the rules engine).
int64_t lowered(int64_t value, int ability) {
    // An amount of 10000 with ability 150 loses 1500 and gives 8500; 999 with ability 50 loses
    // 49.95, cut to 49, and gives 950. The product is formed in double, so it cannot overflow as
    // an int64 would.
    return SaturatingSub(value, TruncateToInt64(static_cast<double>(value) * ability / 1000.0));
}

int viewerServerSeat(int seat) {
    cRoom* room = cSingleton<cRoom>::getInstance();
    return room ? room->GetServPNum_ByPN(seat) : -1;
}

/// The owner's seat colour (server seat) for an owned block, else the colour of the client seat.
int pictureColour(const stSTRUCT_INFO& record, int clientSeat) {
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (!room) return 0;
    return record.bOwnerFlag ? room->GetColorBySvrPNum(record.OwnerServPNum) : room->GetColorByPNum(clientSeat);
}

}  // namespace

bool CCityInfoPopUp::initPopup(int block) {
    const stRgnBlockInfo* record = INGAME::DATA::GetStructRgnInfo(block);
    // The record is fetched before the index is checked, but nothing reads it until all three
    // tests have passed.
    if (!INGAME::DATA::GetMapRgnInfo() || !record || !INGAME::DATA::IsValidBlockIndex(block)) return false;
    m_nBlock = block;
    CCQ7PopupX* ui = nullptr;
    switch (record->reserved25) {
    case kSaleCity: ui = setBuyCityInfo(); break;
    case kSaleTour: ui = setTouristInfo(); break;
    case kSaleNone: ui = setDefaultCityInfo(); break;
    default: return false;
    }
    if (!ui) return false;
    // Key events have to be switched on for onKeyReleased to be called for the Back key.
    setKeypadEnabled(true);
    SetBlockToViewAction(block);
    SetCityInfo(block);
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (room && room->IsPlayingGames()) {
        // A distance of 0 means the viewer stands on the block or has no token, so the dice
        // picture is hidden together with its text.
        const int distance = getDistanceFromMyPosition();
        if (distance > 0) {
            Q7String line(text("s5538").c_str());
            line.Replace("##COUNT##", cUtil::NumToString(distance, -1, "_").c_str());
            setText(m_pPopup, "<text>dice_info_1", line.c_str());
        } else {
            show(m_pPopup, "<text>dice_info_1", false);
            show(m_pPopup, "<scene>dice", false);
        }
    } else {
        show(m_pPopup, "<text>dice_info_1", false);
        show(m_pPopup, "<scene>dice", false);
        show(m_pPopup, "<btn>Recom", false);
    }
    return true;
}

int CCityInfoPopUp::getDistanceFromMyPosition() const {
    // The seat is checked against the four token slots before it is used as an index.
    const CObjectPlayer* token = m_nSeat >= 0 && m_nSeat < 4 ? g_pObjPlayer[m_nSeat] : nullptr;
    const int count = INGAME::DATA::GetBlockCount();
    if (!token || !INGAME::DATA::GetMapRgnInfo() || count <= 0) return 0;
    const int from = token->getCurrentBlock();
    if (from < m_nBlock) return m_nBlock - from;
    if (from == m_nBlock) return 0;
    // The token has already passed the block, so the way leads round the end of the board: with 32
    // blocks, from 30 to 2 is 2 + 32 - 30 = 4. From 5 to 12 the earlier branch gives 7.
    return m_nBlock + count - from;
}

CCQ7PopupX* CCityInfoPopUp::setBuyCityInfo() {
    if (!CreatePopup(kBaseFile, "popCityInfo", false)) return nullptr;
    cDataFileManager* files = gDataFileMan;
    if (const _MAPINFO_DATA* names = files ? files->GetMapInfoData(mapKind()) : nullptr) {
        setText(m_pPopup, "<text>land", text(field(names->strLandName, 16).c_str()));
        setText(m_pPopup, "<text>villa", text(field(names->strVillaName, 16).c_str()));
        setText(m_pPopup, "<text>building", text(field(names->strBuildingName, 16).c_str()));
        setText(m_pPopup, "<text>hotel", text(field(names->strHotelName, 16).c_str()));
        setText(m_pPopup, "<text>LandMark", text(field(names->strLandMarkName, 16).c_str()));
    }
    // The position in this array is the structure kind passed to GetStructPrice, so the order must
    // stay land, villa, building, hotel, landmark.
    const char* const costs[5] = {"<text>landCost", "<text>villaCost", "<text>buildingCost", "<text>hotelCost",
                                  "<text>LandMarkCost"};
    for (int kind = 0; kind < 5; ++kind) setText(m_pPopup, costs[kind], money(INGAME::DATA::GetStructPrice(m_nBlock, kind, 0)));
    CObjectBlock* target = popupcommon::block(m_nBlock);
    const stSTRUCT_INFO info = target ? target->getStructInfo() : stSTRUCT_INFO{};
    if (gfx::Node* layer = m_pPopup->getControl("<layer>block")) {
        // The landmark is set on a copy for the picture only; the untouched record still decides
        // the price and toll below.
        stSTRUCT_INFO picture = info;
        picture.stStruct.cCell[PROPERTY_KIND_LANDMARK] = 1;
        addObjectBlockSprite(layer, target, pictureColour(info, m_nSeat), false, true, &picture);
    }
    // The record holds a server seat while the popup holds a client seat, so the viewer's seat is
    // converted before comparing.
    const bool mine = info.bOwnerFlag && info.OwnerServPNum == viewerServerSeat(m_nSeat);
    CRgnInfo* tables = rules();
    if (!info.bOwnerFlag) {
        setText(m_pPopup, "<text>price", money(0));
    } else if (info.stStruct.cCell[PROPERTY_KIND_LANDMARK]) {
        // An owned block with a landmark shows a text in place of a takeover price, while its toll
        // is still worked out below.
        setText(m_pPopup, "<text>price", text("mg4144"));
    } else {
        const int64_t price = tables ? tables->GetRealTakePrice(mapKind(), seed(), m_nBlock, &info) : 0;
        // The owner sees the full price and other viewers see it reduced by their own ability:
        // 200000 with ability 100 reads 180000 for them. The toll follows the same pattern with
        // its own ability.
        setText(m_pPopup, "<text>price", money(mine ? price : lowered(price, ability(kTakeAbility, m_nSeat))));
    }
    if (!info.bOwnerFlag) {
        setText(m_pPopup, "<text>toll", money(0));
    } else {
        const int64_t toll = tables ? tables->GetRealTollPrice(mapKind(), seed(), m_nBlock, &info, 0) : 0;
        setText(m_pPopup, "<text>toll", money(mine ? toll : lowered(toll, ability(kTollAbility, m_nSeat))));
    }
    return m_pPopup;
}

CCQ7PopupX* CCityInfoPopUp::setTouristInfo() {
    const bool beach = INGAME::DATA::GetStructRgnInfoPosType(m_nBlock) == PosType_Beach;
    if (!CreatePopup(kBaseFile, beach ? "popTouristInfo_pink" : "popTouristInfo", false)) return nullptr;
    CObjectBlock* target = popupcommon::block(m_nBlock);
    const stSTRUCT_INFO info = target ? target->getStructInfo() : stSTRUCT_INFO{};
    if (gfx::Node* layer = m_pPopup->getControl("<layer>block")) {
        stSTRUCT_INFO picture = info;
        // Again only the drawn copy is changed; the real record keeps its count.
        picture.iPayTollCnt = 3;
        addObjectBlockSprite(layer, target, pictureColour(info, 0), false, true, &picture);
    }
    setText(m_pPopup, "<text>lankPrice", money(target ? target->getRealStructPrice(PROPERTY_KIND_LAND, m_nSeat) : 0));
    // The toll doubles with each visit: a first toll of 50000 is listed as 50000, 100000 and
    // 200000.
    const int64_t toll = INGAME::DATA::GetStructPrice(m_nBlock, PROPERTY_KIND_LAND, 2);
    setText(m_pPopup, "<text>1visits", money(toll));
    setText(m_pPopup, "<text>2visits", money(toll * 2));
    setText(m_pPopup, "<text>3visits", money(toll * 4));
    // Unlike the list above, this is the toll in force now, taken from the block object; it is 0
    // for an unowned block.
    setText(m_pPopup, "<text>toll", money(target && info.bOwnerFlag ? target->getBlockRealTollPrice() : 0));
    return m_pPopup;
}

CCQ7PopupX* CCityInfoPopUp::setDefaultCityInfo() {
    if (!CreatePopup(kBaseFile, "popCityInfoType", false)) return nullptr;
    cDataFileManager* files = gDataFileMan;
    const _RGNINFO_CLIENT* row = files ? files->GetRgnInfoClient(m_nBlock) : nullptr;
    if (row) {
        const std::string scene = field(row->strMainSceneName, sizeof(row->strMainSceneName));
        gfx::Node* layer = m_pPopup->getControl("<layer>image");
        if (layer && INGAME::DATA::IsValidSceneName(scene.c_str())) {
            CCQ7SpriteACT* picture = CCQ7SpriteACT::spriteMultiSceneWithFile(kPictureFile, scene.c_str());
            // The picture file is tried first and the popup's own file second; if both fail, the
            // image layer is left as it was.
            if (!picture) picture = CCQ7SpriteACT::spriteMultiSceneWithFile(kBaseFile, scene.c_str());
            if (picture) layer->addChild(picture);
        }
        const std::string title = validText(row->strTitleText, sizeof(row->strTitleText));
        // An empty result leaves the label as the popup file defines it, where setting it would
        // blank the title.
        if (!title.empty()) setText(m_pPopup, "<text>title_1", title);
        const std::string subtitle = validText(row->strContentText, sizeof(row->strContentText));
        if (!subtitle.empty()) setText(m_pPopup, "<text>sub_title_1", subtitle);
    }
    CRgnInfo* tables = rules();
    int64_t value = 0;
    if (tables) {
        // The sign carries the direction: withdraw money stays positive, while charges are
        // negated, so an escape charge of 200000 is shown as -200000.
        switch (INGAME::DATA::GetStructRgnInfoPosType(m_nBlock)) {
        case PosType_Start: value = tables->GetWithdrawMoney(seed()); break;
        case PosType_DesertedIsland: value = -tables->GetEscapeCharge(seed()); break;
        case PosType_SpaceTravel: value = -tables->GetSpaceTravelPrice(seed()); break;
        case PosType_Event: value = -tables->GetEventCreatePrice(seed()); break;
        default: break;
        }
    }
    // Zero covers missing tables, block types without an amount and charges that are really 0; the
    // text is hidden in all three cases.
    if (value != 0)
        setText(m_pPopup, "<text>coin_txt", money(value));
    else
        show(m_pPopup, "<text>coin_txt", false);
    return m_pPopup;
}

void CCityInfoPopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (is(name, "<btn>Recom")) {
        const cPlayer* player = me();
        CInGameData* data = cSingleton<CInGameData>::getInstance();
        CSceneGame* scene = data ? data->getGameScene() : nullptr;
        if (player && scene) {
            char line[32];
            // Block 7 with colour 2 is sent as "<7><2>". Two ints of up to 11 characters plus four
            // brackets stay within the 32 bytes.
            std::snprintf(line, sizeof(line), "<%d><%d>", m_nBlock, player->GetPlayerColor());
            scene->NET_CHEAT(0, nullptr, kRecommendChat, line);
        }
    }
    // Reached whether or not the recommendation could be sent.
    PopupClose();
}

void CCityInfoPopUp::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kBackKey) return;
    // The walk starts at the popup itself and climbs to the root, so one hidden ancestor is enough
    // to ignore the key.
    for (const gfx::Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return;
    // This name matches no branch in OnCommand, so the call only closes the popup. Propagation is
    // then stopped to keep the same key press from reaching further listeners.
    OnCommand(this, const_cast<char*>("<btn>cancel"));
    if (event) event->stopPropagation();
}
