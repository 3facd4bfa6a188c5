"""Simplified characters to traditional ones and back, by OpenCC."""

import ctypes
import ctypes.util
import functools


@functools.cache
def _library():
    library = ctypes.CDLL(ctypes.util.find_library("opencc"))
    library.opencc_open.restype = library.opencc_convert_utf8.restype = ctypes.c_void_p
    return library


@functools.cache
def _converter(configuration):
    return ctypes.c_void_p(_library().opencc_open(configuration))


@functools.cache
def traditional(words):
    return _convert(b"s2tw.json", words)


@functools.cache
def is_traditional(words):
    """Whether the words have characters that are written otherwise in simplified Chinese."""
    return _convert(b"t2s.json", words) != words


def _convert(configuration, words):
    library, converter = _library(), _converter(configuration)
    data = words.encode()
    result = ctypes.c_void_p(library.opencc_convert_utf8(converter, data, ctypes.c_size_t(len(data))))
    try:
        return ctypes.string_at(result).decode()
    finally:
        library.opencc_convert_utf8_free(result)
