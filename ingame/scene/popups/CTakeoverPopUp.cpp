// @file The takeover question and the short notice of a deed changing hands.
#include "ingame/scene/popups/CTakeoverPopUp.h"

#include <cstdio>
#include <new>
#include <string>

#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/BoardReceipt.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "rules/CRgnInfo.h"
#include "rules/RulesTypes.h"
#include "text/cUtil.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/Q7String.h"

using namespace popupcommon;

namespace {

// Builds two popups from one popup file. CTakeoverPopUp fills in costs, money and block pictures
// as it is built, then turns the ok or cancel command into one controller call and closes.
// CTakeoverExpansionPopUp is only a timed notice: its texts, fades, closing and board background
// are all set up in SetTakeover(), and it sends nothing. Both read players through cRoom, and the
// board's receipt times drive the notice.
const char* const kNoticeFile = "spr/pop_notice_base.q7spr";

/// A nickname safe inside style markup.
std::string escapedName(const std::string& name) {
    std::string out;
    for (char c : name) {
        // A nickname such as a<b comes out as a&lt;b, so its bracket cannot open a tag within the
        // style markup that SetTakeover() wraps around it.
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

CSceneGame* gameScene() {
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    return data ? data->getGameScene() : nullptr;
}

}  // namespace

// ---- the takeover question ----

CTakeoverPopUp* CTakeoverPopUp::open(int seat, long long money, long long price, long long reduction, int block,
                                     int priceKind, long long fixedCost, bool forced) {
    // The steps are chained with &&, so a failing one skips the rest and no popup comes back.
    // m_bForced is set before them and is read again only when the player answers.
    auto* popup = gfx::init_autorelease(new (std::nothrow) CTakeoverPopUp(), [&](CTakeoverPopUp* made) {
        made->m_bForced = forced;
        return made->PreInit(seat) && made->initPopup(money, price, reduction, block, priceKind, fixedCost) &&
               made->PostInit();
    });
    if (!popup) return nullptr;
    // Reached only by a fully built popup, so a failed build is never attached to the scene.
    INGAME::POPUP::ConnectWithParents(popup);
    return popup;
}

bool CTakeoverPopUp::initPopup(long long money, long long price, long long reduction, int block, int priceKind,
                               long long fixedCost) {
    if (!CreatePopup(kNoticeFile, "TakeOver", false)) return false;
    // Must be stored before putPictures(), which looks the block up by m_nBlock; answer() later
    // sends the same number with a forced takeover.
    m_nBlock = block;
    long long cost = 0;
    long long left = money;
    // With money 1000, price 500 and reduction 100, the normal kind gives cost 400 and 600 left.
    // The fixed kind ignores price and reduction: a fixed cost of 300 leaves 700. Any other kind,
    // the free one included, keeps cost 0 and leaves the money untouched.
    if (priceKind == kNormal) {
        cost = price - reduction;
        left = money + reduction - price;
    } else if (priceKind == kFixed) {
        cost = fixedCost;
        left = money - fixedCost;
    }
    // A cost of 0 shows the text of mg5085 in place of a number, also for a normal price that the
    // reduction cancels out entirely.
    setText(m_pPopup, "<_text>okCost", cost != 0 && priceKind != kFree ? popupcommon::money(cost) : text("mg5085"));
    Q7String gold(text("mgi1545").c_str());
    // Both placeholders take the same remaining amount, so the string may use either one.
    gold.Replace("##MYGOLD##", popupcommon::money(left).c_str());
    gold.Replace("##REMAININGCOIN##", popupcommon::money(left).c_str());
    setText(m_pPopup, "<text>gold", gold.c_str());
    show(m_pPopup, "<text>gold", !easyBuild());
    CObjectBlock* target = popupcommon::block(block);
    // A copy, with a default record when the block does not exist, so the toll lookup below always
    // gets a valid address.
    const stSTRUCT_INFO now = target ? target->getStructInfo() : stSTRUCT_INFO{};
    CRgnInfo* tables = rules();
    setText(m_pPopup, "<text>takeovercostValue",
            popupcommon::money(tables ? tables->GetRealTollPrice(mapKind(), seed(), block, &now, 0) : 0));
    if (const stRgnBlockInfo* row = INGAME::DATA::GetStructRgnInfo(block)) {
        // The string-table key sits in a fixed field of 16 bytes, which may be full without a
        // closing NUL; strnlen keeps the read inside it.
        const std::string key(reinterpret_cast<const char*>(row->reserved0 + 4),
                              strnlen(reinterpret_cast<const char*>(row->reserved0 + 4), 16));
        Q7String line(getText(m_pPopup, "<text>1").c_str());
        line.Replace("##BLOCKNAME##", text(key.c_str()).c_str());
        setText(m_pPopup, "<text>1", line.c_str());
    }
    putPictures();
    return true;
}

void CTakeoverPopUp::putPictures() {
    CSceneGame* scene = gameScene();
    cRoom* room = cSingleton<cRoom>::getInstance();
    CObjectBlock* target = popupcommon::block(m_nBlock);
    // Pictures are optional: this return leaves the popup without them, and initPopup() still
    // succeeds.
    if (!scene || !room || !target) return;
    const stSTRUCT_INFO& info = target->getStructInfo();
    // The block stores its owner as a server seat, while the seat check and the colour lookup take
    // the client seat, so it is converted first.
    const int owner = room->GetPNum_ByServPN(info.OwnerServPNum);
    if (!scene->CheckPlayerPNum(owner) || !scene->CheckPlayerPNum(m_nSeat)) return;
    const int colour = room->GetColorByPNum(owner);
    const int kind = INGAME::DATA::GetStructRgnInfoPosType(m_nBlock);
    const uint8_t* cell = info.stStruct.cCell;
    if (kind != PosType_Tour && kind != PosType_Beach) {
        // Bare land is drawn in the same layer as the building picture. The two cannot meet,
        // because this branch runs only without villa, building and hotel, and returns.
        if (cell[PROPERTY_KIND_LAND] && !cell[PROPERTY_KIND_VILLA] && !cell[PROPERTY_KIND_BUILDING] &&
            !cell[PROPERTY_KIND_HOTEL]) {
            putKeptSprite(m_pPopup, "<_layer>building", target, "Land", colour * 2, colour);
            return;
        }
        // Each structure present gets its own layer, so several can show at once. The scene offset
        // steps by 6 per colour here and by 2 for land: colour 3 gives 18 and 6.
        if (cell[PROPERTY_KIND_VILLA]) putKeptSprite(m_pPopup, "<_layer>villa", target, "Villa", colour * 6, colour);
        if (cell[PROPERTY_KIND_BUILDING])
            putKeptSprite(m_pPopup, "<_layer>building", target, "Building", colour * 6, colour);
        if (cell[PROPERTY_KIND_HOTEL]) putKeptSprite(m_pPopup, "<_layer>hotel", target, "Hotel", colour * 6, colour);
        return;
    }
    // Tour and beach blocks have one picture chosen by the toll count, and only the levels 1 to 3
    // are drawn.
    const int level = info.iPayTollCnt;
    if (level < 1 || level > 3) return;
    gfx::Node* holder = m_pPopup->getControl("<_layer>resort");
    if (!holder) return;
    if (CCQ7SpriteACT* resort = target->getResortSpr(1, colour, level, 2)) SetTakeOverSprite(holder, resort, -1);
}

void CTakeoverPopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (is(name, "<btn>ok")) {
        if (scriptLayerShown()) scriptButtonClick();
        // answer() reads m_bForced and m_nBlock, so it runs before the popup is closed.
        answer(true);
        PopupClose();
    } else if (is(name, "<btn>cancel")) {
        if (scriptLayerShown()) return;
        answer(false);
        PopupClose();
    }
}

void CTakeoverPopUp::answer(bool accept) {
    cMapBase* map = controller();
    if (!map) return;
    // Only the forced call carries the block number; the ordinary takeover sends just the yes or
    // no.
    if (m_bForced)
        map->NET_FORCE_TAKE_OVER(0, nullptr, accept, m_nBlock);
    else
        map->NET_TAKE_OVER(0, nullptr, accept);
}

// ---- the deed notice ----

CTakeoverExpansionPopUp* CTakeoverExpansionPopUp::createPopup(int kind, int blockA, int blockB, int seatA, int seatB,
                                                              long long amount) {
    return gfx::init_autorelease(new (std::nothrow) CTakeoverExpansionPopUp(), [&](CTakeoverExpansionPopUp* made) {
        return made->SetTakeover(kind, blockA, blockB, seatA, seatB, amount);
    });
}

bool CTakeoverExpansionPopUp::SetTakeover(int kind, int, int, int seatA, int seatB, long long) {
    cRoom* room = cSingleton<cRoom>::getInstance();
    // Client seats run from 0 to 3. The range is checked before the lookup, and both players must
    // exist because both names go into the text.
    cPlayer* first = room && seatA >= 0 && seatA < 4 ? room->GetPlayerInfo(seatA) : nullptr;
    cPlayer* second = room && seatB >= 0 && seatB < 4 ? room->GetPlayerInfo(seatB) : nullptr;
    if (!first || !second) return false;
    char scene[32];
    std::snprintf(scene, sizeof(scene), "TakeOver_%d", kind);
    if (!initWithMultiSceneOfFile(kNoticeFile, scene, false, 0)) return false;
    // Receipt times are in milliseconds. The sum stays so for the board calls below, while the
    // popup's own actions take seconds, hence the factors of 0.001.
    const int receipt = INGAME::DATA::GetReceiptTime(0) + INGAME::DATA::GetReceiptTime(1);
    const float fade = INGAME::DATA::GetReceiptTime(5) * 0.001f;
    adjustUINodeToPivot(true);
    // Starts fully transparent, so nothing flashes up during the 0.25 second delay before the
    // fade-in.
    setOpacity(0);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.25f), CCQ7RecurseFadeTo::create(fade, 255, false),
                                    nullptr));
    Q7String line(getText(this, "<text>description").c_str());
    char styled[160];
    // The player's colour plus 4 becomes the last part of the style key: colour 2 gives mgi2146.
    std::snprintf(styled, sizeof(styled), "<style=mgi214%d>%s</style>", first->GetPlayerColor() + 4,
                  escapedName(first->UI.nickName()).c_str());
    line.Replace("##USERNAME1##", styled);
    std::snprintf(styled, sizeof(styled), "<style=mgi214%d>%s</style>", second->GetPlayerColor() + 4,
                  escapedName(second->UI.nickName()).c_str());
    line.Replace("##USERNAME2##", styled);
    setText(this, "<text>description", line.c_str());
    // Closing waits for the fade-out to end. With a receipt of 2000 ms and a fade of 0.3 s, the
    // fade-in runs from 0.25 to 0.55 s, the fade-out from 2.0 to 2.3 s, and the popup closes at
    // 2.3 s.
    timeToSayGoodbye(receipt * 0.001f + fade);
    runAction(gfx::Sequence::create(gfx::DelayTime::create(receipt * 0.001f), CCQ7RecurseFadeTo::create(fade, 0, false),
                                    nullptr));
    if (g_pObjBoard) {
        g_pObjBoard->BOARD_BACKGROUND_CREATE(250, nullptr, "BackRhombus3", 1);
        g_pObjBoard->BOARD_BACKGROUND_EXPANSION_DELETE(receipt, nullptr, 1);
    }
    return true;
}

gfx::Vec2 CTakeoverExpansionPopUp::GetBlockPosition(int anchor) const {
    char name[32];
    // The buffer holds the prefix of 19 characters, any int and the closing NUL.
    std::snprintf(name, sizeof(name), "<layer>borad_block_%d", anchor);
    if (gfx::Node* layer = getControl(name)) {
        const gfx::Size size = layer->getContentSize();
        return layer->convertToWorldSpace(gfx::Vec2(size.width * 0.5f, size.height * 0.5f));
    }
    return convertToWorldSpace(gfx::Vec2(0.0f, 0.0f));
}
