// @file The board's centred notices, the sale for the toll, the block information, the space-travel choice, the
// island alarms and the special-stage rule notice.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "ingame/board/BoardPopupNodes.h"
#include "ingame/board/BoardTelegrams.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectBoardTelegrams.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/CSkillEventManager.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/CUIPopUp.h"
#include "ingame/scene/hud/CGameHudBtnLayer.h"
#include "ingame/scene/popups/CCityInfoPopUp.h"
#include "ingame/scene/popups/CMustSelForTollPopUp.h"
#include "rules/RulesTypes.h"
#include "rules/cCiceroneAi.h"
#include "story/CStorySpecialStageModeManager.h"
#include "text/DataFileName.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/Q7String.h"

using namespace boardpopups;

namespace {

// Tags are built by OR-ing a group bit with a type or seat value, so the sale popup is 0x8000 | 17
// = 0x8011 and the city information is 0x2000000 | 26. The two island alarm bits differ so that
// one seat's island alarm and escape alarm can be removed separately.
enum : int {
    kPopupGroup = 0x8000,
    kInfoGroup = 0x2000000,
    kInfoCityTag = kInfoGroup | 26,
    kSaleType = 17,
    kSaleAdvice = 21,
    kPlayerAlarmKind = 2048,
    kIslandAlarmBit = 0x20,
    kEscapeAlarmBit = 0x40,
    kTravelSound = 38,
    kEasyRecomTag = 5044,
};
// States handed to changeState(): the toll sale uses 14 and 15, the travel choice uses 3 and 15,
// so 15 marks a refused block in both.
enum : int { kStateSelectable = 3, kStateOffered = 14, kStateNotOffered = 15 };

const char* const kNoticeFile = "spr/pop_notice_base.q7spr";

// strnlen bounds the read, so a record field filled to its last byte without a terminator is not
// read past its size.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Without a string table the key itself is returned, so the control shows the key name instead of
// an empty text.
std::string tableText(const char* key, size_t size) {
    const std::string name = field(key, size);
    return gStrTable ? std::string(gStrTable->getText(name.c_str()).c_str()) : name;
}

// A null popup, a missing control and a control of another class all end in a null font and leave
// the popup as it is, so callers need no checks of their own.
void setFontText(CCQ7PopupX* popup, const char* control, const std::string& value) {
    if (auto* font = popup ? dynamic_cast<CCQ7Font*>(popup->getControl(control)) : nullptr) font->setText(value.c_str());
}

// Falls back to seat 0 when there is no room.
int myClientSeat() {
    cRoom* room = cSingleton<cRoom>::getInstance();
    return room ? room->GetMyPlayerClinetPNum() : 0;
}

/// The island popup of a seat: "pop_Island_<n>" pivot-adjusted, its Back-key close and pad stop off, its texts
/// from the map kind's escape-island row.
CCQ7PopupX* islandPopup(const char* scene, int firstKey, int secondKey) {
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kNoticeFile, scene, false, 1);
    if (!popup) return nullptr;
    popup->adjustUINodeToPivot(false);
    popup->setIsKeypad_closePopupEnabled(false);
    popup->setIsKeypad_stopEnabled(false);
    // Both the data manager and the room are needed to find the row. Without them, or without a
    // row for the map kind, the popup is still returned, with the texts its scene came with.
    const ROOMINFO* room = cSingleton<cGlobal>::getInstance() ? cSingleton<cGlobal>::getInstance()->getRoomInfo() : nullptr;
    const _ESCAPEISLANDPOPUP_INFO* row =
        gDataFileMan && room ? gDataFileMan->GetEscapeIslandPopupInfoData(room->mapKind) : nullptr;
    if (row) {
        setFontText(popup, "<text>smallText", tableText(row->stringKey[firstKey], 16));
        // A negative secondKey means the scene has a single text: the island alarm passes -1, the
        // escape alarm passes 2.
        if (secondKey >= 0) setFontText(popup, "<text>largeText", tableText(row->stringKey[secondKey], 16));
    }
    return popup;
}

/// Hands the island popup of a seat to the alarm board at the token, when the board has its island.
void showAtToken(CCQ7PopupX* popup, int seat, int bit, float closeMs) {
    // A map without an island block has a negative iIslandBlockNum and shows no alarm. The seat
    // indexes g_pObjPlayer directly below, so callers must have limited it to 0..3 first.
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (!popup || !g_pAlarmBoard || !map || map->iIslandBlockNum < 0) return;
    // A seat without a token still gets its alarm, but at the position the popup already has.
    if (CObjectPlayer* token = g_pObjPlayer[seat]) token->SetAlarmPosition(popup);
    // The seat's tag joined with the alarm bit must match the tag that the two show methods
    // remove, or a repeated alarm would pile up on the old one.
    g_pAlarmBoard->ALARM_CREATE(popup, kPlayerAlarmKind, CAlarmBoard::GetTagConvertPNum(seat) | bit, closeMs);
}

}  // namespace

// ---- centred notices ----

int CObjectBoard::GetNoticePopupType(int notice) {
    // Returns 0 without a row, 2 for an in-board notice, 3 for one that closes by itself and 1 for
    // one that stays. The in-board test comes first, so a row with iInBoardPopup 1 and an
    // iAutoCloseTime of 5 gives 2, not 3.
    const _INGAME_NOTICE* row = gDataFileMan ? gDataFileMan->GetInGameNoticeData(notice) : nullptr;
    if (!row) return 0;
    if (row->iInBoardPopup == 1) return 2;
    return row->iAutoCloseTime != 0 ? 3 : 1;
}

void CObjectBoard::BOARD_POP_NOTICE(int delayMs, CMessengerObject* sender, int notice, int seat) {
    // When delayedPost takes the call, the same arguments travel on as a telegram and nothing
    // below runs now. The other BOARD_ methods here start with the same step.
    if (delayedPost<TELEGRAM::BOARD_POP_NOTICE>(delayMs, sender, notice, seat)) return;
    // Reordering waits until the new node exists, since ChangePopupOrder() searches the scene's
    // children for it. Notices of types 1 and 2 have no part in that order.
    if (INGAME::POPUP::nodeFromUIPopup<CUINoticeCenterPopup>(seat, notice) && GetNoticePopupType(notice) == 3)
        ChangePopupOrder();
}

void CObjectBoard::BOARD_POP_DEL_NOTICE(int delayMs, CMessengerObject* sender, int type) {
    if (delayedPost<TELEGRAM::BOARD_POP_DEL_NOTICE>(delayMs, sender, type)) return;
    // The final true asks for the popup to go along with its background. A negative type clears
    // the whole popup group, any other type just the popup with that type.
    BOARD_BACKGROUND_DELETE(0, this, type, true);
}

// ---- the sale for the toll ----

void CObjectBoard::BOARD_POP_MUST_SELL_FOR_TOLL(int delayMs, CMessengerObject* sender, int seat, long long shortfall,
                                                int loanCount) {
    if (delayedPost<TELEGRAM::BOARD_POP_MUST_SELL_FOR_TOLL>(delayMs, sender, seat, shortfall, loanCount)) return;
    clearOverlays();
    cRoom* room = cSingleton<cRoom>::getInstance();
    // Blocks record their owner by server seat while the telegram names a client seat, so the seat
    // is converted before the comparison.
    const int serverSeat = room ? room->GetServPNum_ByPN(seat) : -1;
    // Each existing block gets one of the two states, so no state from an earlier choice is left
    // on the board.
    for (CObjectBlock* block : g_pObjBlock) {
        if (!block) continue;
        const stSTRUCT_INFO& info = block->getStructInfo();
        // The answer carries blocks 0..39 only: a block past them is not offered.
        const bool offered = info.bOwnerFlag && info.OwnerServPNum == serverSeat &&
                             block->getBlockIndex() < CMustSelForTollPopUp::kSellFlags;
        block->changeState(offered ? kStateOffered : kStateNotOffered);
    }
    // An earlier sale popup is taken away before the new one opens under the same type. If there
    // is none, the call returns early and leaves the background alone.
    BOARD_BACKGROUND_DELETE(0, this, kSaleType, true);
    INGAME::POPUP::nodeFromUIPopup<CMustSelForTollPopUp>(seat, shortfall, loanCount);
    cSingleton<cCiceroneAi>::sharedClass()->computingPlayingTipsWithType(seat, kSaleAdvice);
    BOARD_DEFAULT_FOCUS(0, this);
}

void CObjectBoard::BOARD_MUST_SELL_FOR_TOLL_CLICK(int delayMs, CMessengerObject* sender, long long amount) {
    if (delayedPost<TELEGRAM::BOARD_MUST_SELL_FOR_TOLL_CLICK>(delayMs, sender, amount)) return;
    // The popup is looked up by tag at each click, so a click that arrives after it has closed
    // finds nothing and is dropped.
    if (auto* popup = dynamic_cast<CMustSelForTollPopUp*>(getChildByTag(kPopupGroup | kSaleType)))
        popup->setSaleCost(amount);
}

// ---- block information ----

void CObjectBoard::BOARD_POP_CITY_INFO(int delayMs, CMessengerObject* sender, int block) {
    if (delayedPost<TELEGRAM::BOARD_POP_CITY_INFO>(delayMs, sender, block)) return;
    CSceneGame* scene = gameScene();
    // Information gives way to decisions: while the scene holds a popup of the 0x8000 group, the
    // request is ignored.
    if (!scene || hasKind(scene, kPopupGroup)) return;
    // Removing the earlier information popup first makes a second request replace it instead of
    // stacking on it.
    removeTag(scene, kInfoCityTag);
    clearOverlays();
    // The popup opens for this client's own seat, whoever's turn it is.
    INGAME::POPUP::nodeFromUIPopup<CCityInfoPopUp>(myClientSeat(), block);
}

// ---- the space-travel choice ----

void CObjectBoard::BOARD_SPACE_TRAVEL_CHOOSE(int delayMs, CMessengerObject* sender, int seat, ACTIVE_SKILL_INFO& skill,
                                             int travelType) {
    if (delayedPost<TELEGRAM::BOARD_SPACE_TRAVEL_CHOOSE>(delayMs, sender, seat, skill, travelType)) return;
    UpdateMyTotalSellPrice();
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    // Without a map both special blocks become -1, which is no position on the board, so the
    // special cases below fall away.
    const int travel = map ? map->iTravelBlockNum : -1;
    const int betting = map ? map->iBettingBlockNum : -1;
    // An out-of-range seat or a missing token also gives -1, and then no block counts as the
    // player's own.
    const int own = seat >= 0 && seat < 4 && g_pObjPlayer[seat] ? g_pObjPlayer[seat]->getCurrentBlock() : -1;
    for (CObjectBlock* block : g_pObjBlock) {
        if (!block) continue;
        const int index = block->getBlockIndex();
        // travelType is a bit mask, and each special block is tested against its own bits. With
        // travelType 0x2 the betting block is refused while the travel block and the own block
        // stay selectable; with 0x8 just the own block is refused. The branches exclude each
        // other: a token standing on the travel block has that block judged by 0x5, not by 0x38.
        int blocked = 0;
        if (index == travel)
            blocked = travelType & 0x5;
        else if (index == betting)
            blocked = travelType & 0x2;
        else if (index == own)
            blocked = travelType & 0x38;
        block->changeState(blocked ? kStateNotOffered : kStateSelectable);
    }
    BOARD_SELECT_TOUR_NOTICE(0, this, seat, travelType);
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kTravelSound, false);
    BOARD_DEFAULT_FOCUS(0, this);
    cSingleton<cCiceroneAi>::sharedClass()->computingSelecting(3, 0);
    cSingleton<CSkillEventManager>::sharedClass()->AddEventEffect(0, skill, seat, -1, nullptr, -1);
}

// ---- island alarms ----

void CObjectBoard::showIslandAlarm(int seat, int turns) {
    // The old alarm goes before anything can fail, so a repeated call replaces it, and a call that
    // cannot build a new popup still clears the old one.
    if (g_pAlarmBoard)
        g_pAlarmBoard->removeChildWithZorderTag(kPlayerAlarmKind, CAlarmBoard::GetTagConvertPNum(seat) | kIslandAlarmBit);
    if (seat < 0 || seat > 3) return;
    CCQ7PopupX* popup = islandPopup("pop_Island_1", 0, -1);
    if (!popup) return;
    // The turn count picks a scene by name, so turns = 2 loads "islandnum_2". If the layer or the
    // scene is missing, the balloon appears without its number.
    if (gfx::Node* layer = popup->getControl("<layer>num")) {
        char scene[32];
        std::snprintf(scene, sizeof(scene), "islandnum_%d", turns);
        if (CCQ7SpriteACT* number = CCQ7SpriteACT::spriteMultiSceneWithFile(kNoticeFile, scene)) {
            // Half the layer's size puts the number at the layer's centre, as a child's position
            // is relative to its parent.
            number->setPosition(layer->getContentSize().width / 2.0f, layer->getContentSize().height / 2.0f);
            layer->addChild(number);
        }
    }
    showAtToken(popup, seat, kIslandAlarmBit, 4000.0f);
}

void CObjectBoard::showEscapeIslandAlarm(int seat, bool escaped) {
    (void)escaped;  // both outcomes show the same balloon
    // Clears just the 0x40 alarm, so an island alarm of the same seat stays up.
    if (g_pAlarmBoard)
        g_pAlarmBoard->removeChildWithZorderTag(kPlayerAlarmKind, CAlarmBoard::GetTagConvertPNum(seat) | kEscapeAlarmBit);
    if (seat < 0 || seat > 3) return;
    // Keys 1 and 2 of the row fill the small and the large text. islandPopup() may return null,
    // which showAtToken() accepts.
    showAtToken(islandPopup("pop_Island_2", 1, 2), seat, kEscapeAlarmBit, 2000.0f);
}

// ---- the special-stage rule notice ----

float CObjectBoard::showSpecailModeNotice() {
    auto* stages = cSingleton<STORYMODE::CStorySpecialStageModeManager>::getInstance();
    const _STORYMODE_MODEINFO* record = stages ? stages->getModeInfo() : nullptr;
    CSceneGame* scene = gameScene();
    // A result of 0 means that no notice was put up.
    if (!record || !scene) return 0.0f;
    CCQ7PopupX* popup = CCQ7PopupX::simplePopup("spr/specialstage.q7spr", "SpecialRuleEft", false, 0);
    if (!popup) return 0.0f;
    // This time holds when the effect cannot be loaded; the notice then still shows its texts.
    float seconds = 2.0f;
    const std::string file = DataFileName(record->StrFileNameInGame);
    const std::string multiScene = field(record->StrMultiSceneInGame, sizeof(record->StrMultiSceneInGame));
    if (gfx::Node* layer = popup->getControl("<layer>magicwand"))
        if (CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(file.c_str(), multiScene.c_str())) {
            // The effect must play once and stop, because the closing time below is derived from a
            // single run.
            effect->aniSetPlayLoop(false);
            effect->playAnimation();
            layer->addChild(effect);
            // The notice outlasts the effect by one second: an animation of 3.5 seconds gives 4.5.
            seconds = effect->aniGetLength() + 1.0f;
        }
    setFontText(popup, "<text>title", tableText(record->strTitleInGame, sizeof(record->strTitleInGame)));
    setFontText(popup, "<text>contents", tableText(record->strDescInGame, sizeof(record->strDescInGame)));
    popup->setIsKeypad_closePopupEnabled(true);
    // The popup closes itself after the same time that is returned, so a caller can wait exactly
    // that long.
    popup->timeToSayGoodbye(seconds);
    scene->addChild(popup, kPopupGroup);
    return seconds;
}

// ---- the HUD anchor and the board's tint ----

gfx::Node* CObjectBoard::getHudAnchorNode() const { return m_pHudBtnLayer; }

// White is the neutral tint: with each channel at 255 the colours are drawn unchanged.
void CObjectBoard::ResetTintWhite() { setColor(gfx::Color3B(255, 255, 255)); }

