// @file cUtil: the character token on its pedestal, the in-game name plate, profile photos, chance-card names and
// the small arrow animations.
#include <algorithm>
#include <string>
#include <vector>

#include "core/IClanServices.h"
#include "core/IInGameServices.h"
#include "core/IPlatformServices.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/Sprite.h"
#include "text/SaturatingMath.h"
#include "ui/cProfileScene.h"
#include "net/CUrlImageLayer.h"
#include "text/RandomValue.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

using namespace utiltables;

// Builds character tokens, name plates, profile photos and arrow animations and hangs them into UI
// nodes. The add methods find the player, item or friend data, getCharacterToken assembles the
// token from a base, a character sprite and a pedestal, and the result is scaled or centred in the
// given layer. A missing layer, row or sprite ends a call early, mostly with null. Tags link
// separate calls: kTokenTag lets a new token replace the old one, and the caller's tag lets
// updateAniArrow find the arrow that setAniArrow made.
const int kTokenTag = 600;
const char* const kImageFile = "spr/image.q7spr";

/// Pedestal colours of the "tcv" track by prop type - 1 (prop type 0 takes the first).
const gfx::Color3B kPropColours[] = {{230, 66, 49}, {40, 120, 255}, {255, 215, 0},
                                     {118, 219, 49}, {245, 95, 210}, {70, 255, 255}};
/// Name-plate colours by player colour.
const gfx::Color3B kNamePlateColours[] = {{255, 145, 150}, {158, 200, 255}, {255, 230, 148},
                                          {148, 255, 148}, {255, 184, 228}, {144, 230, 255}};

cGlobal* Global() { return cSingleton<cGlobal>::getInstance(); }

int CurrentSceneId() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? static_cast<int>(scenes->getCurSceneID()) : 0;
}

/// The character type of a card item; 0 without its row.
int CharacterTypeOf(int itemId) {
    cTarnelItemManager* items = Items();
    const _ITEM_INFO* row = items ? items->GetItemInfo(itemId) : nullptr;
    return row ? row->characterType : 0;
}

/// The control of an extended UI layer or popup; null for any other node.
gfx::Node* ExtendedControl(gfx::Node* node, const char* name) {
    // Callers may pass any node and any name: a null name or another node type gives null instead
    // of a failed cast.
    if (!name) return nullptr;
    if (auto* layer = dynamic_cast<CCQ7UILayerEx*>(node)) return layer->getControl(name);
    if (auto* popup = dynamic_cast<CCQ7PopupEx*>(node)) return popup->getControl(name);
    return nullptr;
}

/// A new photo layer of the layer's size with anchor and position (0, 0).
CUrlImageLayer* PhotoLayer(gfx::Node* layer) {
    CUrlImageLayer* photo = CUrlImageLayer::create();
    if (!photo) return nullptr;
    const gfx::Size& size = layer->getContentSize();
    photo->setTargetSize(size.width, size.height);
    photo->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    photo->setPosition(0.0f, 0.0f);
    return photo;
}

/// Scales the node along x and y separately so that `bounds` covers `target`.
void Stretch(gfx::Node* node, const gfx::Size& bounds, const gfx::Size& target) {
    // Width and height are scaled independently, so the picture may be distorted: bounds of 50 x
    // 40 in a target of 100 x 40 give scales 2 and 1. A zero bound would divide by zero, so that
    // axis keeps its scale.
    if (bounds.width != 0.0f) node->setScaleX(target.width / bounds.width);
    if (bounds.height != 0.0f) node->setScaleY(target.height / bounds.height);
}

}  // namespace

// --- the character token ---

CCQ7CharacterToken* cUtil::getCharacterToken(int characterType, int level, int rank, int64_t score, int tokenType,
                                             int propType, const char* scene, bool flag) {
    // Token type 0 stands on the lobby base, every other type on the normal one.
    const char* base = tokenType != 0 ? "charspr/Base.q7spr" : "charspr/Base_lobby.q7spr";
    CCQ7CharacterToken* token = nullptr;
    if (CurrentSceneId() == SCENE_LOBBY) {
        static const char* const kProps[] = {"Prop", "Prop2", "Prop3"};
        // In the lobby one of three base scenes is drawn at random, so repeated calls can look
        // different.
        token = CCQ7CharacterToken::simpleUI(base, kProps[RANDOM_VALUE::generate(0, 2)]);
    }
    // Reached outside the lobby, and also when the drawn scene could not be made.
    if (!token) token = CCQ7CharacterToken::simpleUI(base, "Prop");
    if (!token) return nullptr;
    token->setChildSlot(tokenType == 0);
    // A token without a character sprite is still returned. For token type 1 the caller's flag is
    // ignored and false is passed.
    if (CCQ7SpriteACT* sprite = getCharacterTokenSprite(tokenType, characterType, level, scene ? scene : ""))
        token->addTokenSpr(sprite, true, tokenType == 1 ? false : flag);
    const std::string board = getCharacterBoardMultiSceneName(rank, score, level);
    if (CCQ7Sprite* pedestal = CCQ7Sprite::spriteMultiSceneWithFile(base, board.c_str())) {
        // Prop types count from 1 and the table from 0: types 0 and 1 both give index 0, type 6
        // gives index 5, the last. Type 7 fails the range check below, and the pedestal keeps its
        // own colour.
        const int colour = std::max(propType, 1) - 1;
        if (tokenType == 1 && colour < static_cast<int>(sizeof(kPropColours) / sizeof(kPropColours[0]))) {
            if (XOverrideInfo* info = pedestal->aniGetOverrideTrackInfo(pedestal->aniGetTrackNo("tcv"))) {
                // The colour flag is added with OR so that other overrides on the track stay in
                // force.
                info->flags |= XOVERRIDE_COLOR;
                info->color = Q7ColorB(kPropColours[colour].r, kPropColours[colour].g, kPropColours[colour].b, 255);
            }
        }
        token->addPropSpr(pedestal);
    }
    // The token is handed out with its animation stopped; a caller that wants movement has to
    // start it.
    token->stopAnimation();
    return token;
}

CCQ7CharacterToken* cUtil::addCharacterToken(gfx::Node* layer, int itemId, int level, int rank, int64_t score, bool fit,
                                             int tokenType, int propType, const char* scene) {
    if (!layer) return nullptr;
    // The old token goes before anything is checked, so a call with an unknown item leaves the
    // layer without a token.
    layer->removeChildByTag(kTokenTag, true);
    cTarnelItemManager* items = Items();
    if (!items || !items->GetItemInfo(itemId)) return nullptr;
    CCQ7CharacterToken* token =
        getCharacterToken(CharacterTypeOf(itemId), level, rank, score, tokenType, propType, scene, fit);
    if (!token) return nullptr;
    // Size and position are applied to the token's UI node where it has one, otherwise to the
    // token itself; the token is what gets added to the layer.
    gfx::Node* root = token->getUINode() ? token->getUINode() : token;
    const gfx::Size& size = layer->getContentSize();
    if (fit) {
        const gfx::Size& content = root->getContentSize();
        // One scale for both axes keeps the proportions, and the smaller ratio keeps all of the
        // token inside: content of 100 x 100 in a layer of 200 x 150 gets 1.5. Empty content keeps
        // its scale, which avoids a division by zero.
        if (content.width != 0.0f && content.height != 0.0f)
            root->setScale(std::min(size.width / content.width, size.height / content.height));
        root->setPosition(size.width / 2.0f, size.height / 2.0f);
    } else {
        // Without fitting, only x is centred; y and the scale stay as they were made.
        root->setPositionX(size.width / 2.0f);
    }
    layer->addChild(token, 0, kTokenTag);
    return token;
}

CCQ7CharacterToken* cUtil::addInGameCharacterToken(gfx::Node* layer, int seat, int level) {
    if (seat < 0 || seat > 3) return nullptr;
    cRoom* room = cSingleton<cRoom>::getInstance();
    cPlayer* player = room ? room->GetPlayerInfo(seat) : nullptr;
    if (!player) return nullptr;
    const USERINFO& user = player->UI;
    // The 1 added to the player colour is taken off again in getCharacterToken: colour 2 becomes
    // prop type 3 and picks index 2 of kPropColours.
    return addCharacterToken(layer, user.stCharInfo.itemInfoUID, level, user.totUserRankThisWeek, user.weekRankScore,
                             false, 1, player->GetPlayerColor() + 1, "Idle");
}

CCQ7CharacterToken* cUtil::getInGameCharacterToken(const USERINFO* userInfo, int seat, const char* scene) {
    if (!userInfo) return nullptr;
    // Unlike addInGameCharacterToken, this takes the pedestal colour from the seat, so seat 0
    // gives prop type 1 and the first colour. The token is not attached to a node; that is left to
    // the caller.
    return getCharacterToken(CharacterTypeOf(userInfo->stCharInfo.itemInfoUID), userInfo->stCharInfo.nUpgradeLevel,
                             userInfo->totUserRankThisWeek, userInfo->weekRankScore, 1, SaturatingAdd32(seat, 1), scene, true);
}

void cUtil::AddGameUINameWindow(gfx::Node* layer, const char* file, int seat) {
    if (!layer || !file) return;
    cRoom* room = cSingleton<cRoom>::getInstance();
    cPlayer* player = room ? room->GetPlayerInfo(seat) : nullptr;
    // A seat without a valid user uid gets no name plate.
    if (!player || player->UI.userUID <= 0) return;
    CCQ7UILayerEx* ui = CCQ7UILayerEx::createGameUI(file, "Name");
    if (!ui) return;
    if (auto* name = dynamic_cast<CCQ7Font*>(ui->getControl("<text>Name"))) {
        // The text set in the layout is itself a string table key; the looked-up text holds the
        // place for the name.
        Q7String text = cSingleton<cStringTable>::sharedClass()->getText(name->getText().c_str());
        text.Replace("##USERNAME##", player->UI.nickName().c_str());
        name->setText(text.c_str());
        const int colour = player->GetPlayerColor();
        // The colour indexes the table directly, without the shift used for prop types; outside 0
        // to 5 the layout's own text colour stays.
        if (colour >= 0 && colour < static_cast<int>(sizeof(kNamePlateColours) / sizeof(kNamePlateColours[0]))) {
            const gfx::Color3B& rgb = kNamePlateColours[colour];
            name->setTextColor(gfx::Color4B(rgb.r, rgb.g, rgb.b, 255));
        }
    }
    if (gfx::Node* card = ui->getControl("<layer>card")) InGameServices().addCharacterCard(card, player->UI.stCharInfo);
    // The name is used twice: for the control in the layout and for the scene in the same file
    // that is played in it.
    if (gfx::Node* dots = ui->getControl("<layer>DotAnimation"))
        if (CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file, "DotAnimation")) {
            const gfx::Size& size = dots->getContentSize();
            sprite->setPosition(size.width / 2.0f, size.height / 2.0f);
            playSpriteAnimationToLoop(dots, sprite);
        }
    layer->addChild(ui);
}

// --- photos ---

CUrlImageLayer* cUtil::AddUserPhoto(gfx::Node* layer, const char* owner, const char* url) {
    if (!layer) return nullptr;
    CUrlImageLayer* photo = PhotoLayer(layer);
    if (!photo) return nullptr;
    layer->addChild(photo);
    // The photo is already a child of the layer when its image is requested, and null strings are
    // passed on as empty ones.
    photo->setImageUrl(owner ? owner : "", url ? url : "");
    return photo;
}

gfx::Node* cUtil::AddMailUserPhoto(gfx::Node* layer, cFriendInfo* friendInfo) {
    if (!layer) return nullptr;
    if (friendInfo) {
        CUrlImageLayer* photo = PhotoLayer(layer);
        if (!photo) return nullptr;
        photo->setImageUrl(friendInfo->getSnsUID(), friendInfo->getPictureSmall());
        layer->addChild(photo);
        return photo;
    }
    // Without a friend entry the mail shows a fixed sprite, stretched to the layer if its bounds
    // can be read.
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile("spr/lobby_gift.q7spr", "katrina");
    if (!sprite) return nullptr;
    gfx::Rect bounds;
    if (sprite->aniGetBoundingRect(bounds, true)) Stretch(sprite, bounds.size, layer->getContentSize());
    layer->addChild(sprite);
    return sprite;
}

gfx::Node* cUtil::AddMailUserPhotoWithInt64(gfx::Node* layer, int64_t uid) {
    cGlobal* global = Global();
    // A uid that is no friend gives null here and so leads to the fixed sprite of
    // AddMailUserPhoto.
    return AddMailUserPhoto(layer, global ? global->GetFriendInfo(uid) : nullptr);
}

gfx::Node* cUtil::AddMailUserPhotoWithString(gfx::Node* layer, int64_t uid) {
    // A uid of 0 or less adds nothing at all, whereas AddMailUserPhotoWithInt64 would go on to the
    // lookup and its fallback.
    if (uid <= 0) return nullptr;
    return AddMailUserPhotoWithInt64(layer, uid);
}

gfx::Node* cUtil::SetProfileForFriendInvite(gfx::Node* layer, bool ignored) {
    (void)ignored;
    cGlobal* global = Global();
    if (!layer || !global) return nullptr;
    const int64_t uid = global->getFriendInviteUID();
    // The inviter is looked for among the friends, the mutual bookmarks, the nearby invites and
    // the clan members, in this order; each lookup runs only if the earlier ones failed.
    bool known = global->GetFriendInfo(uid) != nullptr;
    if (!known) {
        cBookMarkFriendInfo* bookmark = global->getBookMarkFriendInfo(uid);
        known = bookmark && bookmark->getInfo()->friendType == 4;
    }
    if (!known) {
        known = PlatformServices().nearbyInvite(uid) != nullptr;
    }
    if (!known) {
        known = ClanServices().getMember(uid) != nullptr;
    }
    const gfx::Size& size = layer->getContentSize();
    gfx::Node* shown = nullptr;
    if (known) {
        // The default picture is for unknown uids only: if the profile of a known uid cannot be
        // created, nothing is added and null is returned.
        shown = cProfileScene::createWithUserUID(uid, size);
    } else if (gfx::Sprite* picture = CUrlImageLayer::spriteFromFile("DefaultPictureBlue.png")) {
        picture->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
        // In a layer without a positive size the picture keeps its own size, since stretching
        // would shrink it to nothing.
        if (size.width > 0.0f && size.height > 0.0f) Stretch(picture, picture->getContentSize(), size);
        shown = picture;
    }
    if (shown) layer->addChild(shown);
    return shown;
}

// --- chance cards and arrows ---

std::string cUtil::getChanceCardName(int type) {
    const char* key = nullptr;
    switch (type) {
    case 7: {
        cGlobal* global = cSingleton<cGlobal>::getInstance();
        // The name of card type 7 depends on the current map, so it is asked for on each call; the
        // other types have a fixed text key, and unknown types give an empty string.
        return global ? global->getMapEscapeIslandCardString(CurrentMapKind()) : std::string();
    }
    case 16: key = "s1892"; break;
    case 17: key = "s1893"; break;
    case 20: key = "s1894"; break;
    default: return std::string();
    }
    return cSingleton<cStringTable>::sharedClass()->getText(key).c_str();
}

void cUtil::setAniArrow(gfx::Node* node, const char* layerName, const char* scene, int tag) {
    gfx::Node* control = ExtendedControl(node, layerName);
    if (!control || !scene) return;
    CCQ7Sprite* arrow = CCQ7Sprite::spriteMultiSceneWithFile(kImageFile, scene);
    if (!arrow) return;
    const gfx::Size& size = control->getContentSize();
    gfx::Rect bounds;
    if (arrow->aniGetBoundingRect(bounds, true)) Stretch(arrow, bounds.size, size);
    // The sprite's own offset is kept and moved to the middle of the control: an offset of 5 in a
    // control 100 wide gives x = 55.
    arrow->setPosition(arrow->getPositionX() + size.width / 2.0f, arrow->getPositionY() + size.height / 2.0f);
    // The arrow waits unseen until updateAniArrow is called with the same tag.
    arrow->setVisible(false);
    control->addChild(arrow, 0, tag);
}

void cUtil::updateAniArrow(gfx::Node* node, const char* buttonName, const char* layerName, gfx::FiniteTimeAction* action,
                           float delay, int tag) {
    gfx::Node* button = ExtendedControl(node, buttonName);
    gfx::Node* control = ExtendedControl(node, layerName);
    if (!button) return;
    // Nothing in this method shows the button again, so that is up to the given action. The button
    // is hidden even when there is no arrow.
    button->setVisible(false);
    auto* arrow = control ? dynamic_cast<CCQ7Sprite*>(control->getChildByTag(tag)) : nullptr;
    if (arrow) {
        arrow->setVisible(true);
        arrow->stopAnimation();
        // Rewinding makes a repeated call play from the start instead of from where the last run
        // was stopped.
        arrow->aniSetCurrentTime(0.0f);
        // The speed is set a little below an exact fit, so the animation has not quite ended when
        // the delay is over: a length of 3 with a delay of 2 gives 1.5 - 0.2 = 1.3. A delay of 0
        // would divide by zero and leaves the speed alone.
        if (delay > 0.0f) arrow->aniSetSpeed(arrow->aniGetLength() / delay - 0.2f);
        arrow->playAnimation();
    }
    // The callback runs later and the arrow may have been removed from its control by then; this
    // reference keeps it alive until the sequence is gone.
    gfx::RefPtr<CCQ7Sprite> held(arrow);
    std::vector<gfx::FiniteTimeAction*> steps;
    // Order matters: the wait, then the caller's action, then hiding the arrow, which therefore
    // stays visible while the action runs.
    steps.push_back(gfx::DelayTime::create(delay));
    if (action) steps.push_back(action);
    steps.push_back(gfx::CallFunc::create([held]() {
        if (held) held->setVisible(false);
    }));
    button->runAction(gfx::Sequence::create(steps));
}
