#!/usr/bin/env python3
"""Writes the inputs of the fuzzing regression cases that were found by hand rather than by a
fuzzer (a fuzzer's own findings are kept as it wrote them). Run it from this folder."""
import os
import struct

def simbolo_enorme():
    """The example work with a point-symbol width of 3000 pixels: the point painter once made a
    ring stamp image of 190 MB for it (22 GB for 32767 pixels, one damaged byte away)."""
    with open('../../../resources/Ejemplos/Levantamiento.top', 'rb') as f:
        b = bytearray(f.read())
    # the end of the view record (K = 1.0) and the first switches: points on, colour mode 1, width 4
    i = b.index(struct.pack('<d3i', 1.0, 1, 1, 4)) + 16
    b[i:i + 4] = struct.pack('<i', 3000)
    return b

if __name__ == '__main__':
    os.makedirs('obra_abrir', exist_ok=True)
    with open('obra_abrir/simbolo_enorme.top', 'wb') as f:
        f.write(simbolo_enorme())
