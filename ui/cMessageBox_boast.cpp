// @file The ranking boast of the messenger send box (apart: the term-event records clash with the bookmark record).
#include "core/cGlobal.h"
#include "data/cInventory.h"
#include "data/cTermEventInfo.h"
#include "net/cNet.h"
#include "ui/cMessageBox.h"

namespace {
constexpr int kBoastTermEvent = 23;
}  // namespace

void cMessageBox::sendBoast() {
    cSingleton<cNet>::sharedClass()->SendCS_RANKING_BOAST();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    cTermEventInfo* term = inventory ? inventory->GetTermEventInfoByKind(kBoastTermEvent) : nullptr;
    if (term && global->CheckTermEvent(kBoastTermEvent)) term->getTermEventInfo()->joinCount += 1;
}
