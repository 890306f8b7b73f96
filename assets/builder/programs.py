"""Calls the outside programs."""

import subprocess


def run(command, given=b""):
    """Gives the program's output; raises ValueError with the gist of its complaint."""
    try:
        done = subprocess.run(command, input=given, capture_output=True, check=False)
    except FileNotFoundError:
        raise ValueError(f"{command[0]} is not installed") from None
    if done.returncode != 0:
        raise ValueError(f"{command[0]} failed: " + " ".join(done.stderr.decode(errors="replace").split())[:300])
    return done.stdout
