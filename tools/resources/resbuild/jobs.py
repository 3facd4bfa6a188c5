"""The build's work, spread over the processors: reading sources, drawing pictures, making files."""

import functools
import inspect
import os
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import atlas, cache, packing, raster, sources
from .errors import SourceError, raise_all


def read_sources(root, files=None):
    """The products of some sources, or of all."""
    read = functools.partial(sources.read, root, sources.shared_key(root))
    return [product for products in _in_parallel(read, files or sources.find(root)) for product in products]


def draw(pictures):
    """Puts the pictures into the cache."""
    missing = {picture.key: picture for picture in pictures if not cache.contains(picture.key)}
    _in_parallel(_draw, sorted(missing.values(), key=lambda picture: -picture.width * picture.height))


def key_of(product):
    return cache.digest(_maker_key(type(product)), product)


def install(products, out):
    """Writes the files of the products under `out`."""
    draw(picture for product in products for picture in product.pictures().values())
    _in_parallel(functools.partial(_install, out), products)


@functools.cache
def _maker_key(product_type):
    """Stands for the code that makes a product's files."""
    modules = (inspect.getmodule(product_type), atlas, packing, raster)
    return cache.digest([Path(module.__file__).read_bytes() for module in modules])


def _draw(picture):
    picture.png()


def _install(out, product):
    for path, data in zip(product.outputs(), cache.remember(key_of(product), product.make)):
        cache.write_atomically(out / path, data)


def _attempt(function, item):
    try:
        return function(item)
    except SourceError as error:
        return error


def _in_parallel(function, items):
    """The results in order. Every item is tried, so that one run reports all the faults."""
    if not items:
        return []
    with ProcessPoolExecutor(min(len(items), len(os.sched_getaffinity(0)))) as pool:
        results = list(pool.map(functools.partial(_attempt, function), items))
    raise_all([result for result in results if isinstance(result, SourceError)])
    return results
