#!/usr/bin/env python3
"""Writes the authored screens of the desktop run into this folder (spr/*.q7spr, font/*).

The desktop run has none of the application's art: these files give the screens it passes through
(start-up, login, lobby) flat boxes, buttons and texts under the names the screens look up, in the
renderer stand-in's ".q7spr" JSON format (host/render/README.md). Rectangles are [left, top, right,
bottom] with y up; track positions are the lower-left corners of their scenes, in design points
(1280 x 720). Run it again after a change: python3 host/package/make_screens.py
"""
import json
import os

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
def bound_track(w=W, h=H):
    return {"name": "<bound>", "kind": 4, "start": 0, "scene": -1, "playTime": 0, "repeatLimit": 0,
            "header": hdr(0, 0), "keys": [], "script": {"text": "<bound>", "rect": [0, h, w, 0], "delay": 0}}
def box(name, w, h):
    # No play time: a still box, drawn for as long as its layer shows.
    return {"name": name, "playTime": 0, "cells": [{"ox": 0, "oy": 0, "ex": w, "ey": h, "layer": -1, "sheet": 0}],
            "bounds": [{"t": 0, "min": [0, 0], "max": [w, h]}], "layers": []}
def ms(name, tracks, design=(W, H)):
    return {"name": name, "playTime": 1000, "design": list(design), "tracks": tracks}
def write(path, scenes, multis):
    doc = {"sheets": [{"w": 4, "h": 4, "ox": 0, "oy": 0}], "scenes": scenes, "multiScenes": multis}
    with open(path, "w") as out:
        json.dump(doc, out, indent=1)
        out.write("\n")


HERE = os.path.dirname(os.path.abspath(__file__))


def loading():
    """The start-up and login screens ("spr/Loading.q7spr"). login.tap holds the guest button's centre."""
    scenes = [box("background", W, H), box("button", 360, 90), box("logo", 220, 70), box("copyright", 600, 24),
              box("title", 700, 200), box("panel", 520, 60)]
    write(os.path.join(HERE, "spr", "Loading.q7spr"), scenes, [
        ms("BG", [scene_track("background", 0, 0, 0), bound_track()]),
        ms("Logo_Y4", [scene_track("logo", 2, 40, 620)]),
        ms("Logo_vantor", [scene_track("logo", 2, 1020, 620)]),
        ms("copyright", [scene_track("copyright", 3, 340, 8)]),
        ms("version", [text_track("<text>version", 1000, 40, 1260, 12, "")]),
        ms("Title", [scene_track("title", 4, 290, 330)]),
        ms("Connecting", [scene_track("panel", 5, 380, 250), text_track("<text>state", 400, 305, 880, 255, "")]),
        # "<btn>close" (after a social login) and "<btn>guest" take the same place; one of them is shown.
        ms("next_button", [scene_track("<btn>guest", 1, 460, 140), text_track("<text>label_guest", 470, 220, 810, 150, "Guest"),
                           scene_track("<btn>close", 1, 460, 140),
                           scene_track("<btn>facebook", 1, 460, 30),
                           text_track("<text>label_facebook", 470, 110, 810, 40, "Facebook")]),
    ])


def lobby():
    """The lobby: its background ("spr/bg.q7spr"), bars ("spr/gnb.q7spr") and player frame ("spr/lobby.q7spr")."""
    write(os.path.join(HERE, "spr", "bg.q7spr"), [box("background", W, H)],
          [ms("bg", [scene_track("background", 0, 0, 0), bound_track()])])

    # The bars are anchored to the top or bottom of the screen: each is authored on a whole screen.
    y = H - 80
    top = [scene_track("bar", 0, 0, y), layer_track("<layer>ID", 10, y + 72, 330, y + 8)]
    x = 400
    for name, label in (("coin", "<text>luna"), ("ruby", "<text>cry"), ("m", "<text>point")):
        top += [scene_track("<scene>" + name, 2, x, y + 18), text_track(label, x + 50, y + 62, x + 200, y + 18, "0")]
        x += 220
    x = 1060
    for name in ("<btn>mission", "<btn>gift", "<btn>setting"):
        top.append(scene_track(name, 3, x, y + 12))
        x += 70
    bottom = [scene_track("bar", 1, 0, 0)]
    x = 20
    for name, label in (("<btn>home", "Home"), ("<btn>shop", "Shop"), ("<btn>MyItem", "My items"),
                        ("<btn>club", "Clan"), ("<btn>collection", "Collection")):
        bottom += [scene_track(name, 4, x, 10), text_track("<text>label_" + name[5:], x + 5, 60, x + 135, 20, label)]
        x += 160
    bottom += [scene_track("<btn>play", 5, 930, 10), text_track("<text>label_play", 940, 80, 1250, 20, "Play")]
    info = [scene_track("panel", 6, 0, 0), text_track("<text>ID_name", 70, 60, 310, 35, ""),
            text_track("<text>ID_Level", 70, 32, 310, 5, "")]
    write(os.path.join(HERE, "spr", "gnb.q7spr"),
          [box("topBar", W, 80), box("bottomBar", W, 110), box("currency", 44, 44), box("menuButton", 56, 56),
           box("tabButton", 140, 80), box("playButton", 330, 90), box("idPanel", 320, 64)],
          [ms("Lobby_top1", top), ms("Lobby_top2", top), ms("Lobby_ID", info, (320, 64)), ms("Lobby_bottom", bottom)])

    frame = [scene_track("frame", 0, 140, 140), layer_track("<layer>token", 480, 520, 800, 220),
             scene_track("token", 1, 560, 230), layer_track("<layer>Dice", 840, 400, 980, 260),
             scene_track("dice", 2, 860, 280), text_track("<_text>dice_lv", 840, 255, 980, 225, ""),
             scene_track("<btn>rank", 3, 170, 420), layer_track("<layer>rankbtnposition", 170, 500, 430, 420),
             text_track("<_text>Rank_number", 180, 460, 420, 430, "0"),
             layer_track("<layer>VIP", 1000, 560, 1120, 500), layer_track("<layer>freebox", 170, 380, 430, 300),
             layer_track("<layer>play_bonus", 170, 280, 430, 200), layer_track("<layer>acc", 1000, 480, 1120, 420)]
    write(os.path.join(HERE, "spr", "lobby.q7spr"),
          [box("frame", 1000, 460), box("token", 160, 280), box("dice", 100, 100), box("rankButton", 260, 80)],
          [ms("Lobby_frame1", frame)])


def font():
    """The default font of the screens: the stand-in's fonts cover every code point with fixed metrics."""
    with open(os.path.join(HERE, "font", "tovi.ttf"), "w") as out:
        out.write("{}\n")


if __name__ == "__main__":
    for folder in ("spr", "font"):
        os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    loading()
    lobby()
    font()
