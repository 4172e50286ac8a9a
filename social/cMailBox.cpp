// @file The mailbox cache (so far only its singleton).
#include "social/cMailBox.h"

#include "core/cCallTrace.h"

cMailBox::cMailBox() = default;

cMailBox::~cMailBox() { cCallTrace::record("~cMailBox"); }
