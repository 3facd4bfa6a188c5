"""Faults in a source, told the way a compiler tells them."""

import difflib
import sys
from pathlib import Path

TOOL_FOLDER = Path(__file__).resolve().parents[1]


class SourceError(Exception):
    """One or more lines of the form "file:line: error: what"."""


def error_at(origin, message):
    return SourceError(f"{origin}: error: {message}")


def raise_all(errors):
    if errors:
        raise SourceError("\n".join(map(str, errors)))


def suggestion(word, known):
    """The tail of a message that names the closest of the known words, when one is close."""
    close = difflib.get_close_matches(word, list(known), n=1)
    return f"; did you mean '{close[0]}'?" if close else ""


def caller_origin():
    """The file and line of the source that called into the tool or the kit."""
    frame = sys._getframe(1)
    while frame.f_back and frame.f_code.co_filename.startswith(str(TOOL_FOLDER)):
        frame = frame.f_back
    return f"{frame.f_code.co_filename}:{frame.f_lineno}"
