"""A content-addressed store that all build folders and checkouts of one user share."""

import hashlib
import os
import pickle
import tempfile
import time
from pathlib import Path

DAY = 24 * 60 * 60
KEEP_UNUSED_DAYS = 30


def digest(*parts):
    """A key for values whose repr says all about them."""
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:40]


def write_atomically(path, data):
    """Readers, and other builds that write the same file, see all of it or none."""
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


def _folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "landlord-resources"


def _path(key):
    return _folder() / key[:2] / key[2:]


def contains(key):
    return _path(key).exists()


def remember(key, make):
    """The value stored under the key; `make` is called for it when there is none."""
    path = _path(key)
    try:
        value = pickle.loads(path.read_bytes())
        os.utime(path)
        return value
    except (OSError, EOFError, pickle.UnpicklingError):
        pass
    value = make()
    write_atomically(path, pickle.dumps(value))
    return value


def prune():
    """Drops what no build has used for a long time. Looks at most once a day."""
    marker, now = _folder() / "pruned", time.time()
    if marker.exists() and now - marker.stat().st_mtime < DAY:
        return
    write_atomically(marker, b"")
    for path in _folder().glob("*/[!.]*"):
        try:
            if now - path.stat().st_mtime > KEEP_UNUSED_DAYS * DAY:
                path.unlink()
        except FileNotFoundError:
            pass  # Another build is pruning too.
