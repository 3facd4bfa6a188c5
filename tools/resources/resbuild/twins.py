"""Every picture with writing that a traditional reader would see otherwise has a twin for traditional readers: writing
in other characters, or in characters that the traditional face shapes otherwise.

A frame or file `x.png` or `x_j.png` has `x_f.png`; an armature `x` or `x_j` has `x_f`. A twin that the code finds
under another name, in another pack, is named by `twin_of` in the source that declares it.
"""

import re
from dataclasses import dataclass, field

from .errors import caller_origin, error_at
from .pictures import LoosePicture, Pack, traditional_name
from .product import Product, declare
from .skeletons import Skeleton

_TWIN_SUFFIX = "_f"


def twin_of(name, twin):
    """Says that the picture `name` has its traditional twin at `twin`, as a pack of another language holds it."""
    declare(TwinNames(f"twins:{name}", {name: twin}, caller_origin()))


@dataclass
class TwinNames(Product):
    path: str
    twins: dict
    origin: str = field(repr=False)

    def outputs(self):
        return []

    def merge(self, other):
        self.twins.update(other.twins)

    def make(self):
        return []


def has_simplified_writing(picture):
    """Whether any writing of the picture changes in traditional characters, or is lettered in the simplified face
    with a character that the traditional face shapes otherwise."""
    from kit.script import traditional  # Late: the kit itself offers `twin_of`.
    from kit.writing import faces_differ

    runs = re.findall(r"[\u3400-\u9fff]+", picture.svg)
    if any(traditional(run) != run for run in runs):
        return True
    return "CJK SC" in picture.svg and any(faces_differ(character) for run in runs for character in run)


def check(products):
    """The errors, one for each picture or armature that lacks its twin."""
    named = {}
    for product in products:
        if isinstance(product, Pack):
            for name, picture in product.frames.items():
                named[name] = picture
        elif isinstance(product, LoosePicture):
            named[product.path] = product.picture
    declared = {}
    for product in products:
        if isinstance(product, TwinNames):
            declared.update(product.twins)

    errors = []
    for name, picture in named.items():
        if _is_twin(name) or not has_simplified_writing(picture):
            continue
        twin = declared.get(name, traditional_name(name))
        if twin not in named:
            errors.append(error_at(picture.origin, f"'{name}' has writing, but no twin '{twin}' in traditional characters"))
    armatures = {name: rig for product in products if isinstance(product, Skeleton) for name, rig in product.armatures.items()}
    for name, rig in armatures.items():
        if _is_twin(name):
            continue
        writing = any(has_simplified_writing(display) for bone in rig.bones.values() for display in bone.displays)
        if writing and (twin := name.removesuffix("_j") + _TWIN_SUFFIX) not in armatures:
            errors.append(error_at(rig.origin, f"armature '{name}' has writing, but no twin '{twin}'"))
    return errors


def _is_twin(name):
    return name.rsplit(".", 1)[0].endswith(_TWIN_SUFFIX)
