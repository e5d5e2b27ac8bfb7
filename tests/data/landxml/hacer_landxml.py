#!/usr/bin/env python3
"""Writes the small LandXML alignment fixtures of the tests. Each alignment is laid out here from
its elements (straights, arcs and clothoids, with the clothoids integrated numerically), and the
file lists every element's Start, End, PI and Center as other programs write them (northing
first, LF line ends, attributes in their own order). Run it from this folder:
python3 hacer_landxml.py"""
import math

X0, Y0 = 452000.0, 4539000.0


def gl(f, a, b, n):
    """Integral of f over [a, b]: five-point Gauss-Legendre on n pieces."""
    xs = (0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640)
    ws = (0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891, 0.2369268850561891)
    h = (b - a) / n
    s = 0.0
    for i in range(n):
        m = a + (i + 0.5) * h
        for x, w in zip(xs, ws):
            s += w * h / 2 * f(m + x * h / 2)
    return s


def corte(p, t, q, u):
    """Where the line through p with heading t meets the line through q with heading u."""
    dx, dy = math.cos(t), math.sin(t)
    ex, ey = math.cos(u), math.sin(u)
    d = dx * ey - dy * ex
    if d == 0:
        return p
    k = ((q[0] - p[0]) * ey - (q[1] - p[1]) * ex) / d
    return (p[0] + dx * k, p[1] + dy * k)


def traza(x, y, t, elementos, quiebros=()):
    """The elements from (x, y) with heading t (radians, counter-clockwise from east); each element
    after the first turned by the kink and moved by the gap (dx, dy) that `quiebros` gives it."""
    out = []
    for n, e in enumerate(elementos):
        if n > 0 and quiebros:
            k, gx, gy = quiebros[(n - 1) % len(quiebros)]
            t += k
            x += gx
            y += gy
        if e[0] == 'L':
            L = e[1]
            x1, y1 = x + L * math.cos(t), y + L * math.sin(t)
            out.append(dict(tipo='Line', ini=(x, y), fin=(x1, y1), L=L))
            x, y = x1, y1
        elif e[0] == 'C':
            _, R, L, s = e
            cx, cy = x - s * R * math.sin(t), y + s * R * math.cos(t)
            t1 = t + s * L / R
            x1, y1 = cx + s * R * math.sin(t1), cy - s * R * math.cos(t1)
            out.append(dict(tipo='Curve', ini=(x, y), fin=(x1, y1), centro=(cx, cy),
                            pi=corte((x, y), t, (x1, y1), t1) if L < math.pi * R else None, R=R, L=L, s=s))
            x, y, t = x1, y1, t1
        else:
            _, L, R0, R1, s = e
            k0 = s / R0 if R0 else 0.0
            k1 = s / R1 if R1 else 0.0
            th = lambda u: t + k0 * u + (k1 - k0) * u * u / (2 * L)
            x1 = x + gl(lambda u: math.cos(th(u)), 0, L, 200)
            y1 = y + gl(lambda u: math.sin(th(u)), 0, L, 200)
            t1 = th(L)
            out.append(dict(tipo='Spiral', ini=(x, y), fin=(x1, y1), pi=corte((x, y), t, (x1, y1), t1), L=L, R0=R0, R1=R1, s=s))
            x, y, t = x1, y1, t1
    return out


DEC = 10


def nx(p, dec=None):
    dec = DEC if dec is None else dec
    return '%.*f %.*f' % (dec, p[1], dec, p[0])


def radio(r):
    return 'INF' if not r else repr(r)


def alineacion(nombre, sta, elementos, x=X0, y=Y0, t=0.3, quiebros=(), decimales=None):
    """`decimales` gives some elements (by their place in the list) decimals of their own."""
    el = traza(x, y, t, elementos, quiebros)
    largo = sum(e['L'] for e in el)
    s = '<Alignment name="%s" length="%r" staStart="%r">\n<CoordGeom>\n' % (nombre, largo, sta)
    for n, e in enumerate(el):
        d = (decimales or {}).get(n)
        if e['tipo'] == 'Line':
            s += '<Line length="%r">\n<Start>%s</Start>\n<End>%s</End>\n</Line>\n' % (e['L'], nx(e['ini'], d), nx(e['fin'], d))
        elif e['tipo'] == 'Curve':
            # An arc of half a turn or more is written without its PI.
            pi = '<PI>%s</PI>\n' % nx(e['pi'], d) if e['L'] < math.pi * e['R'] else ''
            s += ('<Curve rot="%s" crvType="arc" radius="%r" length="%r">\n<Start>%s</Start>\n<Center>%s</Center>\n'
                  '<End>%s</End>\n%s</Curve>\n') % ('ccw' if e['s'] > 0 else 'cw', e['R'], e['L'], nx(e['ini'], d),
                                                  nx(e['centro'], d), nx(e['fin'], d), pi)
        else:
            s += ('<Spiral spiType="clothoid" length="%r" rot="%s" radiusStart="%s" radiusEnd="%s">\n<Start>%s</Start>\n'
                  '<PI>%s</PI>\n<End>%s</End>\n</Spiral>\n') % (e['L'], 'ccw' if e['s'] > 0 else 'cw', radio(e['R0']),
                                                               radio(e['R1']), nx(e['ini'], d), nx(e['pi'], d), nx(e['fin'], d))
    return s + '</CoordGeom>\n</Alignment>\n'


def fichero(nombre, alineaciones, extra=''):
    s = ('<?xml version="1.0" encoding="UTF-8"?>\n<LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" version="1.2">\n'
         '<Units><Metric linearUnit="meter" areaUnit="squareMeter" volumeUnit="cubicMeter"/></Units>\n')
    if alineaciones:
        s += '<Alignments name="Ejes">\n' + ''.join(alineaciones) + '</Alignments>\n'
    s += extra + '</LandXML>\n'
    with open(nombre, 'w', newline='\n') as f:
        f.write(s)


# An alignment that ends in a clothoid, then one of curves alone (reverse curves, no straight).
fichero('orden_ejes.xml', [
    alineacion('Con clotoide', 0, [('L', 100), ('S', 40, None, 200, 1), ('C', 200, 80, 1), ('S', 40, 200, None, 1)]),
    alineacion('Solo curvas', 0, [('C', 150, 60, -1), ('C', 90, 50, 1)], x=X0 + 400, y=Y0 - 200, t=1.2),
])

# Two clothoid groups that meet with no straight between them (S C S S C S), the second turning
# the other way, and a clothoid group meeting a simple curve.
fichero('grupos_seguidos.xml', [
    alineacion('Grupos', 12.5, [('L', 80), ('S', 40, None, 250, -1), ('C', 250, 60, -1), ('S', 40, 250, None, -1),
                                ('S', 30, None, 180, 1), ('C', 180, 70, 1), ('S', 30, 180, None, 1),
                                ('C', 300, 40, -1), ('L', 60)]),
])

# A clothoid between two finite radii (a compound curve with a transition), which the axis holds
# only as a chain of arcs.
fichero('espiral_entre_radios.xml', [
    alineacion('Compuesta', 0, [('L', 50), ('S', 30, None, 400, 1), ('C', 400, 50, 1), ('S', 40, 400, 200, 1),
                                ('C', 200, 60, 1), ('S', 30, 200, None, 1), ('L', 50)]),
])

# A clothoid group turning clockwise whose two clothoids differ in length, which the axis holds
# only as chains of arcs; the flattest of them turns about a milliradian.
fichero('grupo_asimetrico.xml', [
    alineacion('Asimetrica', 0, [('L', 60), ('S', 25, None, 220, -1), ('C', 220, 50, -1), ('S', 45, 220, None, -1),
                                 ('L', 60)]),
])

# Radii that are no whole metres, a negative start station; a curve begins the alignment and one
# ends it. Two surfaces follow.
sup = ('<Surfaces>\n<Surface name="Terreno">\n<Definition surfType="TIN">\n<Pnts>\n'
       '<P id="1">4539000.0 452000.0 10.0</P>\n<P id="2">4539000.0 452010.0 11.0</P>\n<P id="3">4539010.0 452010.0 12.0</P>\n'
       '</Pnts>\n<Faces>\n<F>1 2 3</F>\n</Faces>\n</Definition>\n</Surface>\n'
       '<Surface name="Proyecto">\n<Definition surfType="TIN">\n<Pnts>\n'
       '<P id="7">4539000.0 452000.0 20.0</P>\n<P id="8">4539000.0 452010.0 21.0</P>\n<P id="9">4539010.0 452010.0 22.0</P>\n'
       '<P id="10">4539010.0 452000.0 23.0</P>\n</Pnts>\n<Faces>\n<F>7 8 9</F>\n<F>7 9 10</F>\n</Faces>\n</Definition>\n'
       '</Surface>\n</Surfaces>\n')
fichero('radios_pk.xml', [
    alineacion('Acceso Norte', -153.1, [('C', 60.96, 30, -1), ('L', 40), ('C', 575.969, 80, 1), ('L', 20),
                                        ('C', 120.5, 45, -1)]),
], sup)

# Curves that touch, with coordinates to the tenth of a millimetre as many programs write them: a
# clothoid group whose halves differ by five centimetres around a long flat arc (the axis holds the
# clothoids as chains of arcs that end where the arc begins), and arcs strung one after another
# with no straight between, compound and reverse, from sharp to nearly straight.
DEC = 4
fichero('arcos_encadenados.xml', [
    alineacion('Espiral desigual', 0, [('L', 100), ('S', 120, None, 543.8, -1), ('C', 543.8, 312, -1),
                                       ('S', 120.05, 543.8, None, -1), ('L', 100)]),
    alineacion('Arcos seguidos', 1000, [('L', 80), ('C', 500, 60, 1), ('C', 867, 90, 1), ('C', 23645.455, 120, -1),
                                        ('C', 300, 50, -1), ('C', 488.5, 35, 1), ('L', 80)], x=X0 + 900, t=-0.4),
    # Ten arcs in a row, flat and sharp, that no set of shared tangents holds with every radius
    # as written.
    alineacion('Arcos en cadena', 0, [('L', 50), ('C', 300, 31.8, 1), ('C', 5000, 54.2, 1), ('C', 1200.5, 23.9, 1),
                                      ('C', 5000, 75.8, 1), ('C', 5000, 51.4, 1), ('C', 2500, 69.7, 1), ('C', 300, 104.0, 1),
                                      ('C', 1200.5, 89.7, -1), ('C', 23645.455, 90.1, -1), ('C', 23645.455, 102.2, 1),
                                      ('L', 50)], x=X0 - 900, t=0.8),
])

# The elements of 'Nueve quiebros' below and the kinks at nine of its junctions.
nueve_elementos = [('L', 50)]
for i in range(30):
    nueve_elementos.append(('C', (300, 5000, 1200.5, 2500, 867, 23645.455, 488.5, 600, 1500, 3500)[i % 10],
                            25 + (i * 41) % 70, 1 if i % 2 else -1))
    if i % 3 == 2:
        nueve_elementos.append(('L', 30))
nueve_elementos.append(('L', 50))
nueve_quiebros = [(0.0, 0.0, 0.0)] * 41
for j, k in enumerate((1.2e-5, 2e-5, -3e-5, 5e-5, -1e-4, 2e-4, -3.7e-4, 1.5e-5, -1.3e-5)):
    nueve_quiebros[3 + 4 * j] = (k, 0.0002, -0.0001)
# The same alignments as a file that rounds its directions: each element turned a few tenths of a
# milliradian and moved a fraction of a millimetre from where the previous one ends. Shared
# tangents would add the kinks up along the flattest arc; the axis turns at each junction instead.
quebrados = [(3.7e-4, 0.0004, -0.0003), (-2.5e-4, -0.0002, 0.0006), (1.5e-4, 0.0009, 0.0), (-3.7e-4, 0.0, -0.0005)]
fichero('arcos_quebrados.xml', [
    alineacion('Arcos quebrados', 1000, [('L', 80), ('C', 500, 60, 1), ('C', 867, 90, 1), ('C', 23645.455, 120, -1),
                                         ('C', 300, 50, -1), ('C', 488.5, 35, 1), ('L', 80)], x=X0 + 900, t=-0.4,
               quiebros=quebrados),
    alineacion('Espiral quebrada', 0, [('L', 100), ('S', 120, None, 543.8, -1), ('C', 543.8, 312, -1),
                                       ('S', 120.05, 543.8, None, -1), ('L', 100)], y=Y0 - 600, quiebros=quebrados),
    alineacion('Grupos quebrados', 12.5, [('L', 80), ('S', 40, None, 250, -1), ('C', 250, 60, -1), ('S', 40, 250, None, -1),
                                          ('S', 30, None, 180, 1), ('C', 180, 70, 1), ('S', 30, 180, None, 1),
                                          ('C', 300, 40, -1), ('L', 60)], x=X0 - 900, quiebros=quebrados),
    # Short flat arcs that turn about as much as the kinks: their tangents between two corners are
    # a few metres long and must not overrun them by the rounding of the coordinates.
    alineacion('Arcos cortos', 0, [('L', 50), ('C', 23645.455, 5, 1), ('C', 300, 40, 1), ('C', 23645.455, 5, -1), ('L', 43)],
               y=Y0 - 1200, quiebros=quebrados),
    # A clothoid group whose own elements turn only five hundredths of a milliradian where they
    # meet, between junctions that turn eight times more: its far clothoid still moves a millimetre
    # and a half from the symmetric group through its ends.
    alineacion('Grupo doblado', 0, [('L', 60), ('S', 100, None, 543.8, 1), ('C', 543.8, 60, 1), ('S', 100, 543.8, None, 1),
                                    ('L', 40), ('C', 867, 97, 1), ('L', 30)], y=Y0 - 1800,
               quiebros=[(3.7e-4, 0.0004, -0.0003), (4.8e-5, 0.0002, 0.0003), (-4.8e-5, -0.0003, 0.0002),
                         (-2.5e-4, -0.0002, 0.0006), (1.5e-4, 0.0009, 0.0), (-3.7e-4, 0.0, -0.0005)]),
    # Thirty arcs and ten straights of which nine junctions turn from 0.012 to 0.37 milliradians and
    # the rest meet to the file's rounding: nine corners are the file's kinks, the rest no one sees.
    alineacion('Nueve quiebros', 0, nueve_elementos, y=Y0 - 3000, quiebros=nueve_quiebros),
])
DEC = 10

# Straights of 1 to 5 m and arcs of 1 to 5 m and radius 5 to 9 m on their tangents, with coordinates
# to the millimetre as many programs write them: the rounding turns the direction of a straight of
# a metre by up to 1.4 milliradians, and no junction is a kink of the file. The same alignment with
# one junction turned by 20 milliradians has one.
DEC = 3
cortos = [('L', 20)]
for i in range(60):
    cortos.append(('C', (5, 6, 7, 8, 9)[i % 5], 1 + (i * 7) % 9 * 0.5, 1 if i % 3 else -1))
    cortos.append(('L', 1 + (i * 3) % 5))
cortos.append(('L', 20))
un_quiebro = [(0.0, 0.0, 0.0)] * (len(cortos) - 1)
un_quiebro[60] = (0.02, 0.0, 0.0)
fichero('tres_decimales.xml', [
    alineacion('Tres decimales', 0, cortos),
    alineacion('Un quiebro', 0, cortos, y=Y0 - 300, quiebros=un_quiebro),
])

# Elements at the edge of what a file can mean: a straight of a nanometre, arcs of radius a
# micrometre and of a million kilometres, clothoids that wind to a radius of a micrometre.
DEC = 10
fichero('degenerados.xml', [
    alineacion('Degenerados', 0, [('L', 50), ('L', 1e-9), ('C', 1e-6, 1e-6, 1), ('L', 30), ('C', 1e12, 20, -1), ('L', 30),
                                  ('S', 1, None, 1e-6, 1), ('L', 30), ('S', 10, 1e12, 1e-6, -1), ('C', 1e-6, 2e-6, -1),
                                  ('S', 1e-9, None, 50, 1), ('L', 40)]),
])

# A mountain road's hairpin: from a straight into a flat curve, an egg clothoid down to a radius of
# 30 m that turns 198° by itself, the tight arc and out again to a straight, 300° in all; a loop
# the same way down to 20 m, whose egg clothoid turns 584° (733° in all); half a turn and a whole
# one more on an arc between straights; and a helical ramp's arc of two turns and a third between
# clothoids.
fichero('horquilla.xml', [
    alineacion('Horquilla', 0, [('L', 100), ('S', 80, None, 800, 1), ('C', 800, 50, 1), ('S', 200, 800, 30, 1),
                                ('C', 30, 20, 1), ('S', 60, 30, None, 1), ('L', 100)]),
    alineacion('Lazo', 0, [('L', 100), ('S', 80, None, 1000, -1), ('C', 1000, 50, -1), ('S', 400, 1000, 20, -1),
                           ('C', 20, 20, -1), ('S', 60, 20, None, -1), ('L', 100)], y=Y0 - 1000),
    alineacion('Vuelta y media', 0, [('L', 100), ('C', 40, 3 * math.pi * 40, -1), ('L', 100)], y=Y0 - 2000),
    alineacion('Helice', 0, [('L', 100), ('S', 40, None, 60, 1), ('C', 60, 2.3 * 2 * math.pi * 60, 1), ('S', 40, 60, None, 1),
                             ('L', 100)], y=Y0 - 3000),
])

# Real kinks of an alignment written to nine decimals: the elements turn by 5, 0.5 and 0.05
# milliradians where they meet (half a metre, 5 cm and 5 mm over 100 m), each a kink of the file.
# The same alignment with only its last straight, 80 m, written to the decimetre: its junction
# lies apart and turns within what that rounding allows it, and the kinks before it are still the
# file's.
DEC = 9
reales = [('L', 110), ('C', 2000, 100, 1), ('C', 500, 240, 1), ('L', 200), ('L', 100), ('S', 60, None, 300, -1),
          ('C', 300, 60, -1), ('S', 60, 300, None, -1), ('L', 80)]
quiebros_reales = [(-5e-3, 0.0, 0.0), (-5e-4, 0.0, 0.0), (5e-5, 0.0, 0.0)] + [(0.0, 0.0, 0.0)] * 5
# A straight whose ends fall on whole metres, written without decimals as programs that leave off
# the zeros after the point do, and an arc that leaves it turned by 2 mrad: the straight's numbers
# are those of its alignment, and the kink is the file's.
fichero('quiebros_reales.xml', [
    alineacion('Nueve decimales', 0, reales, t=0.32, quiebros=quiebros_reales),
    alineacion('Recta al decimetro', 0, reales, x=X0 + 0.01, y=Y0 - 700, t=0.32, quiebros=quiebros_reales, decimales={8: 1}),
    alineacion('Recta sin decimales', 0, [('L', 100), ('C', 300, 60, 1), ('L', 80)], y=Y0 - 1400, t=math.atan2(4, 3),
               quiebros=[(2e-3, 0.0, 0.0), (0.0, 0.0, 0.0)], decimales={0: 0}),
])

# Thirteen alignments that each lose an arc of radius -5, and a last one whose every length is
# written negative: it gets no axis at all.
DEC = 4


def refusa(texto, antes, despues):
    """The alignment's text with every `antes` of its elements written `despues`."""
    return texto.replace(antes, despues)


fichero('trece_danados.xml', [
    refusa(alineacion('Danado %d' % (k + 1), 0, [('L', 100), ('C', 500, 80, 1), ('L', 100)], y=Y0 - 300 * k),
           'radius="500"', 'radius="-5"') for k in range(13)] + [
    refusa(alineacion('Sin eje', 0, [('L', 100), ('C', 500, 80, 1), ('L', 100)], y=Y0 - 300 * 13),
           ' length="', ' length="-')])

# Arcs of a micrometre between straights, each a curve the axis cannot hold and leaves as a vertex
# without curve a fraction of a millimetre off, and after them an alignment that loses an arc.
DEC = 10
diminutos = [('L', 30)]
for k in range(16):
    diminutos += [('C', 1e-6, 1e-6, 1 if k % 2 else -1), ('L', 30)]
fichero('diminutos_y_danado.xml', [
    alineacion('Diminutos', 0, diminutos),
    refusa(alineacion('Danado', 0, [('L', 100), ('C', 500, 80, 1), ('L', 100)], y=Y0 - 300), 'radius="500"', 'radius="-5"'),
])

# A clothoid group followed by two arcs, each starting where the one before ends, with radii to
# nine decimals as programs write them: laid from these radii the curves meet exactly, and the
# radii rounded up to the millimetre would make each overlap the next.
DEC = 10
fichero('grupo_y_arcos.xml', [
    alineacion('Grupo y arcos', 0, [('L', 100), ('S', 40, None, 604.287907314, 1), ('C', 604.287907314, 80, 1),
                                    ('S', 40, 604.287907314, None, 1), ('C', 708.661734521, 60, 1),
                                    ('C', 511.123816742, 50, -1), ('L', 100)]),
])

# Alignments that start at a negative, a positive and a zero station: a linear work made from each
# starts there.
DEC = 10
fichero('pk_inicial.xml', [
    alineacion('Negativo', -153.1, [('L', 100), ('S', 40, None, 604.287907314, 1), ('C', 604.287907314, 80, 1),
                                    ('S', 40, 604.287907314, None, 1), ('C', 708.661734521, 60, 1),
                                    ('C', 511.123816742, 50, -1), ('L', 100)]),
    alineacion('Positivo', 2345.678, [('L', 80), ('C', 300, 100, -1), ('L', 120)], x=X0 + 1000, y=Y0 + 1000, t=0.5),
    alineacion('Cero', 0, [('L', 120), ('C', 250, 90, 1), ('L', 90)], x=X0 + 2000, y=Y0 + 2000, t=1.2),
])

# Starts within a millimetre of a station of the grid or of a curve: an alignment whose start
# station is -0.0004 (the station 0 of the grid 0.4 mm after it), one whose curve begins 5 µm after
# its start, and the same curve 1.001 mm after it.
DEC = 10
fichero('inicio_proximo.xml', [
    alineacion('Casi cero', -0.0004, [('L', 100), ('C', 300, 100, -1), ('L', 120)]),
    alineacion('Curva al empezar', 0, [('L', 0.000005), ('C', 250, 90, 1), ('L', 90)], x=X0 + 1000, y=Y0 + 1000, t=0.5),
    alineacion('Curva tras un milímetro', 0, [('L', 0.001001), ('C', 250, 90, 1), ('L', 90)], x=X0 + 2000, y=Y0 + 2000,
               t=0.5),
])
