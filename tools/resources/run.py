#!/usr/bin/python3
"""Builds the game's resources from resources/, and shows them. See docs/resources.md."""

import argparse
import os
import sys
from pathlib import Path

# The work is spread over processes already; a thread pool in each would only make them fight.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

from resbuild.build import build
from resbuild.errors import SourceError, error_at, suggestion


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=Path(__file__).resolve().parents[2] / "resources")
    commands = parser.add_subparsers(dest="command", required=True)

    command = commands.add_parser("build", help="bring the res_land tree in a folder up to date")
    command.add_argument("out", type=Path)

    command = commands.add_parser("pictures", help="draw a contact sheet of the pictures of a folder or source file")
    command.add_argument("source", type=Path)
    command.add_argument("png", type=Path)
    command.add_argument("--match", default="", help="only the names that this regular expression finds")
    command.add_argument("--cell", type=int, default=320, help="larger pictures are shrunk to this size")

    command = commands.add_parser("layout", help="draw a layout, each node inside the one it is indented under")
    command.add_argument("source", type=Path)
    command.add_argument("png", type=Path)
    command.add_argument("--hide", default="", help="leave out the nodes that this regular expression finds")

    command = commands.add_parser("animation", help="draw frames of the armatures of a folder or source file")
    command.add_argument("source", type=Path)
    command.add_argument("png", type=Path)
    command.add_argument("--match", default="", help="only the armatures that this regular expression finds")
    command.add_argument("--frames", type=int, default=6)
    return parser.parse_args()


def require(path, folder):
    """Stops at a path that is not there, or not a folder where one is needed, with one line that says so."""
    if folder and path.is_dir() or not folder and path.exists():
        return
    kind = "folder" if folder else "file or folder"
    known = [entry.name for entry in path.parent.iterdir()] if path.parent.is_dir() else []
    raise error_at(path, f"no such {kind}{suggestion(path.name, known)}")


def main():
    arguments = parse_arguments()
    try:
        # A build from a wrong folder would find nothing declared, and remove everything that it built before.
        require(arguments.sources, folder=True)
        if arguments.command != "build":
            require(arguments.source, folder=False)
        if arguments.command == "build":
            build(arguments.sources.resolve(), arguments.out.resolve())
        else:
            from resbuild import preview

            getattr(preview, arguments.command)(arguments)
    except SourceError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
