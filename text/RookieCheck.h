// @file The rookie check before a game starts: whether the player may start, else the message box that says why.
#pragma once

#include "ui/cMessageBox.h"

/// r = the global state's rookie check of the mode; r < 1: true (the player may start). Otherwise the box of
/// `showRookieStartPopup` (r), and false.
bool checkRookieStartAndPopup(int mode, void* target, cMessageBox::CommandFunc callback1,
                              cMessageBox::CommandFunc callback2, cMessageBox::CommandFunc callback3);

/// The box for a rookie check result: r < 1 shows nothing and answers true; r = 1, 2, 3 show a message box of type
/// 1 with the text "mg2236", "mg2237" or "mg2235" and the title "mg2234", whose buttons call back the target with
/// callback 1, 2 or 3 and are captioned "mg2238" and "mg2239"; then false. Any other r: false without a box.
bool showRookieStartPopup(int result, void* target, cMessageBox::CommandFunc callback1,
                          cMessageBox::CommandFunc callback2, cMessageBox::CommandFunc callback3);
