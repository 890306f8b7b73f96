"""Step: resource_list.json, which tells the game whether a name is a file or a frame, and of which sheet."""

import json

from builder.jobs import constant


def plan(context):
    files = {name: str(index) for index, name in enumerate(sorted(context.outputs))}
    frames = dict(sorted(context.frames.items()))
    table = {
        "file_name": list(files),
        "file_index": list(files.values()),
        "texture_name": list(frames),
        "texture_plist": [files[sheet + ".plist"] for sheet in frames.values()],
        "texture_image": [files[sheet + ".png"] for sheet in frames.values()],
    }
    yield constant("resource_list.json", json.dumps(table, indent=0).encode())
