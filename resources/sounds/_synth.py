"""A few instruments for the effects. Each gives mono samples."""

import numpy as np

from resbuild.sounds import RATE

PENTATONIC = (0, 2, 4, 7, 9)


def key(degree, root=72):
    """The MIDI key of a degree of the pentatonic scale; degree 5 is the root's octave."""
    return root + 12 * (degree // 5) + PENTATONIC[degree % 5]


def hertz(degree):
    return 440 * 2 ** ((key(degree) - 69) / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def struck(samples, decay, attack=0.002):
    """Starts without a click, falls to a third every `decay` seconds, and ends in silence."""
    time = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, time / attack) * np.exp(-time / decay) * np.minimum(1, time[::-1] / 0.01)


def swelled(samples, peak=0.5):
    """Rises until the share `peak` of its length, then falls."""
    share = np.linspace(0, 1, len(samples))
    return samples * np.sin(np.pi / 2 * np.interp(share, (0, peak, 1), (0, 1, 0))) ** 2


def glide(seconds, *pitches, harmonics=(1,)):
    """A tone that passes evenly through those frequencies."""
    time = clock(seconds)
    phase = 2 * np.pi * np.cumsum(np.interp(time, np.linspace(0, seconds, len(pitches)), pitches)) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def noise(seconds, low, high, seed=0):
    """Noise between two frequencies, the same in every build."""
    count = len(clock(seconds))
    frequency = np.fft.rfftfreq(count, 1 / RATE) + 1e-9
    band = 1 / (1 + (low / frequency) ** 4) / (1 + (frequency / high) ** 4)
    samples = np.fft.irfft(np.fft.rfft(np.random.RandomState(seed).standard_normal(count)) * band, count)
    return samples / np.abs(samples).max()


def mixed(*parts):
    """Parts given as (start in seconds, samples)."""
    starts = [round(start * RATE) for start, _ in parts]
    result = np.zeros(max(start + len(samples) for start, (_, samples) in zip(starts, parts)))
    for start, (_, samples) in zip(starts, parts):
        result[start : start + len(samples)] += samples
    return result


def _ringing(pitch, decay, partials):
    """Partials are (ratio, level); the higher ones die sooner."""
    return sum(
        level * struck(glide(5 * decay, pitch * ratio), decay / ratio**0.6)
        for ratio, level in partials
        if pitch * ratio < 16000
    )


def pluck(degree, decay=0.16):
    return _ringing(hertz(degree), decay, [(n, 1 / n**1.3) for n in range(1, 8)])


def chime(degree, decay=0.2):
    return _ringing(hertz(degree), decay, ((1, 1), (2.76, 0.25), (5.4, 0.08)))


def block(pitch):
    """A wood block."""
    return _ringing(pitch, 0.022, ((1, 1), (2.4, 0.35), (4.1, 0.1)))


def clink(pitch):
    """One coin on another."""
    return _ringing(pitch, 0.06, ((1, 1), (1.51, 0.6), (2.32, 0.35)))


def gong(pitch=150):
    return _ringing(pitch, 0.4, ((1, 1), (1.48, 0.7), (2.09, 0.6), (2.56, 0.45), (3.4, 0.3), (4.7, 0.2), (6.3, 0.1)))


def drum(pitch=150):
    return struck(glide(0.3, pitch, pitch * 0.6, pitch * 0.5, pitch * 0.5), 0.06) + 0.3 * struck(
        noise(0.3, 200, 1500), 0.015
    )


def flick(seed=0):
    """A card sliding off a pack."""
    return struck(noise(0.09, 1400, 6000, seed), 0.018, attack=0.008)


def whoosh(seconds, peak=0.5):
    return swelled(noise(seconds, 500, 2600), peak)


def run(instrument, degrees, step):
    return mixed(*((i * step, instrument(degree)) for i, degree in enumerate(degrees)))


def coins(count, seconds):
    chance = np.random.RandomState(count)
    starts = seconds * np.linspace(0, 1, count) ** 1.3 + chance.uniform(0, 0.02, count)
    return mixed(*((start, chance.uniform(0.4, 1) * clink(chance.uniform(2300, 3600))) for start in starts))
