// @file The purchase notice box of the real-money exchange.
#pragma once

#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

struct _ITEM_INFO;

/// The purchase notice box ("spr/pop_common.q7spr", "StoreKit"), tag 508 on the system popup layer of the current
/// scene at z 0x20000000; `cNet::ShowIAPPopup` is the one way to show it. Its type says what it tells:
///
/// | Type | Title | Text | Behaviour |
/// |---|---|---|---|
/// | 1 in progress | "mg13054" | "mg13055" | swallows every touch, no timer |
/// | 2 bought | "mg13052" | "mg13066" in the game scene, else "mg13053" (##ITEM_NAME##) | closes on a touch, after 3 s |
/// | 3 failed | "mg3843" | by code (##CODE##) | closes on a touch, after 3 s |
/// | other | empty | empty | neither |
///
/// Made by `create` (autoreleased), owned by the layer it is added to.
///
/// Points of attention:
/// - A new `setInfo` on a shown box replaces its texts, its touch rules and its timer.
/// - Without its layout the box still holds its type and rules, with no texts.
/// - Main thread only.
class cIAPNoticeBox : public CCQ7PopupEx, public create_func<cIAPNoticeBox> {
public:
    /// Constants scripts read on the class table.
    enum { eStep_None = 0, eStep_Start = 1, eStep_Succeed = 2, eStep_Failed = 3 };
    /// A box initialised with the three values; null when it cannot be made.
    static cIAPNoticeBox* create(int kind, const _ITEM_INFO* item, int code);
    using CCQ7PopupEx::init;
    /// Loads the layout, `setInfo`, tag 508.
    bool init(int kind, const _ITEM_INFO* item, int code);
    /// Stores the type, then sets the texts and the touch behaviour of the type.
    void setInfo(int kind, const _ITEM_INFO* item, int code);

    int getKind() const { return m_kind; }
    /// The item id of the row last given, 0 without one.
    int getItemId() const { return m_itemId; }
    int getCode() const { return m_code; }
    /// The text key of the failure code: 0 "mg2594", -100 "mg13061", 2 "mg3653", 4 "mg3655", else "s1781".
    static const char* failureTextKey(int code);

    static constexpr int kTag = 508;
    /// Seconds a bought or failed notice stays.
    static constexpr float kCloseSeconds = 3.0f;

protected:
    cIAPNoticeBox() = default;

private:
    void setTexts(const char* titleKey, const std::string& text);

    int m_kind = 0;    ///< what the box tells
    int m_itemId = 0;  ///< item of a successful purchase, 0 none
    int m_code = 0;    ///< code of a failure
};
