// @file The block's telegrams: per id the records it posts and reads and the members carrying the arguments.
#pragma once

#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/controller/TelegramTable.h"

/// One line per telegram of the block (but the skill event's, whose record holds an optional copy), the source of
/// both its row and its delayed post.
/// `B(OP)`: no arguments and no record.
/// `X(OP, POSTED, READ, members...)`: the arguments after (delay, sender) travel in the members, in order, of a
/// `POSTED` record; the row takes any `READ` record (a base of `POSTED`).
#define ORVITH_BLOCK_TELEGRAMS(X, B) \
    B(BLOCK_INIT)                                                                                                 \
    B(BLOCK_IDLE)                                                                                                 \
    B(BLOCK_ACTIVITY_CHANGE)                                                                                      \
    B(BLOCK_ZORDER_RAISE)                                                                                         \
    B(BLOCK_ZORDER_ORIGIN)                                                                                        \
    B(BLOCK_OPEN_FESTIVAL)                                                                                        \
    B(BLOCK_OPEN_OLYMPIC)                                                                                         \
    B(BLOCK_OPEN_BIGFESTIVAL)                                                                                     \
    B(BLOCK_DELETE_OLYMPIC)                                                                                       \
    B(BLOCK_DELETE_ALL_FESTIVAL)                                                                                  \
    B(BLOCK_SELECT_OLYMPIC)                                                                                       \
    B(BLOCK_EFFECT_IDLE_TOUR)                                                                                     \
    B(BLOCK_SELECT_FREE_BUILD)                                                                                    \
    B(BLOCK_DONT_TOUCH_ME)                                                                                        \
    B(BLOCK_SELECT_MAGIC_BUILD)                                                                                   \
    B(BLOCK_SELECT_FORCE_TAKEOVER)                                                                                \
    B(BLOCK_THROW_FESTIVAL)                                                                                       \
    B(BLOCK_EFFECT_BLOCK_FIREWORKS)                                                                               \
    B(BLOCK_EFFECT_OLYMPIC_BLOCK)                                                                                 \
    B(BLOCK_EFFECT_END_OLYMPIC)                                                                                   \
    B(BLOCK_DELETE_EFFECT_OLYMPIC)                                                                                \
    B(BLOCK_EFFECT_OLYMPIC)                                                                                       \
    B(BLOCK_EFFECT_IDLE_OLYMPIC_BLOCK)                                                                            \
    B(BLOCK_EFFECT_ISLAND)                                                                                        \
    B(BLOCK_DELETE_EFFECT_ISLAND)                                                                                 \
    B(BLOCK_EFFECT_IDLE_ISLAND)                                                                                   \
    B(BLOCK_EFFECT_TOLLS_UP)                                                                                      \
    B(BLOCK_EFFECT_TOLLS_FIREWORK)                                                                                \
    B(BLOCK_EFFECT_TOLLS_UP_BY_MAGICWAND)                                                                         \
    B(BLOCK_EFFECT_FESTIVAL)                                                                                      \
    B(BLOCK_MONOPOLY)                                                                                             \
    B(BLOCK_MONOPOLY_TEXT)                                                                                        \
    B(BLOCK_EARTHQUAKE_BOUNCE)                                                                                    \
    B(BLOCK_DELETE_ALARM)                                                                                         \
    B(BLOCK_REFRESH)                                                                                              \
    B(BLOCK_EASY_RECOM)                                                                                           \
    B(BLOCK_LANDMARK_NIGHTOPEN)                                                                                   \
    B(BLOCK_CREATE_BOMB)                                                                                          \
    B(BLOCK_TAKE_AIM)                                                                                             \
    B(BLOCK_BOMB_IS_GOT)                                                                                          \
    B(BLOCK_MAGIC_BUILD)                                                                                          \
    B(BLOCK_CHANGE_STATE_DICE_CONTROL)                                                                            \
    B(BLOCK_CHANGE_STATE_DIMMED)                                                                                  \
    B(BLOCK_CHANGE_STATE_UNDIMMED)                                                                                \
    B(BLOCK_TOLL_TEXTBOX)                                                                                         \
    B(BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP)                                                                \
    B(BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP)                                                                \
    B(BLOCK_RAISE_EFFECT)                                                                                         \
    B(BLOCK_RAISE_RELEASE)                                                                                        \
    B(BLOCK_RAISE_PRECEDENCE_EFFECT)                                                                              \
    B(BLOCK_KITBROOK_REMOTE_BUILD_EFFECT)                                                                         \
    B(BLOCK_KITBROOK_SPECIAL_BLOCK_EFFECT)                                                                        \
    B(BLOCK_KITBROOK_SPECIAL_BLOCK_NEWFEATURE)                                                                    \
    B(BLOCK_KITBROOK_START_BLOCK_NEWFEATURE)                                                                      \
    B(BLOCK_KITBROOK_HERMES_EFFECT)                                                                               \
    B(BLOCK_ACTIVE_BLACK_HOLE)                                                                                    \
    B(BLOCK_DEACTIVE_BLACK_HOLE)                                                                                  \
    B(BLOCK_ACTIVE_WHITE_HOLE)                                                                                    \
    B(BLOCK_DEACTIVE_WHITE_HOLE)                                                                                  \
    B(BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_GROW)                                                               \
    B(BLOCK_EFFECT_MAGIC_ITEM_STEAL_PASSMULTY_DECREASE)                                                           \
    B(BLOCK_EFFECT_MAPEVENT_GET_ITEM)                                                                             \
    B(BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_CHECK)                                                              \
    B(BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START)                                                              \
    B(BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_END)                                                                \
    B(BLOCK_EFFECT_MAGIC_ITEM_AUTO_BUILD)                                                                         \
    X(BLOCK_UP, stBLOCKUP, stBLOCKUP, bBlink, fDuration, bForce)                                                  \
    X(BLOCK_POS_ORIGIN, stBLOCKPOSORIGIN, stBLOCKPOSORIGIN, fDuration)                                            \
    X(BLOCK_OPACITY, stBLOCK_OPACITY, stBLOCK_OPACITY, fDuration, cOpacity)                                       \
    X(BLOCK_BUILD_LAND, stSTRUCT_LAND_BUILD_DESTROY, stSTRUCT_LAND_BUILD_DESTROY, iColor, iKind, iResortKind)     \
    X(BLOCK_DESTROY_LAND, stSTRUCT_LAND_BUILD_DESTROY, stSTRUCT_LAND_BUILD_DESTROY, iColor, iKind, iResortKind)   \
    X(BLOCK_BUILD_VILLA, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iColor, iKind)                           \
    X(BLOCK_BUILD_BUILDING, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iColor, iKind)                        \
    X(BLOCK_BUILD_HOTEL, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iColor, iKind)                           \
    X(BLOCK_BUILD_LANDMARK, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iColor, iKind)                        \
    X(BLOCK_DESTROY_VILLA, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iColor, iKind)                         \
    X(BLOCK_DESTROY_BUILDING, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iColor, iKind)                      \
    X(BLOCK_DESTROY_HOTEL, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iColor, iKind)                         \
    X(BLOCK_DESTROY_LANDMARK, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iColor, iKind)                      \
    X(BLOCK_BUILD_SPECIAL, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iColor, iKind)                         \
    X(BLOCK_DESTROY_SPECIAL, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iColor, iKind)                       \
    X(BLOCK_BUILD_TOWER, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iKind, iColor)                           \
    X(BLOCK_DESTROY_TOWER, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iKind, iColor)                         \
    X(BLOCK_BUILD_CARROT, stSTRUCT_BUILD_DESTROY, stSTRUCT_BUILD_DESTROY, iColor, iKind, iThird)                  \
    X(BLOCK_EFFECT_TOUR, stPNumTel, stPNumTel, iValue)                                                            \
    X(BLOCK_EFFECT_START_TOUR, stPNumTel, stPNumTel, iValue)                                                      \
    X(BLOCK_DELETE_EFFECT_START_TOUR, stPNumTel, stPNumTel, iValue)                                               \
    X(BLOCK_THROW_BOMB, stPNumTel, stPNumTel, iValue)                                                             \
    X(BLOCK_SELECT_EXCHANGECITY, stBLOCK_SELECT_CHANCECARD_CHANGECITY, stBLOCK_SELECT_CHANCECARD_CHANGECITY, iAttackerSvrPNum) \
    X(BLOCK_SELECT_CHANCECARD_ATTACK, stBLOCK_SELECT_CHANCECARD_ATTACK, stBLOCK_SELECT_CHANCECARD_ATTACK, iAttackerSvrPNum, iCardNum) \
    X(BLOCK_SELECT_CHANCECARD_TRANSFERCITY, stBLOCK_SELECT_CHANCECARD_TRANSFERCITY, stBLOCK_SELECT_CHANCECARD_ATTACK, iAttackerSvrPNum, iCardNum) \
    X(BLOCK_SELECT_CHANCECARD_CHANGECITY, stBLOCK_SELECT_CHANCECARD_CHANGECITY, stBLOCK_SELECT_CHANCECARD_ATTACK, iAttackerSvrPNum, iCardNum) \
    X(BLOCK_EFFECT_SALARY, stBLOCK_EFFECT_SALARY, stBLOCK_EFFECT_SALARY, llAmount, iPlayer)                       \
    X(BLOCK_EFFECT_TOLLS, stBLOCK_EFFECT_TOLLS, stBLOCK_EFFECT_TOLLS, iPlayer, llAmount)                          \
    X(BLOCK_EFFECT_TOLLS_UP_BY_BOMB, stBLOCK_MULTIPLE_EFFECT, stBLOCK_MULTIPLE_EFFECT, iFirst, iSecond)           \
    X(BLOCK_MULTIPLE_EFFECT, stBLOCK_MULTIPLE_EFFECT, stBLOCK_MULTIPLE_EFFECT, iFirst, iSecond)                   \
    X(BLOCK_UPDATE_STRUCT_COLOR, stBLOCK_UPDATE_STRUCT_COLOR, stBLOCK_UPDATE_STRUCT_COLOR, iColor)                \
    X(BLOCK_TINT_TO, stBLOCK_TINT_TO, stBLOCK_TINT_TO, iDurationMs, cRed, cGreen, cBlue)                          \
    X(BLOCK_OPCITY_TO, stBLOCK_OPCITY_TO, stBLOCK_OPCITY_TO, iDurationMs, cOpacity)                               \
    X(BLOCK_EFFECT_ODD_EVEN, stBLOCK_EFFECT_ODD_EVEN, stBLOCK_EFFECT_ODD_EVEN, bOn)                               \
    X(BLOCK_ACTIVE_EFFECT, stBLOCK_ACTIVE_EFFECT, stBLOCK_EFFECT_ODD_EVEN, bOn)                                   \
    X(BLOCK_ALARM, stBLOCK_ALARM, stBLOCK_ALARM, iAlarmId, iDisplayMs)                                            \
    X(BLOCK_GAMEOVER_WARNING, stBLOCK_GAMEOVER_WARNING, stBLOCK_ONE_INT, iValue)                                  \
    X(BLOCK_ATTACK_RECOM, stBLOCK_ATTACK_RECOM, stBLOCK_ONE_INT, iValue)                                          \
    X(BLOCK_EFFECT_CHANCECARD_ICON, stBLOCK_EFFECT_CHANCECARD_ICON, stBLOCK_ONE_INT, iValue)                      \
    X(BLOCK_EFFECT_MAPEVENT_LINEITEM, stBLOCK_EFFECT_MAPEVENT_LINEITEM, stBLOCK_ONE_INT, iValue)                  \
    X(BLOCK_EFFECT_STUNBUBBLE_TRAP, stBLOCK_EFFECT_STUNBUBBLE_TRAP, stBLOCK_ONE_INT, iValue)                      \
    X(BLOCK_RECOM, stBLOCK_RECOM, stBLOCK_ONE_INT, iValue, bFlag)                                                 \
    X(BLOCK_EFFECT_MAPEVENT_ITEM, stBLOCK_EFFECT_MAPEVENT_ITEM, stBLOCK_ONE_INT, iValue, bFlag)                   \
    X(BLOCK_HOMESKILL_EFFECT, stHOMESKILL_EFFECT, stHOMESKILL_EFFECT, iSeat)                                      \
    X(BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START, stBLOCK_EFFECT_SHADOW_INSULZA, stBLOCK_EFFECT_SHADOW_INSULZA, iSeat, iValue) \
    X(BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END, stBLOCK_EFFECT_SHADOW_INSULZA, stBLOCK_EFFECT_SHADOW_INSULZA, iSeat, iValue)

namespace blocktel {

/// The record of the block's telegram `Id`.
template <int Id>
struct Telegram;

// Turns one X line of the list into a full specialization whose `Spec` carries the posted type,
// the read type and the member list. The members are handed to `ORVITH_TELEGRAM_FIELDS` together
// with READ, not POSTED, so name members that the READ record has. For example,
// BLOCK_SELECT_CHANCECARD_TRANSFERCITY posts a `stBLOCK_SELECT_CHANCECARD_TRANSFERCITY`, while its
// `iAttackerSvrPNum` and `iCardNum` are listed against `stBLOCK_SELECT_CHANCECARD_ATTACK`. Member
// order is part of the call signature: BLOCK_BUILD_VILLA takes `iColor, iKind` but
// BLOCK_BUILD_TOWER takes `iKind, iColor`, and reordering a line changes which argument lands in
// which member for its callers.
#define ORVITH_BLOCK_SPEC(OP, POSTED, READ, ...)                                                  \
    template <>                                                                                   \
    struct Telegram<BLOCK_TELEGRAM::OP> {                                                         \
        using Spec = TelegramRecordAs<POSTED, READ, ORVITH_TELEGRAM_FIELDS(READ, __VA_ARGS__)>;   \
    };
// Counterpart for the B lines: BLOCK_IDLE, for instance, becomes
// `Telegram<BLOCK_TELEGRAM::BLOCK_IDLE>` with `Spec = TelegramBare<>`. The alias has the same name
// as in the record variant, which lets `delayedPost` look up `Spec` for either kind without
// branching. Because the template parameter is a plain `int`, each `BLOCK_TELEGRAM` constant must
// convert to `int` implicitly. To give a bare telegram an argument, move its line from B to X with
// a record and members; the callers that post it then have to pass that argument.
#define ORVITH_BLOCK_BARE_SPEC(OP)          \
    template <>                             \
    struct Telegram<BLOCK_TELEGRAM::OP> {   \
        using Spec = TelegramBare<>;        \
    };
// Expands the whole list into one specialization per id. This has to happen inside `blocktel`,
// after the primary template is declared and before `delayedPost` is instantiated for an id. The
// primary template has no body, so an id without a line here has no `Spec`, and a delayed post of
// it stops at compile time instead of sending a telegram with no known record. Two lines whose ids
// have the same value fail too, as a redefinition of the same specialization. The two helper
// macros are undefined right afterwards, but the list macro stays defined, so code that includes
// this header can expand it again with its own X and B.
ORVITH_BLOCK_TELEGRAMS(ORVITH_BLOCK_SPEC, ORVITH_BLOCK_BARE_SPEC)
#undef ORVITH_BLOCK_BARE_SPEC
#undef ORVITH_BLOCK_SPEC

}  // namespace blocktel

// Posts telegram `Id` to this block after `delayMs`, with the arguments checked against the list
// at compile time. `Id` must be a constant given explicitly, while the types in `A` are deduced.
// In `delayedPost<BLOCK_TELEGRAM::BLOCK_OPCITY_TO>(200, sender, 500, 128)`, 200 is the wait before
// the telegram, 500 goes to `iDurationMs` and 128 to `cOpacity`; the two times are independent and
// easy to swap. A bare telegram takes nothing after `sender`. The body lives in this header
// because it is a template: a source file that calls it needs this include, as the class
// declaration alone gives it nothing to instantiate.
template <int Id, class... A>
bool CObjectBlock::delayedPost(int delayMs, CMessengerObject* sender, const A&... args) {
    using Spec = typename blocktel::Telegram<Id>::Spec;
    // `Id` is passed as a value as well as being used to find `Spec`, since `Spec` describes only
    // the record and cannot tell telegrams apart: BLOCK_BUILD_VILLA and BLOCK_DESTROY_VILLA have
    // identical columns and differ by id alone. The helper is given this block and a pointer to
    // its `postTelegram`, so it needs no knowledge of the class, and because that pointer is
    // formed inside a member function, `postTelegram` need not be public for this to compile.
    // `args` are expanded in call order, which must therefore match the member order of the list
    // line. The returned bool is the helper's result, passed on unchanged.
    return postTelegramLater<Spec>(*this, &CObjectBlock::postTelegram, Id, delayMs, sender, args...);
}
