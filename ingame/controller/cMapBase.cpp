// @file The in-game controller frame: creation, the packet tables, the telegram entry, the alarm popup, the result scene.
#include "ingame/controller/cMapBase.h"

#include <iterator>
#include <new>
#include <utility>
#include <vector>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Director.h"
#include "host/engine/RenderTexture.h"
#include "ingame/board/CAlarmBoard.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/cGamePacketReader.h"
#include "ingame/controller/TelegramPacks.h"
#include "ingame/controller/TelegramTable.h"
#include "ingame/controller/cMapBaseTelegrams.h"
#include "ingame/scene/CSceneGame.h"
#include "script/CScriptMgr.h"
#include "script/cScriptSystem.h"
#include "text/cStringTable.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

using Handler = void (cMapBase::*)(char*, int);

// Pairs a wire id with a pointer to member function. Because the handlers are virtual, a call
// through such a pointer picks the override of the object's real class, so one table serves the
// base and the themes alike.
struct PacketRow {
    int id;
    Handler handler;
};

// The rows stand in id order for reading only: they are copied into a map keyed by id, so their
// order has no effect at run time. Two rows with the same id would compile, and the later one
// would be dropped on insertion.
const PacketRow kGamePackets[] = {
    {19008, &cMapBase::OnSC_SEND_GAME_INFO},
    {19010, &cMapBase::OnSC_GAMEOVERRESULT},
    {19011, &cMapBase::OnSC_SINGLEGAMERESULT},
    {21008, &cMapBase::OnSC_TURN_STATE},
    {21009, &cMapBase::OnSC_DECISION_PLAY_TURN},
    {21010, &cMapBase::OnSC_DECIDED_PLAY_TURN},
    {21011, &cMapBase::OnSC_TURN_CHANGED},
    {21012, &cMapBase::OnSC_DO_TO_THROW_DICE},
    {21013, &cMapBase::OnSC_DONE_THROW_DICE},
    {21014, &cMapBase::OnSC_MOVE_PLAYER},
    {21015, &cMapBase::OnSC_FORCE_MOVE_PLAYER},
    {22000, &cMapBase::OnSC_FORCE_MOVE_SELECT_PLAYER},
    {22001, &cMapBase::OnSC_DONE_PASS_MONEY},
    {22002, &cMapBase::OnSC_CHANGE_STRUCT_FREE},
    {22003, &cMapBase::OnSC_CHANGE_STRUCT_ASK},
    {22004, &cMapBase::OnSC_CHANGE_STRUCT},
    {22005, &cMapBase::OnSC_RGN_CHANGED},
    {22006, &cMapBase::OnSC_ISLAND_CHARGE_CHOOSE},
    {22007, &cMapBase::OnSC_ISLAND_CHARGE_PAY},
    {22008, &cMapBase::OnSC_SPACE_TRAVEL_CHOOSE},
    {22009, &cMapBase::OnSC_SPACE_TRAVEL},
    {22010, &cMapBase::OnSC_MUST_SELL_FOR_TOLL},
    {22011, &cMapBase::OnSC_SELL_FOR_TOLL},
    {22012, &cMapBase::OnSC_TAKE_OVER_DECIDE},
    {22013, &cMapBase::OnSC_TAKE_OVER},
    {22014, &cMapBase::OnSC_CHANCE_CARD_OPEN},
    {22015, &cMapBase::OnSC_CHANCE_CARD_GET},
    {22016, &cMapBase::OnSC_TAX},
    {22017, &cMapBase::OnSC_BANKRUPTCY},
    {22018, &cMapBase::OnSC_MONOPOLY},
    {22019, &cMapBase::OnSC_CREATE_OLYMPIC_CHOOSE},
    {22020, &cMapBase::OnSC_CREATE_OLYMPIC},
    {22021, &cMapBase::OnSC_DELETE_OLYMPIC},
    {22022, &cMapBase::OnSC_PLAY_MONEY_STATE},
    {22023, &cMapBase::OnSC_USER_MONEY_STATE},
    {22024, &cMapBase::OnSC_AUTOPLAY},
    {22025, &cMapBase::OnSC_KEEP_CHANCE_CARD_USE_CHOOSE},
    {22026, &cMapBase::OnSC_KEEP_CHANCE_CARD_USE},
    {22027, &cMapBase::OnSC_ATTACK_CHOOSE},
    {23000, &cMapBase::OnSC_FORCE_SELL},
    {23001, &cMapBase::OnSC_EARTHQUAKE},
    {23002, &cMapBase::OnSC_TSUNAMI_WIDE},
    {23003, &cMapBase::OnSC_CHANGECITY},
    {23004, &cMapBase::OnSC_TRANSFERCITY},
    {23005, &cMapBase::OnSC_BLACKOUT},
    {23006, &cMapBase::OnSC_DISEASE},
    {23007, &cMapBase::OnSC_DISEASE_WIDE},
    {23008, &cMapBase::OnSC_SEND_GK_STATE},
    {23009, &cMapBase::OnSC_CREATE_FESTIVAL},
    {23010, &cMapBase::OnSC_GAME_NOTIFY},
    {23011, &cMapBase::OnSC_USE_DICE_FUNC},
    {23012, &cMapBase::OnSC_BETTING_MACAU},
    {23013, &cMapBase::OnSC_BETTING_MACAU_RESULT},
    {23014, &cMapBase::OnSC_BETTING_KANGWON},
    {23015, &cMapBase::OnSC_BETTING_KANGWON_RESULT},
    {23016, &cMapBase::OnSC_CHANGE_WIN_TOT_GAIN_MONAY},
    {23017, &cMapBase::OnSC_CHECK_FINISH_WARNNING},
    {23018, &cMapBase::OnSC_ABILITY_DISCOUNT_EFFECT},
    {23022, &cMapBase::OnSC_BLACKHOLE_CHOOSE},
    {23023, &cMapBase::OnSC_BLACKHOLE_CREATE},
    {23024, &cMapBase::OnSC_INGAME_REFRESH},
    {25012, &cMapBase::OnSC_PKGAMEOVERRESULT},
    {25020, &cMapBase::OnSC_ASK_PING_CHECK_RESULT},
    {25027, &cMapBase::OnSC_SKILL_POWERFUL_MAGNET},
    {25028, &cMapBase::OnSC_SKILL_EFFECT},
    {25052, &cMapBase::OnSC_ARROW_ONOFF},
    {25104, &cMapBase::OnSC_MOVE_PLAYER_GATE},
    {25108, &cMapBase::OnSC_TOTAL_PLAY_MONEY_INFO},
    {25114, &cMapBase::OnSC_BETTING_MACAU_SELECT},
    {25197, &cMapBase::OnSC_MOVE_SPECIAL_RGN_CHOICE},
    {25198, &cMapBase::OnSC_CHANGE_STRUCT_INFO_LIST},
    {25199, &cMapBase::OnSC_SKILL_GROW_EFFECT},
    {25200, &cMapBase::OnSC_STUN_BUBBLE_STATE},
    {25201, &cMapBase::OnSC_STUN_BUBBLE_TRAP_INFO},
    {25202, &cMapBase::OnSC_SHADOW_WANT_MOVE},
    {25203, &cMapBase::OnSC_REMOTE_TAKE_OVER},
    {25209, &cMapBase::OnSC_MAPEVENT_INFO},
    {25210, &cMapBase::OnSC_GET_EVENT_ITEM},
    {25217, &cMapBase::OnSC_TRAVEL_MYLAND_MOVE_CHOICE},
    {25218, &cMapBase::OnSC_LINE_WANT_MOVE},
    {25219, &cMapBase::OnSC_SPACIAL_RGN_MOVE_CHOICE},
};
// Adding or removing a row stops the build until this count is changed too, which catches a row
// lost or doubled during an edit.
static_assert(sizeof(kGamePackets) / sizeof(kGamePackets[0]) == 81, "81 game packets");

// These ids are registered after the game packets and go into the same map, so they must not
// overlap with them. The 30000 range keeps the two tables apart.
const PacketRow kStoryPackets[] = {
    {30000, &cMapBase::OnSSC_STORYMODE_STARTEFFECT},
    {30001, &cMapBase::OnSSC_STORYMODE_GAMEUIVISIBLE},
    {30002, &cMapBase::OnSSC_STORYMODE_GAMEEND},
    {30003, &cMapBase::OnSSC_STORYMODE_DIALOGBOX},
    {30004, &cMapBase::OnSSC_STORYMODE_SPEICALBONUS},
    {30005, &cMapBase::OnSSC_STORYMODE_DICEGAUGEEFFECT},
    {30006, &cMapBase::OnSSC_STORYMODE_VANTORMAGICWAND_TOLLUP},
    {30007, &cMapBase::OnSSC_STORYMODE_MAGICSTRUCT_SELECT},
    {30008, &cMapBase::OnSSC_STORYMODE_FORCETAKEOVER_SELECT},
    {30009, &cMapBase::OnSSC_STORYMODE_FORCETAKEOVER_DECIDE},
    {30010, &cMapBase::OnSSC_STORYMODE_CREATE_SLEIGH},
    {30011, &cMapBase::OnSSC_STORYMODE_SLEIGH_MOVE},
    {30012, &cMapBase::OnSSC_STORYMODE_SLEIGH_ARRIVAL},
    {30013, &cMapBase::OnSSC_STORYMODE_EXCHANGECITY_SELECT},
    {30014, &cMapBase::OnSSC_STORYMODE_THROWFESTIVAL},
    {30015, &cMapBase::OnSSC_STORYMODE_THROWFESTIVAL_EFFECT},
    {30016, &cMapBase::OnSSC_STORYMODE_CREATEBOMB},
    {30017, &cMapBase::OnSSC_STORYMODE_GETBOMB},
    {30018, &cMapBase::OnSSC_STORYMODE_THROWBOMB},
    {30019, &cMapBase::OnSSC_STORYMODE_THROWBOMB_EFFECT},
    {30020, &cMapBase::OnSSC_STORYMODE_THROWBOMB_TOLLUP},
    {30021, &cMapBase::OnSSC_STORYMODE_NOTICE_MODE},
    {30022, &cMapBase::OnSSC_STORYMODE_CHANGE_PLAYER_POS},
};
static_assert(sizeof(kStoryPackets) / sizeof(kStoryPackets[0]) == 23, "23 story packets");

}  // namespace

// --- creation ---

cMapBase* cMapBase::node() {
    // The virtual init runs from the lambda after construction is complete. Called from the
    // constructor, it would reach the base versions of the functions it calls instead of a
    // theme's.
    return gfx::init_autorelease(new (std::nothrow) cMapBase(),
                                 [&](cMapBase* controller) { return controller->init(); });
}

cMapBase* cMapBase::createMapProcess(gfx::Node* scene) {
    cMapBase* controller = node();
    // The cast yields null for a null scene as well as for a scene of another class. In both cases
    // the controller is still returned, but without a parent, so the caller then has to keep it
    // alive itself.
    if (controller && dynamic_cast<CSceneGame*>(scene)) scene->addChild(controller, kSceneTag, kSceneTag);
    return controller;
}

bool cMapBase::init() {
    if (!CStateMachine::init()) return false;
    // A virtual call that lets a theme install its sounds. It runs before the packet tables are
    // built, so an override can't count on a registered handler yet.
    initSoundFileName();
    // The story table is built only if the first call answers true. A theme override of
    // initPacketFunction that answers false therefore makes the whole init fail, and
    // createMapProcess then has no controller to add.
    return initPacketFunction() && initPacketFunctionStoryMode();
}

// --- packet tables ---

void cMapBase::AddPacketFunction(int packetId, PacketHandler handler) {
    m_mapPacketFunction.emplace(packetId, std::move(handler));  // a present id keeps its first handler
}

bool cMapBase::initPacketFunction() {
    for (const PacketRow& row : kGamePackets) {
        const Handler handler = row.handler;
        // The member pointer is captured by value and the call dispatches virtually. For example,
        // 21008 on a cKitbrookMap reaches that class's OnSC_TURN_STATE although this table names
        // the base one. Capturing the raw this pointer is sound because the map holding the lambda
        // is a member of the same controller. A theme changes the handling of a listed id by
        // overriding the method, since registering the id again has no effect.
        AddPacketFunction(row.id, [this, handler](char* packet, int length) { (this->*handler)(packet, length); });
    }
    return true;
}

bool cMapBase::initPacketFunctionStoryMode() {
    for (const PacketRow& row : kStoryPackets) {
        const Handler handler = row.handler;
        AddPacketFunction(row.id, [this, handler](char* packet, int length) { (this->*handler)(packet, length); });
    }
    return true;
}

void cMapBase::OnReceive(char* packet, int packetId, int length) {
    // The lookup uses find and not the index operator, which would insert an empty function for an
    // unknown id; calling that would throw, and IsExistPacketFunction would then report the id as
    // present.
    auto found = m_mapPacketFunction.find(packetId);
    if (found != m_mapPacketFunction.end()) found->second(packet, length);
}

// --- packet handlers and their entries ---

#define ORVITH_DEFINE_RECORD_HANDLER(id, name, Record)                                \
    void cMapBase::On##name(char* packet, int length) {                                \
        Record record{};                                                               \
        if (ReadGamePacketRecord(packet, length, &record)) Recv##name(record);         \
    }
// Expands to one handler per listed packet. For 21008 it defines OnSC_TURN_STATE, which zeroes an
// SScTurnState, fills it from the message and calls RecvSC_TURN_STATE only when the read succeeds.
// The id argument is not used in the expansion; the binding of id to handler is in the table
// above. Packets with a list or without a body don't fit this form and are written out by hand
// below.
ORVITH_MAPBASE_RECORD_PACKETS(ORVITH_DEFINE_RECORD_HANDLER)
#undef ORVITH_DEFINE_RECORD_HANDLER

// The entries are in cMapBase_turn.cpp, cMapBase_dice.cpp, cMapBase_result.cpp, cMapBase_betting.cpp,
// cMapBase_build.cpp, cMapBase_money.cpp, cMapBase_chance.cpp and cMapBase_select.cpp.

void cMapBase::OnSC_DONE_PASS_MONEY(char*, int) {}

// Neither the packet nor its length is looked at, so a message of any length triggers the refresh.
void cMapBase::OnSC_INGAME_REFRESH(char*, int) { RecvSC_INGAME_REFRESH(); }

void cMapBase::OnSC_SPACE_TRAVEL_CHOOSE(char* packet, int length) {
    cGamePacketReader reader(packet, length);
    SScSpaceTravelChoose head{};
    std::vector<int32_t> values;
    // The order of the two reads matters, as the reader moves through the body and the list
    // follows the head. If the head fails, the short circuit skips the list, and the entry runs
    // only when both are complete.
    if (reader.Take(&head) && reader.TakeList<uint16_t>(&values)) RecvSC_SPACE_TRAVEL_CHOOSE(head, values);
}

void cMapBase::OnSC_MONOPOLY(char* packet, int length) {
    cGamePacketReader reader(packet, length);
    std::vector<SScMonopoly> groups;
    // The template argument is the type of the count in front of the list, 16 bits here and 32
    // bits for the festivals below. It has to match the wire format: a wrong width would shift the
    // start of the first element.
    if (reader.TakeList<uint16_t>(&groups)) RecvSC_MONOPOLY(groups);
}

void cMapBase::OnSC_CREATE_FESTIVAL(char* packet, int length) {
    cGamePacketReader reader(packet, length);
    std::vector<SScCreateFestival> festivals;
    if (reader.TakeList<int32_t>(&festivals)) RecvSC_CREATE_FESTIVAL(festivals);
}

void cMapBase::OnSC_CHANGE_STRUCT_INFO_LIST(char* packet, int length) {
    cGamePacketReader reader(packet, length);
    SScChangeStructInfoList head{};
    std::vector<stChangeStructInfo> changes;
    // Here the count after the head is 32 bits wide, unlike the travel choice, which has the same
    // shape but a 16-bit count.
    if (reader.Take(&head) && reader.TakeList<int32_t>(&changes)) RecvSC_CHANGE_STRUCT_INFO_LIST(head, changes);
}

namespace {

// 30006 and 30020: an int32 count and the toll raises.
bool ReadTollUp(char* packet, int length, std::vector<stSTORY_SPECIALMODE_SPECIAL_TOLLUP>* list) {
    cGamePacketReader reader(packet, length);
    return reader.TakeList<int32_t>(list);
}

// 30016 and 30017: an int32 count, the blocks, then an int32 when the body goes on (-1 when it does not).
bool ReadBombBlocks(char* packet, int length, std::vector<int32_t>* blocks, int32_t* value) {
    cGamePacketReader reader(packet, length);
    // A bad list ends the read before the value is set, and the callers then skip their entry, so
    // a partly filled block list is never passed on.
    if (!reader.TakeList<int32_t>(blocks)) return false;
    *value = -1;
    // With 0 to 3 bytes left after the blocks the value stays -1; with 4 or more the next four are
    // read. The size is cast to int so that the comparison stays signed. An entry can't tell a
    // missing value from a sent -1.
    if (reader.GetRemaining() >= static_cast<int>(sizeof(int32_t))) reader.Take(value);
    return true;
}

}  // namespace

void cMapBase::OnSSC_STORYMODE_VANTORMAGICWAND_TOLLUP(char* packet, int length) {
    std::vector<stSTORY_SPECIALMODE_SPECIAL_TOLLUP> list;
    if (ReadTollUp(packet, length, &list)) RecvSSC_STORYMODE_VANTORMAGICWAND_TOLLUP(list);
}

void cMapBase::OnSSC_STORYMODE_THROWBOMB_TOLLUP(char* packet, int length) {
    std::vector<stSTORY_SPECIALMODE_SPECIAL_TOLLUP> list;
    // Same body as 30006, but a separate entry, so the two toll raises can be presented
    // differently.
    if (ReadTollUp(packet, length, &list)) RecvSSC_STORYMODE_THROWBOMB_TOLLUP(list);
}

void cMapBase::OnSSC_STORYMODE_CREATEBOMB(char* packet, int length) {
    std::vector<int32_t> blocks;
    int32_t value = -1;
    if (ReadBombBlocks(packet, length, &blocks, &value)) RecvSSC_STORYMODE_CREATEBOMB(blocks, value);
}

void cMapBase::OnSSC_STORYMODE_GETBOMB(char* packet, int length) {
    std::vector<int32_t> blocks;
    int32_t value = -1;
    if (ReadBombBlocks(packet, length, &blocks, &value)) RecvSSC_STORYMODE_GETBOMB(blocks, value);
}

// The story packets of one record; their entries are in cMapBase_story.cpp.
#define ORVITH_DEFINE_STORY_HANDLER(id, name, Record)                                 \
    void cMapBase::On##name(char* packet, int length) {                                \
        Record record{};                                                               \
        if (ReadGamePacketRecord(packet, length, &record)) Recv##name(record);         \
    }
// Same expansion as for the game packets, kept as a second list because the toll and bomb story
// packets need the hand-written handlers above.
ORVITH_MAPBASE_STORY_RECORD_PACKETS(ORVITH_DEFINE_STORY_HANDLER)
#undef ORVITH_DEFINE_STORY_HANDLER

void cMapBase::ResetTurnProcess() { m_nSpecialBuildBlock = -1; }

// --- the telegram table ---

namespace {

// Rows of the controller, from its telegram lines: ids of TELEGRAM, the operation of the same name. An id is
// handled even when its record is of another type (nothing runs then).
#define MAP_ROW(OP, HELD, R, ...) \
    ORVITH_TELEGRAM_SPEC_ROW(cMapBase, TELEGRAM, OP, mapbase::Telegram<TELEGRAM::OP>::Spec, true),
// Telegrams without arguments share the ordinary row form; the separate name only lets the
// telegram list mark them.
#define MAP_BARE_ROW(OP, HELD, R) MAP_ROW(OP, HELD, R)
// A row for an id without an operation of its own. Being in the table makes OnMessage find it and
// return what acceptTelegram answers, instead of the 0 that stands for an id not handled here.
#define MAP_ACCEPT_ROW(OP) TelegramRow<cMapBase>{TELEGRAM::OP, &acceptTelegram<cMapBase>, #OP}

/// The scene's effects (sounds, the block alarm, game over, the story-mode UI) and the players' answers sent to
/// the game server.
const TelegramRow<cMapBase> kRows[] = {
    ORVITH_MAPBASE_TELEGRAMS(MAP_ROW, MAP_BARE_ROW)
    MAP_ACCEPT_ROW(INGAME_STORYMODE_RESERVED_320),
    MAP_ACCEPT_ROW(NET_RESERVED_1012),
    MAP_ACCEPT_ROW(IGNORED),
};

#undef MAP_ACCEPT_ROW
#undef MAP_BARE_ROW
#undef MAP_ROW

}  // namespace

// --- the telegram entry ---

int cMapBase::OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) {
    CScriptMgr* tutorial = CScriptMgr::getInstance();
    if (tutorial && tutorial->GetUseInGameScript()) {
        // The answer is 1 even when there is no script system to take the telegram. A theme that
        // asks this base entry first, as cKitbrookMap does, therefore stops here while the script
        // runs, and its own ids 1035 to 1037 go to the script as well.
        if (g_pScriptSystem) g_pScriptSystem->OnMessage(telegram, messageId, sender, this);
        return 1;
    }
    // The scene's effects and the players' answers; the other ids belong to the themes.
    const TelegramRow<cMapBase>* row = findTelegramRow(telegramTable(), messageId);
    // The table is shared by all controllers, so the row gets the current one as an argument.
    if (row) return row->run(*this, telegram, sender);
    return 0;  // 1022..1026 and 1035..1037 belong to the themes that post them
}

const std::vector<TelegramRow<cMapBase>>& cMapBase::telegramTable() {
    // Built on the first call and kept for the life of the program. Sorting the copy here means
    // the rows above may be listed in any order, while the lookup still gets a table ordered by
    // id.
    static const std::vector<TelegramRow<cMapBase>> table = [] {
        return sortedTelegramRows(std::vector<TelegramRow<cMapBase>>(std::begin(kRows), std::end(kRows)));
    }();
    return table;
}

// --- the alarm popup and the result scene ---

CCQ7ResizablePopupEx* cMapBase::alarmMessage(int alarmId) {
    const cDataFileManager* tables = gDataFileMan ? gDataFileMan : cDataFileManager::getInstance();
    const _IngameAlarm* row = tables ? tables->getIngameAlarm(alarmId) : nullptr;
    if (!row) return nullptr;
    const std::string key = tables->getIngameAlarmMultiScene(alarmId);
    // The key serves only as a test that the alarm is usable; the text comes from another lookup
    // below. A key of two characters or fewer, or one starting with a dot, gives no popup: "ab"
    // and ".abc" are refused, "abc" passes. Testing the size first keeps the access to the first
    // character valid for an empty key.
    if (key.size() <= 2 || key[0] == '.') return nullptr;

    const Q7String file = CCQ7SpriteACT::GetFileNameByMap("spr/alarm.q7spr");
    CCQ7ResizablePopupEx* popup = CCQ7ResizablePopupEx::simplePopup(file.c_str(), "notice", false, 3);
    if (!popup) return nullptr;
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    const ROOMINFO* room = global->getRoomInfo();
    // The message depends on the board, so the room's map kind goes into the lookup, with 0 when
    // there is no room. The result is itself a key, which the string table turns into the
    // displayed text.
    const std::string message = tables->getIngameAlarmMessage(alarmId, room ? room->mapKind : 0);
    const Q7String text = cSingleton<cStringTable>::sharedClass()->getText(message.c_str());
    popup->resizeWithText(text.c_str(), nullptr);
    // Touch and both keypad reactions are switched off because the alarm is a passive notice: it
    // must not take input meant for the board or be closed by a key.
    popup->setIsTouchEnabled(false);
    popup->adjustUINodeToPivot(false);
    popup->setIsKeypad_closePopupEnabled(false);
    popup->setIsKeypad_stopEnabled(false);
    // The indicator is optional in the layout. Looping is set before the animation starts.
    if (CCQ7Sprite* indicator = popup->getControlAsCCQ7Sprite("<scene>indicator")) {
        indicator->aniSetPlayLoop(true);
        indicator->playAnimation();
    }
    CInGameData* data = cSingleton<CInGameData>::getInstance();
    if (CSceneGame* scene = data ? data->getGameScene() : nullptr) {
        gfx::Node* anchor = g_pObjBoard ? g_pObjBoard->getHudAnchorNode() : nullptr;
        const float anchorY = anchor ? anchor->getPositionY() : 0.0f;
        // Centred horizontally, 90 units below the HUD anchor. With a scene 1280 wide and the
        // anchor at y 700 the popup goes to (640, 610); without an anchor its y is -90. When there
        // is no game scene the position is left as it was created.
        popup->setPosition(scene->getContentSize().width / 2.0f, anchorY - 90.0f);
    }
    return popup;
}

void cMapBase::gotoResultScene() {
    gfx::Director* director = gfx::Director::getInstance();
    gfx::Node* running = director->getRunningScene();
    gfx::RenderTexture* image = nullptr;
    // The capture has to happen before the scene change is reserved, while the finished game is
    // still the running scene. Without a running scene the change goes ahead with no image.
    if (running) {
        const gfx::Size size = director->getWinSize();
        image = gfx::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        // Drawing goes into the texture only between begin and end, so the visit and the end are
        // tied to a successful begin.
        if (image && image->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f)) {
            image->visitNode(running);
            image->end();
            image->setPosition(size.width / 2.0f, size.height / 2.0f);
        }
    }
    cSceneManager* scenes = cSingleton<cSceneManager>::sharedClass();
    if (cSceneBase* result = scenes->GetSceneBase(SCENE_GAMERESULT)) {
        // The old capture is removed even when no new image was made; otherwise the result scene
        // could show the picture of an earlier game. Removing it first also keeps the tag unique
        // for the next removal.
        result->removeChildByTag(kResultCaptureTag, true);
        if (image) result->addChild(image, 0, kResultCaptureTag);
    }
    scenes->ReserveChangeScene(SCENE_GAMERESULT, 0.01f);
}
