// @file The platform SDK's codes: operations with their owner group bits, results, connect types and small enums.
#pragma once

/// The codes shared by the native SDK facades and the Java side.
///
/// Points of attention:
/// - An operation code carries the group bit of the facade that owns it (0x1000 `cVelmoraS`,
///   0x2000 `cKZFacebook`, 0x4000 `cKZOSSocial`, 0x8000 `cKZPush`, 0x10000 `cKZUIView`).
/// - 0x90001 is made by the native side only (the Java method was not found).
struct cVelmoraEnum {
    enum eState {
        STATE_NONE = 0,  ///< the zone manager's session reset; no group, never routed

        GROUP_VELMORAS = 0x1000,
        STATE_CREATE_SESSION = 0x1001,
        STATE_SIGN_IN = 0x1002,
        STATE_RESET_SESSION = 0x1003,
        STATE_SELECT_CONNECT_OPTION = 0x1004,
        STATE_REQUEST_MY_PROFILE = 0x1005,
        STATE_SET_CHANNEL_SIGN_IN = 0x1006,
        STATE_ISSUE_OTP = 0x1007,
        STATE_ISSUE_OTP_GIVE_UP = 0x1008,
        STATE_REQUEST_OTP_INFO = 0x1009,
        STATE_COPY_PLAYER_ID_WITH_OTP = 0x100A,
        STATE_SET_WORLD = 0x100B,

        GROUP_FACEBOOK = 0x2000,
        STATE_FB_CONNECT = 0x2001,
        STATE_FB_CONNECT_STARTUP = 0x2002,
        STATE_FB_DISCONNECT = 0x2003,
        STATE_FB_SELECT_CONNECT_OPTION = 0x2004,
        STATE_FB_SELECT_CONNECT_OPTION_STARTUP = 0x2005,
        STATE_FB_REQUEST_MY_PROFILE = 0x2006,
        STATE_FB_REQUEST_MY_PROFILE_STARTUP = 0x2007,
        STATE_FB_REQUEST_MY_PROFILE_AUTO = 0x2008,
        STATE_FB_REQUEST_FRIENDS = 0x2009,
        STATE_FB_INVITE_FRIENDS = 0x200A,
        STATE_FB_REQUEST_GAME = 0x200E,
        STATE_FB_POST_IMAGE = 0x2010,

        GROUP_OSSOCIAL = 0x4000,
        STATE_OS_CONNECT = 0x4001,
        STATE_OS_CONNECT_STARTUP = 0x4002,
        STATE_OS_DISCONNECT = 0x4003,
        STATE_OS_SELECT_CONNECT_OPTION = 0x4004,
        STATE_OS_SELECT_CONNECT_OPTION_STARTUP = 0x4005,
        STATE_OS_REQUEST_MY_PROFILE = 0x4006,
        STATE_OS_REQUEST_MY_PROFILE_STARTUP = 0x4007,
        STATE_OS_REQUEST_MY_PROFILE_AUTO = 0x4008,

        GROUP_PUSH = 0x8000,
        STATE_PUSH_SEND = 0x8001,
        STATE_PUSH_GET_ALLOW = 0x8002,
        STATE_PUSH_SET_ALLOW = 0x8003,

        GROUP_UIVIEW = 0x10000,  ///< also the SDK popup view
        STATE_VIEW_NOTICE = 0x10001,
        STATE_VIEW_PROMOTION = 0x10002,
        STATE_VIEW_COUPON = 0x10003,
        STATE_VIEW_CUSTOMER_SUPPORT = 0x10004,
        STATE_VIEW_GAME_REVIEW = 0x10005,
        STATE_VIEW_TERMS_OF_SERVICE = 0x10006,
        STATE_VIEW_TERMS_OF_SERVICE_COPPA = 0x10007,
    };

    enum eResult {
        RESULT_SUCCESS = 0,
        RESULT_FAILURE = 0x10001,
        RESULT_TIMEOUT = 0x10004,
        RESULT_CANCELLED = 0x20001,
        RESULT_NEED_CONNECT_OPTION = 0x50001,
        RESULT_ACCOUNT_IN_USE = 0x50002,
        RESULT_CONNECT_OPTIONS = 0x50003,
        RESULT_OTP_WRONG = 0x60001,
        RESULT_OTP_EXPIRED = 0x60002,
        RESULT_OTP_RESTRICTED = 0x60003,
        RESULT_SERVICE_REFUSED = 0x70001,
        RESULT_JAVA_METHOD_MISSING = 0x90001,
    };

    /// How a channel operation was started.
    enum eConnectType {
        CONNECT_BY_PLAYER = 0,
        CONNECT_STARTUP_OSSOCIAL = 1,
        CONNECT_STARTUP_FACEBOOK = 2,
        CONNECT_AFTER_PROFILE = 3,
    };

    enum eChannel {
        CHANNEL_FACEBOOK = 1,
        CHANNEL_OSSOCIAL = 5,
    };

    /// Passed through unchanged; their meaning is the SDK's.
    enum eChannelConnectOptionType {
        CONNECT_OPTION_0 = 0,
        CONNECT_OPTION_1 = 1,
        CONNECT_OPTION_2 = 2,
        CONNECT_OPTION_3 = 3,
    };

    enum eNoticeLocation {
        NOTICE_LOCATION_0 = 0,
        NOTICE_LOCATION_GAME_START = 1,
    };

    enum eCustomerSupportPage {
        CUSTOMER_SUPPORT_MAIN = 0,
    };

    /// Which account check found another player.
    enum eAcountType {
        ACOUNT_OSSOCIAL = 1,          ///< the platform game service, linked by the player
        ACOUNT_OSSOCIAL_STARTUP = 2,  ///< the platform game service, during start-up
        ACOUNT_FACEBOOK = 3,
        ACOUNT_OTP = 4,               ///< a one-time transfer code
    };

    /// States of the account checks; they only move forward.
    enum eAcountState {
        ACOUNT_STATE_NONE = 0,
        ACOUNT_STATE_GET_WORLD = 1,
        ACOUNT_STATE_SERVER_STATE = 2,
        ACOUNT_STATE_CONNECT = 3,
        ACOUNT_STATE_ASK = 4,
        ACOUNT_STATE_ERROR = 5,
    };

    enum eOTPType {
        OTP_NEW = 0,
        OTP_GIVE_UP = 1,
    };
};
