"""Brings a build folder's resources up to date."""

import contextlib
import fcntl
import json

from . import cache
from .errors import TOOL_FOLDER

# Records the state of the sources at the last build, and the key of every file that it wrote.
MANIFEST = "resources.manifest"


def build(root, out):
    out.mkdir(parents=True, exist_ok=True)
    with open(out / (MANIFEST + ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        manifest, stamp = _read_manifest(out), _stamp(root)
        present = {path: key for path, key in manifest["files"].items() if (out / path).exists()}
        if manifest["stamp"] != stamp or present != manifest["files"]:
            _write_manifest(out, stamp, _update(root, out, present))
            cache.prune()


def _update(root, out, present):
    # Imported late: a build with nothing to do need not load the drawing libraries.
    from . import jobs, sources

    products = sources.combine(jobs.read_sources(root))
    wanted = {path: jobs.key_of(product) for product in products for path in product.outputs()}
    current = {path for path, key in wanted.items() if present.get(path) == key}
    for path in present.keys() - wanted.keys():
        _remove(out, path)
    # Should this build stop half-way, the next one knows which files may exist and trusts only the untouched ones.
    _write_manifest(out, None, {path: key if path in current else None for path, key in wanted.items()})
    jobs.install([product for product in products if not current.issuperset(product.outputs())], out)
    return wanted


def _remove(out, path):
    (out / path).unlink()
    with contextlib.suppress(OSError):
        for folder in (out / path).relative_to(out).parents[:-1]:
            (out / folder).rmdir()


def _stamp(root):
    files = sorted(
        path for folder in (root, TOOL_FOLDER) for path in folder.rglob("*") if path.suffix in (".py", ".layout")
    )
    return cache.digest([(str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in files])


def _read_manifest(out):
    try:
        return json.loads((out / MANIFEST).read_bytes())
    except (OSError, ValueError):
        return {"stamp": None, "files": {}}


def _write_manifest(out, stamp, files):
    cache.write_atomically(out / MANIFEST, json.dumps({"stamp": stamp, "files": files}, indent=0).encode())
