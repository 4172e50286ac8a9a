// @file The direct-reward popup.
#include "shop/cDirectGetGoodsPopup.h"

#include <new>

#include "core/cGlobal.h"
#include "host/engine/Actions.h"
#include "text/cUtil.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Shows the goods of a directly received mail for a moment and then removes itself. `init` loads
// the layout and the icon, a short delayed action starts the two effects, and the length of the
// top effect sets the closing timer. The close callback is handed over once, either by `onExit` or
// by the close method when the popup is not running on a scene.
constexpr const char* kFile = "spr/pop_result.q7spr";

/// The scene of the file played once in the host; its length (0 when it cannot be built).
float PlayOnce(gfx::Node* host, const char* scene) {
    if (!host) return 0.0f;
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(kFile, scene);
    if (!sprite) return 0.0f;
    // Looping is switched off before playback starts, so the returned length covers the whole
    // effect.
    sprite->aniSetPlayLoop(false);
    sprite->playAnimation();
    host->addChild(sprite);
    return sprite->aniGetLength();
}

}  // namespace

cDirectGetGoodsPopup* cDirectGetGoodsPopup::create() {
    return gfx::init_autorelease(new (std::nothrow) cDirectGetGoodsPopup(),
                                 [](cDirectGetGoodsPopup* made) { return made->init(); });
}

bool cDirectGetGoodsPopup::init() {
    // Loading the layout calls `init` again on the same object. The flag sends that nested call to
    // the base class; without it the two would call each other endlessly.
    if (m_building) return CCQ7PopupEx::init();
    if (!CCQ7PopupEx::init()) return false;
    m_building = true;
    initWithMultiSceneOfFile(kFile, "result_goods", false, 1);  // a missing layout shows nothing
    m_building = false;
    preventTouchOutside(true);
    enableAutoCloseByTouch(true, true);
    SetContent();
    m_closeCallback = nullptr;
    return true;
}

void cDirectGetGoodsPopup::SetContent() {
    if (gfx::Node* list = getControl("<layer>List1")) {
        // The mail is read while the popup is being built, so the global record must be filled
        // before `create`.
        const MailBoxInfo& mail = cSingleton<cGlobal>::sharedClass()->m_stDirectGetMailBoxInfo;
        cUtil::AddIconImage(list, mail.boxType, mail.itemInfoUID, mail.skillStoreIndex, mail.currencyType,
                            mail.currencyValue, false);
    }
    // Moves `SetEffect` out of `init`, so the effects and the closing timer start only after the
    // popup is built.
    runAction(gfx::Sequence::create(gfx::DelayTime::create(0.00001f), gfx::CallFunc::create([this]() { SetEffect(); }),
                                    nullptr));
}

void cDirectGetGoodsPopup::SetEffect() {
    PlayOnce(getControl("<layer>eft_B"), "result_goods_eft_B");
    // Only the top effect's length is kept; the bottom one may be longer and is then cut off by
    // the close.
    float length = PlayOnce(getControl("<layer>eft_T"), "result_goods_eft_T");
    // A missing control or sprite gives 0, which would close the popup at once; 1.5 seconds is
    // used instead.
    if (length <= 0.0f) length = kFallbackLength;
    runAction(gfx::Sequence::create(gfx::DelayTime::create(length),
                                    gfx::CallFunc::create([this]() { DirectGetPopupClose(); }), nullptr));
}

void cDirectGetGoodsPopup::DirectGetPopupClose() {
    retain();  // the callback or the removal may drop the last other reference
    // A popup off the scene gets no exit: its callback runs here.
    if (!isRunning() && m_closeCallback) {
        auto callback = std::move(m_closeCallback);
        // The member is emptied before the call, so a callback that closes the popup again does
        // not run twice. A moved-from `std::function` is not guaranteed to be empty, hence the
        // explicit null.
        m_closeCallback = nullptr;
        callback(this);
    }
    // For a popup on a running scene this removal triggers `onExit`, which runs the callback.
    removeFromParentAndCleanup(true);
    release();
}

void cDirectGetGoodsPopup::onExit() {
    if (m_closeCallback) {
        auto callback = std::move(m_closeCallback);
        m_closeCallback = nullptr;
        callback(this);
    }
    CCQ7PopupEx::onExit();
}
