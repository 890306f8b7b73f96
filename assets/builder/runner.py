"""Runs the jobs that the cache lacks, on every core."""

import multiprocessing
import sys
from concurrent.futures import ProcessPoolExecutor

from builder import cache
from builder.errors import blame

# Workers inherit the jobs by forking and are sent an index, so a job may hold closures.
_pending = []


def _make(index):
    job = _pending[index]
    with blame(job.where):
        result = job.make()
    cache.store(job.key, [result] if isinstance(result, bytes) else result)


def _waves(jobs):
    """The missing jobs in lists, each of which needs only the lists before it."""
    missing = list({job.key: job for job in jobs if not cache.has(job.key)}.values())
    if not missing:
        return []
    earlier = _waves([needed for job in missing for needed in job.needs()])
    planned = {job.key for wave in earlier for job in wave}
    return earlier + [[job for job in missing if job.key not in planned]]


def _report(done, total):
    if sys.stdout.isatty():
        print(f"\rMaking assets: {done}/{total}", end="\n" if done == total else "", flush=True)
    elif done % 100 == 0 or done == total:
        print(f"Making assets: {done}/{total}", flush=True)


def run(jobs):
    """Afterwards every job's result() can be read."""
    waves = _waves(jobs)
    _pending[:] = [job for wave in waves for job in wave]
    if not _pending:
        return
    done = 0
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        for wave in waves:
            for _ in pool.map(_make, range(done, done + len(wave))):
                done += 1
                _report(done, len(_pending))
