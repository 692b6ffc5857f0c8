"""p_cardrack: the dining room's card rack has four slots marked clubs, hearts, spades and
diamonds. Each card goes into its slot from the bar; the last one opens the drawer under it
(the cake knife), and the filled rack tells the sideboard's card lock its order."""

from puzzles import board_entry
from scenery import closet, loose, picture

ROOM = "dining"
ART = "art/puzzles/p_cardrack/"
CARDS = ["card_clubs", "card_hearts", "card_spades", "card_diamonds"]
FACES = ["club", "heart", "spade", "diamond"]


def entry():
    drawer = board_entry.tracked_closet(
        "cl_rack_drawer", "p_cardrack",
        [picture("look", ART + "rack_full.png", -19),
         loose("cake_knife", "cake_knife", 0, -0.75, 3)],
        holder="cl_rack_drawer_tracker")
    return [board_entry.tap_entry("cardrack", "p_cardrack", 0.8, 0.5, (2.4, 1.9),
                                  ART + "rack_wall.png", -20, (1.05, 0.75),
                                  holds=[drawer] + placed_cards(), glint_last=True)]


def placed_cards():
    """Each card stands in its slot of the wall rack from the moment it is placed in the
    view, so the rack fills as the player fills it (and stays so after a relaunch)."""
    shown = []
    for i, (card, face) in enumerate(zip(CARDS, FACES)):
        name = "cl_rack_" + face
        shown.append({"name": name + "_tracker", "position": [-0.78 + 0.52 * i, 0.3],
                      "components": [{"type": "ClosetWithCollectionItemTracking",
                                      "thisCollectionItemData": "items/%s.item.json" % card,
                                      "thisFinalCloset": name}],
                      "children": [closet(name, "", [picture("card", ART + "slotted_%s.png" % face,
                                                             -18)], [])]})
    return shown


def view():
    board = [board_entry.piece("rack", (0, 0.1), ART + "board.png", 1, (8.6, 3.6))]
    for i, face in enumerate(FACES):
        card = picture("card_" + face, "art/scenery/card_face_%s.png" % face, 3,
                       (-3.0 + 2.0 * i, 0.2), active=False)
        card["scale"] = 0.85
        board.append(card)
    return board_entry.view("p_cardrack", "Puzzle39_Maincode", {
        "thisPartManager": {"ARRAY_COLLECTION_ITEM_DATA": ["items/%s.item.json" % c
                                                           for c in CARDS],
                            "ARRAY_OBJ_PART_OF_ITEM": ["card_" + f for f in FACES]}},
        board, "#24301f", False, False)
