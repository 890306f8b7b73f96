"""Step: layouts/**/<name>.xml is copied to ccbi/<name>.ccbi, if it is well-formed. Each line of a .variants file,
"name : base parameter=value ...", becomes a layout that extends its base."""

from xml.etree import ElementTree
from xml.parsers import expat

from builder import statements
from builder.errors import BuildError
from builder.jobs import constant, place


def copy(path):
    content = path.read_bytes()
    try:
        expat.ParserCreate().Parse(content, True)
    except expat.ExpatError as error:
        raise BuildError(f"{place(path, error.lineno)}: {expat.ErrorString(error.code)}") from None
    return constant(f"ccbi/{path.stem}.ccbi", content, place(path))


def variant(statement):
    if len(statement.body) != 1:
        raise BuildError(f"{statement.where}: expected 'name : base parameter=value ...'")
    base = statement.body[0]
    root = ElementTree.Element("Layout", {"file": base.words[0], **base.options})
    return constant(f"ccbi/{statement.head.words[0]}.ccbi", ElementTree.tostring(root), statement.where)


def plan(context):
    yield from map(copy, context.find("layouts/**/*.xml"))
    for path in context.find("layouts/**/*.variants"):
        yield from map(variant, statements.read(path))
