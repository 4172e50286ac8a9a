// @file The lobby's player display: the lobby layer, token, dice, rank button, VIP marks and buff ticker.
#include "lobby/cLobbyScene.h"
#include "host/engine/Director.h"
#include "platform/cRecordStatusWidget.h"
#include "platform/replayKitWrapper.h"
#include "shop/cRewardFreeBoxLayer.h"

#include <cstring>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/UserBuffInfo.h"
#include "data/cCardTarnelItem.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/Director.h"
#include "host/engine/UserDefault.h"
#include "net/cNet.h"
#include "text/SkillClientHelpers.h"
#include "rules/TarnelItemManager.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_shop.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7Font.h"
#include "ui/Q7String.h"
#include "ui/cQ7UiLayer.h"
#include "ui/cSimpleBalloon.h"

namespace {

// The tag marks the entry action on the token's slot, so that setPlayerToken can see one is still
// running and does not start another.
constexpr int kTagEntryAction = 1001;
// Found on the rank button while it slides in; setPlayerInfo does nothing during that time.
constexpr int kTagRankSlide = 105;
// Either ticket makes the player a VIP. The first shows icon01 and the second icon02 in
// setVIPIcon.
constexpr int kVipTicketFirst = 100003;
constexpr int kVipTicketSecond = 100004;
// The client option with this number holds the lowest level for the free box; the play bonus gauge
// uses the same limit.
constexpr int kFreeBoxOption = 57;
// The same key must be used to schedule and to unschedule, otherwise the timer would keep firing.
constexpr const char* kShowBuffKey = "ScheduleShowUserBuffInfo";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cNet* net() { return cSingleton<cNet>::sharedClass(); }

std::string tableText(const char* key) {
    return std::string(cSingleton<cStringTable>::sharedClass()->getText(key).c_str());
}

// Needs both a held ticket and one of the two ids; a null player is simply no VIP. A true result
// therefore also tells the caller that the pointer can be used.
bool isVip(const cPlayer* me) {
    if (!me || !me->hasDiaTicket()) return false;
    const int ticket = me->getDiaTicketItemUid();
    return ticket == kVipTicketFirst || ticket == kVipTicketSecond;
}

/// The player's level reaches the free-box client option.
bool freeBoxOpen(cPlayer* me) {
    cDataFileManager* data = cSingleton<cDataFileManager>::sharedClass();
    return me && data && me->GetLevel() >= data->getClientOption(kFreeBoxOption);
}

}  // namespace

void cLobbyScene::buildLobbyPlayer() {
    cQ7UiLayer* layer = cQ7UiLayer::create();
    // On failure m_pPlayerUI is not set here. The methods that use the layer test that pointer
    // first and do nothing without it.
    if (!layer || !layer->initWithMultiSceneOfFile("spr/lobby.q7spr", "Lobby_frame1")) return;
    addChild(layer, 1, kTagLobbyLayer);
    // Must be set before the free box and recording parts are added below, because both find their
    // place through this member.
    m_pPlayerUI = layer;
    layer->setCommandTarget(this, &cLobbyScene::OnCommand);
    // The button starts hidden, and setPlayerInfo relies on that: it slides the button in only
    // while it is not visible.
    if (gfx::Node* rank = layer->getControl("<btn>rank")) rank->setVisible(false);
    cPlayer* me = global()->GetMyPlayerInfo();
    if (layer->getControl("<layer>freebox") && freeBoxOpen(me)) addFreeBoxLayer();
    if (layer->getControl("<layer>recording")) addRecordStatusWidget();
    const bool vip = isVip(me);
    for (const char* name : {"<layer>front_ef", "<layer>back_ef"}) {
        if (gfx::Node* effect = layer->getControl(name)) effect->setVisible(vip);
    }
}

void cLobbyScene::setLobbyPlayer() {
    if (!m_pPlayerUI) return;
    // The dice are hidden first and shown again by setPlayerDice from within setPlayerToken. If
    // the player, the character's row or the slot is missing, they stay hidden.
    setVisibleDice(false);
    setPlayerToken();
    setPlayerInfo();
}

// Builds the character token, or keeps the present one if it still fits, and brings back the dice
// that setLobbyPlayer has hidden. A newly built token may also get an entry action, chosen by the
// scene the player came from.
void cLobbyScene::setPlayerToken() {
    cGlobal* g = global();
    cPlayer* me = g->GetMyPlayerInfo();
    if (!me || !m_pPlayerUI) return;
    const int characterId = me->UI.stCharInfo.itemInfoUID;
    if (!g->GetItemInfo(characterId)) return;
    gfx::Node* slot = m_pPlayerUI->getControl("<layer>token");
    if (!slot) return;
    const int allRank = g->getMyCurrentAllRank();
    const int64_t rankPoint = me->UI.weekRankScore;
    const int skinId = 0;  // the user record carries no skin of its own
    const int rankTier = cUtil::GetMyGrade_AllRankRewardInfo();
    // With a token in place the dice are redrawn in any case, but the token is rebuilt only if the
    // character, skin or rank tier differs. A change in rank points within the same tier keeps it.
    if (dynamic_cast<CCQ7CharacterToken*>(slot->getChildByTag(kTagToken))) {
        setPlayerDice();
        if (m_displayTokenInfo.isSame(characterId, skinId, rankTier)) return;
    }
    // Stored before the token is created. A failed creation does not block a later try, since the
    // emptied slot then has no token and the comparison above is not reached.
    m_displayTokenInfo.set(characterId, skinId, rankTier, rankPoint);
    slot->removeAllChildrenWithCleanup(true);
    CCQ7CharacterToken* token =
        cUtil::addCharacterToken(slot, characterId, skinId, allRank, rankPoint, false, 0, 0, "Idle");
    if (!token) {
        setPlayerDice();
        return;
    }
    if (slot->getActionByTag(kTagEntryAction)) return;
    const SCENE previous = cSingleton<cSceneManager>::sharedClass()->getPrevSceneID();
    gfx::Action* entry = nullptr;
    // After character creation the token starts transparent. After 1.0 second the dice appear and
    // its opacity is restored, the slot fades in for 0.3 seconds, and the animation starts at
    // about 1.3 seconds.
    if (previous == SCENE_CHARCREATE) {
        token->setOpacityChild(0);
        entry = gfx::Sequence::create(gfx::DelayTime::create(1.0f), gfx::CallFunc::create([this] { setPlayerDice(); }),
                                      gfx::CallFunc::create([token] { token->setOpacityChild(255); }),
                                      gfx::FadeIn::create(0.3f),
                                      gfx::CallFunc::create([this] { playTokenAnimation(); }));
    } else if (previous == SCENE_LOGIN) {
        // After a login the token and dice are visible at once; just the animation waits for one
        // second.
        setPlayerDice();
        entry = gfx::Sequence::create(gfx::DelayTime::create(1.0f),
                                      gfx::CallFunc::create([this] { playTokenAnimation(); }));
    } else {
        // Coming from any other scene there is no entry action, so the dice have to be shown here.
        setPlayerDice();
    }
    if (entry) {
        // Without this tag the check for a running entry action would not find it.
        entry->setTag(kTagEntryAction);
        slot->runAction(entry);
    }
}

void cLobbyScene::setPlayerDice() {
    if (!m_pPlayerUI) return;
    // Shows all three dice controls first; the level label is decided again at the end, so this
    // call cannot be moved below it.
    setVisibleDice(true);
    cGlobal* g = global();
    cPlayer* me = g->GetMyPlayerInfo();
    gfx::Node* diceLayer = m_pPlayerUI->getControl("<layer>Dice");
    if (!me || !diceLayer) return;
    // The child is removed before the row is looked up, so equipped dice without a row leave no
    // old icon behind.
    diceLayer->removeChildByTag(103, true);
    const _ITEM_INFO* row = g->GetItemInfo(me->UI.stCharInfo.EquipDiceItemInfoUID);
    if (row) {
        // The name field is read up to 64 bytes at most. A name that fills it without a
        // terminating zero is cut there and not read past.
        const std::string file = std::string("spr/") + std::string(row->imageFileName, strnlen(row->imageFileName, 64));
        const std::string scene(row->imageSceneName, strnlen(row->imageSceneName, 64));
        cUtil::AddItemIcon(diceLayer, file.c_str(), scene.c_str(), false, 0);
    }
    const int level = me->UI.stCharInfo.EquipDiceEnchantNum;
    if (auto* label = dynamic_cast<CCQ7Font*>(m_pPlayerUI->getControl("<_text>dice_lv"))) {
        Q7String text = cSingleton<cStringTable>::sharedClass()->getText("mgi2230");
        text.Replace("##DICELEVEL##", std::to_string(level).c_str());
        label->setText(text.c_str());
        // Level 0 hides the label, and any level from 1 shows it.
        label->setVisible(level >= 1);
    }
}

void cLobbyScene::setVisibleDice(bool visible) {
    if (!m_pPlayerUI) return;
    for (const char* name : {"<layer>Dice", "<_text>dice_lv", "<btn>dice"}) {
        if (gfx::Node* node = m_pPlayerUI->getControl(name)) node->setVisible(visible);
    }
}

// Slides the rank button in once the rank data is there, and refreshes the emblem and the points.
// It can be called repeatedly: a visible button is not moved again, while the figures are still
// updated.
void cLobbyScene::setPlayerInfo() {
    if (!m_pPlayerUI) return;
    gfx::Node* button = m_pPlayerUI->getControl("<btn>rank");
    gfx::Node* place = m_pPlayerUI->getControl("<layer>rankbtnposition");
    if (!button || !place) return;
    // While the slide runs the whole refresh is skipped, so new points appear with the first call
    // after it ends.
    if (button->getActionByTag(kTagRankSlide)) return;
    cDataFileManager* data = cSingleton<cDataFileManager>::sharedClass();
    // Menu entry 7 can switch the rank display off. If there is no data manager, the check is
    // passed over.
    if (data && !data->CheckUseMenuListData(7)) return;
    if (!m_pPlayerUI->getParent()) return;
    cGlobal* g = global();
    cPlayer* me = g->GetMyPlayerInfo();
    if (!me) return;
    // Making the button visible also closes this branch for later calls, so the slide plays once
    // per built layer unless something hides the button again.
    if (g->getIsGettingRankInfo() && !button->isVisible()) {
        button->setVisible(true);
        const float originX = gfx::Director::getInstance()->getVisibleOrigin().x;
        // The start is 400 units left of the visible area's edge, at the button's present height.
        button->setPosition(gfx::Vec2(originX - 400.0f, button->getPositionY()));
        const gfx::Size size = place->getContentSize();
        // The target is the place's position plus half its size: with x 100 and width 80 the
        // button ends at x 140.
        gfx::Action* slide = gfx::MoveTo::create(
            0.5f, gfx::Vec2(place->getPositionX() + size.width / 2, place->getPositionY() + size.height / 2));
        slide->setTag(kTagRankSlide);
        button->runAction(slide);
    }
    const int64_t rankPoint = me->UI.weekRankScore;
    if (gfx::Node* emblem = m_pPlayerUI->getControl("<_layer>emblem")) {
        cUtil::addRankEmblem(emblem, rankPoint, g->getMyCurrentAllRank());
    }
    if (auto* number = dynamic_cast<CCQ7Font*>(m_pPlayerUI->getControl("<_text>Rank_number"))) {
        number->setText(cUtil::NumToMoney(rankPoint, -1, "_").c_str());
    }
}

void cLobbyScene::setVIPIcon() {
    if (!m_pPlayerUI) return;
    gfx::Node* vipLayer = m_pPlayerUI->getControl("<layer>VIP");
    gfx::Node* vipButton = m_pPlayerUI->getControl("<btn>VIP");
    // The layer and the button are shown first as the state for players without a ticket; a VIP
    // then has the button replaced by the marks.
    if (vipLayer) vipLayer->setVisible(true);
    if (vipButton) vipButton->setVisible(true);
    cPlayer* me = global()->GetMyPlayerInfo();
    if (!isVip(me) || !vipLayer) return;
    if (vipButton) vipButton->setVisible(false);
    // The old marks are removed before new ones are added, so repeated calls do not stack them.
    vipLayer->removeChildByTag(kTagVipMarks, true);
    CCQ7UILayer* marks = CCQ7UILayer::simpleUI("spr/lobby.q7spr", "VIP");
    if (!marks) return;
    marks->setCommandTarget(this, &cLobbyScene::OnCommand);
    // isVip has already limited the ticket to the two ids, so not being the first means being the
    // second, and exactly one of the icons is chosen.
    const bool first = me->getDiaTicketItemUid() == kVipTicketFirst;
    if (gfx::Node* icon1 = marks->getControl("<_scene>icon01")) icon1->setVisible(first);
    if (gfx::Node* icon2 = marks->getControl("<_scene>icon02")) icon2->setVisible(!first);
    vipLayer->addChild(marks, 0, kTagVipMarks);
}

// Passes null if the player layer is missing; the called method then returns without showing
// anything.
void cLobbyScene::showVIPDescriptionBalloon() {
    setVIPDiscriptionBalloon(m_pPlayerUI ? m_pPlayerUI->getControl("<layer>VIP_balloon") : nullptr, "spr/lobby.q7spr",
                             "VIP_balloon", 7);
}

void cLobbyScene::setVIPDiscriptionBalloon(gfx::Node* layer, const char* file, const char* scene, int direction) {
    if (!layer || !file || !scene) return;
    const std::string text = VIPDescriptionText();
    if (text.empty()) return;
    cSimpleBalloon* balloon = cSimpleBalloon::showWithNodeCustom(layer, text.c_str(), 607, file, scene, direction, 3, nullptr);
    // Moves the balloon up by half its own height, for example by 40 units for a height of 80. The
    // height is known only once the balloon has been created with its text.
    if (balloon) balloon->setPositionY(balloon->getPositionY() + balloon->getContentSize().height / 2);
}

// Builds the text line by line: the remaining ticket days come first, then one line for each
// benefit the ticket has. Without a player the result is empty, and the caller shows no balloon.
std::string cLobbyScene::VIPDescriptionText() {
    cGlobal* g = global();
    cPlayer* me = g->GetMyPlayerInfo();
    if (!me) return std::string();
    // Fetches the text for a key and puts the number in place of the tag; it returns its own
    // string, so the lines can be joined freely.
    auto line = [](const char* key, const char* tag, int64_t value) {
        Q7String text = cSingleton<cStringTable>::sharedClass()->getText(key);
        text.Replace(tag, std::to_string(value).c_str());
        return std::string(text.c_str());
    };
    std::string text = line("mg12019", "##TICKETDAY##", me->getDiaTicketRemainTimeDay());
    TarnelItemManager* items = g->GetTarnelItemManager();
    const _TICKET_GROW_DATA* grow = items ? items->get_ticket_grow(me->getDiaTicketItemUid(), 0) : nullptr;
    // A ticket without a growth row still gets the line with the remaining days.
    if (!grow) return text;
    if (grow->nBonusRPRate > 0) text += "\n" + line("mg12020", "##RankingBonus##", grow->nBonusRPRate);
    // The row stores the reduction and the text shows what is left: a rate of 30 gives 70. A rate
    // of 0 gives 100, which means no benefit, and the line is left out.
    if (const int diaOpen = 100 - grow->directOpenCUBESaleRate; diaOpen != 100)
        text += "\n" + line("mg12021", "##DiaOpen##", diaOpen);
    if (grow->nBannerStoreDiscount > 0)
        text += "\n" + line("mg14219", "##MysteryStore##", grow->nBannerStoreDiscount);
    int boosters = 0;
    // Counts the kinds of booster, not their amounts: the values 1, 0 and 3 give 2.
    for (const int32_t booster : {grow->nBoosterOddEven, grow->nBoosterPay, grow->nBoosterDouble})
        boosters += booster >= 1 ? 1 : 0;
    if (boosters > 0) text += "\n" + line("mg14220", "##BoosterItem##", boosters);
    return text;
}

// Makes the ticker text for one buff. An unlisted kind, a missing buff or a value of zero or less
// gives an empty string, so the caller can join the results without checks.
std::string cLobbyScene::MakeBuffString(const UserBuffInfo& info, int kind, int64_t serverTime) {
    const char* key = nullptr;
    switch (kind) {
    case 9: key = "gs1542"; break;
    case 8: key = "gs1543"; break;
    case 7: key = "gs1544"; break;
    case 10: key = "gs1545"; break;
    case 12: key = "gs1547"; break;
    default: return std::string();
    }
    const BuffInfo* buff = info.GetBuffInfo(kind);
    if (!buff || buff->value <= 0) return std::string();
    Q7String text = cSingleton<cStringTable>::sharedClass()->getText(key);
    // The stored value is divided by ten as an integer, dropping the remainder: 150 and 155 both
    // show 15.
    text.Replace("##BUFF_VALUE##", std::to_string(buff->value / 10).c_str());
    // A buff whose end time has been reached gets a fixed text, so the time difference is formed
    // only when it is positive.
    const std::string left =
        buff->endTime > serverTime ? STRINGUTIL::GetLeftTimeStr(SecondsUntil(buff->endTime, serverTime)) : tableText("gs1561");
    text.Replace("##BUFF_TIME##", left.c_str());
    std::string result = text.c_str();
    // The space separates this entry from the next one. The one left after the last entry is
    // trimmed in UpdateUserBuffInfo.
    if (!result.empty()) result += ' ';
    return result;
}

// Fills the ticker and starts one pass of the text. The pass ends by calling this method again, so
// values and remaining times are renewed each round. The cycle stops when no buff has text or when
// the ticker's nodes are not found.
void cLobbyScene::UpdateUserBuffInfo() {
    UserBuffInfo info;
    std::string line;
    if (GetUserBuffInfo(info)) {
        const int64_t now = global()->getServerTime();
        // The order of this list is the order in which the buffs appear in the ticker.
        for (int kind : {9, 8, 7, 10, 12}) line += MakeBuffString(info, kind, now);
    }
    const size_t first = line.find_first_not_of(' ');
    // An empty line or one made of spaces has no first character and becomes empty, which removes
    // the ticker below.
    line = first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(' ') - first + 1);
    if (line.empty()) {
        removeChildByTag(kTagBuffTicker, true);
        return;
    }
    gfx::Node* ticker = getChildByTag(kTagBuffTicker);
    // The text sits three levels deep, at 8982, then 8980, then 8981. These numbers must match
    // those used where the ticker is built, or the method returns without starting a pass.
    gfx::Node* clip = ticker ? ticker->getChildByTag(8982) : nullptr;
    gfx::Node* inner = clip ? clip->getChildByTag(8980) : nullptr;
    auto* font = inner ? dynamic_cast<CCQ7Font*>(inner->getChildByTag(8981)) : nullptr;
    if (!font) return;
    font->setPosition(gfx::Vec2(0, 0));
    font->setText(line.c_str());
    const float width = font->getContentSize().width * 1.05f;
    // Half the clip width plus half the text width puts the text just outside the clip on either
    // side. With a clip of 390 and a font width of 200, the width becomes 210 and the distance 195
    // + 105 = 300.
    const float half = buffInfoClippingSize.width / 2 + width / 2;
    const float startX = oriTxtPos.x + half;
    const float endX = oriTxtPos.x - half;
    // Stops the pass already running, so a call from outside does not leave two cycles on the same
    // text.
    font->stopAllActions();
    // The first move takes no time and puts the text at its start. The second runs at 50 units per
    // second whatever the length: from 300 to -300 it takes 12 seconds.
    font->runAction(gfx::Sequence::create(gfx::MoveTo::create(0.0f, gfx::Vec2(startX, oriTxtPos.y)),
                                          gfx::MoveTo::create((startX - endX) / 50.0f, gfx::Vec2(endX, oriTxtPos.y)),
                                          gfx::CallFunc::create([this] { UpdateUserBuffInfo(); })));
}

void cLobbyScene::ShowUserBuffInfo() { removeChildByTag(kTagBuffTicker, true); }

// Arranges for the buff ticker to be removed after the delay, by way of ScheduleShowUserBuffInfo.
void cLobbyScene::DelayedShowUserBuffInfo(float delay) {
    schedule([this](float dt) { ScheduleShowUserBuffInfo(dt); }, delay, kShowBuffKey);
}

void cLobbyScene::ScheduleShowUserBuffInfo(float) {
    // A scheduled call repeats at its interval, so it is cancelled on its first run to make it
    // happen once.
    unschedule(kShowBuffKey);
    ShowUserBuffInfo();
}

void cLobbyScene::ShowPlayBonusInfo() {
    // Both the place in the layout and the free box level are needed before the gauge is added.
    if (!m_pPlayerUI || !m_pPlayerUI->getControl("<layer>play_bonus")) return;
    if (!freeBoxOpen(global()->GetMyPlayerInfo())) return;
    addPlayBonusGauge();
}

void cLobbyScene::updateRecordStatus(int state) {
    cCallTrace::recordCall("cLobbyScene::updateRecordStatus", std::to_string(state));
    gfx::Node* host = m_pPlayerUI ? m_pPlayerUI->getControl("<layer>recording") : nullptr;
    // A missing layer, place or widget all end as null here, so a state that arrives before the
    // widget exists is ignored.
    if (auto* widget = host ? dynamic_cast<cRecordStatusWidget*>(host->getChildByTag(kTagRecordStatus)) : nullptr)
        widget->updateRecordStatus(state);
}

// Compares the card picked on this device with the equipped one and asks for the picked one if
// they differ. It is called after a whole card list, when the inventory can be searched.
void cLobbyScene::changeCard() {
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    cGlobal* g = global();
    cPlayer* me = g->GetMyPlayerInfo();
    if (!me) return;
    // The store keeps 32 bits of the card uid: compare in that width.
    const int picked = settings->getIntegerForKey("PickedCardUID", 0);
    // The uid is stored as a double; compare it as int64 so large uids do not collide.
    // A damaged file's number past the int64 range (or infinite) is clamped, so it is another user.
    const int64_t storedUser = TruncateToInt64(settings->getDoubleForKey("UserUID", 0.0));
    const int64_t equipped = me->getEquipCardUID();
    // The equipped card is written to the store if the stored pick is another user's, if there is
    // none, or if it is already equipped. For the same user, a pick of 12 with card 15 equipped
    // passes this test and 12 is requested.
    if (storedUser != me->getUserUid() || picked <= 0 || picked == static_cast<int>(equipped)) {
        settings->setIntegerForKey("PickedCardUID", static_cast<int>(equipped));
        // The user is written together with the card, since a stored pick counts only for the user
        // it belongs to.
        settings->setDoubleForKey("UserUID", static_cast<double>(me->getUserUid()));
        settings->flush();
        return;
    }
    equipPickedCard(picked);
}

void cLobbyScene::addFreeBoxLayer() {
    cCallTrace::record("cLobbyScene::addFreeBoxLayer");
    gfx::Node* host = m_pPlayerUI ? m_pPlayerUI->getControl("<layer>freebox") : nullptr;
    if (!host) return;
    // The place in the layout becomes the parent of the free box, so the box moves and disappears
    // with the player layer.
    if (cRewardFreeBoxLayer* box = cRewardFreeBoxLayer::create()) host->addChild(box);
}

void cLobbyScene::addRecordStatusWidget() {
    cCallTrace::record("cLobbyScene::addRecordStatusWidget");
    gfx::Node* host = m_pPlayerUI ? m_pPlayerUI->getControl("<layer>recording") : nullptr;
    if (!host) return;
    gfx::Director* director = gfx::Director::getInstance();
    // Gives the place's own origin in world coordinates, because the recording interface is
    // positioned relative to the window and not to this layer.
    const gfx::Vec2 world = host->convertToWorldSpace(gfx::Vec2::ZERO);
    const gfx::Vec2 origin = director->getVisibleOrigin();
    const gfx::Size window = director->getLogicalWindowSize();
    // Guards the two divisions. The results are fractions of the window: a world x of 100 with an
    // origin of 20 in a window 1200 wide gives 0.1.
    if (window.width > 0 && window.height > 0)
        cSingleton<replayKitWrapper>::sharedClass()->setRelativeUIPoint((world.x + origin.x) / window.width,
                                                                        (world.y + origin.y) / window.height);
    cRecordStatusWidget::create(host, kTagRecordStatus, true);
}
void cLobbyScene::equipPickedCard(int64_t picked) {
    cGlobal* g = global();
    // Stored before the inventory is checked, so the picked uid is kept even if no matching card
    // is found.
    g->setPickedCardUID(static_cast<int32_t>(picked));
    cInventory* inventory = g->getInventory();
    cPlayer* me = g->GetMyPlayerInfo();
    if (!inventory || !me) return;
    // The store keeps 32 bits of the card uid: find the owned card in that width.
    for (const auto& entry : inventory->getCardInvenList()) {
        cCardTarnelItem* card = entry.second;
        // Empty entries are skipped, and both uids are cut to 32 bits before the comparison. The
        // first match in the list's order is taken.
        if (!card || static_cast<int32_t>(card->getOwnedItemUid()) != static_cast<int32_t>(picked)) continue;
        const _ITEM_INFO* row = g->GetItemInfo(card->getItemInfoUid());
        // The request carries the full uid of the card found, not the shortened one from the
        // store. A card without a row is sent with kind 0.
        net()->SendCS_EQUIP_TARNEL_ITEM(me->UI.UNum, row ? row->itemType : 0, card->getOwnedItemUid());
        // Set only when a request has been sent; the return after it limits one call to a single
        // request.
        g->setisChangeToCardUID(true);
        return;
    }
}
