"""Simplified characters to traditional ones, by OpenCC."""

import ctypes
import ctypes.util
import functools


@functools.cache
def _converter():
    library = ctypes.CDLL(ctypes.util.find_library("opencc"))
    library.opencc_open.restype = library.opencc_convert_utf8.restype = ctypes.c_void_p
    return library, ctypes.c_void_p(library.opencc_open(b"s2tw.json"))


@functools.cache
def traditional(words):
    library, converter = _converter()
    data = words.encode()
    result = ctypes.c_void_p(library.opencc_convert_utf8(converter, data, ctypes.c_size_t(len(data))))
    try:
        return ctypes.string_at(result).decode()
    finally:
        library.opencc_convert_utf8_free(result)
