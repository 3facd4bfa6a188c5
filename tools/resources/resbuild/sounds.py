"""Declaring effects, voices and music. All are encoded by sox, as .ogg or .mp3 by their name."""

import hashlib
import struct
import subprocess
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from . import paths
from .errors import caller_origin, error_at
from .product import Product, declare

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
TICKS_PER_BEAT = 480


def effect(name, samples, peak=0.6):
    """An effect from mono samples at RATE, scaled so that the loudest reaches `peak`."""
    pcm = _pcm(samples, peak)
    declare(Effect(paths.place(name, paths.SOUNDS), hashlib.sha256(pcm).hexdigest(), pcm, caller_origin()))


def voice(name, pinyin, variant, pitch=50, speed=160):
    """A Mandarin line, given in pinyin with tone numbers, in one of espeak-ng's voice variants."""
    declare(Voice(paths.place(name, paths.SOUNDS), pinyin, variant, pitch, speed, caller_origin()))


def music(name, tempo, beats, tracks, loop=True, peak=0.4):
    """A piece of `beats` beats. A track is (General MIDI program, or None for drums; pan from -1 to 1; notes), a
    note (beat, length in beats, key, velocity). What still sounds at the end of a loop is heard at its start."""
    midi = _midi_file(tempo, beats, tracks)
    declare(Music(paths.place(name, paths.SOUNDS), midi, beats * 60 / tempo, loop, peak, caller_origin()))


class Sound(Product):
    def _run(self, *command, feed=None):
        result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
        if result.returncode != 0:
            raise error_at(self.origin, f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
        return result.stdout

    def _encode(self, data, input_format, effects=()):
        kind = self.path.rsplit(".", 1)[-1]
        if kind not in ("ogg", "mp3"):
            raise error_at(self.origin, "a sound's name must end in .ogg or .mp3")
        quality = 4 if kind == "ogg" else 128.5
        return [self._run("sox", "-R", *input_format, "-", "-t", kind, "-C", quality, "-", *effects, feed=data)]


@dataclass
class Effect(Sound):
    path: str
    fingerprint: str
    pcm: bytes = field(repr=False)
    origin: str = field(repr=False)

    def make(self):
        return self._encode(self.pcm, _raw(channels=1))


@dataclass
class Voice(Sound):
    path: str
    pinyin: str
    variant: str
    pitch: int
    speed: int
    origin: str = field(repr=False)

    def make(self):
        speaker = f"cmn-latn-pinyin+{self.variant}"
        speech = self._run("espeak-ng", "--stdout", "-v", speaker, "-p", self.pitch, "-s", self.speed, self.pinyin)
        # Less buzz, more body, and a little of the room.
        polish = f"gain -9 rate {RATE} highpass 90 equalizer 300 1q 3 treble -5 4500 reverb 14 60 35 norm -4"
        return self._encode(speech, ("-t", "wav"), polish.split())


@dataclass
class Music(Sound):
    path: str
    midi: bytes
    seconds: float
    loop: bool
    peak: float
    origin: str = field(repr=False)

    def make(self):
        with tempfile.TemporaryDirectory() as folder:
            score, played = Path(folder, "score.mid"), Path(folder, "played.raw")
            score.write_bytes(self.midi)
            room = ("-o", "synth.reverb.room-size=0.65", "-o", "synth.reverb.level=0.7", "-C", 0)
            self._run(
                "fluidsynth", "-niq", *room, "-r", RATE, "-T", "raw", "-O", "float", "-F", played, SOUND_FONT, score
            )
            samples = np.fromfile(played, np.float32).reshape(-1, 2)
        if self.loop:
            length = round(self.seconds * RATE)
            samples, tail = samples[:length], samples[length : 2 * length]
            samples[: len(tail)] += tail
        else:
            audible = np.flatnonzero(np.abs(samples).max(axis=1) > np.abs(samples).max() / 500)
            samples = samples[: audible[-1]]
        return self._encode(_pcm(samples, self.peak), _raw(channels=2))


def _raw(channels):
    return "-t", "s16", "-L", "-r", RATE, "-c", channels


def _pcm(samples, peak):
    return (samples * (32767 * peak / np.abs(samples).max())).astype("<i2").tobytes()


def _midi_file(tempo, beats, tracks):
    note_off, note_on, control, program_change = 0x80, 0x90, 0xB0, 0xC0
    drum_channel, pan_control, reverb_control, ring_out_beats = 9, 10, 91, 6
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big"))]
    for index, (program, pan, notes) in enumerate(tracks):
        channel = drum_channel if program is None else index + (index >= drum_channel)
        events += [
            (0, bytes([program_change | channel, program or 0])),
            (0, bytes([control | channel, pan_control, round(64 + 63 * pan)])),
            (0, bytes([control | channel, reverb_control, 70])),
        ]
        for beat, length, key, velocity in notes:
            events.append((beat, bytes([note_on | channel, key, velocity])))
            events.append((beat + length - 0.01, bytes([note_off | channel, key, 0])))
    events.append((beats + ring_out_beats, b"\xff\x2f\x00"))

    track, now = b"", 0
    for beat, message in sorted(events, key=lambda event: event[0]):
        tick = round(beat * TICKS_PER_BEAT)
        track, now = track + _variable_length(tick - now) + message, tick
    return struct.pack(">4sI3H4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)
