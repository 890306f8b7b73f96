"""Step: files/<path> is copied to <path>."""

from builder.jobs import constant, place


def plan(context):
    for path in context.find("files/**/*"):
        yield constant(path.relative_to(context.sources / "files").as_posix(), path.read_bytes(), place(path))
