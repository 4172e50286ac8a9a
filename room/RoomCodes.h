// @file Named numbers of the room protocol and the play-entry screens: the result codes of the room answers and
// the tags of their children and popups.
#pragma once

/// Result codes carried by the room answers; each is shown through its "rc%d" text in an error box.
enum eRoomResultCode {
    RC_SUCCESS = 31,
    RC_ERROR_INSTANCE_ITEM_MONEY = 1034,  ///< 18043, 19001: instance items
    RC_ERROR_INSTANCE_ITEM_ROOM = 1035,
    RC_ERROR_INSTANCE_ITEM_ITEM = 1036,
    RC_ERROR_INSTANCE_ITEM_SEED = 1037,
    RC_ERROR_ROOMMAP_CHANGE_INVAILED_ROOM = 1039,  ///< 18022: map change
    RC_ERROR_ROOMMAP_CHANGE_NOT_MASTER = 1040,
    RC_ERROR_ROOMMAP_CHANGE_NOT_CHANGE = 1041,
    RC_ERROR_ROOMMAP_CHANGE_NOT_WAIT = 1042,
    RC_ERROR_ROOMMAP_CHANGE_AUTO_ROOM = 1043,
    RC_ERROR_GAME_LODING_COMPLETE_ROOM = 1044,  ///< 25065: loading state
    RC_ERROR_GAME_LODING_COMPLETE_STAT = 1045,
    RC_ERROR_GAME_LODING_COMPLETE_NUM = 1046,
    RC_ERROR_FAIL_ENTER_OBSERVE_ROOM_FULL = 1198,  ///< 25182: observing
    RC_ERROR_FAIL_ENTER_OBSERVE_ROOM_END = 1199,
};

/// The code lies in the family [first, last].
constexpr bool isRoomResultIn(int code, eRoomResultCode first, eRoomResultCode last) {
    return code >= first && code <= last;
}

/// Tags of the children and popups of the room, match-mode and play-entry screens (also script constants:
/// never renumber). Popups sit in the current scene's popup layer unless said otherwise.
enum eRoomTag {
    TagRoomBuyItem = 77,                           ///< room item balloon
    TagRoomMatchBallon = 78,                       ///< matching balloon (on the current scene)
    tagPopupTotalguide = 97,                       ///< total guide popup
    tagArenaRewardPopup = 98,                      ///< arena reward information popup
    tagLobby_PlayBarInBottom = 112,                ///< the play bar in the bottom bar's "<layer>playbar"
    tagMatchMode = 254,                            ///< first tag of the match-mode scene
    tagMatchMode_MainUi = 255,                     ///< the channel select layer (on the scene)
    tagMatchMode_SeedTicketPopup = 256,            ///< seed ticket popup
    tagMatchMode_InviteFriendPopup = 257,          ///< invitation choice (plain and event variant)
    tagMatchMode_InviteEvent = 258,                ///< invitation event balloon
    tagMatchMode_TutorialPopup = 259,
    tagMatchMode_MapRollLeft = 260,
    tagMatchMode_MapRollRight = 261,
    tagMatchMode_BluetoothStopAdPopup = 262,       ///< nearby-advertising stop popup (the nearby scan popup)
    tagMatchMode_GuidePopup = 263,                 ///< channel guide popup
    tagMatchMode_SeedRollLeft = 264,               ///< seed roll layers (in "<layer>rolling")
    tagMatchMode_SeedRollRight = 265,
    tagMatchMode_ReadyPopup = 266,                 ///< play popup, and the room's ready-items popup
    tagMatchMode_SelectModePopup = 267,            ///< invite game-mode selection
    tagMatchMode_End = 268,                        ///< bounds the match-mode range
    tagRoom_RoomChat = 308,                        ///< the room's chat layer
    tagRoom_GetXpNum = 309,                        ///< room children removed when the room is prepared
    tagRoom_CloverPlay = 310,
    tagRoom_FriendListPopup = 313,                 ///< room friend list
    tagRoom_ToolTip = 314,                         ///< room tooltip (on the room scene)
    tagRoomMatchTooltip = 319,                     ///< player slots' balloons
    tagRoomChatBalloon = 320,                      ///< a slot's chat balloon
    tagRoomChatBalloon_remove = 321,               ///< a replaced chat balloon on its way out
    TagRoom_MapSelectON = 324,                     ///< the chosen map's picture in "<layer>selectmap"
    TagRoom_MapSelectOFF = 325,                    ///< the leaving map picture
    tagRoom_MapInfoBalloon = 326,                  ///< map information and guide balloons
    tagRoom_MapFortuneBalloon = 327,               ///< fortune text balloon
    tagStoryMode_WorldMap_SpecialStagePop = 481,   ///< special-stage picker
    tagBookmark_Requestion = 496,                  ///< bookmark confirmation
    tagChestFullContinueGamePop = 609,             ///< start-hurdle request
    tagChannelRewardChestDetailPopup = 694,        ///< channel reward chest details
    tagInviteWaitPopup = 696,                      ///< invitation wait
    tagGameReadyPopup = 697,                       ///< game-ready popup
    tagDownloadContentReqPopup = 698,              ///< content download request
};
