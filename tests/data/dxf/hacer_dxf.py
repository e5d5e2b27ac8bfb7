#!/usr/bin/python3
# Makes the DXF fixtures of the reader's tests and fuzzing seeds with ezdxf (python3-ezdxf):
#   tests/data/dxf/todas.dxf      one of every entity kind the reader takes, in a 2018 drawing
#   tests/data/dxf/familias.dxf   the curves, hatches, dimensions, attributes and the single 3D
#                                 face of a 2010 drawing, with kinds the reader leaves out
#   tests/data/dxf/extendidos.dxf a Release 12 survey point and line whose extended data holds
#                                 reals that are no finite numbers, as ezdxf writes them
# (tests/data/dxf/plano_r12.dxf is what our own export writes of the plan of tests/dxf/prueba_dxf.h.)
# Run from the repository root: tests/data/dxf/hacer_dxf.py
import sys
import ezdxf

def todas(ruta, version="R2018"):
    d = ezdxf.new(version)
    d.layers.add("Bordes", color=1, linetype="DASHED")
    d.layers.add("Apagada", color=3).off()
    d.layers.add("Árboles", color=5)
    b = d.blocks.new("Pozo", base_point=(1, 1))
    b.add_circle((1, 1), 0.5, dxfattribs={"layer": "Árboles"})
    b.add_line((0, 1), (2, 1), dxfattribs={"layer": "Árboles"})
    m = d.modelspace()
    m.add_point((10, 20, 5), dxfattribs={"layer": "Bordes"})
    m.add_line((0, 0, 1), (10, 0, 2), dxfattribs={"layer": "Bordes"})
    r12 = version == "R12"
    if r12:   # no light polylines in R12: the same outline as a 2D polyline with its bulge
        p2 = m.add_polyline2d([(0, 0), (10, 0), (10, 10)], close=True, dxfattribs={"layer": "Bordes", "elevation": (0, 0, 7)})
        p2.vertices[0].dxf.bulge = 1
    else:
        m.add_lwpolyline([(0, 0, 0, 0, 1), (10, 0), (10, 10)], format="xyseb", close=True, dxfattribs={"layer": "Bordes", "elevation": 7})
    m.add_polyline3d([(0, 0, 1), (5, 5, 2), (10, 0, 3)])
    m.add_circle((50, 50, 4), 3)
    m.add_arc((0, 0), 10, 0, 90)
    m.add_text("Cota ñ", dxfattribs={"insert": (100, 200), "height": 2.5, "rotation": 90, "layer": "Apagada"})
    if r12:
        m.add_text("Línea 1#Línea 2", dxfattribs={"insert": (100, 100), "height": 1.5})
    else:
        m.add_mtext("Línea 1\\PLínea 2", dxfattribs={"insert": (100, 100), "char_height": 1.5})
    m.add_blockref("Pozo", (300, 300), dxfattribs={"rotation": 90, "xscale": 2, "yscale": 2})
    m.add_blockref("Pozo", (320, 300))
    m.add_3dface([(0, 0, 0), (10, 0, 1), (10, 10, 2), (0, 10, 3)])
    m.add_3dface([(10, 0, 1), (20, 0, 1), (10, 10, 2), (10, 10, 2)])
    p = m.add_polyface()
    p.append_face([(100, 0, 0), (110, 0, 0), (105, 10, 5)])
    if r12:
        m.add_trace([(0, 0), (1, 0), (0, 1), (1, 1)])   # not read: counted as left out
    else:
        m.add_ellipse((0, 0), (5, 0), 0.5)   # not read: counted as left out
    d.saveas(ruta)

def familias(ruta):
    """Writes the drawing and prints, as JSON, what ezdxf makes of it: each curve and hatch
    outline flattened far finer than a millimetre, and the texts of the dimension's block."""
    import json
    import math
    from ezdxf.entities.boundary_paths import BoundaryPathType, EdgeType
    d = ezdxf.new("R2010")
    d.layers.add("Curvas", color=2)
    d.layers.add("Cotas", color=4)
    m = d.modelspace()
    curvas = []
    def curva(e):   # the entity's own geometry, not an approximation by Bézier curves
        curvas.append([list(v) for v in e.flattening(0.00001)])
    curva(m.add_ellipse((100, 0, 2), (20, 0, 0), 0.5, dxfattribs={"layer": "Curvas"}))
    curva(m.add_ellipse((150, 0), (0, 10, 0), 0.3, start_param=0, end_param=math.pi / 2, dxfattribs={"layer": "Curvas"}))
    curva(m.add_open_spline([(0, 50, 0), (10, 70, 1), (30, 40, 2), (50, 60, 3), (60, 50, 4)], dxfattribs={"layer": "Curvas"}))
    curva(m.add_rational_spline([(0, 100), (20, 130), (40, 100), (60, 130)], [1, 3, 0.5, 1], dxfattribs={"layer": "Curvas"}))
    s = m.add_spline([(0, 200), (15, 210), (30, 195), (45, 215), (60, 200)], dxfattribs={"layer": "Curvas"})
    s.dxf.start_tangent = (1, 1, 0)
    s.dxf.end_tangent = (1, -1, 0)
    curva(s)
    curva(m.add_spline([(100, 200), (110, 215), (125, 190), (140, 205)], dxfattribs={"layer": "Curvas"}))
    # Hatches: an outline of vertices with a bulge, and one of edges of every kind.
    h = m.add_hatch(color=3)
    h.paths.add_polyline_path([(200, 0, 0), (220, 0, 1), (220, 20, 0), (200, 20, 0)], is_closed=True)
    h.dxf.elevation = (0, 0, 5)
    h2 = m.add_hatch(color=5)
    e = h2.paths.add_edge_path()
    e.add_line((300, 0), (340, 0))
    e.add_arc((340, 10), 10, -90, 0)
    e.add_ellipse((330, 10), (10, 0), 0.5, 0, 180)
    e.add_spline(control_points=[(320, 10), (310, 20), (305, 5), (300, 10)], degree=3)
    e.add_line((300, 10), (300, 0))
    for x in (h, h2):
        z = x.dxf.elevation.z
        for p in x.paths:
            puntos = []
            if p.type == BoundaryPathType.POLYLINE:
                v = list(p.vertices) + [p.vertices[0]]
                for a, b in zip(v, v[1:]):
                    if a[2]:
                        c, a0, a1, r = ezdxf.math.bulge_to_arc(a[:2], b[:2], a[2])
                        puntos += ezdxf.math.ConstructionArc(c, r, math.degrees(a0), math.degrees(a1)).flattening(0.00001)
                    else:
                        puntos += [ezdxf.math.Vec2(a[:2]), ezdxf.math.Vec2(b[:2])]
            else:
                for g in p.edges:
                    if g.type == EdgeType.LINE:
                        puntos += [g.start, g.end]
                    elif g.type == EdgeType.ARC:
                        puntos += g.construction_tool().flattening(0.00001)
                    else:
                        puntos += g.construction_tool().flattening(0.00001)
            curvas.append([[q[0], q[1], z] for q in puntos])
    # A dimension drawn by its block; a reference whose attributes hold values.
    dim = m.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(25, 0), dxfattribs={"layer": "Cotas"})
    dim.render()
    b = d.blocks.new("Pozo")
    b.add_circle((0, 0), 1)
    b.add_attdef("NUM", (1, 1), dxfattribs={"height": 0.5})
    b.add_attdef("COTA", (1, -1), dxfattribs={"height": 0.5})
    r = m.add_blockref("Pozo", (500, 500))
    r.add_auto_attribs({"NUM": "P-12", "COTA": "101.25"})
    # One 3D face alone is a terrain model of one triangle.
    m.add_3dface([(600, 0, 10), (610, 0, 11), (605, 10, 12)])
    # Kinds not read.
    m.add_xline((0, 0), (1, 1))
    m.add_xline((0, 0), (1, -1))
    m.add_ray((0, 0), (0, 1))
    d.saveas(ruta)
    textos = sorted(t.dxf.text for t in d.blocks.get(dim.dimension.dxf.geometry).query("MTEXT TEXT"))
    print(json.dumps({"curvas": curvas, "textos_cota": textos}))

def extendidos(ruta):
    """A point and a line carrying a program's own values, among them a real that is not a
    number and one that is infinite (ezdxf writes them "nan" and "inf")."""
    d = ezdxf.new("R12")
    d.appids.new("TOPO")
    m = d.modelspace()
    p = m.add_point((452050.5, 4474000.25, 101.5), dxfattribs={"layer": "Puntos"})
    p.set_xdata("TOPO", [(1000, "P-1"), (1040, float("nan")), (1041, float("inf")), (1070, 3)])
    l = m.add_line((452000, 4474000, 100), (452010, 4474000, 101), dxfattribs={"layer": "Bordes"})
    l.set_xdata("TOPO", [(1040, float("nan"))])
    d.saveas(ruta)

if __name__ == "__main__":
    # tests/data/dxf/hacer_dxf.py [file [version]]   or   tests/data/dxf/hacer_dxf.py file familias|extendidos
    if len(sys.argv) > 2 and sys.argv[2] == "familias":
        familias(sys.argv[1])
    elif len(sys.argv) > 2 and sys.argv[2] == "extendidos":
        extendidos(sys.argv[1])
    else:
        todas(sys.argv[1] if len(sys.argv) > 1 else "tests/data/dxf/todas.dxf", sys.argv[2] if len(sys.argv) > 2 else "R2018")
