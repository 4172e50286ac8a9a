// @file Client codes: log kinds, link and popup kinds, configuration indexes, UI and action tags.
#pragma once

// These unnamed enums put plain names into the enclosing scope, and their int underlying type lets
// values pass straight into int parameters with no cast. Apart from the first, entries here take
// their number from their position, so LOG_KIND_GET_GROWTH_ITEM ends up as 146. Inserting or
// removing a name in the middle renumbers what follows, and already recorded logs would then read
// differently. Adding one at the end would produce 147, which the next enum already uses, and the
// compiler accepts equal values in separate enums.
enum : int { LOG_KIND_ADD_FIRST = 0, LOG_KIND_ADD_DAILY, LOG_KIND_ADD_FREETICKET, LOG_KIND_ADD_MIX,
    LOG_KIND_ADD_MAILBOX, LOG_KIND_ADD_MAILBOX_BACK, LOG_KIND_ITEM_DELETE, LOG_KIND_ITEM_DELETE_MIX,
    LOG_KIND_CARD_ENCHANT, LOG_KIND_CARD_ENCHANT_BACK, LOG_KIND_DICE_ENCHANT, LOG_KIND_DICE_ENCHANT_BACK,
    LOG_KIND_SEND_MAILBOX, LOG_KIND_SEND_MAILBOX_BACK, LOG_KIND_RECV_SOCIAL, LOG_KIND_CHECK_MAILBOX, LOG_KIND_TIME,
    LOG_KIND_TUTORIAL, LOG_KIND_PLAY_TUTORIAL, LOG_KIND_SENDMAIL, LOG_KIND_STARTGAME, LOG_KIND_INCREASE_IAP,
    LOG_KIND_INCREASE_LEVEL_UP, LOG_KIND_GAME, LOG_KIND_FREE_CHARGE, LOG_KIND_COIN_CHARGE, LOG_KIND_INVITE_FRIEND,
    // A _BACK code often directly follows its partner, as LOG_KIND_BUY_ITEM 30 and
    // LOG_KIND_BUY_ITEM_BACK 31 do, but this can't be used as arithmetic. LOG_KIND_ADD_UPGRADE is
    // 47 while LOG_KIND_ADD_UPGRADE_BACK is 72, so use the named constant instead of adding one.
    LOG_KIND_LOGINREWARD, LOG_KIND_APPREVIEWREWARD, LOG_KIND_RANKSHIELD, LOG_KIND_BUY_ITEM, LOG_KIND_BUY_ITEM_BACK,
    LOG_KIND_RANK_REWARD, LOG_KIND_INVITE_REWARD, LOG_KIND_EVENT_REWARD, LOG_KIND_RESET_NICK_NAME,
    LOG_KIND_RESET_NICK_NAME_START, LOG_KIND_RESET_NICK_NAME_END, LOG_KIND_ADD_TUTORIAL_ENCHANT,
    LOG_KIND_ADD_TUTORIAL_MIX, LOG_KIND_FREE_CHARGE_TICKET_FRIEND_PLAY, LOG_KIND_BUY_SKILL, LOG_KIND_BUY_SKILL_BACK,
    LOG_KIND_SELL_SKILL, LOG_KIND_SELL_SKILL_BACK, LOG_KIND_ADD_SKILL_MAX_CARD_ENCHANT, LOG_KIND_ADD_SKILL_TUTORIAL,
    LOG_KIND_ADD_UPGRADE, LOG_KIND_BUY_SKILL_INVENTORY, LOG_KIND_ENCHANT_SKILL, LOG_KIND_ENCHANT_SKILL_BACK,
    // LOG_FREETICKET_ names share the LOG_KIND_ number sequence, starting here at 52 after
    // LOG_KIND_ALLRANK_REWARD at 51. The prefix changes but the number space does not, so these
    // can go wherever a log kind is expected. They are also scattered: LOG_KIND_MENTALTEST_REWARD
    // at 59 sits among them, so no range test picks them out.
    LOG_KIND_ALLRANK_REWARD, LOG_FREETICKET_ATTEND, LOG_FREETICKET_INVITATION_FRIEND, LOG_FREETICKET_RANKING_BROAST,
    LOG_FREETICKET_SEND_CLOVER, LOG_FREETICKET_ENCHANTFAIL, LOG_FREETICKET_REWARDITEM, LOG_FREETICKET_BUYITEM,
    LOG_KIND_MENTALTEST_REWARD, LOG_FREETICKET_BUYITEM_REWARD, LOG_FREETICKET_BUYSKILL_REWARD,
    LOG_FREETICKET_BUYSKILL, LOG_FREETICKET_SEND_CLOVER_QUIESCENCE, LOG_KIND_SLEEPUSER_REWARD,
    LOG_KIND_SLEEPUSER_PLAYREWARD, LOG_FREETICKET_1GAME, LOG_FREETICKET_WIN_TRI, LOG_FREETICKET_WIN_LINE,
    LOG_FREETICKET_WIN_TOUR, LOG_KIND_LEVELUP_REWARD, LOG_KIND_SNS_INVITE_REWARD, LOG_KIND_ADD_UPGRADE_BACK,
    LOG_KIND_ADD_MIX_BACK, LOG_KIND_RESET_NICK_NAME_BACK, LOG_KIND_BUY_SKILL_INVENTORY_BACK, LOG_KIND_EVENT_TIMELINE,
    LOG_KIND_RESELLING, LOG_KIND_PK_WINNER_REWARD, LOG_KIND_INGAME_EQUIP_CARD, LOG_KIND_NEWPLAYER_REWARD,
    LOG_KIND_AUTOPLAY_USER_MANUAL, LOG_KIND_AUTOPLAY_USER_AUTO, LOG_KIND_AUTOPLAY_SYSTEM_AUTO1,
    LOG_KIND_AUTOPLAY_SYSTEM_AUTO2, LOG_KIND_CREATEROOM, LOG_KIND_ENTERROOM, LOG_KIND_OUTROOM, LOG_KIND_CONTINUEROOM,
    LOG_KIND_BUILD_LANDMARK, LOG_KIND_GAME_RESULT_REWARD, LOG_KIND_CUBE_ASSEMBLY_BEGIN,
    LOG_KIND_CUBE_ASSEMBLY_COMPLETE_DIRECT, LOG_KIND_CUBE_ASSEMBLY_BEGIN_BACK,
    LOG_KIND_CUBE_ASSEMBLY_COMPLETE_DIRECT_BACK, LOG_KIND_CUBE_ASSEMBLY_REWARD, LOG_KIND_RECOVERY_FREE_COIN,
    LOG_KIND_ATTEND_REWARD, LOG_KIND_RESELL_DICE, LOG_KIND_RESELL_DICE_BACK, LOG_KIND_SKILL_LEVELUP_REWARD,
    LOG_KIND_RETURN_RECOMMENDER_REWARD, LOG_KIND_RETURN_RECOMMENDER_NOT_CHOICE, LOG_KIND_ALBUM_MADE_REWARD,
    LOG_KINDL45_MULTI_ATTEND, LOG_KIND_BUY_CARD_INVENTORY, LOG_KIND_BUY_CARD_INVENTORY_BACK, LOG_KIND_MIX_SKILL,
    LOG_KIND_MIX_SKILL_BACK, LOG_KIND_COST_MIX_SAFETY, LOG_KIND_COST_MIX_SAFETY_BACK, LOG_KIND_START_MIX_SAFETY,
    LOG_KIND_RESULT_MIX_SAFETY, LOG_KIND_SELECT_MIX_SAFETY, LOG_KIND_COMPLETE_MIX_SAFETY, LOG_KIND_SKILL_BUFF,
    LOG_KIND_BUY_LUCKYMILEAGE_ADD, LOG_KIND_REBUY_LUCKYMILEAGE_ADD, LOG_KIND_MAIL_LUCKYITEM_LUCKYMILEAGE_ADD,
    LOG_KIND_LOGIN_LUCKYMILEAGE_BONUS, LOG_KIND_REBUY_LUCKYMILEAGE_BONUS, LOG_KIND_ROULETTE_REWARD,
    LOG_KIND_MIGRATION_MAIL, LOG_KIND_BUY_INGAME_ODDEVEN, LOG_KIND_SUBSCRIPTION_REWARD,
    LOG_KIND_SUBSCRIPTION_TIME_EXPIRE, LOG_KIND_SUBSCRIPTION_REWARD_EXPIRE, LOG_KIND_SUBSCRIPTION_CMD_EDIT,
    LOG_KIND_CMD_COMMAND, LOG_KIND_FACEBOOK_FIRST_LOGIN_REWARD, LOG_KIND_FIRSTLOGIN, LOG_KIND_DISCONNECT,
    LOG_KIND_MOVE_CHANNEL, LOG_KIND_STORY_MODE_END, LOG_KIND_BUY_DICE_INVENTORY, LOG_KIND_BUY_DICE_INVENTORY_BACK,
    LOG_KIND_EVENT_ADD_ACCOMPLISH, LOG_KIND_EVENT_ADD_ACCOMPLISH_N_COMPLETE, LOG_KIND_BUY_STORYMODE_HIDDEN_BOX,
    LOG_KIND_RESELLING_CARD_TABLE, LOG_KIND_STORY_MODE_EP_REWARD, LOG_KIND_NATION_CHANGE,
    LOG_KIND_LOGIN_BONUS_TARGET_DATE, LOG_KIND_MAIL_RANDOM_BOX, LOG_KIND_SUBSCRIPTION,
    LOG_KIND_TUTORIAL_REWARD_DIRECT_INVEN, LOG_KIND_GET_GROWTH_ITEM };
// Fills 147 and 148, between the end of the block above at 146 and the start of the next at 149.
// The three enums therefore form one run with no overlap, and a third mail entry here would need
// 149, which is taken.
enum : int { MAIL_LOG_KIND_DEFAULT = 147, MAIL_LOG_KIND_IAP_REWARD };
// Continues the log kinds from 149 up to LOG_KIND_CUMLATIVE_LOGINTIME_REWARD at 195. The explicit
// start keeps these numbers fixed even if the earlier enums change. New log kinds fit after the
// last entry, from 196 on, without touching existing values.
enum : int { LOG_KIND_NEW_COLLECTION_COMPLETE = 149, LOG_KIND_NEW_COLLECTION_ACCOMPLISH,
    LOG_KIND_MAX_CURRENCY_ADD_MAIL, LOG_KIND_CARD_CONVERT_CARDPOTION, LOG_KIND_MIX_AGAIN_SKILL,
    LOG_KIND_MIX_AGAIN_SKILL_BACK, LOG_KIND_BANNER_BUY_ITEM, LOG_KIND_BUY_MILEAGE_SHOP,
    LOG_KIND_STORY_STAGE_ADD_DAY_TICKET, LOG_KIND_ACHIEVEMENT_LANDMARK_COMPLETE_RECEIVE_ITEM,
    // LOG_KIND_NATION_CHANGE_BACK is 162, while its partner LOG_KIND_NATION_CHANGE is 141 in the
    // first enum. Code that matches the pair has to name both.
    LOG_KIND_GAME_END_RESULT, LOG_KIND_OLD_VERSION_REWARD, LOG_KIND_PLAY_WITH_FRIENDS, LOG_KIND_NATION_CHANGE_BACK,
    LOG_KIND_CUBE_ASSEMBLY_FREE_CUBE_OPEN, LOG_FREETICKET_POPULAR, LOG_KIND_OBSERVE_ENTER, LOG_KIND_OBSERVE_LEAVE,
    LOG_KIND_OBSERVE_SEND_CHEERUPPOINT, LOG_KIND_OBSERVE_RECV_CHEERUPPOINT, LOG_KIND_OBSERVE_SEND_CHEERUPPOINT_DIA,
    // Reversals in this block come with two suffixes: _BACK, as in LOG_KIND_MIX_AGAIN_SKILL_BACK,
    // and _ROLLBACK, as here. A text search for just one of them misses entries.
    LOG_KIND_OBSERVE_SEND_CHEERUPPOINT_DIA_ROLLBACK, LOG_KIND_FAMILY_CREATE, LOG_KIND_FAMILY_DESTROY,
    LOG_KIND_FAMILY_CHANGE_NAME, LOG_KIND_FAMILY_CHANGE_EMBLEM, LOG_KIND_FAMILY_CHANGE_INFO,
    LOG_KIND_FAMILY_MEMBER_ADD, LOG_KIND_FAMILY_MEMBER_DELETE, LOG_KIND_FAMILY_RANK_REWARD,
    LOG_KIND_WORLD_TOUR_DECEASE_TIME_BUFF, LOG_KIND_FAMILY_MISSION_REWARD, LOG_FREETICKET_FAMILY,
    LOG_KIND_FAMILY_MODIFY_MEMBER_GRADE, LOG_KIND_FAMILY_CHANGE_MASTER, LOG_KIND_FAMILY_INVITE_INGAME,
    LOG_KIND_CARD_LEVEL_RESET, LOG_KIND_FAMILY_ITEM_SUPPORT_REQUEST, LOG_KIND_FAMILY_ITEM_SUPPORT_DONATE,
    LOG_KIND_FAMILY_ITEM_SUPPORT_RECEIVE, LOG_KIND_INGAME_ADDLOAN, LOG_KIND_MAP_EVENT_REWARD,
    LOG_KIND_LUCKY_ITEM_PACK_RESET, LOG_KIND_LUCKY_ITEM_PACK_RESET_ROLLBACK, LOG_KIND_LUCKY_ITEM_PACK_OPEN,
    LOG_KIND_LUCKY_ITEM_PACK_OPEN_ROLLBACK, LOG_KIND_CUMLATIVE_LOGINTIME_REWARD };
// Zero is a real friend kind here, not an empty value, so a zero-initialised variable already
// reads as sns_friend.
enum : int { sns_friend = 0, bookmark_friend, bluetooth_friend, family_friend };
enum : int { RANK_REWARD_TYPE_ORDER = 0, RANK_REWARD_TYPE_PERCENT };
// Lower numbers mean better grades: Master is 1 and Bronze is 6. A check for "Gold or better" is
// therefore grade <= eRankingGrade_Gold, that is <= 4. Zero is not a grade, which leaves it free
// to mark an unset value.
enum : int { eRankingGrade_Master = 1, eRankingGrade_Dia, eRankingGrade_Platinum, eRankingGrade_Gold,
    eRankingGrade_Silver, eRankingGrade_Bronze };
// Equals both the number of grades and the highest grade value, since grades start at 1. An array
// of this size needs grade - 1 as its index; indexing with eRankingGrade_Bronze, 6, would run one
// past the end. It is a separate literal, so a new grade must be counted here by hand.
enum : int { MAX_RANK_GRADE_NUM = 6 };
// Tiers run the same way as grades, with 1 at the top and 3 at the bottom. Loops from HIGHEST to
// LOWEST count upward and include both ends, giving three tiers.
enum : int { RANK_GRADE_TIER_HIGHEST = 1, RANK_GRADE_TIER_LOWEST = 3 };
// Two numberings share this enum. FM_FBT_NONE is reset to 0, so FM_FT_SYSTEM and FM_FBT_PASSIVE
// are both 1 and FM_FT_BUFF and FM_FBT_ACTIVE are both 2. The compiler won't object when one
// family is compared with the other. FM_FBT_ACTIVE_PASSIVE is 3, which equals PASSIVE | ACTIVE.
enum : int { FM_FT_NONE = 0, FM_FT_SYSTEM, FM_FT_BUFF, FM_FBT_NONE = 0, FM_FBT_PASSIVE, FM_FBT_ACTIVE,
    FM_FBT_ACTIVE_PASSIVE };
// The search times 1, 2 and 4 are separate bits, so choices can be combined: times 1 and 3 give 1
// | 4 = 5. FM_SEARCH_TIME_ALL is 0, not 7, so a test such as mask & FM_SEARCH_TIME_1 is false for
// it and ALL needs its own check. The FM_NOTI codes are plain sequence numbers; FM_NOTI_KICK, 3,
// would pass a bit test for both JOIN and REJECT, so compare them with ==.
enum : int { FM_SEARCH_TIME_ALL = 0, FM_SEARCH_TIME_1 = 1, FM_SEARCH_TIME_2 = 2, FM_SEARCH_TIME_3 = 4, FM_NOTI_NONE =
    0, FM_NOTI_JOIN = 1, FM_NOTI_REJECT = 2, FM_NOTI_KICK = 3, FM_NOTI_DESTROY = 4 };
// Numbered from 0 to 36 with MK_MAX at 37, so an array of MK_MAX entries can be indexed directly
// by a kind, with slot 0 belonging to MK_NONE. New kinds go just before MK_MAX, which then grows
// by itself and leaves the earlier numbers as they were.
enum : int { MK_NONE = 0, MK_LOGIN, MK_SEND_SPOINT, MK_LUCKYITEM_GET, MK_LUCKYITEM_EQUIP, MK_LUCKYITEM_ENCHANT,
    MK_LUCKYITEM_ENCHANT_MAX, MK_LUCKYITEM_MIX, MK_CHARACTERCARD_GET, MK_CHARACTERCARD_EQUIP,
    MK_CHARACTERCARD_ENCHANT, MK_CHARACTERCARD_ENCHANT_MAX, MK_CHARACTERCARD_MIX, MK_BUY, MK_SELL, MK_CUBE, MK_PIECE,
    MK_DICE_ENCHANT, MK_JEWEL, MK_PLAY_MODE, MK_PLAY_MAP, MK_INGAME, MK_PLAY_WIN, MK_PLAY_LOSE,
    // The _SKILLID and _ITEMID kinds are separate values from the general ones with a similar
    // stem: MK_LUCKYITEM_GET is 3 and MK_LUCKYITEM_GET_SKILLID is 24. A comparison or switch case
    // for one doesn't cover the other, and there is no constant offset between the pairs.
    MK_LUCKYITEM_GET_SKILLID, MK_CHARACTERCARD_GET_ITEMID, MK_LUCKYITEM_SUBABILITY, MK_WORLD_TOUR_PLAY,
    MK_TREASURE_REWARD_RECV, MK_LUCKYITEM_OWN_SKILLID, MK_LUCKYITEM_EQUIP_SKILLID, MK_LUCKYITEM_ENCHANT_SKILLID,
    MK_LUCKYITEM_ENCHANT_MAX_SKILLID, MK_CHARACTERCARD_OWN_ITEMID, MK_CHARACTERCARD_EQUIP_ITEMID,
    MK_CHARACTERCARD_ENCHANT_ITEMID, MK_CHARACTERCARD_ENCHANT_MAX_ITEMID, MK_MAX };
// MSK_ANY lies at 100, well above the in-game values below, which stop at 13 including their end
// marker. That list can grow to 99 before a value coincides with the wildcard.
enum : int { MSK_NONE = 0, MSK_ANY = 100 };
// The empty value is -1 here, unlike MSK_NONE, which is 0. Zero is thus distinct from "none", and
// memory cleared to zero doesn't read as MSK2_NONE; fields using it need an explicit initial
// value.
enum : int { MSK2_NONE = -1 };
// Real entries run from 1 to 12 and MSK_INGAME_MAX is 13. A table of MSK_INGAME_MAX slots covers
// them, with slot 0 for NONE. Add new entries before the MAX marker.
enum : int { MSK_INGAME_NONE = 0, MSK_INGAME_PASSSTARTPOSCOUNT, MSK_INGAME_SPACETRAVEL, MSK_INGAME_BETTIN_MACAU,
    MSK_INGAME_OLYMPIC, MSK_INGAME_ALLTOUR, MSK_INGAME_COLOURMONOPOLY, MSK_INGAME_BUILD_BUILDING,
    MSK_INGAME_BUILD_LANDMARK, MSK_INGAME_USE_SPCIALBLOCK, MSK_INGAME_GET_CHANCECARD, MSK_INGAME_DICE_DOUBLE,
    MSK_INGAME_USE_ANGELCARD, MSK_INGAME_MAX };
// MAX_LOGDESC_BUFFER is 4098, two more than the power of two 4096. Use the name when sizing and
// bounding a log description, since a hand-written 4096 gives a different limit.
enum : int { MAX_LOGDESC_BUFFER = 4098, MAX_WORLD = 4 };
// Detail codes for several log categories, with the count restarted at 1 for each group. The value
// 2 is LOG_TREASURE_ATTACK_START, LOG_DETAIL_BUFF_EXPIRE, LOG_JEWELRESELL and more, so a detail
// number means something only together with its category. When adding a code, put it at the end of
// its own group, before the next "= 1", so that the other groups keep their numbers.
enum : int { LOG_FAILED_MAIL_RECOVER = 1, LOG_SKILLD = 1, LOG_BLUETOOTH_DETALE = 1, LOG_TREASURE_ATTACK_READY = 1,
    LOG_TREASURE_ATTACK_START, LOG_TREASURE_SEARCH, LOG_TREASURE_DEF_REG, LOG_TREASURE_DEF_REWARD,
    LOG_TREASURE_TREASUREFAIL, LOG_DETAIL_BUFF_ADD = 1, LOG_DETAIL_BUFF_EXPIRE, LOG_DETAIL_BUFF_EXTEND,
    LOG_DETAIL_BUFF_USECOUNT, LOG_DETAIL_BUFF_REWARD, LOG_DETAIL_OBSERVE_ENTER = 1, LOG_DETAIL_OBSERVE_LEAVE,
    LOG_DETAIL_OBSERVE_SEND_CHEERUPPOINT, LOG_DETAIL_OBSERVE_RECV_CHEERUPPOINT,
    LOG_DETAIL_OBSERVE_UPDATE_POPULAR_POINT, LOG_JEWELINFOD = 1, LOG_JEWELRESELL, LOG_JEWELTRADE,
    LOG_EVENT_CROSS_PROMOTION = 1, LOG_EVENT_MISSION, LOG_CUBE_BEGIN_DETAIL = 1, LOG_CUBE_COMPLETE_DETAIL,
    LOG_CUBE_ADD, LOG_WORLD_TOUR_SELECT_REGION = 1, LOG_WORLD_TOUR_COMPLETE_REGION, LOG_WORLD_TOUR_RESET,
    // The family group runs from 1 to 8. LOG_DETAIL_GOLDEN_KEY lacks the FAMILY prefix but belongs
    // to this sequence as 7, between LOG_DETAIL_FAMILY_RING at 6 and
    // LOG_DETAIL_FAMILY_ITEM_SUPPORT at 8.
    LOG_DETAIL_FAMILY_INFO = 1, LOG_DETAIL_FAMILY_MEMBER_INFO, LOG_DETAIL_FAMILY_REWARD, LOG_DETAIL_FAMILY_CHAT,
    LOG_DETAIL_FAMILY_FURNITURE, LOG_DETAIL_FAMILY_RING, LOG_DETAIL_GOLDEN_KEY, LOG_DETAIL_FAMILY_ITEM_SUPPORT };
// Category numbers in separate bands: LOG_COMMON_ codes from 1 to 10, the others from 101 to 129,
// then single values at 801 and 1002. The jump to 7 at LOG_COMMON_MISSION leaves 6 without a name,
// so the common band is not contiguous. Similar names are different codes: LOG_COMMON_PLAY is 3
// and LOG_PLAY is 101.
enum : int { LOG_COMMON_SESSIONINFO = 1, LOG_COMMON_MONEYINFO, LOG_COMMON_PLAY, LOG_COMMON_ITEM,
    LOG_COMMON_INVITEINFO, LOG_COMMON_MISSION = 7, LOG_COMMON_EVENT, LOG_COMMON_MAILREWARD_INFO,
    LOG_COMMON_SOCIAL_INFO, LOG_PLAY = 101, LOG_ITEM, LOG_MONEYINFO, LOG_INVITEINFO, LOG_EQUIPINFO, LOG_BILLING,
    // LOG_FREETICKET, 110, is a category code. The LOG_FREETICKET_ names with a suffix are log
    // kinds numbered from 52 up in the first enum, and the two sets are not interchangeable.
    LOG_MAILREWARD_INFO, LOG_TERM_REWARD_EVENT_INFO, LOG_SKILL_ITEM, LOG_FREETICKET, LOG_TIMELINE,
    LOG_SKILL_LEVELUP_REWARD, LOG_SKILL_BUFF, LOG_ROULETTE_REWARD, LOG_SUBSCRIPTION, LOG_PIECEINFO, LOG_TREASURE,
    LOG_JEWELINFO, LOG_CHANGE_NATION, LOG_NEW_COLLECTION, LOG_CARD_ITEM, LOG_DICE_ITEM, LOG_CUBE_ASSEMBLY_BEGIN,
    LOG_ACHIEVEMENT_LANDMARK, LOG_ROTATION_SHOP, LOG_REWARD_OTHER, LOG_FAMILY, LOG_OBSERVE, LOG_LUCKY_ITEM_PACK,
    LOG_GAMES_REQUEST_BILLING_LOG = 801, LOG_CLIENT_STORY_MODE = 1002 };
enum : int { FLK_HIGHEST_COST = 0, FLK_LOWEST_COST };
// A negative default keeps "no particular event" apart from event number 0. Test against this
// name, not for zero or truth, because -1 converts to true.
enum : int { DEFAULT_EVENT_NUM = -1 };
// Indexes of configuration entries, counted from 0 to 84 with co_max at 85. Code that reads a
// table by these indexes depends on the order here matching the order of the data, so an entry
// inserted in the middle shifts the meaning of the later ones. Appending just before co_max is the
// change that leaves existing indexes alone.
enum : int { co_easymode_limit_level = 0, co_easymode_guide_count, co_clover_restructure_date,
    // Minimum and maximum settings such as co_cardenchant_apply_rate_min and
    // co_cardenchant_apply_rate_max are two separate entries, 6 and 7. These constants are
    // positions, not the limits themselves; using one as a rate would silently compile, as both
    // are int.
    co_rollingnotice_speedrate, co_new_dice_release_uid1, co_new_dice_release_uid2, co_cardenchant_apply_rate_min,
    co_cardenchant_apply_rate_max, co_uiguide_display_level, co_plokamessage_roominvite, co_plokamessage_goldglover,
    co_plokamessage_pester, co_plokamessage_gift, co_plokamessage_appinvite, co_plokamessage_boast,
    co_plokamessage_glover, co_plokamessage_recommender, co_plokamessage_rankshield_appinvite, co_boss_hp_waning_rate,
    co_firstbuypopup_count, co_firstbuypopup_etc1, co_firstbuypopup_etc2, co_firstbuypopup_room1,
    co_firstbuypopup_room2, co_lucky_prev_eft_enable, co_lucky_result_eft_force_enable,
    co_lucky_result_eft_force_disable, co_card_prev_eft_enable, co_card_result_eft_force_enable,
    co_card_result_eft_force_disable, co_friendlogin_update_interval, co_eventbanner_direction,
    co_eventbanner_pausetime, co_luckyitem_maxlevel_book, co_card_maxlevel_book, co_velmoras_otp_time,
    co_levelup_alarm_level, co_levelup_alarm_level_row_add_exp, co_levelup_alarm_level_high_add_exp,
    co_ai_fastRunTime, co_limit_count_result_popup, co_limit_count_resell_card, co_intro_play_count,
    co_lobbypopupDisplayOption, co_card_enhance_pop_openlv, co_item_enhance_pop_openlv, co_card_random_fusion_openlv,
    co_item_random_fusion_openlv, co_dice_enhance_pop_openlv, co_rookie_gamestart_pop_openlv, co_milage_shop_openlv,
    co_game_mode_openlv, co_levelup_popup_effect_openlv, co_user_first_move_decision, co_loading_delay_time_set,
    co_get_card_basetime, co_rankingpackage_balloon_resettime, co_reward_freebox_openlv, co_multiplay_openlv,
    co_stagemode_openlv, co_dice_gauge_number_mark_limitlv, co_selectmap_openlv, co_matcning_waittime,
    co_recommend_clan_order_type, co_myclan_list_order_type, co_chat_balloon_text_limit,
    co_chat_balloon_display_limit, co_chat_balloon_display_time, co_clan_key_modifier, co_clan_recommend_show_limit,
    co_mysteryshop_characteralert_openlv, co_mysteryshop_itemalert_openlv, co_chat_restriction_condition_time,
    co_chat_restriction_input_count, co_chat_restriction_apply_time, co_rank_show_only_allrank,
    co_matching_offline_waittime, co_clan_message_max_length, co_1vs1_friend_invite_openlv,
    co_kitbrookmap_block_landup_height, co_request_pop_display_type, co_request_pop_display_time,
    // co_max is the number of entries, not a setting. A valid index satisfies 0 <= index < co_max,
    // and co_luckybox_renewal_safe_time at 84 is the last one.
    co_request_pop_line_display, co_vip_ingame_effect_turn, co_luckybox_renewal_safe_time, co_max };
// The lobby button has value 0, so a cleared variable selects it; there is no "no button" code in
// this set. The values are consecutive, from 0 for LOBBY to 9 for OPTION.
enum : int { BTN_ACTIVE_LOBBY = 0, BTN_ACTIVE_MAGICBEAN, BTN_ACTIVE_RANKING, BTN_ACTIVE_FRIEND, BTN_ACTIVE_MISSION,
    BTN_ACTIVE_LUCKYBONUS, BTN_ACTIVE_EVENT, BTN_ACTIVE_DAILY, BTN_ACTIVE_HELP, BTN_ACTIVE_OPTION };
// The values also work as bits: LEVEL is 1, OPEN_CONTENTS is 2 and LEVEL_CONTENTS is 3, which is 1
// | 2. A fifth entry added at the end would be 4 and would keep that pattern.
enum : int { PLAYER_LV_REWARD_NONE = 0, PLAYER_LV_REWARD_LEVEL, PLAYER_LV_REWARD_OPEN_CONTENTS,
    PLAYER_LV_REWARD_LEVEL_CONTENTS };
// Six icon kinds from 0 to 5, with ICON_KIND_MAX at 6 as the exclusive bound. ICON_KIND_ITEMTYPE
// is 0, so an unset value can't be told from it.
enum : int { ICON_KIND_ITEMTYPE = 0, ICON_KIND_LUCKYITEM, ICON_KIND_CURRENCYTYPE, ICON_KIND_RANKREWARDBOX,
    ICON_KIND_ALLRANKREWARDICON, ICON_KIND_USECURRENCYTYPE, ICON_KIND_MAX };
enum : int { MAX_VIP_GUIDE_POPUP_ITEM = 10 };
// Starts at 1, so 0 matches none of the types. The three multiplayer types are adjacent and last,
// which makes type >= TypeMultiPlay_Rookie true for 4, 5 and 6; a type added after them would also
// pass that test.
enum : int { TypeCommon = 1, TypeSinglePlay, TypeTrainingCamp, TypeMultiPlay_Rookie, TypeMultiPlay_Minor,
    TypeMultiPlay_Major };
// If these size char buffers, the terminating null takes one place, leaving 511 characters for the
// URL and 31 for the icon name.
enum : int { MAX_COMMUNITY_URL = 512, MAX_COMMUNITY_ICON_LEN = 32 };
enum : int { DEFINE_ESCAPEISLANDPOPUP_TEXTCOUNT = 5 };
// The special time icons are sparse and not listed in numeric order: Cardpack 0, Itembox 1, Dia 2,
// Gold 5 and Milege 15. Looping from Base to the largest value would hit numbers with no icon.
// Base is -1 because 0 is a real icon. The two map event values are a separate set, so Item and
// Dia are both 2.
enum : int { eMapEventInfo_Character = 1, eMapEventInfo_Item = 2, eSpecialTimeIcon_Base = -1, eSpecialTimeIcon_Gold =
    5, eSpecialTimeIcon_Dia = 2, eSpecialTimeIcon_Cardpack = 0, eSpecialTimeIcon_Itembox = 1, eSpecialTimeIcon_Milege
    = 15 };
// The three item ids are not a continuous block: 70003 and 70004 are neighbours but the ANGEL one
// is 70019. Compare with each name; a range from 70003 to 70019 would take in fourteen other ids.
enum : int { RANDOM_GOLD_CARD_ITEMUID = 70003, RANDOM_GOLD_CARD_ANGEL_ITEMUID = 70019,
    RANDOM_GOLD_CARD_OVERLAP_ITEMUID = 70004 };
enum : int { TAG_POPUP_INFO_IN_GAME = 10 };
enum : int { StoreEventStateNormal = 0, StoreEventStateSingle, StoreEventStateBought };
enum : int { MAX_NEWREWARD_CHECK_POPUP = 5, FRIEND_INVITE_TIME = 10, SEND_ALLRANK_COUNT = 49, FRIEND_MAX_COUNT = 500
    };
enum : int { INVITE_REWARD_10P = 0, INVITE_REWARD_20P, INVITE_REWARD_30P };
// Unrelated limits and settings grouped in one enum, each with its own explicit value, so
// reordering or removing one doesn't disturb the rest. Being enumerators, they are compile-time
// constants and can be used as array sizes and case labels.
enum : int { BACKGROUND_AUTORESIZE = 0, CLIENT_VERSION = 54, DRAGPIXEL = 32, INVITE_EVENT_MAX_INVITE_COUNT = 30,
    LUCKYITEM_NORMAL_ENHANCE_MAX_COUNT = 5, MAX_OPEN_PHASE_CONTENTS = 10, SPECIAL_ABILTY_MAX_COUNT = 3,
    SPEC_DIVISION_MEMORY_VAL = 600, AUTO_FRIEND_LOGIN_DELAY_TOME = 60 };
// The value must fit int, whose maximum is 2147483647 where int is 32 bits wide. An id above that
// needs a wider type here and in the code that receives it.
constexpr int APPSTOREID = 1000000000;  ///< placeholder: the store's id of the app is not known to the library
enum : int { MAX_SPECIAL_ABILITY = 5, MAX_BOOSTER_ABILITY = 3 };
// The second ticket takes its value from the first, 100003 + 1 = 100004. Changing the 15-day id
// therefore moves the 30-day id as well, unless it is given its own number.
enum : int { DIA_TICKET_15DAY_ITEMUID = 100003, DIA_TICKET_30DAY_ITEMUID };
// _TAB_BEGIN shares 0 with the first tab and _TAB_END is 4, one past TAB_EVENT. The pair forms a
// half-open range: for (i = _TAB_BEGIN; i < _TAB_END; ++i) visits the four tabs. A tab added
// before _TAB_END joins that loop without further change.
enum : int { _TAB_BEGIN = 0, TAB_RANK_FRIEND = 0, TAB_RANK_ALL, TAB_RANK_NATION, TAB_EVENT, _TAB_END };
// Higher numbers mean better cards, from C at 1 to S at 4. This is the reverse of eRankingGrade,
// where 1 is the top, so comparisons can't be copied from one to the other.
enum : int { CardGradeC = 1, CardGradeB, CardGradeA, CardGradeS };
// Scenes are numbered in groups with room between them: the inventory scenes are 41 to 44, and
// Friend and Ranking are 55 and 56. Entries without an explicit value follow their neighbour, so
// e_ShowScene_gacha is 31. The gaps allow a scene to be added to a group without moving another
// group.
enum : int { e_ShowScene_All = 0, e_ShowScene_GameWaitingRoom, e_ShowScene_Lobby = 10, e_ShowScene_Channel = 20,
    e_ShowScene_Shop = 30, e_ShowScene_gacha, e_ShowScene_InventoryCard = 41, e_ShowScene_InventoryMagicItem,
    e_ShowScene_InventoryDice, e_ShowScene_InventoryMagicBean, e_ShowScene_Friend = 55, e_ShowScene_Ranking };
// Link types run from 0 to 21 and LINK_TYPE_MAX is 22. Since 0 is LINK_TYPE_SCENEMOVE, a link
// whose type was left at zero counts as a scene move. Check incoming numbers against the range 0
// to LINK_TYPE_MAX - 1 before using them as an index.
enum : int { LINK_TYPE_SCENEMOVE = 0, LINK_TYPE_WEBVIEW_URL, LINK_TYPE_ITEMBUY, LINK_TYPE_TARNEL, LINK_TYPE_DAILY,
    LINK_TYPE_EXCHANGE_POPUP, LINK_TYPE_MISSION, LINK_TYPE_LUCKYBONUS, LINK_TYPE_EVENT_COLLECT,
    LINK_TYPE_EVENT_MISSION, LINK_TYPE_PACKAGE, LINK_TYPE_EVENTSHOP, LINK_TYPE_OPENURL, LINK_TYPE_VELMORAPOPUP,
    LINK_TYPE_JSONPOPUP, LINK_TYPE_CUSTOMSCENEMOVE, LINK_TYPE_JSONUILAYER, LINK_TYPE_TERMEVENT_DISPLAY,
    LINK_TYPE_FIRST_BUY_POPUP, LINK_TYPE_CREDIT, LINK_TYPE_INVITE_FRIEND_EVENT, LINK_TYPE_TARNEL_WEBVIEW,
    LINK_TYPE_MAX };
// The values neither rise steadily nor start from one base. TOKEN_LUCKY is 200 and TOKEN_DISCOUNT
// 201, then ITEM_MIX drops back to 104 and the entries after it continue to 108. An entry inserted
// after TOKEN_DISCOUNT without a number would become 202, while one after MAJOR would become 109.
enum : int { GUIDE_MAIN_FANTASYLAND = 0, GUIDE_MAIN_PIPPET_FRIEND = 2, GUIDE_MAIN_RIMEVA = 4, GUIDE_MAIN_TOKEN_LUCKY =
    200, GUIDE_MAIN_TOKEN_DISCOUNT, GUIDE_MAIN_ITEM_MIX = 104, GUIDE_MAIN_SPECIAL_STAGE, GUIDE_MAIN_CHANNEL_ROOKIE,
    GUIDE_MAIN_CHANNEL_MINOR, GUIDE_MAIN_CHANNEL_MAJOR };
enum : int { eCHANNEL_ENTER_IMPOSSIBLE_NONE = 0, eCHANNEL_ENTER_IMPOSSIBLE_LEVEL, eCHANNEL_ENTER_IMPOSSIBLE_RPLIMIT };
// eNew_Type_Begin equals the first real type and eNew_Type_End is one past the last, 14. As the
// numbers are written out, a new type needs 15 and End must be raised to 16 by hand, or loops up
// to End will miss it.
enum : int { eNew_Type_Begin = 0, eNew_Type_OpenMagicItem = 0, eNew_Type_OpenMagicEnhance = 1, eNew_Type_OpenMagicMix
    = 2, eNew_Type_GetNewCard = 3, eNew_Type_OpenChannelMinor = 4, eNew_Type_OpenChannelMajor = 5,
    eNew_Type_OpenSpaceMap = 6, eNew_Type_OpenStoryMode = 7, eNew_Type_Friend_Request = 8, eNew_Type_DiceItem = 9,
    eNew_Type_JewelBox_New = 10, eNew_Type_LuckyBonus_Free = 11, eNew_Type_IngameTutorial_New = 12,
    eNew_Type_OpenRimevaMap = 13, eNew_Type_CardExchange = 14, eNew_Type_End = 15 };
// Zero means no result, and success is 1. Testing the code for truth would treat a timeout, 3, as
// success, so compare with eHTTP_Request_OK.
enum : int { eHTTP_Request_None = 0, eHTTP_Request_OK, eHTTP_Request_WrongUrl, eHTTP_Request_Timeout,
    eHTTP_Request_Error };
// Cards and dice have CLASS and ENCHANT codes, while the lucky item group has a third, EQUIP, at
// 7. The odd-then-even pattern of the first six, 1 to 6, therefore doesn't extend to the last one.
enum : int { ECCM_NONE = 0, ECCM_CARD_CLASS, ECCM_CARD_ENCHANT, ECCM_DICE_CLASS, ECCM_DICE_ENCHANT,
    ECCM_LUCKITEM_CLASS, ECCM_LUCKITEM_ENCHANT, ECCM_LUCKITEM_EQUIP };
// The last value is 3, the bitwise OR of ONLY_SNS_FRIEND at 1 and ONLY_BOOKMARK_FRIEND at 2. NONE
// is 0, so it shares no bit with the others.
enum : int { INVITE_FRIEND_TYPE_NONE = 0, INVITE_FRIEND_TYPE_ONLY_SNS_FRIEND, INVITE_FRIEND_TYPE_ONLY_BOOKMARK_FRIEND,
    INVITE_FRIEND_TYPE_ONLY_SNS_AND_BOOKMARK_FRIEND };
// Here 0 means ALL and NONE is 3, the opposite of the enum above, where 0 is NONE. A
// zero-initialised setting therefore shows pictures of all kinds. Value 3 is not a mix of 1 and 2
// in this set.
enum : int { SHOW_PICTURE_TYPE_ALL = 0, SHOW_PICTURE_TYPE_SNS_FRIEND, SHOW_PICTURE_TYPE_GAME_FRIEND,
    SHOW_PICTURE_TYPE_NONE, SHOW_PICTURE_TYPE_MAX };
enum : int { E_CHAT_UI_TYPE_NONE = 0, E_CHAT_UI_TYPE_MESSAGE, E_CHAT_UI_TYPE_EMOTICON,
    E_CHAT_UI_TYPE_ITEM_SUPPORT_ITEM, E_CHAT_UI_TYPE_ITEM_SUPPORT_CARD, E_CHAT_UI_TYPE_FAMILY_SYSTEM };
enum : int { STATE_RANDOM_MATERIAL = 0, STATE_EVENT_FIXED_MIX, STATE_EVENT_RANDOM_MIX, STATE_ALWAYS_FIXED_MIX,
    STATE_ALWAYS_RANDOM_MIX };
// MAX_MIX_STATE is the count of the five STATE_ values above, 0 to 4. It is a literal of its own,
// so adding a state means updating it too.
enum : int { MAX_MIX_STATE = 5, DICE_TAIL_EFFECT_LEVEL = 4 };
// SpecialHotTime, 3, is HotTime | SpecialTime. TypeMax is 2, the same number as SpecialTime, so it
// counts the two basic states and is not an upper bound for the codes: a loop up to it never
// reaches 3.
enum : int { eState_HotTime = 1, eState_SpecialTime = 2, eState_SpecialHotTime = 3, eState_TypeMax = 2 };
// UI element tags begin here and are carried on by the enums that follow, split where a name
// breaks the numbering style. This block ends at 17, the next holds 18 and 19, and the one after
// starts at 20. An entry added at the end would reuse the first number of the next enum.
enum : int { tagBase = 0, tagBase_LoadingBarEffect, tagBase_BuildInfo_For_Debug, tagBase_MemoryInfo_For_Debug,
    tagBase_OutGameScriptLayer, tagBase_NewCountIcon, tagBase_Scene, tagBase_BGSprite, tagBase_CurrecyUi,
    tagBase_MenuUi, tagBase_GNBLevelBonusBalloon, tagBase_GNBLockBalloon, tagBase_GNBCurrencyBalloon,
    tagBase_GNBClanEventBalloon, tagBase_GNBSpecialTimeBalloon, tagBase_PopupLayer, tagBase_FriendInvitePopup,
    tagBase_OptionPopup };
enum : int { TAG_DICE_RESELL_MSGBOX = 18, TAG_INNER_NEXT_LEVEL_POP };
enum : int { tag_createAnimation1 = 20, tag_create_selectpopup, tagBase_GNBTOPLayer, tagBase_Indicator_Loading,
    tagBase_AskGotoShopPopup, tagBase_IAP_BuySuccess, tagBase_BookMarkFriendPopup, tagBase_ReconnectAnimation,
    tagBase_NoticeButton, tagBase_GuidePopup, tagBase_BackKeyPopup, tagBase_InputErrorPopup, tagBase_WebViewPopup,
    tagBase_DisconnectPopup, tagBase_LowNetworkWarningPopup, tagBase_ReconnectIndicator, tagBase_CardPackGachaResult,
    tagBase_LuckyItemGachaResult, tagBase_LuckyItemInfoPopup, tagBase_LuckyResetBalloon, tagBase_RewardPopup,
    tagBase_FirstBuyPackPopup, tagBase_SmartBuyClosePopup, tagBase_GrowPackageClosePopup };
enum : int { tabBase_Lobby_CumulativeLoginTimePopup = 44 };
enum : int { tagBase_Lobby_Cumulative_Reward_Widget = 45, tagBase_Lobby_Cumulative_Reward_Widget_Effect,
    tagBase_lobby_mission_pop, tagBase_LockBalloon, tagBase_MissionBalloon, tagBase_GiftBalloon, tagBase_LevelPopup,
    tagBase_MapGuidePopup, tagBase_UserInfoPopup, tagBase_GreetingChange, tagBase_CheckAddFriendPopup,
    tagBase_ServerSelectConfirmPopup, tagBase_lobby_eventJsonpop, tagBase_ShopRotationCardPopup,
    tagBase_ShopSpecialPricePopup, tagBase_ShopRotationItemPopup, tagBase_ShopSpecialPriceItemPopup,
    tagBase_ShopCardInfoPopup, tagBase_ShopItemInfoPopup, tagBase_ShopLuckyGachaOpenPopup,
    tagBase_ShopLuckyGachaResetPopup, tagBase_SohpLuckyGachaGuidePopup, tagBase_ShopLuckyGachaResetEffect,
    tagShopBuyCubePopup, tagBase_NewMagicBeanIntoSlotEffect, tagBase_MagicBeanReqPopup, tagBase_MagicBeanResultAction,
    tagBase_LuckyGachaLayout, tagBase_LuckyGachaEffect };
enum : int { TagRoomItem = 74, TagRoomCard = 75, TagRoomSetting = 76 };
// From here most tags have written-out numbers and sections meet at shared values. tagBase_End and
// tagPopupManager are both 89, and tagPopup equals tagPopupManager_End at 90. An _End name is thus
// usually an exclusive bound that is also the next section's first tag, so these pairs can't both
// be case labels in one switch.
enum : int { tagGameResultBackground = 79, tagBase_MenuUi_Open = 80, tagBase_MenuUi_Close = 81, tagBase_MenuUi_Item =
    82, tagBase_MenuUi_CumulativeTimeEvent = 83, tagBase_GameFriend_ScrollLayer = 84, tagBase_GameFriend_Tip = 85,
    tagBase_GameFriend_RecordAgainst = 86, tagBase_GameFriend_DeleteMsgBox = 87, tagBase_KeyBackTerminateNotice = 88,
    tagBase_End = 89, tagPopupManager = 89, tagPopupManager_End = 90, tagPopup = 90, tagPopupWithdrawalGuide = 91,
    tagPopupMailboxReceive = 92, tagPopupMailboxReceiveResult = 93, tagPopupCardComposeEffect = 94,
    tagPopupCardComposeResult = 95, tagPopupLuckyItemEnhanceEffect = 96, tagPopupEnd = 99, tagEffect = 99,
    tagEffectMailboxReceive = 100, tagEffectEnd = 101, tagUtil = 101, tagUtil_Notice = 102, tagUtil_Icon = 103,
    tagUtil_End = 104, tagLobby = 104 };
enum : int { TagLobbyItemEffect = 105 };
enum : int { tagLobby_PlayerUi = 106, tagLobby_PlayerCard = 107, tagLobby_TopButtonUi = 108, tagLobby_EventBannerON =
    109, tagLobby_EventBannerOFF = 110, tagLobby_BottomButtonUi = 111, tagLobby_GiftNew = 113, tagLobby_FriendList =
    114, tagLobby_GuideStart = 115, tagLobby_FriendGift = 116, tagLobby_GiftAccept = 117, tagLobby_GiftEffect = 118,
    tagLobby_UseCharacterTicket = 119, tagLobby_LuckyBonusGame = 120, tagLobby_LuckyBonusResult = 121,
    tagLobby_AutoPlayResult = 122, tagLobby_BuffInfo = 123, tagLobby_GiftBoxPopup = 124, tagLobby_NickNameChangePopup
    = 125, tagLobby_NickNameChangeConfirmPopup = 126, tagLobby_GoldCloverEventPopup = 127,
    tagLobby_CharCreateSuccessPopup = 128, tagLobby_MapSelectPopup = 129, tagLobby_ResultSubmitTimeLine = 130,
    tagLobby_FindFriendPopup = 131, tagLobby_CheckFindFriendPopup = 132, tagLobby_ViewPlayerCodePopup = 133,
    tagLobby_SocialPlusMenu = 134, tagLobby_EventTimeoutBox = 135, tagLobby_RankRewardBoxEffect = 136,
    tagLobby_LevelupBalloon = 137, tagLobby_MyRankItem = 138, tagLobby_PlayerInfoAnimation = 139, tag_OptionCONTENTS =
    140 };
enum : int { TAG_OptionSettingView = 141 };
// tagLobby_EventListStart at 143 to tagLobby_EventListEnd at 243 reserves numbers for tags
// computed at run time: Start + index covers indexes 0 to 100, and index 101 would land on
// tagLobbyFreeBalloon at 244. Keep list lengths within that range.
enum : int { tag_optionEffectSpr = 142, tagLobby_EventListStart = 143, tagLobby_EventListEnd = 243,
    tagLobbyFreeBalloon = 244, tagLobbyLeftMenu = 245, tagLobbyGrowthPackageView = 246, tagLuckBonusEffectAnimation =
    247, tagLobbyLastWeekAllRankBalloon = 248, tagLobbyPlayBonusView = 249, tagLobbyChoiceCardPopup = 250,
    tagLobbyChoiceCardConfirmPopup = 251, tagLobbyPlayBonusEffect = 252, tagLobbyRecordButton = 253, tagLobby_End =
    254, tagEasyMatch = 268, tagEasyMatch_AlretPopup = 269, tagEasyMatch_InfoPopup = 270, tagEasyMatch_End = 271,
    tagInGameLoading = 271, tagInGameLoading_MatchingUi = 272, tagInGameLoading_LoadingUi = 273,
    tagInGameLoading_ReconnetUi = 274, tagInGameLoading_StoryModeLoadingUi = 275, tagInGameLoading_UserMatchingInfo =
    276, tagInGameLoading_UserLoadingInfo = 277, tagInGameLoading_tooltip = 278, tagInGameLoading_enteredUser = 279,
    tagInGameLoading_enteredUser_effect = 280, tagInGameLoading_End = 281, tagLogin = 281, tagLogin_NextButton = 282,
    tagLogin_LogoVelmora = 283, tagLogin_LogoVantor = 284, tagLogin_CopyRightUi = 285, tagLogin_VersionUi = 286,
    tagLogin_Title = 287, tagLogin_ConnectingUi = 288, tagLogin_WaitingForTouchUi = 289, tagLogin_IntroButton = 290,
    tagLogin_CoppaConfirmPopup = 291, tagLogin_End = 292, tagIntro = 292, tagIntro_CiSprite = 293, tagIntro_LogoSprite
    = 294, tagIntro_LogoVelmora = 295, tagIntro_LogoVantor = 296, tagIntro_End = 297, tagPatch = 297,
    tagPatch_LogoVelmora = 298, tagPatch_LogoVantor = 299, tagPatch_CopyRightUi = 300, tagPatch_VersionUi = 301,
    tagPatch_Title = 302, tagPatch_ConnectingUi = 303, tagPatch_LoadingUi = 304, tagPatch_LoadingBar = 305,
    tagPatch_PolicyPopup = 306, tagPatch_ResourceCopyPopup = 307, tagPatch_End = 308, tagRoom_StartPopup = 311,
    tagRoom_ChatOnPopup = 312, tagRoom_ChanceCardPopup = 315, tagRoom_ChanceCardRopup_RandomLayer = 316,
    tagRoom_GameSettingPopup = 317, tagRoom_GameSettingBTN = 318 };
enum : int { TagRoom_UpdateUserSlotMent = 322, TagRoom_NationTeam = 323 };
// tagRoom_End is 328 although the last room tag is 323, leaving 324 to 327 unnamed. It shares its
// value with tagInventory_Enchant_Effect, the first inventory tag, so a section test must use <
// and not <=.
enum : int { tagRoom_End = 328, tagInventory_Enchant_Effect = 328, tagInventory_Max_Enchant_Msg = 329,
    tagInventory_CardStatusInfo = 330, tagInventory_CardExchangeConfirmPopup = 331,
    tagInventory_CardExchangeSearchPopup = 332, tagInventory_CardExchangeMaterialPopup = 333, tagInventoryTooltip =
    334, tagInventoryCombinationMaterial = 335, tagInventory_End = 336, tagExchangeSystemStart = 336,
    tagExchangeSystemPopup = 337, tagExchangeSystemEnd = 338, tagShop = 338, tagShopBg = 339, tagShopPromotion = 340,
    tagShopWithdrawalGuide = 341, tagShop_Currency = 342, tagShop_Popup = 343, tagShop_DiaTicketPopup = 344,
    tagShop_DiaTicketBalloon = 345, tagShop_End = 346, tagCube_TabLayer = 346, tagCube_BaseLayer = 347,
    tagCube_SlotLayer = 348, tagCube_SlotLayerInClass = 349, tagCube_SlotLayerInClassEmpty = 350, tagCube_InvenLayer =
    351, tagCube_PopupCubeBook = 352, tagCube_PopupCubeOpen = 353, tagCube_PopupCubeView = 354,
    tagCube_PopupCubeReward = 355, tagCube_PopupCubePowder = 356, tagCube_PopupCubePowderUse = 357,
    tagCube_PopupCubePowderNeed = 358, tagCube_SlotClover = 359, tagCube_CubeIamge = 360, tagCube_CubeIamgeBackEffect
    = 361, tagCube_CubeIamgeFrontEffect = 362, tagCube_CubeIamgeMisticEffect = 363, tagCube_End = 364, tagDiceInven =
    364, tagDiceInven_Popup = 365, tagDiceInven_PopupDiceUpgrade = 366, tagDiceInven_PopupDiceThrow = 367,
    // The gauge range from 369 to 419 holds 51 numbers, enough for indexes 0 to 50 added to
    // tagDiceInven_DiceGageStart. One more would reach tagDiceInven_InventoryDice at 420.
    tagDiceInven_PopupEnchant = 368, tagDiceInven_DiceGageStart = 369, tagDiceInven_DiceGageEnd = 419,
    tagDiceInven_InventoryDice = 420, tagDiceInven_End = 421, tagLuckyItemInven = 421, tagLuckyItemInven_Album = 422,
    tagLuckyItemInven_End = 423, tagRankBase = 423, tagRankInfoPopup = 424, tagRankBase_End = 425, tagFriendBase =
    425, tagFriendBase_End = 426, tagStoryMode_Effect_SpecialBonus_StartLayer = 426,
    tagStoryMode_Effect_SpecialBonus_StartEffet = 427, tagStoryMode_Effect_End = 428, tagStoryMode_DialogBox_Talk1 =
    428, tagStoryMode_DialogBox_Talk2 = 429, tagStoryMode_DialogBox_Talk3 = 430, tagStoryMode_DialogBox_overlap = 431,
    tagStoryMode_DialogBox_Character = 432, tagStoryMode_DialogBox_Popup = 433, tagStoryMode_DialogBox_Mask = 434,
    tagStoryMode_DialogBox_End = 435, tagStoryMode_WorldMap_Map = 435, tagStoryMode_WorldMap_Layout_Top = 436,
    tagStoryMode_WorldMap_Layout_Center = 437, tagStoryMode_WorldMap_Layout_Bottom = 438,
    tagStoryMode_WorldMap_StartInfoPopup = 439, tagStoryMode_WorldMap_StarRewardInfoLayer = 440,
    tagStoryMode_WorldMap_CharMoveEffect = 441, tagStoryMode_WorldMap_OpenEffect = 442,
    tagStoryMode_WorldMap_OpenEffect2 = 443, tagStoryMode_WorldMap_OpenEffect3 = 444, tagStoryMode_WorldMap_LogoEffect
    = 445, tagStoryMode_WorldMap_EpisodeReward = 446, tagStoryMode_WorldMap_EpisodeAllClear = 447,
    // tagStoryMode_WorldMap_CharInfo at 448 and its _MAX at 478 mark a run of 31 tags, offsets 0
    // to 30. Unlike the _End names, this upper mark precedes a different tag, SpecialStageIcon at
    // 479, so 478 itself is still inside the range.
    tagStoryMode_WorldMap_CharInfo = 448, tagStoryMode_WorldMap_CharInfo_MAX = 478,
    tagStoryMode_WorldMap_SpecialStageIcon = 479, tagStoryMode_WorldMap_SpecialStageIcon_ef = 480,
    tagStoryMode_WorldMap_FreeOfChargePop = 482, tagStoryMode_WorldMap_EpisodeRewardPop = 483 };
enum : int { SpecialStageModeValue_SpecialStageChargeCntPopupTag = 484 };
enum : int { tagStoryMode_WorldMap_SpecialStageRollleft = 485, tagStoryMode_WorldMap_SpecialStageRollRight = 486,
    tagStoryMode_WorldMap_InGameTutorialNoticePopup = 487, tagStoryMode_WorldMap_PickCharacterPopup = 488,
    tagStoryMode_WorldMap_End = 489, tagEasyInfo_Start = 489, tagEasyInfo_End = 490, tagLuckyMileage = 490,
    tagLuckyMileage_Gauge = 491, tagLuckyMileage_Popup = 492, tagLuckyMileage_Message = 493, tagLuckyMileage_MaxPopup
    = 494, tagLuckyMileage_End = 495, tagBookmark = 495, tagBookmark_Notice = 497, tagBookmark_End = 498,
    tagMessageBox = 498, tagMessageBox_Popup = 499, tagMessageBox_Notice = 500, tagMessageBox_SoldOutPopup = 501,
    tagMessageBox_RollNotice = 502, tagMessageBox_StoryModeDisconnect = 503, tagMessageBox_StoryModeNetwork = 504,
    tagMessageBox_EasyModeMsg = 505, tagMessageBox_FusionWarning = 506, tagMessageBox_Terminate = 507,
    tagMessageBox_IAPNotice = 508, tagMessageBox_End = 509, tagVelmoraS_Start = 509, tagDiziruzirS_AccountPopup = 510,
    tagDiziruzirS_AccountJPPopup = 511, tagFacebook_InfoPopup = 512, tagFacebook_SuccessPopup = 513,
    tagFacebook_FailurePopup = 514, tagFacebook_CancelPopup = 515, tagFacebook_OtherUserPopup = 516,
    tagFacebook_InvitePopup = 517 };
// Only the first entry is numbered, so the six popups take 518 to 523, right up to
// tagOTPCode_MenuPopup at 524. A seventh entry would take that value.
enum : int { tagOSSocial_InfoPopup = 518, tagOSSocial_SuccessPopup, tagOSSocial_FailurePopup,
    tagOSSocial_NotAuthenticatedPopup, tagOSSocial_MaintainancePopup, tagOSSocial_NewAccountPopup };
enum : int { tagOTPCode_MenuPopup = 524, tagOTPCode_OutputPopup, tagOTPCode_InputPopup, tagOTPCode_SuccessPopup,
    tagOTPCode_FailurePopup, tagOTPCode_ExpirationPopup, tagOTPCode_RestrictionPopup };
enum : int { tagJPAcount_SuccessPopup = 531, tagJPAcount_FailurePopup };
// Mixes counted and pinned values. The explicit 537 in the middle restarts the count, so names
// inserted before it don't move the tags after it. tagMission_SlidePopup_Start becomes 538 and
// _Max is pinned at 548, giving eleven slide tags, offsets 0 to 10, with tagMission_SlidePopup_End
// at 549.
enum : int { tagVelmoraS_End = 533, tagTutorialImagePopup, tagResultSceneBackground, tagLockAlertPopup,
    tagFontTestPopup, tagGuideSubPopup_Question_Tooltip = 537, tagMission_SlidePopup_Start, tagMission_SlidePopup_Max
    = 548, tagMission_SlidePopup_End, tagCardPackGachaResult_CardPackTouch, tagCardPackGachaResult_CardPackOpen,
    tagCardPackGachaResult_CardPackUiLayer, tagCardPackGachaResult_CardPackUiEffect,
    tagCardPackGachaResult_CardCountLayer, tagCardPackGachaResult_CardUiLayer,
    tagCardPackGachaResult_CardGaugeUpdate_effect, tagCardPackGachaResult_CardGaugeUpdate,
    tagCardPackGachaResult_CardGaugeUpdate_Text, tagCardPackGachaResult_CardGaugeUpdate_effect_boom,
    tagRankMainContainer, tagGaugeAnimation, tagChangeNationPopup, tagNationInfoPopup, tagHallOfFamePopup,
    tagNationInfoGaugeAnimation, tagLastWeekNationRankPopup, tagRankListInfoBalloon, tagClanRankMyInfo,
    // tagRankingEnd counts up to 570, and tagFriendMainContent is pinned to the same number. If a
    // ranking tag is inserted above, the end marker moves past 570 while the friend tags stay, and
    // the two sections begin to overlap.
    tagClanRankBalloon, tagRankingEnd, tagFriendMainContent = 570, tagSocialPointButton, tagSocialRewaedButton,
    tagSocialRewaedButtonDisabled, tagFriendListItem, tagFriendListBalloon, tagFriendListInfoBalloon,
    tagPostMessagePopup, tagPendingBtnEffect, tagRequestBtnEffect, tagFriendEnd };
enum : int { TagUserSlotPhoto = 581 };
// tagMyItemInventoryLayerStart equals tagMyItemAcc_Inventory, 584, and tagMyItemInventoryLayerEnd
// is 588, one past tagMyItemDice_Inventory. The range test is tag >= Start && tag < End, which
// also takes in tagCharacterStatusPopup at 586.
enum : int { tagMyItemSceneMain = 582, tagMyItemSceneContent = 583, tagMyItemInventoryLayerStart = 584,
    tagMyItemAcc_Inventory = 584, tagCharacterInventory = 585, tagCharacterStatusPopup = 586, tagMyItemDice_Inventory
    = 587, tagMyItemInventoryLayerEnd = 588, tagMyItemDice_BtnIcon = 589, tagMyItemAcc_BtnIcon = 590,
    tagMyItemAccDetailPopup = 591, tagMyItemAccEnchantExePopup = 592, tagChestInformationPopup = 593,
    tagInventoryMileageShopBtn = 594, tagInventoryMileageShopPopup = 595, tagInventoryMileageItemBuyPopup = 596,
    tagMyCardInfoScene = 597, tagCharacterInventorySelectPop = 598, tagCharacterInventorySelectPopInFrame = 599,
    tagCharacterToken = 600, tagCharacterInfoPopup = 601, tagCharacterDetailAbilityPopup = 602,
    tagCharacterDetailLuckyAbility = 603, tagCharacterDetailDiscountAbility = 604, tagCharacterComparePopup = 605,
    tagCharacterUpgradeInfoPopup = 606, tagCharacterUpgradeResultPopup = 607, tagCharacterUpgradeResultStatusUI = 608,
    tagCharacterUpgradeEftUILayer = 609, tagCharacterTransferPopup = 610, tagCharacterEquipAlertPopup = 611,
    // Numbering steps back from 613 to 580 here, so the tags from 582 to 613 are largely used
    // twice: 600 is both tagCharacterToken and tagPleaseSelectMagicItem. A number alone doesn't
    // say which element is meant; search under the parent that holds the expected one, and check
    // both lists before reusing these values on a shared parent.
    tagCharacterQuestInfoPopup = 612, tagCharacterGaugeEft = 613, tagEquipLineEffect = 580, tagLuckyItemSelectEffect =
    581, tagLuckyItemMainContent = 582, tagLuckyItemSellContent = 583, tagLuckyItemList = 584, tagLuckyItemInList =
    585, tagLuckyExpGage_Blue = 586, tagLuckyExpGage_Yellow = 587, tagEquipLuckyItem = 588, tagAddButtonEffect = 589,
    tagSortButtonEffect = 590, tagLuckyItemEnhancePopup = 591, tagLuckyItemEnhanceCheckPopup = 592,
    tagLuckyItemCombinationPopup = 593, tagLuckyItemEquipPopup = 594, tagLuckyItemConfirmPopup = 595,
    tagLuckyItemBalloon = 596, tagLuckyItemCombinatioSkillItem = 597, tagLuckyItemCombinatioEvent = 598, tagEquipUI =
    599, tagPleaseSelectMagicItem = 600, tagLuckyItemFailPopup = 601, tagLuckyItemInventoryEnd = 602, tagPuzzleMain =
    603, tagPuzzleGuidMain = 604, tag_child_invite_confirm = 605, tagAbillityBalloon = 606, tagBalloonWithItem1 = 607,
    tagBalloonWithItem2 = 608, tagGachaBanner = 610, tagGachaBanner_prev = 611, tagGachaBanner_autoScroll = 612,
    // The five scroll backgrounds are consecutive, 614 to 618, so the one for a zero-based column
    // i is tagInventoryMagicitemScrollBack1 + i, with i from 0 to 4. At i = 5 the sum is
    // tagInventoryMagicitemSlotLayer, 619.
    tagInGameGuidePopup = 613, tagInventoryMagicitemScrollBack1 = 614, tagInventoryMagicitemScrollBack2 = 615,
    tagInventoryMagicitemScrollBack3 = 616, tagInventoryMagicitemScrollBack4 = 617, tagInventoryMagicitemScrollBack5 =
    618, tagInventoryMagicitemSlotLayer = 619, tagInventoryMagicitemSelectPop = 620,
    tagInventoryMagicitemEnchantScrollEffect = 621, tagInventoryMagicitemTemp = 622, tagMenuFrame = 623,
    tagDiceShop_Start = 624, tagDiceShop_MainUI = 625, tagDiceShop_ScrollLayerUI = 626, tagDiceShop_End = 627,
    tagInventorySelectBase = 628, tagCollectionStart = 629, tagCollectionMainUI = 630, tagCollectionContentUI = 631,
    // tagInventoryDiceStart at 633 and tagInventoryDiceEnd at 688 enclose more than dice tags:
    // tagSimpleBalloon is 636 and clan tags fill most of 637 to 667. A plain range test between
    // the two would match those as well.
    tagCollectionEnd = 632, tagInventoryDiceStart = 633, tagInventoryDiceMainUI = 634, tagInventoryDiceFrame = 635,
    tagSimpleBalloon = 636, tagClanMainButtonBalloon = 637, tagClanCreatePopup = 638, tagClanInfoMePopup = 639,
    tagClanInfoOtherPopup = 640, tagFamilyMessageBox = 641, tagClanSearchPopup = 642, tagClanAdvancedSearchPopup =
    643, tagClanSettingPopup = 644, tagClanMemberGradeSetPopup = 645, tagClanSelectEmblemPopup = 646,
    tagClanGoldenKeyEventWidget = 647, tagClanSupportItemListPopup = 648, tagClanDonatePointWidget = 649,
    tagClanSupportItemPopup = 650, tagClanInfoBalloon = 651, tagClanHomeSceneStart = 652, tagClanEnterEffect = 653,
    tagClanHomeBase = 654, tagClanHomeChatViewer = 655, tagClanItemSupportStatus = 656, tagClanHomeChatOptionWidget =
    657, tagClanEmojiWidget = 658, tagClanKeyAppearEffect = 659, tagClanMoveCharacterEffect = 660,
    tagClanSupportBtnEffect = 661, tagClanMoveEffect = 662, tagClanCharacterToken = 663, tagClanCharacterName = 664,
    tagClanHomeChatInputController = 665, tagClanHomeSceneEnd = 666, tagClanGoldenKeyGauge = 667,
    tagInventoryDiceDetailPop = 668, tagInventoryCollectionDicePop = 669, tagInventoryCollectionDiceDetailPop = 670,
    tagInventoryDiceThrowEffectPopup = 671, tagInventoryDiceRunThrowEffect = 672, tagInventoryDiceStatusPop = 673,
    tagInventoryDiceGageEffect = 674, tagInventoryDiceEnchantConfirm = 675, tagInventoryDiceEnchantResult = 676,
    tagInventoryDiceEnchantResultEffect = 677, tagInventoryDiceEquipConfirmPopup = 678, tagInventoryDiceEquipBalloon =
    679, tagInventoryDiceResellUI = 680, tagInventoryDiceContentUI = 681, tagInventoryDiceSpecialAbilityPopup = 682,
    tagInventoryDiceSelectPop = 683, tagInventoryDiceLongtouchBalloon = 684, tagInventoryDiceFrameInSelectPop = 685,
    tagInventoryDiceHelpPopup = 686, tagInventoryDiceEnchantFrameEff = 687, tagInventoryDiceEnd = 688,
    tagCharacterGuidePopup = 689, tagMapIconDescBalloon = 690, tagStreamingMoviePopup = 691, tagCreditPopup = 692,
    tagTokenGage = 693, tagCollectionAchievementBalloon = 695, tagPingDisplayLayer = 699,
    tagCharacterCollectionLvPopup = 700, tagCharacterCollectionBuffListPopup = 701, tagEmblemAnimation = 702,
    tagEmblemScrollView = 703, tagEmblemFrameEffect = 704, tagEmblemBackEffect = 705, tagEmblemFrontEffect = 706,
    // tagGlobal_End at 709 is the highest UI tag in these lists. Numbers from 710 up are unused by
    // the UI tags here, though the action tags below use some of them.
    tagPunchedBox = 707, tagAniScene = 708, tagGlobal_End = 709 };
enum : int { HUDshowAction = 1 };
enum : int { tagSortTouchDispatcher = 2, tagBallonAutoClose };
// Action tags are numbered apart from the UI tags and reuse their values: 100 is ACTION_TAG_COLOR
// and also tagEffectMailboxReceive. Keep the two kinds in separate lookups. The entries end at
// 104, directly before TagComposeAction at 105.
enum : int { ACTION_TAG_COLOR = 100, ACTION_TAG_UPDOWN, ACTION_TAG_SELECT_EFFECT, ACTION_TAG_COLOUR_MARK,
    ACTION_TAG_BOUNCE };
// Runs from 105 to 113 and is followed without a gap by the enums starting at 114 and 118, which
// end at 122. An action added at the end of this or the next enum would repeat its successor's
// first value; 123 to 199 are free among the action tags.
enum : int { TagComposeAction = 105, TagActionMailUpdate, TagActionShow, TagActionHide, TagActionBlend,
    TagActionStateStart, TagActionStateShow, TagActionOptionEffect, TagActionPlayCoinRepeatSound };
enum : int { ActionMoveBy = 114, TAG_SCROLL_ACTION, ACTION_TAG_RESULTEFFECT_UPDATE, newIconViewAction };
enum : int { TagCloseAction = 118, TagAction_MoveTextField, TagSoundFade, TagChestResultAction,
    TagActionWaitPlayBonusReward };
// In-game actions start at 200, away from the run that ends at 122, and take 200 to 203.
enum : int { InActionTag_StoryMode_SpecialBonus_Reserve_Close = 200, InActionTag_Result_GameEndEffect,
    InGameActionTag_UIPopupAutoClose, InGameActionTag_UIPopupVisibleOn };
// Three consecutive tags, one per colour channel suffix, give each fade its own number, so one can
// be looked up or stopped without matching the other two.
enum : int { ACTION_TAG_BOSS_HP_R_FADE = 10000, ACTION_TAG_BOSS_HP_G_FADE, ACTION_TAG_BOSS_HP_Y_FADE };
// Continues at 10003 after the boss fades and reaches ActionTag_CommandDelay at 10009.
// TagInoreTouchAction holds 10010 and the last enum runs from 10011 to 10019, so new tags belong
// after its final entry, from 10020 on.
enum : int { ActionTag_InGame_Block_Color = 10003, ActionTag_InGame_Block_Alpha, ActionTag_CheckVisibleMissionPopup,
    ActionTag_InventoryOpenAciton, ActionTag_AchievementOpenLandMark, ActionTag_InstallContent, ActionTag_CommandDelay
    };
enum : int { TagInoreTouchAction = 10010 };
enum : int { ActionTag_ReconnectPopup = 10011, ActionTag_gotoTutorial, ActionTag_PlayCardSkill,
    ActionTag_RewardBoxRefillSend, ActionTag_AutoLogin, ActionTag_checkRevLastLoginPacket,
    ActionTag_CommandDelayClanUI, ActionTag_CommandDelayMysteryShop, ActionTag_ReconnectionChannel };
