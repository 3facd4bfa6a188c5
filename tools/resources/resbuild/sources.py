"""Reads the sources: Python modules and layouts, in folders under resources/.

A module whose name starts with "_" is a helper. It declares nothing; other modules import it, and the layouts of
its folder see its names.
"""

import importlib
import sys
import traceback
import types

from . import cache, product, twins
from .errors import TOOL_FOLDER, SourceError, error_at, raise_all
from .layout_reader import read_layout
from .layouts import Catalog, Layout

PACKAGE = "resources"


def find(root):
    return sorted(path for path in root.rglob("[!_.]*") if path.suffix in (".py", ".layout"))


def shared_key(root):
    """Stands for all that any source may run or include besides its own text."""
    files = sorted([*TOOL_FOLDER.rglob("*.py"), *root.rglob("_*.py"), *root.rglob("*.nodes")])
    return cache.digest([path.read_bytes() for path in files])


def read(root, shared, path):
    """The products that one source declares."""
    return cache.remember(cache.digest(shared, str(path), path.read_bytes()), lambda: _run(root, path))


def combine(products):
    """One product for each path, with the layouts expanded."""
    merged, errors = {}, []
    for one in products:
        try:
            if (first := merged.setdefault((type(one), one.path), one)) is not one:
                first.merge(one)
        except SourceError as error:
            errors.append(error)
    combined = list(merged.values())

    catalog, owners = Catalog(combined), {}
    for one in combined:
        try:
            for path in one.outputs():
                if owners.setdefault(path, one) is not one:
                    raise error_at(one.origin, f"{path} is already declared at {owners[path].origin}")
            if isinstance(one, Layout):
                one.expand(catalog)
        except SourceError as error:
            errors.append(error)
    errors += twins.check(combined)
    raise_all(errors)
    return combined


def _run(root, path):
    if PACKAGE not in sys.modules:
        sys.modules[PACKAGE] = types.ModuleType(PACKAGE)
        sys.modules[PACKAGE].__path__ = [str(root)]
    package = ".".join((PACKAGE, *path.parent.relative_to(root).parts))
    product.declared.clear()
    try:
        if path.suffix == ".layout":
            read_layout(path, _layout_names(package, path.parent))
        else:
            code = compile(path.read_bytes(), str(path), "exec")
            exec(code, {"__name__": f"{package}.{path.stem}", "__package__": package, "__file__": str(path)})
    except SourceError:
        raise
    except SyntaxError as error:
        raise error_at(f"{error.filename}:{error.lineno}", error.msg) from None
    except Exception as error:  # A source may raise anything.
        frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename.startswith(str(root))]
        origin = f"{frames[-1].filename}:{frames[-1].lineno}" if frames else f"{path}:1"
        raise error_at(origin, f"{type(error).__name__}: {error}") from None
    return list(product.declared)


def _layout_names(package, folder):
    modules = ["kit", *(f"{package}.{helper.stem}" for helper in sorted(folder.glob("_*.py")))]
    return {name: value for module in modules for name, value in vars(importlib.import_module(module)).items()}
