// @file Z-orders and fixed child tags of a scene layer, and the room information button states.
#pragma once

#include <cstdint>

/// Z-orders of the children of a scene layer (also script constants: never renumber).
enum eSceneZOrder {
    zOrder_BGSprite = 0,                  ///< background
    zOrder_UiLayer = 1,                   ///< the scene's UI layer
    zOrder_CurrencyUiBack = 99,           ///< behind the currency bar
    zOrder_CurrencyUi = 100,              ///< currency bar
    zOrder_BackUi = 101,                  ///< back button
    zOrder_MenuUi = 102,                  ///< menus
    zOrder_EffectUiLayer = 103,           ///< effects
    zOrder_ToolTip = 120,                 ///< tool tips
    zOrder_PopupLayer = 33554432,         ///< popup layer
    zOrder_ScriptLayer = 67108864,        ///< tutorial overlay
    zOrder_LevelUp = 134217728,           ///< level-up ceremony
    zOrder_TopEffect = 268435456,         ///< top effects
    zOrder_SystempopupLayer = 536870912,  ///< system popup layer
};

/// Z-orders the scene manager uses for its overlays on a scene layer.
constexpr int kZOrderIndicator = 1073741824;   ///< waiting / reconnect indicators, message boxes
constexpr int kZOrderBuildInfo = 1000001;      ///< build information box
constexpr int kZOrderPingBox = 1000002;        ///< ping box

/// Tag of a scene's `cSceneBase` layer inside its engine scene.
constexpr int kSceneLayerTag = 6;

/// Child tags of a scene layer with a fixed meaning.
enum eSceneChildTag {
    SceneChildTag_BuildInfo = 2,          ///< build information box
    SceneChildTag_BaseUI = 7,             ///< background frame made by buildBaseUI
    SceneChildTag_TopUI = 8,              ///< top navigation bar (cGNB_TopUI)
    SceneChildTag_WaitingIndicator = 23,  ///< waiting indicator (cLoadingScene)
    SceneChildTag_KeyBackNotice = 30,     ///< Back-key notice
    SceneChildTag_ReconnectIndicator = 35,  ///< reconnect indicator
    SceneChildTag_PingBox = 699,          ///< ping box
};

/// Child tags on a scene's popup layers.
constexpr int kPopupTagInvitation = 16;        ///< invitation popups (popup layer)
constexpr int kPopupTagPurchaseResult = 508;   ///< purchase result popup (system popup layer)

/// A state of a scene's room button, passed on by the top bar to the current scene's `setRoomButtonState`.
/// No state values are fixed: the type carries whatever 32-bit value the caller gives.
enum emROOMBUTTONSTATE : int32_t {};

/// What the room scene's information buttons show (script constants).
enum eRoomInforButton {
    ROOM_INFOR_BUTTON_NONE = 0,
    ROOM_INFOR_BUTTON_GOLD = 1,
    ROOM_INFOR_BUTTON_DIA = 2,
};
