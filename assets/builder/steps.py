"""The steps, in order. Each is a module whose plan(context) yields jobs (see jobs.py)."""

from builder import art, database, files, fonts, index, layouts, maps, particles, sounds, texts

STEPS = [
    sounds,
    art,
    fonts,
    texts,
    layouts,
    particles,
    maps,
    database,
    files,
    index,  # Last, as it lists what the others make.
]
