"""The results of jobs by their key, shared by all checkouts of one user."""

import os
import shutil
import tempfile
import time
from pathlib import Path

UNUSED_SECONDS = 30 * 24 * 3600


def root():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "qan"


def entry(key):
    return root() / "results" / key


def has(key):
    """Whether the result is there. Asking counts as a use, which keeps it from being pruned."""
    try:
        os.utime(entry(key))
    except FileNotFoundError:
        return False
    return True


def read(key, index):
    return (entry(key) / str(index)).read_bytes()


def publish(folder, files):
    """Creates a folder of files (name -> bytes) in one step, so that no other build sees it half made."""
    folder.parent.mkdir(parents=True, exist_ok=True)
    draft = Path(tempfile.mkdtemp(dir=folder.parent, prefix="draft-"))
    try:
        for name, content in files.items():
            (draft / name).write_bytes(content)
        draft.rename(folder)
    except OSError:
        shutil.rmtree(draft)
        if not folder.is_dir():  # Otherwise another build was first with the same files.
            raise


def store(key, contents):
    publish(entry(key), {str(index): content for index, content in enumerate(contents)})


def prune():
    for folder in (root() / "results").glob("*"):
        try:
            if folder.stat().st_mtime < time.time() - UNUSED_SECONDS:
                shutil.rmtree(folder)
        except FileNotFoundError:
            continue  # Another build renamed or pruned it.
