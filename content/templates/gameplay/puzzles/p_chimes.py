"""p_chimes: the chimes under the music box's lid. Four brass bars slide along their tracks to
the notes C D E G A; once the gem windows (p_gems) are solved, the switch sends the strikers
down the bars, each sounding the note its bar stands on. G, E, A, C (the gramophone's tune,
written on its sleeve) plays the whole melody and opens the drawer under the box: the iron
gate key."""

from scenery import loose, picture, sprite
from puzzles.board_entry import tap_entry, tracked_closet, view as board_view

ROOM = "parlor"
ART = "art/puzzles/p_chimes/"
AUDIO = "audio/puzzles/p_chimes/"
NOTES = "cdega"
NOTE_X = [-2.4, -1.2, 0.0, 1.2, 2.4]
TRACK_Y = [2.0, 0.8, -0.4, -1.6]
# The tune: each bar's note, as an index into NOTES.
TUNE = [3, 2, 4, 0]


def entry():
    lid = tap_entry("musicbox_lid", "p_chimes", 5.0, -0.3, (1.8, 0.6),
                    "art/puzzles/p_gems/musicbox_lid.png", 3, (0.75, 0.05), glint_last=True)
    table = tracked_closet("cl_mb_drawer", "p_chimes",
                           [picture("look", "art/puzzles/p_gems/table_open.png", 1),
                            loose("key_iron", "key_iron", 0, -0.05, 6)],
                           [picture("look", "art/puzzles/p_gems/table_closed.png", 1)],
                           holder="mb_table", position=(5.0, -1.9), open_sound=None)
    return [table, lid]


def clues():
    # The gramophone's sleeve, leaning against it: the tune in letters.
    return {"parlor": [picture("gramophone_sleeve", ART + "sleeve.png", 1, (-2.4, -2.0))]}


def view():
    tracks, bars, sticks = [], [], []
    for row, y in enumerate(TRACK_Y):
        track = "track_%d" % (row + 1)
        tracks.append({"name": track, "position": [0, y],
                       "children": [{"name": "pos_%d" % k, "position": [x, 0]}
                                    for k, x in enumerate(NOTE_X)]})
        bars.append({"name": "bar_%d" % (row + 1), "position": [NOTE_X[0], y],
                     "components": [sprite(ART + "bar.png", 3),
                                    {"type": "BoxCollider2D", "size": [0.9, 0.8]},
                                    {"type": "Puzzle210_Bar", "eDirction": "horizotal",
                                     "thisTran": ".", "thisCamera": "../cam",
                                     "ARRAY_POS": ["../%s/pos_%d" % (track, k)
                                                   for k in range(len(NOTE_X))],
                                     "tranCorrectPos": "../%s/pos_%d" % (track, TUNE[row])}]})
        sticks.append({"name": "stick_%d" % (row + 1), "position": [-3.7, y + 0.1],
                       "components": [{"type": "Puzzle210_Stick", "objStatus_Normal": "normal",
                                       "objStatus_Hit": "hit"}],
                       "children": [picture("normal", ART + "stick_normal.png", 4),
                                    picture("hit", ART + "stick_hit.png", 4, active=False)]})
    switch = {"name": "switch", "position": [3.9, -1.6],
              "components": [sprite(ART + "switch.png", 3),
                             {"type": "BoxCollider2D", "size": [1.2, 1.2]},
                             {"type": "Animator",
                              "parameters": [{"name": "play", "type": "trigger"}],
                              "states": [
                                  {"name": "idle", "tracks": [
                                      {"target": "", "property": "rotation",
                                       "keys": [{"time": 0, "angle": 0}]}]},
                                  {"name": "play", "loop": False, "tracks": [
                                      {"target": "", "property": "rotation",
                                       "keys": [{"time": 0, "angle": 0},
                                                {"time": 0.3, "angle": 40},
                                                {"time": 1.0, "angle": 0}]}]}],
                              "transitions": [{"from": "idle", "to": "play",
                                               "conditions": [{"parameter": "play",
                                                               "mode": "if"}]}]}]}
    chimes = {"auBellMusic": "audio/music/theme_music_box.wav",
              "LIST_AUDIO_BELL": [AUDIO + "chime_%s.wav" % n for n in NOTES],
              "LIST_BAR": [b["name"] for b in bars],
              "LIST_STICK": [s["name"] for s in sticks],
              "thisPuzzle210": "/Rooms/p_gems", "objSwitch": "switch", "aniSwitch": "switch",
              "objMainCabinet": "drawer"}
    drawer = dict(picture("drawer", ART + "drawer_open.png", 2, (3.85, 1.4), active=False),
                  scale=0.45)
    return board_view("p_chimes", "Puzzle210_Room", chimes,
                      [picture("board", ART + "board.png", 0)] + tracks + bars + sticks +
                      [switch, drawer], "#1a1216", True, False)
