#include "view/extremos.h"
#include "work/arbol_servicios.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "view/foto_estado.h"
#include "view/bloques_cuenta.h"
#include "work/ventana_fija.h"
#include "view/obra_lineal_estado.h"
#include "work/en3d_estado.h"
#include "view/extremos_pasadas.h"
#include "view/extremos_lejanos.h"
#include "view/limites_3d.h"
#include "view/pinta_geometria.h"
#include "work/pintores_estado.h"
#include "view/redibujo_ligero.h"
#include "work/vista.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

// The six extents as the entity passes widen them; the first entity counted starts them.
struct Extension {
    Vista_Estado& v;
    int32_t n = 0;

    bool empieza(double x, double y, double z) {
        if (n++ > 0) return false;
        v.XMax = v.XMin = x;
        v.YMax = v.YMin = y;
        v.ZMax = v.ZMin = z;
        return true;
    }
    void x(double a) {
        if (a > v.XMax) v.XMax = a;
        if (a < v.XMin) v.XMin = a;
    }
    void y(double a) {
        if (a > v.YMax) v.YMax = a;
        if (a < v.YMin) v.YMin = a;
    }
    void z(double a) {
        if (a > v.ZMax) v.ZMax = a;
        if (a < v.ZMin) v.ZMin = a;
    }
};

bool finito(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// The room a lone place is shown with: 100 m by 60 m around it. A frame with neither width nor
// height (one point, or every point at one place) would give the fit a scale of 0.
Marco alrededor(double x, double y) { return {x - 50, y - 30, x + 50, y + 30}; }
bool sin_area(const Marco& m) { return m.x0 == m.x1 && m.y0 == m.y1; }

// What a pass added, taken into the extents as if its entities were walked here one by one.
void aplica(Extension& e, const Tramo_Extremos& t) {
    if (t.hay) e.empieza(t.x0, t.y0, t.z0);
    if (t.hay_xy) {
        e.x(t.xmax), e.x(t.xmin);
        e.y(t.ymax), e.y(t.ymin);
    }
    if (t.hay_z) e.z(t.zmax), e.z(t.zmin);
}

// The extents of the first pass of a fit, taken by the passes after it (Extremos_Una_Vez).
struct Extremos_Guardados {
    int Profundidad = 0;
    bool Valido = false;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;
};
Extremos_Guardados Guardados;
const Reinicio_Registrado Guardados_reinicio{[] { Guardados = Extremos_Guardados{}; }};

const QString& tipo_activo() {
    static const QString vacio;
    const int32_t d = Doc.Dibujo_Actual;
    if (d < 0 || d > Doc.Dibujos.Limite_Superior()) return vacio;
    return Doc.Dibujos[d].Tipo;
}

} // namespace

void MaximosyMinimos(int16_t bruto) {
    QString paso;
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("MaximosyMinimos ") + paso + QStringLiteral("- Error nº "); },
                                 [&] {
        if (En3D_Estado.Activa == -1) {
            En3D_Proyecta_Lista();
            return;
        }
        auto& w = W;
        // Reads go through a const view: a writable read would part the arrays from the copies
        // that share them (the undo ring, the pickers' grids, the kept figures). Only the repairs
        // below write.
        const Trabajo& r = W;
        auto& v = w.Vista_Estado;
        const auto& f = r.Ver_Flags;
        const bool seccion = tipo_activo() == tipos::Seccion;
        auto& g = Guardados;
        if (g.Profundidad > 0 && g.Valido) {
            v.XMin = g.XMin, v.XMax = g.XMax, v.YMin = g.YMin, v.YMax = g.YMax, v.ZMin = g.ZMin, v.ZMax = g.ZMax;
            v.Extremos_Hechos = -1;
        } else {
            paso = QStringLiteral("1");
            if (w.NPuntos == 0) {
                if (seccion) {
                    v.XMin = -10; v.XMax = 10; v.YMin = -1; v.YMax = 4;
                } else {
                    v.XMin = -5; v.XMax = 60; v.YMin = -5; v.YMax = 30;
                }
                if (Foto.Foto_Visible == -1 && !Foto.Pendiente) {
                    v.XMin = Foto.XMin; v.XMax = Foto.XMax;
                    v.YMin = Foto.YMin; v.YMax = Foto.YMax;
                }
            }
            v.Extremos_Hechos = -1;

            paso = QStringLiteral("2");
            if (w.NCapas == 0)
                Arbol_Servicios().Capas_crea(QStringLiteral("Puntos"), int16_t(-1), int32_t(RGB(255, 255, 0)),
                         0, int16_t(0), int16_t(0), int16_t(0), int16_t(0));

            Extension e{v};
            // Layer visibility read once per layer, not once per point.
            std::vector<int8_t> visibles(size_t(std::max(w.NCapas, 0)) + 1, -1);
            auto capa_visible = [&](int32_t c) {
                if (size_t(c) < visibles.size()) {
                    int8_t& s = visibles[size_t(c)];
                    if (s < 0) s = r.Capa_Datos[c].Activa == -1;
                    return s == 1;
                }
                return r.Capa_Datos[c].Activa == -1;
            };
            // Every array a point pass reads stops at the last point all of them hold.
            const int32_t np = std::min({r.NPuntos, r.PtoX.Limite_Superior(), r.PtoY.Limite_Superior(), r.PtoZ.Limite_Superior()});
            const auto X = r.PtoX.Datos(), Y = r.PtoY.Datos(), Z = r.PtoZ.Datos();
            // A point counts with X, Y and Z; points without finite coordinates are passed over.
            auto punto = [&](int32_t k) {
                const double x = X[size_t(k)], y = Y[size_t(k)], z = Z[size_t(k)];
                if (!finito(x, y)) return;
                e.empieza(x, y, std::isfinite(z) ? z : 0);
                e.x(x);
                e.y(y);
                if (std::isfinite(z)) e.z(z);
            };

            // Points on layers that are on. A layer index out of range goes to the last layer (the
            // points are then walked here, one by one, as the repair needs).
            const bool puntos = f.Puntos_Ver() == 1 || (w.NTex == 0 && w.NPol == 0);
            Tramo_Extremos tramo;
            if (puntos && Extremos_Puntos(r, np, tramo)) {
                aplica(e, tramo);
            } else if (puntos) {
                const int32_t n = std::min(np, r.PtoCapa.Limite_Superior());
                const auto capas = r.PtoCapa.Datos();
                for (int32_t i = 1; i <= n; ++i) {
                    const int32_t c = capas[size_t(i)];
                    if (c < 1 || c > w.NCapas) {
                        w.PtoCapa[i] = static_cast<int16_t>(w.NCapas);
                        continue;
                    }
                    if (!capa_visible(c)) continue;
                    punto(i);
                }
            }

            paso = QStringLiteral("3");
            if (f.Polilineas_Ver == 1 && w.NPol > 0) {
                for (int32_t p = 1; p <= w.NPol; ++p) {
                    const Poli_Datos& pol = r.Poli_Datos[p];
                    if (pol.Capa < 1 || pol.Capa > w.NCapas || !capa_visible(pol.Capa)) continue;
                    const int32_t n = std::min(pol.NVertices, pol.Vertices.Limite_Superior());
                    for (int32_t j = 1; j <= n; ++j) {
                        const int32_t k = pol.Vertices[j];
                        // Indices beyond the points are left to the polyline repair.
                        if (k <= 0 || k > np) continue;
                        punto(k);
                    }
                }
            }

            paso = QStringLiteral("4");
            if (f.Textos_Ver() == 1 && w.NTex > 0) {
                w.NTex = std::max<int32_t>(w.Texto_Datos.Limite_Superior(), 0);
                paso = QStringLiteral("5");
                for (int32_t i = 1; i <= w.NTex; ++i) {
                    const Texto_Datos& t = r.Texto_Datos[i];
                    if (t.Capa < 1 || t.Capa > w.NCapas) {
                        w.Texto_Datos[i].Capa = static_cast<int16_t>(w.NCapas);
                        continue;
                    }
                    if (!capa_visible(t.Capa) || t.Texto.trimmed().isEmpty()) continue;
                    if (!finito(t.X, t.Y)) continue;
                    e.empieza(t.X, t.Y, 0);
                    e.x(t.X);
                    e.y(t.Y + t.Altura);
                    e.y(t.Y);
                }
            }

            paso = QStringLiteral("6");
            // The model's triangles widen X and Y by their corners, a triangle only when its three
            // corners are points with finite X and Y; the first such triangle starts the extents.
            if (Hay_Triangulos(w) && (f.Terreno.MDT_Ver == 1 || f.Terreno.Curvas_Ver == 1)) {
                Extremos_Triangulos(r, np, tramo);
                aplica(e, tramo);
            }

            // A single point, or all that was counted standing at one place, is shown with room
            // around it.
            const bool uno = r.NPuntos == 1 && finito(r.PtoX[1], r.PtoY[1]);
            if (uno || (e.n > 0 && sin_area({v.XMin, v.YMin, v.XMax, v.YMax}))) {
                const Marco m = uno ? alrededor(r.PtoX[1], r.PtoY[1]) : alrededor(v.XMin, v.YMin);
                v.XMin = m.x0; v.XMax = m.x1;
                v.YMin = m.y0; v.YMax = m.y1;
            }

            paso = QStringLiteral("7");
            // A photo still to be loaded has no box yet: it is not dropped for that.
            if (Foto.Foto_Visible == -1 && !Foto.Pendiente) {
                auto& ft = Foto;
                if (ft.XMax != ft.XMin && ft.YMin != ft.YMax) {
                    e.x(ft.XMin); e.x(ft.XMax);
                    e.y(ft.YMin); e.y(ft.YMax);
                } else {
                    // A photo with no area is dropped.
                    ft.Foto_Visible = 0;
                    if (w.Capa_Datos.Limite_Superior() >= 0) {
                        w.Capa_Datos[0].Activa = 0;
                        w.Capa_Datos[0].Grosor = 0;
                    }
                }
            }

            paso = QStringLiteral("8");
            // The block painter keeps the extents of the drawing it painted last: they count only
            // while this drawing holds block instances itself (not a new work or a sheet format
            // right after a plan with blocks).
            Numero_Bloques();
            if (w.Ver_Bloques == 1 && Bloques_Cuenta.Bloques_Numero > 0) {
                const auto& b = Pintores;
                if (b.Bloques_XMax != 0) e.x(b.Bloques_XMax);
                if (b.Bloques_XMin != 0) e.x(b.Bloques_XMin);
                if (b.Bloques_YMax != 0) e.y(b.Bloques_YMax);
                if (b.Bloques_YMin != 0) e.y(b.Bloques_YMin);
            }

            paso = QStringLiteral("11");
            // Text boxes only widen: the height along the orientation and 0.7 × height per character
            // across it.
            if (f.Textos_Ver() == 1 && w.NTex != 0) {
                for (int32_t i = 1; i <= w.NTex; ++i) {
                    if (r.Texto_Datos[i].Capa > w.NCapas) w.Texto_Datos[i].Capa = static_cast<int16_t>(w.NCapas);
                    const Texto_Datos& t = r.Texto_Datos[i];
                    if (t.Texto.isEmpty() || t.Capa < 0 || r.Capa_Datos[t.Capa].Activa == 0) continue;
                    if (!finito(t.X, t.Y)) continue;
                    const QPointF p1 = pinta::Polar(t.X, t.Y, t.Orientacion, t.Altura);
                    const QPointF p2 = pinta::Polar(t.X, t.Y, t.Orientacion + 100, 0.7 * t.Altura * t.Texto.size());
                    for (const QPointF& q : {p1, p2, QPointF(t.X, t.Y)}) {
                        if (!finito(q.x(), q.y())) continue;
                        e.x(q.x());
                        e.y(q.y());
                    }
                }
            }

            if (g.Profundidad > 0) g = {g.Profundidad, true, v.XMin, v.XMax, v.YMin, v.YMax, v.ZMin, v.ZMax};
        }
        if (bruto == -1) return;

        auto& vf = Ventana_Fija;
        if (vf.XMax != 0 && vf.YMax != 0 && (vf.XMax == vf.XMin || vf.YMax == vf.YMin)) vf.Activa = 0;

        paso = QStringLiteral("9");
        QString& aviso = Lejanos_Estado.Aviso;
        aviso.clear();
        if (vf.Activa == -1) {
            v.Ancho = (vf.XMax - vf.XMin) * 1.1;
            v.Alto = (vf.YMax - vf.YMin) * 1.1;
            v.Desnivel = vf.ZMax - vf.ZMin;
            v.X0 = vf.XMin - (vf.XMax - vf.XMin) * 0.1 / 2;
            v.Y0 = vf.YMin - (vf.YMax - vf.YMin) * 0.1 / 2;
        } else {
            if (seccion) {
                v.YMax += 2;
                v.YMin -= 1;
            }
            // Points far from the rest that the user chose to leave out of the view: the view is
            // framed on the rest (the extents stay those of everything).
            Marco m{v.XMin, v.YMin, v.XMax, v.YMax};
            if (!seccion)
                if (const Puntos_Lejanos l = Lejanos_Fuera(r); l.hay) {
                    m = sin_area(l.resto) ? alrededor(l.resto.x0, l.resto.y0) : l.resto;
                    aviso = Lejanos_Aviso(l);
                }
            v.Ancho = (m.x1 - m.x0) * 1.1;
            v.Alto = (m.y1 - m.y0) * 1.1;
            v.Desnivel = v.ZMax - v.ZMin;
            v.X0 = m.x0 - (m.x1 - m.x0) * 0.1 / 2;
            v.Y0 = m.y0 - (m.y1 - m.y0) * 0.1 / 2;
        }
    });
}

int32_t Banda_Reserva() {
    const QString& tipo = tipo_activo();
    int32_t clase = 0, banda = 0;
    if (tipo == tipos::Longitudinal) {
        clase = -400;
        banda = -335;
    } else if (tipo == tipos::Seccion) {
        clase = -500;
        banda = -185;
    } else {
        return 0;
    }
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    for (int32_t p = 1; p <= n; ++p) {
        const auto& v = W.Poli_Datos[p].Vertices;
        if (v.Limite_Superior() >= 0 && v[0] == clase) return banda;
    }
    return 0;
}

void Zoom_Todo_Calc(int16_t sin_redibujo) {
    auto& v = W.Vista_Estado;
    if (v.Escala == 0) MaximosyMinimos(0);
    const double b = Banda_Reserva();
    const Picture& pic = Pic_Dibujo();
    const double sw = pic.Ancho(), sh = pic.Alto();
    v.Ancho_Pantalla = sw;
    // Rows count from Alto_Pantalla, which lies the band's height below the picture: the band
    // table is painted over the picture's last rows, so the drawing is fitted into the rows above
    // it (the whole picture when it is too small to keep them).
    v.Alto_Pantalla = sh - b;
    const double libres = sh + b > 0 ? sh + b : sh;
    v.Escala = std::max(v.Ancho / v.Ancho_Pantalla, v.Alto / libres);
    v.Factor_Zoom = 1.0;
    MaximosyMinimos(0);
    const double k = v.K;
    if (k > 1) v.Escala = std::max(v.Ancho / v.Ancho_Pantalla, k * v.Alto / libres);
    const double wd = sw * v.Escala;
    v.X0 = v.X0 - (wd - v.Ancho) / 2;
    // The framed extents centred in those rows, whatever the exaggeration: every band of a
    // profile, the lowest included, stays in view.
    const double kk = k > 1 ? k : 1.0;
    const double centro = v.Y0 + v.Alto / 2;
    v.Y0 = centro - (v.Alto_Pantalla - libres / 2) * v.Escala / kk;
    if (v.Escala != 0) {
        Vista.Vista_Copia_Pendiente = -1;
        if (sin_redibujo == 0 && Obra_Lineal.Obra_Lineal_Calculando == 0) {
            Extremos_Olvida();
            Dibuja_1(0);
        }
    }
}

void Zoom_Todo() {
    Extremos_Una_Vez una_vez;
    Zoom_Todo_Calc(-1);
    Zoom_Todo_Calc(0);
}

Extremos_Una_Vez::Extremos_Una_Vez() { ++Guardados.Profundidad; }

Extremos_Una_Vez::~Extremos_Una_Vez() {
    if (--Guardados.Profundidad <= 0) Guardados = Extremos_Guardados{};
}

void Extremos_Olvida() { Guardados.Valido = false; }

} // namespace qlm
