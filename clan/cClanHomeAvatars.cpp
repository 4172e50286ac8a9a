// @file The clan home's avatars and floor: colour, depth scale, the movement area and the tap rules.
#include "clan/cClanHomeAvatars.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "clan/ClanHomeSupport.h"
#include "clan/cClanHomeScene.h"
#include "clan/cClanManager.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "rules/TarnelItemRecords.h"
#include "host/engine/Director.h"
#include "host/engine/Touch.h"
#include "net/cNet.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/cLayout.h"
#include "text/cUtil.h"

namespace {

using namespace clanhome;

constexpr char kFile[] = "spr/clan_room.q7spr";
constexpr char kMoveReadyKey[] = "clanHomeMoveReady";
constexpr float kTokenY = 23.0f;

// Ordered by colour index less one, so moving an entry changes the colour shown for that index.
const gfx::Color3B kFootholdColours[6] = {{230, 66, 49}, {40, 120, 255}, {255, 215, 0},
                                          {118, 219, 49}, {245, 95, 210}, {70, 255, 255}};

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }



float WindowHeight() { return gfx::Director::getInstance()->getLogicalWindowSize().height; }

}  // namespace

// --- avatar ---

cClanPlayer* cClanPlayer::createWithData(const stFAM_HOME_PLAYER_INFO* info) {
    return gfx::init_autorelease(new cClanPlayer(), [&](cClanPlayer* made) { return made->initWithData(info); });
}

bool cClanPlayer::initWithData(const stFAM_HOME_PLAYER_INFO* info) {
    if (!info || !gfx::Node::init()) return false;
    m_userUID = info->userUID;
    cGlobal* global = Global();
    cInventory* inventory = global ? global->getInventory() : nullptr;
    const _ITEM_INFO* row = inventory ? inventory->GetItemInfo(info->itemInfoUID) : nullptr;
    // Without an item row the avatar is still made, but holds only its UID: no token and no name.
    // The methods below therefore accept a missing token.
    if (!row) return true;
    std::string nick;
    cClanManager* clans = cSingleton<cClanManager>::getInstance();
    // The nickname stays empty for someone who is not in the member list. strnlen bounds the read,
    // since a name filling the whole array may have no terminator.
    if (cFamilyMemberInfo* member = clans ? clans->getMember(m_userUID) : nullptr)
        nick = std::string(member->getInfo()->szNickName,
                           strnlen(member->getInfo()->szNickName, sizeof member->getInfo()->szNickName));
    if (CCQ7CharacterToken* token = cUtil::getCharacterToken(row->characterType, info->itemUpgradeLevel, info->nCurrentRank,
                                                             0, 1, info->ColorIndex, "playerObj", true)) {
        token->stopAllActions();
        token->setPosition(gfx::Vec2(0.0f, kTokenY));
        // Must precede the next two calls, which find the token through its tag and would do
        // nothing before it is added.
        addChild(token, 0, tagClanCharacterToken);
        playAnimation(0);
        changeFootHoldColor(info->ColorIndex);
    }
    if (CCQ7UILayerEx* name = CCQ7UILayerEx::simpleUI(kFile, "user_name")) {
        if (CCQ7Font* text = name->getControlAsCCQ7Font("<text>user_name")) {
            text->setText(nick.c_str());
            // Centres the name on the avatar's origin. The width depends on the text, so this
            // follows setText; a width of 80 gives x = -40.
            text->setPositionX(-text->getContentSize().width / 2.0f);
        }
        addChild(name, 1, tagClanCharacterName);
    }
    updateActivePlayerName();
    return true;
}

gfx::Color3B cClanPlayer::footholdColor(int colorIndex) {
    // Clamped before the lookup: 0 uses the first entry and 9 uses the sixth, so any index is in
    // range.
    return kFootholdColours[std::min(std::max(colorIndex, 1), 6) - 1];
}

CCQ7CharacterToken* cClanPlayer::getToken() const {
    return dynamic_cast<CCQ7CharacterToken*>(getChildByTag(tagClanCharacterToken));
}

// A UID of 0 never counts as the player's own, even when MyUID() is 0 too.
bool cClanPlayer::isMine() const { return m_userUID != 0 && m_userUID == MyUID(); }

void cClanPlayer::changeFootHoldColor(int colorIndex) {
    CCQ7CharacterToken* token = getToken();
    // Without a token the index is not remembered, so the same colour can still be applied once a
    // token exists.
    if (!token || colorIndex == m_footholdColor) return;
    if (CCQ7Sprite* prop = token->getPropSpr()) {
        if (XOverrideInfo* info = prop->aniGetOverrideTrackInfo(prop->aniGetTrackNo("tcv"))) {
            const gfx::Color3B c = footholdColor(colorIndex);
            // The flag is added with OR, which keeps other overrides already set on this track.
            info->flags |= XOVERRIDE_COLOR;
            info->color = Q7ColorB(c.r, c.g, c.b, 255);
        }
    }
    m_footholdColor = colorIndex;
}

void cClanPlayer::setActivePlayerName(bool show) {
    auto* name = dynamic_cast<CCQ7UILayer*>(getChildByTag(tagClanCharacterName));
    if (gfx::Node* text = name ? name->getControl("<text>user_name") : nullptr) text->setVisible(show);
}

void cClanPlayer::updateActivePlayerName() {
    cOption* option = Options();
    if (!option) return;
    // The player's own name and the names of others follow separate options.
    setActivePlayerName(isMine() ? option->getClanHomeActivePlayerName() : option->getClanHomeActiveOtherPlayerName());
}

// Scales the token's sprite and prop rather than the avatar node, so the name above keeps its size
// at every depth.
void cClanPlayer::setCharacterScale(float scale) {
    CCQ7CharacterToken* token = getToken();
    if (!token) return;
    if (CCQ7SpriteACT* sprite = token->getTokenSpr()) sprite->setScale(scale);
    if (CCQ7Sprite* prop = token->getPropSpr()) prop->setScale(scale);
}

void cClanPlayer::playAnimation(int multiScene) {
    CCQ7CharacterToken* token = getToken();
    CCQ7SpriteACT* sprite = token ? token->getTokenSpr() : nullptr;
    if (!sprite) return;
    sprite->setRepeatCount(0);
    sprite->setMultiScene(multiScene, true);
}

float cClanPlayer::getScaleByDistance(float y) {
    cClanHomeScene* home = cClanHomeScene::getShown();
    if (!home) return 1.0f;
    const float front = static_cast<float>(FamilyOption(OPT_FAMILY_Home_Player_Front_Max_Scale)) / 100.0f;
    const float rear = static_cast<float>(FamilyOption(OPT_FAMILY_Home_Player_Rear_Min_Scale)) / 100.0f;
    const float distance = static_cast<float>(FamilyOption(OPT_FAMILY_Home_Floor_Distance_Y));
    // Avoids the division by zero below; every avatar then has the front scale.
    if (distance == 0.0f) return front;
    // Linear from front to rear and not clamped outside the floor. With front 1.0, rear 0.6, floor
    // offset 100 and distance 400, y = 100 gives 1.0, y = 300 gives 0.8 and y = 500 gives 0.6.
    return front - (front - rear) * (y - static_cast<float>(home->getFloorOffset())) / distance;
}

void cClanPlayer::adjustScaleByDistance(float y) { setCharacterScale(getScaleByDistance(y)); }

void cClanPlayer::updatePosition(const gfx::Vec2& p) {
    setPosition(p);
    // A lower avatar gets a higher order and is drawn in front: with a window height of 720, y =
    // 100 gives 620 and y = 300 gives 420.
    if (gfx::Node* parent = getParent()) parent->reorderChild(this, static_cast<int>(WindowHeight() - p.y));
    adjustScaleByDistance(p.y);
}

// Adds up whichever parts exist: the scaled top mark of the sprite and half of the prop's height.
// Without a token it is 0.
float cClanPlayer::getCharacterHeight() const {
    CCQ7CharacterToken* token = getToken();
    if (!token) return 0.0f;
    float height = 0.0f;
    if (CCQ7SpriteACT* sprite = token->getTokenSpr()) {
        if (const XSCRIPT_DATA* top = sprite->getScriptInfo("playerObj", "<linkBound>top"))
            height += static_cast<float>(top->top) * sprite->getScaleY();
    }
    if (CCQ7Sprite* prop = token->getPropSpr()) height += prop->getBoundingBox().size.height * prop->getScaleY() * 0.5f;
    return height;
}

// --- floor ---

cClanHomeBackground* cClanHomeBackground::node() {
    return gfx::init_autorelease(new cClanHomeBackground(), [](cClanHomeBackground* made) { return made->init(); });
}

bool cClanHomeBackground::init() {
    // The layout's build runs init again: that inner call is the base's.
    if (m_building) return CCQ7UILayerEx::init();
    m_building = true;
    const bool built = initWithMultiSceneOfFile(kFile, "home_bg");
    m_building = false;
    if (!built) return false;
    setTouchEnabled(true);
    cLayout::addPositionByAnchor(this, cLayout::eVerticalAnchor_Center);
    return true;
}

// This offset links table and screen coordinates: it is added to the area's corners for the hit
// test and taken off the tap before it is sent. Both uses must keep the same value.
int cClanHomeBackground::getBackgroundPaddingY() const {
    gfx::Node* area = getControl("<layer>area");
    if (!area) return 0;
    const gfx::Node* root = getParent() ? this : area;
    return static_cast<int>(root->convertToWorldSpace(area->getPosition()).y);
}

// Even-odd test: a ray runs from the point to the right, and each edge it crosses flips the
// result. For a square from 0 to 100 and the point (50, 50), only the right edge lies beyond it,
// so one flip gives true.
bool cClanHomeBackground::isPointInPolygon(const std::vector<_stFAMILY_MOVE_AREA>& corners, float offset,
                                           const gfx::Vec2& p) {
    bool inside = false;
    const size_t n = corners.size();
    // With no corners j wraps round, but the loop body never runs and the result is false.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const float yi = static_cast<float>(corners[i].posY) + offset;
        const float yj = static_cast<float>(corners[j].posY) + offset;
        // Passes only edges with one end above the point and one not, so horizontal edges are
        // skipped and yj - yi below is never 0.
        if ((yj > p.y) == (yi > p.y)) continue;
        const float xi = static_cast<float>(corners[i].posX), xj = static_cast<float>(corners[j].posX);
        const float x = (xj - xi) * (p.y - yi) / (yj - yi) + xi;
        if (p.x < x) inside = !inside;
    }
    return inside;
}

bool cClanHomeBackground::isPointInMovementArea(const gfx::Vec2& p) const {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!tables) return false;
    return isPointInPolygon(tables->GetFamilyMoveArea(), static_cast<float>(getBackgroundPaddingY()), p);
}

bool cClanHomeBackground::onTouchBegan(gfx::Touch* touch, gfx::Event*) {
    cClanHomeScene* home = cClanHomeScene::getShown();
    if (!touch || !home) return false;
    return handleTap(home->convertToNodeSpace(touch->getLocation()));
}

bool cClanHomeBackground::handleTap(const gfx::Vec2& p) {
    cClanHomeScene* home = cClanHomeScene::getShown();
    cClanManager* clans = cSingleton<cClanManager>::getInstance();
    // Taps count only in the home of the player's own clan and while no earlier move is pending.
    if (!home || !clans || !clans->isMyFamily(home->getHomeFamID()) || !m_moveReady) return false;
    if (!isPointInMovementArea(p)) {
        playBlockMovementEffect(p);
        return false;
    }
    if (!(p.x > 0.0f && p.y > 0.0f)) return false;
    cClanPlayer* me = home->getPlayerByUID(MyUID());
    // The tap is still taken when the player has no avatar here, but no move is sent.
    if (!me) return true;
    const gfx::Vec2 at = me->getPosition();
    // A tap at or within the dead zone around the avatar sends nothing, so it does not start the
    // wait for the next move.
    if (std::hypot(at.x - p.x, at.y - p.y) > kMoveDeadZone) {
        playMoveArrivalEffect(p, false);
        playMovementEffect(p);
    }
    return true;
}

// Sends the move request and plays no effect itself. Moves are locked before sending, and the
// avatar's position is not touched here. A tap at y = 350 with a padding of 50 is sent as 300.
void cClanHomeBackground::playMoveArrivalEffect(const gfx::Vec2& p, bool) {
    setMoveReady(false);
    if (cNet* net = cSingleton<cNet>::getInstance())
        net->SendCS_FAM_HOME_MOVE(static_cast<int>(p.x), static_cast<int>(p.y - static_cast<float>(getBackgroundPaddingY())));
}

void cClanHomeBackground::setMoveReady(bool ready) {
    m_moveReady = ready;
    // The old timeout is dropped first, or it could end a newer lock too early. The new one
    // reopens moving even if setMoveReady(true) is never called.
    unschedule(kMoveReadyKey);
    if (!ready) scheduleOnce([this](float) { m_moveReady = true; }, cClanHomeScene::kMoveReadyTimeout, kMoveReadyKey);
}

void cClanHomeBackground::playTapEffect(const char* scene, int tag, const gfx::Vec2& p) {
    cClanHomeScene* home = cClanHomeScene::getShown();
    gfx::Node* layer = home ? home->getBackgroundLayer() : nullptr;
    if (!layer) return;
    // One effect per tag: a quick second tap replaces the first, while accepted and refused taps
    // use different tags and do not replace each other.
    layer->removeChildByTag(tag, true);
    CCQ7Sprite* effect = CCQ7Sprite::spriteMultiSceneWithFile(kFile, scene);
    if (!effect) return;
    effect->setPosition(p);
    effect->setRepeatCount(1);
    // Set before playAnimation, so the end of the single run removes the sprite from the layer.
    effect->setPlayEndCallback([](CCQ7Sprite* s) { s->removeFromParentAndCleanup(true); });
    layer->addChild(effect, 1000, tag);
    effect->playAnimation();
}

void cClanHomeBackground::playMovementEffect(const gfx::Vec2& p) { playTapEffect("move_eft", kTapEffectTag, p); }

void cClanHomeBackground::playBlockMovementEffect(const gfx::Vec2& p) {
    playTapEffect("No_move_eft", kRefusedEffectTag, p);
}
