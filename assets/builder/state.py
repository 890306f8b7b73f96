"""What the last build read and wrote, kept beside the package."""

import fcntl
import json
import os
from pathlib import Path


def stamp(path):
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


def stamp_tree(root):
    stamps = {}
    for folder, folders, files in os.walk(root):
        folders[:] = [name for name in folders if name != "__pycache__"]
        for name in files:
            path = os.path.join(folder, name)
            stamps[path] = stamp(path)
    return stamps


class State:
    """Tells cheaply whether a package is up to date. As a context it keeps other builds out of that package."""

    def __init__(self, sources, out):
        self.sources = sources
        self.out = out

    def __enter__(self):
        self.out.mkdir(parents=True, exist_ok=True)
        self._file = open(self.out.with_name(self.out.name + ".state"), "a+", encoding="utf-8")
        fcntl.flock(self._file, fcntl.LOCK_EX)
        self._file.seek(0)
        try:
            self._last = json.load(self._file)
        except ValueError:
            self._last = {"sources": None, "others": {}, "outputs": {}}
        # Taken before anything is read, so that an edit made during the build is seen by the next one.
        self._sources = stamp_tree(self.sources) | stamp_tree(Path(__file__).resolve().parent)
        return self

    def __exit__(self, *_):
        self._file.close()

    def is_current(self):
        return (self._last["sources"] == self._sources
                and all(stamp(path) == last for path, last in self._last["others"].items())
                and all(self.holds(name, last["key"]) for name, last in self._last["outputs"].items()))

    def holds(self, name, key):
        """Whether the package has that file, untouched since the job with that key made it."""
        return self._last["outputs"].get(name) == {"key": key, "stamp": stamp(f"{self.out}/{name}")}

    def last_outputs(self):
        return set(self._last["outputs"])

    def save(self, keys, files_read):
        """Records a finished build: `keys` maps each output to the key of its job."""
        others = {str(path): stamp(path) for path in files_read if str(path) not in self._sources}
        outputs = {name: {"key": key, "stamp": stamp(self.out / name)} for name, key in keys.items()}
        self._file.truncate(0)
        json.dump({"sources": self._sources, "others": others, "outputs": outputs}, self._file)
