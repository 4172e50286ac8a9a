// @file The controller's telegrams: per id its record, the members carrying the arguments and the overlay rule.
#pragma once

#include "ingame/controller/CMessenger.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramPacks.h"
#include "ingame/controller/TelegramTable.h"
#include "ingame/controller/cMapBase.h"

/// One line per telegram of the controller, the source of both its row and its delayed post.
/// `X(OP, HELD, R, members...)`: the arguments after (delay, sender) travel in `R`'s members, in order.
/// `B(OP, HELD, R)`: no arguments; the post carries an empty `R` (void: none).
/// `HELD`: the tutorial overlay also defers the operation.
#define ORVITH_MAPBASE_TELEGRAMS(X, B)                                                                         \
    X(INGAME_PLAY_SOUND, true, stINGAME_PLAY_SOUND, iEffectId)                                                 \
    X(NET_BLOCK_ALARM, false, stBLOCK_ALARM, iAlarmId, iDisplayMs)                                             \
    B(INGAME_GAMEOVER, true, void)                                                                             \
    B(INGAME_GAMEOVER_EFFECT, true, void)                                                                      \
    X(INGAME_STORYMODE_GAMEOVER, false, stNET_STORYMODE_GAMEOVER_EFFECT, bWon, iFinishType, iValue)            \
    X(INGAME_STORYMODE_GAMEOVER_EFFECT, false, stNET_STORYMODE_GAMEOVER_EFFECT, bWon, iFinishType, iValue)     \
    X(INGAME_STORYMODE_GAMERESULT_UI, false, stNET_STORYMODE_GAMERESULT_UI, stEndInfo)                         \
    B(INGAME_STORYMODE_GAMESTART_EFFECT, false, void)                                                          \
    X(INGAME_STORYMODE_VISIBLE_GAMEGUIDE, false, stNET_STORYMODE_GAMEUI_VISIBLE, iKind, bFlag)                 \
    X(INGAME_STORYMODE_UPDATE_GAMEGUIDE, false, stNET_STORYMODE_GAMEUI_UPDATE, bFlag, iValue, iBonusKind)      \
    B(INGAME_STORYMODE_EFFECT_GAMEGUIDE, false, void)                                                          \
    X(INGAME_STORYMODE_DIALOGBOX, false, stNET_STORYMODE_DIALOGBOX, iDialogId)                                 \
    X(INGAME_STORYMODE_MAGICSTRUCT_SELECT, false, stNET_SPECIAL_STAGE_MAGICSTRUCT, iSvrPNum, iValue)           \
    X(INGAME_STORYMODE_FORCETAKEOVER_SELECT, false, stNET_SPECIAL_STAGE_FORCETAKEOVER, iSvrPNum)               \
    X(INGAME_STORYMODE_SPECIALMODENOTICE, true, stNET_SPECIAL_STAGE__MODE_NOTICE, iSvrPNum, bFlag)             \
    B(NET_SELECET_CARD, true, void)                                                                            \
    X(NET_DONE_THROW, true, stNET_DONE_THROW, iGauge, iValue)                                                  \
    B(NET_ASK_OUTROOM, true, void)                                                                             \
    B(NET_DONE_MOVE_PLAYER, true, void)                                                                        \
    B(NET_DONE_THROW_DICE_EFFECT, true, void)                                                                  \
    X(NET_CHANGE_STRUCT, true, stNET_CHANGE_STRUCT, iBlock, bFlag, stCell)                                     \
    X(NET_ISLAND_CHARGE_PAY, true, stNET_ISLAND_CHARGE_PAY, iChoice)                                           \
    X(NET_CHANCE_CARD_CHECK, true, stNET_CHANCE_CARD_CHECK, bFlag1, bFlag2)                                    \
    X(NET_CREATE_OLYMPIC, true, stNET_CREATE_OLYMPIC, iValue, bFlag)                                           \
    X(NET_SPACE_TRAVEL, true, stNET_SPACE_TRAVEL, iValue, bFlag)                                               \
    X(NET_BLACKHOLE, true, stNET_BLACKHOLE, iValue, bFlag)                                                     \
    X(NET_CHANGE_STRUCT_SHOW, true, stNET_CHANGE_STRUCT_SHOW, iValue, bFlag)                                   \
    B(NET_TAX_CHECK, true, void)                                                                               \
    X(NET_TAKE_OVER, true, stNET_TAKE_OVER, bAccept)                                                           \
    B(NET_ADD_LOAN, true, defaulTel)                                                                           \
    B(NET_BANKRUPTCY, true, void)                                                                              \
    X(NET_DECIDED_PLAY_TURN, true, stNET_DECIDED_PLAY_TURN, iValue)                                            \
    X(NET_KEEP_CHANCE_CARD_USE, true, stNET_KEEP_CHANCE_CARD_USE, iValue, bFlag)                               \
    X(NET_AUTOPLAY, true, stNET_AUTOPLAY, cLevel)                                                              \
    B(NET_BOKBULBOK_CARD_OK, true, void)                                                                       \
    B(NET_BOKBULBOK_TARGET_MAKE_OK, true, void)                                                                \
    B(NET_DONE_MOVE_PLAYER_GATE, true, void)                                                                   \
    X(NET_STORY_EFFECT_SKIP, true, stNET_STORY_EFFECT_SKIP, iValue, bFlag1, bFlag2)                            \
    X(NET_SPECIAL_STAGE_EFFECT_DONE, true, stNET_SPECIAL_STAGE_EFFECT_DONE, iValue)                            \
    X(NET_SPECIAL_STAGE_FORCETAKEOVER_SELECT, true, stNET_SPECIAL_STAGE_FORCETAKEOVER_SELECT, iValue)          \
    X(NET_FORCE_TAKE_OVER, true, stNET_FORCE_TAKE_OVER, bAccept, iBlock)                                       \
    X(NET_DONE_THROW_BOMB, true, stNET_DONE_THROW, iGauge, iValue)                                             \
    X(NET_SPECIAL_STAGE_APPLY_MODE, true, stNET_SPECIAL_STAGE_APPLY_MODE, bApply)                              \
    X(NET_MOVE_SPECIAL_RGN_CHOICE_DONE, true, stMOVE_SPECIAL_RGN_CHOICE_DONE, iFirst, iSecond)                 \
    X(NET_SHADOW_WANT_MOVE, true, stNET_SHADOW_WANT_MOVE, iFirst, iSecond)                                     \
    X(NET_REMOTE_TAKE_OVER, true, stNET_REMOTE_TAKE_OVER, iFirst, iSecond)                                     \
    X(NET_TRAVEL_MYLAND_MOVE_CHOICE, true, stNET_TRAVEL_MYLAND_MOVE_CHOICE, iFirst, iSecond)                   \
    X(NET_TRAVEL_MYLAND_LINE_MOVE_CHOICE, true, stNET_TRAVEL_MYLAND_MOVE_CHOICE, iFirst, iSecond)              \
    X(NET_TRAVEL_SPECIAL_RGN_MOVE_CHOICE, true, stNET_TRAVEL_MYLAND_MOVE_CHOICE, iFirst, iSecond)

namespace mapbase {

/// The record and the overlay rule of the controller's telegram `Id`.
template <int Id>
struct Telegram;

// Turns an argument-carrying row into a specialisation keyed by telegram id. The row for
// NET_DONE_THROW yields Telegram<TELEGRAM::NET_DONE_THROW>, whose Spec is a TelegramRecord over
// stNET_DONE_THROW with iGauge then iValue, and whose kHeld is true. Because the id is the key and
// not the record, several ids can share one record type, as the dice and bomb throws do.
#define ORVITH_MAPBASE_SPEC(OP, HELD, R, ...)                                  \
    template <>                                                                \
    struct Telegram<TELEGRAM::OP> {                                            \
        using Spec = TelegramRecord<R, ORVITH_TELEGRAM_FIELDS(R, __VA_ARGS__)>; \
        static constexpr bool kHeld = HELD;                                    \
    };
// The counterpart for rows without members: Spec is TelegramBare<R>, so R may be void here. It
// exposes the same two names, Spec and kHeld, which lets delayedPost treat both sorts of row
// alike.
#define ORVITH_MAPBASE_BARE_SPEC(OP, HELD, R) \
    template <>                               \
    struct Telegram<TELEGRAM::OP> {           \
        using Spec = TelegramBare<R>;         \
        static constexpr bool kHeld = HELD;   \
    };
// Expands the table once, making one specialisation per row. The primary template is declared but
// never defined, so calling delayedPost with an id that has no row stops the build instead of
// posting something untyped, and a second row for the same id is a redefinition error. The
// expansion has to stay inside this namespace, after the primary template, and before the two
// helper macros are undefined.
ORVITH_MAPBASE_TELEGRAMS(ORVITH_MAPBASE_SPEC, ORVITH_MAPBASE_BARE_SPEC)
#undef ORVITH_MAPBASE_BARE_SPEC
#undef ORVITH_MAPBASE_SPEC

}  // namespace mapbase

// The opening step of a delayable operation: it either posts the telegram and returns true, or
// does nothing and returns false so that the caller performs the work itself. Id is given
// explicitly and picks the row; the argument types are deduced from the call. The arguments must
// therefore come in the order of the row's members: for NET_FORCE_TAKE_OVER that is accept first,
// then block.
template <int Id, class... A>
bool cMapBase::delayedPost(int delayMs, CMessengerObject* sender, const A&... args) {
    using T = mapbase::Telegram<Id>;
    // A delay of 1 ms or more posts whatever the overlay does. Below that, only a held row posts,
    // and only while the script layer is up. With delay 0 and the layer up, NET_TAX_CHECK (held)
    // is posted but NET_BLOCK_ALARM (not held) runs at once; with the layer down both run at once.
    // Reading kHeld first also spares rows that are not held the overlay query.
    if (delayMs < 1 && !(T::kHeld && isScriptLayer())) return false;
    // The record is built here from the arguments as they are now, while anything the operation
    // looks up for itself is read only when it runs. The controller is the receiver, and the same
    // Id selects both the record type and the message number, so the two cannot drift apart. A
    // held post keeps its delay unchanged, so it may go out with 0.
    cSingleton<CMessenger>::sharedClass()->sendMessage1(T::Spec::make(args...), delayMs, sender, this, Id);
    // True obliges the caller to leave without doing the work; going on would carry the operation
    // out now in spite of the delay or the overlay.
    return true;
}
