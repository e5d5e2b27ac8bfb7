#!/usr/bin/python3
# Makes the DXF fixtures of the reader's tests and fuzzing seeds with ezdxf (python3-ezdxf):
#   tests/data/dxf/todas.dxf   one of every entity kind the reader takes, in a 2018 drawing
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

if __name__ == "__main__":
    # tests/data/dxf/hacer_dxf.py [file [version]]
    todas(sys.argv[1] if len(sys.argv) > 1 else "tests/data/dxf/todas.dxf", sys.argv[2] if len(sys.argv) > 2 else "R2018")
