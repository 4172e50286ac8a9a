// @file The token: creation, its character sprite and activities, its depth, its place on a shared block, the
// trail (afterimages and particle tail) and its small look helpers.
#include "ingame/board/CObjectPlayer.h"

#include <cstdio>
#include <new>

#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "rules/RulesTypes.h"
#include "rules/TarnelItemRecords.h"
#include "text/RandomValue.h"
#include "text/cUtil.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

constexpr const char* kUnknownToken = "charspr/unknown_char.q7spr";
constexpr const char* kTokenScene = "playerObj";

// Bounds-checked lookup: an index of -1, or one past the end of the block list, gives null, so
// callers test the result instead of the index. A slot that itself holds null also comes back as
// null.
CObjectBlock* blockAt(int index) {
    return index >= 0 && index < static_cast<int>(g_pObjBlock.size()) ? g_pObjBlock[static_cast<size_t>(index)]
                                                                        : nullptr;
}

// A missing option object counts as effects not reduced, so the trail still runs then.
bool effectsReduced() {
    cOption* option = cSingleton<cGlobal>::sharedClass()->getOption();
    return option && option->getIsEffectDownsize();
}

/// x offsets of the other tokens on a shared block, by how many stand there already.
constexpr float kSpreadOffsets[4] = {0.0f, 15.0f, -15.0f, 25.0f};

}  // namespace

CObjectPlayer::~CObjectPlayer() = default;

// The seat is written before init runs, so code reached from init already sees it.
CObjectPlayer* CObjectPlayer::create(int seat) {
    return gfx::init_autorelease(new (std::nothrow) CObjectPlayer(), [&](CObjectPlayer* token) {
        token->m_nPnum = seat;
        return token->init();
    });
}

// The token from create is autoreleased, so it is retained while initPlayer runs and released
// after. The pointer handed back is held by the autorelease pool alone; a caller that keeps it
// must retain it or add it to a parent.
CObjectPlayer* CObjectPlayer::createPlayer(const _ITEM_INFO* itemInfo, int colour, int pnum) {
    CObjectPlayer* token = create(pnum);
    if (!token) return nullptr;
    token->retain();
    const bool ok = token->initPlayer(itemInfo, colour, pnum);
    token->release();
    return ok ? token : nullptr;
}

bool CObjectPlayer::init() {
    if (!CStateMachine::init()) return false;
    setContentSize(m_designSize);
    changeState(0);
    setPosition(gfx::Vec2(0, 0));
    return true;
}

// The member is a retaining pointer, so the node stays alive through removeFromParent and this
// reference is dropped afterwards. Calling it with no card shown does nothing.
void CObjectPlayer::removeCardSprite() {
    if (m_pCardSprite) m_pCardSprite->removeFromParent();
    m_pCardSprite = nullptr;
}

// The order matters: the colour index and the player record must be set before
// activityFromMultiScene, because that shows the idle activity and changeActivitySprite builds the
// character node from both. The start block comes last and does not affect the sprite.
bool CObjectPlayer::initPlayer(const _ITEM_INFO* itemInfo, int colour, int pnum) {
    setIsRelativeAnchorPoint(true);
    setAnchorPoint(gfx::Vec2(0, 0));
    m_nPnum = pnum;
    setColorIndex(colour);
    m_nTurnOrder = 0;
    m_nTargetBlock = 0;
    m_nShownChanceCard = -1;
    m_nAdventureLevel = 1;
    m_nOriginalMovePos = -1;
    m_nBubbleBlock = -1;
    m_fTailLength = 1.0f;
    // If the room has no player at this seat, the record keeps its initial value and the token is
    // still built.
    if (cPlayer* player = cSingleton<cRoom>::sharedClass()->GetPlayerInfo(pnum)) m_playerRecord = player->UI;
    scheduleUpdate();

    const int character = itemInfo ? itemInfo->characterType : 0;
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    _CharacterData row{};
    if (tables) row = tables->GetCharacterData(character);
    // The buffer is one byte longer than the table field and the precision caps the read at the
    // field size, so a name that fills the field without a terminator is still copied whole and
    // terminated.
    char defaultName[sizeof(row.tokenSprName) + 1] = {};
    std::snprintf(defaultName, sizeof(defaultName), "%.*s", static_cast<int>(sizeof(row.tokenSprName)),
                  row.tokenSprName);
    std::string file = kUnknownToken;
    {
        // The sprite is fetched just to learn which file suits this character and level; it is
        // dropped at the end of the block. With no sprite or an empty file name, the placeholder
        // file stays.
        gfx::RefPtr<CCQ7SpriteACT> sprite = cUtil::getCharacterTokenSprForLevel(
            character, m_playerRecord.stCharInfo.nUpgradeLevel, "charspr/%s", kTokenScene, defaultName);
        if (sprite && !sprite->getFileName().empty()) file = sprite->getFileName();
    }
    if (!activityFromMultiScene(file.c_str(), kTokenScene)) return false;

    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    // Without map data, or with a negative start block, the token starts on block 0.
    const int start = map && map->iStartBlockNum >= 0 ? map->iStartBlockNum : 0;
    if (CObjectBlock* block = blockAt(start)) setPosition(block->getBlockCenterByBoard(true));
    m_nCurrentBlock = start;
    m_nLapCount = 0;
    UpdateHomeSkillBlockIndex();
    return true;
}

// The cast gives null both when no child has the tag and when the child with that tag is of
// another type.
CCQ7CharacterToken* CObjectPlayer::getTokenNode() const {
    return dynamic_cast<CCQ7CharacterToken*>(getChildByTag(kTokenNodeTag));
}

CCQ7SpriteACT* CObjectPlayer::getCurrentSprite() const {
    CCQ7CharacterToken* node = getTokenNode();
    return node ? node->getTokenSpr() : nullptr;
}

// changeActivitySprite must come first because it creates the token node that the height offset
// and bubble rectangle are read from. If the layout has no token slot, the height offset keeps its
// earlier value.
int CObjectPlayer::activityFromMultiScene(const char* file, const char* multiScene) {
    if (!CStateMachine::activityFromMultiScene(file, multiScene)) return 0;
    changeActivitySprite("activity_Idle", true);
    if (CCQ7CharacterToken* node = getTokenNode()) {
        if (gfx::Node* slot = node->getControl("<layer>token")) m_fHeightOffset = slot->getBoundingBox().origin.y;
        if (CCQ7SpriteACT* sprite = node->getTokenSpr()) {
            if (const _stateSprite* bubble = getEffect("bubble", "effectStart"))
                m_bubbleRect = bubble->rect;
            else
                sprite->aniGetBoundingRect(m_bubbleRect, true);
        }
    }
    // The bubble rectangle was copied above, so it keeps the height without the offset, while the
    // stored effect points are raised. GetTokenTopPosition therefore returns a point that already
    // includes the offset.
    for (auto& group : m_mapEffect)
        for (auto& entry : group.second) entry.second.rect.origin.y += m_fHeightOffset;
    return 1;
}

// Works in two ways: the first call builds the whole character node and adds it as a child, later
// calls swap just the sprite inside that node. An unknown activity or a failed load leaves the
// present look unchanged.
void CObjectPlayer::changeActivitySprite(const char* activity, bool loop) {
    const _stateSprite* entry = getActivity(activity);
    if (!entry) return;
    CCQ7CharacterToken* node = getTokenNode();
    if (!node) {
        node = cUtil::getInGameCharacterToken(&m_playerRecord, getColorIndex(), entry->sceneName.c_str());
        if (!node) return;
        addChild(node, 8, kTokenNodeTag);
        if (CCQ7SpriteACT* sprite = node->getTokenSpr()) sprite->aniSetPlayLoop(loop);
        return;
    }
    // The character code stays 0 when there is no inventory or it does not hold the item of the
    // record.
    int code = 0;
    if (cInventory* inventory = cSingleton<cGlobal>::sharedClass()->getInventory())
        if (const _ITEM_INFO* item = inventory->GetItemInfo(m_playerRecord.stCharInfo.itemInfoUID))
            code = item->characterType;
    CCQ7SpriteACT* sprite = cUtil::getCharacterTokenSprite(1, code, m_playerRecord.stCharInfo.nUpgradeLevel,
                                                           entry->sceneName.c_str());
    if (!sprite) return;
    // Scale and opacity belong to the sprite being replaced, so they are carried over; otherwise a
    // dimmed or rescaled token would jump back to its default look on each change of activity.
    if (CCQ7SpriteACT* current = node->getTokenSpr()) {
        sprite->setScaleX(current->getScaleX());
        sprite->setScaleY(current->getScaleY());
        sprite->setOpacity(current->getOpacity());
    }
    node->addTokenSpr(sprite, loop, false);
}

// --- depth and place ---

void CObjectPlayer::calZorder(gfx::Node*) {
    // With a depth base of 100, the disc goes to 102, a waiting token to 107 and the active one to
    // 108, so the active token is drawn above others on the same block.
    CObjectBlock* block = blockAt(m_nCurrentBlock);
    if (!block) return;
    const int base = block->getDepthBase();
    if (gfx::Node* parent = getParent()) parent->reorderChild(this, base + (m_bActive ? 8 : 7));
    if (m_pColorDisc && m_pColorDisc->getParent()) m_pColorDisc->getParent()->reorderChild(m_pColorDisc, base + 2);
}

// Places the other tokens of the block in seat order. With placeSelf this token takes the centre
// and counts as the first, so the others get +15, -15 and +25; without it this token is not moved
// and the first other one gets the centre.
void CObjectPlayer::UpdateBlockPosition(bool placeSelf) {
    CObjectBlock* block = blockAt(m_nCurrentBlock);
    if (!block) return;
    const gfx::Vec2 centre = block->getBlockCenterByBoard(true);
    int count = 0;
    if (placeSelf) {
        setPosition(centre);
        count = 1;
    }
    cRoom* room = cSingleton<cRoom>::sharedClass();
    for (int seat = 0; seat < 4; ++seat) {
        CObjectPlayer* other = g_pObjPlayer[seat];
        if (!other || other == this || !room->GetPlayerInfo(seat)) continue;
        if (other->m_nCurrentBlock != m_nCurrentBlock) continue;
        other->setPosition(gfx::Vec2(centre.x + kSpreadOffsets[count < 4 ? count : 3], centre.y));
        ++count;
    }
}

gfx::Vec2 CObjectPlayer::GetTokenTopPosition() const {
    const _stateSprite* top = getEffect("top", "effectStart");
    return top ? top->rect.origin : gfx::Vec2(0, 0);
}

float CObjectPlayer::GetTokenHeight() const {
    CCQ7SpriteACT* sprite = getCurrentSprite();
    return (sprite ? sprite->getBoundingBox().size.height : 0.0f) + m_fHeightOffset;
}

// The opacity to return to is read while the sequence is built, before the drop to 10 has run. The
// lambda makes a new sequence per node, since a running action belongs to one target. With delay
// 0.5 and duration 0.3, an opaque node stays at 10 for 0.5 s and is back at 255 after 0.8 s.
void CObjectPlayer::onCharFadeInOut(float duration, float delay) {
    auto fade = [duration, delay](gfx::Node* node) {
        return gfx::Sequence::create(gfx::FadeTo::create(0, 10), gfx::DelayTime::create(delay),
                                     gfx::FadeTo::create(duration, node ? node->getOpacity() : 255), nullptr);
    };
    if (CCQ7CharacterToken* node = getTokenNode()) {
        CCQ7SpriteACT* sprite = node->getTokenSpr();
        node->runActionChild(fade(sprite), 7);
    }
    if (m_pColorDisc) m_pColorDisc->runAction(fade(m_pColorDisc));
    for (gfx::Node* icon : m_pStateIcon)
        if (icon) icon->runAction(fade(icon));
}

// The second value scales both axes and the first multiplies x alone: (-1, 0.9) gives x -0.9 and y
// 0.9, a mirrored sprite of the same size.
void CObjectPlayer::onCharScaleTo(float a, float b) {
    if (CCQ7SpriteACT* sprite = getCurrentSprite()) {
        sprite->setScaleX(a * b);
        sprite->setScaleY(b);
    }
}

void CObjectPlayer::UpdateHomeSkillBlockIndex() {
    // The rules tables of this system carry no character passive map (block id and map kind per passive): with
    // it missing the list stays empty.
    m_homeSkillBlocks.clear();
}

// --- trail ---

void CObjectPlayer::update(float dt) {
    if (effectsReduced()) return;
    CCQ7SpriteACT* current = getCurrentSprite();
    if (!current || !getParent()) return;
    // Two streams of afterimages overlap: one image per 0.07 s fading over 0.4 s, and one per 0.04
    // s fading over 0.2 s.
    const float fades[2] = {0.4f, 0.2f};
    const float intervals[2] = {0.07f, 0.04f};
    for (int stream = 0; stream < 2; ++stream) {
        // The timers keep running down while the trail is off, so after a pause the first image
        // appears on the first update with the trail on.
        m_fAfterimageTimer[stream] -= dt;
        if (!m_bTrailOn || m_fAfterimageTimer[stream] > 0.0f || !m_bAfterimagesOn) continue;
        // The timer is set to the interval, not increased by it, so a long frame yields one image
        // per stream instead of a burst.
        m_fAfterimageTimer[stream] = intervals[stream];
        if (stream == 0) m_fAfterimageCount += 1.0f;
        CCQ7SpriteACT* image = getActivitySpr("activity_Idle");
        if (!image) continue;
        image->setScaleX(current->getScaleX());
        image->setScaleY(current->getScaleY());
        // Copies the animation progress so that the image shows the pose the token has at this
        // moment.
        image->aniSetProgressRatio(current->aniGetProgressRatio());
        image->setPosition(gfx::Vec2(getPosition().x, getPosition().y + m_fHeightOffset));
        image->setOpacity(90);
        image->setBlendOption(gfx::BlendFunc::kSrcAlpha, gfx::BlendFunc::kOne);
        image->timeToSayGoodbye(0.7f);
        image->runAction(gfx::EaseSineOut::create(gfx::FadeTo::create(fades[stream], 0)));
        // The image is added to the token's parent, so it stays behind when the token moves on,
        // and one depth step lower, so it is drawn beneath the token.
        getParent()->addChild(image, getLocalZOrder() - 1);
    }
    if (m_bTrailOn && m_bTailOn) {
        m_fTailTime += dt;
        generateTailEffect();
    }
}

// Null names become empty strings. The offsets are taken from the sprite shown now and stay 0
// without one; a sprite 80 wide and 100 high gives 50 and 50.
void CObjectPlayer::addTailEffect(const char* file, const char* scene, float rate) {
    if (effectsReduced()) return;
    auto emitter = std::make_unique<TailEffect>();
    emitter->file = Q7String(file ? file : "");
    emitter->scene = Q7String(scene ? scene : "");
    emitter->rate = rate;
    if (CCQ7SpriteACT* sprite = getCurrentSprite()) {
        const gfx::Size size = sprite->getBoundingBox().size;
        emitter->offsetX = size.width / 2 + 10;
        emitter->offsetY = size.height / 2;
    }
    m_tailEffects.push_back(std::move(emitter));
}

// Sets the emission marks back to zero and measures the current sprite again. The tail time is not
// changed here, so the next gap is counted from time zero.
void CObjectPlayer::tailEffectRefresh() {
    if (effectsReduced()) return;
    CCQ7SpriteACT* sprite = getCurrentSprite();
    const gfx::Size size = sprite ? sprite->getBoundingBox().size : gfx::Size(0, 0);
    for (auto& emitter : m_tailEffects) {
        emitter->lastEmission = 0;
        emitter->offsetX = size.width / 2;
        emitter->offsetY = size.height / 2;
    }
}

void CObjectPlayer::generateTailEffect() {
    if (effectsReduced() || !getParent()) return;
    CObjectBlock* block = blockAt(m_nCurrentBlock);
    for (auto& emitter : m_tailEffects) {
        const float gap = m_fTailTime - emitter->lastEmission;
        if (gap <= 0) continue;
        // The emission rate falls linearly to zero as the tail time approaches the tail length. A
        // length of zero or less counts as finished, which also avoids the division.
        const float ratio = m_fTailLength > 0 ? m_fTailTime / m_fTailLength : 1.0f;
        const float rate = (ratio < 1.0f ? 1.0f - ratio : 0.0f) * emitter->rate;
        if (rate <= 0) continue;
        const float interval = 1.0f / rate;
        if (gap < interval) continue;
        const int n = static_cast<int>(gap / interval);
        // Moves the mark by whole intervals, so the remainder carries over to the next frame. With
        // rate 20, length 2 and time 1.0 the rate is 10 and the interval 0.1; a mark at 0.75
        // leaves a gap of 0.25, so 2 particles are made and the mark becomes 0.95.
        emitter->lastEmission += static_cast<float>(n) * interval;
        for (int i = 0; i < n; ++i) {
            CCQ7SpriteACT* particle =
                CCQ7SpriteACT::spriteMultiSceneWithFile(emitter->file.c_str(), emitter->scene.c_str());
            // Ends this emitter's batch while the others go on. The mark has already moved, so the
            // particles not made are not tried again.
            if (!particle) break;
            particle->aniMakeContentToPivot();
            particle->setVisible(false);
            particle->setScale(1.0f + static_cast<float>(RANDOM_VALUE::generate(-20, 20)) / 100.0f);
            float dx = static_cast<float>(RANDOM_VALUE::generate(-40, 40));
            const float dy = static_cast<float>(RANDOM_VALUE::generate(-40, 40)) + emitter->offsetY;
            // The sideways shift depends on the row: towards +x on a bottom block, towards -x on a
            // top block, and none elsewhere or without a block.
            if (block && block->isBottomBlock())
                dx += emitter->offsetX;
            else if (block && block->isTopBlock())
                dx -= emitter->offsetX;
            const gfx::Vec2 at(getPosition().x + dx, getPosition().y + dy);
            particle->setPosition(at);
            particle->runAction(gfx::Show::create());
            particle->setVolatilize(true);
            particle->playAnimation();
            getParent()->addChild(particle, getLocalZOrder());
        }
    }
}
