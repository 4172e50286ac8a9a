// @file The board's opener of the own-land travel notice.
#include "ingame/scene/CUIPopUp.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/scene/popups/CBlockChoiceNotices.h"

void CObjectBoard::BOARD_POP_TRAVEL_MYLAND_MOVE_CHOICE(int, CMessengerObject*, int seat) {
    INGAME::POPUP::nodeFromUIPopup<CPopupTravelMyLandChoice>(seat);
}
