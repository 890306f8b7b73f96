"""Soft synthetic instruments. Each turns a note into samples."""

import functools
import math
import random
from dataclasses import dataclass
from itertools import accumulate

RATE = 24000
HIGHEST = RATE * 0.45


@dataclass(frozen=True)
class Instrument:
    partials: tuple = ()  # Of (multiple of the pitch, level, decay per second).
    attack: float = 0.004  # Seconds.
    release: float = 0.15  # Seconds that it rings on after the note's end.
    vibrato: float = 0  # As a share of the pitch.
    drop: float = 0  # The pitch starts higher by this share and falls at once, like a drum skin's.
    noise: float = 0  # The level of a band of noise around the pitch.
    noise_decay: float = 0


INSTRUMENTS = {
    "bell": Instrument(((1, 1, 3.5), (2, 0.3, 6), (3, 0.1, 9), (4.2, 0.06, 16)), 0.002, 0.6),
    "marimba": Instrument(((1, 1, 6), (4, 0.22, 26), (9.9, 0.04, 60)), 0.002, 0.25),
    "harp": Instrument(((1, 1, 3), (2, 0.42, 5), (3, 0.18, 8), (4, 0.08, 12)), 0.004, 0.45),
    "pluck": Instrument(((1, 1, 9), (2, 0.55, 12), (3, 0.3, 17), (4, 0.15, 24), (5, 0.07, 30)), 0.003, 0.1),
    "flute": Instrument(((1, 0.8, 0.35), (2, 0.18, 0.5), (3, 0.07, 0.8)), 0.04, 0.12, vibrato=0.005),
    "horn": Instrument(((1, 0.6, 0.6), (2, 0.38, 0.8), (3, 0.22, 1.2), (4, 0.11, 1.8), (5, 0.05, 2.4)), 0.03, 0.1, 0.003),
    "pad": Instrument(((0.998, 0.4, 0.15), (1.003, 0.3, 0.15), (2.003, 0.18, 0.2), (2.996, 0.07, 0.3)), 0.3, 0.4),
    "bass": Instrument(((1, 1, 2), (2, 0.45, 3.5), (3, 0.15, 6)), 0.008, 0.08),
    "metal": Instrument(((1, 0.7, 11), (1.51, 0.5, 14), (2.76, 0.4, 19), (4.07, 0.25, 28)), 0.001, 0.25),
    "drum": Instrument(((1, 1.2, 13), (1.6, 0.3, 24)), 0.002, 0.15, drop=1.2),
    "pop": Instrument(((1, 1, 22), (2, 0.12, 40)), 0.003, 0.05),
    "snare": Instrument(((0.125, 0.4, 35),), 0.001, 0.08, noise=1, noise_decay=24),
    "shaker": Instrument((), 0.006, 0.03, noise=1, noise_decay=45),
    "wind": Instrument((), 0.08, 0.14, noise=1, noise_decay=1.5),
}


def noise_band(steps):
    """White noise through a state-variable band filter that follows the pitch."""
    chance = random.Random(len(steps))
    low = band = 0
    for step in steps:
        tuning = min(1.1, step)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - 0.7 * band)
        yield band * 0.6 / math.sqrt(tuning)


def envelope(instrument, time, seconds):
    rise = min(1, time / instrument.attack)
    return rise if time <= seconds else rise * max(0, 1 - (time - seconds) / instrument.release) ** 2


@functools.lru_cache(maxsize=256)
def play(name, pitch, end_pitch, seconds):
    """The samples of a note that slides from one pitch to another, in hertz."""
    instrument = INSTRUMENTS[name]
    times = [index / RATE for index in range(int((seconds + instrument.release) * RATE))]
    steps = [math.tau / RATE * pitch * (end_pitch / pitch) ** min(1, time / seconds) for time in times]
    if instrument.vibrato:
        steps = [step * (1 + instrument.vibrato * min(1, time * 3) * math.sin(33 * time)) for step, time in zip(steps, times)]
    if instrument.drop:
        steps = [step * (1 + instrument.drop * math.exp(-45 * time)) for step, time in zip(steps, times)]
    samples = [0] * len(times)
    if instrument.noise:
        samples = [instrument.noise * math.exp(-instrument.noise_decay * time) * value
                   for value, time in zip(noise_band(steps), times)]
    phases = list(accumulate(steps))
    for multiple, level, decay in instrument.partials:
        if multiple * max(pitch, end_pitch) < HIGHEST:
            samples = [sample + level * math.exp(-decay * time) * math.sin(multiple * phase)
                       for sample, time, phase in zip(samples, times, phases)]
    return [sample * envelope(instrument, time, seconds) for sample, time in zip(samples, times)]
