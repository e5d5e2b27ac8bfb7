/*
 * Finds the existing point under the cursor and keeps the shared Captura state, the marker and the
 * label in step with it. Pto_Cercano tries the selection through Pto_Cercano_Pol first and then
 * scans the points, through the grid when there is one; both picks pass the same interruption
 * check and colour rule. Pto_Cercano_Actual remembers the marked point between calls, so a point
 * counts as newly marked only when the index changes. The second half holds the switches of the
 * aids, which finish by refreshing the cross-hair, and the routines that set them before a picking
 * command and reset them after it.
 */
#include "model/captura_punto.h"

#include "view/busqueda.h"
#include "view/interaccion.h"
#include "view/puntos_indice.h"
#include "view/seleccion_muestra.h"
#include "view/sel_entorno.h"
#include "view/sel_estado.h"
#include "work/sel_indices.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "view/transformaciones.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/desplazamiento.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>

namespace qlm {

namespace {

// A vertical factor of 0 counts as 1, because the callers divide the box height by it.
double k_vista() { return W.Vista_Estado.K == 0 ? 1.0 : W.Vista_Estado.K; }

// Layers count from 1 and -1 means on. The index is checked against both NCapas and the table's
// real bound before the table is read, so a point with a bad layer index simply counts as off.
bool capa_de_punto_encendida(int32_t capa) {
    const Trabajo& w = W;
    return capa >= 1 && capa <= w.NCapas && capa <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[capa].Activa == -1;
}

void marcador_oculta() {
    Captura.Marcador.Visible = false;
    Sel_Marcas_Refresca();
}

// An interrupted drawing, or a zoom window outside the snap mode, hides the marker: no pick.
bool corta_por_interrupcion_o_zoom() {
    // The remembered point is kept here, whereas the zoom case below forgets it.
    if (Inter.Dibujo_Interrumpe == -1) {
        marcador_oculta();
        return true;
    }
    if (Puntero.Modo_Zoom_Ventana == -1 && Captura.Modo_Cercano == 0) {
        if (Captura.Pto_Cercano_Actual >= 0) Captura.Pto_Cercano_Actual = -1;
        marcador_oculta();
        return true;
    }
    return false;
}

// Works in view coordinates, the same ones the searches compare, and does not check i: callers
// pass only an index that a search has returned.
void marcador_centra(int32_t i) {
    Captura.Marcador.X = Pantalla_X(PtoX_Vista()[i]);
    Captura.Marcador.Y = Pantalla_Y(PtoY_Vista()[i]);
}

// The confirmation cross around the picked point, in three passes.
void cruz_confirma(int32_t i) {
    Picture* pic = Sel_Picture();
    if (!pic) return;
    const double px = Pantalla_X(PtoX_Vista()[i]), py = Pantalla_Y(PtoY_Vista()[i]);
    // Each pass is narrower than the one before, so the wider colours stay visible as an edge
    // around the thin line drawn last.
    const struct { int ancho; int32_t color; int estilo; } pasadas[] = {
        {3, RGB(255, 0, 0), 0}, {2, RGB(255, 255, 255), 0}, {1, RGB(0, 128, 128), 2}};
    pic->DrawMode = Picture::Modo_Copia;
    for (const auto& p : pasadas) {
        pic->DrawWidth = p.ancho;
        pic->DrawStyle = p.estilo;
        pic->Line(px - 10, py, px + 10, py, p.color);
        pic->Line(px, py + 10, px, py - 10, p.color);
    }
    Ventana().Dibujo_Refresca();
}

// Point 12 with the number "A7" on layer "Puntos" gives "Nº=12 (A7) - Puntos". A layer index
// outside the table leaves the name empty instead of reading past it.
QString etiqueta_punto(int32_t i) {
    const Trabajo& w = W;
    QString capa;
    const int32_t c = w.PtoCapa[i];
    if (c >= 0 && c <= w.Capa_Datos.Limite_Superior()) capa = w.Capa_Datos[c].Nombre;
    return QStringLiteral("Nº=") + QString::number(i) + QStringLiteral(" (") + w.PtoNum[i] + QStringLiteral(") - ") + capa;
}

// The quick-move colour rule: within a third of the box, with no command or a point-move
// command pending, the marker turns red and the point is armed.
void regla_color(int32_t i, double x, double y, double tolx, double toly, int32_t& armado) {
    const QString& o = Inter.Orden_Actual;
    Captura.Marcador.Ancho_Borde = 4;
    Captura.Marcador.Color_Borde = 0x00FF00;
    // With the 3D view active the point is never armed, whatever the command.
    if ((o == QLatin1String("MoverPunto") || o == QLatin1String("seleccion_mover_Pto") || o.isEmpty()) &&
        En3D_Estado.Activa == 0) {
        if (std::abs(PtoX_Vista()[i] - x) < tolx / 3 && std::abs(PtoY_Vista()[i] - y) < toly / 3) {
            // Red sits in the low byte, so this is red and 0x00FF00 is green. `armado` is written
            // only on a hit; both callers set it to 0 before the search.
            Captura.Marcador.Color_Borde = 0x0000FF;
            armado = i;
        }
    }
}

// The first point in index order strictly inside the box that qualifies for the full scan, through
// the grid `c` when there is one; -1 none, -2 the scan meets a point whose layer index is beyond
// the layer table first, -3 the scan was stopped (a newer mouse move, or the work changed while it
// yielded).
int32_t escanea(double x, double y, double tolx, double toly, Cache_Puntos* c) {
    const Trabajo& w = W;
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const auto capa = w.PtoCapa.Datos();
    const auto cod = w.PtoCod.Datos();
    // Index 0 is not a point, so an array of size 101 serves points 1 to 100. The shortest array
    // sets the limit: with NPuntos = 100 and a layer array of 81 entries, n is 80. An empty array
    // gives -1 and neither loop finds anything.
    const int32_t n = std::min<int32_t>(w.NPuntos, int32_t(std::min({X.size(), Y.size(), capa.size()})) - 1);
    const auto califica = [&](int32_t i) {
        // A point exactly on the edge is outside: with x = 10 and tolx = 0.5625, X must lie
        // between 9.4375 and 10.5625, both excluded.
        if (!(x - tolx < X[i] && X[i] < x + tolx && y - toly < Y[i] && Y[i] < y + toly)) return false;
        if (!capa_de_punto_encendida(capa[i])) return false;
        // In blocks-only mode the code must begin with "**"; a point without an entry in the code
        // array does not qualify.
        if (Captura.Solo_Bloques == -1 && !(size_t(i) < cod.size() && cod[i].startsWith(QLatin1String("**"))))
            return false;
        return true;
    };
    if (c) {
        // When the grid cannot answer the query, control falls through to the plain scan below.
        if (c->rejilla.Consulta(x - tolx, y - toly, x + tolx, y + toly, c->candidatos)) {
            // Our own copy: a search run while this one yields reuses the cache's list.
            const std::vector<int32_t> candidatos = c->candidatos;
            for (int32_t i : candidatos) {
                // Asked before the arrays are read again, since the work may have changed during
                // the yield and the arrays taken above would no longer match it.
                if (Busqueda_Parada()) return -3;
                // Relies on the candidates being in ascending order, as does the promise that the
                // lowest index wins.
                if (i > n) break;
                if (i == Captura.Pto_En_Mover || !califica(i)) continue;
                // Gives the same answer as the plain scan, which would have stopped at a bad point
                // with a lower index. With 5 in `malos`, candidate 8 yields -2 but candidate 3 is
                // returned. `malos` must be ascending too.
                for (int32_t m : c->malos) {
                    if (m >= i) break;
                    if (m != Captura.Pto_En_Mover) return -2;
                }
                return i;
            }
            // Without a hit the plain scan would have run to n, so a bad point anywhere up to
            // there ends it with -2, even far from the box.
            for (int32_t m : c->malos)
                if (m <= n && m != Captura.Pto_En_Mover) return -2;
            return -1;
        }
    }
    for (int32_t i = 1; i <= n; ++i) {
        if (Busqueda_Parada()) return -3;
        if (i == Captura.Pto_En_Mover) continue;
        // Tested before the box, so a bad layer index stops the scan wherever the point lies.
        if (capa[i] > w.NCapas) return -2;
        if (califica(i)) return i;
    }
    return -1;
}

} // namespace

void Pto_Cercano_Oculta() {
    Captura.Pto_Cercano_Actual = -1;
    Captura.Ptos_Bajo_Cursor.clear();
    marcador_oculta();
}

// `resultado` starts at -1, so the early returns inside the guarded block report no point; 0 comes
// only from the switch test before it.
int32_t Pto_Cercano(double x, double y, QString& lista, int16_t marca) {
    if (Captura.Cercano_Activo == 0) return 0;
    int32_t resultado = -1;
    // The guard's label reads this when it is called, so it names the last stage reached.
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Pto_Cercano en ") + paso; }, [&] {
        const Busqueda_Guarda busqueda;
        Captura.Pto_Mover_Rapido = 0;
        const Trabajo& w = W;
        if (w.NPuntos < 2) {
            Captura.Pto_Cercano_Actual = -1;
            marcador_oculta();
            return;
        }
        Captura.Ptos_Bajo_Cursor.clear();
        if (corta_por_interrupcion_o_zoom()) return;
        paso = QStringLiteral("2");
        const double tolx = Caja_Captura_Px * w.Vista_Estado.Escala;
        // The box is 5.625 pixels each way: at scale 0.1 tolx is 0.5625, and with K = 2 toly is
        // 0.28125.
        const double toly = tolx / k_vista();

        paso = QStringLiteral("3");
        // Skipped in blocks-only mode, because the selection search does not look at point codes.
        // A result of 0 or -1 goes on to the full scan. A hit leaves `lista` as the caller passed
        // it and Ptos_Bajo_Cursor empty.
        if ((Seleccion.NSelPol > 0 || Seleccion.NSelPto > 0) && Captura.Solo_Bloques == 0) {
            const int32_t r = Pto_Cercano_Pol(x, y, marca);
            if (r >= 1) {
                paso = QStringLiteral("4  ");
                resultado = r;
                Captura.Marcador.Visible = true;
                // Repeated here because Pto_Cercano_Pol leaves the marker's position alone when
                // the point is the one already marked.
                marcador_centra(r);
                Sel_Etiqueta(2, etiqueta_punto(r));
                Sel_Marcas_Refresca();
                return;
            }
        }

        paso = QStringLiteral("5");
        int32_t i = -1;
        Cache_Puntos* rejilla = nullptr;
        // With points hidden and no blocks-only pick, i stays -1 and the marker is cleared further
        // down.
        if (w.Ver_Flags.Puntos_Ver() == 1 || Captura.Solo_Bloques == -1) {
            Captura.Marcador.Color_Borde = 0x00FF00;
            Captura.Marcador.Ancho_Borde = 4;
            if (Busqueda_Parada()) return;
            if (Inter.Dibujo_Interrumpe == -1) {
                marcador_oculta();
                return;
            }
            paso = QStringLiteral("6  ");
            // One look at the grid for the whole pick: a build aside that becomes ready between the
            // point's search and its neighbours' is left for the next pick, so one pick never
            // takes the grid halfway.
            rejilla = Puntos_Indice_Vigente(Busqueda_Para_Raton());
            i = escanea(x, y, tolx, toly, rejilla);
            // A stopped search leaves marker and label as they are.
            if (i == -3) return;
            if (i == -2) {
                // A point whose layer is beyond the layer table ends the search; the point arrays
                // are checked when the command ends.
                Limpieza_Marca(limpieza::Puntos);
                marcador_oculta();
                return;
            }
        }
        if (i >= 1) {
            Captura.Marcador.Relleno = false;
            if (Captura.Solo_Bloques == 0) regla_color(i, x, y, tolx, toly, Captura.Pto_Mover_Rapido);

            if (w.Ver_Flags.Puntos_Ver() == 1) {
                paso = QStringLiteral("8");
                const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
                const auto capa = w.PtoCapa.Datos();
                const double xi = X[i], yi = Y[i];
                // The box is centred on the found point, not on the cursor: for a cursor at X = 10
                // and a point at 10.5, neighbours reach up to 11.0625. The found point itself
                // passes too.
                const auto vecino = [&](int32_t j) {
                    return j != Captura.Pto_En_Mover && capa_de_punto_encendida(capa[j]) && std::abs(X[j] - xi) < tolx &&
                           std::abs(Y[j] - yi) < toly;
                };
                auto& v = Captura.Ptos_Bajo_Cursor;
                Cache_Puntos* c = rejilla;
                if (c && c->rejilla.Consulta(xi - tolx, yi - toly, xi + tolx, yi + toly, c->candidatos)) {
                    // The shared candidate list can be walked without a copy, as nothing in this
                    // loop yields.
                    for (int32_t j : c->candidatos)
                        if (j <= w.NPuntos && vecino(j)) v.push_back(j);
                } else {
                    for (int32_t j = 1; j <= w.NPuntos; ++j) {
                        if (Busqueda_Parada()) return;
                        if (vecino(j)) v.push_back(j);
                    }
                }
                paso = QStringLiteral("9");
                lista.clear();
                // Neighbours 3 and 7 give "3,7".
                for (size_t k = 0; k < v.size(); ++k) {
                    if (k) lista += QLatin1Char(',');
                    lista += QString::number(v[k]);
                }
                // A single entry is the found point itself, so there is nothing to choose between.
                if (v.size() == 1) lista.clear();
            }
            paso = QStringLiteral("10");
            if (i != Captura.Pto_Cercano_Actual) {
                marcador_centra(i);
                if (marca == -1) cruz_confirma(i);
                Captura.Pto_Cercano_Actual = i;
            }
            paso = QStringLiteral("11");
            Sel_Etiqueta(2, etiqueta_punto(i));
            Captura.Marcador.Visible = true;
            // Done for an unchanged point too, so the marker follows a view that has moved since
            // the last pick.
            marcador_centra(i);
            resultado = i;
        } else {
            Captura.Marcador.Visible = false;
            Sel_Etiqueta(2, QString());
            Captura.Pto_Cercano_Actual = -1;
        }
        Sel_Marcas_Refresca();
    });
    return resultado;
}

// Uses its own armed point, Pto_Mover_Rapido_Sel, and does not test whether layers are on.
// Vertices take precedence: the selected points are tried only when no vertex lies in the box.
int32_t Pto_Cercano_Pol(double x, double y, int16_t marca) {
    if (Captura.Cercano_Activo == 0 || (Seleccion.NSelPol == 0 && Seleccion.NSelPto == 0)) return 0;
    int32_t resultado = -1;
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Pto_Cercano_Pol ") + paso + QStringLiteral("+"); }, [&] {
        Captura.Pto_Mover_Rapido_Sel = 0;
        const Trabajo& w = W;
        if (w.NPuntos < 2) {
            Captura.Pto_Cercano_Actual = -1;
            resultado = 0;
            return;
        }
        if (corta_por_interrupcion_o_zoom()) return;
        paso = QStringLiteral("2");
        const double tolx = Caja_Captura_Px * w.Vista_Estado.Escala;
        const double toly = tolx / k_vista();
        double mejor = 1000000;
        Captura.Marcador.Color_Borde = 0x00FF00;
        Captura.Marcador.Ancho_Borde = 4;
        const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
        const int32_t n = std::min<int32_t>(w.NPuntos, int32_t(std::min(X.size(), Y.size())) - 1);
        // The index range is tested before the coordinates are read, since vertex and selection
        // lists may hold any number. `mejor` is read by reference, so each accepted vertex
        // tightens the test for the next.
        const auto dentro = [&](int32_t p) {
            return p >= 1 && p <= n && x - tolx < X[p] && X[p] < x + tolx && y - toly < Y[p] && Y[p] < y + toly &&
                   std::hypot(X[p] - x, Y[p] - y) < mejor;
        };
        int32_t tomado = -1;
        paso = QStringLiteral("3");
        for (int32_t k = 1; k <= Seleccion.NSelPol; ++k) {
            const int32_t ip = Seleccion.SelPol[k];
            // An invalid polyline index gives up the whole selection search with 0; Pto_Cercano
            // then turns to the full scan.
            if (ip > w.NPol || ip < 1) {
                resultado = 0;
                return;
            }
            const auto& pol = w.Poli_Datos[ip];
            const auto v = pol.Vertices.Datos();
            for (int32_t j = 1; j <= pol.NVertices && size_t(j) < v.size(); ++j) {
                const int32_t p = v[j];
                if (p == Captura.Pto_En_Mover) continue;
                if (Inter.Dibujo_Interrumpe == -1) {
                    marcador_oculta();
                    return;
                }
                if (dentro(p)) {
                    // Each polyline offers at most one vertex, the first that beats the best so
                    // far. If the first polyline gives distance 0.4 and the second 0.2, the second
                    // is taken, and a later one at 0.3 is refused.
                    mejor = std::hypot(X[p] - x, Y[p] - y);
                    tomado = p;
                    break;
                }
            }
        }
        paso = QStringLiteral("5");
        if (tomado < 0) {
            // The list must hold NSelPto entries before the loop indexes it.
            if (Seleccion.SelPto.Limite_Superior() < Seleccion.NSelPto) {
                resultado = 0;
                return;
            }
            for (int32_t k = 1; k <= Seleccion.NSelPto; ++k) {
                const int32_t p = Seleccion.SelPto[k];
                if (p == Captura.Pto_En_Mover || p > w.NPuntos) continue;
                if (Inter.Dibujo_Interrumpe == -1) {
                    marcador_oculta();
                    return;
                }
                // `mejor` still has its starting value here, so the first selected point inside
                // the box is taken, in selection order.
                if (dentro(p)) {
                    tomado = p;
                    break;
                }
            }
        }
        paso = QStringLiteral("6  ");
        if (tomado < 0) {
            Captura.Marcador.Visible = false;
            Sel_Etiqueta(2, QString());
            Captura.Pto_Cercano_Actual = -1;
            Sel_Marcas_Refresca();
            return;
        }
        regla_color(tomado, x, y, tolx, toly, Captura.Pto_Mover_Rapido_Sel);
        paso = QStringLiteral("7");
        Captura.Marcador.Visible = true;
        resultado = tomado;
        // The same point again: no second cross, and label and position stay.
        if (tomado == Captura.Pto_Cercano_Actual) {
            Sel_Marcas_Refresca();
            return;
        }
        paso = QStringLiteral("8");
        marcador_centra(tomado);
        if (marca == -1) cruz_confirma(tomado);
        Sel_Etiqueta(2, etiqueta_punto(tomado));
        Captura.Pto_Cercano_Actual = tomado;
        Sel_Marcas_Refresca();
    });
    return resultado;
}

// ---- Drawing aids ----

void Cercano_Marca() {
    // The cross-hair shows while either the forced aid or the cursor option is on. The switches
    // below call this last, once their flags are final.
    Cruz_Muestra(Captura.Forzar_Activo == -1 || Captura.Cursor_Activo != 0);
}

void Orto_Cambia() {
    if (Captura.Panel_Orto) {
        Captura.Panel_Orto = false;
        Captura.Orto_Activo = 0;
    } else {
        Captura.Panel_Orto = true;
        Captura.Orto_Activo = -1;
    }
    Cercano_Marca();
}

// Greys the orto panel while a pick is prepared. The aid itself goes off with it, so the panel
// never shows off while the mouse engine still squares the clicks.
void Orto_Apaga() {
    Captura.Panel_Orto = false;
    Captura.Orto_Activo = 0;
    Captura.Menu_Cercano_Marcado = false;
    Cercano_Marca();
}

// -1 switches the snap mode on, any other value off. Panel_Cercana runs opposite to the mode:
// false while it is on, which is what Cercana_Pon reads.
void Cercana_Cambia(int16_t bandera) {
    if (bandera == -1) {
        Captura.Menu_Cercano_Marcado = true;
        Captura.Modo_Cercano = -1;
        Captura.Cercano_Activo = -1;
        Captura.Panel_Cercana = false;
        Pto_Cercano_Oculta();
    } else {
        Captura.Modo_Cercano = 0;
        Captura.Menu_Cercano_Marcado = false;
        Captura.Marcador.Visible = false;
        Sel_Etiqueta(3, QString());
        Captura.Panel_Cercana = true;
        Captura.Pto_Cercano_Actual = 0;
    }
    Cercano_Marca();
}

// Cercano_Activo is not touched, so Pto_Cercano still searches when it is called.
void Cercano_Apaga() {
    Captura.Menu_Cercano_Marcado = false;
    Captura.Modo_Cercano = 0;
    Pto_Cercano_Oculta();
    Cercano_Marca();
}

// This is the master switch: at 0 both searches return 0 at once, whatever the snap mode.
void Cercano_Pon() {
    Captura.Cercano_Activo = Captura.Cercano_Activo == -1 ? 0 : -1;
    Cercano_Marca();
}

void Cercano_Panel_Cambia() {
    // The mode is flipped first and then passed on as the flag, so 0 becomes -1 and switches on.
    Captura.Modo_Cercano = Captura.Modo_Cercano == -1 ? 0 : -1;
    Cercana_Cambia(Captura.Modo_Cercano);
}

void Cercana_Pon() {
    if (!Captura.Panel_Cercana) {
        // disabled panel: the snap mode is on; switch it off and enable the panel
        Cercana_Cambia(0);
        Captura.Modo_Cercano = 0;
    } else {
        Cercana_Cambia(-1);
    }
}

void Forzar_Pon() {
    Captura.Panel_Forzar = !Captura.Panel_Forzar;
    Captura.Forzar_Activo = Captura.Panel_Forzar ? -1 : 0;
    Cercano_Marca();
}

// The comparison is case-sensitive, and an unknown key only refreshes the cross-hair.
void Panel_Aviso_Pulsado(const QString& clave) {
    if (clave == QLatin1String("Cercano")) Cercano_Panel_Cambia();
    else if (clave == QLatin1String("Cercana")) Cercana_Pon();
    else if (clave == QLatin1String("orto")) Orto_Cambia();
    else if (clave == QLatin1String("Forzar")) Forzar_Pon();
    else if (clave == QLatin1String("Reja")) {
        Captura.Panel_Reja = !Captura.Panel_Reja;
        // Of these panels, only the grid one asks for a redraw.
        Sel_Redibuja();
    }
    Cercano_Marca();
}

void Captura_Orden_Termina() {
    auto& c = Captura;
    c.Solo_Bloques = 0;
    Inter.Busca_Textos = 0;
    // Points count from 1, so 0 excludes none and the searches see the moved point again.
    c.Pto_En_Mover = 0, c.Pol_Ultima_Cercana = 0;
    c.Pto_Cercano_Actual = -1;
    Ventanas.Zoom_Pendiente = 0;
    Ventanas.Modo_Seleccion = 0;
    Seleccion.Pol_Bajo_Cursor = 0;
    if (c.Cursor_Activo == -1) Cruz_Muestra(true);
    Sel_Marcas_Refresca();
}

// Picking a polyline turns the point snap off, while Pto_Marca_Cercana turns it on.
void Pol_Marca_Cercana() {
    Inter.Busca_Textos = 0;
    Inter.Puntero = 99;
    Inter.Puntero_Imagen = 27;
    Captura.Marca_Pol_Visible = true;
    Orto_Apaga();
    Cercano_Apaga();
}

void Pto_Marca_Cercana() {
    Inter.Busca_Textos = 0;
    Inter.Puntero = 1;
    Captura.Marca_Pol_Visible = false;
    Orto_Apaga();
    // Must follow Orto_Apaga, which clears Menu_Cercano_Marcado; this call sets it again.
    Cercana_Cambia(-1);
}

// The only one of the three preparations that turns the text search on; the other two clear it.
void Tex_Marca_Cercana() {
    Inter.Busca_Textos = -1;
    Inter.Puntero = 99;
    Inter.Puntero_Imagen = 32;
    Captura.Marca_Pol_Visible = false;
    Orto_Apaga();
    Cercano_Apaga();
}

} // namespace qlm
