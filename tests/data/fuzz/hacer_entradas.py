#!/usr/bin/env python3
"""Writes the inputs of the fuzzing regression cases that were found by hand rather than by a
fuzzer (a fuzzer's own findings are kept as it wrote them). Run it from this folder."""
import os
import struct

def simbolo_enorme(ancho=3000):
    """The example work with a point-symbol width of 3000 pixels: the point painter once made a
    ring stamp image of 190 MB for it (22 GB for 32767 pixels, one damaged byte away). With 1000
    pixels, the most it then drew, every point became a disc 1300 pixels across: seconds a redraw
    on a work of a few thousand points."""
    with open('../../../resources/Ejemplos/Levantamiento.top', 'rb') as f:
        b = bytearray(f.read())
    # the end of the view record (K = 1.0) and the first switches: points on, colour mode 1, width 4
    i = b.index(struct.pack('<d3i', 1.0, 1, 1, 4)) + 16
    b[i:i + 4] = struct.pack('<i', ancho)
    return b

def crc32c(b):
    c = 0xFFFFFFFF
    for x in b:
        c ^= x
        for _ in range(8):
            c = (c >> 1) ^ (0x82F63B78 if c & 1 else 0)
    return c ^ 0xFFFFFFFF

def fisico(l):
    return l // 1020 * 1024 + l % 1020

def empaqueta(valores, bits):
    """Values of `bits` bits each, least significant bit first."""
    n, total = 0, 0
    for k, v in enumerate(valores):
        n |= (v & ((1 << bits) - 1)) << (k * bits)
        total += bits
    return n.to_bytes((total + 7) // 8, 'little') if total else b''

def e57(escaneos):
    """An E57 file of the given scans, each a (fields, records, pose) triple: a field is
    (name, XML attributes, bits, raw values), a record count, a pose as XML. One data packet a scan."""
    logico = bytearray(48)
    partes = []
    for campos, registros, pose in escaneos:
        seccion = len(logico)
        flujos = [empaqueta(v, b) for _, _, b, v in campos]
        paquete = bytearray(6 + 2 * len(flujos))
        for k, f in enumerate(flujos):
            paquete[6 + 2 * k:8 + 2 * k] = struct.pack('<H', len(f))
        for f in flujos:
            paquete += f
        while len(paquete) % 4:
            paquete += b'\0'
        paquete[0] = 1
        paquete[2:6] = struct.pack('<HH', len(paquete) - 1, len(flujos))
        cabeza = bytearray(32)
        cabeza[0] = 1
        cabeza[8:24] = struct.pack('<QQ', 32 + len(paquete), fisico(seccion + 32))
        logico += cabeza + paquete
        prototipo = ''.join('<%s %s/>' % (nombre, atributos) for nombre, atributos, _, _ in campos)
        partes.append('<vectorChild type="Structure">%s<points type="CompressedVector" fileOffset="%d" '
                      'recordCount="%d"><prototype type="Structure">%s</prototype><codecs type="Vector"/>'
                      '</points></vectorChild>' % (pose, fisico(seccion), registros, prototipo))
    xml = ('<?xml version="1.0" encoding="UTF-8"?><e57Root type="Structure"><data3D type="Vector">%s'
           '</data3D></e57Root>' % ''.join(partes)).encode()
    xml_en = len(logico)
    logico += xml
    while len(logico) % 1020:
        logico += b'\0'
    logico[0:48] = b'ASTM-E57' + struct.pack('<IIQQQQ', 1, 0, len(logico) // 1020 * 1024, fisico(xml_en), len(xml), 1024)
    r = bytearray()
    for p in range(0, len(logico), 1020):
        pagina = bytes(logico[p:p + 1020])
        r += pagina + struct.pack('>I', crc32c(pagina))
    return r

def e57_escaneos():
    """A fuzzing seed: a scan in scaled X, Y and Z with colours and a single-precision intensity,
    posed by a quarter turn, and a scan in range and angles with an invalid-state field."""
    n = 12
    escalado = lambda a, b: 'type="ScaledInteger" minimum="%d" maximum="%d" scale="0.001" offset="%d"' % (0, 1 << 20, a + b)
    color = 'type="Integer" minimum="0" maximum="255"'
    cartesiano = [('cartesianX', escalado(1000, 0), 21, [i * 997 for i in range(n)]),
                  ('cartesianY', escalado(2000, 0), 21, [i * 1511 for i in range(n)]),
                  ('cartesianZ', escalado(100, 0), 21, [i * 31 for i in range(n)]),
                  ('colorRed', color, 8, [i * 20 for i in range(n)]),
                  ('colorGreen', color, 8, [255 - i for i in range(n)]),
                  ('colorBlue', color, 8, [7] * n),
                  ('intensity', 'type="Float" precision="single"', 32,
                   [struct.unpack('<I', struct.pack('<f', i / n))[0] for i in range(n)])]
    giro = ('<pose type="Structure"><rotation type="Structure"><w type="Float">0.7071067811865476</w>'
            '<x type="Float">0</x><y type="Float">0</y><z type="Float">0.7071067811865476</z></rotation>'
            '<translation type="Structure"><x type="Float">500</x><y type="Float">-20</y>'
            '<z type="Float">3</z></translation></pose>')
    doble = lambda v: struct.unpack('<Q', struct.pack('<d', v))[0]
    esferico = [('sphericalRange', 'type="Float"', 64, [doble(1 + i) for i in range(n)]),
                ('sphericalAzimuth', 'type="Float"', 64, [doble(0.5 * i) for i in range(n)]),
                ('sphericalElevation', 'type="Float"', 64, [doble(0.1 * i - 0.5) for i in range(n)]),
                ('sphericalInvalidState', 'type="Integer" minimum="0" maximum="2"', 2, [i % 3 for i in range(n)])]
    return e57([(cartesiano, n, giro), (esferico, n, '')])

def e57_rango_entero_completo():
    """A scan with an integer field spanning the whole 64-bit range: its width and its values were
    once worked out with a signed difference and sum that overflow."""
    doble = lambda v: struct.unpack('<Q', struct.pack('<d', v))[0]
    campos = [('cartesianX', 'type="Float"', 64, [doble(1), doble(2)]),
              ('cartesianY', 'type="Float"', 64, [doble(3), doble(4)]),
              ('cartesianZ', 'type="Float"', 64, [doble(5), doble(6)]),
              ('colorRed', 'type="Integer" minimum="-9223372036854775808" maximum="9223372036854775807"', 64,
               [(1 << 64) - 1, 1 << 63])]
    return e57([(campos, 2, '')])

def e57_registros_sin_datos():
    """A kilobyte that declared a hundred million points: coordinates whose minimum equals their
    maximum take no bits, so the declared count needed no data and was decoded before the cap."""
    cero = 'type="ScaledInteger" minimum="0" maximum="0" scale="0.001" offset="0"'
    campos = [('cartesianX', cero, 0, []), ('cartesianY', cero, 0, []), ('cartesianZ', cero, 0, [])]
    return e57([(campos, 100000000, '')])

def las14_cabecera_cortada():
    """A LAS 1.4 header that says it takes 375 bytes in a file of 240, counting no points, with
    waveform data placed inside the header: the reader reads no field past the file's end to find
    where the points would end."""
    b = bytearray(240)
    b[0:4] = b'LASF'
    b[24], b[25] = 1, 4
    struct.pack_into('<HI', b, 94, 375, 375)
    b[104] = 6
    struct.pack_into('<H', b, 105, 30)
    for k in range(3):
        struct.pack_into('<d', b, 131 + 8 * k, 0.01)
    struct.pack_into('<Q', b, 227, 100)
    return b

if __name__ == '__main__':
    os.makedirs('nube_e57', exist_ok=True)
    with open('nube_e57/escaneos.e57', 'wb') as f:
        f.write(e57_escaneos())
    with open('nube_e57/rango_entero_completo.e57', 'wb') as f:
        f.write(e57_rango_entero_completo())
    with open('nube_e57/registros_sin_datos.e57', 'wb') as f:
        f.write(e57_registros_sin_datos())
    os.makedirs('nube_las', exist_ok=True)
    with open('nube_las/cabecera_14_cortada.las', 'wb') as f:
        f.write(las14_cabecera_cortada())
    os.makedirs('obra_abrir', exist_ok=True)
    with open('obra_abrir/simbolo_enorme.top', 'wb') as f:
        f.write(simbolo_enorme())
    with open('obra_abrir/simbolo_mil.top', 'wb') as f:
        f.write(simbolo_enorme(1000))
