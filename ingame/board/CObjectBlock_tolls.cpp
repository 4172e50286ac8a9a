// @file One block: toll and salary pop-ups, text banners, fireworks, the game-over warning and the alarm balloon.
#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/BlockTelegrams.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "rules/CRgnInfo.h"
#include "text/NodeHelpers.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayer.h"

namespace {

// Alarm balloons and toll pop-ups are both registered under this kind plus the block index.
// deleteAlarmNow names the same pair, so its request covers a toll pop-up of the block as well as
// a balloon.
constexpr int kAlarmKind = 4096;
constexpr int kBannerZ = 2097;
constexpr int kTollMoneyZ = 2014;
constexpr int kWarningAction = 100;
// The block index is added to this base and to kLaserTag: block 3 uses 5132 for its arrow and 5173
// for its laser. The two ranges stay apart while the index is below 41.
constexpr int kArrowTag = 5129;  // + block index
constexpr int kLaserTag = 5170;  // + block index
constexpr const char* kPassMoneyFile = "spr/GameEffectPassMoney.q7spr";
constexpr const char* kSalaryFile = "spr/GameEffectGetSalary.q7spr";
constexpr const char* kWarningFile = "spr/GameEffectBlockWarning.q7spr";

/// Replaces a placeholder in a text control of the layer.
void replaceText(CCQ7UILayer* layer, const char* control, const char* placeholder, const std::string& value) {
    // The type of the node picks the branch, because the two font classes are handled through
    // separate casts. A null node, or one of another type, fails both casts and the text is left
    // as it is.
    gfx::Node* node = layer->getControl(control);
    if (auto* fontEx = dynamic_cast<CCQ7FontEx*>(node)) {
        std::string text = fontEx->getText().c_str();
        STRINGUTIL::replace(text, placeholder, value);
        fontEx->setText(text.c_str());
    } else if (auto* font = dynamic_cast<CCQ7Font*>(node)) {
        std::string text = font->getText().c_str();
        STRINGUTIL::replace(text, placeholder, value);
        font->setText(text.c_str());
    }
}

/// Removes the node after `seconds`.
void removeAfter(gfx::Node* node, float seconds) {
    node->runAction(gfx::Sequence::create(gfx::DelayTime::create(seconds), gfx::RemoveSelf::create(), nullptr));
}

}  // namespace

// --- the alarm balloon ---

void CObjectBlock::SetAlarmPosition(gfx::Node* balloon) {
    if (balloon) balloon->setPosition(getBlockCenterByBoard(false));
}

gfx::Node* CObjectBlock::alarmMessage(int kind) {
    CCQ7ResizablePopupEx* popup = CAlarmBoard::createAlarmBalloon(kind);
    if (!popup) return nullptr;
    // The balloon takes its place from this effect's rectangle, moved by the block's position.
    // Without the effect it keeps the position it was created with. It has no parent yet when it
    // is returned; alarmNow hands it to the alarm board.
    if (const _stateSprite* at = getEffect("OlympicInit", "effectStart"))
        popup->setPosition(at->rect.origin + getPosition());
    return popup;
}

void CObjectBlock::alarmNow(int kind, int ms) {
    gfx::Node* balloon = alarmMessage(kind);
    if (balloon && g_pAlarmBoard) g_pAlarmBoard->ALARM_CREATE(balloon, kAlarmKind, m_nBlockIndex, static_cast<float>(ms));
}

void CObjectBlock::deleteAlarmNow() {
    if (g_pAlarmBoard) g_pAlarmBoard->ALARM_DELETE(kAlarmKind, m_nBlockIndex);
}

// --- money pop-ups ---

void CObjectBlock::salaryNow(long long amount, int seat) {
    if (CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kSalaryFile, "Start", false, 1)) {
        replaceText(popup, "<_text>Money", "##GETSALARY##", cUtil::NumToMoney(amount, -1, "_").c_str());
        // The seat is checked before it indexes the four tokens. A seat outside 0 to 3, or one
        // without a token, leaves the pop-up at the block centre with no raise.
        const CObjectPlayer* token = seat >= 0 && seat < 4 ? g_pObjPlayer[seat] : nullptr;
        popup->setPosition(getBlockCenterByBoard(false) + gfx::Vec2(0, token ? token->GetTokenHeight() : 0.0f));
        const float length = CCQ7SpriteACT::getAniLengthQ7UILayer(kSalaryFile, "Start");
        removeAfter(popup, length);
        if (g_pAlarmBoard) g_pAlarmBoard->addChild(popup, 1);
    }
    // This stands outside the pop-up branch, so the board panel is told of the salary even when
    // the pop-up could not be made.
    if (g_pObjBoard) g_pObjBoard->BOARD_CHANGE_PANNEL_GAINMONEY(0, this);
}

void CObjectBlock::tollsNow(int payer, long long amount) {
    const CObjectPlayer* token = payer >= 0 && payer < 4 ? g_pObjPlayer[payer] : nullptr;
    CRgnInfo* rgn = cSingleton<cGlobal>::sharedClass()->getRgnInfoWithMode();
    const ROOMINFO* room = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    // The base toll is that of the block the payer's token stands on, with that block's own
    // record, and not necessarily this block's. It stays 0 when the token, the tables, the room or
    // the block is missing.
    long long base = 0;
    if (token && rgn && room) {
        const int block = token->getCurrentBlock();
        const CObjectBlock* standing =
            block >= 0 && block < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[block] : nullptr;
        if (standing)
            base = rgn->GetRealTollPrice(m_nMapKind, room->seedType, block, &standing->getStructInfo(), 0);
    }
    // The ability value counts in thousandths. With 150 and a base of 200000 the effect below
    // receives 150 / 10 = 15 and 200000 * 150 / 1000 = 30000. Without a board the value is 0, so
    // the test that follows also guards the board pointer.
    const int ability = g_pObjBoard ? g_pObjBoard->GetApplyAbility(11, payer) : 0;
    if (amount != base && ability > 0)
        g_pObjBoard->BOARD_HUD_ABILITYEFFECT(1450, this, payer, 11, ability / 10, base * ability / 1000);
    m_fPayerTokenHeight = token ? token->GetTokenHeight() : 0.0f;

    if (CCQ7PopupX* popup = CCQ7PopupX::simplePopup(kPassMoneyFile, "Tolls", false, 1)) {
        replaceText(popup, "<_text>Money", "##PASSMONEY##", cUtil::NumToMoney(amount, -1, "_").c_str());
        // The inner node's running actions are stopped and its scale and opacity reset, so that
        // the fade starts from a known state. Its 0.25 + 1.5 + 0.25 seconds add up to the 2000
        // given to the alarm board below.
        if (gfx::Node* inner = popup->getUINode()) {
            inner->stopAllActions();
            inner->setScale(1.0f);
            inner->setOpacity(0);
            inner->runAction(gfx::Sequence::create(gfx::FadeIn::create(0.25f), gfx::DelayTime::create(1.5f),
                                                   gfx::FadeOut::create(0.25f), nullptr));
        }
        SetAlarmPosition(popup);
        if (g_pAlarmBoard) g_pAlarmBoard->ALARM_CREATE(popup, kAlarmKind, m_nBlockIndex, 2000.0f);
    }
    // The coins are a child of the board, beside the block, because their position is in the
    // board's coordinates. Without a parent the sprite is not created at all.
    gfx::Node* board = getParent();
    if (CCQ7SpriteACT* money = board ? CCQ7SpriteACT::spriteMultiSceneWithFile(kPassMoneyFile, "Money") : nullptr) {
        money->setPosition(getBlockCenterByBoard(false));
        money->playAnimation();
        money->timeToSayGoodbye(money->aniGetLength());
        board->addChild(money, kTollMoneyZ);
    }
}

// --- banners and fireworks ---

void CObjectBlock::textBanner(const char* file, const char* scene, float raise, bool uiLayer) {
    gfx::Node* board = getParent();
    // Leaving here, before the banner is created, means there is no unattached node to deal with
    // when the block has no parent.
    if (!board) return;
    gfx::Node* banner = nullptr;
    if (uiLayer)
        banner = CCQ7UILayer::simpleUI(file, scene);
    else
        banner = CCQ7PopupX::simplePopup(file, scene, false, 1);
    if (!banner) return;
    banner->setPosition(getBlockCenterByBoard(false) + gfx::Vec2(0, raise));
    removeAfter(banner, CCQ7SpriteACT::getAniLengthQ7UILayer(file, scene));
    board->addChild(banner, kBannerZ);
}

void CObjectBlock::effectSprite(const char* file, const std::string& scene, gfx::Vec2 at, int z) {
    gfx::Node* board = getParent();
    CCQ7SpriteACT* sprite = board ? CCQ7SpriteACT::spriteMultiSceneWithFile(file, scene.c_str()) : nullptr;
    if (!sprite) return;
    // The position is used as given, in the parent's coordinates; unlike textBanner, this method
    // does not work out the block centre itself.
    sprite->setPosition(at);
    sprite->playAnimation();
    sprite->timeToSayGoodbye(sprite->aniGetLength());
    board->addChild(sprite, z);
}

// --- the game-over warning ---

void CObjectBlock::gameOverWarningNow(int kind) {
    gfx::Color3B pulse(255, 247, 0);
    if (kind == 0) pulse = gfx::Color3B(255, 55, 55);
    else if (kind == 2) pulse = gfx::Color3B(87, 236, 35);
    if (m_pTile) {
        // A warning that is still pulsing is stopped first, so two tints never compete for the
        // tile. The new one runs five pulses of one second, and each ends on white, which leaves
        // the tile untinted.
        m_pTile->stopActionByTag(kWarningAction);
        gfx::Action* pulses = gfx::Repeat::create(
            gfx::Sequence::create(gfx::TintTo::create(0.5f, pulse.r, pulse.g, pulse.b),
                                  gfx::TintTo::create(0.5f, 255, 255, 255), nullptr),
            5);
        pulses->setTag(kWarningAction);
        m_pTile->runAction(pulses);
    }
    if (kind != 0) return;
    gfx::Node* board = getParent();
    if (!board) return;
    // The arrow and laser of an earlier warning go before new ones are added under the same tags,
    // so repeated warnings do not pile up on the board.
    board->removeChildByTag(m_nBlockIndex + kArrowTag);
    board->removeChildByTag(m_nBlockIndex + kLaserTag);
    CCQ7SpriteACT* arrow = CCQ7SpriteACT::spriteMultiSceneWithFile(kWarningFile, STRINGUTIL::printed("Eft_Arrow_0%d", m_nSide + 1).c_str());
    // The arrow's length sets how long the arrow, the laser and the red block stay, so the three
    // leave together.
    const float length = arrow ? arrow->aniGetLength() : 0.0f;
    auto place = [&](CCQ7SpriteACT* sprite, int z, int tag) {
        if (!sprite) return;
        sprite->setPosition(getBlockCenterByBoard(false));
        sprite->setOpacity(0);
        sprite->playAnimation();
        sprite->runAction(gfx::FadeTo::create(0.5f, 255));
        removeAfter(sprite, length);
        board->addChild(sprite, z, tag);
    };
    place(arrow, m_nDepthBase + 9, m_nBlockIndex + kArrowTag);
    place(CCQ7SpriteACT::spriteMultiSceneWithFile(kWarningFile, STRINGUTIL::printed("Eft_Laser_0%d", m_nSide + 1).c_str()),
          m_nDepthBase, m_nBlockIndex + kLaserTag);
    if (CCQ7SpriteACT* red =
            CCQ7SpriteACT::spriteMultiSceneWithFile(kWarningFile, STRINGUTIL::printed("Eft_Block_Red_0%d", m_nSide + 1).c_str())) {
        red->playAnimation();
        removeAfter(red, length);
        addChild(red, 2);
    }
}

// --- what the controller compares ---

int CObjectBlock::checkTollUpEffectType(const stSTRUCT_INFO& record) const {
    // The record is compared with the one the block still holds, so this must be called before the
    // new record is stored; afterwards both sides would be equal and the result -1. One rise is
    // enough for 1, even if other values fell.
    const stSTRUCT_INFO& now = m_stStructInfo;
    // The level is the number of property kinds built. Going from land to land and villa raises it
    // from 1 to 2, while swapping one kind for another leaves it unchanged and does not count as a
    // rise.
    auto level = [](const stSTRUCT_INFO& info) {
        int built = 0;
        for (int kind : {PROPERTY_KIND_LAND, PROPERTY_KIND_VILLA, PROPERTY_KIND_BUILDING, PROPERTY_KIND_HOTEL,
                         PROPERTY_KIND_LANDMARK})
            if (IsStructBuild(&info, kind)) ++built;
        return built;
    };
    const bool rose = (record.bFestivalFlag && !now.bFestivalFlag) || record.cOlympicCnt > now.cOlympicCnt ||
                      (record.bMonopolyFlag && !now.bMonopolyFlag) || level(record) > level(now) ||
                      record.iFestivalMultiple > now.iFestivalMultiple ||
                      record.iSpecialMultiple > now.iSpecialMultiple || record.cStillPassMulti > now.cStillPassMulti ||
                      record.ucPassMoneyMultiCnt > now.ucPassMoneyMultiCnt ||
                      record.cLandMarkPassMoneyx2 > now.cLandMarkPassMoneyx2 ||
                      record.iCharacterPassiveMultiple > now.iCharacterPassiveMultiple;
    return rose ? 1 : -1;
}
