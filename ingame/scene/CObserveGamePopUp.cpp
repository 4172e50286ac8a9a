// @file The observe notice of a watching client and the observer count.
#include "ingame/scene/CObserveGamePopUp.h"

bool CObserveGameNoticePopUp::initPopup() { return false; }

namespace INGAME {
namespace POPUP {

void UpdateObserveCount() {}

}  // namespace POPUP
}  // namespace INGAME
