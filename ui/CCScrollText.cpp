// @file The scrolling text control (so far only its local scroll position).
#include "ui/CCScrollText.h"
