#!/usr/bin/env python3
"""Writes the sample levels of samples/ as the JSON that `quortool build` turns into level files.

Each level is drawn below as a character map of its inside (the two-cell border is added
here), in side-by-side sections so that the rows stay short enough to line up by eye. A
legend per tile set says which tile each character stands for; capital letters are building
materials, whose edge and corner tiles are chosen from their neighbours by the material
brush's rules in data/names.txt, as W in the editor chooses them. Sprites are
listed separately by the cell they hang from (x0 y0 is the first cell inside the border, as
the editor's status line counts).

    python3 samples/make_samples.py          # rewrites samples/*.json
"""

import json
import os
import sys

# The material brush's rules, as the editor's W and `quortool fit` read them from the data's
# names text: for each material of each tile set, the piece that stands in a cell for each set
# of open sides (top 1, bottom 2, left 4, right 8), so that the samples show what the brush
# draws.
NAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'names.txt')


def read_material_rules(path):
    """{(set, first tile): [piece for each set of open sides]} from the 'fit' and 'material'
    lines of the names text."""
    layouts, rules = {}, {}
    with open(path, encoding='utf-8') as text:
        for line in text:
            words = line.split()
            if len(words) == 18 and words[0] == 'fit':
                layouts[words[1]] = [int(w) for w in words[2:]]
            elif len(words) >= 4 and words[0] == 'material' and words[3] in layouts:
                first = int(words[2].split('-')[0])
                rules[(int(words[1]), first)] = [first + p for p in layouts[words[3]]]
    return rules


MATERIAL_RULES = read_material_rules(NAMES)


def edge_tile(tile_set, first, up, down, left, right):
    """The tile of a material cell whose neighbours on each side are (True) or are not the same
    material, as the brush's rules give it."""
    pieces = MATERIAL_RULES.get((tile_set, first))
    if pieces is None:
        sys.exit(f'no brush rule for the material at tile {first} of tile set {tile_set}')
    return pieces[(not up) * 1 + (not down) * 2 + (not left) * 4 + (not right) * 8]


def join_sections(name, sections, width, height):
    """The inside of a level from sections of equal height laid side by side."""
    rows = [''] * height
    for s, section in enumerate(sections):
        lines = section.strip('\n').split('\n')
        if len(lines) != height:
            sys.exit(f'{name}: section {s} has {len(lines)} rows, not {height}')
        section_width = len(lines[0])
        for y, line in enumerate(lines):
            if len(line) != section_width:
                sys.exit(f'{name}: section {s} row {y} is {len(line)} wide, not {section_width}')
            rows[y] += line
    if len(rows[0]) != width:
        sys.exit(f'{name}: the sections are {len(rows[0])} wide, not {width}')
    return rows


def build_level(name, plan):
    """The tile and sprite planes of one level, border included."""
    width, height = plan['width'], plan['height']
    inside = join_sections(name, plan['sections'], width, height)
    legend, materials = plan['legend'], plan['materials']
    tile_set = {'zt1': 0, 'zt2': 1, 'zt3': 2}[plan['file'][-3:]]
    W, H = width + 4, height + 4
    border = plan['border']
    tiles = [[border] * W for _ in range(H)]
    sprites = [[0] * W for _ in range(H)]

    def char_at(x, y):
        # The border counts as every material, so that walls run into it without an edge.
        if x < 0 or y < 0 or x >= width or y >= height:
            return None
        return inside[y][x]

    for y in range(height):
        for x in range(width):
            c = inside[y][x]
            if c in materials:
                same = [char_at(x + dx, y + dy) in (c, None)
                        for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0))]
                tiles[y + 2][x + 2] = edge_tile(tile_set, materials[c], *same)
            elif c in legend:
                tiles[y + 2][x + 2] = legend[c]
            else:
                sys.exit(f'{name}: no tile for {c!r} at x{x} y{y}')
    for x, y, value in plan['sprites']:
        if not (0 <= x < width and 0 <= y < height):
            sys.exit(f'{name}: sprite {value} at x{x} y{y} lies outside the level')
        if sprites[y + 2][x + 2] != 0:
            sys.exit(f'{name}: two sprites at x{x} y{y}')
        sprites[y + 2][x + 2] = value
    return tiles, sprites


def level_json(tiles, sprites):
    """The JSON text in the layout of `quortool dump`: one row of cells a line."""
    def plane(rows):
        return '[\n' + ',\n'.join('  ' + json.dumps(r) for r in rows) + '\n]'
    return (f'{{"width": {len(tiles[0])}, "height": {len(tiles)},\n'
            f'"tiles": {plane(tiles)},\n"sprites": {plane(sprites)}}}\n')


# ---- Episode 1: the caverns (tile set 0) ----------------------------------------------------

CAVE_MATERIALS = {
    'R': 0,    # grey rock
    'B': 13,   # red brick
    'D': 26,   # earth with moss on top
    'M': 39,   # riveted metal
    'C': 52,   # purple crystal
    'W': 65,   # wooden planks
    'U': 145,  # blue rock
    'G': 156,  # mossy green brick
    'L': 182,  # blue metal
    'E': 208,  # green crystal
    'S': 249,  # sand
}

CAVE_LEGEND = {
    '.': 143,  # the empty cave
    'r': 78, 'b': 79, 'z': 81, 'g': 178, 'l': 179,  # walls behind: rock, brick, metal, moss, blue
    '#': 85, '%': 86,  # barred windows in brick and in metal
    't': 91, 'x': 92, 'v': 93, 'a': 94,  # torch, chain, stalactite, stalagmite
    'm': 95, 'n': 96, 'o': 97, 's': 98,  # mushrooms, bones, a skull
    'c': 99, 'h': 100, 'H': 101, '|': 102, '=': 103,  # crate, barrel, ladder, rope, bridge
    '-': 104, 'I': 105, '+': 108,  # pipes
    'i': 114, 'y': 115, 'j': 134, 'f': 139, 'w': 138,  # lantern, crystals, grass, vine
    '^': 117, '~': 123, '*': 124,  # spikes, lava and its surface
    'e': 202, 'p': 203, 'u': 201, 'd': 204, 'k': 205,  # emerald, sapphire, ruby, cup, crown
    'Y': 175, 'X': 176,  # an extra life, the exit
    '1': 221, '2': 222, '3': 223, '4': 224,  # levers: red, green, blue, yellow
    '[': 237, '{': 238, '(': 239, '<': 240,  # locked doors in the same colours...
    ']': 241, '}': 242, ')': 243, '>': 244,  # ...and their keys
    '5': 245, '6': 246, '7': 247, '8': 248,  # teleporters
}

CAVE = {
    'file': 'level01.zt1', 'width': 72, 'height': 34, 'border': 144,
    'materials': CAVE_MATERIALS, 'legend': CAVE_LEGEND,
    'sections': [
"""
RRRRRRRRRRRRRRRRRR
Rv..x.....RRRv...v
R...x.....vR......
R...x..e.e.e...p..
R...i.BBBBBBB...BB
R..t..............
R.........m.n.s.cc
RDDDDDDDDDDDDDDD.D
RDDDDDDDDDDDDDDDHD
RRRRRRRRRRRRRRRRHR
RRRRv..vRRRRv...HR
RRv.........v...H.
R...............H.
R..bbbbbbbbbb...H.
R..b#bbbbbb#b...H.
R..bbb.d..bbb...H.
R..BBBBBBBBBB]..H.
R...............H.
R.....1....[....H.
RBBBBBBBBBBBBBBBBB
RBBBBBBBBBBBBBBBBB
RRRRRRRv..vRRRRv..
RRv..............y
R...............SS
R.......u.....SSSS
R...a..SSSS....SSS
R.e.SSSSSSS..a.SSS
R.SSSSSSSSSS.^^SSS
RSSSSSSSSSSSSSSSSS
RSSSSSSSSSSSSSSSSS
RRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRR
""",
"""
RRRRRRRRRRRRRRRRRR
RRRv...v..v..RRRRR
.v..........v..vRR
............e.e..v
BB..e.e......GGGG.
.......t....GG.d.G
c.m.....n..GG..h..
DDDDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDDDD
RRRRRRRRRRRRRRRRRR
RRRRRRv..vRRRRRRRR
..v..........v..vR
..................
.....WWWWW........
..........x.....p.
...e.e....x....WWW
WWWWW.....x.......
....|.....i..e.e..
....|...2.....WWWW
BBBBBBBBBBBBBBB...
BBBBBBBBBBBBBBB...
...v....v..vRR....
...............e.e
SSS...........SSSS
SSSS.......SSSSSSS
SSSSS..y.p.SSSSSSS
SSSSS.SSSSSSSSSSSS
SSSSS^SSSSSSSSSSSS
SSSSSSSSSSSSSSSSSS
SSSSSSSSSSSSSSSSSS
RRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRR
""",
"""
RRRRRRRRRRRRRRRRRR
RRRRRv...v..v....v
RRv.....x.........
v.......x..e.e.e..
........x..CCCCC..
..p.p...i.........
.......CC.....y.y.
DDD...CCCC..CCCCCC
DDD~~~CCCC~~CCCCCC
RRR***CCCC**RRRRRR
RRRRRRRRRRRRRRRRRR
RRv..vRRRRRRv....v
....e.e...........
......u..e.....u..
....EEEEE......EEE
..................
.E.........EEE....
...p.p............
.......j....u.}.j.
..EEEEEEEEEEEEEEEE
...EEEEEEEEEEEEEEE
...v......v..v..RR
..................
.........====.....
SSS......~~~~..SSS
SSSS.....****.SSSS
SSSSS~~~~****~SSSS
SSSSS********SSSSS
SSSSSSSSSSSSSSSSSS
SSSSSSSSSSSSSSSSSS
RRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRR
""",
"""
RRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRR
.vRRMMMMMMMMMMMMMM
..RRMzzzzzzzzz%zzM
..RRMzz%zzzzzzzzzM
..RRMzzzzz.k.zzzzM
....(zzzzzezzzz<zM
CCCMMMMMMMMMMMMMMM
CCCM-----+----.H.M
CCCM..e.eI..>..H.M
RRRMe.e........H.M
RRRMMMMMMMMMM..H.M
vRRMzzzzzzzzzz.H.M
...{zz%zzzz%zz.H.M
...Mzzzz)zzzzz.H.M
LLLLLLLLLLLLLLLLLM
.....l.....l.....M
..3..l.d...l..4..M
LLL..l.....l.LLLLM
EEE..5.....6.....M
EEE..LLLLLLL.....M
RR..............YM
....7............M
...LLL....LLL.8..M
SSSLLL....LLL.LLLM
SSSLLL....LLL.LllM
SSSLLL..X.LLL.LllM
SSSLLLLLLLLLL.LllM
SSSSSSSSSSSSSSSSSM
SSSSSSSSSSSSSSSSSM
RRRRRRRRRRRRRRRRRM
RRRRRRRRRRRRRRRRRM
RRRRRRRRRRRRRRRRRM
RRRRRRRRRRRRRRRRRM
""",
    ],
    'sprites': [
        (1, 4, 255), (8, 1, 1), (22, 2, 1), (13, 26, 1), (46, 14, 1),
        (20, 5, 2), (40, 16, 2), (27, 23, 2),
        (49, 1, 3), (25, 11, 3), (5, 22, 3),
        (5, 5, 4), (30, 13, 4), (44, 5, 4), (9, 24, 4),
        (26, 17, 5), (6, 15, 5), (61, 13, 5),
        (62, 16, 6), (59, 10, 7), (56, 21, 8), (65, 22, 9),
        (33, 2, 10), (62, 3, 10),
    ],
}

# ---- Episode 2: the forest (tile set 1) -----------------------------------------------------

FOREST_MATERIALS = {
    'D': 0,    # earth with grass on top
    'S': 13,   # mossy stone
    'T': 26,   # bark: the trunk of a great tree
    'L': 39,   # leaves
    'P': 52,   # wooden planks
    'B': 65,   # pink brick
    'K': 130,  # dark earth
    'A': 156,  # sand
    'O': 234,  # autumn leaves
}

FOREST_LEGEND = {
    '.': 143,  # the empty forest
    'd': 78, 's': 79, 'p': 82, 'b': 83,  # walls behind: earth, stone, planks, brick
    '#': 84,  # a lit window
    'f': 91, 'g': 92, 'h': 93, 'o': 94, 'w': 95, 'n': 96,  # flowers, a bush, grass, a fence
    '(': 97, ')': 98, 'I': 100, 'v': 101,  # the two halves of a tree's crown, a trunk, a vine
    'm': 102, 'r': 103, 'x': 116,  # mushrooms, a red bush
    'H': 104, '!': 105, '=': 106, 'i': 107, 'c': 108, 'k': 109,  # ladder, rope, bridge,
    '>': 113, '?': 115,  # a signpost, a bonus block                 # lantern, crate, barrel
    '^': 117, '~': 121, '*': 122,  # thorns, water and its surface
    'e': 202, 'y': 203, 'u': 201, 'U': 306, 'z': 204, 'a': 205,  # cherries, a coin, potions,
    '+': 175, 'X': 176,  # an extra life, the exit                  # a chest, a star
}

FOREST = {
    'file': 'level01.zt2', 'width': 76, 'height': 32, 'border': 144,
    'materials': FOREST_MATERIALS, 'legend': FOREST_LEGEND,
    'sections': [
"""
LLLLLLLLLLL.....LLL
LLLLLvLLLLv......LL
LLv..v....v.....e.v
L....v..........e..
.....().....().....
.....I......I...PPP
..e..I..e.e.I......
.....I..w.o.I.m.f.g
DDDDDDDDDDDDDDDDDHD
DDDDDDDDDDDDDDDDDHD
KKKKKKKKKKKKKKKKKHK
KKKv..v..KKKv..v.HK
KK...............H.
K..e.e.e.........H.
K..SSSSS....SS...H.
K........SS......H.
K.m.r..m.....m.r.H.
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKKv....vKKKKv...
KKv..............e.
K.........y.y......
K..z....SSSSSS.....
K.SSSS.............
K.....r.m.....r..m.
KKKKKKKKKKKKKKKK~~~
KKKKKKKKKKKKKKKKK**
KKKKKKKKKKKKKKKKK**
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
""",
"""
LLLL.........LLLLLL
L........e.e..vLLLL
.....TTTTTTT...v.LL
....TTpp#ppTT..v..L
...TTTpppppTTT.....
PP..TTTpUpTTT....()
.....ppppppTT....I.
x.h..TTTTTTTT.n..I.
DDDDDDDDDDDDDDDDD..
DDDDDDDDDDDDDDDD~~~
KKKKKKKKKKKKKKKKK**
KKKKv.....vKKKKKK**
.........y....v.KKK
....y..y........vKK
...SSS...SSSS.....K
..............e.e..
.....r..m....SSSSSK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
...vKKKKKKKKKKv..vK
.......vKKKKv.....K
..e...............K
.........SSSS......
....SSS.......u....
...r.....m...SSSSSK
~~~~~~~~~~KKKK~~~~~
**********KKKK*****
**********KKKK*****
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
""",
"""
LLLLLLLL......LLLLL
LLvLLLv.....e.e.vLL
..v...v..........vL
......v..PPPPPP....
.e.e......!..!.....
.........!..!......
..().....!..!..()..
..I..f..g!..!h.I.o.
..DDDDDDDDDDDDDDDDD
~~~DDDDDDDDDDDDDDDD
**KKKKKKKKKKKKKKKKK
**KKKKKKKKKKKKKKKKK
KKKKKKv...vKKKKKKKK
KKKv.........vKKKKK
K.......y.y.....vKK
....y..SSSSSS......
K....SS.......SS...
K..r........m...r.K
KKKKKKKKKKKKKKK..KK
KKKKKKKKKKKKKKKHHKK
KKKKKv......vKKHHKK
KKv............HH.K
.....z..e.e.e..HH.K
...SSSSSSSSSSSSSS.K
K..................
K..m..r....m....r..
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
""",
"""
LLLLLLLLLLLLLLLLLLL
LLLLvLLLLLvLLLLLLLL
.v..v..a...v...vLLL
.v..............vLL
..e.e.......BBBBBBL
......()....BbbbbbB
......I.....bb#b+bB
.w.f..I.h.x.bbbbbbB
DDDDDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDDDDD
KKKKKKKKKKKKKKKKKKK
KKKKKKKv..vKKKKKKKK
KKKv...........vKKK
KK....e.e.e......KK
K....SSSSSSS......K
..u.........SSS...K
..SSS....r.....m..K
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKv....vKKKKKKKKK
KKv..........vKKKKK
K.....y.y.y....vKKK
K...BBBBBBBBBB....K
K...BbbbbbbbbB....K
....bb#bbbb#bb..X.K
....bbbbUbbbbb..AAK
KAAABBBBBBBBBBAAAAK
KAAAAAAAAAAAAAAAAAK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
KKKKKKKKKKKKKKKKKKK
""",
    ],
    'sprites': [
        (1, 6, 255), (8, 2, 1), (47, 2, 1), (63, 2, 1), (29, 12, 1),
        (15, 6, 2), (66, 13, 2), (11, 21, 2),
        (44, 6, 3), (23, 22, 3), (60, 23, 3),
        (3, 2, 4), (25, 1, 4), (52, 14, 4), (30, 21, 4),
        (13, 15, 5), (59, 15, 5), (46, 24, 5),
        (24, 6, 6), (6, 13, 6), (48, 21, 6),
        (17, 3, 7), (34, 14, 7), (70, 20, 7),
    ],
}

# ---- Episode 3: the ice world (tile set 2) --------------------------------------------------

ICE_MATERIALS = {
    'I': 0,    # clear ice
    'R': 13,   # rock under snow
    'B': 26,   # blue brick
    'S': 39,   # packed snow
    'C': 52,   # ice crystal
    'D': 130,  # deep ice
    'P': 221,  # purple ice
    'W': 234,  # frozen planks
}

# The counted things of this set come in six versions each, on different backgrounds
# (144 + kind + 13 x version): the plain ones, and a few set into an ice wall.
ICE_LEGEND = {
    '.': 143,  # the empty night
    'i': 78, 'r': 79, 'b': 80, '#': 84, 'x': 86,  # walls behind: ice, rock, brick; a window; stars
    'v': 91, 'o': 92, 'T': 93, 'Y': 94,  # icicles, a snow pile, a fir's top and its foot
    'y': 95, 'j': 96, 'l': 97, 'n': 98, 'h': 99,  # crystals, a lantern, a fence, a chain
    'c': 100, 'k': 101, 'H': 104, '=': 106,  # crate, barrel, ladder, bridge
    '^': 117, '~': 123, '*': 124,  # spikes, icy water and its surface
    'f': 144, 'd': 145, 'p': 146, 'g': 147, 'a': 148,  # snowflake, diamond, pearl, goblet, crown
    '+': 149, 'e': 150, 'X': 151,  # an extra life, a key, the exit
    '1': 170, '2': 171, '3': 172, '4': 173, '5': 175,  # snowflake .. goblet, life in an ice wall
}

ICE = {
    'file': 'level01.zt3', 'width': 64, 'height': 36, 'border': 245,
    'materials': ICE_MATERIALS, 'legend': ICE_LEGEND,
    'sections': [
"""
x.......x.......
....x.......x...
..x....f.f.f....
.......RRRRR..x.
...T...vvvvv....
...Y.T........T.
.o.YTY..o..T.oY.
..SSSSSS...YSSSH
SSSSSSSSSSSSSSSH
SSSSSSSSSSSSSSSH
RRRRRRRRRRRRRRRH
RRRRvvRRRvvRRRRH
RRv......v....vH
R..............H
R..f.f.f.......H
R.IIIII..y.j...H
R.........IIIIIH
R....iiiiii....H
R..y.i1ii2i..j.H
IIIIIIIIIIIIIIIH
IIIIIIIIIIIIIIIH
DDDDDDDvvDDDDDDH
DDDv.........vDH
D...............
D...p.p.p.......
D..PPPPP....PPP.
D...............
D.j....WWWW....j
D~~~~~~~~~~~~PPP
D************PPP
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
""",
"""
.....x.......x..
.x.........x....
......d.........
....x.....p.p...
.T.....x........
.Y..T.......T...
.Y.TYT....o.Y.o.
SSSSSSS~~~SSSSSS
SSSSSSS**SSSSSSS
SSSSSSSSSSSSSSSS
RRRRRRRRRRRRRRRR
RRRRvvRRRRvvRRRR
vv..........vvvR
................
....f.f...f.f..R
.CCCCC....CCCCCR
......g........R
.......CC......R
j...y.........yR
IIIIIIIIIII~~~~I
IIIIIIIIIII****I
DDDDDDDDDDDDDDDD
DDDDDv...vDDDDDD
DDv.........vvDD
...............D
.....d..d.......
.....WWWWW......
.PP..........d..
PPPP....j...PPP.
PPPP~~~~~~~~PPPP
PPPP********PPPP
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
""",
"""
x.....B.B.B.B...
...x..BBBBBBB.x.
......BbbbbbB...
..x...Bb#b#bB...
......BbbbbbB...
......Bbbab+B...
.T..l.BBBbBBB...
.Y..n.bbbbbbb.T.
SSSSSSBbbebbB.Y.
SSSSSSBBBBBBBSSS
RRRRRRRRRRRRRRRR
RRRvvRRRRRRRvvRR
Rv...........vvv
................
R...p.p.p.......
RDDDDDDDD....IIi
R...........IIii
R.y...j.y..IIiii
R..........Ii3ii
IIIIIIIIIIIIIIII
IIIIIIIIIIIIIIII
DDDDDDDDDDDDDDDD
DDDDvv.vDDDDDDDD
Dv..........vvDD
.......f.f.f....
...............P
....WWWWWWW.....
..............PP
...j......y..PPP
PPPPPPPPPPPPPPPP
PPPPPPPPPPPPPPPP
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
DDDDDDDDDDDDDDDD
""",
"""
..x.....x....x..
.......x........
...x.......f....
.......g...RRRR.
..x........vvvvR
...T.........x.R
.TTY...o..T...oR
.YYY..SSS.Y.SSSR
SSSSSSSSSSSSSSSR
SSSSSSSSSSSSSSSR
RRRRRRRRRRRRRRRR
RRRRRvvRRRRRRRRR
iiiv...vRRRRRv.R
iiii.......vv..R
i2ii..f.f......R
iiII..IIIII....R
iII.........IIIR
II..y..+...j...R
I...IIIIIIIIIIIR
IIIIIIIIIIIIIIIR
IIIIIIIIIIIIIIIR
DDDDDDDDDDDDDDDR
DDDDDDv.vDDDDDDR
DDvv........vDDR
...............R
....d.d........R
P..WWWWW.......R
P............X.R
P..y.....j..BBBR
PPPPPPPPPPPPBBBR
PPPPPPPPPPPPPPPR
DDDDDDDDDDDDDDDR
DDDDDDDDDDDDDDDR
DDDDDDDDDDDDDDDR
DDDDDDDDDDDDDDDR
DDDDDDDDDDDDDDDR
""",
    ],
    'sprites': [
        (1, 5, 255), (5, 3, 4), (22, 1, 4), (60, 13, 4),
        (9, 5, 1), (27, 5, 11), (52, 14, 1), (19, 18, 11),
        (13, 5, 2), (42, 5, 2), (24, 24, 2),
        (6, 12, 3), (36, 22, 3),
        (19, 14, 5), (53, 24, 5), (8, 22, 5),
        (28, 13, 6), (44, 15, 6),
        (38, 13, 12), (58, 25, 12),
        (3, 12, 13), (49, 4, 13),
    ],
}

# ---- Level 80 of the caverns: raw sprite values ---------------------------------------------

# A file named with 80 before its extension opens with sprite values shown raw: its sprite
# plane holds values with bit 15 set (here 8000h + 100h x a setting + a creature), which the
# editor shows as outlined cells until `m` turns the raw view off.
RAW = 0x8000

VAULT = {
    'file': 'level80.zt1', 'width': 40, 'height': 20, 'border': 144,
    'materials': CAVE_MATERIALS, 'legend': CAVE_LEGEND,
    'sections': [
"""
RRRRRRRRRRRRRRRRRRRR
RRv..v..RRRRv..v..RR
R..................v
R..e.e.e....p.p.p...
R..MMMMM...MMMMMMM..
R...................
R.t...........c..t..
RBBBBBBBB~~~BBBBBBBB
RBBBBBBBB***BBBBBBBB
RRRRRRRRRRRRRRRRRRRR
RRv..v....v...RRRRRR
R...............vRRR
R..u.u.......d....RR
R..WWWW...WWWWWW...R
R...........5.......
R.]...h.[...MMM.....
RMMMMMMMMMMMMMMMMMMM
RRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRR
""",
"""
RRRRRRRRRRRRRRRRRRRR
RRv..v....v..RRRRRRR
..........x..v..RRRR
.e.e......x.......RR
..........i..k...1.R
.MMMMM.........MMMMR
..................YR
BBBBBBBBBBBBBBBB...R
BBBBBBBBBBBBBBBBH..R
RRRRRRRRRRRRRRRRH..R
RRRv..v....vRRRRH..R
RRv.........vRRRH..R
R....p.p.p.......H.R
R...LLLLLLL......H.R
.....6.........X.H.R
.....LLL.....LLLLLLR
MMMMMMMMMMMMMMMMMMMR
RRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRR
RRRRRRRRRRRRRRRRRRRR
""",
    ],
    'sprites': [
        (1, 4, 255),
        (6, 1, RAW + 0x0001), (26, 2, RAW + 0x0101), (14, 10, RAW + 0x0201),
        (17, 4, RAW + 0x0004), (30, 13, RAW + 0x0104),
        (9, 13, RAW + 0x0005), (24, 4, RAW + 0x0305),
        (33, 1, RAW + 0x000A), (22, 10, RAW + 0x0002),
    ],
}

LEVELS = [CAVE, FOREST, ICE, VAULT]

# ---- end of maps ---------------------------------------------------------------------------


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for plan in LEVELS:
        tiles, sprites = build_level(plan['file'], plan)
        with open(os.path.join(here, plan['file'] + '.json'), 'w') as out:
            out.write(level_json(tiles, sprites))


if __name__ == '__main__':
    main()
