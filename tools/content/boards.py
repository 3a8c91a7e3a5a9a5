"""Board layouts of the shipped rounds, drawn as text.

One string of 8 characters per row, top row first:
  .      empty
  #      occupied, the layout's random colour
  a-i    occupied, colour 1-9 (codes 11-19)
  2-7    occupied, holding gem kind 1-6 (codes 2-7)
  *      occupied, holding the special gem (code 100)
"""

import random

CODES = {".": 0, "#": 1, "*": 100}
CODES.update({str(d): d for d in range(2, 8)})
CODES.update({chr(ord("a") + i): 11 + i for i in range(9)})


def parse(rows):
    if len(rows) != 8 or any(len(r) != 8 for r in rows):
        raise ValueError("board must be 8 x 8: %r" % (rows,))
    return [[CODES[c] for c in r] for r in rows]


def occupied(code):
    return code == 1 or 2 <= code <= 7 or code == 100 or 11 <= code <= 19


def gem_code(code):
    return code if (2 <= code <= 7 or code == 100) else 0


def full_lines(grid):
    rows = [y for y in range(8) if all(occupied(grid[y][x]) for x in range(8))]
    cols = [x for x in range(8) if all(occupied(grid[y][x]) for y in range(8))]
    return rows, cols


def cell_count(grid):
    return sum(1 for row in grid for c in row if occupied(c))


def gem_counts(grid):
    counts = {}
    for row in grid:
        for c in row:
            g = gem_code(c)
            if g:
                counts[g] = counts.get(g, 0) + 1
    return counts


def has_empty_square(grid, size):
    for y in range(9 - size):
        for x in range(9 - size):
            if all(not occupied(grid[y + j][x + i]) for j in range(size) for i in range(size)):
                return True
    return False


# --- Classic start boards: sparse, colourful, leave room for every shape. ---
CLASSIC_STARTS = [
    ("Little hill", [
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "...cc...",
        "..cccc..",
    ]),
    ("Corners", [
        "aa....bb",
        "a......b",
        "........",
        "........",
        "........",
        "........",
        "d......e",
        "dd....ee",
    ]),
    ("Stepping stones", [
        "........",
        ".f......",
        "........",
        "...f....",
        "........",
        ".....f..",
        "........",
        ".......f",
    ]),
    ("Twin towers", [
        "........",
        "........",
        "........",
        "........",
        ".g....g.",
        ".g....g.",
        ".gg..gg.",
        ".gg..gg.",
    ]),
    ("Smile", [
        "........",
        "........",
        "..h..h..",
        "........",
        "........",
        ".h....h.",
        "..hhhh..",
        "........",
    ]),
    ("Staircase", [
        "........",
        "........",
        "........",
        "........",
        "b.......",
        "bb......",
        "bbb.....",
        "bbbb....",
    ]),
    ("Plus", [
        "........",
        "........",
        "........",
        "...dd...",
        "..dddd..",
        "...dd...",
        "........",
        "........",
    ]),
    ("Rainbow floor", [
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "abc.efgh",
    ]),
]

# --- Adventure boards, 18 rounds each. Odd positions are score rounds (they
# also start Classic games, so they stay sparse and gem-free); even positions
# collect gems. Positions 6, 12 and 18 are the hard rounds. ---
ADVENTURES = [
    {
        "name": "Spring Garden",
        "boards": [
            # 1 score: a seedling bed
            ["........", "........", "........", "........",
             "........", "........", "...ff...", "..ffff.."],
            # 2 collect: first gems in the soil
            ["........", "........", "........", "........",
             "........", "........", ".ff2ff..", ".ffff2f."],
            # 3 score: two flower pots
            ["........", "........", "........", "........",
             "........", "........", "aa....aa", "aa....aa"],
            # 4 collect: a row of tulips
            ["........", "........", "........", "........",
             "........", ".a.a.a..", ".2.3.2..", ".f.f.f.."],
            # 5 score: garden path
            ["........", "........", "........", "........",
             "........", "f.......", "ff......", "fff....."],
            # 6 collect, hard: hedge frame
            ["ffffff..", "f....f..", "f.2..f..", "f....f..",
             "f..3.f..", "ffffff..", "........", "........"],
            # 7 score: stepping stones
            ["........", "........", ".d......", "........",
             "...d....", "........", ".....d..", "........"],
            # 8 collect: sunflower
            ["........", "...cc...", "..c22c..", "..c22c..",
             "...cc...", "...ff...", "...ff...", "........"],
            # 9 score: picket fence
            ["........", "........", "........", "........",
             "g.g.g.g.", "g.g.g.g.", "........", "........"],
            # 10 collect: pond with lilies
            ["........", "........", "..bbbb..", ".b2..3b.",
             ".b....b.", "..bbbb..", "........", "........"],
            # 11 score: corner beds
            ["ff......", "f.......", "........", "........",
             "........", "........", ".......a", "......aa"],
            # 12 collect, hard: pyramid of blossoms
            ["........", "........", "........", "...hh...",
             "..h22h..", ".hh33hh.", "hh4hh4h.", "........"],
            # 13 score: bird bath
            ["........", "........", "........", "..bbbb..",
             "...bb...", "...bb...", "..bbbb..", "........"],
            # 14 collect: rows of carrots
            ["........", "c.c.c.c.", "2.3.2.3.", "........",
             "........", ".c.c.c.c", ".3.2.3.2", "........"],
            # 15 score: watering can
            ["........", "........", "........", "........",
             ".ddd....", ".d.d.d..", ".ddd.d..", "........"],
            # 16 collect: diagonal vine
            ["2.......", "f3......", ".f2.....", "..f3....",
             "...f2...", "....f3..", ".....f..", "........"],
            # 17 score: little islands
            ["........", ".aa.....", ".aa.....", "........",
             "........", ".....gg.", ".....gg.", "........"],
            # 18 collect, hard: the walled garden
            ["fffffff.", "f2...3f.", "f.....f.", "f..4..f.",
             "f.....f.", "f3...2f.", "fffffff.", "........"],
        ],
        "collect_extra": [0, 2, 2, 3, 3, 4, 4, 5, 5],
        "score_targets": [120, 150, 180, 200, 230, 260, 290, 320, 360],
    },
    {
        "name": "Seaside",
        "boards": [
            # 1 score: sand bar
            ["........", "........", "........", "........",
             "........", "........", "........", "bbbb.bb."],
            # 2 collect: shells on the beach
            ["........", "........", "........", "........",
             "........", "........", "e4e..e4e", "eeeeee.e"],
            # 3 score: lighthouse
            ["........", "........", "........", "...hh...",
             "...aa...", "...hh...", "...aa...", "..hhhh.."],
            # 4 collect: a wave
            ["........", "........", "........", "........",
             "b......b", ".b4..5b.", "..bbbb..", "........"],
            # 5 score: rocks
            ["........", "....c...", "........", ".c......",
             "........", "......c.", "........", "..c....."],
            # 6 collect, hard: harbour wall
            ["bbbbbbb.", "........", ".4....5.", "........",
             ".5....4.", "........", "bbbbbbb.", "........"],
            # 7 score: sailboat
            ["........", "........", "...a....", "...aa...",
             "...aaa..", "........", ".dddddd.", "........"],
            # 8 collect: crab
            ["........", ".e....e.", "..e44e..", ".eeeeee.",
             "..e..e..", "........", "........", "........"],
            # 9 score: pier posts
            ["........", "........", "........", "d..d..d.",
             "d..d..d.", "........", "........", "........"],
            # 10 collect: treasure chest
            ["........", "........", "..cccc..", ".c5445c.",
             ".cccccc.", ".c....c.", ".cccccc.", "........"],
            # 11 score: seagulls
            ["........", ".a.a....", "..a.....", "........",
             ".....a.a", "......a.", "........", "........"],
            # 12 collect, hard: coral reef
            ["........", "..e..e..", ".e4ee5e.", "..eeee..",
             ".e5ee4e.", "..e..e..", "ee.ee.ee", "........"],
            # 13 score: beach umbrella
            ["........", "........", "..hhhh..", ".hhhhhh.",
             "....g...", "....g...", "........", "........"],
            # 14 collect: fishing net (checkers)
            ["........", ".b.b.b.b", "b4b.b5b.", ".b.b.b.b",
             "b.b6b.b.", "........", "........", "........"],
            # 15 score: tide line
            ["........", "........", "........", "........",
             "........", "c.......", ".c.....c", "..c...c."],
            # 16 collect: diving bell
            ["........", "...dd...", "..d44d..", ".d.56.d.",
             ".d.65.d.", ".dddddd.", "........", "........"],
            # 17 score: two buoys
            ["........", "........", ".aa.....", ".aa.....",
             "........", "........", "....aa..", "....aa.."],
            # 18 collect, hard: the sunken ship
            ["........", "b....b..", "bb4.5bb.", "bbbbbbb.",
             ".b6**6b.", ".bbbbbb.", "..b..b..", "........"],
        ],
        "collect_extra": [2, 3, 3, 4, 4, 5, 5, 6, 6],
        "score_targets": [250, 280, 310, 340, 370, 400, 430, 460, 500],
    },
    {
        "name": "Mountain Trail",
        "boards": [
            # 1 score: foothills
            ["........", "........", "........", "........",
             "........", "........", "g......g", "gg....gg"],
            # 2 collect: a cave mouth
            ["........", "........", "........", "........",
             "..gggg..", ".g6..6g.", ".g....g.", "........"],
            # 3 score: a single peak
            ["........", "........", "........", "........",
             "........", "...ii...", "..iiii..", ".iiiiii."],
            # 4 collect: crystal seam (diagonal)
            ["........", "......g6", ".....g7.", "....g6..",
             "...g7...", "..g.....", "........", "........"],
            # 5 score: boulders
            ["........", ".hh.....", ".hh.....", "........",
             "........", "........", ".....hh.", ".....hh."],
            # 6 collect, hard: mine shaft frame
            ["gggggg..", "g6..7g..", "g....g..", "g....g..",
             "g7..6g..", "gggggg..", "........", "........"],
            # 7 score: switchback
            ["........", "i.......", ".i......", "..i.....",
             "...i....", "....i...", ".....i..", "........"],
            # 8 collect: two summits
            ["........", "........", "..i...i.", ".i6i.i7i",
             "iiiiiiii"[:7] + ".", "........", "........", "........"],
            # 9 score: cairns
            ["........", "........", "..c.....", "..c..c..",
             ".cc..c..", ".....cc.", "........", "........"],
            # 10 collect: glacier (pyramid)
            ["........", "........", "...bb...", "..b66b..",
             ".bb77bb.", "bbbbbbb.", "........", "........"],
            # 11 score: rope bridge
            ["........", "........", "d......d", ".d....d.",
             "..dddd..", "........", "........", "........"],
            # 12 collect, hard: ring of stones
            ["........", ".gggggg.", ".g6..7g.", ".g.**.g.",
             ".g7..6g.", ".gggggg.", "........", "........"],
            # 13 score: mountain hut
            ["........", "........", "........", "...aa...",
             "..aaaa..", "..a..a..", "..a..a..", "........"],
            # 14 collect: scattered ore
            ["6.......", "..g...7.", "........", ".g..6...",
             "......g.", "..7.....", ".....g..", ".g6....."],
            # 15 score: scree slope
            ["........", "........", "........", ".......h",
             "......hh", ".....h.h", "....h...", "........"],
            # 16 collect: the gorge
            ["gg....gg", "g6....7g", "gg....gg", "g7....6g",
             "gg....gg", "........", "........", "........"],
            # 17 score: lookout
            ["........", "........", "ii....ii", "........",
             "........", "........", "ii....ii", "........"],
            # 18 collect, hard: the summit
            ["...ii...", "..i66i..", ".i7**7i.", "ii6ii6ii"[:7] + ".",
             ".iiiiii.", "........", "........", "........"],
        ],
        "collect_extra": [3, 4, 4, 5, 5, 6, 6, 7, 7],
        "score_targets": [350, 380, 420, 450, 480, 520, 560, 600, 650],
    },
    {
        "name": "Night Sky",
        "boards": [
            # 1 score: the horizon
            ["........", "........", "........", "........",
             "........", "........", "........", ".aaaaaa."],
            # 2 collect: first stars
            ["..2.....", "........", ".....3..", "........",
             "........", "........", "aaaa....", "aaaaa..."],
            # 3 score: crescent moon
            ["........", "...hh...", "..h.....", "..h.....",
             "..h.....", "...hh...", "........", "........"],
            # 4 collect: constellation
            ["........", ".4......", "..a.....", "...5....",
             "...a.a..", "......4.", "........", "........"],
            # 5 score: comet trail
            ["........", "........", "......ee", ".....e..",
             "....e...", "........", "........", "........"],
            # 6 collect, hard: observatory dome
            ["........", "..bbbb..", ".b2..3b.", "b......b",
             "b.4..5.b", "bbbbbbb.", "........", "........"],
            # 7 score: twin planets
            ["........", ".cc.....", "cccc....", ".cc.....",
             "........", ".....dd.", "....dddd", ".....dd."],
            # 8 collect: the big dipper (diagonals)
            ["2.......", ".a......", "..3.....", "...a....",
             "....4...", ".....a..", "......5.", "........"],
            # 9 score: star cluster
            ["........", "..f.f...", "...f....", "..f.f...",
             "........", "........", "........", "........"],
            # 10 collect: satellite
            ["........", "........", "dd.bb.dd", "dd2bb3dd"[:7] + ".",
             "...bb...", "........", "........", "........"],
            # 11 score: falling stars
            ["h.......", ".h......", "........", "....h...",
             ".....h..", "........", "........", ".......h"],
            # 12 collect, hard: galaxy ring
            ["........", "..aaaa..", ".a4..5a.", ".a.**.a.",
             ".a5..4a.", "..aaaa..", "e......e", "........"],
            # 13 score: rocket on the pad
            ["........", "........", "...g....", "..ggg...",
             "..ggg...", ".g.g.g..", "........", "........"],
            # 14 collect: meteor shower
            ["6.....2.", ".e...e..", "..e.e...", "...7....",
             "..e.e...", ".e...e..", "3.....4.", "........"],
            # 15 score: aurora
            ["........", "........", "b.......", ".b....b.",
             "..b..b..", "...bb...", "........", "........"],
            # 16 collect: space station (frame and islands)
            ["cc....cc", "c2....3c", "...cc...", "..c45c..",
             "...cc...", "c3....2c", "cc....cc", "........"],
            # 17 score: two moons
            ["........", ".ee.....", ".ee.....", "........",
             "........", "........", ".....ff.", ".....ff."],
            # 18 collect, hard: the northern crown
            ["a.a..a.a", "a2a..a3a", "aaa..aaa", "........",
             ".h4**5h.", ".hhhhhh.", "..h..h..", "........"],
        ],
        "collect_extra": [4, 5, 5, 6, 6, 7, 7, 8, 8],
        "score_targets": [450, 500, 540, 580, 620, 660, 700, 750, 800],
    },
]

# --- Beginner guide: step 1 accepts drops only on column 4, rows 2-4; step 2
# only on row 4, columns 3-5; step 3 is played freely. Each accepted cell is
# the one hole of its row (step 1) or column (step 2), so any accepted drop
# clears, and each step leaves the board empty for the next. ---
GUIDE_LAYOUTS = [
    ["........", "........", "aaaa.aaa", "bbbb.bbb",
     "cccc.ccc", "........", "........", "........"],
    ["...def..", "...def..", "...def..", "...def..",
     "........", "...def..", "...def..", "...def.."],
    ["........", "........", "........", "........",
     "........", "........", "ggg..ggg", "hhh..hhh"],
]


# --- Challenge day 1: drawn by hand, with scripted shapes that win by known
# drops, so a new player's first day (and the tests) can be played move by
# move. Each entry: (rows, shape ids, target or gem goal, move limit). ---
# Shape ids: 4 three across, 5 three down, 6 square of four.
CHALLENGE_DAY1 = {
    # Three rows short of three cells: three drops across empty the board.
    "clear": [
        (["........", "........", "........", "........",
          "........", "ccccc...", "ccccc...", "ccccc..."], [4, 4, 4], 24, 5),
        # Two rows and two moves: a wasted move loses the round.
        (["........", "........", "........", "........",
          "........", "........", "eeeee...", "eeeee..."], [4, 4, 4], 16, 2),
        # A column, then the row it leaves behind.
        ([".......b", ".......b", ".......b", ".......b",
          ".......b", "........", "........", "bbbbb..."], [5, 4, 6], 16, 4),
    ],
    # Gems in lines that one or two drops clear; the goal is every gem.
    "collect": [
        (["........", "........", "........", "........",
          "........", "........", "........", "3a3aa..."], [4, 4, 4], (3, 2), 4),
        (["........", "........", "........", "d.......",
          "4.......", "d.......", "4.......", "d......."], [5, 5, 5], (4, 2), 4),
        (["........", "........", "........", "........",
          "........", "........", "5ff5f...", "ff5ff..."], [4, 4, 4], (5, 3), 5),
    ],
    # A square clears two rows (20), a line across one more (10).
    "score": (["ggggg...", "........", "........", "........",
               "........", "........", "gggggg..", "gggggg.."], [6, 4, 2], 30, 5),
}


# --- Challenge boards: built from templates with a fixed seed, so the output
# is stable. ---
def _template_masks():
    """Named occupancy templates; '#' cells are candidates for blocks."""
    return {
        "pyramid": ["........", "........", "........", "...##...",
                    "..####..", ".######.", "#######.", "........"],
        "frame": ["#######.", "#.....#.", "#.....#.", "#.....#.",
                  "#.....#.", "#######.", "........", "........"],
        "diagonal": ["#.......", "##......", ".##.....", "..##....",
                     "...##...", "....##..", ".....##.", "......#."],
        "islands": ["##....##", "##....##", "........", "...##...",
                    "...##...", "........", "##....##", "##....#."],
        "stripes": ["........", "#######.", "........", ".#######",
                    "........", "#######.", "........", "........"],
        "checker": ["#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                    "........", "........", "........", "........"],
        "ring": ["........", "..####..", ".#....#.", ".#....#.",
                 ".#....#.", ".#....#.", "..####..", "........"],
        "stairs": ["........", "........", "........", "#.......",
                   "##......", "###.....", "####....", "#####..."],
        "cross": ["...##...", "...##...", "...##...", "###..###",
                  "###..###", "...##...", "...##...", "........"],
        "towers": ["........", "........", "#..#..#.", "#..#..#.",
                   "#..#..#.", "#..#..#.", "##.##.##", "........"],
        "zigzag": ["........", "##......", ".##.....", "..##..##",
                   "...####.", "....##..", "........", "........"],
        "corners": ["###..###", "#......#", "#......#", "........",
                    "........", "#......#", "#......#", "###..##."],
    }


def challenge_board(rng, kind, day):
    """A challenge board for `kind` ('clear', 'collect' or 'score').

    Clear and score boards get rows that lack one or two cells, so that the
    first drops already clear; collect boards scatter gems of one kind over a
    template. Returns (rows, gem_code or 0)."""
    masks = _template_masks()
    names = sorted(masks)
    for _ in range(200):
        grid = [["."] * 8 for _ in range(8)]
        mask = masks[rng.choice(names)]
        if rng.random() < 0.5:
            mask = [r[::-1] for r in mask]
        if kind != "collect" and rng.random() < 0.5:
            mask = mask[::-1]
        colour = rng.choice("abcdefgh")
        for y in range(8):
            for x in range(8):
                if mask[y][x] == "#" and rng.random() < 0.9:
                    grid[y][x] = colour
        gem = 0
        if kind == "collect":
            gem = rng.choice([2, 3, 4, 5, 6, 7])
            cells = [(y, x) for y in range(8) for x in range(8) if grid[y][x] != "."]
            want = min(len(cells), 4 + (day % 5))
            for (y, x) in rng.sample(cells, want):
                grid[y][x] = str(gem)
        else:
            # one or two almost-full lines in a second colour
            second = rng.choice([c for c in "abcdefgh" if c != colour])
            for _ in range(1 + (day % 2)):
                y = rng.randrange(8)
                holes = rng.sample(range(8), 2)
                for x in range(8):
                    if x not in holes and grid[y][x] == ".":
                        grid[y][x] = second
        rows = ["".join(r) for r in grid]
        parsed = parse(rows)
        fr, fc = full_lines(parsed)
        if fr or fc:
            continue
        if not has_empty_square(parsed, 3) and not has_empty_square(parsed, 2):
            continue
        if kind == "collect" and sum(gem_counts(parsed).values()) < 4:
            continue
        if kind != "collect" and cell_count(parsed) > 34:
            continue
        return rows, gem
    raise RuntimeError("no challenge board found")


def new_rng(seed):
    return random.Random(seed)
