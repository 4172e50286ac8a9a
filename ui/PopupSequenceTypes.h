// @file Sequence numbers and z-orders of the popup queue (also script constants: never renumber).
#pragma once

#include <cstdint>

/// Sequences of `cPopUpManager::insertPopup`: lower numbers show first. The groups (general, lobby,
/// champion league, room, purchasing, contents) follow each other; a group's end shares its number with
/// the first name of the next group.
enum ePopupSequence : int32_t {
    // Lies below the first group, so no named popup shares this number.
    popup_sequence_none = 0,
    // Values are written out one by one, so adding a name does not shift the names after it.
    popup_sequence_first_buy = 1,
    popup_sequence_discount_dia = 2,
    popup_sequence_discount_dice = 3,
    popup_sequence_cube_message = 4,
    popup_sequence_seed_ticket = 5,
    popup_sequence_conquer_helpfromroomscene = 6,
    popup_sequence_remain_safety_compose = 7,
    popup_sequence_buy_success = 8,
    popup_sequence_exchange_new_reward = 9,
    popup_sequence_streaming_movie = 10,
    popup_sequence_credit = 11,
    // One past the last general popup: the group covers 1 to 11, so a range test must use "less
    // than". With "less than or equal", 12 would also take in the first lobby popup.
    popup_sequence_end = 12,

    // Same value as popup_sequence_end, so the two names cannot both be case labels in one switch.
    popup_sequence_lobby_event_freeticket_reward = 12,
    popup_sequence_lobby_notice_http_popup = 13,
    popup_sequence_lobby_notice_text_popup = 14,
    popup_sequence_lobby_nicknamechange_popup = 15,
    popup_sequence_lobby_nicknameconfirm_popup = 16,
    popup_sequence_lobby_nicknamesuccess_popup = 17,
    popup_sequence_lobby_newuser_gift = 18,
    popup_sequence_lobby_remainpurchase_popup = 19,
    popup_sequence_lobby_daily = 20,
    popup_sequence_lobby_roulette = 21,
    popup_sequence_lobby_attendance_term_popup = 22,
    popup_sequence_lobby_attendance_event_pop = 23,
    popup_sequence_lobby_quiescencereward_popup = 24,
    popup_sequence_lobby_attendance_event = 25,
    popup_sequence_lobby_attendance_event_multi_week = 26,
    popup_sequence_lobby_attendance_event_reward = 27,
    popup_sequence_lobby_nation_player = 28,
    popup_sequence_lobby_lastweekrank = 29,
    popup_sequence_lobby_lastweekallrank = 30,
    popup_sequence_lobby_lastweeknationrank = 31,
    popup_sequence_lobby_spsend_all_pop = 32,
    popup_sequence_lobby_forcestarttutotial = 33,
    popup_sequence_lobby_explanation = 34,
    popup_sequence_lobby_gamehistoryscrolllayer = 35,
    popup_sequence_lobby_notice_messagebox = 36,
    popup_sequence_lobby_gold_clover_event = 37,
    popup_sequence_lobby_revive_gift_popup = 38,
    popup_sequence_lobby_event_banner_event = 39,
    popup_sequence_lobby_vip_notice = 40,
    popup_sequence_lobby_vip_grade_warning = 41,
    popup_sequence_lobby_vip_period_item_warning = 42,
    popup_sequence_lobby_plokaleague_reward = 43,
    popup_sequence_lobby_bluetooth_notice = 44,
    // Together with the end name this brackets 45 to 55, the one stretch inside the lobby group
    // with unassigned numbers.
    popup_sequence_lobby_phase_content_pop_start = 45,  ///< 46..54 are free
    // Unlike the shared group ends, 55 has a number of its own; the next name starts at 56.
    popup_sequence_lobby_phase_content_pop_end = 55,
    popup_sequence_lobby_scene_pop = 56,
    popup_sequence_lobby_help = 57,
    popup_sequence_lobby_diaticket_popup = 58,
    popup_sequence_lobby_reward_popup = 59,
    popup_sequence_lobby_inventroy_popup = 60,
    popup_sequence_lobby_inventroy_popup_eft = 61,
    popup_sequence_lobby_lucky_bonus_popup = 62,
    popup_sequence_lobby_mission_reward_pop = 63,
    popup_sequence_lobby_clan_notice = 64,
    // Shared with the champion league's first popup, so 64 is the last number that belongs to the
    // lobby alone.
    popup_sequence_lobby_end = 65,

    popup_sequence_champion_league_win_ticket = 65,
    popup_sequence_champion_league_win_reward = 66,
    popup_sequence_champion_league_cp_error = 67,
    popup_sequence_champion_league_event = 68,
    popup_sequence_champion_league_end = 69,

    popup_sequence_room_rookie_guide_popup = 69,
    popup_sequence_room_magic_bean_full_popup = 70,
    popup_sequence_room_seed_ticket = 71,
    popup_sequence_room_friend_invite = 72,
    popup_sequence_room_invite_event = 73,
    // The exception among the group ends: purchasing starts at 75, so 74 is shared with no popup.
    popup_sequence_room_end = 74,

    popup_sequence_PurchasingGuidance_popup = 75,
    popup_sequence_PurchasingValue1 = 76,
    // Also the number of the content install popup, so purchasing itself covers 75 and 76.
    popup_sequence_Purchasing_end = 77,

    popup_sequence_content_install = 77,
    popup_sequence_content_pogress = 78,
    // The highest number in the list, one past the last content popup at 78, with no group after
    // it to share it.
    popup_sequence_content_end = 79,
};

/// Z-orders on a scene's popup layer: the queue adds the popup it shows at `zOrder_PopupLayer_Managed_Popups`.
enum ePopupLayerZOrder : int32_t {
    zOrder_PopupLayer_Base = 0,
    // Equal to the base value, so z-order alone does not place a managed popup above a node added
    // at the base.
    zOrder_PopupLayer_Managed_Popups = 0,
};
