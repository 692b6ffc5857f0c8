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

# The pictures' own prices; the rest cost GameConfig's. A new player's first help is a nudge.
PRICES = {}

# What each puzzle hint is about, as the popup names it before it is bought.
PUZZLE_NAME = {
    "p_pond": "The pond", "p_pots": "The flower pots", "p_mosaic": "The hall mosaic",
    "p_door_library": "The library door", "p_piano": "The piano bench",
    "p_gems": "The music box's gems", "p_chimes": "The music box's chimes",
    "p_domino": "The games box", "p_cardrack": "The card rack",
    "p_cards": "The sideboard's card lock", "p_bells": "The kitchen bells",
    "p_cupboards": "The kitchen cupboards", "p_motor": "The dumbwaiter's motor",
    "p_door_cellar": "The cellar door", "p_chess": "The chess table",
    "p_numbers": "The desk's number grid", "p_portrait": "The portrait",
    "p_lamps": "The landing lamps", "p_door_workshop": "The workshop door",
    "p_mobile": "The mobile", "p_drawing": "The torn drawing", "p_drums": "The drums",
    "p_sampler": "The sampler", "p_marbles": "The marble toy", "p_rings": "The clock rings",
    "p_tower": "The gem tower", "p_safe": "The safe", "p_telescope": "The telescope",
    "p_mirror": "The attic mirror", "p_symbols": "The symbol wall",
    "p_door_shrine": "The shrine door", "p_lantern": "The lantern",
}

# Every hint's first step: where to look and what the clue is, never the answer.
NUDGE = {
    # Where things are.
    "hf_notebook": "Something of Mira's own lies in the yard, where a visitor might sit.",
    "hf_card_hearts": "A playing card lies in the yard, along the way up to the house.",
    "hf_hand_hour": "Has the post come? Look in the yard, by the gate.",
    "hf_key_greenhouse": "The greenhouse key is kept by the water: the pond in the yard.",
    "hf_drumstick": "In the greenhouse, look by the flower pots.",
    "hf_card_clubs": "A card waits among the coats in the hall.",
    "hf_key_winding": "The hall floor hides something under its compass mosaic.",
    "hf_card_diamonds": "Musicians keep things in the parlor's piano bench.",
    "hf_music_cylinder": "The games box in the dining room holds a part of a music box.",
    "hf_card_spades": "In the kitchen, look where the bread is kept.",
    "hf_hand_minute": "The kitchen's bell cabinet opens when its bells ring right.",
    "hf_gem_sapphire": "The kitchen cupboards hide a round gem.",
    "hf_gem_ruby": "The hall clock keeps something inside, once it can tell the time.",
    "hf_cake_knife": "The card rack in the dining room has a drawer.",
    "hf_gem_emerald": "Something was baked into the cake in the dining room.",
    "hf_key_stairgate": "The sideboard in the dining room is shut with a card lock.",
    "hf_key_iron": "The parlor's music box has a drawer, under its lid.",
    "hf_key_nursery": "The chess table in the library moves a bookcase.",
    "hf_scissors": "The library desk opens with its number grid.",
    "hf_safe_dial": "The painting in the library hides more than it shows.",
    "hf_key_small": "The portrait on the landing has a niche behind it.",
    "hf_key_heart": "The mobile in the nursery holds a star.",
    "hf_key_star": "The nursery's drums open when they are played right.",
    "hf_key_silver": "The toy chest in the nursery has two locks.",
    "hf_window_hook": "The toy chest in the nursery has two locks.",
    "hf_rope": "The sampler in the nursery has a basket beside it.",
    "hf_gear": "Something in the attic lies under a dust sheet.",
    "hf_crank": "The workbench in the workshop is locked with a little lock.",
    "hf_spring": "The marble toy in the workshop has a drawer.",
    "hf_belt": "The clock rings in the workshop open the clock's back.",
    "hf_lever": "The safe in the workshop needs its dial first.",
    "hf_fuse": "The dumbwaiter in the kitchen has a motor to mend.",
    "hf_relic_doll": "The dumbwaiter in the kitchen brings something down.",
    "hf_key_glass": "In the lit cellar, the wall of symbols hides a niche.",
    "hf_pane_violet": "The lamps on the landing guard the linen cupboard.",
    "hf_pane_amber": "The gem tower in the workshop hides a jewel case.",
    "hf_pane_green": "The attic mirror's frame holds something.",
    "hf_relic_ribbon": "Birds nest by the attic skylight.",
    "hf_relic_locket": "Light the lantern in the shrine.",
    # Where things go.
    "hu_card_hearts": "Cards belong on the rack in the dining room.",
    "hu_card_clubs": "Cards belong on the rack in the dining room.",
    "hu_card_diamonds": "Cards belong on the rack in the dining room.",
    "hu_card_spades": "Cards belong on the rack in the dining room.",
    "hu_hand_hour": "A clock in the hall has lost its hands.",
    "hu_hand_minute": "A clock in the hall has lost its hands.",
    "hu_key_greenhouse": "The glass house in the yard is locked.",
    "hu_drumstick": "Something in the nursery is meant to be played.",
    "hu_key_winding": "Something in the parlor needs winding.",
    "hu_music_cylinder": "The music box in the parlor is missing its tune.",
    "hu_gem_sapphire": "The music box in the parlor has empty gem windows.",
    "hu_gem_ruby": "The music box in the parlor has empty gem windows.",
    "hu_gem_emerald": "The music box in the parlor has empty gem windows.",
    "hu_cake_knife": "Something in the dining room wants cutting.",
    "hu_key_stairgate": "The gate at the foot of the stairs in the hall is locked.",
    "hu_key_iron": "Three locks hold the main gate in the yard.",
    "hu_key_silver": "Three locks hold the main gate in the yard.",
    "hu_key_glass": "Three locks hold the main gate in the yard.",
    "hu_key_nursery": "A door on the landing is locked.",
    "hu_scissors": "The painting in the library has something behind its canvas.",
    "hu_safe_dial": "The safe in the workshop has no dial.",
    "hu_key_small": "The workbench in the workshop has a little lock.",
    "hu_key_heart": "The toy chest in the nursery has a heart-shaped lock.",
    "hu_key_star": "The toy chest in the nursery has a star-shaped lock.",
    "hu_window_hook": "The attic skylight is out of reach by hand.",
    "hu_rope": "A hatch in the landing ceiling has a ring.",
    "hu_gear": "The dumbwaiter's motor in the kitchen is missing parts.",
    "hu_belt": "The dumbwaiter's motor in the kitchen is missing parts.",
    "hu_spring": "The dumbwaiter's motor in the kitchen is missing parts.",
    "hu_crank": "The marble toy in the workshop needs a handle.",
    "hu_lever": "The fusebox in the cellar is dark and empty.",
    "hu_fuse": "The fusebox in the cellar is dark and empty.",
    "hu_relic_doll": "Lise's treasures belong on the altar in the shrine.",
    "hu_relic_ribbon": "Lise's treasures belong on the altar in the shrine.",
    "hu_relic_locket": "Lise's treasures belong on the altar in the shrine.",
    "hu_pane_violet": "The lantern in the shrine has empty pane slots.",
    "hu_pane_amber": "The lantern in the shrine has empty pane slots.",
    "hu_pane_green": "The lantern in the shrine has empty pane slots.",
    # Where each puzzle's clue is.
    "hp_p_pond": "Each boat belongs at the dock with its symbol. A boat slides until "
                 "something stops it.",
    "hp_p_pots": "Read the seed labels: each pot wants the flower named on it.",
    "hp_p_mosaic": "The fanlight over the front door shows the compass rose whole.",
    "hp_p_door_library": "The family photo in the hall has a sketch on its back.",
    "hp_p_piano": "Look for the tuning card by the piano.",
    "hp_p_gems": "Each gem fits the outline of its shape.",
    "hp_p_chimes": "Listen to the gramophone in the parlor; its sleeve names the tune.",
    "hp_p_domino": "Count the pips on the games box's lid.",
    "hp_p_cardrack": "Each slot of the rack shows the outline of a suit.",
    "hp_p_cards": "The card rack in the dining room, once filled, shows the order.",
    "hp_p_bells": "The cook left a note in the kitchen.",
    "hp_p_cupboards": "A recipe hangs on the kitchen wall.",
    "hp_p_motor": "The motor shows outlines of its missing parts.",
    "hp_p_door_cellar": "A note by the kitchen scale says what each pan wants.",
    "hp_p_chess": "A book on the library's side table shows where the pieces stand.",
    "hp_p_numbers": "Mira's notebook: every row, column and box makes 45.",
    "hp_p_portrait": "Slide the pieces round until the portrait is whole.",
    "hp_p_lamps": "The family photo in the hall says how Lise lights the lamps.",
    "hp_p_door_workshop": "The wall clock in the nursery stopped at a time.",
    "hp_p_mobile": "A rhyme card in the nursery wardrobe; and the lit nursery window, "
                   "seen from the yard.",
    "hp_p_drawing": "Drag each torn piece onto the outline.",
    "hp_p_drums": "The mended drawing in the nursery shows the beat.",
    "hp_p_sampler": "Join each thread end to the end of its colour and symbol; no thread "
                    "may cross another.",
    "hp_p_marbles": "Each cup wants the marble of its shape; turn the tables to carry them.",
    "hp_p_rings": "Turn the rings until every notch points to XII.",
    "hp_p_tower": "All six gems go onto the spindle with the cushion; never a gem on a "
                  "smaller one.",
    "hp_p_safe": "Slide the symbol cards into the places their outlines show.",
    "hp_p_telescope": "Turn the lenses until one straight line runs through all four.",
    "hp_p_mirror": "Turn the tiles until the reflection is whole.",
    "hp_p_symbols": "The projector in the attic plays shadow puppets.",
    "hp_p_door_shrine": "The star chart from the attic telescope shows where each star goes.",
    "hp_p_lantern": "Each pane fits the outline of its shape.",
}

# The puzzles' last step: the answer in words. An item's picture is its answer.
SOLUTION = {
    "p_pond": "Moon right, sun left, moon down, sun up, sun right, sun up, star right.",
    "p_pots": "Swap the first and third pots, then the second and third, then the third "
              "and fourth.",
    "p_mosaic": "Turn every tile until the compass rose is whole, with N at the top.",
    "p_door_library": "Nails: bottom left, bottom right, top left, the roof, top right. "
                      "Leave the nail at the side.",
    "p_piano": "Circle to E, triangle to G, square to C.",
    "p_gems": "Ruby in the triangle, emerald in the square, sapphire in the circle.",
    "p_chimes": "Set the bars to G, E, A, C, then pull the switch.",
    "p_domino": "Pair 1 with 6, 2 with 5, 3 with 4.",
    "p_cardrack": "Left to right: clubs, hearts, spades, diamonds.",
    "p_cards": "Clubs, hearts, spades, diamonds.",
    "p_bells": "High, high, low, high, low, low: upper, upper, lower, upper, lower, lower.",
    "p_cupboards": "Open flour, egg, honey, milk, then salt. Leave the spoon shut.",
    "p_motor": "Put in the gear, the belt and the spring.",
    "p_door_cellar": "Six on every pan: 1 and 5, 2 and 4, 3 and 3.",
    "p_chess": "Left to right: rook, knight, bishop, queen, king, pawn.",
    "p_numbers": "391 526 487\n274 819 365\n658 473 129\n715 982 643\n942 367 518\n"
                 "863 154 972\n589 241 736\n126 735 894\n437 698 251",
    "p_portrait": "Every shuffle can be solved: finish the top row first, then the rest.",
    "p_lamps": "Moon, bird, star, sun, and the cloud last.",
    "p_door_workshop": "Hour hand to VII, minute hand to III: a quarter past seven.",
    "p_mobile": "Owl, wren, wren, robin, swallow.",
    "p_drawing": "Each of the five pieces has one place in the outline; turn none of them.",
    "p_drums": "Big, small, small, middle, big.",
    "p_sampler": "One thread runs along the bottom row, one down the left side, one through "
                 "the middle and one at the top right.",
    "p_marbles": "Turn right, right, right, left, right, right.",
    "p_rings": "Every notch at XII, at the top; a turned ring turns its neighbours too, "
               "so set them one after another.",
    "p_tower": "Gems by size, 1 the smallest, to spindles counted from the left: 2 to 4, "
               "1 to 4, 6 to 3, 3 to 2, 5 to 3, 1 to 1, 2 to 2, 4 to 3, 2 to 4, 3 to 3, "
               "2 to 3, 1 to 3.",
    "p_safe": "Bell up, star left, bell right, sun right, moon up, star left, bell down, "
              "bell left.",
    "p_telescope": "Turn each lens until its line meets its neighbours' in one straight line.",
    "p_mirror": "Turn every tile until the reflection is whole.",
    "p_symbols": "Light the bird, the key, the moon and the bell.",
    "p_door_shrine": "Count each star's points and put it where the chart shows that star.",
    "p_lantern": "Amber in the hexagon, green in the diamond, violet in the crescent.",
}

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
    assert set(NUDGE) == expected, set(NUDGE) ^ expected
    assert set(PUZZLE_NAME) == set(PUZZLE_ROOM) == set(SOLUTION), "a puzzle unnamed or unsolved"


check()
