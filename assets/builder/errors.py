"""The one way in which a build fails."""

from contextlib import contextmanager


class BuildError(Exception):
    """A fault that the user can mend, worded as one line."""


@contextmanager
def blame(where):
    """Turns a ValueError raised inside into a BuildError that starts with `where`, usually "file:line"."""
    try:
        yield
    except ValueError as error:
        raise BuildError(f"{where}: {error}") from None
