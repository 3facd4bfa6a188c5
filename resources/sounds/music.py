"""The background music and the two jingles: pentatonic tunes over a simple accompaniment.

Tunes are in numbered notation, four beats to a bar. 1 2 3 5 6 are the notes, ' and , move one an octave up and down,
"-" holds it and 0 rests. A word is one beat, shared evenly by what it holds.
"""

import re

from kit import music

from ._synth import key

# General MIDI programs and drum keys.
VIBRAPHONE, MARIMBA, DULCIMER, BASS, PIZZICATO = 11, 12, 15, 32, 45
HARP, STRINGS, FLUTE, PAN_FLUTE, KOTO = 46, 49, 73, 75, 107
TOM, SHAKER, HIGH_BLOCK, LOW_BLOCK, TRIANGLE = 41, 70, 76, 77, 81

DEGREES = "12356"
# Three notes of the scale to play under a bar, by the note in the bass.
CHORDS = {"1": (0, 3, 7), "2": (1, 4, 6), "3": (2, 4, 7), "5": (-2, 1, 3), "6": (-1, 2, 5)}


def tune(notation, root, velocity, start=0):
    notes, beat = [], start
    for bar in notation.split("|"):
        if len(bar.split()) != 4:
            raise ValueError(f"the bar '{bar.strip()}' does not have four beats")
        for word in bar.split():
            signs = re.findall(r"[-0-9][',]?", word)
            length = 1 / len(signs)
            for sign in signs:
                if sign == "-":
                    notes[-1][1] += length
                elif sign != "0":
                    degree = DEGREES.index(sign[0]) + 5 * (sign.count("'") - sign.count(","))
                    notes.append([beat, length, key(degree, root), velocity + (8 if beat % 2 == 0 else 0)])
                beat += length
    return notes


def figured(chords, pattern, root, velocity, length):
    """The same figure in every bar: each sign of `pattern` picks a note of the bar's chord, or rests."""
    return [
        (4 * bar + 4 * i / len(pattern), length, key(CHORDS[chord][int(sign)], root), velocity + (8 if i == 0 else 0))
        for bar, chord in enumerate(chords)
        for i, sign in enumerate(pattern)
        if sign != "."
    ]


def drums(bars, patterns):
    """Patterns by drum; "x" is a firm stroke and "o" a light one."""
    return [
        (4 * bar + 4 * i / len(pattern), 0.25, drum, 58 if sign == "x" else 34)
        for drum, pattern in patterns.items()
        for bar in range(bars)
        for i, sign in enumerate(pattern)
        if sign != "."
    ]


def piece(name, tempo, root, melody, chords, leads, backing, pattern, percussion, peak=0.33):
    """The tune twice, by two instruments in turn."""
    chords = chords.replace(" ", "")
    beats, both = 4 * len(chords), chords * 2
    music(
        f"musicex/{name}.mp3",
        tempo,
        2 * beats,
        [
            (leads[0], 0.15, tune(melody, root, 80)),
            (leads[1], -0.1, tune(melody, root, 76, start=beats)),
            (backing, -0.4, figured(both, pattern, root - 12, 50, 8 / len(pattern))),
            (STRINGS, 0.4, figured(both, "1", root - 12, 28, 4)),
            (BASS, 0, figured(both, "0..01..." if tempo > 100 else "0.1.", root - 24, 62, 1.2)),
            (None, 0.25, drums(len(both), percussion)),
        ],
        peak=peak,
    )


piece(
    "Login",
    76,
    67,
    """
    3 - 56 53 | 2 - - 12 | 3 5 61' 65 | 5 - - - | 6 - 1'2' 1'6 | 5 - 3 56 | 2 32 16, 2 | 1 - - - |
    6 - 56 1' | 2' - 1' 6 | 5 65 3 23 | 5 - - 35 | 6 1' 65 3 | 2 - 35 32 | 6, 1 2 32 | 1 - - 0""",
    "1565 6121 6215 6251",
    (FLUTE, KOTO),
    HARP,
    "01212101",
    {TRIANGLE: "o..."},
)

piece(
    "Welcome",
    104,
    65,
    """
    5 56 1' 65 | 3 35 2 - | 12 35 65 31 | 2 - - 0 | 5 56 1' 2'1' | 6 61' 5 3 | 23 56 32 6,2 | 1 - - 0 |
    1' 1'6 1' 2' | 3'2' 1'6 5 - | 6 65 6 1' | 53 23 5 - | 35 61' 65 3 | 23 53 2 6, | 5,6, 12 35 23 | 1 - - 0""",
    "1615 1621 6165 6251",
    (KOTO, FLUTE),
    PIZZICATO,
    ".1.2.1.2",
    {HIGH_BLOCK: "..o...oo", LOW_BLOCK: "x...o..."},
)

piece(
    "hallBGM",
    96,
    67,
    """
    6, 12 3 35 | 6 53 2 - | 3 21 6, 12 | 3 - - 0 | 5 35 6 1'6 | 5 32 1 2 | 35 32 1 5, | 6, - - 0 |
    6 -5 6 1' | 65 35 6 - | 5 -3 5 6 | 32 12 3 - | 2 23 5 32 | 1 12 3 21 | 2 35 21 5, | 6, - - 0""",
    "6263 1156 6613 2156",
    (PAN_FLUTE, DULCIMER),
    HARP,
    "0.121.21",
    {SHAKER: ".o.o.o.o", LOW_BLOCK: "o..."},
)

piece(
    "Normal",
    108,
    65,
    """
    13 5 53 5 | 61' 65 3 0 | 23 5 32 1 | 6,1 23 2 0 | 13 5 53 5 | 61' 2'1' 6 0 | 56 53 25 32 | 1 5, 1 0 |
    6 0 65 6 | 1' 65 3 0 | 5 0 53 5 | 6 32 1 0 | 22 03 5 3 | 66 05 3 2 | 12 35 23 6,2 | 1 - 0 0 |
    3 - 2 3 | 5 - - 6 | 1' - 6 5 | 3 - - 0 | 2 - 1 2 | 3 - 5 6 | 5 3 2 3 | 5 - - 0""",
    "1612 1651 6611 2651 1566 2655",
    (MARIMBA, KOTO),
    PIZZICATO,
    ".1.2.1.2",
    {LOW_BLOCK: "o...o...", SHAKER: "..o...oo"},
    peak=0.28,
)

piece(
    "BiSai",
    120,
    67,
    """
    5, 1 1 23 | 5 -3 5 0 | 6 65 3 56 | 2 - - 0 | 3 35 6 1' | 65 32 3 0 | 23 55 32 6,2 | 1 11 1 0 |
    1' -6 1' 2' | 1'6 56 5 0 | 6 -5 6 1' | 53 23 2 0 | 11 23 55 35 | 66 1'6 5 3 | 25 32 6, 5, | 1 11 1 0""",
    "1165 6621 1162 1651",
    (DULCIMER, FLUTE),
    PIZZICATO,
    "0.110.21",
    {TOM: "x..ox.o.", HIGH_BLOCK: "..o...o."},
)

piece(
    "Exciting",
    148,
    67,
    """
    6,6, 16, 26, 16, | 33 23 5 32 | 6,6, 16, 26, 35 | 65 32 3 0 | 66 56 1' 65 | 33 23 5 32 | 11 21 32 15, | 6, 6,6, 6, 0 |
    6 - 1' 6 | 2'1' 65 6 0 | 5 - 6 5 | 32 12 3 0 | 22 32 55 32 | 33 53 66 53 | 2'1' 65 32 15, | 6, 6,6, 6, 0""",
    "6663 6156 6653 2656",
    (KOTO, DULCIMER),
    PIZZICATO,
    "01010121",
    {TOM: "x.oox.o.", HIGH_BLOCK: ".o.o.ooo"},
)

VICTORY = "1235 61' 561'2' 3'2' | 1' - - 0"
music(
    "musicex/Win.ogg",
    132,
    8,
    [
        (KOTO, -0.2, tune(VICTORY, 67, 92)),
        (FLUTE, 0.2, tune(VICTORY, 79, 66)),
        (HARP, 0, tune("1 3 5 5 | 1351' 3'5' - -", 55, 80)),
        (None, 0, drums(1, {TOM: "x.o.x.xx"}) + [(4, 1, TRIANGLE, 70), (4, 1, TOM, 80)]),
    ],
    loop=False,
    peak=0.5,
)

music(
    "musicex/Lose.ogg",
    96,
    8,
    [
        (PAN_FLUTE, 0.1, tune("65 32 3 21 | 6, - 0 0", 67, 76)),
        (VIBRAPHONE, -0.3, tune("2 - 3 - | 6,3 6 - 0", 55, 60)),
    ],
    loop=False,
    peak=0.4,
)
