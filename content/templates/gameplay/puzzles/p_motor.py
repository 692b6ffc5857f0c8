"""p_motor: the dumbwaiter's motor in the kitchen. The brass gear, the belt and the spring
(all from upstairs) go on their outlines; the last one starts the gears and the motor, and
Lise's doll rides down the shaft. The dumbwaiter then stands open with the fuse and the doll.
The view stays open after the win so that the film plays."""

import scenery
from scenery import SND, cabinet, film, loose, moving_picture, picture, seal, sprite

ROOM = "kitchen"
ART = "art/puzzles/p_motor/"
# Part, its picture, its outline, where it goes.
PARTS = [("gear", "gear_yellow", "gear_outline", (-0.3, 1.35)),
         ("belt", "belt", "belt_outline", (-1.4, -1.95)),
         ("spring", "spring", "spring_outline", (1.2, 1.1))]


def entry():
    hatch = cabinet("dumbwaiter", "CabinetWithPassword", 5.4, -0.4, (1.4, 1.6), "dumbwaiter",
                    [loose("fuse", "fuse", -0.3, -0.35, 6),
                     loose("relic_doll", "relic_doll", 0.35, -0.35, 6)],
                    extra={"thisRoomPuzzle": "/Rooms/p_motor",
                           "thisPassword": "/Rooms/p_motor"})
    states = hatch["children"][1]["children"]
    for state, look in zip(states, ("open", "closed")):
        state["children"][0]["components"][0]["sprite"] = ART + "dumbwaiter_%s.png" % look
    hatch["children"].append(seal("/Rooms/p_motor", (0.5, 0.65)))
    return [hatch]


def doll_film():
    ride = film("film_doll", 2.4, [], SND + "scare_3.wav", one_time=True)
    return moving_picture(ride, "doll", "art/items/relic_doll.png", 8,
                          [(0, 3.1, 3.2), (0.6, 3.1, 2.0), (2.4, 3.1, -2.2)])


def view():
    pieces = []
    for item, look, outline, at in PARTS:
        pieces.append(picture(item + "_outline", ART + outline + ".png", 1, at))
        pieces.append(picture(item + "_part", ART + look + ".png", 3, at, active=False))
    motor = {"type": "Puzzle27_Maincode", "strPuzzleId": "p_motor", "isAllowSkip": False,
             "isAllowReset": False, "isTurnBakPreviousRoomAfterFinish": False,
             "thisRoomCamera": "cam", "thisHintData": "hints/hp_p_motor.hint.json",
             "thisManager": {
                 "ARRAY_COLLECTION_ITEM_DATA": ["items/%s.item.json" % p[0] for p in PARTS],
                 "ARRAY_OBJ_PART_OF_ITEM": [p[0] + "_part" for p in PARTS]},
             "thisYellowGear": "gear_part", "thisBrowGear": "gear_brown",
             "thisGrayGear": "gear_gray", "vYellowEuler": [0, 0, 0],
             "vBrowEuler": [0, 0, 10], "vGrayEuler": [0, 0, 5],
             "thisJumpScareFilm": "film_doll",
             "auMotorRun": "audio/puzzles/p_motor/motor_run.wav"}
    return {
        "name": "p_motor",
        "components": [{"type": "PuzzleRoom", "thisObj": ".", "thisRoomCamera": "cam",
                        "_password": "."},
                       motor,
                       {"type": "TheHintsInRoom",
                        "ListHintsData": ["hints/hp_p_motor.hint.json"]}],
        "children": [scenery.puzzle_camera("#1a1612"),
                     picture("board", ART + "board.png", 0),
                     dict(picture("gear_brown", ART + "gear_brown.png", 2, (-2.6, 0.1)),
                          rotation=10),
                     dict(picture("gear_gray", ART + "gear_gray.png", 2, (-0.3, -0.6)),
                          rotation=5)] + pieces + [doll_film()]}
