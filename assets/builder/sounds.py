"""Step: sounds/*.snd are synthesised and encoded."""

from array import array
from functools import partial

from builder import instruments, programs, score, statements
from builder.errors import blame
from builder.instruments import RATE
from builder.jobs import Job

# In seconds. An MP3 file plays about this much longer than its sound, so a loop is cut short to keep the beat.
ENCODER_PADDING = 0.04
FADE = 0.05
REVERB_TAIL = 0.5


def mix(notes):
    track = []
    for note in notes:
        samples = instruments.play(note.instrument, note.pitch, note.end_pitch, note.seconds)
        start = round(note.start * RATE)
        end, gain = start + len(samples), note.gain
        track += [0] * (end - len(track))
        track[start:end] = [old + gain * new for old, new in zip(track[start:end], samples)]
    return track


def render(piece):
    track = mix(piece.notes)
    seconds = piece.loop - ENCODER_PADDING if piece.loop else len(track) / RATE + (REVERB_TAIL if piece.reverb else 0)
    headroom = 0.25 / (max(map(abs, track)) or 1)
    samples = array("f", [sample * headroom for sample in track])
    effects = f"pad 0 {seconds} trim 0 {seconds} highpass 35"
    if piece.reverb:
        effects += f" channels 2 reverb {piece.reverb} 60 70"
    effects += f" fade t 0 -0 {min(FADE, seconds / 4)} rate 44100 gain -n {piece.level}"
    command = f"sox -R -t f32 -r {RATE} -c 1 - -t mp3 -C 96 - {effects}"
    return programs.run(command.split(), samples.tobytes())


def plan(context):
    for path in context.find("sounds/*.snd"):
        for statement in statements.read(path):
            with blame(statement.where):
                piece = score.parse(statement)
            yield Job([statement.head.words[0]], [piece], partial(render, piece), statement.where)
