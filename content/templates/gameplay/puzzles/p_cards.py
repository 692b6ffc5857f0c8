"""p_cards: the card lock of the dining room's sideboard. Four cards turn through the suits on
each tap; clubs, hearts, spades, diamonds (the filled card rack) opens the sideboard."""

import scenery
from scenery import ART, SND, cabinet, loose, seal, sprite

ROOM = "dining"
SUITS = ["spade", "heart", "diamond", "club"]


def entry():
    sideboard = cabinet("sideboard", "CabinetWithPassword", 4.6, -1.8, (2.4, 1.2), "sideboard",
                        [loose("key_stairgate", "key_stairgate", 0, 0.05, 3)],
                        extra={"thisRoomPuzzle": "/Rooms/p_cards",
                               "thisPassword": "/Rooms/p_cards"})
    sideboard["children"].append(seal("/Rooms/p_cards", (0.9, 0.75)))
    return [sideboard]


def view():
    face = lambda suit: ART + "card_face_%s.png" % suit
    cards = [{"name": "card%d" % (i + 1), "position": [-3.3 + 2.2 * i, 0.2],
              "components": [sprite(face(SUITS[i]), 2),
                             {"type": "BoxCollider2D", "size": [1.8, 2.6]}]}
             for i in range(4)]
    return {
        "name": "p_cards",
        "components": [{"type": "PuzzleRoom", "thisObj": ".", "thisRoomCamera": "cam",
                        "_password": "."},
                       {"type": "PassCard", "strPuzzleId": "p_cards", "isAllowSkip": True,
                        "isAllowReset": False, "isTurnBakPreviousRoomAfterFinish": True,
                        "thisRoomCamera": "cam", "auUnlock": SND + "key_turn.wav",
                        "thisSpriteCardManager": {"_list": [face(x) for x in SUITS]},
                        "ListCorrectSprite": [face(x) for x in
                                              ("club", "heart", "spade", "diamond")],
                        "ListCardButton": [c["name"] for c in cards],
                        "auClickButton": SND + "cupboard_close.wav",
                        "thisHintData": "hints/hp_p_cards.hint.json"},
                       # In the view, the hint is the lock's own.
                       {"type": "TheHintsInRoom",
                        "ListHintsData": ["hints/hp_p_cards.hint.json"]}],
        "children": [scenery.puzzle_camera("#1e3a2a")] + cards}
