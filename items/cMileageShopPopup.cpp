// @file The mileage shop popup's sort choice.
#include "items/cMileageShopPopup.h"

int cMileageShopPopup::m_sortType = 0;
int cMileageShopPopup::m_sortOrder = 0;
