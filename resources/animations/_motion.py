"""Movements that several animations share."""

from kit import *


def eyes(**moments):
    """A `show` track for a figure's eyes: each kind is given the time, or the times, at which it starts."""
    return _shown(EYES, moments)


def mouth(**moments):
    return _shown(MOUTHS, moments)


def _shown(kinds, moments):
    starts = ((kind, times if isinstance(times, tuple) else (times,)) for kind, times in moments.items())
    return {time: kinds.index(kind) for kind, times in starts for time in times}


def breathe(animation, period):
    """The slow sway of a figure at rest. It passes through the rest pose at the start of every period."""
    animation.key("body", sy=wave(0.014, period, around=1), sx=wave(-0.008, period, around=1))
    animation.key("head", rotate=wave(2.2, 2 * period), y=wave(-1, period))


def hop(height, period):
    return lambda time: -height * abs(math.sin(math.pi * time / period))


def pulse(period, phase=0, width=0.5):
    """A track that rises from 0 to 1 and falls back, during the share `width` of every period."""
    return lambda time: math.sin(math.pi * min(1, (time / period - phase) % 1 / width))


def twinkle(skeleton, animation, spots, period, parent=None):
    """Sparkles, each (x, y, size), that light one after another."""
    for i, (x, y, size) in enumerate(spots):
        bone = skeleton.bone(f"twinkle{i}", sparkle(size), (x, y), parent)
        animation.key(bone, scale=pulse(period, i * 0.382))


def burst(skeleton, animation, name, art, start, seconds, count, reach, at=(0, 0), fall=0):
    """Copies of a drawing that fly apart from a point, spin and fade. `reach` is how far, across and up."""
    end = start + seconds
    for i in range(count):
        angle, share = 2 * math.pi * (i + 0.3) / count, 0.6 + 0.4 * (i * 0.618 % 1)
        x, y = share * reach[0] * math.cos(angle), share * reach[1] * math.sin(angle)
        animation.key(
            skeleton.bone(f"{name}{i}", art, at),
            "out",
            x={start: 0, end: x},
            y={start: 0, start + seconds * 0.55: y * 0.9, end: (y + fall, "in")},
            rotate={start: 0, end: (-1) ** i * 200 * share},
            scale={start: 0, start + 0.1: share + 0.2, end: (0.5 * share, "in")},
            alpha={start + seconds * 0.5: 1, end: (0, "in")},
        )
