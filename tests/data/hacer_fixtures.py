#!/usr/bin/env python3
"""Writes the small native-file fixtures of the tests, byte by byte, independently of the
program's own writer. Run it from this folder: python3 hacer_fixtures.py"""
import struct

def S(t):
    b = t.encode('cp1252')
    return struct.pack('<H', len(b)) + b

def arr(elems, fmt=None):
    """Array descriptor and elements; None = never sized."""
    if elems is None:
        return struct.pack('<H', 0)
    out = struct.pack('<Hii', 1, len(elems), 0)
    for e in elems:
        out += struct.pack('<' + fmt, e) if fmt else e
    return out

def puntos(n, num, x, y, z, cod, txt, capa):
    return (struct.pack('<i', n) + arr([S(s) for s in num] if num is not None else None) +
            arr(x, 'd') + arr(y, 'd') + arr(z, 'd') +
            arr([S(s) for s in cod] if cod is not None else None) +
            arr([S(s) for s in txt] if txt is not None else None) + arr(capa, 'h'))

def triangulos(n, t1, t2, t3, extra=0):
    return struct.pack('<i', n) + arr(t1, 'i') + arr(t2, 'i') + arr(t3, 'i') + struct.pack('<i', extra)

def poli(verts, color, capa):
    return struct.pack('<i', len(verts) - 1) + arr(verts, 'i') + struct.pack('<ii', color, capa)

def texto(t, capa, nums, color, fuente, estilo, curvado, ax, ay):
    return (S(t) + struct.pack('<h', capa) + struct.pack('<8d', *nums) + bytes(range(1, 9)) +
            struct.pack('<i', color) + S(fuente) + S(estilo) + b'\xAA\xBB' +
            struct.pack('<hdd', curvado, ax, ay))

def capa(nombre, activa, color, tipo, grosor):
    return S(nombre) + struct.pack('<hihf', activa, color, tipo, grosor)

def ajustes():
    return struct.pack('<iidd3h4ih', 48383, 12631232, 5.0, 1.0, 1, 2, 3, 4, 5, 6, 7, 0)

def visualizacion():
    vista = struct.pack('<9dh6did', 100, 0, 50, 0, 10, 1, 100, 50, 9, -1, 0, 0, 0.5, 800, 600, 1, 0, 1.0)
    entidades = struct.pack('<18i', *range(1, 19))
    terreno = struct.pack('<iiddiiiihiiii', 1, 1, 1.0, 5.0, 255, 48383, 12631232, 1, 2, 0, 0, 0, 1)
    reja = struct.pack('<dd5ih5i', 10, 20, 0, 0, 0, 1, 0, 7, 0, 0, 0, 0, 0)
    reservado = bytes(range(56))
    out = vista + entidades + struct.pack('<i', 1) + terreno + reja + reservado
    assert len(out) == 382
    return out

def perfil():
    return struct.pack('<i', 0) + S('') + struct.pack('<5d', 0, 0, 0, 0, 0) + S('') + struct.pack('<6d', *([0] * 6))

def dibujo_vacio():
    out = (S('') + S('') + perfil() + puntos(0, None, None, None, None, None, None, None) +
           triangulos(0, None, None, None) + struct.pack('<i', 0) + arr(None) +
           struct.pack('<i', 0) + arr(None) + struct.pack('<ii', 0, 0) + arr(None) +
           struct.pack('<i', 0) + struct.pack('<48x') + arr(None) + bytes(382) + S(''))
    assert len(out) == 592
    return out

def dibujo_planta():
    return (S('PLANTA') + S('Dibujo_1') + perfil() +
            puntos(2, ['', 'P1', 'P2'], [0, 100.5, 200.25], [0, 50, 60], [0, 10, 11],
                   ['', 'BORDE', ''], ['', '', 'Año'], [0, 1, 1]) +
            triangulos(-1, [0], [0], [0], 7) +
            struct.pack('<i', 1) + arr([poli([0], 0, 0), poli([0, 1, 2], 255, 1)]) +
            struct.pack('<i', 1) + arr([texto('', 0, [0] * 8, 0, '', '', 0, 0, 0),
                                        texto('Cota 12', 1, [1, 2, 0, 0, 0, 0, 100, 2.5], 0,
                                              'Arial', '', 0, 1.5, 2.5)]) +
            struct.pack('<ii', 1, 1) + arr([capa('', 0, 0, 0, 0), capa('Puntos', -1, 65535, 0, 1.0)]) +
            struct.pack('<i', 0) + ajustes() + arr([struct.pack('<i', 0) + arr(None) + struct.pack('<ih', 0, 0)]) +
            visualizacion() + S('1' + ' ' * 29))

def minimo():
    cab = b'Quiloma 1.2.600' + struct.pack('<iiHii', 1, 1, 1, 2, 0)
    assert len(cab) == 33
    return cab + dibujo_vacio() + dibujo_planta()

def antiguo():
    return (b'Quiloma 1.2.120' + S('viejo') +
            puntos(3, ['', '1', '2', '3'], [0, 1, 2, 3], [0, 4, 5, 6], [0, 7, 8, 9], ['', '', '', ''],
                   ['', '', '', ''], [0, 1, 1, 1]) +
            triangulos(0, [1], [2], [3]) +
            struct.pack('<i', 1) + arr([poli([0], 0, 0), poli([0, 1, 2, 3], 0, 1)]) +
            struct.pack('<ii', 1, 1) + arr([capa('', 0, 0, 0, 0), capa('Puntos', -1, 65535, 0, 1.0)]) +
            struct.pack('<i', 0) + ajustes() + arr(None) +
            struct.pack('<6d', 10, 20, 0.5, 1, 9, 7) +
            struct.pack('<8h', 0, 1, 0, 0, 0, 1, -1, 0))

if __name__ == '__main__':
    for nombre, datos in (('minimo.top', minimo()), ('antiguo_120.top', antiguo())):
        with open(nombre, 'wb') as f:
            f.write(datos)
