"""What a source declares: something that becomes one or more files of the tree."""

from .errors import error_at

# The products of the source that is being read.
declared = []


def declare(product):
    declared.append(product)
    return product


class Product:
    """Subclasses are dataclasses with a `path` and an `origin`.

    Their repr is their key in the cache, so it holds all that their files depend on, and not the origin.
    """

    def outputs(self):
        """The paths of the files."""
        return [self.path]

    def pictures(self):
        """The pictures that go into the files, by name."""
        return {}

    def merge(self, other):
        """Takes in a product that another source declared for the same path."""
        raise error_at(other.origin, f"{self.path} is already declared at {self.origin}")

    def make(self):
        """The contents of the files, in the order of `outputs`."""
        raise NotImplementedError


def merge_named(ours, theirs, what):
    """Adds to a dictionary of things that have an origin. A name may come twice only for the same thing."""
    for name, thing in theirs.items():
        if name in ours and repr(ours[name]) != repr(thing):
            raise error_at(thing.origin, f"{what} '{name}' is already declared at {ours[name].origin}")
        ours.setdefault(name, thing)
