#!/usr/bin/python3
# Blocks held in blocks, one to four levels deep, and where ezdxf places what they draw
# (python3-ezdxf).
#   anidados_dxf.py <folder>   writes <folder>/<case>.dxf for each case, reads each back and
#                              prints one JSON object: for each case the lines of every entity its
#                              references draw, through every block that holds them (the product
#                              of the references' matrices), as lists of x, y pairs flattened
#                              within 0.01 mm, and its texts as [x, y, direction in degrees].
#   anidados_dxf.py --lee <file>   prints the same of one file (the lines of the model space's
#                              own entities too).
# "L" is an L-shape with a circle at its corner and a text; "N1" holds three references to it
# (upright, turned and halved, turned back and at three quarters) and a tick, "N2" three to "N1"
# and so on. The case "nivel_k" has one reference to "Nk", turned and scaled: 3^k L-shapes.
# "elipse_cizallada" holds an ellipse turned 30 degrees inside a block that the plan stretches
# three times in X: the placement shears it; "elipse_ampliada" shows the same block four times
# its size. "espejo_anidado" mirrors the three-level block.
import json
import math
import os
import sys

import ezdxf
from ezdxf.disassemble import to_primitives
from ezdxf.math import Matrix44, Vec3

PASOS = [((1, 0), 0, 1), ((0, 1.5), 90, 0.5), ((-1, 0), 200, 0.75)]


def escribe(ruta, caso):
    d = ezdxf.new("R2000")
    d.layers.add("Bloques", color=5)
    l = d.blocks.new("L", base_point=(0, 0))
    l.add_lwpolyline([(0, 0.5), (0, 0), (0.3, 0)])
    l.add_circle((0, 0), 0.05)
    l.add_text("L", dxfattribs={"insert": (0.05, 0.05), "height": 0.1, "rotation": 15})
    for k in range(1, 5):
        n = d.blocks.new("N%d" % k, base_point=(0, 0))
        dentro = "L" if k == 1 else "N%d" % (k - 1)
        for (x, y), giro, escala in PASOS:
            n.add_blockref(dentro, (x * 3 ** (k - 1), y * 3 ** (k - 1)),
                           dxfattribs={"rotation": giro, "xscale": escala, "yscale": escala})
        n.add_line((0, 0), (0, 0.2 * 3 ** (k - 1)))
    e = d.blocks.new("E", base_point=(0, 0))
    e.add_ellipse((0, 0), major_axis=(2, 0), ratio=0.4)
    s = d.blocks.new("S", base_point=(0, 0))
    s.add_blockref("E", (1, 1), dxfattribs={"rotation": 30})
    m = d.modelspace()
    if caso.startswith("nivel_"):
        k = int(caso[-1])
        m.add_blockref("N%d" % k, (1000, 2000), dxfattribs={"rotation": 10, "xscale": 2, "yscale": 2, "layer": "Bloques"})
    elif caso == "elipse_cizallada":
        m.add_blockref("S", (1000, 2000), dxfattribs={"xscale": 3, "yscale": 1, "layer": "Bloques"})
    elif caso == "elipse_ampliada":
        m.add_blockref("S", (1000, 2000), dxfattribs={"xscale": 4, "yscale": 4, "rotation": 20, "layer": "Bloques"})
    elif caso == "espejo_anidado":
        m.add_blockref("N3", (1000, 2000), dxfattribs={"rotation": 10, "xscale": -2, "yscale": 2, "layer": "Bloques"})
    d.saveas(ruta)


def punto_texto(t):
    # Where the text stands on its base line: a text hung by its top or its middle (as the
    # program writes one-line texts) lies 1.28 or 0.5 of its height below its alignment point.
    v = t.dxf.get("valign", 0)
    if not (t.dxf.get("halign", 0) or v) or not t.dxf.hasattr("align_point"):
        return t.dxf.insert
    baja = {3: 1.28, 2: 0.5}.get(v, 0) * t.dxf.height
    return t.dxf.align_point - Vec3.from_deg_angle(t.dxf.rotation + 90) * baja


def lee(ruta):
    m = ezdxf.readfile(ruta).modelspace()
    lineas, textos = [], []

    def entidades(bloque, matriz):
        for e in bloque:
            if e.dxftype() == "INSERT":
                yield from entidades(e.block(), e.matrix44() * matriz)
            elif e.dxftype() not in ("ATTDEF", "POINT"):
                yield e, matriz

    for e, matriz in entidades(m, Matrix44()):
        if e.dxftype() == "TEXT":
            p = matriz.transform(punto_texto(e))
            v = matriz.transform_direction(Vec3.from_deg_angle(e.dxf.rotation))
            textos.append([p.x, p.y, math.degrees(math.atan2(v.y, v.x))])
            continue
        # Circles under a placement that stretches them become ellipses.
        if e.dxftype() == "CIRCLE":
            e = ezdxf.entities.Ellipse.from_arc(e)
        for p in to_primitives([e.copy().transform(matriz)], max_flattening_distance=0.00001):
            lineas.append([[v.x, v.y] for v in p.vertices()])
    return {"lineas": lineas, "textos": textos}


if __name__ == "__main__":
    if sys.argv[1] == "--lee":
        print(json.dumps(lee(sys.argv[2])))
        sys.exit(0)
    carpeta = sys.argv[1]
    salida = {}
    for caso in ["nivel_1", "nivel_2", "nivel_3", "nivel_4", "elipse_cizallada", "elipse_ampliada", "espejo_anidado"]:
        ruta = os.path.join(carpeta, caso + ".dxf")
        escribe(ruta, caso)
        salida[caso] = lee(ruta)
    print(json.dumps(salida))
