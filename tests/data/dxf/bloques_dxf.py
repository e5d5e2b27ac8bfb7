#!/usr/bin/python3
# Block references placed every way a drawing can place them, one drawing per case, and where
# ezdxf places what they draw (python3-ezdxf).
#   bloques_dxf.py <folder> <version>   writes <folder>/<case>.dxf for each case, reads each back
#                                       and prints one JSON object: for each case the lines of
#                                       its block entities as ezdxf's virtual_entities() draws
#                                       them (lists of x, y pairs, flattened within 0.01 mm) and
#                                       its texts and attributes as [x, y, direction in degrees].
# The block "Pozo" (base point 2, 1) holds two lines, a circle, an arc, a text, an attribute
# template and two references to the block "Tapa" (two lines), one turned and scaled, the other
# mirrored; each case has one reference to "Pozo" near (1000, 2000), its attribute filled in, or
# a grid of them (3 columns, 2 rows).
import json
import math
import os
import sys

import ezdxf
from ezdxf.math import Vec3

CASOS = {
    # name: (insertion point in the reference's plane, x, y, z scale, rotation, normal)
    "recto": ((1000, 2000), 1, 1, 1, 0, (0, 0, 1)),
    "girado": ((1000, 2000), 1.5, 1.5, 1.5, 33, (0, 0, 1)),
    "espejo_x": ((1000, 2000), -1, 1, 1, 0, (0, 0, 1)),
    "espejo_y": ((1000, 2000), 1, -1, 1, 0, (0, 0, 1)),
    "desigual": ((1000, 2000), 2, 0.5, 1, 20, (0, 0, 1)),
    "normal_abajo": ((-1000, 2000), 1, 1, 1, 25, (0, 0, -1)),
    "abajo_y_espejo": ((-1000, 2000), -1, 1, 1, 30, (0, 0, -1)),
    "media_vuelta": ((1000, 2000), -2, -2, 1, 10, (0, 0, 1)),
    "rejilla": ((1000, 2000), 1.5, 1.5, 1, 30, (0, 0, 1)),
    "rejilla_en_espejo": ((1000, 2000), -1, 1, 1, 30, (0, 0, 1)),
}


def escribe(ruta, version, caso):
    insercion, sx, sy, sz, giro, normal = CASOS[caso]
    d = ezdxf.new(version)
    t = d.blocks.new("Tapa", base_point=(0.5, 0))
    t.add_line((0, 0), (1, 0))
    t.add_line((1, 0), (1, 1))
    b = d.blocks.new("Pozo", base_point=(2, 1))
    b.add_blockref("Tapa", (3, 0.5), dxfattribs={"xscale": 0.5, "yscale": 0.5, "rotation": 15})
    b.add_blockref("Tapa", (0.5, 2.5), dxfattribs={"xscale": -0.5, "yscale": 0.5, "rotation": 15})
    b.add_line((0, 0), (4, 0))
    b.add_line((4, 0), (4, 3))
    b.add_circle((1, 2), 0.5)
    b.add_arc((3, 2), 1, 30, 150)
    b.add_text("T", dxfattribs={"insert": (0.5, 0.2), "height": 0.3, "rotation": 10})
    b.add_attdef("N", (1, 3), dxfattribs={"height": 0.25, "rotation": 5})
    r = d.modelspace().add_blockref(
        "Pozo", insercion, dxfattribs={"xscale": sx, "yscale": sy, "zscale": sz, "rotation": giro, "extrusion": normal})
    if caso.startswith("rejilla"):   # 3 columns 7 apart, 2 rows 5 apart
        r.dxf.column_count, r.dxf.row_count, r.dxf.column_spacing, r.dxf.row_spacing = 3, 2, 7, 5
    else:
        r.add_auto_attribs({"N": "P-7"})
    d.saveas(ruta)


def texto(t):
    ocs = t.ocs()
    p = ocs.to_wcs(t.dxf.insert)
    v = ocs.to_wcs(Vec3.from_deg_angle(t.dxf.rotation))
    return [p.x, p.y, math.degrees(math.atan2(v.y, v.x))]


def lee(ruta):
    m = ezdxf.readfile(ruta).modelspace()
    lineas, textos = [], []
    def entidades(r):
        yield from (e for e in r.virtual_entities() if e.dxftype() != "INSERT")
        # The blocks held in the block, through both placements: an INSERT cannot carry the
        # shear unequal scales give a turned block, so they are not taken from virtual_entities.
        m = r.matrix44()
        for dentro in r.block().query("INSERT"):
            mm = dentro.matrix44() * m
            yield from (e.copy().transform(mm) for e in dentro.block() if e.dxftype() != "ATTDEF")

    for r in (c for i in m.query("INSERT") for c in i.multi_insert()):
        for e in entidades(r):
            if e.dxftype() in ("TEXT", "ATTRIB"):
                textos.append(texto(e))
            elif e.dxftype() == "LINE":
                lineas.append([[e.dxf.start.x, e.dxf.start.y], [e.dxf.end.x, e.dxf.end.y]])
            elif e.dxftype() != "ATTDEF":   # circles, arcs, ellipses: on the curve itself
                lineas.append([[v.x, v.y] for v in e.flattening(0.00001)])
        textos += [texto(a) for a in r.attribs]
    return {"lineas": lineas, "textos": textos}


if __name__ == "__main__":
    carpeta, version = sys.argv[1], sys.argv[2]
    salida = {}
    for caso in CASOS:
        ruta = os.path.join(carpeta, caso + ".dxf")
        escribe(ruta, version, caso)
        salida[caso] = lee(ruta)
    print(json.dumps(salida))
