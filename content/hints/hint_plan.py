"""The house's hints in the order a player needs them (the walkthrough), with the room each
finding and puzzle hint belongs to. make_hints.py writes the hint assets, points the items at
them and writes the hint manager's list; make_gameplay.py puts each room's list on the room."""

# Where each item is found: the room of its container or of the puzzle whose reward it is.
FOUND_IN = {
    "notebook": "yard", "card_hearts": "yard", "hand_hour": "yard", "key_greenhouse": "yard",
    "drumstick": "greenhouse", "card_clubs": "hall", "key_winding": "hall",
    "card_diamonds": "parlor", "music_cylinder": "dining", "card_spades": "kitchen",
    "hand_minute": "kitchen", "gem_sapphire": "kitchen", "gem_ruby": "hall",
    "cake_knife": "dining", "gem_emerald": "dining", "key_stairgate": "dining",
    "key_iron": "parlor", "key_nursery": "library", "scissors": "library",
    "safe_dial": "library", "key_small": "landing", "key_heart": "nursery",
    "key_star": "nursery", "key_silver": "nursery", "window_hook": "nursery",
    "rope": "nursery", "gear": "attic", "crank": "workshop", "spring": "workshop",
    "belt": "workshop", "lever": "workshop", "fuse": "kitchen", "relic_doll": "kitchen",
    "key_glass": "cellar", "pane_violet": "landing", "pane_amber": "workshop",
    "pane_green": "attic", "relic_ribbon": "attic", "relic_locket": "shrine",
}

# Each puzzle's room.
PUZZLE_ROOM = {
    "p_pond": "yard", "p_pots": "greenhouse", "p_mosaic": "hall", "p_door_library": "hall",
    "p_piano": "parlor", "p_gems": "parlor", "p_chimes": "parlor", "p_domino": "dining",
    "p_cardrack": "dining", "p_cards": "dining", "p_bells": "kitchen", "p_cupboards": "kitchen",
    "p_motor": "kitchen", "p_door_cellar": "kitchen", "p_chess": "library",
    "p_numbers": "library", "p_portrait": "landing", "p_lamps": "landing",
    "p_door_workshop": "landing", "p_mobile": "nursery", "p_drawing": "nursery",
    "p_drums": "nursery", "p_sampler": "nursery", "p_marbles": "workshop", "p_rings": "workshop",
    "p_tower": "workshop", "p_safe": "workshop", "p_telescope": "attic", "p_mirror": "attic",
    "p_symbols": "cellar", "p_door_shrine": "cellar", "p_lantern": "shrine",
}

# What is tapped in the room to enter each puzzle.
PUZZLE_ENTRY = {
    "p_pond": "pond", "p_pots": "pots", "p_mosaic": "mosaic", "p_door_library": "library_door",
    "p_piano": "piano_bench", "p_gems": "musicbox", "p_chimes": "musicbox_lid",
    "p_domino": "games_box", "p_cardrack": "cardrack", "p_cards": "sideboard",
    "p_bells": "bell_cabinet", "p_cupboards": "cupboards", "p_motor": "dumbwaiter",
    "p_door_cellar": "cellar_door", "p_chess": "chess_table", "p_numbers": "desk",
    "p_portrait": "portrait", "p_lamps": "lamps", "p_door_workshop": "workshop_door",
    "p_mobile": "mobile", "p_drawing": "drawing", "p_drums": "drums", "p_sampler": "sampler",
    "p_marbles": "marble_toy", "p_rings": "clock_rings", "p_tower": "spindles", "p_safe": "safe",
    "p_telescope": "telescope", "p_mirror": "mirror", "p_symbols": "symbol_wall",
    "p_door_shrine": "shrine_door", "p_lantern": "lantern",
}

# The walkthrough, step by step (the main route, then the secret one).
ORDER = """
hf_notebook hf_card_hearts hf_hand_hour
hp_p_pond hf_key_greenhouse hu_key_greenhouse
hp_p_pots hf_drumstick
hf_card_clubs hp_p_door_library
hp_p_mosaic hf_key_winding
hp_p_piano hf_card_diamonds
hu_key_winding
hp_p_domino hf_music_cylinder
hu_music_cylinder
hf_card_spades hp_p_bells hf_hand_minute
hp_p_cupboards hf_gem_sapphire
hu_hand_hour hu_hand_minute hf_gem_ruby
hp_p_cardrack hu_card_hearts hu_card_clubs hu_card_diamonds hu_card_spades hf_cake_knife
hu_cake_knife hf_gem_emerald
hp_p_cards hf_key_stairgate
hp_p_gems hu_gem_ruby hu_gem_emerald hu_gem_sapphire
hp_p_chimes hf_key_iron
hu_key_iron
hp_p_chess hf_key_nursery
hp_p_numbers hf_scissors hu_scissors hf_safe_dial
hu_key_stairgate
hp_p_portrait hf_key_small
hu_key_nursery
hp_p_mobile hf_key_heart
hp_p_drawing hp_p_drums hu_drumstick hf_key_star
hu_key_heart hu_key_star hf_key_silver hf_window_hook
hp_p_sampler hf_rope
hu_key_silver
hp_p_door_workshop hu_rope
hf_gear
hu_key_small hf_crank
hp_p_marbles hu_crank hf_spring
hp_p_rings hf_belt
hu_safe_dial hp_p_safe hf_lever
hp_p_motor hu_gear hu_belt hu_spring hf_fuse hf_relic_doll
hp_p_door_cellar
hu_fuse hu_lever
hp_p_symbols hf_key_glass
hu_key_glass
hp_p_lamps hf_pane_violet hp_p_tower hf_pane_amber
hp_p_mirror hf_pane_green hu_window_hook hf_relic_ribbon
hp_p_telescope hp_p_door_shrine
hp_p_lantern hu_pane_violet hu_pane_amber hu_pane_green hf_relic_locket
hu_relic_doll hu_relic_ribbon hu_relic_locket
""".split()

# Cheap enough for a new player's 6 gold.
PRICES = {"hf_notebook": 5, "hf_card_hearts": 5, "hf_hand_hour": 5}

# Items never used: no using hint.
NEVER_USED = {"notebook"}


def subject(hint_id):
    """('hf' | 'hu' | 'hp', item or puzzle id)."""
    return hint_id[:2], hint_id[3:]


def room_of(hint_id):
    """The room whose list holds a finding or puzzle hint; None for using hints."""
    kind, what = subject(hint_id)
    if kind == "hf":
        return FOUND_IN[what]
    if kind == "hp":
        return PUZZLE_ROOM[what]
    return None


def room_lists():
    """Each ordinary room's hints, in walkthrough order."""
    lists = {}
    for hint_id in ORDER:
        room = room_of(hint_id)
        if room is not None:
            lists.setdefault(room, []).append(hint_id)
    return lists


def check():
    expected = ({"hf_" + i for i in FOUND_IN} | {"hu_" + i for i in FOUND_IN if i not in NEVER_USED}
                | {"hp_" + p for p in PUZZLE_ROOM})
    assert len(ORDER) == len(set(ORDER)), "a hint twice in ORDER"
    assert set(ORDER) == expected, (set(ORDER) ^ expected)
    assert set(PUZZLE_ENTRY) == set(PUZZLE_ROOM), set(PUZZLE_ENTRY) ^ set(PUZZLE_ROOM)


check()
