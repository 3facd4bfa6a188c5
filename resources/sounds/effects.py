"""The effects. Those heard all the time, such as the click, are the quietest."""

from kit import effect

from ._synth import *

click = mixed((0, block(880)), (0.012, 0.25 * chime(8, 0.03)))
slap = mixed((0, flick()), (0.03, 0.7 * drum(220)[: RATE // 5]), (0.03, struck(noise(0.08, 500, 3000), 0.012)))
engine = glide(1.8, 105, 120, 126, 96, 82, harmonics=(1, 0.8, 0.6, 0.4, 0.3, 0.2, 0.1)) * (
    1 + 0.5 * glide(1.8, 24, 30, 20)
)
explosion = mixed(
    (0, struck(noise(1.4, 30, 420), 0.3)),
    (0, 0.5 * struck(noise(0.6, 300, 3000), 0.08)),
    (0, 0.8 * struck(glide(0.9, 110, 48, 36, 30), 0.2)),
)
fanfare = mixed((0, run(pluck, (0, 2, 3, 5), 0.09)), (0.36, chime(7, 0.3)), (0.36, chime(10, 0.3)))

# At the table.
effect("special/Special_menu.mp3", click, 0.3)
effect("special/SpecSelectCard.mp3", mixed((0, flick(1)), (0.005, 0.3 * block(1320))), 0.22)
effect("special/Audio_Deal_Card.mp3", mixed(*((0.09 * i, (0.7 + 0.1 * (i % 4)) * flick(i)) for i in range(17))), 0.35)
effect("special/Audio_Out_Card.mp3", mixed((0, 0.4 * whoosh(0.14)), (0.08, slap)), 0.4)
effect("special/givecard.ogg", slap, 0.4)
effect("special/alert.ogg", mixed((0, chime(4, 0.06)), (0.14, chime(4, 0.08))), 0.35)
effect(
    "special/Audio_User_AI.ogg",
    run(lambda degree: struck(glide(0.12, hertz(degree), harmonics=(1, 0, 0.2)), 0.06), (0, 3, 2, 5), 0.08),
    0.3,
)
effect("special/start.ogg", mixed((0, drum()), (0.13, drum()), (0.26, drum(180)), (0.4, 0.6 * gong(196))), 0.5)
effect("special/lord_change_lord.mp3", mixed((0, 0.5 * whoosh(0.4)), (0.1, 0.5 * run(chime, range(3, 11), 0.04))), 0.3)
effect("special/audio_get_gold.mp3", mixed((0, coins(22, 1)), (0, 0.6 * run(chime, (5, 8, 10), 0.08))), 0.45)

# Card patterns, in step with their animations.
effect("special/CardType_One_Line.ogg", mixed((0, run(pluck, range(-2, 6), 0.05)), (0.42, chime(10))), 0.45)
effect(
    "special/CardType_Double_Line.ogg",
    mixed((0, run(pluck, (0, 0, 2, 2, 3, 3), 0.07)), (0.44, chime(5)), (0.44, chime(8))),
    0.45,
)
effect("special/plane.ogg", swelled(engine + 1.5 * noise(1.8, 300, 1800)), 0.4)
effect(
    "special/lord_s_rocket.mp3",
    mixed((0, swelled(noise(1.2, 80, 1500), 0.55)), (0.95, 0.22 * swelled(glide(0.65, 1900, 1400, 700), 0.7))),
    0.5,
)
effect("special/boom.ogg", explosion, 0.75)

# Emotes. Each lands when its picture has flown to the other player.
effect(
    "special/emotion_gate.mp3",
    mixed((0, 0.3 * whoosh(1)), (1.3, gong(110)), (1.3, 2 * drum(110)), (1.5, block(1500)), (1.58, block(1100))),
    0.5,
)
effect(
    "special/emotion_kiss.mp3",
    mixed(
        (0, 0.3 * whoosh(0.6)), (1, swelled(glide(0.13, 700, 1100, 2600), 0.8)), (1.16, 0.5 * run(chime, (7, 10), 0.1))
    ),
    0.4,
)
effect("special/emotion_money.mp3", mixed((0, 0.6 * coins(7, 1.5)), (2, coins(16, 0.6))), 0.4)
effect(
    "special/emotion_rose.mp3",
    mixed((0, 0.3 * whoosh(0.6)), (1, run(lambda degree: pluck(degree, 0.3), (0, 2, 3, 5, 7, 8, 10), 0.08))),
    0.4,
)

# The lucky wheel ticks ever more slowly until the game stops the sound.
effect(
    "Sound/effect/lucktrun_start.mp3",
    mixed(*((0.06 * i + 0.0007 * i * i, block(1200 + 140 * (i % 2))) for i in range(70))),
    0.3,
)
effect("Sound/effect/lucktrun_end.mp3", fanfare, 0.5)

# The slot machine.
effect("Sound/effect/onclick.mp3", click, 0.3)
effect("Sound/effect/SlotBet.mp3", mixed((0, clink(2600)), (0.07, clink(3100))), 0.35)
effect("Sound/effect/SlotAutoBet.mp3", run(lambda degree: chime(degree, 0.07), (3, 5, 8), 0.07), 0.35)
effect("Sound/effect/SlotStart.mp3", mixed((0, run(block, range(500, 1000, 80), 0.035)), (0.27, drum(170))), 0.45)
effect(
    "Sound/effect/SlotLoop.mp3",
    run(lambda degree: mixed((0, chime(degree, 0.025)), (0, 0.5 * block(600))), (0, 2, 3, 5, 3, 2) * 4, 0.09),
    0.25,
)
effect("Sound/effect/SlotEnd.mp3", mixed((0, drum(190)), (0.02, 0.6 * block(700)), (0.08, 0.4 * chime(5))), 0.45)
effect("Sound/effect/SlotWin.mp3", mixed((0, fanfare), (0.5, fanfare), (0.4, 0.6 * coins(24, 1.2))), 0.5)
effect("Sound/effect/collect_coin.mp3", coins(14, 0.7), 0.45)
