"""Reads the note notation of sounds/*.snd into scores."""

import re
from dataclasses import dataclass

from builder.instruments import INSTRUMENTS

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
BAR_LINE = "/"
REST = "-"


@dataclass
class Note:
    instrument: str
    start: float  # Seconds.
    seconds: float
    pitch: float  # Hertz.
    end_pitch: float
    gain: float


@dataclass
class Score:
    notes: list
    loop: float  # The loop's length in seconds; 0 for a sound that rings out.
    level: float  # The peak in dB.
    reverb: float  # 0 to 100.


def positive(text):
    if not float(text) > 0:
        raise ValueError(f"expected a number above 0, not '{text}'")
    return float(text)


def parse_chord(text):
    """Gives each degree's semitones above C. Roots from G up are taken below C, which keeps the chords close."""
    match = re.fullmatch(r"([A-G])([#b]?)(m?)", text)
    if not match:
        raise ValueError(f"'{text}' is not a chord such as C, F#m or Bb")
    root = (SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 5) % 12 - 5
    third = 3 if match[3] else 4
    return {"1": root, "3": root + third, "5": root + 7, "8": root + 12, "10": root + 12 + third, "12": root + 19}


def hertz(text, chord, octave):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", text)
    if match:
        semitones = SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 12 * int(match[3])
    elif text in chord:
        semitones = chord[text] + 12 * octave
    else:
        raise ValueError(f"'{text}' is neither a note such as F#4 nor a degree of a chord")
    return round(440 * 2 ** ((semitones - 57) / 12), 3)


def steps(words, step, bar):
    """Gives (notes, beats) for each word, and checks that bar lines fall between bars."""
    result = []
    for word in words:
        if word != BAR_LINE:
            notes, _, length = word.partition(":")
            result.append((notes, step * positive(length or 1)))
        elif round(sum(beats for _, beats in result), 3) % bar:
            raise ValueError(f"the bar that ends with '{result[-1][0]}' does not have {bar:g} beats")
    if not result:
        raise ValueError("a voice has no notes")
    return result


def voice(clause, chords, bar, beat_seconds):
    """The notes of one voice. With chords it repeats until they end."""
    clause.allow(["step", "gain", "octave"])
    instrument, *words = clause.words
    if instrument not in INSTRUMENTS:
        raise ValueError(f"no instrument '{instrument}' (known: {', '.join(INSTRUMENTS)})")
    octave, gain = int(clause.options.get("octave", 4)), positive(clause.options.get("gain", 1))
    pattern = steps(words, positive(clause.options.get("step", 1)), bar)
    end = len(chords) * bar or sum(beats for _, beats in pattern)
    beat = index = 0
    while beat < end - 1e-6:
        notes, beats = pattern[index % len(pattern)]
        chord = chords[int((beat + 1e-6) // bar)] if chords else {}
        for note in notes.split("+") if notes != REST else []:
            first, _, last = note.partition(">")
            yield Note(instrument, beat * beat_seconds, beats * beat_seconds,
                       hertz(first, chord, octave), hertz(last or first, chord, octave), gain)
        beat, index = beat + beats, index + 1


def parse(statement):
    head = statement.head
    head.allow(["tempo", "bar", "chords", "level", "reverb"])
    if head.words[1:] not in ([], ["loop"]) or not head.words[0].endswith(".mp3"):
        raise ValueError("expected 'sound/name.mp3 [loop] options : instrument notes | instrument notes'")
    chords = [parse_chord(text) for text in head.options.get("chords", "").split(",") if text]
    bar, beat_seconds = positive(head.options.get("bar", 4)), 60 / positive(head.options.get("tempo", 600))
    notes = [note for clause in statement.body for note in voice(clause, chords, bar, beat_seconds)]
    if not notes:
        raise ValueError("the sound has no notes")
    length = len(chords) * bar * beat_seconds or max(note.start + note.seconds for note in notes)
    level = float(head.options.get("level", -8))
    if level > -1:
        raise ValueError("a level above -1 dB would clip")
    return Score(notes, length if "loop" in head.words else 0, level, float(head.options.get("reverb", 0)))
