"""Step: database/*.txt, and the stages of maps/*.map, become the tables of data.db."""

import sqlite3
from contextlib import closing
from functools import partial
from pathlib import Path

from google.protobuf import descriptor_pb2, descriptor_pool, message_factory, text_format

from builder import programs, rows, stages
from builder.errors import blame
from builder.jobs import Job

SCHEMAS = Path(__file__).resolve().parents[2] / "Classes/Protocol"
MESSAGE_COLUMN = "protoBytes"
FREE_CELL = "fields"


def compile_schemas(schemas):
    """Gives a function from a message's full name to its class."""
    described = programs.run(["protoc", "-I", str(SCHEMAS), "--include_imports", "--descriptor_set_out=/dev/stdout",
                              *map(str, schemas)])
    pool = descriptor_pool.DescriptorPool()
    for file in descriptor_pb2.FileDescriptorSet.FromString(described).file:
        pool.Add(file)
    factory = message_factory.MessageFactory(pool)

    def find(name):
        try:
            return factory.GetPrototype(pool.FindMessageTypeByName(name))
        except KeyError:
            raise ValueError(f"no message '{name}'") from None

    return find


def merge(text, message):
    try:
        text_format.Merge(text, message)
    except text_format.ParseError as error:
        raise ValueError(error) from None


def put(message, name, text):
    """Sets the field that a cell names. False when the message has no such field."""
    outer, _, inner = name.partition(".")
    field = message.DESCRIPTOR.fields_by_name.get(outer)
    if not field:
        return False
    if inner:
        return bool(field.message_type) and put(getattr(message, outer), inner, text)
    repeated = field.label == field.LABEL_REPEATED
    for item in text.split(",") if repeated else [text]:
        if field.message_type:
            values = item.split(":")
            if len(values) > len(field.message_type.fields):
                raise ValueError(f"too many values in '{item.strip()}'")
            pairs = " ".join(f"{part.name}: {each}" for part, each in zip(field.message_type.fields, values))
            merge(f"{name} {{ {pairs} }}", message)
        elif field.type == field.TYPE_STRING and not repeated:
            setattr(message, name, item.replace("\\n", "\n"))
        else:
            merge(f"{name}: {item}", message)
    return True


def fill(record, list_name, columns, cells):
    """Writes a row into its record: into a new entry of the named list first, if there is one."""
    targets = [getattr(record, list_name).add(), record] if list_name else [record]
    for name, text in cells.items():
        if name == FREE_CELL:
            merge(text, targets[0])
        elif not any(put(target, name, text) for target in targets) and name not in columns:
            raise ValueError(f"'{name}' is neither a column nor a field")


def column_values(table, row):
    return tuple(rows.value(row.cells.get(name, "")) for name in table.columns)


def plain_records(table):
    for row in table.rows:
        with blame(row.where):
            if unknown := row.cells.keys() - set(table.columns):
                raise ValueError(f"'{min(unknown)}' is not a column")
        yield row.where, column_values(table, row)


def message_records(table, find):
    name, _, list_name = table.message.partition(" ")
    with blame(table.where):
        kind = find(name)
        if list_name and list_name not in kind.DESCRIPTOR.fields_by_name:
            raise ValueError(f"{name} has no field '{list_name}'")
    records = {}
    for index, row in enumerate(table.rows):
        values = column_values(table, row)
        # A row that could only overwrite its twin stays apart, so that the key reports it.
        identity = values if list_name or FREE_CELL in row.cells else index
        record = records.setdefault(identity, (row.where, values, kind()))[2]
        with blame(row.where):
            fill(record, list_name, table.columns, row.cells)
    return [(where, (*values, record.SerializeToString())) for where, values, record in records.values()]


def column_type(values):
    # The game binds its parameters as text, which matches a number only in a column declared as one.
    kinds = {type(value) for value in values}
    return "TEXT" if str in kinds else "REAL" if float in kinds else "INTEGER"


def write_table(database, table, find):
    records = message_records(table, find) if table.message else list(plain_records(table))
    parts = [f'"{name}" {column_type(values[index] for _, values in records)}' for index, name in enumerate(table.columns)]
    parts += [f"{MESSAGE_COLUMN} BLOB"] if table.message else []
    marks = ", ".join("?" * len(parts))
    parts += [f"UNIQUE ({', '.join(table.key)})"] if table.key else []
    execute(database, table.where, f"CREATE TABLE {table.name} ({', '.join(parts)})")
    for where, values in records:
        execute(database, where, f"INSERT INTO {table.name} VALUES ({marks})", values)


def execute(database, where, sql, values=()):
    with blame(where):
        try:
            database.execute(sql, values)
        except sqlite3.Error as error:
            raise ValueError(error) from None


def make(folder, sources, maps, schemas):
    find = compile_schemas(schemas)
    with closing(sqlite3.connect(":memory:")) as database:
        for table in [*map(rows.read, sources), *(stages.tables(folder, maps) if maps else [])]:
            write_table(database, table, find)
        database.commit()
        return database.serialize()


def plan(context):
    sources = context.find("database/*.txt")
    if sources:
        schemas = sorted(SCHEMAS.glob("*.proto"))
        maps = context.find("maps/*.map")
        inputs = [[path.name for path in sources], *sources, *maps, *schemas]
        yield Job(["data.db"], inputs, partial(make, context.sources, sources, maps, schemas), "assets/database")
