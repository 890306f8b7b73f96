"""What a step hands to the builder: jobs, each of which makes files from inputs."""

import functools
import hashlib
import inspect
import os
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

from builder import cache


@dataclass(eq=False)
class Job:
    """Makes files of the package, unless the cache has them already.

    outputs: paths inside the package; none for a result that only other jobs use.
    inputs:  all that the result depends on: Paths (their content counts), other Jobs, or values with a stable repr.
             The code of make's module, and of the builder modules that it imports, counts by itself.
    make:    gives bytes, or a list of bytes with one item per output. It runs in another process, and may raise
             ValueError or BuildError.
    where:   the "file:line" to name in an error.
    """

    outputs: list
    inputs: list
    make: Callable
    where: str = "assets"

    @functools.cached_property
    def key(self):
        make = getattr(self.make, "func", self.make)
        parts = [code_digest(inspect.getmodule(make)), make.__qualname__, *map(digest, self.inputs)]
        return hashlib.sha256("\n".join(parts).encode()).hexdigest()

    def needs(self):
        return [value for value in self.inputs if isinstance(value, Job)]

    def result(self, index=0):
        """The bytes made. A job may ask this of the jobs among its inputs."""
        return cache.read(self.key, index)


@dataclass
class Context:
    """What the steps share while they plan."""

    sources: Path
    outputs: dict = field(default_factory=dict)  # Path inside the package -> its job, from the steps so far.
    frames: dict = field(default_factory=dict)  # Packed picture's name -> its sheet's path without extension.

    def find(self, pattern):
        """The source files that match, in a stable order."""
        return sorted(path for path in self.sources.glob(pattern) if path.is_file() and not path.name.startswith("."))


def constant(output, content, where="assets"):
    """A job for bytes that are known while planning."""
    return Job([output], [content], lambda: content, where)


def place(path, line=None):
    """Names a source in an error."""
    return os.path.relpath(path) + (f":{line}" if line else "")


def digest(value):
    if isinstance(value, Job):
        return value.key
    if isinstance(value, Path):
        value = value.read_bytes()
    return hashlib.sha256(value if isinstance(value, bytes) else repr(value).encode()).hexdigest()


@functools.cache
def code_digest(module):
    modules = [module]
    for user in modules:
        for value in vars(user).values():
            used = inspect.getmodule(value)
            if used and used.__name__.startswith("builder.") and used not in modules:
                modules.append(used)
    return digest(sorted(digest(Path(each.__file__)) for each in modules))
