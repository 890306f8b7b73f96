"""The pinned picture set, fetched once and kept in the cache as one SVG file per icon."""

import base64
import difflib
import fcntl
import functools
import hashlib
import json
import sys
import tarfile
import tempfile
from pathlib import Path

from builder import cache, programs
from builder.errors import blame

PACKAGE = "@iconify-json/fluent-emoji"
VERSION = "1.2.7"
SHA512 = "D8G6bKAyIsyxP1rzZtIWr/gg/fO4Rg1+DyCWlfqKK4h8W+4Em/Y0P6QYgJUQTlUcagzJvSyg+9OBv4hz4Hc/QA=="


def download():
    print(f"Fetching {PACKAGE} {VERSION} (14 MB)", file=sys.stderr, flush=True)
    with tempfile.TemporaryDirectory() as scratch, blame(f"cannot fetch {PACKAGE}"):
        programs.run(["npm", "pack", "--ignore-scripts", "--pack-destination", scratch, f"{PACKAGE}@{VERSION}"])
        archive = next(Path(scratch).glob("*.tgz"))
        if base64.b64encode(hashlib.sha512(archive.read_bytes()).digest()).decode() != SHA512:
            raise ValueError("the archive does not have the pinned checksum")
        with tarfile.open(archive) as tar:
            return json.load(tar.extractfile("package/icons.json"))


def document(icon, collection):
    width, height = (icon.get(side, collection[side]) for side in ("width", "height"))
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{icon["body"]}</svg>'.encode()


@functools.cache
def folder():
    path = cache.root() / f"icons-{VERSION}"
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(cache.root() / "icons.lock", "w", encoding="utf-8") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not path.is_dir():
            collection = download()
            cache.publish(path, {f"{name}.svg": document(icon, collection) for name, icon in collection["icons"].items()})
    return path


@functools.cache
def names():
    return sorted(path.stem for path in folder().iterdir())


def check(name):
    if not (folder() / f"{name}.svg").is_file():
        raise ValueError(f"no icon '{name}' (near: {', '.join(difflib.get_close_matches(name, names())) or 'none'})")


def svg(name):
    return (folder() / f"{name}.svg").read_bytes()
