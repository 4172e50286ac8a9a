// @file The bookmark notice box.
#include "social/cBookMarkNoticeBox.h"

cBookMarkNoticeBox* cBookMarkNoticeBox::node() { return createSceneLayer<cBookMarkNoticeBox>(); }
