#!/usr/bin/python3
"""Synthesises the effects and the music, all in C major. Notes are MIDI numbers: 60 is middle C."""
import subprocess
import sys
from pathlib import Path

import numpy as np
from scipy import signal

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from common import RESOURCES

RATE = 44100
SCALE = [67, 69, 71, 72, 74, 76, 77, 79, 81, 84]
PENTATONIC = [72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96]
chance = np.random.default_rng(5)


def seconds(length):
    return np.arange(int(length * RATE)) / RATE


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def struck(partials, ring, attack=.003):
    """An instrument: its overtones as (ratio, level), and the time in which a note fades to a third."""
    def play(note, hold=1.0):
        t = seconds(ring * hold * 7)
        wave = sum(level * np.sin(2 * np.pi * hertz(note) * ratio * t) * np.exp(-t * ratio ** .7 / (ring * hold))
                   for ratio, level in partials if hertz(note) * ratio < 12000)
        return wave * np.minimum(1, t / attack)
    return play


marimba = struck([(1, 1), (2, .08), (4, .25), (9.2, .04)], .11)
bell = struck([(1, 1), (2, .3), (3, .12), (5.4, .04)], .22)
keys = struck([(1, 1), (2, .4), (3, .14), (4, .06), (5, .02)], .7, .008)
wood = struck([(1, 1), (2.6, .4), (4.3, .15)], .022, .001)


def bubble(start, end, length=.09):
    t = seconds(length)
    return np.sin(2 * np.pi * np.cumsum(hertz(np.linspace(start, end, len(t)))) / RATE) * np.sin(np.pi * (t / length) ** .5) ** 2


def whoosh(length):
    t = seconds(length)
    noise = signal.sosfilt(signal.butter(2, [500, 2600], "band", fs=RATE, output="sos"), chance.standard_normal(len(t)))
    return noise * np.sin(np.pi * t / length) ** 3 * .45


def pad(note, length):
    t = seconds(length)
    return sum(np.sin(2 * np.pi * hertz(note) * ratio * t) * level for ratio, level in [(.999, 1), (1.001, .6), (2, .2)]) * np.sin(np.pi * t / length) ** 2


def mixdown(events):
    out = np.zeros(max(int(start * RATE) + len(wave) for start, wave in events))
    for start, wave in events:
        out[int(start * RATE):][:len(wave)] += wave
    return out


def run(instrument, notes, step, start=0, level=1, hold=1):
    return [(start + i * step, instrument(note, hold) * level) for i, note in enumerate(notes)]


def in_room(wave, size, wet):
    t = seconds(size)
    echo = signal.lfilter([.25], [1, -.75], chance.standard_normal(len(t))) * np.exp(-7 * t / size) * np.minimum(1, t / .02)
    out = signal.fftconvolve(wave, echo / np.linalg.norm(echo)) * wet
    out[:len(wave)] += wave
    return out


def encode(name, wave, decibels, window):
    """Brings the loudest window to the given level, keeping 4 dB of headroom."""
    power = signal.fftconvolve((wave ** 2).reshape(len(wave), -1).mean(axis=1), np.ones(int(window * RATE)) / (window * RATE))
    wave = wave * min(10 ** (decibels / 20) / power.max() ** .5, .63 / np.abs(wave).max())
    file = RESOURCES / "Sounds" / f"{name}.ogg"
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "-Q", "-r", "-C", str(wave.ndim), "-R", str(RATE), "-q", "4", "--serial", "1", "-o", file, "-"],
                   input=(wave * 32767).astype("<i2").tobytes(), check=True)


def effect(name, events, decibels=-17):
    wave = in_room(mixdown(events), .6, .16)
    wave = wave[:np.nonzero(np.abs(wave) > np.abs(wave).max() / 500)[0][-1]]
    wave[-400:] *= np.linspace(1, 0, 400)
    encode(name, wave, decibels, .1)


def effects():
    effect("Tips", run(bell, [72, 79, 84], .11, hold=1.3))
    effect("Complete", run(marimba, [67, 72, 76, 79], .1) + run(bell, [72, 76, 79, 84], .015, .42, .6, 1.8) + run(keys, [48, 60], 0, .42, .4, .7))
    effect("PageEnter", [(0, whoosh(.22))] + run(marimba, [72, 79], .06, .03, .6), -21)
    effect("PageEscape", [(0, whoosh(.2))] + run(marimba, [74, 67], .06, .02, .6), -21)
    effect("Right", run(bell, [76, 79, 84, 88], .06) + run(marimba, [60, 67], .06, level=.6))
    effect("Mistake", run(marimba, [59, 55], .11, hold=.8), -19)
    effect("BonusFound", run(bell, [79, 84, 86, 91], .045, hold=.8))
    effect("BonusExist", run(marimba, [69, 69], .11), -19)
    effect("BonusCollect", [(0, bubble(72, 84))] + run(bell, [88], 0, .06, .7, .7), -19)
    effect("BonusComplete", run(marimba, PENTATONIC[:6], .06) + run(bell, [79, 84, 88], .02, .38, .6, 1.4))
    effect("BonusReward", run(bell, [84, 91, 88, 93, 91, 96], .065, hold=.8), -18)
    effect("ItemReset", [(0, whoosh(.5))] + run(marimba, [72, 67, 76, 69, 79, 74, 84], .055, level=.7, hold=.7))
    effect("ItemHint", run(bell, [81, 88], .09, hold=1.4))
    effect("ItemMagnifier", [(0, bubble(60, 79, .25) * .6)] + run(bell, [79, 86, 91], .08, .14))
    effect("RandomJiggle", run(marimba, [72, 74, 72, 74, 72], .055, hold=.5), -21)
    effect("AutoReset", [(0, whoosh(.6))] + run(marimba, [79, 76, 72, 67, 72, 76, 79], .07, level=.7), -18)
    effect("LevelProgress", run(marimba, [67, 69, 72, 74, 76, 79], .06, hold=.7), -19)
    effect("LevelUp", run(bell, [72, 76, 79], .08) + run(bell, [76, 84], 0, .26, .8, 1.5))
    effect("Congrats", [(0, bubble(55, 76, .07)), (0, whoosh(.3))] + run(bell, PENTATONIC, .045, .06, .6) + run(bell, [91, 88, 96, 93, 96], .11, .62, .35))
    effect("ButtonClick", [(0, bubble(69, 79, .055)), (0, wood(79) * .5)], -22)
    effect("RewardGold", run(bell, [91, 96], .045, hold=.35), -23)
    for i, note in enumerate(SCALE):
        effect(f"Select{i}", run(marimba, [note], 0), -19)
        effect(f"CancelSelect{i}", run(marimba, [note], 0, hold=.5) + run(wood, [note - 12], 0, level=.5), -23)
    # Eight of these sound almost at once.
    for i, note in enumerate([72, 67, 76, 69]):
        effect(f"TileDrop{i}", run(wood, [note], 0), -26)


def music():
    beat = 60 / 72
    c, am, f, g, em, dm = (48, 55, 62, 64), (45, 52, 60, 64), (41, 53, 57, 60), (43, 50, 59, 62), (40, 52, 59, 62), (50, 53, 57, 60)
    bars = [  # a chord, and the tune in quavers with 0 for a rest
        (c, [76, 0, 0, 79, 76, 0, 74]), (am, [72, 0, 0, 0, 0, 0, 69, 72]), (f, [77, 0, 0, 76, 72, 0, 69]), (g, [74]),
        (c, [76, 0, 0, 79, 84, 0, 83]), (am, [81, 0, 0, 0, 76, 0, 79]), (f, [81, 0, 79, 0, 77, 0, 76]), (g, [74, 0, 0, 0, 0, 0, 76, 79]),
        (f, [81, 0, 0, 0, 84, 0, 81]), (em, [79, 0, 0, 0, 76]), (dm, [77, 0, 0, 76, 74, 0, 72]), (am, [76, 0, 0, 0, 0, 0, 72, 74]),
        (f, [77, 0, 0, 81, 79, 0, 77]), (em, [76, 0, 0, 79, 76]), (dm, [74, 0, 0, 77, 76, 0, 72]), (g, [74, 0, 0, 0, 71]),
        (c, [72]), (am, []), (f, [0, 0, 0, 0, 69, 0, 72]), (g, [74, 0, 0, 0, 67])]
    tune, backing = [], []
    for bar, (chord, notes) in enumerate(bars):
        start = bar * 4 * beat
        tune += [(start + i * beat / 2, bell(note, 3) * chance.uniform(.4, .5)) for i, note in enumerate(notes) if note]
        backing += [(start + i * beat / 2, keys(chord[step], 2 if i == 0 else 1) * (.4 if i == 0 else chance.uniform(.18, .26)))
                    for i, step in enumerate([0, 1, 2, 3, 2, 1, 2])]
        backing += [(start, pad(note, 5 * beat) * .04) for note in chord[1:]]
    length, channels = round(len(bars) * 4 * beat * RATE), []
    for lean in .85, 1.15:
        wave = in_room(mixdown([(0, mixdown(tune) * lean), (0, mixdown(backing) / lean)]), 2.6, .4)
        # What rings on past the end is laid over the start, so the loop has no seam.
        wave[:len(wave) - length] += wave[length:]
        channels.append(wave[:length])
    encode("Music", np.stack(channels, axis=1), -24, 3)


effects()
music()
