#!/usr/bin/env python3
"""Parses translation units, each on its own, inside a few long-lived processes through libclang.

    scripts/parse-alone.py LIBCLANG JOBS "FLAGS" FILE...

Prints "FAILED <file>" and the file's errors for every file that does not compile, and exits 1
when any did. scripts/check-headers uses it: starting the compiler once per header costs more
than parsing most headers, so each worker loads the compiler library once and parses one file
after another, every file in a translation unit of its own.
"""
import ctypes
import multiprocessing
import shlex
import sys

_lib = None
_index = None
_argv = None
_argc = 0

SEVERITY_ERROR = 3
# Location, severity, option name and category, as the compiler prints them.
FORMAT_OPTIONS = 0x1 | 0x2 | 0x4 | 0x8


class CXString(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("flags", ctypes.c_uint)]


def _start(library, flags):
    global _lib, _index, _argv, _argc
    _lib = ctypes.CDLL(library)
    _lib.clang_createIndex.restype = ctypes.c_void_p
    _lib.clang_createIndex.argtypes = [ctypes.c_int, ctypes.c_int]
    _lib.clang_parseTranslationUnit2.restype = ctypes.c_int
    _lib.clang_parseTranslationUnit2.argtypes = [
        ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER(ctypes.c_char_p), ctypes.c_int,
        ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint, ctypes.POINTER(ctypes.c_void_p)]
    _lib.clang_getNumDiagnostics.restype = ctypes.c_uint
    _lib.clang_getNumDiagnostics.argtypes = [ctypes.c_void_p]
    _lib.clang_getDiagnostic.restype = ctypes.c_void_p
    _lib.clang_getDiagnostic.argtypes = [ctypes.c_void_p, ctypes.c_uint]
    _lib.clang_getDiagnosticSeverity.restype = ctypes.c_int
    _lib.clang_getDiagnosticSeverity.argtypes = [ctypes.c_void_p]
    _lib.clang_formatDiagnostic.restype = CXString
    _lib.clang_formatDiagnostic.argtypes = [ctypes.c_void_p, ctypes.c_uint]
    _lib.clang_getCString.restype = ctypes.c_char_p
    _lib.clang_getCString.argtypes = [CXString]
    _lib.clang_disposeString.argtypes = [CXString]
    _lib.clang_disposeDiagnostic.argtypes = [ctypes.c_void_p]
    _lib.clang_disposeTranslationUnit.argtypes = [ctypes.c_void_p]
    _index = _lib.clang_createIndex(0, 0)
    words = [w.encode() for w in flags]
    _argv = (ctypes.c_char_p * len(words))(*words)
    _argc = len(words)


def _parse(path):
    unit = ctypes.c_void_p()
    failure = _lib.clang_parseTranslationUnit2(_index, path.encode(), _argv, _argc, None, 0, 0,
                                               ctypes.byref(unit))
    if failure:
        return path, ["the compiler library could not parse the file (error %d)" % failure]
    errors = []
    for i in range(_lib.clang_getNumDiagnostics(unit)):
        diagnostic = _lib.clang_getDiagnostic(unit, i)
        if _lib.clang_getDiagnosticSeverity(diagnostic) >= SEVERITY_ERROR:
            text = _lib.clang_formatDiagnostic(diagnostic, FORMAT_OPTIONS)
            errors.append(_lib.clang_getCString(text).decode(errors="replace"))
            _lib.clang_disposeString(text)
        _lib.clang_disposeDiagnostic(diagnostic)
    _lib.clang_disposeTranslationUnit(unit)
    return path, errors


def main():
    if len(sys.argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    library, jobs, flags, files = sys.argv[1], int(sys.argv[2]), shlex.split(sys.argv[3]), sys.argv[4:]
    failed = 0
    with multiprocessing.Pool(max(1, jobs), initializer=_start, initargs=(library, flags)) as pool:
        for path, errors in pool.imap_unordered(_parse, files, chunksize=4):
            if errors:
                failed += 1
                print("FAILED %s\n%s" % (path, "\n".join(errors)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
