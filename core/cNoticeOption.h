// @file Options of a notice toast.
#pragma once

/// How a notice toast opens, closes and reacts to touches. Plain value; copying copies every field.
struct cNoticeOption {
    bool useBackColorLayer = false;   ///< dim layer behind the toast
    bool useAutoClose = true;         ///< closes by itself after autoCloseTime
    float autoCloseTime = 4.5f;       ///< seconds until the automatic close
    bool useTouchCloseInside = true;  ///< a touch on the toast closes it
    bool useTouchCloseOutside = true; ///< a touch beside the toast closes it
    int openActionType = 3;           ///< popup open animation type
    int closeActionType = 3;          ///< popup close animation type
    int moveToCenter = 0;             ///< non-zero moves the toast to the screen centre
};
