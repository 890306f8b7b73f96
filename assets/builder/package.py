"""One build: plan the steps, run what is missing, bring the package folder in line."""

from pathlib import Path, PurePosixPath

from builder import cache, runner
from builder.errors import BuildError
from builder.jobs import Context
from builder.steps import STEPS


def plan(sources):
    context = Context(sources)
    for step in STEPS:
        for job in step.plan(context):
            for name in job.outputs:
                if name.startswith("/") or ".." in PurePosixPath(name).parts:
                    raise BuildError(f"{job.where}: {name} lies outside the package")
                if name in context.outputs:
                    raise BuildError(f"{job.where}: {name} is already made by {context.outputs[name].where}")
                context.outputs[name] = job
    return context.outputs


def files_read(jobs):
    for job in jobs:
        yield from (value for value in job.inputs if isinstance(value, Path))
        yield from files_read(job.needs())


def write(path, content):
    """Replaces the file in one step, as a running game may be reading the package."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(path.name + ".draft")
    draft.write_bytes(content)
    draft.replace(path)


def build(state):
    outputs = plan(state.sources)
    changed = {name: job for name, job in outputs.items() if not state.holds(name, job.key)}
    runner.run(changed.values())
    for name in state.last_outputs() - outputs.keys():
        (state.out / name).unlink(missing_ok=True)
    for name, job in changed.items():
        write(state.out / name, job.result(job.outputs.index(name)))
    state.save({name: job.key for name, job in outputs.items()}, set(files_read(outputs.values())))
    cache.prune()
    if changed:
        print(f"Package: {len(changed)} of {len(outputs)} files written")
