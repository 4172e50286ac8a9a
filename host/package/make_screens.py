#!/usr/bin/env python3
"""Writes the authored screens of the desktop run into this folder (spr/*.q7spr, font/*), its string
table (Data/ADD_ALL_EX) and the data tables its screens and rules read (Data/*.dat).

The desktop run has none of the application's art: these files give the screens it passes through
(start-up, login, lobby, story map, game scene) flat boxes, buttons and texts under the names the screens
look up, in the renderer stand-in's ".q7spr" JSON format (host/render/README.md). Rectangles are [left, top, right,
bottom] with y up; track positions are the lower-left corners of their scenes, in design points
(1280 x 720). Run it again after a change: python3 host/package/make_screens.py [FOLDER] (FOLDER: where to
write, this folder by default).
"""
import json
import os
import struct
import sys

W, H = 1280, 720
def hdr(x, y): return {"x": x, "y": y, "alpha": 1, "rot": 0, "sx": 1, "sy": 1}
def scene_track(name, scene, x, y):
    return {"name": name, "kind": 1, "start": 0, "scene": scene, "playTime": 0, "repeatLimit": 0,
            "header": hdr(x, y), "keys": []}
def text_track(name, l, t, r, b, text):
    return {"name": name, "kind": 4, "start": 0, "scene": -1, "playTime": 0, "repeatLimit": 0,
            "header": hdr(0, 0), "keys": [], "script": {"text": text, "rect": [l, t, r, b], "delay": 0},
            "option": text}
def layer_track(name, l, t, r, b):
    return {"name": name, "kind": 4, "start": 0, "scene": -1, "playTime": 0, "repeatLimit": 0,
            "header": hdr(0, 0), "keys": [], "script": {"text": "<layer>", "rect": [l, t, r, b], "delay": 0}}
def script_track(name, text, rect=(0, 0, 0, 0)):
    return {"name": name, "kind": 4, "start": 0, "scene": -1, "playTime": 0, "repeatLimit": 0,
            "header": hdr(0, 0), "keys": [], "script": {"text": text, "rect": list(rect), "delay": 0}}
def number_track(name, l, t, r, b):
    # An image number of "spr/hud_num.q7spr" (scene "num"), left aligned, vertically centred, 1 point apart.
    return {**script_track(name, "", (l, t, r, b)), "option": "hud_num,num,*,0,1,l,c"}
def bound_track(w=W, h=H):
    return {"name": "<bound>", "kind": 4, "start": 0, "scene": -1, "playTime": 0, "repeatLimit": 0,
            "header": hdr(0, 0), "keys": [], "script": {"text": "<bound>", "rect": [0, h, w, 0], "delay": 0}}
def labelled(name, w, h, sheet):
    """A box drawn with sheet `sheet`, whose label a picture shows over it (as the art carries its text)."""
    face = box(name, w, h)
    face["cells"][0]["sheet"] = sheet
    return face


def box(name, w, h):
    # No play time: a still box, drawn for as long as its layer shows.
    return {"name": name, "playTime": 0, "cells": [{"ox": 0, "oy": 0, "ex": w, "ey": h, "layer": -1, "sheet": 0}],
            "bounds": [{"t": 0, "min": [0, 0], "max": [w, h]}], "layers": []}
def ms(name, tracks, design=(W, H)):
    return {"name": name, "playTime": 1000, "design": list(design), "tracks": tracks}
def write(path, scenes, multis, sheets=1, labels=()):
    # A sheet's label is what a picture draws over it (the run's sheets have no pixels).
    doc = {"sheets": [{"w": 4, "h": 4, "ox": 0, "oy": 0, **({"label": labels[i]} if i < len(labels) and labels[i] else {})}
                      for i in range(sheets)], "scenes": scenes, "multiScenes": multis}
    with open(path, "w") as out:
        json.dump(doc, out, indent=1)
        out.write("\n")


HERE = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))


def loading():
    """The start-up and login screens ("spr/Loading.q7spr"). login.tap holds the guest button's centre."""
    scenes = [box("background", W, H), box("button", 360, 90), box("logo", 220, 70), box("copyright", 600, 24),
              box("title", 700, 200), box("panel", 520, 60), box("loadingBar", 600, 16), box("percentBack", 100, 30)]
    # The title's entrance: the title at once (the start-up waits for its end, and nothing asks for more).
    entrance = scene_track("title", 4, 290, 330)
    # The patch download's bar under the connecting panel: the bar grows with its animation's progress. Its
    # animation is short (30 ms, a frame at the triple speed of the start-up's end): nothing waits on more.
    bar = scene_track("loadingBar", 6, 0, 0)
    bar["keys"] = [{**hdr(0, 0), "t": 0, "ease": 0, "frame": -1, "sx": 0}, {**hdr(0, 0), "t": 30, "ease": 0, "frame": -1}]
    write(os.path.join(HERE, "spr", "Loading.q7spr"), scenes, [
        ms("BG", [scene_track("background", 0, 0, 0), bound_track()]),
        ms("Logo_Y4", [scene_track("logo", 2, 40, 620)]),
        ms("Logo_vantor", [scene_track("logo", 2, 1020, 620)]),
        ms("copyright", [scene_track("copyright", 3, 340, 8)]),
        ms("version", [text_track("<text>version", 1000, 40, 1260, 12, "")]),
        ms("Title", [scene_track("title", 4, 290, 330)]),
        ms("Connecting", [scene_track("panel", 5, 380, 250), text_track("<text>state", 400, 305, 880, 255, "")]),
        {**ms("Title_Start", [entrance]), "playTime": 0},
        ms("Loading", [layer_track("<_layer>LoadingBar", 340, 216, 940, 200), scene_track("<scene>Precent_bg", 7, 950, 193),
                       text_track("<_text>Percent", 955, 220, 1045, 196, "")]),
        {**ms("LoadingBar", [bar], (600, 16)), "playTime": 30},
        # "<btn>close" (after a social login) and "<btn>guest" take the same place; one of them is shown.
        ms("next_button", [scene_track("<btn>guest", 1, 460, 140), text_track("<text>label_guest", 470, 220, 810, 150, "Guest"),
                           scene_track("<btn>close", 1, 460, 140),
                           scene_track("<btn>facebook", 1, 460, 30),
                           text_track("<text>label_facebook", 470, 110, 810, 40, "Facebook")]),
    ])


def lobby():
    """The lobby: its background ("spr/bg.q7spr"), bars and ID card ("spr/gnb.q7spr"), player frame, left menu, free
    box, play bonus and event banner ("spr/lobby.q7spr"). quick.tap and story.tap tap its play button (pixel 1095,665)."""
    write(os.path.join(HERE, "spr", "bg.q7spr"), [box("background", W, H)],
          [ms("bg", [scene_track("background", 0, 0, 0), bound_track()])])

    # The bars are anchored to the top or bottom of the screen: each is authored on a whole screen.
    y = H - 80
    # The top bar takes the touches of its own band only (its bounds).
    top = [scene_track("bar", 0, 0, y), layer_track("<layer>ID", 10, y + 72, 330, y + 8),
           bound_of(0, H, W, y), scene_track("<btn>level", 11, 336, y + 14),
           # The level reward balloon's place, under the card's level.
           layer_track("<layer>eft_lobby_bg_infor_hand", 80, y + 8, 210, y - 40)]
    # Each currency: icon, amount, its buy button ("<btn>more1".."<btn>more3") and the sale mark over the icon.
    x = 400
    for name, label, more, sale in (("coin", "<text>luna", "<btn>more1", "<layer>sale_coin"),
                                    ("ruby", "<text>cry", "<btn>more2", "<layer>sale_ruby"),
                                    ("m", "<text>point", "<btn>more3", "<layer>sale_heart")):
        top += [scene_track("<scene>" + name, 2, x, y + 18), text_track(label, x + 48, y + 62, x + 148, y + 18, "0"),
                scene_track(more, 7, x + 150, y + 25), layer_track(sale, x - 6, y + 70, x + 50, y + 50)]
        x += 190
    top.append(scene_track("<scene>time", 8, 400, y + 2))
    # The menu buttons with their lock and new marks (community 1, missions 2, mail 3, settings 4, guide 5), and
    # the menu.
    x = 970
    for n, name in enumerate(("<btn>community", "<btn>mission", "<btn>gift", "<btn>setting", "<btn>guide"), start=1):
        top += [scene_track(name, 3, x, y + 16), scene_track("<_scene>lock%02d" % n, 9, x + 14, y + 30),
                scene_track("<_scene>new%d" % n, 10, x + 34, y + 52)]
        x += 50
    top.append(scene_track("<btn>menu", 3, x, y + 16))
    bottom = [scene_track("bar", 1, 0, 0)]
    x = 20
    # Each tab: its button, its caption in two scenes (plain, and "_s" while its scene is shown), the lock and the
    # new mark (shop 2, my items 1, collection 3, clan 4; locks of my items 2, collection 3, clan 4).
    tabs = (("<btn>home", "home", "Home", None, None), ("<btn>shop", "shop", "Shop", "new2", "lock01"),
            ("<btn>MyItem", "MyItem", "My items", "new1", "lock02"), ("<btn>club", "clan", "Clan", "new4", "lock04"),
            ("<btn>collection", "collection", "Collection", "new3", "lock03"))
    for name, caption, label, new, lock in tabs:
        bottom += [scene_track(name, 4, x, 10), scene_track("<_scene>txt_" + caption, 12, x + 5, 22),
                   scene_track("<_scene>txt_%s_s" % caption, 13, x + 5, 22),
                   text_track("<text>label_" + name[5:], x + 5, 60, x + 135, 20, label)]
        if lock:
            bottom.append(scene_track("<_scene>" + lock, 9, x + 52, 60))
        if new:
            bottom.append(scene_track("<_scene>" + new, 10, x + 116, 70))
        x += 160
    # The play button, its effect and, while the play bar is open, the close form in its place.
    bottom += [scene_track("<btn>play", 5, 930, 10), scene_track("<scene>play", 14, 930, 10),
               scene_track("<btn>play2", 5, 930, 10), text_track("<text>label_play", 940, 80, 1250, 20, "Play")]
    # The play bar (spr/SelectChannel.q7spr) slides up inside this layer. The bar's bounds are those of its
    # tracks, and it takes the touches inside them: the layer spans the play bar's band only.
    bottom.append(layer_track("<layer>playbar", 0, 340, W, 0))
    # The ID card: clan emblem, name and level, the EXP gauge along its bottom and the level balloon's place.
    info = [scene_track("panel", 6, 0, 0), layer_track("<layer>clan_emblem", 10, 56, 60, 6),
            text_track("<text>ID_name", 70, 60, 310, 35, ""), text_track("<text>ID_Level", 70, 32, 200, 9, ""),
            layer_track("<layer>gage", 200, 24, 310, 12), layer_track("<layer>balloon", 70, 0, 310, -40),
            text_track("<text>NN", 70, -2, 310, -26, "##EXP##%")]
    # Other scenes' card: the back button and the scene's title.
    back = [scene_track("panel", 6, 0, 0), scene_track("<btn>Back", 16, 4, 4),
            text_track("<text>SceneInfo", 70, 56, 310, 8, ""), layer_track("<layer>balloon", 70, 0, 310, -40)]
    labels = ["", "Buy", "Locked", "New", "Close", "Back"]
    def captioned(name, w, h, label):
        return labelled(name, w, h, labels.index(label))
    scenes = [box("topBar", W, 80), box("bottomBar", W, 110), box("currency", 44, 44), box("menuButton", 48, 48),
              box("tabButton", 140, 80), box("playButton", 330, 90), box("idPanel", 320, 64),
              captioned("moreButton", 30, 30, "Buy"), {**box("saleTime", 0, 0), "cells": []},
              captioned("lock", 20, 20, "Locked"), captioned("newMark", 16, 16, "New"), box("cardButton", 56, 56),
              box("caption", 130, 30), box("captionSelected", 130, 30), captioned("playClose", 330, 90, "Close"),
              box("gauge", 110, 12), captioned("backButton", 56, 56, "Back")]
    # The tab captions' scenes are the tabs' texts: the plain caption under a selected one keeps its label.
    write(os.path.join(HERE, "spr", "gnb.q7spr"), scenes,
          [ms("Lobby_top1", top), ms("Lobby_top2", top), ms("Lobby_ID", info, (320, 64)),
           ms("UI_top_button", back, (320, 64)), ms("Lobby_bottom", bottom, (W, 340)),
           # The play button's form while the play bar is open (in the lobby and elsewhere): its close.
           ms("btn_b03_D", [scene_track("playClose", 14, 0, 0)], (330, 90)),
           ms("btn_b04", [scene_track("playClose", 14, 0, 0)], (330, 90)),
           # The ID card's effects: the level's pop and the gauge's light (nothing drawn).
           {**ms("lv_text_eff", [], (130, 24)), "playTime": 500}, {**ms("gauge_fx", [], (110, 12)), "playTime": 500}],
          len(labels), labels)

    # The player's frame: the character's token with the VIP effects behind and before it, the dice (its button
    # opens my items), the rank button, the VIP mark and button, the free box, the play bonus, the accessory, the
    # floating event banner's slot and the event notice's, the social buttons and the recording mark.
    frame = [scene_track("frame", 0, 140, 140), layer_track("<layer>back_ef", 480, 520, 800, 220),
             layer_track("<layer>token", 480, 520, 800, 220), scene_track("token", 1, 560, 230),
             layer_track("<layer>front_ef", 480, 520, 800, 220), layer_track("<layer>Dice", 840, 400, 980, 260),
             scene_track("<btn>dice", 2, 860, 280), text_track("<_text>dice_lv", 840, 255, 980, 225, ""),
             scene_track("<btn>rank", 3, 170, 420), layer_track("<layer>rankbtnposition", 170, 500, 430, 420),
             text_track("<_text>Rank_number", 180, 460, 420, 430, "0"),
             layer_track("<layer>VIP", 1000, 560, 1120, 500), scene_track("<btn>VIP", 4, 1000, 500),
             layer_track("<layer>freebox", 170, 390, 430, 310),
             layer_track("<layer>play_bonus", 170, 295, 430, 190), layer_track("<layer>acc", 1000, 480, 1120, 420),
             layer_track("<layer>event_img", 1000, 400, 1120, 240), layer_track("<layer>event_banner", 170, 590, 430, 510),
             scene_track("<btn>google", 5, 1000, 160), scene_track("<btn>apple", 5, 1000, 160),
             layer_track("<layer>recording", 1080, 590, 1120, 560)]
    # The left menu: open, a panel of 15 icon slots in three columns of five (slots 11..15 the rightmost; with up
    # to five entries the panel slides left by two columns ("<layer>size5"), with up to ten by one
    # ("<layer>size10")), a background for each width and its close button; closed, a tab with the menu button.
    # Both start at the screen's left edge, between the top and bottom bars.
    left = [layer_track("<layer>size5", 0, 560, 140, 200), layer_track("<layer>size10", 0, 560, 70, 200)]
    for n, cols in ((1, 1), (2, 2), (3, 3)):
        left.append(scene_track("<scene>bg%d" % n, 6 + n, 210 - 70 * cols, 200))
    for slot in range(1, 16):
        col, row = divmod(slot - 1, 5)
        left.append(layer_track("<layer>icon%d" % slot, 5 + 70 * col, 555 - 70 * row, 65 + 70 * col, 495 - 70 * row))
    left += [scene_track("<btn>close", 10, 214, 520), scene_track("<_scene>new", 11, 240, 550), bound_of(0, 560, 250, 200)]
    tab = [scene_track("<btn>menu", 12, 0, 340), scene_track("<_scene>new", 11, 26, 404), bound_of(0, 420, 40, 340)]
    # The free box (in "<layer>freebox"): its back when none or some are waiting, the two boxes, the texts of the
    # next box, of opening one and of the time left, and the touch over it all.
    free = [scene_track("<_scene>bg_off", 13, 0, 0), scene_track("<_scene>bg_on", 14, 0, 0),
            layer_track("<_layer>box1", 10, 70, 50, 30), layer_track("<_layer>box2", 40, 60, 80, 20),
            text_track("<_text>next", 90, 75, 250, 45, "Next free box"), text_track("<_text>open", 90, 75, 250, 45, "Open a box"),
            text_track("<_text>cooltime", 90, 40, 250, 10, ""), scene_track("<btn>blank", 15, 0, 0),
            layer_track("<layer>balloon", 0, 120, 260, 80)]
    # The play bonus (in "<layer>play_bonus"): the count of games toward the reward with its gauge, the reward's
    # icon and duration, once complete the receive text, while cooling down the time left.
    bonus = [scene_track("<_scene>bg_on", 24, 0, 0), text_track("<_text>playbonus", 90, 104, 250, 80, "Play bonus"),
             text_track("<_text>txt_guage", 90, 80, 250, 56, ""), scene_track("<_scene>gauge_bg", 16, 90, 42),
             layer_track("<_layer>gauge", 90, 54, 250, 42), layer_track("<_layer>item", 10, 100, 70, 40),
             text_track("<_text>item", 10, 38, 70, 14, ""), text_track("<_text>receive", 90, 40, 250, 14, "Tap to receive"),
             scene_track("<_scene>time_bg", 16, 90, 42), text_track("<_text>cooltime_title", 90, 104, 250, 80, "Next bonus in"),
             text_track("<_text>cooltime_text", 90, 80, 250, 56, ""), scene_track("<btn>blank", 25, 0, 0),
             layer_track("<layer>balloon", 0, 145, 260, 105)]
    # The floating event banner (in "<layer>event_img"): its back, the banner's page and touch (an empty banner
    # without events), the page arrows and the page dots.
    banner = [scene_track("<scene>bg", 21, 0, 0), layer_track("<layer>banner", 5, 155, 115, 30),
              scene_track("<scene>empty", 22, 5, 30), scene_track("<btn>banner", 22, 5, 30),
              scene_track("<btn>left", 23, 0, 70), scene_track("<btn>right", 23, 100, 70),
              layer_track("<layer>dot", 10, 25, 110, 5)]
    write(os.path.join(HERE, "spr", "lobby.q7spr"),
          [box("frame", 1000, 460), box("token", 160, 280), box("dice", 100, 100), box("rankButton", 260, 80),
           labelled("vipButton", 120, 60, 1), labelled("socialButton", 120, 50, 2), box("menuSlot", 60, 60),
           box("menuBack1", 70, 360), box("menuBack2", 140, 360), box("menuBack3", 210, 360),
           labelled("closeButton", 36, 36, 3), labelled("newMark", 16, 16, 4), labelled("menuTab", 40, 80, 5),
           box("freeBoxOff", 260, 80), box("freeBoxOn", 260, 80),
           {**box("touch", 260, 80), "cells": []}, box("gaugeBack", 160, 12), box("freebox_0", 40, 40),
           box("freebox_1", 40, 40), box("line_gauge0", 2, 12), box("line_gauge1", 2, 12), box("bannerBack", 120, 160),
           box("bannerPage", 110, 125), box("bannerArrow", 20, 40),
           box("bonusBack", 260, 105), {**box("bonusTouch", 260, 105), "cells": []}],
          [ms("Lobby_frame1", frame), ms("Left_01", left), ms("btn_Left", tab), ms("freeBoxBtn", free, (260, 80)),
           ms("play_bonus", bonus, (260, 105)),
           ms("banner_event", banner, (120, 160)),
           # The free box's glow while boxes wait (nothing drawn, no touches: the box's own touch stays).
           {**ms("freeBoxBtn_ef", [bound_of(0, 0, 0, 0)], (260, 80)), "playTime": 1000}],
          6, ["", "VIP", "Link account", "Close", "New", "Events"])


def play_bar():
    """The play bar over the lobby's bottom bar ("spr/SelectChannel.q7spr", multi-scene "SelectChannel"): the
    quick match, story and team play buttons with their locks and effects, the arena and clan chest marks.
    quick.tap holds the quick-match button's centre (the bar at rest)."""
    # Each entry: its button and caption, its lock overlay (shown below the entry's level: a tap explains the
    # lock) and its effect's layer. The quick match shows the arena emblem and tier and the term event's mark,
    # the story the special stage's time; the clan's golden-key chest mark, timer and its explanation sit above
    # team play.
    bar = [scene_track("<scene>bg", 0, 0, 110), layer_track("<layer>touchBound", 0, 330, W, 110),
           scene_track("<btn>private", 1, 100, 150), text_track("<text>label_private", 110, 260, 330, 195, "Quick match"),
           layer_track("<_layer>ranking", 340, 255, 390, 205), text_track("<_text>Arena", 110, 192, 330, 160, ""),
           scene_track("<_scene>event", 4, 104, 244), scene_track("<btn>multi_d", 3, 100, 150),
           layer_track("<layer>multi_fx", 100, 270, 400, 150),
           scene_track("<btn>saga", 1, 480, 150), text_track("<text>label_saga", 490, 260, 770, 195, "Story"),
           text_track("<_text>SS_time", 490, 192, 770, 160, ""), scene_track("<btn>saga_d", 3, 480, 150),
           scene_track("<_scene>saga_d", 3, 480, 150), layer_track("<layer>saga_fx", 480, 270, 780, 150),
           scene_track("<btn>team", 1, 860, 150), text_track("<text>label_team", 870, 260, 1150, 195, "Team play"),
           scene_track("<btn>team2", 3, 860, 150),
           scene_track("<_scene>clan_chest", 4, 860, 288), scene_track("<scene>time_clanchest", 5, 895, 285),
           text_track("<text>clan_chest_", 900, 313, 1010, 287, "Clan chest"),
           text_track("<_text>time_clanchest", 1015, 313, 1160, 287, ""),
           text_track("<text>explain", 860, 320, 1160, 282, "No clan chest event now"),
           scene_track("<btn>close", 2, 1180, 250)]
    # The entries' looping effects (none drawn: the entry's own button stays as it is); they take no touches, so
    # the button under them keeps its own.
    effects = [{**ms(name, [bound_of(0, 0, 0, 0)], (300, 120)), "playTime": 1000}
               for name in ("multi_fx", "saga_fx", "specialStage_fx")]
    lock = labelled("lockOverlay", 300, 120, 1)
    write(os.path.join(HERE, "spr", "SelectChannel.q7spr"),
          [box("barBack", W, 220), box("modeButton", 300, 120), box("closeButton", 60, 60), lock, box("mark", 20, 20),
           box("timerBack", 120, 30)],
          [ms("SelectChannel", bar)] + effects, 2, ["", "Locked"])


def bound_of(l, t, r, b):
    """A "<bound>" track of that rectangle: the layer takes the touches inside it only."""
    return {**bound_track(), "script": {"text": "<bound>", "rect": [l, t, r, b], "delay": 0}}


def control(name, scene, l, t, r, b, text=""):
    """A control track by its name's kind: a button or scene ("<btn>", "<scene>" and their "<_" forms) draws box
    `scene` at the rectangle's lower left, a text shows `text` in the rectangle, any other kind (layers, marks of
    placement) is a layer of the rectangle."""
    kind = name[1:name.index(">")].lstrip("_").lower()
    if kind in ("btn", "scene"):
        return scene_track(name, scene, l, b)
    if kind == "text":
        return text_track(name, l, t, r, b, text)
    return layer_track(name, l, t, r, b)


def story():
    """The story road: the world map's parts ("spr/Map_ui.q7spr"), its loading ("spr/StoryModeWorldMapLoading.q7spr")
    and episode 1's map ("spr/StoryModeStage0001.q7spr", multi-scene "bg": three stage nodes). story.tap holds
    the first stage's button and the start popup's start button (both popups are authored on a whole screen)."""
    def button_at(name, scene, x, y, label=None, w=300, h=120):
        tracks = [scene_track(name, scene, x, y)]
        if label:
            tracks.append(text_track("<text>label_" + name[5:], x + 10, y + h - 10, x + w - 10, y + 10, label))
        return tracks
    # These layouts lie over the episode map: their bounds hold their parts only, so taps between them reach it.
    top = [scene_track("bar", 0, 0, H - 80), bound_of(0, H, W, H - 80),
           text_track("<_text>number", 20, H - 10, 300, H - 70, ""),
           text_track("<_text>touch", 320, H - 10, 600, H - 70, "")]
    for i, name in enumerate(("<btn>box", "<btn>Mapicon_6", "<btn>Mapicon_6_completion", "<btn>Mapicon_8",
                              "<btn>Mapicon_8_completion", "<_scene>box_d", "<_scene>check", "<_scene>new1")):
        top.append(scene_track(name, 4, 700 + 60 * (i % 4), H - 70))
    centre = [scene_track("<btn>arrow_left", 5, 20, 320), scene_track("<btn>arrow_right", 5, W - 80, 320),
              layer_track("<layer>arrow_left", 20, 400, 80, 320), layer_track("<layer>arrow_right", W - 80, 400, W - 20, 320),
              bound_of(0, 400, 80, 320)]
    bottom = [scene_track("<scene>textbg", 6, 0, 0), bound_of(0, 60, W, 0)]
    node = [scene_track("<scene>star_back", 7, 0, 0), layer_track("<layer>Touch", 0, 120, 160, 0),
            layer_track("<layer>Character", 40, 110, 120, 30), layer_track("<layer>myseat_eft", 0, 120, 160, 0),
            layer_track("<layer>myseat_eft_front", 0, 120, 160, 0), layer_track("<layer>balloon", 0, 180, 160, 120),
            text_track("<text>OpenLv", 0, 30, 160, 0, "")]
    for i, name in enumerate(("<scene>star_s01", "<scene>star_s02", "<scene>star_s03", "<scene>lock_level")):
        node.append(scene_track(name, 8, 10 + 36 * i, 120))
    # The start popup: the stage's title, its condition and rewards, start and close.
    start = [scene_track("panel", 1, 240, 110), bound_track(),
             text_track("<text>win_condition", 280, 560, 1000, 520, "##EpisodeNum##-##StageNum##")]
    start += button_at("<btn>start", 2, 740, 150, "Start")
    start.append(scene_track("<btn>close", 3, 960, 530))
    # The reward's texts (before and once all three bonuses are done) and the card's name, then the three special
    # bonuses, each its star, its text (or the achieved form in the same place) and its completion mark; the
    # all-clear banner beside the title.
    start += [text_track("<text>reward", 280, 500, 700, 475, ""), text_track("<text>reward2", 280, 500, 700, 475, ""),
              text_track("<text>cardname", 280, 470, 700, 445, ""),
              scene_track("<scene>complete_bg", 10, 700, 470), scene_track("<scene>complete", 11, 720, 475)]
    for k in (1, 2, 3):
        y = 410 - 40 * (k - 1)
        start += [scene_track("<_scene>star%02d" % k, 8, 280, y), text_track("<text>%02d" % k, 320, y + 30, 700, y + 5, ""),
                  text_track("<_text>%02d_S" % k, 320, y + 30, 700, y + 5, ""),
                  scene_track("<scene>complete_s%02d" % k, 8, 710, y)]
    for name in ("<layer>item", "<layer>reward", "<layer>reward_item"):
        start.append(layer_track(name, 280, 240, 420, 150))
    # The special stage of the day: its button at the lower right above the bottom bar, its text and time left
    # and the two lock marks over it; the layer takes the touches on the button only.
    special = [bound_of(1140, 250, 1260, 130), scene_track("<btn>special", 9, 1140, 130),
               text_track("<_text>icon_txt_s", 1140, 160, 1260, 136, ""), text_track("<_text>time", 1140, 275, 1260, 252, ""),
               scene_track("<_scene>lock", 12, 1180, 165), scene_track("<_scene>speciallock", 12, 1180, 165)]
    used = [scene_track("panel", 1, 240, 110), bound_track()] + button_at("<btn>start", 2, 740, 150, "Start")
    used.append(scene_track("<btn>close", 3, 960, 530))
    write(os.path.join(HERE, "spr", "Map_ui.q7spr"),
          [box("topBar", W, 80), box("popupPanel", 800, 500), box("startButton", 300, 120), box("closeButton", 60, 60),
           box("topButton", 50, 50), box("arrow", 60, 80), box("bottomBar", W, 60), box("stageNode", 160, 120),
           box("star", 30, 30), labelled("specialButton", 120, 120, 1), box("completeBack", 300, 40),
           labelled("complete", 260, 30, 3), labelled("specialLock", 40, 40, 2)],
          [ms("WorldMapTop", top), ms("WorldMap", centre), ms("WorldMapBottom", bottom), ms("Character", node, (160, 120)),
           ms("start_ui", start), ms("start_popup", used),
           ms("allclear", [scene_track("<btn>close", 3, 960, 530), bound_track()]), ms("SpecialStage_icon", special)], 4, ["", "Special stage", "Locked", "All clear"])
    # The stage's start effect in the game scene ("spr/storymode_ingame.q7spr", "Stage_1"): the stage's goal,
    # then "tap to continue"; story.tap taps it away.
    start_effect = [scene_track("<scene>bg", 0, 240, 260), text_track("<_text>UI_mission", 260, 440, 1020, 380, ""),
                    scene_track("<scene>TaptheContinue", 1, 490, 280)]
    # With it the stage's start effect (nothing drawn but the banner's own).
    write(os.path.join(HERE, "spr", "storymode_ingame.q7spr"), [box("banner", 800, 200), box("tapMark", 300, 40)],
          [ms("Stage_1", start_effect), {**ms("Stage_1_ef", []), "playTime": 1000},
           # The mission box's light as the stage starts (nothing drawn).
           {**ms("Stage_tap", []), "playTime": 500}])
    turn_order()
    countdown()
    world_map_loading()
    episode_map()


def turn_order():
    """The turn order's cards in the game scene ("spr/GameWinDecisionPlayTurn.q7spr", "chooseCard4"), story.tap
    picks the first card: the title's effect ("selectStart_eft"), the cards face down, the own card once taken
    ("card_back_d1") and the card of the player who goes first ("card_first" for the own player,
    "card_first_other" for another). A card's text is its sheet's label, as a card image carries its text."""
    labels = ["", "?", "Your card", "You go first", "Goes first"]
    def card(name, sheet):
        face = box(name, 200, 200)
        face["cells"][0]["sheet"] = sheet
        return face
    cards = [bound_track(), layer_track("<layer>title", 340, 600, 940, 520), scene_track("<scene>timer", 1, 610, 180),
             layer_track("<layer>dTimer", 610, 240, 670, 180)]
    for i in range(4):
        cards.append(scene_track("<btn>card%d" % i, 0, 160 + 260 * i, 260))
    # Placed at the title layer's lower left corner.
    title = [scene_track("title", 2, 0, 0), text_track("<text>title", 10, 70, 590, 10, "Pick a card for the turn order")]
    write(os.path.join(HERE, "spr", "GameWinDecisionPlayTurn.q7spr"),
          [card("card", 1), box("timer", 60, 60), box("title", 600, 80), card("mine", 2), card("first", 3),
           card("firstOther", 4)],
          [ms("chooseCard4", cards), ms("selectStart_eft", title, (600, 80)),
           ms("card_back_d1", [scene_track("mine", 3, 0, 0)], (200, 200)),
           ms("card_first", [scene_track("first", 4, 0, 0)], (200, 200)),
           ms("card_first_other", [scene_track("firstOther", 5, 0, 0)], (200, 200))],
          len(labels), labels)


def countdown():
    """The last seconds of a turn's choice ("spr/Bg_Timer.q7spr", "BgTimer", nine seconds): the seconds left, each
    a box labelled with its number."""
    seconds = [labelled("second_%d" % n, 60, 60, 10 - n) for n in range(9, 0, -1)]
    tracks = []
    for i in range(len(seconds)):
        tracks.append({**scene_track("second", i, 0, 0), "start": i * 1000, "playTime": 1000})
    write(os.path.join(HERE, "spr", "Bg_Timer.q7spr"), seconds, [{**ms("BgTimer", tracks, (60, 60)), "playTime": 9000}],
          10, [""] + [str(n) for n in range(9, 0, -1)])


def world_map_loading():
    """The world map's opening ("spr/StoryModeWorldMapLoading.q7spr", placed at the screen's centre): "loading2"
    closes a curtain over the screen before the episode map loads, "loading" opens it again."""
    def curtain(name, alpha_from, alpha_to):
        track = scene_track("background", 0, -W // 2, -H // 2)
        track["header"]["alpha"] = alpha_from
        track["keys"] = [{**hdr(-W // 2, -H // 2), "t": 0, "ease": 0, "frame": -1, "alpha": alpha_from},
                         {**hdr(-W // 2, -H // 2), "t": 1000, "ease": 0, "frame": -1, "alpha": alpha_to}]
        return ms(name, [track, bound_of(-W // 2, H // 2, W // 2, -H // 2)])
    write(os.path.join(HERE, "spr", "StoryModeWorldMapLoading.q7spr"), [box("background", W, H)],
          [curtain("loading", 1, 0), curtain("loading2", 0, 1)])


def episode_map():
    """Episode 1's map ("spr/StoryModeStage0001.q7spr", multi-scene "bg"): three stage nodes along the map, each a
    button with its stage's name and a node of the map's "Character" above it. The map is placed with its origin
    at the screen's centre: the tracks are authored around it."""
    cx, cy = W // 2, H // 2
    stages = [scene_track("background", 0, -cx, -cy), layer_track("<layer>bg_ef", -cx, cy, cx, -cy)]
    for n, (x, y) in enumerate(((180, 360), (560, 420), (940, 360)), start=1):
        x, y = x - cx, y - cy
        stages += [scene_track("<btn>Stage%02d" % n, 1, x, y),
                   text_track("<text>label_Stage%02d" % n, x + 10, y + 80, x + 150, y + 30, "Stage 1-%d" % n),
                   scene_track("<_scene>Stage%d" % n, 2, x + 20, y + 130),
                   layer_track("<_layer>Character%02d" % n, x, y + 250, x + 160, y + 130)]
    write(os.path.join(HERE, "spr", "StoryModeStage0001.q7spr"),
          [box("background", W, H), box("stageButton", 160, 110), box("stageMark", 120, 20)],
          [ms("bg", stages), {**ms("bg_ef", []), "playTime": 2000}])


def common_popups():
    """The shared popups ("spr/pop_common.q7spr"): the disconnect box ("disconnect_notice3": body, tail and its
    ok button, whose close runs the reconnect steps; the fault tests tap it) on a whole screen."""
    box_tracks = [bound_track(), scene_track("panel", 0, 340, 200), text_track("<text>body", 370, 500, 910, 420, ""),
                  text_track("<text>tail", 370, 410, 910, 330, ""), scene_track("<btn>ok", 1, 540, 220),
                  text_track("<text>label_ok", 550, 290, 730, 230, "OK")]
    write(os.path.join(HERE, "spr", "pop_common.q7spr"), [box("panel", 600, 340), box("okButton", 200, 80)],
          [ms("disconnect_notice3", box_tracks)])


def pause_popup():
    """The story game's pause popup ("spr/pause.q7spr", "pause" on a whole screen), which opens when the application
    comes back from the background during a story game: a panel with its title and three buttons, start again and
    leave the game (each asks first) and between them keep playing (the game goes on), whose centre is pixel
    260,360: story.tap's repeated tap there (the turn order's first card) takes the popup away as it comes."""
    tracks = [bound_track(), scene_track("panel", 0, 120, 180), text_track("<text>title", 140, 570, 380, 530, "Paused")]
    for name, label, y in (("start_again", "Start again", 430), ("keep_play", "Keep playing", 320),
                           ("leave_game", "Leave the game", 210)):
        tracks += [scene_track("<btn>" + name, 1, 160, y), text_track("<text>label_" + name, 170, y + 70, 350, y + 10, label)]
    write(os.path.join(HERE, "spr", "pause.q7spr"), [box("panel", 280, 400), box("button", 200, 80)],
          [ms("pause", tracks)])


def exp_gauges():
    """The ID card's EXP gauge ("gauge_white_s") and the gain's overlay ("gauge_yellow_s") of "spr/gauge01.q7spr":
    a bar that grows with its animation's progress, measured by its "<bound>"."""
    gauges = []
    for name, scene in (("gauge_white_s", 1), ("gauge_yellow_s", 2)):
        bar = scene_track("bar", scene, 0, 0)
        bar["keys"] = [{**hdr(0, 0), "t": 0, "ease": 0, "frame": -1, "sx": 0}, {**hdr(0, 0), "t": 1000, "ease": 0, "frame": -1}]
        gauges.append(ms(name, [bar, bound_of(0, 12, 110, 0)], (110, 12)))
    return gauges


def purchase_popups():
    """The build question's popups ("spr/pop_buy_infor_base.q7spr" on a whole screen): a city's ("popBuyCity": the
    block's name, a column per structure (land, villa, building, hotel) with its button, picture, name, price and
    the notes of a built, locked or unaffordable one; the money left and the total), the landmark's
    ("popBuyLandMark") and a tour's or beach's ("popBuyTourist", "popBuyTourist_pink"). Each has OK (buy) and
    cancel along the bottom edge; story.tap's repeated tap at pixel 640,700 (until the player's auto-play is on)
    lands on OK. Behind each column its background, whose look the popup picks by scene ("BuyCity_BG_Normal",
    "BuyCity_BG_Check_Normal", "BuyCity_BG_Check_Select", "BuyCity_BG_Disable"); over it the covers and marks of
    a locked or lap-limited structure, and the title's clip. The structures' pictures
    ("spr/pop_buy_infor.q7spr": "Land_N" .. "Hotel_D") carry their names as sheet labels."""
    panel = [bound_track(), scene_track("panel", 0, 240, 0), text_track("<text>blockName", 260, 570, 1020, 530, ""),
             text_track("<text>tolls", 260, 150, 1020, 120, ""), scene_track("<btn>ok", 1, 540, 0),
             text_track("<text>label_ok", 550, 70, 730, 10, "Buy"), scene_track("<btn>cancel", 2, 940, 480),
             text_track("<text>label_cancel", 945, 535, 1025, 485, "No")]
    panel.append(layer_track("<layer>clip", 260, 620, 1020, 580))
    city = list(panel) + [text_track("<_text>buyCost", 260, 110, 1020, 80, "")]
    for column, row in enumerate(("land", "villa", "building", "hotel")):
        x = 260 + 190 * column
        city += [scene_track("<_scene>%s_bg" % row, 4, x, 170), scene_track("<_scene>%s_text_bg" % row, 5, x, 480),
                 scene_track("<btn>" + row, 3, x, 170), layer_track("<_layer>%s_image" % row, x, 470, x + 180, 330),
                 scene_track("<_scene>%s_disable_cover" % row, 6, x, 170),
                 scene_track("<_scene>%s_disable" % row, 7, x + 40, 380),
                 scene_track("<_scene>%s_limit1" % row, 8, x + 10, 190),
                 scene_track("<_scene>%s_limit2" % row, 8, x + 100, 190),
                 text_track("<_text>%s_name" % row, x, 520, x + 180, 480, ""),
                 text_track("<_text>%s_cost" % row, x, 320, x + 180, 280, ""),
                 text_track("<_text>%s_disable_cost" % row, x, 320, x + 180, 280, ""),
                 text_track("<_text>%s_text_built" % row, x, 270, x + 180, 230, "Built"),
                 text_track("<_text>%s_text_essential" % row, x, 270, x + 180, 230, "Needed"),
                 text_track("<_text>%s_disable_money" % row, x, 230, x + 180, 190, ""),
                 text_track("<_text>%s_disable_turn" % row, x, 230, x + 180, 190, "Laps needed: ##TURN##")]
    city += [text_track("<text>cost2", 260, 110, 640, 80, ""), text_track("<text>cost3", 640, 110, 1020, 80, ""),
             text_track("<text>exp", 260, 190, 1020, 155, "")]
    landmark = list(panel) + [text_track("<_text>okValue", 550, 100, 730, 75, ""),
                              text_track("<text>buildcostValue", 260, 400, 1020, 360, ""),
                              text_track("<text>buildcostValue1", 260, 350, 1020, 310, ""),
                              layer_track("<_layer>landmark", 560, 520, 720, 410)]
    tour = list(panel) + [text_track("<_text>okValue", 550, 100, 730, 75, ""),
                          text_track("<text>cost1", 260, 400, 1020, 360, ""),
                          text_track("<text>1visit", 260, 350, 1020, 310, ""),
                          text_track("<text>2visit", 260, 300, 1020, 260, ""),
                          text_track("<text>3visit", 260, 250, 1020, 210, ""), layer_track("<layer>block", 560, 520, 720, 410)]
    write(os.path.join(HERE, "spr", "pop_buy_infor_base.q7spr"),
          [box("panel", 800, 600), box("okButton", 200, 80), box("cancelButton", 90, 60), box("structButton", 180, 100),
            box("column", 180, 350), box("nameStrip", 180, 40), box("disabledCover", 180, 350),
            box("disabledMark", 100, 60), box("lapMark", 70, 40), box("columnSelected", 180, 350)],
          [ms("popBuyCity", city), ms("popBuyLandMark", landmark), ms("popBuyTourist", tour),
           ms("popBuyTourist_pink", tour)] +
          [ms(name, [scene_track("column", scene, 0, 0)], (180, 350))
           for name, scene in (("BuyCity_BG_Normal", 4), ("BuyCity_BG_Check_Normal", 4),
                               ("BuyCity_BG_Check_Select", 9), ("BuyCity_BG_Disable", 6))])
    names = ["Land", "Villa", "Building", "Hotel"]
    pictures = []
    for i, name in enumerate(names):
        face = box(name, 160, 120)
        face["cells"][0]["sheet"] = i
        pictures.append(face)
    multis = []
    for i, name in enumerate(names):
        multis.append(ms(name + "_N", [scene_track("picture", i, -80, -60)], (160, 120)))
        multis.append(ms(name + "_D", [scene_track("picture", i, -80, -60)], (160, 120)))
    write(os.path.join(HERE, "spr", "pop_buy_infor.q7spr"), pictures, multis, len(names), names)


def result():
    """The game result ("spr/pop_result.q7spr"): the quick match's result ("Reward_N": the title, the rows of
    rank score, gold and experience with their bonus lines, the reward row, the play-count row, skip and OK,
    which leaves to the lobby; quick.tap taps it), the story's lost stage ("Fail_N": the finish's emblem, quit
    back to the world map (a road test taps it) and retry) and cleared stage ("storyMpde_Reward_N"), the effects
    the result plays, and before them, in the game scene, the won or lost banner."""
    tracks = [bound_track(), scene_track("panel", 0, 240, 110), layer_track("<layer>Eft_Reward_Title", 260, 600, 1020, 550),
              layer_track("<layer>hot_time", 800, 600, 1020, 560), layer_track("<layer>monopoly", 260, 540, 1020, 260),
              scene_track("<btn>close", 5, 970, 540), text_track("<text>label_close", 970, 600, 1030, 540, "Skip")]
    # The three count rows (score, gold, experience), top to bottom: icon, label, number (the score's defeated
    # form in the same place), multiplier mark, bonus line and the effect layers over them.
    rows = (("trophy", "score", "score_number", 490), ("gold", "coin", "coin_number", 420),
            ("exp", "exp", "exp_number", 350))
    labels = {"score": "Rank score", "coin": "Gold", "exp": "Experience"}
    effects = {"trophy": "trophy_eft", "gold": "gold_eft", "exp": "exp_eft"}
    for row, (icon, text, number, y) in enumerate(rows, start=1):
        tracks += [scene_track("<scene>" + icon, 6, 280, y), layer_track("<layer>" + effects[icon], 280, y + 40, 320, y),
                   text_track("<text>" + text, 340, y + 40, 560, y, labels[text]),
                   number_track("<imgNum>" + number, 580, y + 40, 900, y + 12),
                   layer_track("<layer>eft_item_%d" % row, 580, y + 40, 900, y),
                   text_track("<text>bonus_%02d" % row, 580, y + 10, 1020, y - 14, ""),
                   layer_track("<layer>eft_hot_time_bonus%d" % row, 580, y + 10, 1020, y - 14),
                   layer_track("<layer>eft_hot_time_bg%d" % row, 260, y + 44, 1020, y - 14)]
        if row == 1:
            tracks.append(number_track("<imgNum>score_number_defeated", 580, y + 40, 900, y + 12))
        if row < 3:
            tracks.append(layer_track("<layer>win%d" % row, 920, y + 40, 1000, y))
    # The reward row: the item's icon and name, or the lose-streak notice.
    tracks += [layer_track("<layer>cube", 280, 320, 320, 280), layer_track("<layer>eft_cube", 280, 320, 320, 280),
               scene_track("<scene>dark", 6, 280, 280), text_track("<text>cube", 340, 320, 560, 280, "Reward"),
               text_track("<text>cubename", 580, 320, 1020, 280, ""), text_track("<_text>lose", 580, 320, 1020, 280, ""),
               text_track("<_text>full", 580, 320, 1020, 280, ""), scene_track("<_btn>lose", 6, 980, 280),
               layer_track("<_layer>lose_balloon", 800, 380, 1020, 320), layer_track("<layer>BounsTime", 260, 270, 1020, 240),
               layer_track("<layer>playreward", 260, 240, 1020, 205),
               text_track("<text>touchthescreen", 760, 190, 1020, 150, "Tap OK to go on"),
               scene_track("<btn>reward", 4, 280, 120), text_track("<text>label_reward", 290, 190, 470, 130, "Bonus"),
               scene_track("<btn>OK", 1, 540, 120), text_track("<text>label_OK", 550, 190, 730, 130, "OK")]
    # The play-count row ("Reward_play" in "<layer>playreward"): the gauge, its count and the reward.
    play = [layer_track("<_layer>purpleGauge", 0, 35, 300, 5), text_track("<_text>gauge_txt", 310, 35, 500, 5, ""),
            layer_track("<layer>reward", 510, 35, 540, 5), layer_track("<_layer>reward1", 510, 35, 540, 5),
            text_track("<text>reward", 550, 35, 700, 5, ""), text_track("<_text>reward1", 550, 35, 700, 5, ""),
            text_track("<_text>time", 550, 35, 700, 5, ""), scene_track("<scene>check", 6, 710, 5),
            scene_track("<btn>reward", 6, 710, 5), layer_track("<layer>eft_play", 0, 35, 760, 5),
            layer_track("<layer>eft_play_check", 0, 35, 760, 5), layer_track("<layer>eft_play3_check", 0, 35, 760, 5)]
    # The won or lost banner ("win", "lose"): a banner with the finish's emblem ("<_layer>rule", shown from the
    # track's start) and its text ("<text>Tourism"), three seconds long: the result follows two seconds in.
    def banner(scene):
        return [bound_track(), scene_track("banner", scene, 240, 220),
                {**layer_track("<_layer>rule", 560, 480, 720, 400), "start": 300},
                text_track("<text>Tourism", 260, 380, 1020, 300, "")]
    # The story's lost stage: the finish's emblem, then quit (back to the world map), retry and next.
    fail = [bound_track(), scene_track("panel", 0, 240, 110), text_track("<text>title", 260, 580, 1020, 520, "Stage failed"),
            layer_track("<_layer>rule", 560, 500, 720, 400),
            scene_track("<btn>quit", 1, 300, 150), text_track("<text>label_quit", 310, 220, 490, 160, "Quit"),
            scene_track("<btn>retry", 1, 780, 150), text_track("<text>label_retry", 790, 220, 970, 160, "Retry"),
            scene_track("<btn>next", 1, 780, 150)]
    # The story's cleared stage: title, gold and experience with their icons, the stars, the reward and the
    # buttons of the end (retry, next, exit).
    cleared = [bound_track(), scene_track("panel", 0, 240, 110), layer_track("<layer>Eft_Reward_Title", 260, 600, 1020, 550),
               layer_track("<layer>parentlayer", 240, 610, 1040, 110)]
    for icon, text, number, y in (("gold", "coin", "<imgNum>score_number02", 460), ("exp", "exp", "<imgNum>score_number03", 390)):
        cleared += [scene_track("<scene>" + icon, 6, 280, y), layer_track("<layer>%s_eft" % icon, 280, y + 40, 320, y),
                    text_track("<text>" + text, 340, y + 40, 560, y, labels[text]),
                    number_track(number, 580, y + 40, 900, y + 12)]
    cleared.append(number_track("<_imgNum>score_number04", 580, 360, 900, 332))
    for star in (1, 2, 3):
        x = 440 + star * 100
        cleared += [scene_track("<_scene>star%d" % star, 6, x, 520), layer_track("<layer>star%d" % star, x, 560, x + 40, 520),
                    layer_track("<_layer>star%d_eft" % star, x, 560, x + 40, 520)]
    cleared += [layer_track("<layer>eft_item_%d" % row, 580, y + 40, 900, y) for row, y in ((1, 460), (2, 390))]
    cleared += [layer_track("<_layer>rewardicon", 280, 320, 320, 280),
                layer_track("<_layer>cardpack_img", 340, 320, 380, 280), layer_track("<_layer>cardpack_eft", 340, 320, 380, 280),
                layer_track("<_layer>cardpack_eft_2", 340, 320, 380, 280), scene_track("<_scene>completion", 6, 400, 280),
                scene_track("<btn>randombox", 6, 460, 280), scene_track("<btn>guide", 6, 980, 540),
                scene_track("<btn>close", 5, 970, 540), scene_track("<btn>yellow_btn", 1, 540, 150),
                scene_track("<btn>retry", 1, 300, 150), text_track("<text>label_retry", 310, 220, 490, 160, "Retry"),
                scene_track("<btn>next", 1, 780, 150), text_track("<text>label_next", 790, 220, 970, 160, "Next"),
                scene_track("<btn>Exit", 1, 540, 150), text_track("<text>label_exit", 550, 220, 730, 160, "Exit"),
                scene_track("<btn>ok", 1, 540, 150)]
    # The effects the result plays in its layers: short stills (the title's loop runs from 2 s).
    effect_names = ["Eft_Reward_Icon_Throphy", "Eft_Reward_Icon_Gold", "Eft_Reward_Icon_Exp", "Eft_Reward_On_None",
                    "Eft_Reward_On_Triple", "Eft_Reward_On_Line", "Eft_Reward_On_Magic", "Eft_Reward_Cube",
                    "Eft_Reward_hot_time_bonus", "Eft_Reward_hot_time_bg", "Eft_Reward_play", "Eft_Reward_play_check",
                    "Eft_Reward_On_Storymode", "Eft_Reward_Star", "Eft_Reward_cardpack", "Eft_Reward_cardpack_stroke"]
    effect_scenes = [{**ms(name, [], (40, 40)), "playTime": 500} for name in effect_names]
    titles = [{**ms(name, [text_track("<text>title", 0, 50, 760, 0, key)], (760, 50)), "playTime": 2500}
              for name, key in (("Eft_Reward_Title", "Game result"), ("Eft_Reward_Title_hot_time", "Game result"))]
    write(os.path.join(HERE, "spr", "pop_result.q7spr"),
          [box("panel", 800, 500), box("okButton", 200, 80), box("winBanner", 800, 280), box("loseBanner", 800, 280),
           box("rewardButton", 200, 80), box("skipButton", 60, 60), box("icon", 40, 40)],
          [ms("Reward_N", tracks), ms("Reward_play", play, (760, 40)),
           {**ms("win", banner(2)), "playTime": 3000}, {**ms("lose", banner(3)), "playTime": 3000},
           ms("Fail_N", fail), ms("storyMpde_Reward_N", cleared)] + effect_scenes + titles)
    # The play-count row's gauge ("spr/gauge01.q7spr", "gauge_large_purple", in "<_layer>purpleGauge").
    write(os.path.join(HERE, "spr", "gauge01.q7spr"),
          [box("gauge", 300, 30), box("expWhite", 110, 12), box("expYellow", 110, 12)],
          [ms("gauge_large_purple", [scene_track("gauge", 0, 0, 0)], (300, 30)),
           # The patch bar's moving light (nothing drawn).
           {**ms("matching_gauge_eft", [], (40, 16)), "playTime": 1000}] + exp_gauges())
    # The winner's fireworks over the result ("spr/GameEffectEnd.q7spr", "Fireworks", played at the screen's
    # centre): a few sparks.
    sparks = [scene_track("spark", 0, x, y) for x, y in ((-420, 150), (-360, 230), (330, 170), (390, 250))]
    write(os.path.join(HERE, "spr", "GameEffectEnd.q7spr"), [box("spark", 24, 24)],
          [{**ms("Fireworks", sparks), "playTime": 1500}])
    # The finishes' emblems on the banner ("spr/img_font_ingame1.q7spr").
    emblems = ["GameEffectEnd_" + kind for kind in ("Triple", "Line", "Magic", "time", "turn", "WinByBankruptcy",
                                                    "Bankruptcy")]
    # Each also as a multi-scene of its scene (the lost stage's popup plays the emblem as one).
    emblems.append("graduation_lose")
    write(os.path.join(HERE, "spr", "img_font_ingame1.q7spr"), [box(name, 160, 80) for name in emblems],
          [ms(name, [scene_track("emblem", scene, 0, 0)], (160, 80)) for scene, name in enumerate(emblems)])


# The board's block kinds other than cities (0): start 4, island 5, event 9, travel 6, chance cards 3,
# tours 1, beaches 2, Macau 7, roulette 13, tax 8.
BLOCK_KINDS = {0: 4, 8: 5, 16: 9, 24: 6, 2: 3, 12: 3, 20: 3, 27: 3, 4: 1, 18: 1, 10: 2, 26: 2, 14: 7, 22: 13, 29: 8}


def board():
    """The game scene's board background ("spr/GameBoardBlockBase.q7spr", "game_bg": a board of 8 blocks a side):
    a table with the board's centre."""
    # The dice button's place and touch rectangle on the board (story.tap taps it on the player's turns).
    dice = [layer_track("<layer>diceLayer", 1080, 230, 1240, 70), layer_track("<layer>diceTouch", 1080, 230, 1240, 70)]
    # The blocks ("block_act": the idle activity of every block; "block_NN": the block's tile at its place on
    # the ring, 8 a side from the lower right corner, counter-clockwise). A city's tile takes its group's box
    # (a colour of its own), the other blocks share one box.
    # The tokens stand on a tile's centre (the idle activity's "<linkBound>" from the block's origin, which is
    # its tile's lower left corner; "Character" adds nothing).
    tw, th = 76, 46
    table_box, table = board_table()
    scenes = [table_box, box("centre", 680, 440), box("special", tw, th)]
    scenes += [box("group_%d" % g, tw, th) for g in range(8)]
    built_boxes, built_effects, built = structures(len(scenes))
    scenes += built_boxes
    blocks = [ms("block_act", [script_track("<activity>", "activity_Idle,*,ms,block_00"),
                               script_track("<linkBound>", "", (tw // 2, th // 2, tw // 2, th // 2)),
                               script_track("<effect>Character", "effectStart,*,ms,block_00")] + built_effects)]
    for block in range(32):
        side, k = divmod(block, 8)
        col, row = ((8 - k, 0), (0, k), (k, 8), (8, 8 - k))[side]
        scene = 2 if block in BLOCK_KINDS else 3 + CITY_GROUPS[block]
        x, y = 280 + col * 80, 135 + row * 50
        # Measured by the tile alone: the block stands where its tile is.
        tile = ms("block_%02d" % block, [scene_track("tile", scene, x, y)])
        tile["bounds"] = [{"t": 0, "min": [x, y], "max": [x + tw, y + th]}]
        blocks.append(tile)
    write(os.path.join(HERE, "spr", "GameBoardBlockBase.q7spr"), scenes,
          [ms("game_bg", [table, scene_track("centre", 1, 300, 140), bound_track()] + dice),
           # The table's ambient effect under the board (nothing drawn).
           {**ms("game_bg_effect", []), "playTime": 2000}]
          + blocks + built)
    resorts()
    # The dice buttons ("spr/GameBtnDiceBase.q7spr"): the throw and the odd and even throws (hidden unless
    # an odd/even charge is used), each with its normal, pressed and disabled images.
    names = [(kind + suffix, 0 if suffix == "" else 1) for kind in ("Roll", "Odd", "Even") for suffix in ("", "_s", "_d")]
    write(os.path.join(HERE, "spr", "GameBtnDiceBase.q7spr"), [box("roll", 160, 160), box("rollDown", 160, 160)],
          [ms(name, [scene_track(name, scene, 0, 0)], (160, 160)) for name, scene in names])


def board_table():
    """The table under the board (scene 0 of "spr/GameBoardBlockBase.q7spr" and its track in "game_bg"): the
    board's camera zooms in on blocks and pans up to a window's width, so the table reaches a window beyond
    each edge and fills the window at every camera position."""
    return box("table", 3 * W, 3 * H), scene_track("table", 0, -W, -H)


# The seats' colours (the game's player colours 0..5, as the tokens' pedestals are tinted).
SEAT_COLOURS = [(230, 66, 49), (60, 180, 255), (255, 215, 0), (118, 219, 49), (245, 95, 210), (70, 255, 255)]
# What stands on a bought city, below the tile's centre where the tokens stand clear of it: the structure's
# effect group, its box (w, h) and place from the tile's centre, and how many scenes apart its owners' colours
# lie (the block picks scene + colour x stride; a landmark's colour is its "tcv" track's tint).
STRUCTURES = [("Land", (72, 6), (-36, -23), 2), ("Villa", (12, 10), (-34, -16), 6),
              ("Building", (12, 14), (-18, -16), 6), ("Hotel", (12, 18), (-2, -16), 6),
              ("LandMark", (16, 22), (16, -16), 1)]


def tinted(name, scene, x, y, colour):
    """A scene track named "tcv" drawn in a seat's colour (its authored colour override)."""
    r, g, b = SEAT_COLOURS[colour]
    return {**scene_track(name, scene, x, y), "override": {"flags": 8, "rgba": [r, g, b, 255]}}


def structures(first_scene):
    """The structures of a bought city in "spr/GameBoardBlockBase.q7spr": a box scene each (from scene index
    `first_scene` on), the "<effect>" tracks of the blocks' activity (the build, which also gives the block the
    structure's place, and the kept look of each structure, both the same still scene) and the multi-scenes, one
    per owner colour at the structure's stride (the ones between repeat the colour). Without the build's entry a
    structure had no place on its block: a lifted block moved it to the board's corner."""
    boxes, effects, multis = [], [], []
    for n, (name, (w, h), (x, y), stride) in enumerate(STRUCTURES):
        boxes.append(box("struct_" + name.lower(), w, h))
        first = "%s_0" % name.lower()
        effects.append(script_track("<effect>" + name, "effectStart,*,ms,%s,KeepEffect,*,ms,%s" % (first, first)))
        for i in range(len(SEAT_COLOURS) * stride):
            colour = min(i // stride, len(SEAT_COLOURS) - 1)
            multis.append(ms("%s_%d" % (name.lower(), i), [tinted("tcv", first_scene + n, x, y, colour)], (w, h)))
    return boxes, effects, multis


def resorts():
    """A bought tour or beach ("spr/GameStructResort.q7spr", multi-scenes "<side>_<a|b|c>_<kind>": the build,
    the kept look and the release on each side 1..4, for the resort kinds 1..3): a box whose "tcv" track the
    block tints in its owner's colour."""
    multis = []
    for side in range(1, 5):
        for step in "abc":
            for kind in range(1, 4):
                multis.append(ms("%d_%s_%d" % (side, step, kind), [scene_track("tcv", 0, -20, -16)], (40, 16 + 4 * kind)))
    write(os.path.join(HERE, "spr", "GameStructResort.q7spr"), [box("resort", 40, 16)], multis)


def tokens():
    """The players' tokens ("charspr/unknown_char.q7spr", "playerObj": the token of a character the tables do
    not name): a standing box, in the game on its pedestal."""
    os.makedirs(os.path.join(HERE, "charspr"), exist_ok=True)
    # Every activity of the token shows the same standing box.
    acts = "\n".join("activity_%s,*,ms,token_idle" % a for a in ("Idle", "Success", "Fai", "Dice", "Win", "Lose"))
    write(os.path.join(HERE, "charspr", "unknown_char.q7spr"), [box("token", 40, 60)],
          [ms("playerObj", [script_track("<activity>", acts)], (40, 60)),
           ms("token_idle", [scene_track("token", 0, -20, 0)], (40, 60))])
    # The token's frame in the game ("charspr/Base.q7spr", "Prop"): the token's place standing on the tile's
    # centre and the pedestal's ("Board_100", its track "tcv" tinted in the seat's colour) under it.
    write(os.path.join(HERE, "charspr", "Base.q7spr"), [box("pedestal", 56, 20)],
          [ms("Prop", [layer_track("<layer>token", -20, 64, 20, 4), layer_track("<layer>baseTokenSize", -20, 64, 20, 4),
                       layer_track("<layer>prop", -28, 10, 28, -10)],
              (40, 60)),
           ms("Board_100", [scene_track("tcv", 0, -28, -10)], (56, 20))])


def huds():
    """The players' HUDs in the game scene ("spr/hud.q7spr", "hud_1".."hud_4"): a panel, whose touch ("<btn>back")
    opens the player's profile on the own HUD, under it the turn highlight's frame, on it the seat's colour bar with
    the name, the rank badge, the card, the money and total (image digits) with their icons, the rank emblem and
    the flag, the timer bar along the bottom, and the marks that show now and then (auto-play, bankrupt, bad
    network, team, boosters, the own player's mark and exit). Each HUD's design origin is its screen corner (slot
    1: lower right, 2: lower left, 3: upper left, 4: upper right); story.tap taps the own HUD's panel (pixel
    970,655). The scenes the HUD picks by name (the bar by slot and colour, the house by colour, the rank badge
    by rank, the turn frame by slot, the winner's mark by slot) are boxes of their own."""
    w, h, gap = 220, 130, 200
    corners = [(-gap - w, 0), (gap, 0), (gap, -h), (-gap - w, -h)]
    scenes = [box("panel", w, h), box("auto_01", 40, 40), box("myPlayer1", 40, 40), box("bar", w, 40),
              box("dim", w, h), box("grade", 36, 36), box("icon", 16, 16), box("timeBar", w - 16, 6),
              box("bankruptcy", 140, 50), box("team", 50, 18), box("booster", 36, 36), box("exit", 40, 40),
              box("network", 20, 20)]
    BAR, DIM, GRADE, ICON, TIMEBAR, BANKRUPT, TEAM, BOOSTER, EXIT, NETWORK = range(3, 13)
    # The timer bar runs its animation over the turn's time; every booster flashes the same box, a second long.
    scenes[TIMEBAR]["playTime"] = 1000
    scenes[BOOSTER]["playTime"] = 1000
    boosters = ["<_scene>item_%s%s" % (kind, form) for kind in ("oddeven", "salary", "dubble") for form in ("", "1", "2")]
    multis = []
    for slot, (x, y) in enumerate(corners):
        tracks = [bound_of(x, y + h, x + w, y), layer_track("<_layer>hudTurnColor", x - 4, y + h + 4, x + w + 4, y - 4),
                  scene_track("<btn>back", 0, x, y), scene_track("<_scene>dim", DIM, x, y),
                  scene_track("<_scene>bar", BAR, x, y + h - 40), scene_track("<_scene>grade", GRADE, x + w - 40, y + h - 38),
                  text_track("<_text>playerName", x + 10, y + h - 6, x + w - 44, y + h - 38, ""),
                  layer_track("<_layer>face", x + 8, y + 92, x + 58, y + 10),
                  scene_track("<_scene>asset", ICON, x + 60, y + 61), scene_track("<_scene>house", ICON, x + 60, y + 23),
                  scene_track("<_scene>totalasset", ICON, x + 60, y + 23),
                  number_track("<_imgNum>asset", x + 80, y + 84, x + w - 40, y + 54),
                  number_track("<_imgNum>totalAsset", x + 80, y + 46, x + w - 40, y + 16),
                  layer_track("<_layer>emblem", x + w - 36, y + 86, x + w - 6, y + 56),
                  layer_track("<_layer>flag", x + w - 36, y + 44, x + w - 6, y + 20),
                  scene_track("<_scene>timeBar", TIMEBAR, x + 8, y + 3),
                  scene_track("<_scene>team_red", TEAM, x + 8, y + 10),
                  text_track("<_text>team_red", x + 8, y + 28, x + 58, y + 10, "Red"),
                  scene_track("<_scene>team_blue", TEAM, x + 8, y + 10),
                  text_track("<_text>team_blue", x + 8, y + 28, x + 58, y + 10, "Blue"),
                  layer_track("<_layer>autoIcon", x + 10, y + 50, x + 50, y + 10),
                  scene_track("<scene>network", NETWORK, x + 36, y + 70),
                  layer_track("<layer>timer", x + 8, y + 92, x + 58, y + 42)]
        tracks += [scene_track(name, BOOSTER, x + w - 40, y + 52) for name in boosters]
        tracks += [scene_track("<_scene>bankruptcy", BANKRUPT, x + 40, y + 40),
                   text_track("<_text>bankruptcy", x + 40, y + 80, x + 180, y + 50, "Bankrupt"),
                   scene_track("<btn>exit", EXIT, x + 14, y + 46),
                   layer_track("<_layer>hud_winner", x, y + h, x + w, y), layer_track("<layer>firstplace", x, y + h, x + w, y),
                   layer_track("<_layer>myPlayer", x + w - 50, y + h + 40, x + w - 10, y + h)]
        multis.append(ms("hud_%d" % (slot + 1), tracks))
    # The scenes picked by name: the colour bars (slot, colour), the houses (colour), the rank badges (own and
    # others', ranks 1..4, captioned with the rank), the turn frames (slot) and the winner's and the first
    # place's marks.
    scenes += [box("hud_bg_colour_%d_%d" % (slot, colour), w, 40) for slot in range(1, 5) for colour in range(1, 7)]
    scenes += [box("hud_house_%d" % colour, 16, 16) for colour in range(1, 7)]
    scenes += [labelled("hud_bg_grade%s_%d" % (me, rank), 36, 36, HUD_SHEETS.index(str(rank)))
               for me in ("", "_me") for rank in range(1, 5)]
    scenes += [box("hud_%d_turn" % slot, w + 8, h + 8) for slot in range(1, 5)]
    # The winner's mark: a ribbon over the card (its place from the panel's corner).
    for slot in range(1, 5):
        ribbon = labelled("%02d" % slot, 50, 24, HUD_SHEETS.index("Winner"))
        ribbon["cells"][0].update({"ox": 8, "oy": 62})
        ribbon["bounds"] = [{"t": 0, "min": [8, 62], "max": [58, 86]}]
        scenes.append({**ribbon, "playTime": 1500})
    scenes += [{**box("firstplace_%02d" % n, w, h), "playTime": 1500} for n in (1, 2)]
    button_boxes, buttons = hud_buttons(len(scenes))
    write(os.path.join(HERE, "spr", "hud.q7spr"), scenes + button_boxes, multis + buttons, len(HUD_SHEETS), HUD_SHEETS)
    # The own player's hurry timer over the card (its time runs to the end of the turn).
    write(os.path.join(HERE, "spr", "Timer.q7spr"), [{**labelled("Timer", 50, 50, 1), "playTime": 10000}], [], 2,
          ["", "Hurry"])
    money_digits()


# The sheets of "spr/hud.q7spr": the plain one, the game buttons' captions, the ranks and the winner's mark.
HUD_SHEETS = ["", "Pause", "Emoticons", "Chat", "Chat off", "Guide", "Observers", "1", "2", "3", "4", "Winner"]


def hud_buttons(first_scene):
    """The game buttons beside the HUDs ("ingame_btn", in story mode "ingame_btn_story" of "spr/hud.q7spr"), a
    column at the screen's right edge above the dice button (authored on a whole screen, anchored right): pause,
    emoticons, chat or the chat-is-off button, guide, the observer count and the chat marks; the recording mark at
    the left edge. The layer takes the touches on the column only. Gives the boxes (scenes from `first_scene` on)
    and the two multi-scenes."""
    names = ("<btn>stop", "<btn>emoticon", "<btn>Chat", "<btn>Chat_OFF", "<btn>Guide", "<btn>Observer")
    # A button's caption is its sheet's label (sheets 1..6 of the file), as a button image carries its text.
    boxes = [labelled("btn_" + name[5:], 60, 60, n + 1) for n, name in enumerate(names)]
    x, top = W - 70, 610
    tracks = [bound_of(x, top + 60, W, top - 3 * 70)]
    # Chat and its off form take one place, as do pause and emoticons (one of each shows).
    for n, (name, row) in enumerate(zip(names, (0, 0, 1, 1, 2, 3))):
        tracks.append(scene_track(name, first_scene + n, x, top - 70 * row))
    mark = first_scene + len(names)
    # The chat marks at the chat button's upper right corner.
    chat_y = top - 70 + 40
    tracks += [text_track("<_text>Observer_num", x - 60, top - 210 + 40, x, top - 210, ""),
               scene_track("<_scene>friend_new", mark, x + 40, chat_y),
               layer_track("<_layer>friend_new", x + 40, chat_y + 20, x + 60, chat_y),
               scene_track("<_scene>clan_new", mark, x + 40, chat_y),
               layer_track("<_layer>clan_new", x + 40, chat_y + 20, x + 60, chat_y),
               layer_track("<layer>recording", 10, H - 100, 50, H - 140)]
    return boxes + [box("newMark", 20, 20)], [ms("ingame_btn", tracks), ms("ingame_btn_story", tracks)]


def money_digits():
    """The HUDs' money in image digits ("spr/hud_num.q7spr", scene "num": a layer a character, each its own sheet,
    labelled with its character, so a picture shows the digits)."""
    chars = "0123456789,_-"  # "-": a negative figure (a lost game's rank score)
    digit = {"name": "num", "playTime": 0,
             "cells": [{"ox": 0, "oy": 0, "ex": 12, "ey": 22, "layer": i, "sheet": i} for i in range(len(chars))],
             "bounds": [{"t": 0, "min": [0, 0], "max": [12, 22]}],
             "layers": [{"name": c, "bound": [0, 22, 12, 0], "keys": []} for c in chars]}
    write(os.path.join(HERE, "spr", "hud_num.q7spr"), [digit], [], len(chars), list(chars))


def profile():
    """The player's profile popup ("spr/info_pop.q7spr", "infopop1_N" on a whole screen): a panel with the player's
    name, the page tabs, its close, the pages' places and the bottom button row ("btn_layer3_N" in the game: the
    auto-play button, which story.tap taps at pixel 640,540; "btn_layer4_N" elsewhere). The player page
    ("infoPop_user_N", also under the level layout's name "infoPop_user_N_2") shows the card's name, token and
    level, the rank's grade and score, the skill and accessory slots, luck and discount, the greeting and the clan
    ("Clan_info"); its live forms ("infoPop_user_N_live", "infoPop_user_N_2_live") are the same page."""
    # The header: flag and name, the nation icons (with their back, shown where the nation ranking runs), the tabs
    # (with separators), the page switch and the VIP button; under the pages the background of the other views,
    # the lines of the all-time list and the list itself.
    tracks = [bound_track(), scene_track("panel", 0, 240, 110), scene_track("<scene>bg3", 15, 260, 240),
              scene_track("<btn>exit", 1, 975, 545), layer_track("<_layer>flag", 260, 595, 296, 570),
              text_track("<text>nickname", 300, 600, 560, 560, ""),
              scene_track("<scene>buff_bg", 8, 590, 606), scene_track("<btn>icon1", 9, 600, 608),
              scene_track("<scene>icon1_off", 9, 600, 608), layer_track("<_layer>icon1", 600, 636, 628, 608),
              scene_track("<btn>icon2", 9, 640, 608), scene_track("<scene>icon2_off", 9, 640, 608),
              layer_track("<_layer>icon2", 640, 636, 668, 608),
              layer_track("<layer>info", 260, 550, 1020, 240), layer_track("<layer>info_weekly", 260, 550, 1020, 240),
              script_track("<scroll>list", "", (260, 550, 1020, 240)),
              scene_track("<scene>line1", 10, 260, 450), scene_track("<scene>line2", 10, 260, 350),
              layer_track("<layer>btn", 340, 230, 940, 130), scene_track("<btn>VIP", 3, 260, 140),
              layer_track("<_layer>VIP", 260, 180, 340, 140),
              scene_track("<scene>change_off", 3, 950, 140), scene_track("<btn>change", 3, 950, 140),
              text_track("<_text>change_off", 955, 175, 1025, 145, ""), text_track("<_text>change", 955, 175, 1025, 145, "")]
    for i, (tab, label) in enumerate((("user", "Profile"), ("stat", "Stats"), ("weekly", "Weekly"),
                                      ("total", "All time"))):
        x = 570 + 100 * i
        tracks += [scene_track("<btn>" + tab, 4, x, 560), text_track("<_text>" + tab, x + 5, 595, x + 95, 565, label),
                   text_track("<_text>%s_d" % tab, x + 5, 595, x + 95, 565, label)]
    tracks += [scene_track("<scene>dark01", 11, 769, 563), scene_track("<scene>dark02", 11, 869, 563)]
    row = [bound_of(0, 100, 600, 0), scene_track("<btn>autoPlay", 2, 200, 10),
           text_track("<text>label_autoPlay", 210, 80, 390, 20, "Auto")]
    # The player page: left the card's name, its token (the picture of a linked account beside it), level and
    # dice; right the rank's emblem, grade and score with the trophy, the card's skill slots (each a button, its
    # icon and effect; the lock over them) and the accessories with the collection buff's switch, luck and
    # discount, the greeting with its edit button and the clan.
    page = [bound_of(0, 310, 760, 0), scene_track("<scene>bg", 5, 240, 10),
            text_track("<text>name_character", 10, 300, 230, 270, ""), layer_track("<_layer>FB", 10, 250, 60, 200),
            layer_track("<layer>token", 70, 260, 170, 90),
            text_track("<text>txt_Lv", 10, 80, 230, 50, ""), layer_track("<_layer>Dice", 95, 45, 145, 5),
            layer_track("<_layer>rank", 250, 300, 310, 240), text_track("<_text>grade", 320, 300, 690, 270, ""),
            text_track("<_text>score_number", 320, 268, 690, 240, ""), scene_track("<_scene>trophy", 12, 700, 245)]
    for n in range(1, 6):
        x = 250 + 48 * (n - 1)
        page += [scene_track("<btn>skill_bg%02d" % n, 13, x, 190), layer_track("<_layer>skill_icon%02d" % n, x, 232, x + 42, 190),
                 layer_track("<_layer>eft_bg%02d" % n, x, 232, x + 42, 190)]
    page += [scene_track("<scene>lockbg", 14, 250, 190), text_track("<_text>lock", 250, 225, 490, 197, "")]
    page += [layer_track("<layer>acc%02d" % n, 500 + 50 * (n - 1), 232, 542 + 50 * (n - 1), 190) for n in range(1, 5)]
    page += [scene_track("<btn>buff_on", 16, 700, 190), scene_track("<btn>buff_off", 16, 700, 190),
             text_track("<text>txt_fortune", 250, 182, 740, 155, ""), text_track("<text>txt_Sale", 250, 152, 740, 125, ""),
             text_track("<text>greeting", 250, 120, 690, 90, ""), scene_track("<_btn>edit", 13, 700, 84),
             layer_track("<layer>clan", 250, 85, 740, 15)]
    clan = [bound_of(0, 70, 490, 0), scene_track("<scene>bg_clan_info_me", 7, 0, 0),
            scene_track("<scene>icon_no_clan", 6, 10, 10), text_track("<text>no_clan", 70, 55, 370, 15, "No clan"),
            text_track("<text>clan_name", 70, 55, 370, 15, ""), scene_track("<btn>info", 6, 380, 10),
            scene_track("<btn>more", 6, 435, 10)]
    pages = [ms(name, page, (760, 310)) for name in ("infoPop_user_N", "infoPop_user_N_2", "infoPop_user_N_live",
                                                     "infoPop_user_N_2_live")]
    write(os.path.join(HERE, "spr", "info_pop.q7spr"), [box("panel", 800, 500), box("closeButton", 60, 60),
                                                        box("button", 200, 80), box("smallButton", 80, 40),
                                                        box("tab", 100, 40), box("pageBack", 510, 290),
                                                        box("clanIcon", 50, 50), box("clanBack", 490, 70),
                                                        box("iconBack", 90, 34), box("nationIcon", 28, 28),
                                                        box("line", 760, 2), box("tabSeparator", 2, 34),
                                                        labelled("trophy", 40, 40, 3), box("slot", 42, 42),
                                                        labelled("slotLock", 240, 42, 1), box("viewBack", 760, 310),
                                                        labelled("buffSwitch", 42, 42, 2)],
          [ms("infopop1_N", tracks), ms("btn_layer3_N", row, (600, 100)),
           ms("btn_layer4_N", [bound_of(0, 100, 600, 0)], (600, 100))] + pages + [ms("Clan_info", clan, (490, 70))],
          4, ["", "Skills locked", "Buffs", "Trophy"])


# ---- The pieces the roads' screens open besides the screens above: the intro's logos, the scenes' background,
# the loading scene, the reconnect screens, the lobby's card, item and emblem frames, the game scene's dice,
# money, block and turn effects, its notices and questions, its chat, the bonus game and the story's mission box.
# An effect the desktop run has no art for is authored empty: it plays for its time and draws nothing. ----

def effect(name, play_time, design=(W, H), tracks=()):
    """A multi-scene of `play_time` ms that draws nothing but its `tracks` (an effect of the screens)."""
    return {**ms(name, list(tracks), design), "playTime": play_time}


def still(name, play_time=0):
    """A scene with no cell: selected by name, it draws nothing."""
    return {**box(name, 0, 0), "cells": [], "playTime": play_time}


def intro_logos():
    """The intro's two logos ("spr/googleplay.q7spr", "google", then "spr/CI.q7spr", "CI"), each centred by its
    screen-sized "<bound>" and shown for half a second before the intro goes on."""
    for file, scene, label in (("googleplay.q7spr", "google", "Platform"), ("CI.q7spr", "CI", "Orvith Dice")):
        write(os.path.join(HERE, "spr", file), [labelled("logo", 480, 180, 1)],
              [effect(scene, 500, tracks=[scene_track("logo", 0, 400, 270), bound_track()])], 2, ["", label])


def scene_backgrounds():
    """The background of the scenes built on "spr/bg2.q7spr" ("bg": the loading scene and the feature scenes) and
    the collections' moving one ("bg_ani", nothing drawn)."""
    write(os.path.join(HERE, "spr", "bg2.q7spr"), [box("background", W, H)],
          [ms("bg", [scene_track("background", 0, 0, 0), bound_track()]), effect("bg_ani", 2000)])


def loading_scene():
    """The matching and loading scene ("spr/matching.q7spr"): the matching panel ("matching": its title while
    players are sought, the download's text, the gauge, cancel, the tip and "<layer>back", which holds the
    players' row), the players' rows for two, three and four seats and teams ("loading_1" .. "loading_3",
    "loading_team": a slot layer a seat, "<layer>user_<seats>_<slot>", and the "VS" mark, scene "eft_vs"), a
    seat's card ("user_card_1": card, name, clan, best rank and the loading gauge with its texts), an empty and a
    covered seat, and the story's and the reconnect's loading screens ("loading3", "loading2"); the seats'
    entrance and the searching and gauge lights are effects."""
    scenes = [box("panel", 900, 110), box("gauge", 600, 14), box("cancelButton", 160, 60), labelled("eft_vs", 120, 80, 1),
              box("card", 250, 330), labelled("emptySeat", 250, 330, 2), labelled("coveredSeat", 250, 330, 3),
              box("slotGauge", 230, 12), box("emblem", 40, 40)]
    PANEL, GAUGE, CANCEL, VS, CARD, EMPTY, COVER, SLOTGAUGE, EMBLEM = range(len(scenes))
    matching = [bound_track(), scene_track("<scene>bg", PANEL, 190, 570),
                text_track("<text>Matching", 210, 670, 1070, 630, "Looking for players"),
                layer_track("<layer>search", 210, 620, 400, 590),
                text_track("<text>Downloading", 210, 620, 1070, 590, "Loading the board"),
                layer_track("<_layer>bg", 340, 606, 940, 592), scene_track("<_scene>gauge", GAUGE, 340, 592),
                layer_track("<_layer>eft", 340, 606, 940, 592), scene_track("<btn>cancel", CANCEL, 1100, 600),
                text_track("<text>label_cancel", 1105, 650, 1255, 610, "Cancel"),
                layer_track("<layer>back", 0, 560, W, 60), text_track("<text>tip", 40, 50, 1240, 15, "")]
    rows = []
    for seats, name in ((2, "loading_1"), (3, "loading_2"), (4, "loading_3"), (4, "loading_team")):
        tracks = [scene_track("<scene>vs", VS, 580, 470)]
        for slot in range(1, 5):
            x = 65 + 295 * (slot - 1)
            tracks.append(layer_track("<layer>user_%d_%d" % (seats, slot), x, 470, x + 250, 140))
        rows.append(ms(name, tracks, (W, 560)))
    # A seat's card, in its slot layer (250 x 330): card picture, name, clan, best rank and the loading gauge.
    card = [scene_track("<scene>card", CARD, 0, 0), layer_track("<layer>card", 45, 320, 205, 160),
            text_track("<text>name", 10, 155, 240, 125, ""), layer_track("<layer>FB", 10, 320, 50, 280),
            layer_track("<layer>clan_emblem", 10, 120, 50, 80), text_track("<text>clan_name", 55, 115, 240, 85, ""),
            layer_track("<layer>bestrankemblem", 10, 78, 50, 38), layer_track("<layer>bestrankemblem_1", 200, 320, 240, 280),
            text_track("<text>bestrankname", 55, 73, 240, 43, ""), text_track("<text>bestrank", 55, 73, 240, 43, ""),
            scene_track("<scene>gage_bg", SLOTGAUGE, 10, 12), scene_track("<_scene>gauge", SLOTGAUGE, 10, 12),
            scene_track("<_scene>gauge_red", SLOTGAUGE, 10, 12), scene_track("<_scene>gauge_blue", SLOTGAUGE, 10, 12),
            text_track("<_text>loading", 10, 38, 240, 14, "Loading"), text_track("<_text>loaded", 10, 38, 240, 14, "Ready"),
            text_track("<_text>red_team", 10, 38, 240, 14, "Red"), text_track("<_text>blue_team", 10, 38, 240, 14, "Blue")]
    waiting = [layer_track("<layer>back", 0, H, W, 60), text_track("<text>tip", 40, 50, 1240, 15, ""), bound_track()]
    write(os.path.join(HERE, "spr", "matching.q7spr"), scenes,
          [ms("matching", matching)] + rows +
          [ms("user_card_1", card, (250, 330)), ms("user_card_0", [scene_track("<scene>card", EMPTY, 0, 0)], (250, 330)),
           ms("user_cover", [scene_track("<scene>card", COVER, 0, 0)], (250, 330)),
           ms("loading3", waiting), ms("loading2", waiting),
           effect("player_searching_eft", 1000, (190, 30)), effect("matching_eft_bg", 1000, (600, 14)),
           effect("user_in", 300, (250, 330)), effect("use_out", 300, (250, 330))],
          4, ["", "VS", "Empty seat", "Waiting"])


def reconnect_screens():
    """The reconnect screens ("spr/ReConnect.q7spr"): the reconnect scene ("ReConnect": its text and the
    animation's place), the indicator over a dimmed screen while the reconnect steps run ("ReConnectIndicator")
    with its animation ("ReConnectAni", a box going round), and the bad-network notice ("LowNetwork_Ani")."""
    spin = scene_track("dot", 1, 0, 0)
    spin["keys"] = [{**hdr(-40, 0), "t": 0, "ease": 0, "frame": -1}, {**hdr(0, 40), "t": 250, "ease": 0, "frame": -1},
                    {**hdr(40, 0), "t": 500, "ease": 0, "frame": -1}, {**hdr(0, -40), "t": 750, "ease": 0, "frame": -1},
                    {**hdr(-40, 0), "t": 1000, "ease": 0, "frame": -1}]
    scene = [bound_track(), scene_track("panel", 0, 340, 250), text_track("<text>Desc", 360, 450, 920, 400, "s1539"),
             layer_track("<layer>Ani", 600, 390, 680, 310)]
    indicator = [bound_track(), scene_track("panel", 0, 340, 250), layer_track("<layer>Ani", 600, 390, 680, 310),
                 text_track("<text>label", 360, 450, 920, 400, "s1552")]
    notice = [scene_track("panel", 2, 440, 560), text_track("<text>body", 450, 620, 830, 570, "s1977")]
    write(os.path.join(HERE, "spr", "ReConnect.q7spr"), [box("panel", 600, 220), box("dot", 16, 16), box("notice", 400, 70)],
          [ms("ReConnect", scene), ms("ReConnectIndicator", indicator),
           {**ms("ReConnectAni", [spin], (80, 80)), "playTime": 1000}, ms("LowNetwork_Ani", notice)])


def lobby_pieces():
    """The lobby's and the profiles' pieces: the lobby's token frame and pedestal ("charspr/Base_lobby.q7spr"), the
    card of a character the tables do not name ("charspr/unknown_card.q7spr"), the small and large card frames
    ("spr/SmallCardBg.q7spr", "spr/largeCardBg.q7spr"), the accessory slot ("spr/LuckyItem.q7spr"), the shop's
    pictures ("spr/Store_Goods.q7spr"), the icons and badges ("spr/image.q7spr"), the rank, clan and nation
    emblems ("spr/emblem.q7spr", "spr/clan_emblem.q7spr", "spr/img_country.q7spr") and the chest queue
    ("spr/Inventory_Cube.q7spr"). A picture by name (a grade's frame, a card's background) is a box of its own."""
    # The lobby's token (a card in the lobby, token type 0): its slot and size reference over the pedestal; the
    # lobby picks one of the three props at random.
    props = [layer_track("<_layer>token", 0, 280, 160, 20), layer_track("<layer>baseTokenSize", 0, 280, 160, 20),
             layer_track("<_layer>prop", 0, 30, 160, 0)]
    write(os.path.join(HERE, "charspr", "Base_lobby.q7spr"), [box("pedestal", 160, 24)],
          [ms(name, props, (160, 280)) for name in ("Prop", "Prop2", "Prop3")] +
          [ms("Board_100", [scene_track("tcv", 0, 0, 0)], (160, 24))])
    # The unknown character's card: the lobby's card ("Idle"), the small card's and the card widget's picture.
    write(os.path.join(HERE, "charspr", "unknown_card.q7spr"), [labelled("card", 160, 260, 1)],
          [ms(name, [scene_track("card", 0, 0, 0)], (160, 260)) for name in ("Idle", "small_card", "photo")],
          2, ["", "?"])
    card_frames()
    lucky_item_slot()
    write(os.path.join(HERE, "spr", "Store_Goods.q7spr"), [box("goods", 100, 100)],
          [ms("Mission_box_gift", [scene_track("goods", 0, 0, 0)], (100, 100)), effect("ItemOpen_Bound", 500)])
    # The icons and badges: the count badge ("new_num"), the special abilities' icons (lit and "_d"), the world
    # map's moving arrows (nothing drawn) and the experience mark.
    icons = [box("icon_" + kind + suffix, 30, 30) for kind in ("exp", "gold", "rp", "o/e") for suffix in ("", "_d")]
    write(os.path.join(HERE, "spr", "image.q7spr"), [box("badge", 24, 24)] + icons,
          [ms("new_num", [scene_track("<scene>bg", 0, 0, 0), text_track("<text>num", 0, 24, 24, 0, "")], (24, 24)),
           effect("icon_arrow1_3_2", 1000, (60, 80)), effect("icon_arrow1_2_1", 1000, (60, 80)),
           effect("icon_arrow_1_1", 1000, (60, 80)), effect("icon_arrow_2_1", 1000, (60, 80)),
           ms("EX", [scene_track("badge", 0, 0, 0)], (24, 24))])
    emblems()
    chest_queue()


def card_frames():
    """The small card ("spr/SmallCardBg.q7spr": its background, a button form, and its cover with the class mark)
    and the large card widget ("spr/largeCardBg.q7spr": the frame, the face's background, the cover, the level
    line, the holograms' layer, the special abilities' icons and the overlay marks). The backgrounds and covers
    a card names are boxes of their own ("Bg_100", "back", ...)."""
    backs = ["Bg_100", "bg_100", "Bg_0", "Bg_1", "Bg_2", "Bg_3", "Bg_4", "Bg_5"]
    covers = ["back", "bg_facebook", "back_0", "back_1", "back_2", "back_3", "back_4", "back_5"]
    small = [box(name, 100, 130) for name in backs] + [{**box(name, 100, 130), "cells": []} for name in covers]
    small.append(box("classMark", 20, 20))
    write(os.path.join(HERE, "spr", "SmallCardBg.q7spr"), small,
          [ms("cardBg", [scene_track("<scene>bg", 0, 0, 0)], (100, 130)),
           ms("btnCardBg", [scene_track("<btn>bg", 0, 0, 0)], (100, 130)),
           ms("back", [scene_track("<scene>back", len(backs), 0, 0), scene_track("<scene>S", len(small) - 1, 4, 106)],
              (100, 130))])
    # The large card: 200 x 280.
    large = [box(name, 200, 280) for name in backs] + [{**box(name, 200, 280), "cells": []} for name in covers]
    large += [box("levelLine", 200, 30), box("icon", 36, 36), box("mark", 200, 280)]
    LINE, ICON, MARK = len(large) - 3, len(large) - 2, len(large) - 1
    frame = [scene_track("<btn>bg", 0, 0, 0), layer_track("<layer>bg", 0, 280, 200, 0), scene_track("<scene>bg", 0, 0, 0)]
    special = [scene_track("<scene>icon_%d" % n, ICON, 10 + 44 * (n - 1), 40) for n in (1, 2, 3)]
    multis = [ms("frame", frame, (200, 280)), ms("btnCardBg", [scene_track("<btn>bg", 0, 0, 0)], (200, 280)),
              ms("cardBg", [scene_track("<scene>bg", 0, 0, 0)], (200, 280)),
              ms("back", [scene_track("<scene>back", len(backs), 0, 0)], (200, 280)),
              ms("lineBg", [scene_track("<scene>bg", LINE, 0, 0), text_track("<text>lv", 10, 28, 190, 2, "")], (200, 30)),
              ms("HoloGramlayer", [layer_track("<layer>hologram", 0, 280, 200, 0)], (200, 280)),
              ms("SpecialCard", special, (200, 280))]
    for name in ("close", "select", "lock_card", "collection_card", "NoEquip"):
        multis.append(ms(name, [scene_track("<scene>no", MARK, 0, 0)], (200, 280)))
    for grade in ("C", "B", "A", "A+", "S", "S+"):
        multis.append(ms("compose_card" + grade, [scene_track("<scene>bg", 0, 0, 0)], (200, 280)))
    write(os.path.join(HERE, "spr", "largeCardBg.q7spr"), large, multis)


def lucky_item_slot():
    """An accessory's slot ("spr/LuckyItem.q7spr", "Slot", a button in "Slot_Btn"): the frame by grade ("Slot_N",
    "Slot_" without a record), the class badge ("class_N"), the picture ("item_0" without one of its own), the
    hologram's and the marks' layers and the lock, dim and percent marks; the holograms are effects."""
    grades = range(6)
    scenes = [box("Slot_", 80, 80)] + [box("Slot_%d" % g, 80, 80) for g in grades]
    scenes += [box("class_%d" % g, 20, 20) for g in grades] + [{**box("class_%d_eft" % g, 20, 20), "playTime": 1000}
                                                               for g in grades]
    scenes += [box("item_0", 60, 60), box("mark", 80, 80)]
    ITEM, MARK = len(scenes) - 2, len(scenes) - 1
    def slot(button):
        return [scene_track("<btn>slot" if button else "<scene>slot", 0, 0, 0), scene_track("<_scene>class", 7, 4, 56),
                scene_track("<_scene>item", ITEM, 10, 10), layer_track("<_layer>hologram", 0, 80, 80, 0),
                layer_track("<_layer>front", 0, 80, 80, 0), layer_track("<_layer>Luckyitem", 0, 80, 80, 0),
                scene_track("<_scene>lock", MARK, 0, 0), scene_track("<_scene>collection", MARK, 0, 0),
                scene_track("<_scene>dark", MARK, 0, 0), scene_track("<_scene>do_not_play", MARK, 0, 0),
                scene_track("<_scene>arr_do_not_play", MARK, 0, 0), text_track("<_text>percent", 0, 20, 80, 0, ""),
                text_track("<_text>itemstat", 0, 20, 80, 0, "")]
    holograms = [effect("Slot_hologram_" + g, 1000, (80, 80)) for g in ("A", "A+", "S")]
    holograms += [effect("Slot_big_hologram_" + g, 1000, (120, 120)) for g in ("A", "A+", "S")]
    write(os.path.join(HERE, "spr", "LuckyItem.q7spr"), scenes,
          [ms("Slot", slot(False), (80, 80)), ms("Slot_Btn", slot(True), (80, 80))] + holograms)


def emblems():
    """The rank emblem ("spr/emblem.q7spr": "ranking_tier" with the emblem and tier marks, the emblems by name,
    "emblem1" when a rank names none, large, small and tier forms, the top three's "rank_NN"), the clan emblem
    ("spr/clan_emblem.q7spr": "emblem" of background, mark and frame, "no_club" without a clan) and the nation
    flag ("spr/img_country.q7spr": "Global" for every region, "National" the nation-ranking mark)."""
    names = ["emblem1", "emblem1_s", "emblem1_large"] + ["tier_%d" % t for t in range(6)]
    write(os.path.join(HERE, "spr", "emblem.q7spr"), [box("emblem", 40, 40)] + [box("rank_%02d" % r, 40, 40) for r in (1, 2, 3)],
          [ms("ranking_tier", [layer_track("<layer>emblem", 0, 40, 40, 0), layer_track("<layer>tier", 28, 14, 40, 0)], (40, 40))] +
          [ms(name, [scene_track("emblem", 0, 0, 0)], (40, 40)) for name in names])
    write(os.path.join(HERE, "spr", "clan_emblem.q7spr"), [box("emblem", 40, 40)],
          [ms("emblem", [layer_track("<layer>bg", 0, 40, 40, 0), layer_track("<layer>icon", 0, 40, 40, 0),
                         layer_track("<layer>frame", 0, 40, 40, 0)], (40, 40)),
           ms("no_club", [scene_track("emblem", 0, 0, 0)], (40, 40)),
           ms("bg1_1", [scene_track("emblem", 0, -20, -20)], (40, 40)), ms("frame1", [], (40, 40))])
    write(os.path.join(HERE, "spr", "img_country.q7spr"), [box("flag", 36, 24)],
          [ms("Global", [scene_track("flag", 0, 0, 0)], (36, 24)), ms("National", [scene_track("flag", 0, 0, 0)], (36, 24))])


def chest_queue():
    """The chest queue ("spr/Inventory_Cube.q7spr", "new_cube": four slot layers, each with its touch, and the
    chest's layer; a slot's view "queue_list" with its times, costs, lock and level, the marks of its states and
    the start hint; the balloon of an empty slot) and its effects (nothing drawn)."""
    queue = [layer_track("<layer>cube", 0, 70, 260, 0)]
    for slot in range(1, 5):
        x = 5 + 64 * (slot - 1)
        queue += [layer_track("<_layer>queue%d" % slot, x, 65, x + 60, 5), scene_track("<btn>queue%d" % slot, 0, x, 5)]
    view = [scene_track("<_scene>bg", 1, 0, 0), layer_track("<_layer>cube", 10, 50, 50, 10), scene_track("<scene>Tab", 2, 10, 40),
            layer_track("<_layer>time_ani", 0, 60, 60, 0)]
    for name in ("time1", "time2", "diamond", "open_txt", "lock", "Lv"):
        view.append(text_track("<_text>" + name, 0, 20, 60, 0, ""))
    for name in ("diamond", "new1", "time", "ing", "complete"):
        view.append(scene_track("<_scene>" + name, 2, 0, 0))
    balloon = [scene_track("<scene>bg", 3, 0, 0), text_track("<text>text", 10, 50, 230, 10, "")]
    write(os.path.join(HERE, "spr", "Inventory_Cube.q7spr"),
          [box("slot", 60, 60), box("slotBack", 60, 60), {**box("mark", 0, 0), "cells": []}, box("balloon", 240, 60),
           box("fly", 40, 40)],
          [ms("new_cube", queue, (260, 70)), ms("queue_list", view, (60, 60)), ms("item_balloon", balloon, (240, 60))] +
          [effect(name, 1000, (60, 60)) for name in ("new_cube_eft", "eft_cube_show", "eft_cube_arrive", "back_ef",
                                                    "front_ef", "festival")])


def block_tile(block):
    """The lower left corner of a block's tile on the board (as board() places "block_NN")."""
    side, k = divmod(block, 8)
    col, row = ((8 - k, 0), (0, k), (k, 8), (8, 8 - k))[side]
    return 280 + col * 80, 135 + row * 50


def board_pieces():
    """The board's own pieces: the blocks' printed names ("spr/img_font_ingame.q7spr", "name_NN" at the top of a
    tile, labelled with the block's number: a child of the tile, placed from the tile's lower left corner, its
    cell's "ex" and "ey" the plate's width and height), the colour disc under a token ("spr/GameCharPanColor.q7spr", scene 0,
    hidden by its pedestal: no cell), the throw distances at the blocks ("spr/DiceInfo.q7spr": "num_info_32" a
    place a block, "dice_num" the distances 1 to 12) and the deed of a block that changes hands
    ("spr/GameEffectReceipt.q7spr", "Block": its owner's colour, its name and the places of its structures)."""
    names = []
    for block in range(32):
        face = labelled("name_%02d" % block, 60, 12, block + 1)
        face["cells"][0].update({"ox": 8, "oy": 32})
        face["bounds"] = [{"t": 0, "min": [8, 32], "max": [68, 44]}]
        names.append(face)
    write(os.path.join(HERE, "spr", "img_font_ingame.q7spr"), names, [], 33, [""] + [str(b) for b in range(32)])
    write(os.path.join(HERE, "spr", "GameCharPanColor.q7spr"), [still("disc")], [])
    places = [layer_track("<layer>num_%d" % block, block_tile(block)[0] + 26, block_tile(block)[1] + 35,
                          block_tile(block)[0] + 50, block_tile(block)[1] + 11) for block in range(32)]
    distances = [labelled("distance_%d" % n, 24, 24, n) for n in range(1, 13)]
    # Both stay on the board above its buttons: their "<bound>" is empty, so they take no touch.
    write(os.path.join(HERE, "spr", "DiceInfo.q7spr"), distances,
          [ms("num_info_32", [bound_of(0, 0, 0, 0)] + places),
           ms("dice_num", [bound_of(0, 0, 0, 0)] + [scene_track("<scene>%d" % n, n - 1, 0, 0) for n in range(1, 13)])],
          13, [""] + [str(n) for n in range(1, 13)])
    # The deed: a card in the new owner's colour ("Color_Block_N", colours 1..6) with the block's name, the
    # shadows and places of one to three structures and of a resort; the owner's mark and the arrival are effects.
    deed = [scene_track("<scene>color_block", 0, -60, -40), text_track("<text>blockname", -55, 35, 55, 10, "##BLOCKNAME##"),
            layer_track("<_layer>resort", -20, 10, 20, -30)]
    for n in range(1, 5):
        deed.append(scene_track("<scene>shadow_%d" % n, 1, -50, -35))
    for n in range(1, 4):
        for k in range(1, n + 1):
            x = -45 + 30 * (k - 1)
            deed.append(layer_track("<_layer>%d_%d" % (n, k), x, 5, x + 26, -30))
    colours = [ms("Color_Block_%d" % c, [tinted("tcv", 0, -60, -40, c - 1)], (120, 80)) for c in range(1, 7)]
    write(os.path.join(HERE, "spr", "GameEffectReceipt.q7spr"), [box("deed", 120, 80), {**box("shadow", 0, 0), "cells": []}],
          [ms("Block", deed, (120, 80))] + colours +
          [effect("Eft_Result_%d" % c, 500, (120, 80)) for c in range(1, 7)] + [effect("Eft_Arrive", 500, (120, 80))])


def dice_pieces():
    """The dice button's pieces: its borders and the gather marks ("spr/GameBtnDice.q7spr", nothing drawn), the
    captions of the throw buttons ("spr/GameBtnDiceText.q7spr": "Roll", "Odd", "Even" in their normal, pressed and
    disabled forms, each a labelled box on its button), the power gauge shown while the button is held
    ("spr/GameDiceGage.q7spr": "Gage" fills in 1.2 s; its back, light and arrow) and the throw's number
    ("spr/GameEffectDiceNum.q7spr": "number_N_n", doubles "number_N_double_n", the ability's "_card" forms, a
    labelled box with the sum over the board's centre for 1.5 s; the controlled or random throw's text)."""
    borders = ["Border_%d" % n for n in range(1, 5)]
    borders += ["Eft_Border_%d_%s_%s" % (count, kind, side) for count in range(6) for kind in ("idle", "success")
                for side in "FB"]
    write(os.path.join(HERE, "spr", "GameBtnDice.q7spr"), [still("border")],
          [effect(name, 500 if "success" in name else 1000, (160, 160)) for name in borders])
    captions = []
    labels = [""]
    for kind, label in (("Roll", "Roll"), ("Odd", "Odd"), ("Even", "Even")):
        labels.append(label)
        for suffix in ("", "_s", "_d"):
            captions.append(ms(kind + suffix, [scene_track("caption", len(labels) - 2, 30, 60)], (160, 160)))
    write(os.path.join(HERE, "spr", "GameBtnDiceText.q7spr"), [labelled("caption_" + l, 100, 40, i + 1) for i, l in
                                                                enumerate(labels[1:])], captions, len(labels), labels)
    fill = scene_track("bar", 0, 0, 170)
    fill["keys"] = [{**hdr(0, 170), "t": 0, "ease": 0, "frame": -1, "sx": 0}, {**hdr(0, 170), "t": 1200, "ease": 0, "frame": -1}]
    gauge = [fill]
    tuto = [scene_track("<scene>ef%d" % n, 2, 0, 170) for n in (1, 2, 3)]
    write(os.path.join(HERE, "spr", "GameDiceGage.q7spr"), [box("bar", 160, 14), box("back", 160, 14), still("light")],
          [{**ms("Gage", gauge, (160, 190)), "playTime": 1200}, {**ms("Gage_tuto", gauge, (160, 190)), "playTime": 1200},
           ms("Gage_Back", [scene_track("back", 1, 0, 170)], (160, 190)), effect("Gage_tuto_ef", 1000, (160, 190), tuto),
           effect("Control_eft", 500, (160, 190), [layer_track("<_layer>eft_light", 0, 184, 160, 170)]),
           effect("Control_eft_arrow", 500, (160, 190), [scene_track("<scene>arrow", 2, 0, 170)]),
           effect("Light_1", 500, (160, 14)), effect("Eft_ArrowTouch", 1000, (160, 160))])
    numbers = []
    sums = list(range(2, 13))
    for total in sums:
        for form in ("number_%d_n", "number_%d_card_n") + (("number_%d_double_n", "number_%d_card_double_n")
                                                           if total % 2 == 0 else ()):
            numbers.append(effect(form % total, 1500, tracks=[scene_track("number", total - 2, 590, 260),
                                                              scene_track("<scene>Effect", 11, 590, 260),
                                                              layer_track("<layer>effect", 590, 360, 690, 260)]))
    numbers += [effect("text_random", 1000, (160, 160)), effect("text_control", 1000, (160, 160))]
    write(os.path.join(HERE, "spr", "GameEffectDiceNum.q7spr"),
          [labelled("number_%d" % total, 100, 100, total - 1) for total in sums] + [still("shine", 500)], numbers,
          12, [""] + [str(total) for total in sums])


# The HUDs' corners by screen position (0 own, lower right; 1 lower left; 2 upper left; 3 upper right), as huds()
# places "hud_1" .. "hud_4".
HUD_W, HUD_H, HUD_GAP = 220, 130, 200
HUD_CORNERS = [(-HUD_GAP - HUD_W, 0), (HUD_GAP, 0), (HUD_GAP, -HUD_H), (-HUD_GAP - HUD_W, -HUD_H)]


def money_pieces():
    """The money's pieces: on a HUD the payment or income that counts its money figure ("spr/GameEffectFlyMoneyUI.q7spr",
    "MoneyUI_InN" / "MoneyUI_OutN" for screen position N: the amount in image digits over the HUD's money, 1.5 s;
    the HUD shows the payment's amount while its own figure moves), the money's flight between a HUD and the
    board and the money piles of a rich player ("spr/GameEffectFlyMoneyAni.q7spr", nothing drawn), the amount in
    play flying to the board's centre ("spr/GameWinBonusgameNum.q7spr", image digits "num"), a toll paid and the
    salary at the start ("spr/GameEffectPassMoney.q7spr" "Tolls", "spr/GameEffectGetSalary.q7spr" "Start": the
    amount over the block) and the game's panel over the board's centre ("spr/alarm.q7spr": "boardbase", in a story
    game "boardstage": the money in play, the time and the turns left)."""
    flights = []
    for side in range(4):
        x, y = HUD_CORNERS[side]
        # Over the money line of a bottom HUD, under a top HUD.
        top = y + HUD_H + 34 if side < 2 else y - 4
        for name in ("MoneyUI_In%d" % side, "MoneyUI_Out%d" % side):
            flights.append(effect(name, 1500, tracks=[scene_track("strip", 0, x + 40, top - 30),
                                                      number_track("<_imgNum>money", x + 50, top - 2, x + HUD_W - 20, top - 28)]))
    write(os.path.join(HERE, "spr", "GameEffectFlyMoneyUI.q7spr"), [box("strip", HUD_W - 40, 30)], flights)
    piles = ["%s_%d_%s" % (letter, size, way) for letter in "abcde" for size in range(1, 6) for way in ("in", "out")]
    write(os.path.join(HERE, "spr", "GameEffectFlyMoneyAni.q7spr"), [still("coin")],
          [effect(name, 600) for name in piles] + [effect(kind + letter, 1000) for kind in ("Silver_", "Gold_")
                                                   for letter in "abcde"])
    chars = "0123456789,_-+"
    digit = {"name": "num", "playTime": 0,
             "cells": [{"ox": 0, "oy": 0, "ex": 20, "ey": 36, "layer": i, "sheet": i} for i in range(len(chars))],
             "bounds": [{"t": 0, "min": [0, 0], "max": [20, 36]}],
             "layers": [{"name": c, "bound": [0, 36, 20, 0], "keys": []} for c in chars]}
    write(os.path.join(HERE, "spr", "GameWinBonusgameNum.q7spr"), [digit], [effect("n05", 1500, (200, 60))],
          len(chars), list(chars))
    # A toll over the block (its alarm stays 2 s) and the salary at the start (its popup closes with it).
    toll = [scene_track("strip", 0, -80, 0), text_track("<_text>Money", -75, 30, 75, 2, "-##PASSMONEY##")]
    write(os.path.join(HERE, "spr", "GameEffectPassMoney.q7spr"), [box("strip", 160, 32)],
          [effect("Tolls", 2000, (160, 32), toll), effect("Money", 800, (160, 32))])
    salary = [scene_track("strip", 0, -80, 0), text_track("<_text>Money", -75, 30, 75, 2, "+##GETSALARY##")]
    write(os.path.join(HERE, "spr", "GameEffectGetSalary.q7spr"), [box("strip", 160, 32)],
          [effect("Start", 1500, (160, 32), salary)])
    # (The board places the panel's origin on the ring's top row: its box hangs below it, inside the ring.)
    d = -110
    panel = [scene_track("panel", 0, 0, d), text_track("<_text>money_text", 10, 58 + d, 250, 34 + d, ""),
             text_track("<_text>money_text2", 10, 58 + d, 250, 34 + d, ""),
             layer_track("<_layer>money_EFT", 10, 58 + d, 250, 34 + d), scene_track("<btn>GainMoneyBack", 1, 0, 30 + d)]
    write(os.path.join(HERE, "spr", "alarm.q7spr"), [box("panel", 260, 64), {**box("touch", 260, 34), "cells": []}],
          [ms("boardbase", panel + [text_track("<_text>timeturn", 10, 30 + d, 250, 6 + d, "")], (260, 64)),
           ms("boardstage", panel + [text_track("<text>timeturn", 10, 30 + d, 250, 6 + d, "")], (260, 64)),
           effect("Money_EFT", 500, (240, 24))])


def board_effects():
    """The board's effects, nothing drawn unless said: the island's, the festival's and the world tour's corner
    effects ("spr/GameEffectIsland.q7spr" "island_", "spr/GameEffectOlympic.q7spr" "Olympic_",
    "spr/GameEffectWorldTour.q7spr" "spaceship_": states a to d, front and back; the tour's flight waits the
    script delay of "PlayerStart"), a block's start, monopoly and selection marks ("spr/GameEffectMonopoly.q7spr"),
    the festival's fireworks ("spr/GameEffectOlympicBlock.q7spr"), the advisor's arrows
    ("spr/Block_RecomEasymode.q7spr"), the arrival mark ("spr/GameEffectArrivalMark.q7spr"), a chance card's
    lasting marks over a token ("spr/GameEffectGkState.q7spr"), the banners over a
    block ("spr/GameEffectTextBase.q7spr": festival, tolls up, monopoly, ...: a labelled box for a second) and the
    own turn's banner ("spr/GameEffectMyturn.q7spr", "myturn": a second)."""
    corners = [("GameEffectIsland.q7spr", "island_"), ("GameEffectOlympic.q7spr", "Olympic_"),
               ("GameEffectWorldTour.q7spr", "spaceship_")]
    for file, prefix in corners:
        multis = [effect(prefix + state + "_" + side, 1000, (120, 120)) for state in "abcd" for side in ("front", "back")]
        if prefix == "spaceship_":
            multis.append(effect("PlayerStart", 1000, (120, 120), [
                {**script_track(track, ""), "script": {"text": "", "rect": [0, 0, 0, 0], "delay": 500}}
                for track in ("spaceship_c_back", "spaceship_c_front")]))
        write(os.path.join(HERE, "spr", file), [still("mark")], multis)
    marks = [effect("%s%d" % (kind, side), 500, (80, 50)) for kind in ("Block_Start", "Block_Monopoly", "Block_select_start")
             for side in range(1, 5)]
    marks += [effect("Block_select_ing%d" % side, 1000, (80, 50)) for side in range(1, 5)]
    write(os.path.join(HERE, "spr", "GameEffectMonopoly.q7spr"), [still("mark")], marks)
    write(os.path.join(HERE, "spr", "GameEffectOlympicBlock.q7spr"), [still("spark")], [effect("Fireworks", 1000, (80, 80))])
    write(os.path.join(HERE, "spr", "Block_RecomEasymode.q7spr"), [still("arrow")],
          [effect(name, 1000, (80, 80)) for name in ("Eft_Arrow_01", "RecomEasy_Block1", "RecomEasy_Block2",
                                                     "RecomEasy_Block3", "eft_Recom_OK")])
    write(os.path.join(HERE, "spr", "GameEffectArrivalMark.q7spr"), [still("mark")], [effect("arrival mark", 1000, (40, 40))])
    # The lasting effects of a chance card over a token ("spr/GameEffectGkState.q7spr": the toll rip-off, the
    # reversed move, the doubled move): a mark above its head.
    write(os.path.join(HERE, "spr", "GameEffectGkState.q7spr"), [box("mark", 24, 24)],
          [effect(name, 1000, (24, 24), [scene_track("mark", 0, -12, 0)]) for name in ("dropBowl", "MoveReverse", "cMoveX2")])
    banners = [("Festival", "Festival!"), ("Festival2", "Tolls up!"), ("Worldcup", "Festival!"), ("ColorMonopoly", "Monopoly!"),
               ("Blackhole", "Black hole"), ("Whitehole", "White hole"), ("bubble_start", "Trapped"), ("bubble_end", "Free")]
    write(os.path.join(HERE, "spr", "GameEffectTextBase.q7spr"),
          [labelled("banner_%d" % i, 200, 40, i + 1) for i in range(len(banners))],
          [effect(name, 1000, (200, 40), [scene_track("banner", i, -100, 0)]) for i, (name, _) in enumerate(banners)],
          len(banners) + 1, [""] + [label for _, label in banners])
    write(os.path.join(HERE, "spr", "GameEffectMyturn.q7spr"), [labelled("banner", 400, 80, 1)],
          [effect("myturn", 1000, tracks=[scene_track("banner", 0, 440, 420)])], 2, ["", "Your turn"])


def question_panel(title, title_text=""):
    """The tracks every notice of "spr/pop_notice_base.q7spr" starts with: its touch on the whole screen, the panel
    and its title."""
    return [bound_track(), scene_track("panel", 0, 340, 120),
            text_track(title, 360, 550, 920, 510, title_text)]


def game_notices():
    """The game's notices and questions ("spr/pop_notice_base.q7spr", each on a whole screen, panel and title):
    the tax ("Tax": the tax, its discount, what is paid and the money left; any button answers), the island's
    escape ("EscapeIsland": three rows, the dice, a payment and the escape card, each in its three forms: normal,
    preferred and unavailable), a takeover ("TakeOver") and its deed notice ("TakeOver_N"), the sale for a toll
    ("MustSellForToll" with its balloons), the loan and the bankruptcy ("BankLoan", "Bankrupt"), the exchange
    ("Change"), the defences ("Defence_1", "Defence_2", "popRpDefence3_N"), the black hole, the centre tip and
    its balloon, the island balloons over a token ("pop_Island_1" with the turns left, "islandnum_N";
    "pop_Island_2") and the board's dimmed backgrounds ("BackRhombusN", nothing drawn). The answer that says yes
    (OK, the tax, a takeover) takes the place of the build question's OK, at the bottom edge."""
    ok = [scene_track("<btn>ok", 1, 540, 0), text_track("<text>label_ok", 550, 70, 730, 10, "OK")]
    cancel = [scene_track("<btn>cancel", 2, 940, 480), text_track("<text>label_cancel", 945, 535, 1025, 485, "No")]
    def texts(*rows):
        return [text_track(name, 380, 470 - 45 * i, 900, 440 - 45 * i, text) for i, (name, text) in enumerate(rows)]
    tax = question_panel("<text>title", "Tax") + texts(("<text>subNum_1", ""), ("<text>taxdiscountValue", ""),
                                                       ("<_text>tax", ""), ("<text>tarnelvalue", "")) + ok
    island = question_panel("<text>titlename", "Stuck on ##BLOCKNAME##")
    # A row: its label, its value (the dice bonus, the charge) and its button in the three forms (one shows);
    # the explanations and the card's name and picture come from the map's escape row.
    for row, (label, values) in enumerate((("Throw a double", ["<_text>itemValue_1_0"]),
                                           ("Pay to leave", ["<_text>itemValue_2_0", "<_text>itemValue_2_1"]),
                                           ("Use the escape card", [])), start=1):
        y = 430 - 95 * (row - 1)
        island.append(text_track("<text>row_%d" % row, 380, y + 60, 700, y + 20, label))
        island += [text_track(value, 380, y + 20, 700, y - 10, "") for value in values]
        for version in range(3):
            island += [scene_track("<btn>btn_%d_%d" % (row, version), 3 + version, 720, y),
                       text_track("<_text>itemExplain_%d_%d" % (row, version), 380, y + 20, 700, y - 10, "")]
    for version in range(3):
        island += [text_track("<_text>itemName_3_%d" % version, 380, 170, 700, 140, ""),
                   scene_track("<_scene>itemCard_3_%d" % version, 6, 900, 150)]
    takeover = question_panel("<text>1", "Take over ##BLOCKNAME##?") + texts(
        ("<text>takeovercostValue", ""), ("<text>gold", ""), ("<_text>okCost", "")) + [
        layer_track(name, 560, 320, 720, 210) for name in ("<_layer>building", "<_layer>villa", "<_layer>hotel", "<_layer>resort")] + ok + cancel
    deeds = [ms("TakeOver_%d" % kind, [scene_track("panel", 7, 440, 560), text_track("<text>description", 450, 620, 830, 570,
                                                                                     "##USERNAME1## and ##USERNAME2## swap")] +
                [layer_track("<layer>borad_block_%d" % n, 460 + 180 * (n - 1), 560, 640 + 180 * (n - 1), 500) for n in (1, 2)])
             for kind in range(1, 5)]
    sell = question_panel("<text>title", "Sell to pay the toll") + texts(
        ("<text>subNum_1", ""), ("<text>subNum_2", ""), ("<text>the sale of", "Tap the cities to sell"),
        ("<_text>coinchancevalue", ""), ("<_text>coinchancevalue_d", "")) + [
        scene_track("<btn>sellok", 1, 540, 0), text_track("<text>label_sellok", 550, 70, 730, 10, "Sell"),
        scene_track("<btn>autosell", 1, 300, 0), scene_track("<btn>autosell_d", 5, 300, 0),
        text_track("<text>label_autosell", 310, 70, 490, 10, "Choose for me"),
        scene_track("<btn>bankrupt", 1, 780, 0), text_track("<text>label_bankrupt", 790, 70, 970, 10, "Bankrupt"),
        scene_track("<btn>coinchance", 3, 920, 250), scene_track("<btn>coinchance_d", 5, 920, 250),
        scene_track("<scene>bg_vip_loan_14", 6, 380, 120), scene_track("<scene>bg_vip_loan_29", 6, 380, 120),
        layer_track("<layer>recom_ok", 540, 80, 740, 0), layer_track("<layer>balloon", 900, 340, 1100, 300),
        layer_track("<layer>balloon1", 900, 340, 1100, 300)] + [
        layer_track("<layer>recom_btn%d" % n, 300 + 240 * (n - 1), 80, 500 + 240 * (n - 1), 0) for n in (1, 2, 3)]
    balloon = [scene_track("balloon", 8, -100, 0), text_track("<text>text", -95, 38, 95, 2, "")]
    loan = question_panel("<text>title", "A loan for the toll") + texts(
        ("<text>subNum_2", ""), ("<text>subNum_3", ""), ("<_text>okCost", ""), ("<text>maxGold", ""), ("<text>gold", "")) + [
        layer_track("<layer>pop_luckyitem_loan", 380, 200, 460, 120), scene_track("<scene>bg_vip_loan_14", 6, 380, 120),
        scene_track("<scene>bg_vip_loan_29", 6, 380, 120)] + ok + cancel
    bankrupt = question_panel("<text>title", "Go bankrupt?") + texts(("<text>subNum_1", "")) + [
        scene_track("<btn>ok", 1, 780, 0), text_track("<text>label_bankrupt", 790, 70, 970, 10, "Bankrupt"),
        scene_track("<btn>closeBtn", 2, 940, 480)]
    change = question_panel("<text>title", "Exchange cities") + texts(
        ("<text>1", "Pick one of your cities"), ("<text>2", "Pick a city to take"), ("<text>3", "Pick one of your cities"),
        ("<text>4", "Pick a city to take")) + [
        scene_track(name, 6, 380 + 60 * i, 150) for i, name in enumerate(("<scene>step1", "<scene>step1_d", "<scene>step2",
                                                                          "<scene>step2_d"))] + cancel
    defence = question_panel("<text>1", "Use your shield?") + texts(("<text>2", "")) + ok + cancel
    defence2 = question_panel("<text>1", "##EFFECT## on ##BLOCK##") + ok + cancel
    guard = question_panel("<text>title", "Shielded") + ok + [scene_track("<btn>closeBtn", 2, 940, 480)]
    black = question_panel("<text>title", "Black hole") + [scene_track("<btn>close", 2, 940, 480)]
    tip = [scene_track("panel", 7, 440, 560), text_track("<text>titlename", 450, 620, 830, 595, "")] + [
        text_track(name % n, 450, 595 - 20 * n, 830, 575 - 20 * n, "") for n in (1, 2, 3) for name in ("<text>%d", "<_text>%d")]
    stuck = [scene_track("balloon", 8, -100, 0), layer_track("<layer>num", 60, 40, 96, 4),
             text_track("<text>smallText", -95, 38, 55, 2, "Turns left"), text_track("<text>largeText", -95, 38, 55, 2, "")]
    free = [scene_track("balloon", 8, -100, 0), text_track("<text>smallText", -95, 38, 95, 20, "Free!"),
            text_track("<text>largeText", -95, 20, 95, 2, "")]
    turns = [ms("islandnum_%d" % n, [scene_track("turns", 9 + n - 1, -12, -12)], (24, 24)) for n in (1, 2, 3)]
    write(os.path.join(HERE, "spr", "pop_notice_base.q7spr"),
          [box("panel", 600, 440), box("okButton", 200, 80), box("cancelButton", 90, 60), box("choice", 160, 70),
           box("preferred", 160, 70), labelled("unavailable", 160, 70, 4), box("mark", 50, 50), box("notice", 400, 70),
           box("balloon", 200, 40)] + [labelled("turns_%d" % n, 24, 24, n) for n in (1, 2, 3)],
          [ms("Tax", tax), ms("EscapeIsland", island), ms("TakeOver", takeover)] + deeds +
          [ms("MustSellForToll", sell), ms("MustSellForToll_Balloon", balloon, (200, 40)),
           ms("MustSellForToll_Balloon1", balloon, (200, 40)), ms("BankLoan", loan), ms("Bankrupt", bankrupt),
           ms("Change", change), ms("Defence_1", defence), ms("Defence_2", defence2), ms("popRpDefence3_N", guard),
           ms("Pop_BlackHole", black), ms("CenterTip", tip), ms("center_balloon", balloon, (200, 40)),
           ms("pop_Island_1", stuck, (200, 40)), ms("pop_Island_2", free, (200, 40))] + turns +
          [effect("BackRhombus%d" % n, 1000) for n in (1, 2, 3, 4)],
          5, ["", "1", "2", "3", "Not now"])


def chance_cards():
    """The chance cards ("spr/GameChanceCardBase.q7spr"): the draw ("Chance", a second, nothing drawn), the card
    of the player who drew it to use or pass ("UseCard"), to keep ("GetCard"), to take note of ("OkCard") and as
    another player's ("CloseCard", with that player's name), each with its category's back and front ("BackGround_N",
    "FrontGround_N"), its title and text; the name plate ("Name")."""
    card = [bound_track(), scene_track("<scene>back", 0, 490, 170), scene_track("<scene>front", 4, 490, 170),
            layer_track("<layer>card", 510, 520, 790, 300), text_track("<text>Subject", 510, 560, 790, 530, ""),
            text_track("<text>Contents", 510, 290, 790, 200, ""), layer_track("<layer>Name", 490, 620, 790, 580)]
    buttons = {"UseCard": [("<btn>use", "Use", 540), ("<btn>pass", "Pass", 780)], "GetCard": [("<btn>get", "Keep", 540)],
               "OkCard": [("<btn>ok", "OK", 540)], "CloseCard": [("<btn>close", "OK", 540)]}
    multis = []
    for name, rows in buttons.items():
        tracks = list(card)
        for control, label, x in rows:
            tracks += [scene_track(control, 8, x, 0), text_track("<text>label_" + control[5:], x + 10, 70, x + 190, 10, label)]
        if name == "CloseCard":
            tracks.append(text_track("<_text>closeGoldBtnText", 550, 70, 730, 10, ""))
        multis.append(ms(name, tracks))
    name_plate = [scene_track("plate", 9, 0, 0), text_track("<text>Name", 40, 38, 290, 2, "##USERNAME##"),
                  layer_track("<layer>card", 0, 40, 36, 0), layer_track("<layer>DotAnimation", 250, 40, 290, 0)]
    write(os.path.join(HERE, "spr", "GameChanceCardBase.q7spr"),
          [box("BackGround_%d" % n, 300, 400) for n in range(4)] + [still("FrontGround_%d" % n) for n in range(4)] +
          [box("button", 200, 80), box("plate", 300, 40)],
          multis + [ms("Name", name_plate, (300, 40)), effect("DotAnimation", 1000, (40, 40)), effect("Chance", 1000)])


def auto_play_notices():
    """The auto-play notices ("spr/GameBtnAuto.q7spr", placed at the screen's lower right): the own auto play
    ("Auto_me", whose button ends it) and the one coming before it ("Auto", placed below the screen), a strip
    below the board between the lower HUDs, clear of the ring, with its button clear of the road's taps."""
    tracks = [scene_track("strip", 0, -840, 60), text_track("<text>label", -830, 110, -620, 70, "Auto play"),
              scene_track("<btn>autoPlay", 1, -610, 65), text_track("<text>label_autoPlay", -605, 105, -455, 70, "Stop")]
    write(os.path.join(HERE, "spr", "GameBtnAuto.q7spr"), [box("strip", 400, 60), box("button", 160, 50)],
          [ms("Auto_me", tracks), ms("Auto", tracks)])


def chat_window():
    """The chat of the game and the room ("spr/ChatUI.q7spr"), a window at the screen's left over the dimmed
    board: its frame ("chatBody"), the log and the quick chat's lists ("chat_List"), the input bar ("chat_input":
    the input field, send (a disabled form while chat is off), chat off and on, cancel, OK and erase, report, the
    channel's mark: room, clan or friends, the quick chat's add, close and done), a log row ("chat_field"), a quick
    chat row ("autokey"), the tips ("Qchat_tip", "Qchat_tip2", "Qchat_tip3", "Qchat_alert") and the report popup
    with its rows ("pop_112", "pop_112slot")."""
    scenes = [box("window", 600, 560), box("button", 90, 50), box("row", 560, 34), labelled("off", 90, 50, 1),
              box("tip", 300, 60), box("popup", 500, 400)]
    WINDOW, BUTTON, ROW, OFF, TIP, POPUP = range(len(scenes))
    body = [scene_track("window", WINDOW, 20, 100), bound_of(20, 660, 620, 100)]
    lists = [script_track("<scroll>chatList", "", (40, 640, 600, 200)),
             script_track("<scroll>chatMacroList", "", (40, 640, 600, 200))]
    bar = [text_track("<text>chat", 40, 175, 390, 115, "")]
    # The buttons along the bar (left to right): send or its disabled form, chat off / on, cancel / OK / erase,
    # report; the channel's mark over the input's left end; the quick chat's buttons over the list.
    for name, scene, x, label in (("<btn>send", BUTTON, 400, "Send"), ("<scene>ds_send", OFF, 400, ""),
                                  ("<btn>chatoff", BUTTON, 500, "Chat on"), ("<btn>chaton", BUTTON, 500, "Chat off"),
                                  ("<btn>cancle", BUTTON, 400, "Cancel"), ("<btn>ok", BUTTON, 400, "OK"),
                                  ("<btn>erase", BUTTON, 400, "Erase"), ("<btn>112", BUTTON, 500, "Report"),
                                  ("<scene>112", OFF, 500, "")):
        bar.append(scene_track(name, scene, x, 120))
        if label:
            bar.append(text_track("<text>label_" + name[name.index(">") + 1:], x + 5, 165, x + 85, 125, label))
    for name, label in (("<btn>player", "Room"), ("<btn>clan", "Clan"), ("<btn>friend", "Friends")):
        bar += [scene_track(name, BUTTON, 40, 590), text_track("<text>label_" + name[5:], 45, 635, 125, 595, label)]
    for name, x, label in (("<btn>Qcahtadd", 430, "Add"), ("<btn>closeMacro", 530, "Close"), ("<btn>complete", 530, "Done")):
        bar += [scene_track(name, BUTTON, x, 590), text_track("<text>label_" + name[5:], x + 5, 635, x + 85, 595, label)]
    row = [scene_track("row", ROW, 0, 0), text_track("<text>chatfield", 10, 32, 550, 2, "")]
    quick = [scene_track("<btn>autokey", ROW, 0, 0), scene_track("<btn>Qautokey", ROW, 0, 0),
             text_track("<text>autokey", 10, 32, 450, 2, ""), text_track("<text>fullString", 10, 32, 450, 2, ""),
             scene_track("<btn>add_macro", BUTTON, 470, -8)]
    def tip(key):
        return [scene_track("tip", TIP, 0, 0), text_track("<text>text", 10, 55, 290, 5, key)]
    report = [bound_track(), scene_track("popup", POPUP, 390, 160), text_track("<text>title", 410, 550, 870, 510, ""),
              layer_track("<layer>List", 410, 500, 870, 260), scene_track("<btn>yesBtn", BUTTON, 500, 180),
              text_track("<text>label_yesBtn", 505, 225, 585, 185, "Report"), scene_track("<btn>close", BUTTON, 700, 180),
              text_track("<text>label_close", 705, 225, 785, 185, "Close")]
    slot = [scene_track("<btn>112slot", ROW, 0, 0), text_track("<text>id", 10, 32, 550, 2, "")]
    write(os.path.join(HERE, "spr", "ChatUI.q7spr"), scenes,
          [ms("chatBody", body), ms("chat_List", lists), ms("chat_input", bar), ms("chat_field", row, (560, 34)),
           ms("autokey", quick, (560, 34)), ms("Qchat_tip", [scene_track("<scene>bg", TIP, 320, 200)]),
           ms("Qchat_tip2", tip("It is your turn: the chat waits."), (300, 60)),
           ms("Qchat_tip3", tip("A city of yours is under attack."), (300, 60)), ms("Qchat_alert", tip(""), (300, 60)),
           ms("pop_112", report), ms("pop_112slot", slot, (560, 34))], 2, ["", "Off"])


def bonus_game():
    """The bonus game after a win (its window "Gamebg" of "spr/GameWinBonusgameBase.q7spr": title, stake, prize,
    the three rounds' marks, stop, the timer's place, the player's name and card, the game's layers and tips; the
    stake menu "BettingMenu" with three coins and OK; the results "Result_Lose", "Result_StopWin",
    "Result_WinMini", "Result_WinYou" with the money won; the tips "CenterTip" and "BottomTip") and its game
    ("spr/GameWinBonusgame.q7spr": the looping grounds, the two bet buttons "SelectButton", the rounds' animations
    "ready", "ready_restart", "left_success" ..., a second each)."""
    scenes = [box("window", 800, 520), box("button", 160, 60), box("mark", 30, 30), box("strip", 300, 40)]
    WINDOW, BUTTON, MARK, STRIP = range(len(scenes))
    window = [bound_track(), scene_track("window", WINDOW, 240, 100), text_track("<text>title", 260, 610, 1020, 570, "Bonus game"),
              layer_track("<layer>PlayGround", 260, 560, 1020, 260), layer_track("<layer>BackGround", 260, 560, 1020, 260),
              layer_track("<layer>ForeGround", 260, 560, 1020, 260), layer_track("<layer>GamePlayer", 260, 560, 1020, 260),
              layer_track("<layer>Select", 260, 250, 1020, 180), layer_track("<layer>BettingMenu", 260, 250, 1020, 110),
              text_track("<text>bet", 260, 170, 600, 140, ""), number_track("<imgNum>prize", 660, 170, 1000, 140),
              scene_track("<btn>BtnStop", BUTTON, 840, 110), text_track("<text>label_BtnStop", 845, 165, 995, 115, "Stop"),
              layer_track("<layer>dTimer", 960, 610, 1020, 550), scene_track("<scene>BG_UserName", STRIP, 260, 520),
              text_track("<_text>UserName", 265, 555, 555, 525, ""), layer_track("<_layer>token", 570, 560, 610, 520),
              layer_track("<layer>BottomTip", 260, 140, 1020, 100), layer_track("<layer>CenterTip", 260, 420, 1020, 380),
              layer_track("<layer>result", 260, 560, 1020, 260)]
    for n in (1, 2, 3):
        window += [scene_track("<scene>%dWin" % n, MARK, 260 + 40 * (n - 1), 570),
                   scene_track("<scene>%dGame" % n, MARK, 260 + 40 * (n - 1), 570)]
    menu = [scene_track("<btn>ok", BUTTON, 580, 0), text_track("<text>label_ok", 585, 55, 735, 5, "OK")]
    for n in (1, 2, 3):
        x = 60 * (n - 1)
        menu += [scene_track("<btn>coin%d" % n, MARK, x, 80), scene_track("<_scene>coin%d" % n, MARK, x, 80),
                 scene_track("<_scene>check%d" % n, MARK, x, 80), text_track("<_text>bet%d" % n, x, 78, x + 56, 58, "")]
    results = [effect(name, 1000, tracks=[text_track("<text>title", 260, 420, 1020, 380, label),
                                          number_track("<_imgNum>MoneyWin", 400, 370, 880, 340),
                                          layer_track("<layer>luckyitem", 400, 330, 880, 300)])
               for name, label in (("Result_Lose", "Lost"), ("Result_StopWin", "Stopped"), ("Result_WinMini", "Won"),
                                   ("Result_WinYou", "Won it all"))]
    tips = [effect("CenterTip", 1000, tracks=[text_track("<_text>text", 260, 420, 1020, 380, "")]),
            effect("BottomTip", 1000, tracks=[text_track("<_text>gametip", 260, 140, 1020, 100, "")])]
    write(os.path.join(HERE, "spr", "GameWinBonusgameBase.q7spr"), scenes,
          [ms("Gamebg", window), ms("BettingMenu", menu, (760, 140))] + results + tips)
    select = []
    for n, label in ((1, "High"), (2, "Low")):
        x = 100 + 300 * (n - 1)
        select += [scene_track("<btn>BtnSel%d" % n, 0, x, 0), scene_track("<scene>BtnSel%d" % n, 0, x, 0),
                   text_track("<text>label_BtnSel%d" % n, x + 5, 55, x + 155, 5, label)]
    write(os.path.join(HERE, "spr", "GameWinBonusgame.q7spr"), [box("button", 160, 60)],
          [effect(name, 1000) for name in ("PlayGround", "BackGround", "ForeGround")] +
          [ms("SelectButton", select, (760, 70))] +
          [effect(name, 1000) for name in ("ready", "ready_restart", "left_success", "left_fail", "right_success",
                                           "right_fail")])


def story_mission_box():
    """The story game's mission box ("spr/StoryMode.q7spr", "storymode_game" at the screen's left edge: the open
    button, the box with the stage's goal and its three bonus lines, done or not, their stars, close and guide;
    the stars won in the closed form, "star_NN") and its effects, and the talk box of the story's dialogues
    ("storymode_talkbase"). The box slides open to the right by its width, into the strip left of the board
    between the left HUDs (it covers neither the ring nor a HUD); the open button stays clear of the road's
    taps."""
    w, top, bottom = 190, 580, 280
    scenes = [box("box", w, top - bottom), box("button", 60, 60), box("star", 24, 24), box("talk", 800, 200)]
    BOX, BUTTON, STAR, TALK = range(len(scenes))
    # It stays on the board: it takes the touches of the open box and of its button only.
    game = [bound_of(0, top, w, bottom), scene_track("<scene>bg", BOX, -w, bottom),
            scene_track("<btn>open", BUTTON, 0, top - 60), scene_track("<_btn>close", BUTTON, 0, top - 60),
            scene_track("<_btn>guide", BUTTON, -70, bottom + 10), layer_track("<_layer>star", 0, top, 60, top - 60),
            layer_track("<_layer>visibleeffect", -w, top, 0, bottom),
            text_track("<_text>explain_win", -w + 5, top - 10, -5, top - 45, "")]
    for n in (1, 2, 3):
        y = top - 60 - 55 * n
        game += [scene_track("<scene>star%02d_s" % n, STAR, -w + 5, y), text_track("<_text>win_%02d" % n, -w + 30, y + 26, -5, y, ""),
                 text_track("<_text>win_%02d_not" % n, -w + 30, y + 26, -5, y, ""),
                 layer_track("<_layer>eft_success%02d" % n, -w + 5, y + 26, -5, y)]
    talk = [bound_track(), scene_track("talk", TALK, 240, 20), layer_track("<layer>character", 250, 300, 450, 20),
            layer_track("<layer>content", 460, 210, 1030, 30), scene_track("<scene>speechbubble", TALK, 240, 20),
            text_track("<_text>content", 470, 200, 1020, 60, ""), scene_track("<scene>TaptheContinue", STAR, 990, 30),
            scene_track("<scene>touch", STAR, 990, 30), text_track("<text>touch", 800, 60, 980, 30, ""),
            scene_track("<btn>skip", BUTTON, 1040, 160)]
    write(os.path.join(HERE, "spr", "StoryMode.q7spr"), scenes,
          [ms("storymode_game", game), ms("storymode_talkbase", talk)] +
          [effect("star_%02d" % n, 1000, (60, 60), [scene_track("star", STAR, 18, 18)]) for n in (1, 2, 3)] +
          [effect(name, 500, (60, 60)) for name in ("storymode_success", "Storymode_QuestClose_eft_icon", "STAR")])


def font():
    """The default font of the screens: the stand-in's fonts cover every code point with fixed metrics."""
    with open(os.path.join(HERE, "font", "tovi.ttf"), "w") as out:
        out.write("{}\n")


# The texts of the run's screens, by string-table key: texts of our own.
TEXTS = {
    # The authored labels of the run's screens (their tracks name these keys).
    "0": "0",
    "Home": "Home",
    "Shop": "Shop",
    "My items": "My items",
    "Clan": "Clan",
    "Collection": "Collection",
    "Play": "Play",
    "Quick match": "Quick match",
    "Story": "Story",
    "Team play": "Team play",
    "Clan chest": "Clan chest",
    "No clan chest event now": "No clan chest event now",
    "Start": "Start",
    "Guest": "Guest",
    "Facebook": "Facebook",
    "Auto": "Auto",
    # The build question.
    "Buy": "Buy",
    "No": "No",
    "Built": "Built",
    "Needed": "Needed",
    "Laps needed: ##TURN##": "Laps needed: ##TURN##",
    "mgi1545": "Money left: ##REMAININGCOIN##",
    "mg4298": "Buy the land now, build on it when you come back.",
    "mg4299": "More buildings raise the toll.",
    "mg4300": "With all four built you can raise a landmark.",
    # The world map's stage buttons and the turn order's cards.
    "Stage 1-1": "Stage 1-1",
    "Stage 1-2": "Stage 1-2",
    "Stage 1-3": "Stage 1-3",
    "Pick a card for the turn order": "Pick a card for the turn order",
    # Start-up, patch and login.
    "gs1531": "Version ##VERSION##",
    "s2092": "Checking for updates...",
    "s1552": "Connecting...",
    "s1551": "Connecting to the server...",
    "s1539": "Signing in...",
    "s1555": "Loading your profile...",
    "s1544": "Entering the lobby...",
    "s2148": "Welcome!",
    # The disconnect box.
    "OK": "OK",
    "s1975": "The connection to the server was lost.",
    "s1976": "Tap OK to connect again.",
    "s1977": "The network is unstable.",
    "s1978": "Tap OK to connect again.",
    "s2001": "The connection timed out.",
    "s2002": "Tap OK to connect again.",
    # The connection-failure box (a connect that failed): closing it starts the game again.
    "s2120": "Could not connect to the server.",
    "s2121": "Tap OK to start again.",
    # The HUDs' marks.
    "Bankrupt": "Bankrupt",
    "Red": "Red",
    "Blue": "Blue",
    # The lobby: the ID card's EXP, the free box and the play bonus.
    "##EXP##%": "##EXP##%",
    "Next free box": "Next free box",
    "mg11029": "Next box in ##DISPLAYTIME2##",
    "mg14050": "Games ##CURRENT## / ##TOTAL##",
    "Open a box": "Open a box",
    "Play bonus": "Play bonus",
    "Tap to receive": "Tap to receive",
    "Next bonus in": "Next bonus in",
    "mgi1202": "Lv. ##LEVEL##",
    "mgi2230": "Dice Lv. ##DICELEVEL##",
    # The story's world map.
    "mg2890": "Stars ##CurrentStar## / ##MaxStar##",
    "mg3768": "##TARGETNAME##",
    "##EpisodeNum##-##StageNum##": "Stage ##EpisodeNum##-##StageNum##",
    "st_win1": "Finish the turns with the most money and buildings",
    # The game-end banner: how the game ended, won or lost.
    "mg4791": "A line of your cities wins the game!",
    "mg4792": "Three of your groups win the game!",
    "mg4793": "Your tours win the game!",
    "mg4794": "A line of cities won the game against you.",
    "mg4795": "Three groups won the game against you.",
    "mg4796": "The tours won the game against you.",
    "mg4797": "Everyone else went bankrupt: you win!",
    "mg4798": "Bankrupt: the game is over for you.",
    "mg4799": "Time is up: the richest player wins.",
    "mg4800": "The last turn is over: the richest player wins.",
    "mg12061": "Everyone else went bankrupt: you win!",
    # The game result: its labels, the bonus lines, the lose-streak notice, the play count and the hot time.
    "Game result": "Game result",
    "Rank score": "Rank score",
    "Gold": "Gold",
    "Experience": "Experience",
    "Reward": "Reward",
    "Bonus": "Bonus",
    "Skip": "Skip",
    "Tap OK to go on": "Tap OK to go on",
    "mg14033": "+##BONUS## bonus",
    "mg14047": "Lost ##LOSECOUNT## of ##VALUE## games in a row",
    "mg14048": "A lost game in a row counts toward a reward.",
    "mg5659": "Hot time ##DISPLAYTIME2##",
    "mg5438": "Ends in ##DISPLAYTIME2##",
    "mg3734": "##DAY##d ##HOUR##h",
    "mg3735": "##HOUR##h ##MIN##m",
    "mg3736": "##MIN##m ##SEC##s",
    "mg3750": "##SEC##s",
    "mgi2497": "Games ##COUNT## / ##PLAYCOUNT##",
    # The story game's pause popup and the questions of its buttons.
    "Paused": "Paused",
    "Keep playing": "Keep playing",
    "Start again": "Start again",
    "Leave the game": "Leave the game",
    "mg1548": "Start again",
    "mg1538": "Start the stage again from its beginning?",
    "mg2860": "Leave the game",
    "mg1547": "Leave the stage? It counts as not cleared.",
    # The story's stage result.
    "Stage failed": "Stage failed",
    "Quit": "Quit",
    "Retry": "Retry",
    "Next": "Next",
    "Exit": "Exit",
    # The player's profile popup: its page switch, tabs, player page and clan box.
    "mg3224": "Records",
    "Profile": "Profile",
    "Stats": "Stats",
    "Weekly": "Weekly",
    "All time": "All time",
    "No clan": "No clan yet",
    "s2370": "Hello! Good luck on the board.",
    "mgi2161": "Card Lv. ##CARDLEVEL##",
    "mgi2358": "Luck ##CURRENTLUCK## (dice ##DICELUCK##)",
    "mgi2359": "Discount ##CURRENTDISCOUNT## (dice ##DICEDISCOUNT##)",
    "mg3203": "Unranked",
    # The bonus game's stake.
    "s1501": "Stake ##COST##",
    # The loading scene, the reconnect screens and the cards.
    "Looking for players": "Looking for players",
    "Loading the board": "Loading the board",
    "Cancel": "Cancel",
    "Loading": "Loading",
    "Ready": "Ready",
    "mg11051": "Players found: the game starts",
    "mg11191": "No clan",
    "mgi1514": "Best rank ##mycurrentgrade## ##mycurrenttier##",
    "mgi2229": "Lv. ##CARDLEVEL##",
    # The game's panel, the money over the blocks, the deed.
    "mg3951": "##RemainingTime## left, ##RemainingTurn## turns",
    "mg3960": "##RemainingTurn## turns",
    "-##PASSMONEY##": "-##PASSMONEY##",
    "+##GETSALARY##": "+##GETSALARY##",
    "##BLOCKNAME##": "##BLOCKNAME##",
    # The game's notices and questions.
    "Tax": "Tax",
    "mg4101": "Money left: ##REMAININGCOIN##",
    "Stuck on ##BLOCKNAME##": "Stuck on ##BLOCKNAME##",
    "Throw a double": "Throw a double",
    "s6327": "A double sets you free",
    "Pay to leave": "Pay to leave",
    "Use the escape card": "Use the escape card",
    "Take over ##BLOCKNAME##?": "Take over ##BLOCKNAME##?",
    "mg5085": "Free",
    "##USERNAME1## and ##USERNAME2## swap": "##USERNAME1## and ##USERNAME2## swap",
    "Sell to pay the toll": "Sell to pay the toll",
    "Tap the cities to sell": "Tap the cities to sell",
    "Sell": "Sell",
    "Choose for me": "Choose for me",
    "A loan for the toll": "A loan for the toll",
    "Go bankrupt?": "Go bankrupt?",
    "Exchange cities": "Exchange cities",
    "Pick one of your cities": "Pick one of your cities",
    "Pick a city to take": "Pick a city to take",
    "Use your shield?": "Use your shield?",
    "##EFFECT## on ##BLOCK##": "##EFFECT## on ##BLOCK##",
    "Shielded": "Shielded",
    "Black hole": "Black hole",
    "Turns left": "Turns left",
    "Free!": "Free!",
    "Use": "Use",
    "Pass": "Pass",
    "Keep": "Keep",
    "##USERNAME##": "##USERNAME##",
    "Auto play": "Auto play",
    "Stop": "Stop",
    # The chat.
    "s1668": "Type a message",
    "s2741": "Chat",
    "s2742": "Send",
    "Send": "Send",
    "Chat on": "Chat on",
    "Chat off": "Chat off",
    "Erase": "Erase",
    "Report": "Report",
    "Room": "Room",
    "Friends": "Friends",
    "Add": "Add",
    "Close": "Close",
    "Done": "Done",
    "It is your turn: the chat waits.": "It is your turn: the chat waits.",
    "A city of yours is under attack.": "A city of yours is under attack.",
    # The bonus game.
    "Bonus game": "Bonus game",
    "Lost": "Lost",
    "Stopped": "Stopped",
    "Won": "Won",
    "Won it all": "Won it all",
    "High": "High",
    "Low": "Low",
    # The computer players of the game-server stand-in (their nicknames are keys).
    "aiplayer_name_1": "Computer Tova",
    "aiplayer_name_2": "Computer Brin",
    "aiplayer_name_3": "Computer Sela",
}
FONT = "font/tovi.ttf"


def string_table():
    """"Data/ADD_ALL_EX" in the current format: "Y4S2", then one block of fonts, texts, styles and entries
    (little-endian; entries: key, then text index i32, colour RGBA, style u16 (0xFFFF none), size u16,
    font index u8, horizontal and vertical alignment u8)."""
    keys = sorted(TEXTS)
    texts = sorted(set(TEXTS.values()), key=lambda t: (len(t.encode()) > 255, t))
    index = {t: i for i, t in enumerate(texts)}
    out = bytearray(b"Y4S2") + struct.pack("<H", 0)
    font = FONT.encode()
    out += struct.pack("<HB", 1, len(font)) + font
    long_texts = [t for t in texts if len(t.encode()) > 255]
    out += struct.pack("<iH", len(texts), len(long_texts))
    for t in texts:
        data = t.encode()
        out += (struct.pack("<H", len(data)) if len(data) > 255 else struct.pack("<B", len(data))) + data
    out += struct.pack("<H", 0)
    out += struct.pack("<i", len(keys))
    for key in keys:
        data = key.encode()
        out += struct.pack("<B", len(data)) + data
        out += struct.pack("<i4BHHBBB", index[TEXTS[key]], 255, 255, 255, 255, 0xFFFF, 22, 0, 1, 5)
    with open(os.path.join(HERE, "Data", "ADD_ALL_EX"), "wb") as f:
        f.write(out)


# ---- Data tables: packed little-endian records as their readers check them ----

def write_data(name, data):
    with open(os.path.join(HERE, "Data", name), "wb") as f:
        f.write(data)


# The turn states of effects: the bets' draws, the boss's, take-over, toll, build question, item, monopoly,
# bankruptcy, festival and build effects, the end-of-game and last-turn warnings, the island's paid throw, the
# land raising and the map events.
EFFECT_STATES = {19, 21, 26, 30, 34, 36, 37, 38, 45, 46, 47, 49, 50, 51, 52, 53, 55, 56, 57, 58, 63, 69, 70}


def turn_state_rows():
    """"Data/TurnState<seed>.dat", seeds 0..6: 74 rows of 29 bytes (times in seconds: base, no-escalation
    flag, level 2, level 1, computer, effect extra, throw extra, boss extra). The game-server stand-in
    plays its rooms with them."""
    row = struct.pack("<iBiiiiii", 10, 0, 2, 5, 1, 0, 0, 0)
    assert len(row) == 29
    # The move (state 7) is the client's report of its walk, not a decision: no escalation, so the report
    # of a player on auto-play leaves auto-play on.
    move = struct.pack("<iBiiiiii", 10, 1, 2, 5, 1, 0, 0, 0)
    # The effects the board plays (a toll paid, a build, a monopoly, a warning, ...) end with their time for
    # every player and leave auto-play as it is: in a story game the player's own turn waits only on its
    # questions (a state without the flag waits for the player's answer).
    effect = struct.pack("<iBiiiiii", 2, 1, 2, 2, 1, 0, 0, 0)
    rows = [move if state == 7 else effect if state in EFFECT_STATES else row for state in range(74)]
    for seed in range(7):
        write_data("TurnState%d.dat" % seed, b"".join(rows))


# The tables the run's start-up, lobby and rules read that hold nothing the roads need: present with no rows
# (their readers take an empty file as an empty table).
EMPTY_TABLES = [
    "AbilityCorrect.dat",
    "AiNpc.dat",
    "AllRankRewardInfo.dat",
    "AllRankRewardInfoPro.dat",
    "AttendanceReward.dat",
    "BannerPriceCard.dat",
    "BannerStore_Grade.dat",
    "BoxTypeInfo.dat",
    "BuffAbilityIndex.dat",
    "CardPackChrAni.dat",
    "CardPackFix.dat",
    "CardPackSpr.dat",
    "CardUpgrade.dat",
    "ChannelRewardballoon.dat",
    "CharacterBoard.dat",
    "CharacterCardBg.dat",
    "CharacterCardFixList.dat",
    "CharacterClient.dat",
    "CharacterCollectionBase.dat",
    "CharacterCollectionEquip.dat",
    "CharacterCollectionSub.dat",
    "CharacterRankBoard.dat",
    "Characterbook.dat",
    "ClientOption.dat",
    "Clientpush.dat",
    "Community.dat",
    "CostumePointCalc.dat",
    "CubeIndexReward.dat",
    "Cumlative_loginTime.dat",
    "DialogueIcon.dat",
    "DiceEffectInfo.dat",
    "DiceEnchantInfo.dat",
    "Dicebook.dat",
    "Dropdownmenu.dat",
    "Episode_info.dat",
    "EscapeIslandPopup.dat",
    "EventBalloon.dat",
    "EventDatafilename.dat",
    "EventNoticeString.dat",
    "FamilyChestinfo.dat",
    "FamilyDailyDonateLimit.dat",
    "FamilyOneTimeDonate.dat",
    "FamilyRequestCount.dat",
    "FamilyRequestItemList.dat",
    "FestivalBlockSetting_eft.dat",
    "FirstCreateCardInfo.dat",
    "FloatingBanner.dat",
    "GameSetting_Button.dat",
    "GameresultPopup.dat",
    "GetCard_eft.dat",
    "GetChestKey.dat",
    "GuideChestInfo.dat",
    "GuideContentListInfo.dat",
    "GuideEnhanceInfo.dat",
    "GuideInGameInfo.dat",
    "GuideMainInfo.dat",
    "GuideMapInfo.dat",
    "GuideQuestionInfo.dat",
    "GuideSubInfo.dat",
    "HiddenCardGKPro.dat",
    "IconInfo.dat",
    "ImagePopup.dat",
    "InGamePlayGuide.dat",
    "IngameAlarm.dat",
    "IngameLoading.dat",
    "IngameLoadingTip.dat",
    "IngameNotice.dat",
    "Ingameguide_Beginner.dat",
    "InventoryGuide.dat",
    "InviteFriendRewardItem.dat",
    "ItemList.dat",
    "LanguageInfo.dat",
    "LevelupCost.dat",
    "Levelup_package_imme.dat",
    "Levelup_package_lv.dat",
    "Levelup_package_show.dat",
    "LocaleInfo.dat",
    "LuckyItemClientInfo.dat",
    "LuckyItemGachaSpr.dat",
    "MapChange.dat",
    "MapEventInfo.dat",
    "MapInfo.dat",
    "MilageItemList.dat",
    "MissionDescription.dat",
    "MultiAttendanceReward.dat",
    "NPC_Status.dat",
    "Option.dat",
    "PlayRewardInfo.dat",
    "PlayerLvReward.dat",
    "PriceTier.dat",
    "PurchasingGuidance.dat",
    "RankRewardInfo.dat",
    "RecommendGuideInfo.dat",
    "RecommendUI.dat",
    "RegionInfo.dat",
    "RepurchaseItemInfo.dat",
    "RepurchaseSkillItemInfo.dat",
    "Reselling.dat",
    "ReturnRecommenderReward.dat",
    "RewardThreeTimeGame.dat",
    "RewardTutorialSkill.dat",
    "RewardValue.dat",
    "ServerInfo.dat",
    "SkillCharPassiveGroup.dat",
    "SkillEffect.dat",
    "SkillEffectBundle.dat",
    "SkillSlotInfo.dat",
    "SkillStoreList.dat",
    "SkillTypeList.dat",
    "SkillUIDList.dat",
    "SkinInfo.dat",
    "SleepPlayerRewardItem.dat",
    "SpecialStage_ChargeNumber.dat",
    "SpecialStage_EntryTerms.dat",
    "SpecialStage_ModeInfo.dat",
    "StoreSort.dat",
    "StoryMode_AI_EquipInfo.dat",
    "StoryMode_AI_Level.dat",
    "StoryMode_AI_MapInfo.dat",
    "StoryMode_AI_OwnLand.dat",
    "StoryMode_ArrowRecom.dat",
    "StoryMode_BaseInfo.dat",
    "StoryMode_BoxProbability.dat",
    "StoryMode_Dialog.dat",
    "StoryMode_EpisodeInfo.dat",
    "StoryMode_Event.dat",
    "StoryMode_LoseTipText.dat",
    "StoryMode_Mask.dat",
    "StoryMode_Multi_AI_Match.dat",
    "StoryMode_PC_OwnLand.dat",
    "StoryMode_Recommend.dat",
    "StoryMode_Reward.dat",
    "StoryMode_SubInfo.dat",
    "StoryMode_Visible.dat",
    "TermDailyRewardEvent.dat",
    "TermDailyRewardRandomTable.dat",
    "TicketGrow.dat",
    "TierInfoPro.dat",
    "TotalGuideMainInfo.dat",
    "TutorialClient.dat",
    "achievementkind.dat",
    "first_priority_spr.dat",
    "tutorial.dat",
]


# The tables whose readers want at least one whole record: the record size of each (bytes, packed), as the
# record layouts of the readers state it. Each gets one row: the first field (its id or kind) 1, the rest 0.
ONE_ROW_TABLES = {
    "ItemList.dat": 500,
    "PriceTier.dat": 52,
    "BoxTypeInfo.dat": 132,
    "Reselling.dat": 48,
    "LevelupCost.dat": 16,
    "CardUpgrade.dat": 28,
    "CardPackFix.dat": 24,
    "CharacterCardFixList.dat": 24,
    "AbilityCorrect.dat": 104,
    "RankRewardInfo.dat": 248,
    "PlayRewardInfo.dat": 52,
    "AllRankRewardInfoPro.dat": 136,
    "AllRankRewardInfo.dat": 136,
    "TierInfoPro.dat": 12,
    "SleepPlayerRewardItem.dat": 116,
    "ReturnRecommenderReward.dat": 82,
    "InviteFriendRewardItem.dat": 72,
    "RewardThreeTimeGame.dat": 36,
    "AttendanceReward.dat": 80,
    "MultiAttendanceReward.dat": 144,
    "TermDailyRewardEvent.dat": 39,
    "TermDailyRewardRandomTable.dat": 24,
    "MapEventInfo.dat": 92,
    "achievementkind.dat": 140,
    "BannerPriceCard.dat": 16,
    "PurchasingGuidance.dat": 132,
    "MilageItemList.dat": 78,
    "TicketGrow.dat": 500,
    "BuffAbilityIndex.dat": 108,
    "StoryMode_BaseInfo.dat": 64,
    "StoryMode_Reward.dat": 108,
    "StoryMode_EpisodeInfo.dat": 64,
    "StoryMode_BoxProbability.dat": 12,
    "SpecialStage_EntryTerms.dat": 12,
    "StoryMode_Multi_AI_Match.dat": 36,
    "StoryMode_AI_MapInfo.dat": 16,
    "FamilyRequestItemList.dat": 28,
    "FamilyRequestCount.dat": 16,
    "FamilyOneTimeDonate.dat": 20,
    "FamilyDailyDonateLimit.dat": 16,
    "CharacterCollectionSub.dat": 32,
    "CharacterCollectionEquip.dat": 8,
    "tutorial.dat": 230,
    "HiddenCardGKPro.dat": 16,
    "RewardTutorialSkill.dat": 8,
    "SkillUIDList.dat": 212,
    "SkillTypeList.dat": 20,
    "Community.dat": 604,
    "DialogueIcon.dat": 132,
    "Exchange.dat": 604,
    "CharacterCardBg.dat": 260,
    "CharacterClient.dat": 336,
    "CharacterRankBoard.dat": 42,
    "Episode_info.dat": 160,
}


def one_row(size):
    return struct.pack("<i", 1) + bytes(size - 4) if size >= 4 else bytes(size)


def balance_tables():
    """The balance options: "Data/Option.dat" and "Data/SeedCfg.dat" (see economy()) and "Data/Option_Group.dat"
    (one 12-byte row for each of the 67 option groups: group i16, code i16 0, value i64 0)."""
    economy()
    write_data("Option_Group.dat", b"".join(struct.pack("<hhq", group, 0, 0) for group in range(67)))


def rules_tables():
    """The rules tables the client loads at start-up (the game-server stand-in plays its rooms with them too):
    the channel guide (channel_guide()), the build limits ("RgnInfo.dat", laps per map kind and structure kind),
    one 32-block board ("RgnInfo0.dat", city_board()), the tour and beach rates, 42 chance-card types, the
    turn-state effects and the level, boss, achievement and temple tables (a few rows each)."""
    guide = channel_guide()
    write_data("ChannelGuideInfo.dat", guide)
    write_data("StoryMode_ChannelGuideInfo.dat", guide)
    write_data("RgnInfo.dat", b"".join(struct.pack("<i", kind) for _ in range(9) for kind in range(5)))
    write_data("RgnInfo0.dat", city_board())
    # The client's rows of the same board ("RgnInfoCL0.dat", 252 bytes: block number, then NUL-padded names
    # of its activity, block and name scenes, the landmark index and the title texts). A corner prints no name
    # (its tile shows none, and its corner effect none either): "0", the tables' "none".
    client = b""
    for block in range(32):
        row = bytearray(252)
        struct.pack_into("<i", row, 0, block)
        name = "name_%02d" % block if block % 8 else "0"
        for offset, text in ((4, "block_act"), (34, "block_%02d" % block), (64, name), (190, "block_main")):
            row[offset:offset + len(text)] = text.encode()
        struct.pack_into("<i", row, 94, 1 if block not in BLOCK_KINDS else 0)
        client += bytes(row)
    write_data("RgnInfoCL0.dat", client)
    write_data("TourPrice.dat", struct.pack("<iii", 100, 200, 300))
    write_data("BeachPrice.dat", struct.pack("<iii", 150, 250, 350))
    write_data("GoldenKey.dat", b"".join(struct.pack("<i", i) + bytes(17) for i in range(42)))
    write_data("TurnStateEffect.dat", b"".join(struct.pack("<i7i", key, *([key * 100] * 7)) for key in (1, 2, 3)))
    write_data("FreeTicket.dat", struct.pack("<4ii2i", 0, 0, 0, 0, 30, 0, 0))
    write_data("PlayerLv.dat", b"".join(struct.pack("<iiii", exp, 0, 0, i) + bytes(66)
                                        for i, exp in enumerate((0, 100, 300))))
    write_data("PlayerLvReward.dat", struct.pack("<iii", 0, 0, 1001))
    write_data("WaitingRoomBoardRatio.dat", bytes(16))
    write_data("BossAtt.dat", one_row(40))
    write_data("BossSkill.dat", one_row(28))
    write_data("BossDice.dat", one_row(12))
    write_data("UserAtt.dat", user_attack())
    write_data("AchievementInfo.dat", one_row(122))
    write_data("AchievementGroup.dat", one_row(16))
    write_data("TempleDownLandCondition.dat", b"".join(struct.pack("<ii", i, 0) for i in range(3)))


def user_attack():
    """"Data/UserAtt.dat" (16 bytes a row: not read, kind, value, attack): the rows a story game reads for the
    turn seat's cheering points and a boss raid for its damage: card grades 0 to 5 (kind 1), card upgrade levels
    0 to 9 (kind 2), the player levels of "PlayerLv.dat" 1 to 3 (kind 3, their count the top level) and festival
    counts 0 to 4 (kind 4)."""
    rows = [(1, grade, 10 + 5 * grade) for grade in range(6)] + [(2, level, 2 * level) for level in range(10)]
    rows += [(3, level, 5 * level) for level in range(1, 4)] + [(4, count, 10 * count) for count in range(5)]
    return b"".join(struct.pack("<4i", 0, kind, value, attack) for kind, value, attack in rows)


def client_options():
    """"Data/ClientOption.dat": 85 int64 client options, 0 but option 61, the player level from which the
    quick match asks for its items first (99: the desktop player goes straight into the match)."""
    options = [0] * 85
    options[61] = 99
    write_data("ClientOption.dat", struct.pack("<85q", *options))


# The story stage's game turns: enough for the computer players' purchases and tolls between the seats.
STORY_TURNS = 3


def story_tables():
    """The story road's rows: stage 1001 (episode 1's first stage) in "StoryMode_BaseInfo.dat" (64 bytes: stage,
    map kind 0, no level limit, difficulty 1, no stage before it, 99 plays a day, seed 0, single match, reward 1)
    and "StoryMode_SubInfo.dat" (406 bytes: episode 1, map kind 0, STORY_TURNS game turns, start money, computer
    levels 1, 2 and 3 in the three seats), shown without the in-game tutorial's notice ("StoryMode_Visible.dat":
    tutorial -1), the computer players (computer_players()) and episode 1's rows ("StoryMode_EpisodeInfo.dat",
    "Episode_info.dat")."""
    base = bytearray(64)
    struct.pack_into("<16i", base, 0, 1001, 0, 0, 1, 0, 0, 0, 99, 0, 0, 1, 0, 0, 0, 0, 0)
    write_data("StoryMode_BaseInfo.dat", bytes(base))
    sub = bytearray(406)
    struct.pack_into("<9iqi3i", sub, 0, 1001, 0, 1, 0, 0, STORY_TURNS, 0, 0, 0, 2000000, 0, *COMPUTER_LEVELS)
    sub[210:210 + len(b"st_win1")] = b"st_win1"  # the goal's text key
    write_data("StoryMode_SubInfo.dat", bytes(sub))
    write_data("StoryMode_Visible.dat", struct.pack("<3i", 1001, 0, -1))
    computer_players()
    # The story rules' own tables: chance-card shares of the channel guide's groups 1 (players) and 2 (computer
    # players), 48,384 bytes of equal shares each; equal weights of the 36 dice pairs (and their total); the
    # roulette's 14 cards (three stage columns, target column 0) and 6 targets (five columns); one festival row.
    write_data("StoryMode_GKPro1.dat", struct.pack("<12096i", *([1] * 12096)))
    write_data("AI_GKPro2.dat", struct.pack("<12096i", *([1] * 12096)))
    write_data("StoryMode_DicePercent.dat", struct.pack("<37i", *([1] * 36 + [36])))
    write_data("StoryMode_BokbulbokCard.dat", b"".join(struct.pack("<5i", card, 1, 1, 1, 0) for card in range(14)))
    write_data("StoryMode_BokbulbokTarget.dat", b"".join(struct.pack("<6i", target, 1, 1, 1, 1, 1) for target in range(6)))
    write_data("StoryMode_FestivalBlockSet.dat", struct.pack("<3i", 0, 0, 2))
    write_data("StoryMode_EpisodeInfo.dat", one_row(64))
    write_data("Episode_info.dat", one_row(160))


# ---- The economy: the board's prices and tolls, the balance options, the computer players ----

# The colour group of each city (monopoly checks and the tiles' colours): two or three cities along a side.
CITY_GROUPS = {1: 0, 3: 0, 5: 1, 6: 1, 7: 1, 9: 2, 11: 2, 13: 3, 15: 3, 17: 4, 19: 4, 21: 5, 23: 5, 25: 6, 28: 6,
               30: 7, 31: 7}
# Land price of a city of each group; the structures cost multiples of it (villa, building, hotel, landmark).
GROUP_LAND_PRICE = [40000, 60000, 80000, 100000, 120000, 140000, 160000, 180000]
BUILD_MULTIPLES = [1, 1, 2, 3, 4]
# A structure's toll as a multiple of its city's land price (a block's toll is the sum over what stands on it).
TOLL_MULTIPLES = [0.5, 1.5, 3, 5, 8]
# Tours and beaches: only land, bought once; the toll grows with each payment (the tour and beach rates).
RESORT_PRICE = {1: (100000, 100000), 2: (150000, 150000)}
START_MONEY = 2000000
SALARY = 200000
ISLAND_CHARGE = 100000
TAX_PERCENT = 10
TURNS_TO_ESCAPE = 3


def city_board():
    """"Data/RgnInfo0.dat": the 32 blocks (193 bytes: group, kind, then per structure kind land, villa, building,
    hotel, landmark the prices construction, sale, toll and takeover, and the block number at 189). A city's sale
    price is half and its takeover twice what was paid for it."""
    board = b""
    for block in range(32):
        row = bytearray(193)
        kind = BLOCK_KINDS.get(block, 0)
        struct.pack_into("<Bi", row, 20, CITY_GROUPS.get(block, 0xFF), kind)
        prices = [(0, 0)] * 5
        if kind == 0:
            land = GROUP_LAND_PRICE[CITY_GROUPS[block]]
            prices = [(land * m, int(land * t)) for m, t in zip(BUILD_MULTIPLES, TOLL_MULTIPLES)]
        elif kind in RESORT_PRICE:
            prices[0] = RESORT_PRICE[kind]
        for structure, (con, toll) in enumerate(prices):
            struct.pack_into("<qqqq", row, 27 + structure * 32, con, con // 2, toll, con * 2)
        struct.pack_into("<i", row, 189, block)
        board += bytes(row)
    return board


def channel_guide():
    """The channel guide's rows ("Data/ChannelGuideInfo.dat", also the story's): one 104-byte row per seed 0..6
    and map kind 0..8: board file 0, chance-card groups 1 and 2, betting on, no loan cap, turn limit 10, time
    limit 1800 s, and the three monopolies (three groups, a line, every tour) end the game."""
    guide = b""
    for map_kind in range(9):
        for seed in range(7):
            row = bytearray(104)
            struct.pack_into("<iii", row, 0, seed, map_kind, 0)
            struct.pack_into("<ii", row, 20, 1, 2)
            struct.pack_into("<ii", row, 76, 10, 1800)
            struct.pack_into("<iiii", row, 84, 1, 1, 1, 1)
            struct.pack_into("<i", row, 100, -1)
            guide += bytes(row)
    return guide


def economy():
    """The balance options ("Data/Option.dat", 215 int64 values: the start money, the salary for passing the
    start, the island's charge, the turns to leave the island and the tax rate; the rest 0) and the seed rows
    ("Data/SeedCfg.dat", 7 rows of 80 bytes: seed, structure and toll ratio 100 %, the rest 0)."""
    options = [0] * 215
    options[0] = START_MONEY
    options[1] = SALARY
    options[2] = ISLAND_CHARGE
    options[7] = TURNS_TO_ESCAPE
    options[13] = TAX_PERCENT
    write_data("Option.dat", struct.pack("<215q", *options))
    write_data("SeedCfg.dat", (struct.pack("<iii", 100, 100, 100) + bytes(68)) * 7)


# The computer players: level, equipment (its name's string-table key), the start money, and the chances in
# percent that it buys a tour or beach, buys a city, takes one over, builds on it and builds a landmark.
COMPUTER_PLAYERS = [
    (1, "aiplayer_name_1", (70, 90, 30, 80, 50)),
    (2, "aiplayer_name_2", (80, 95, 50, 90, 70)),
    (3, "aiplayer_name_3", (90, 100, 70, 100, 90)),
]
COMPUTER_LEVELS = [level for level, _, _ in COMPUTER_PLAYERS]


def computer_players():
    """The computer players' levels ("StoryMode_AI_Level.dat", 84 bytes: level, equipment, start money, no
    own land, the five yes-chances, no tour destination, the festival block chosen, no chance card kept, pays
    to leave the island, no loans, no blunders) and equipment ("StoryMode_AI_EquipInfo.dat", 72 bytes: card item
    1 at level 1 with the name key). The quick match and the story stage seat levels 1 to 3."""
    levels = b""
    equips = b""
    for level, _, chances in COMPUTER_PLAYERS:
        row = bytearray(84)
        struct.pack_into("<iiqi5i11i", row, 0, level, level, START_MONEY, 0, *chances, -1, 1, 0, 1, 0,
                         0, -1, 0, 1, 0, 0)
        levels += bytes(row)
    for level, name, _ in COMPUTER_PLAYERS:
        equip = bytearray(72)
        struct.pack_into("<ii16sii", equip, 0, level, 1, name.encode(), 1, 1)
        equips += bytes(equip)
    write_data("StoryMode_AI_Level.dat", levels)
    write_data("StoryMode_AI_EquipInfo.dat", equips)


def tables():
    for name in EMPTY_TABLES + ["GrowthType.dat", "CardAbility.dat"]:
        if name not in ONE_ROW_TABLES:
            write_data(name, b"")
    for name, size in ONE_ROW_TABLES.items():
        write_data(name, one_row(size))
    # Six rows, one per place and mode.
    write_data("PlayRewardInfo.dat", one_row(52) * 6)
    # The tokens' pedestal at every level: index, lowest and highest level, the scene of "charspr/Base.q7spr".
    write_data("CharacterBoard.dat", struct.pack("<iii64s", 1, 0, 999, b"Board_100"))
    balance_tables()
    rules_tables()
    client_options()
    turn_state_rows()
    story_tables()


if __name__ == "__main__":
    for folder in ("spr", "charspr", "font", "Data"):
        os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    loading()
    lobby()
    play_bar()
    story()
    common_popups()
    pause_popup()
    purchase_popups()
    result()
    board()
    tokens()
    huds()
    profile()
    intro_logos()
    scene_backgrounds()
    loading_scene()
    reconnect_screens()
    lobby_pieces()
    board_pieces()
    dice_pieces()
    money_pieces()
    board_effects()
    game_notices()
    chance_cards()
    auto_play_notices()
    chat_window()
    bonus_game()
    story_mission_box()
    font()
    string_table()
    tables()
