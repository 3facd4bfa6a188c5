"""The four faces that a player can pull. Each is a function of the time, from 0 to 1 over one loop."""

from kit import *

SIZE = 150
TEAR = "#7cd0ff"
MOUTH = "#7a1a1e"


def swing(time, cycles=1):
    return math.sin(math.tau * cycles * time)


def ramp(time, start, end):
    """From 0 before `start` to 1 after `end`."""
    return min(1, max(0, (time - start) / (end - start)))


def line(data, width=4.5):
    return path(data, stroke=OUTLINE, width=width)


def head(*features, brow_color="#ffe98c"):
    skin = circle(104, linear(brow_color, (0.6, "#ffcc48"), "#f4a02c"), OUTLINE, 3.5)
    shine = ellipse(30, 13, WHITE, opacity=0.5).rotated(-30).at(-20, -35)
    cheeks = ellipse(20, 12, "#ff7a5c", opacity=0.55).at(33, 12).mirrored()
    return stack(skin, shine, cheeks, *features)


def drop(size):
    return path("M0-11Q7 1 6 5A6 6 0 0 1-6 5Q-7 1 0-11Z", TEAR, BLUE.dark, 1.2).scaled(size)


def spray(time, y):
    """Tears that fly off to both sides."""
    flights = ((time * 2 + lag) % 1 for lag in (0, 0.33, 0.66))
    return stack(
        *(drop(0.9).rotated(-110 + 80 * t).faded(2 - 2 * t).at(42 + 24 * t, y - 30 * t + 52 * t * t) for t in flights)
    ).mirrored()


def cool(time):
    lens = path("M4-20H43Q43 6 23 6Q5 6 4-20Z", linear("#4a4a68", "#14141e"), INK, 3)
    glasses = lens.mirrored() + line("M-50-19H50", 5) + path("M14-4L24-14M-34-4L-24-14", stroke="#ffffffa0", width=3)
    features = (
        ellipse(9, 13, OUTLINE).at(20, -8).mirrored(),
        line("M-14 27Q8 36 24 19M21 16L28 22"),
        glasses.at(0, -30 * (1 - ramp(time, 0, 0.25))),
        sparkle(1 + 54 * math.sin(math.pi * ramp(time, 0.3, 0.9)), WHITE).rotated(120 * time).at(40, -22),
    )
    return head(*features).rotated(6 * swing(time))


def crazy(time):
    gape = 26 + 6 * swing(time, 4)
    steam = (
        circle(12 + 16 * t, WHITE, SILVER.dark, 1.2).faded(2 - 2 * t).at(46 + 12 * t, -26 - 32 * t)
        for t in ((time * 2 + lag) % 1 for lag in (0, 0.33, 0.66))
    )
    features = (
        line("M32-18L12-9L32-2M38-33L9-21").mirrored(),
        rect(52, gape, 11, MOUTH, OUTLINE, 3).at(0, 24),
        path("M-21 0H21L16 8L10 1L5 8L0 1L-5 8L-10 1L-16 8Z", WHITE).at(0, 27 - gape / 2),
    )
    shake = 3 * math.cos(math.tau * 8 * time)
    return stack(stack(*steam).mirrored(), head(*features, brow_color="#f4482c").rotated(7 * swing(time, 4)).at(shake, 0))


def cry(time):
    stream = path("M26-6Q22 14 28 40", stroke=TEAR, width=12)
    ripples = (pill(4, 9, WHITE, opacity=0.8).at(25.5, -4 + 38 * ((time * 3 + lag) % 1)) for lag in (0, 0.5))
    wail = path("M-16 12Q-16-12 0-12T16 12Q0 6-16 12Z", MOUTH, OUTLINE, 3).scaled(1, 1 + 0.25 * swing(time, 3))
    face = head(stack(stream, *ripples, line("M13-9Q25-4 37-8M12-28Q22-20 35-20")).mirrored(), wail.at(0, 24))
    return stack(face.at(0, 3 * swing(time, 3)), spray(time, -8))


def laugh(time):
    mouth = path("M-29 0H29Q27 36 0 36T-29 0Z", MOUTH, OUTLINE, 3)
    inside = ellipse(30, 15, "#f4707c").at(0, 27) + path("M-26 2H26L24 10H-24Z", WHITE)
    face = head(line("M11-11Q22-29 34-11").mirrored(), (mouth + inside).scaled(1, 0.9 + 0.14 * swing(time, 4)).at(0, 5))
    return stack(face.rotated(12 * swing(time)).at(0, -4 * swing(time, 4)), spray(time, -14))
