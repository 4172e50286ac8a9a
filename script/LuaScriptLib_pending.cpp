// @file Native functions of the tutorial module still waiting for the overlay, lobby and board functions.
#include "script/LuaScriptLib.h"

// Not wired yet: will be "GETUICONTROLPOSITION_X" (the shown scene's D-pad controller looks the control node up by
// name (DPADController_JSON::GetControlNodeByDPADJSON); when found, the x of its centre in world ...); reads
// nothing and returns nothing for now.
int LuaGetUIControlPositionX(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "GETUICONTROLPOSITION_Y" (the same for y); reads nothing and returns nothing for now.
int LuaGetUIControlPositionY(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "CLOSE_ALLPOPUP" (when a scene is shown: runs on it an instant action that calls
// CScriptMgr::_removeAllPopup, which removes every child of the shown scene's popup layer and then adds back ...);
// reads nothing and returns nothing for now.
int LuaPopupLayerCloseAllPopup(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SCENECOMMAND" (when a scene is shown and the command is not empty: the scene's
// onscriptCommandMessage (command, a, b)); reads nothing and returns nothing for now.
int LuaSCENECommand(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SHOW_POPUP_TAB" (sends a tab command and answers the handler's integer result (0 when no
// handler ran); see Algorithms); reads nothing and returns nothing for now.
int LuaShowPopupTab(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "HOLD_GNBBAR" (CScriptMgr::setHoldGNBWithTutorial (first value ≠ 0, second value ≠ 0):
// sets the hold flags of the navigation-bar parts 0 and 1 (CScriptMgr::GNBBarHode), which the bars ...); reads
// nothing and returns nothing for now.
int LuaHoldGNBBar(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SET_VISIBLE_INGAME_UI" (when a scene is shown and the command is not empty: the scene's
// onscriptCommandMessage (command, flag ≠ 0 as 1 or 0, value)); reads nothing and returns nothing for now.
int LuaShowInGameUI(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "LOCK_SCROLL" (see Algorithms (lock = true)); reads nothing and returns nothing for now.
int LuaLockScroll(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "UNLOCK_SCROLL" (see Algorithms (lock = false)); reads nothing and returns nothing for
// now.
int LuaUnlockScroll(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "POPUP_YESNO" (title and both captions must be non-empty: a standard message box
// (cMessageBox::ShowMessageBox) of type 1 with the title and the text, or of type 4 with the title and an ...);
// reads nothing and returns nothing for now.
int LuaPopupYesNo(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "END_DICE" (BOARD_DICE_THROW_DONE (0, none), then BOARD_ARRIVAL_MARK (0, token 0 as
// sender, block 0, hide, 0), which fades the arrival mark out); reads nothing and returns nothing for now.
int LuaEndDice(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "HUD_VISIBLE" (the board's HUD of that seat is shown or hidden); reads nothing and returns
// nothing for now.
int LuaHudVisible(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "CHARACTER_CREATE_END_INTRO" (cSceneManager::updateCurrentScene (47, none)); reads nothing
// and returns nothing for now.
int LuaEndStep(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "UPDATE_CARD_SCROLL" (cSceneManager::updateCurrentScene (22, none)); reads nothing and
// returns nothing for now.
int LuaUpdateCardScroll(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "UPDATE_MAIL_SCROLL" (when a gift popup is shown (cGiftScene::getShowPopup):
// cGiftScene::setGiftState (state)); reads nothing and returns nothing for now.
int LuaUpdateMailScroll(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "POP_ADD_SPRITE" (both texts must be non-empty and the current scene must have a popup
// layer: adds a sprite of the file (no "spr/" prefix) and multi-scene to that popup layer at the ...); reads
// nothing and returns nothing for now.
int LuaPopAddSprite(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SET_GNB_NEW" (when the entry is above 0: cGNBManager::setForceNew (entry, on), then
// cGNBManager::updateNew); reads nothing and returns nothing for now.
int LuaSetGNBNew(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "STORY_MODE_MOVE_ESP" (cScriptSystem::StoryModeWorldMapMoveEsp (episode): when the shown
// scene is the story world map, CStoryModeWorldMap::DotoMoveTutoEsp (episode); otherwise a change to ...); reads
// nothing and returns nothing for now.
int LuaStoryModeMoveEsp(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "CLEAR_GNB_NEW" (cGNBManager::forceNewClear, then cGNBManager::updateNew); reads nothing
// and returns nothing for now.
int LuaClearGNBNew(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SET_GNB_RANK_LOCK" (when the bottom navigation bar exists (cGNBManager::GetBottomUI):
// cGNB_BottomUI::SetForceRankLock (lock)); reads nothing and returns nothing for now.
int LuaForceGNB_RankLock(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "CLEAR_DUMMY_DATA" (cDummyData::clearAll: deletes every demonstration card, skill card,
// cube, social entry and mail); reads nothing and returns nothing for now.
int LuaClearDummyData(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "ADD_DUMMY_CARD" (cDummyData::addCard (uid, item id, level): adds or updates a
// demonstration character card); reads nothing and returns nothing for now.
int LuaAddDummyCard(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "ADD_DUMMY_SKILL" (cDummyData::addSkill (uid, skill id, enchant count): adds or updates a
// demonstration skill card); reads nothing and returns nothing for now.
int LuaAddDummySkill(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "ADD_DUMMY_CUBE" (cDummyData::addCube (uid, item id, slot, time kind): adds or updates a
// demonstration cube whose open time is the server time plus the duration of the time kind in the ...); reads
// nothing and returns nothing for now.
int LuaAddDummyCube(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "ADD_DUMMY_SOCIAL" (cDummyData::addSocial (uid, name): adds a demonstration received
// social point stamped with the server time; the record also holds the fixed UID 9223372036854760000, the ...);
// reads nothing and returns nothing for now.
int LuaAddDummySocial(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "ADD_DUMMY_MAIL" (cDummyData::addMail: adds or updates a demonstration mail, a MailBoxInfo
// record whose 64-bit uid is the mail uid, nickName = the sender name (at most 64 characters), ...); reads nothing
// and returns nothing for now.
int LuaAddDummyMail(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "BLOCK_FOCUS" (CObjectBoard::BOARD_BLOCK_FOCUS (delay, none, block, duration, zoom): after
// the delay (posted as a telegram when above 0) the camera moves to the block and scales, both ...); reads nothing
// and returns nothing for now.
int LuaBlockFocus(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "DEFAULT_FOCUS" (CObjectBoard::BOARD_DEFAULT_FOCUS (delay, none): camera back to its
// default); reads nothing and returns nothing for now.
int LuaDefaultFocus(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SET_CCARD" (clears the runtime's chance-card record m_stChanceCard
// (cScriptSystem::GetChanceCardInfo, stChanceCard::clear) and sets its player to the player, its kind to the card
// ...); reads nothing and returns nothing for now.
int LuaChanceCardOpen(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "ENABLE_DICE" (m_bEnableDice becomes (gated = 1). While the overlay exists the board's
// dice buttons consult it: with the flag set, the dice button takes a press only while control ...); reads nothing
// and returns nothing for now.
int LuaEnableDice(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "STOP_TIMER" (CObjectBoard::BOARD_STOP_TIMER (0, none)); reads nothing and returns nothing
// for now.
int LuaStopTimer(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "LINE_MONOPOLY_EFFECT" (when the overlay exists: its line-monopoly effect); reads nothing
// and returns nothing for now.
int LuaLineMonopolyEffect(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "TRIPLE_MONOPOLY_EFFECT" (its triple-monopoly effect); reads nothing and returns nothing
// for now.
int LuaTripleMonopolyEffect(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "TOURISM_MONOPOLY_EFFECT" (its tourism-monopoly effect); reads nothing and returns nothing
// for now.
int LuaTourismMonopolyEffect(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "EXCEPT_NUMBER_DICE_THROW" (draws two dice values 1 to 6 (RANDOM_VALUE::generate) until
// their sum differs from the argument, stores them as the board's next dice values (third value 0) and throws ...);
// reads nothing and returns nothing for now.
int LuaExceptNumberDiceThrow(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "GAUGEBAR_EASYMODE_CHANGE" (rebuilds the gauge of the current dice button (see
// Algorithms)); reads nothing and returns nothing for now.
int LuaGaugebarEasyModeChange(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "FORCE_MOVE" (stores the block as the token's target block and plays
// CObjectPlayer::PLAYER_FORCEMOVE (1, none, block, kind)); reads nothing and returns nothing for now.
int LuaForceMove(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "FORCE_DELETE" (the token plays CObjectPlayer::PLAYER_BANKRUPT_END (0, none, 0.5 s));
// reads nothing and returns nothing for now.
int LuaForceDelete(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SELECT_BUILD_CLEAR" (see Algorithms); reads nothing and returns nothing for now.
int LuaSelectBuildClear(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "ALL_BUILD_CLEAR" (the same for every block index of the board, in ascending order); reads
// nothing and returns nothing for now.
int LuaAllBuildClear(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "BLOCK_MONOPOLY" (feeds the game scene a monopoly list 22018 (CSC_MONOPOLY, a 16-bit count
// followed by the elements) with one 9-byte SScMonopoly element: iMGNum (int32 at 0) = the value, ...); reads
// nothing and returns nothing for now.
int LuaBlockMonopoly(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "BLOCK_EFFECT_ODD" (the block plays CObjectBlock::BLOCK_EFFECT_ODD_EVEN (1, none, flag ≠
// 0)); reads nothing and returns nothing for now.
int LuaBlockEffectOdd(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SET_ROUND_COUNT" (sets the token's round count); reads nothing and returns nothing for
// now.
int LuaSetRoundCount(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SET_USER_NICKNAME" (when the key is not empty: the seat player's nickname (NickName, a
// 65-byte text field of the player record) becomes the key's string-table text cut to 64 bytes, the rest ...);
// reads nothing and returns nothing for now.
int LuaSetUserNickName(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SET_USER_MONEY" (nothing when the seat has no player; otherwise the player's 64-bit money
// becomes the value and, when the seat's HUD exists, total only ≠ 0 sets CUIHud::setTotalAsset ...); reads nothing
// and returns nothing for now.
int LuaSetUserMoney(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SOUND_INSERT" (when the file is given and the effect table (cSoundManager::getSETable)
// has no entry index + 63: adds that entry with the file name); reads nothing and returns nothing for now.
int LuaSoundInsert(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SOUND_EFFECT_INDEX_PLAY" (cSoundManager::PlaySE (index + 63, no loop)); reads nothing and
// returns nothing for now.
int LuaSoundEffectIndexPlay(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SOUND_EFFECT_FILENAME__PLAY" (cSoundManager::PlaySE (file, no loop)); reads nothing and
// returns nothing for now.
int LuaSoundEffectFileNamePlay(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SOUND_EFFECT_STOP" (cSoundManager::StopSE); reads nothing and returns nothing for now.
int LuaSoundEffectStop(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "BLOCK_BLACKHOLE_SETTING" (m_iArriveRgn = block; feeds 23022); reads nothing and returns
// nothing for now.
int LuaBlackHoleSet(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "FORCE_BLOCK_BLACKHOLE_SETTING" (sets cBlackHole (byte 45 of the block's stSTRUCT_INFO) to
// the value, kept as one byte); reads nothing and returns nothing for now.
int LuaForceBlackHoleSet(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "THEMEPARK_GATE_SELECT" (m_iArriveRgn = block; feeds 24007); reads nothing and returns
// nothing for now.
int LuaGateSet(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "THEMEPARK_FORCE_GATE_SET" (feeds 24008); reads nothing and returns nothing for now.
int LuaForceGateMoveSet(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "THEMEPARK_PARADE_CARD_COMEOUT" (feeds 24004); reads nothing and returns nothing for now.
int LuaParadeCardComeOut(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "THEMEPARK_PARADE_CARD_ARRIVAL" (the board's current-turn seat becomes the seat
// (CObjectBoard::setNowTurnPNum); feeds 24006); reads nothing and returns nothing for now.
int LuaParadeCardArrival(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "THEMEPARK_PARADE_CARD_MOVE" (feeds 24005); reads nothing and returns nothing for now.
int LuaParadeCardMove(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SET_CHANNEL_SCROLL" (when the shown scene is the match-mode scene (cMatchModeScene):
// setScrollPos (position as a float)); reads nothing and returns nothing for now.
int LuaSetChannelScroll(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "TRAVEL_SETTING" (m_iUserNum becomes the seat (cScriptSystem::setUserNum) and m_iArriveRgn
// the block; feeds 22008; when the seat is not 0: the theme controller makes its space-travel ...); reads nothing
// and returns nothing for now.
int LuaTravelChooseSet(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "OLYMPIC_SETTING" (m_iUserNum = seat, m_iArriveRgn = block; feeds 22019; when the seat is
// not 0: the theme controller's olympic request cMapBase::NET_CREATE_OLYMPIC (1000, none, block, ...); reads
// nothing and returns nothing for now.
int LuaOlympicChooss(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SET_START_POS" (the token's current and target block become the block and the token is
// rebuilt (CObjectPlayer::refresh); when the block is the board definition's tour block, it starts ...); reads
// nothing and returns nothing for now.
int LuaPlayerStartPos(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "FORCE_SELL" (when the block exists: the OwnerServPNum of its structure state (the int32
// at byte 1) becomes 0, then an empty stSTRUCT_INFO that keeps only the block's cBlackHole (byte ...); reads
// nothing and returns nothing for now.
int LuaForceSell(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "TERVANIA_STAMP_SET" (feeds 25035); reads nothing and returns nothing for now.
int LuaTervaniaStampSet(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "TERVANIA_LIRRA_REGEN" (feeds 25034); reads nothing and returns nothing for now.
int LuaTervaniaLirraRegen(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "TERVANIA_BOSS_HP" (feeds 25049; when the hit points are below 1 and a boss exists, the
// boss plays CBossMonster::BOSS_MONSTER_ACTIVITY_DIE (0, none)); reads nothing and returns nothing for now.
int LuaTervaniaBossHp(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "TERVANIA_ENABLE_ATTACK_DICE" (hides the dice button and its gauge
// (BOARD_INVISIBLE_DICE_BTN, BOARD_INVISIBLE_DICE_GAUGE, both (0, none)); feeds 25036; when the effect number is
// above 0, dresses the ...); reads nothing and returns nothing for now.
int LuaTervaniaEnableAttackDice(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "TERVANIA_SET_ATTACK_DICE" (feeds 25037); reads nothing and returns nothing for now.
int LuaTervaniaSetAttackDice(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "GAMEEND_EFFECT" (when the game scene exists: adds the game-end popup of
// CGameEndPopup::GetGameEndPopup (kind, fireworks = 1) with z-order and tag 0x200005; when fireworks is 1 also the
// ...); reads nothing and returns nothing for now.
int LuaGameEndEffect(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "GAMEEND_EFFECT_DELETE" (removes the game scene's children of tags 0x200005 and 0x200009);
// reads nothing and returns nothing for now.
int LuaGameEndEffectDelete(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SHOW_RECOM" (removes both recommendation markers (CObjectBoard::removeEasyRecom,
// removeRecom); normal ≠ 0: the block shows CObjectBlock::BLOCK_RECOM (0, none, option, 1); otherwise ...); reads
// nothing and returns nothing for now.
int LuaShowRecom(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "HIDE_RECOM" (removes both recommendation markers); reads nothing and returns nothing for
// now.
int LuaHideRecom(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "SET_PANEL" (CObjectBoard::setGameInfoPanelVisible (2 when on ≠ 0, else 0)); reads nothing
// and returns nothing for now.
int LuaSetPanel(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "KITBROOK_SHOW_GAMEMACHINE_BUILD" (when the game scene exists: the rule-change controller
// (cKitbrookMap) stores (land-up possible = 1) as its game-machine build flag; feeds 25192); reads nothing and
// returns nothing for now.
int LuaKitbrookShowGameMachineBuild(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "KITBROOK_CHANGE_RULE" (feeds 25193); reads nothing and returns nothing for now.
int LuaKitbrookChangeRule(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "KITBROOK_SHOW_GAMEMACHINE_POPUP" (when the game scene exists: the rule-change controller
// stores the value as its chosen value; feeds 25196); reads nothing and returns nothing for now.
int LuaKitbrookRgnPosChoice(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "KITBROOK_MOVE_CRASH" (feeds 25194 with the seat and the original position (when the game
// scene exists), then cScriptSystem::PLAYER_MOVE (seat, block, move type, gate, reverse), which waits ...); reads
// nothing and returns nothing for now.
int LuaKitbrookMoveCrash(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "KITBROOK_BLOCKUP" (for a valid block index: feeds 22005 with the change type 1); reads
// nothing and returns nothing for now.
int LuaKitbrookBlockUp(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "KITBROOK_BLOCKDOWN" (the same with the change type 0); reads nothing and returns nothing
// for now.
int LuaKitbrookBlockDown(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "HIDE_UIPOPUP" (CObjectBoard::BOARD_BACKGROUND_DELETE (0, none, -1, true) removes the
// dimmed background and every in-game popup; the game scene removes its children of the front-bit ...); reads
// nothing and returns nothing for now.
int LuaUIPopupHide(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "HIDE_CCARD" (when the game scene exists: removes its chance-card popup
// (cUiLayer::removeChildWithZorderTag (0x8000, 4))); reads nothing and returns nothing for now.
int LuaChanceCardHide(lua_State* L) {
    (void)L;
    return 0;
}

// Not wired yet: will be "HIDE_UIPOPUP" (removes the overlay popup (the later "HIDE_UIPOPUP" entry shadows it in
// the module)); reads nothing and returns nothing for now.
int LuaHideUIPopup(lua_State* L) {
    (void)L;
    return 0;
}
