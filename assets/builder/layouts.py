"""Step: layouts/**/<name>.xml is copied to ccbi/<name>.ccbi, if it is well-formed."""

from xml.parsers import expat

from builder.errors import BuildError
from builder.jobs import constant, place


def plan(context):
    for path in context.find("layouts/**/*.xml"):
        content = path.read_bytes()
        try:
            expat.ParserCreate().Parse(content, True)
        except expat.ExpatError as error:
            raise BuildError(f"{place(path, error.lineno)}: {expat.ErrorString(error.code)}") from None
        yield constant(f"ccbi/{path.stem}.ccbi", content, place(path))
