"""Simplified characters to traditional ones and back, by OpenCC."""

import ctypes
import ctypes.util
import functools
import re

# A word spaced out character by character, as 「注 册」 on a button.
_SPACED = re.compile(r"[\u3400-\u9fff](?: [\u3400-\u9fff])+")
# Words that the conversion leaves as the mainland writes them, but that readers in Taiwan and Hong Kong write
# otherwise: there 登錄 is to register, and one logs in with 登入.
_THEIR_WORDS = {"登錄": "登入"}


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
    """The words as Taiwan writes them; a spaced-out word is converted as the one word that it is."""
    parts, start = [], 0
    for spaced in _SPACED.finditer(words):
        parts.append(_convert(b"s2tw.json", words[start : spaced.start()]))
        joined = _convert(b"s2tw.json", spaced[0].replace(" ", ""))
        parts.append(" ".join(joined) if len(joined) == len(spaced[0]) // 2 + 1 else _convert(b"s2tw.json", spaced[0]))
        start = spaced.end()
    converted = "".join(parts) + _convert(b"s2tw.json", words[start:])
    for word, theirs in _THEIR_WORDS.items():
        converted = converted.replace(word, theirs)
    return converted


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
