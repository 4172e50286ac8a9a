// @file The number drawn with digit images (so far only the text the counting actions set).
#include "ui/cImgNumber.h"
