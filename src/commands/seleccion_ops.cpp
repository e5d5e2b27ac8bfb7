/*
 * Fills the selection lists from the model and paints the marks of what is selected. The Sel_Anade
 * functions list polylines by layer or by number, collect their vertices in a mark array with one
 * entry per point, and append the marked points at the end. The senala functions paint the marks
 * of one kind each, and Seleccion_Marca runs them in turn. The lists count from 1, with slot 0
 * unused, and share the state in Seleccion. Long loops let events run, so a drawing can be
 * interrupted between entities.
 */
#include "commands/seleccion_ops.h"
#include "work/en3d_estado.h"

#include "commands/busca_polilinea.h"
#include "view/interaccion.h"
#include "view/sel_entorno.h"
#include "view/sel_estado.h"
#include "model/sel_listas.h"
#include "work/seleccion_estado.h"
#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/cede.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "view/pintores.h"
#include "view/transformaciones.h"
#include "view/pinta_marcas.h"
#include "view/pinta_puntos.h"

#include <cmath>
#include <vector>

namespace qlm {

namespace {

using Marcas = Sel_Marcas;


// Marks the vertices of polyline p; false when a vertex refers outside the point arrays.
bool marca_vertices(int32_t p, Marcas& m) {
    const Trabajo& w = W;
    const auto& pol = w.Poli_Datos[p];
    for (int32_t j = 1; j <= pol.NVertices; ++j) {
        const int32_t v = pol.Vertices[j];
        // A vertex outside 0..NPuntos raises error 9 (subscript out of range), so the caller never
        // reaches anade_puntos and no points are appended.
        if (v < 0 || v > w.NPuntos) throw ErrorVB(9, Error_Descripcion(9));
        m[size_t(v)] = 1;
    }
    return true;
}


// The array grows first, because the new entry goes to slot NSelPol + 1. A polyline already listed
// is not looked for here; Sel_Pol_y_Propiedades does that before calling.
void anade_pol(int32_t p) {
    auto& s = Seleccion;
    s.SelPol.Redim_Preserve(s.NSelPol + 1);
    s.SelPol[++s.NSelPol] = p;
}

// The points marked join the selected points (appended after those listed).
void anade_puntos(const Marcas& m) {
    // Makes room for the worst case and trims afterwards: with 3 points listed and 11 marks the
    // bound becomes 14, and if 4 marks are set it ends at 7. Mark 0 is passed over. Points listed
    // before are not compared, so one that is marked again is listed twice.
    auto& s = Seleccion;
    s.SelPto.Redim_Preserve(s.NSelPto + int32_t(m.size()));
    for (size_t i = 1; i < m.size(); ++i)
        if (m[i]) s.SelPto[++s.NSelPto] = int32_t(i);
    s.SelPto.Redim_Preserve(s.NSelPto);
}

// Empties the four lists only; other fields of Seleccion, such as Pol_Bajo_Cursor, keep their
// values.
void vacia_cuentas() {
    auto& s = Seleccion;
    s.NSelPol = s.NSelPto = s.NSelTex = s.NSelTri = 0;
    s.SelPol.Redim(0), s.SelPto.Redim(0), s.SelTex.Redim(0), s.SelTri.Redim(0);
}

// Keeps a long marking loop responsive: at every 100th entity, past the time limit, the picture
// is shown, events run, and true comes back when the drawing was interrupted.
struct Ritmo {
    int64_t t0 = Reloj_Ms();
    int limite;
    explicit Ritmo(int ms) : limite(ms) {}
    // With a limit of 100 ms, entity 100 reached after 40 ms does nothing, while entity 200 after
    // 120 ms refreshes and runs events. The clock restarts after the events, so their time does
    // not count against the next stretch. The interrupt flag is read just after them, as they are
    // what can set it during the loop.
    bool corta(int32_t i) {
        if (i % 100 != 0) return false;
        if (Reloj_Ms() - t0 <= limite) return false;
        Ventana().Dibujo_Refresca();
        Cede_Ya();
        t0 = Reloj_Ms();
        return Inter.Dibujo_Interrumpe == -1;
    }
};

// Half side of a mark box in pixels. Ties round to the even number in the default rounding mode:
// size 7 plus 2 gives 5.5 and so 6, size 5 gives 4.5 and so 4. A result under 4 becomes 5, as with
// size 2, which gives 3.
int32_t media_marca(int32_t tam, int suma) {
    const int32_t h = int32_t(std::nearbyint(tam / 2.0 + suma));
    return h < 4 ? 5 : h;
}

} // namespace

// Selects the polylines on the layer of polyline p, with their vertices; vacia -1 empties the
// lists first, and salta -1 leaves p out. A vertex shared by several polylines is marked once and
// so appended once, and one that p shares with a listed polyline still joins. p must be a valid
// polyline number, since it is read unchecked.
void Sel_Anade_Pol_de_Capa(int32_t p, int16_t vacia, int16_t salta) {
    Guarda_Procedimiento(QStringLiteral("Sel_Añade_Pol_de_Capa"), [&] {
        const Trabajo& w = W;
        if (vacia == -1) vacia_cuentas();
        const int32_t capa = w.Poli_Datos[p].Capa;
        Marcas m(size_t(w.NPuntos) + 1, 0);
        for (int32_t i = 1; i <= w.NPol; ++i) {
            if (w.Poli_Datos[i].Capa != capa || (salta == -1 && i == p)) continue;
            anade_pol(i);
            marca_vertices(i, m);
        }
        anade_puntos(m);
    });
}

void Sel_Anade_Polis_Plataf(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Sel_Añade_Polis_desde"), [&] {
        const Trabajo& w = W;
        vacia_cuentas();
        // Layers are matched by name and not by index, so polylines on different layers with the
        // same name are selected together. p itself is left out.
        const QString nombre = w.Capa_Datos[w.Poli_Datos[p].Capa].Nombre;
        Marcas m(size_t(w.NPuntos) + 1, 0);
        for (int32_t i = 1; i <= w.NPol; ++i) {
            if (i == p) continue;
            const int32_t c = w.Poli_Datos[i].Capa;
            // The layer index is tested before its name is read; a polyline with an index outside
            // the layer table is passed over.
            if (c < 0 || c > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[c].Nombre != nombre) continue;
            anade_pol(i);
            marca_vertices(i, m);
        }
        anade_puntos(m);
    });
}

void Sel_Anade_Polis_desde(int32_t desde, int16_t vacia) {
    Guarda_Procedimiento(QStringLiteral("Sel_Añade_Polis_desde"), [&] {
        const Trabajo& w = W;
        if (vacia == -1) vacia_cuentas();
        Marcas m(size_t(w.NPuntos) + 1, 0);
        // A start of 0 or less means from the first polyline. With 12 polylines and desde 10,
        // numbers 10, 11 and 12 are added; a start past NPol adds none.
        for (int32_t i = std::max(desde, 1); i <= w.NPol; ++i) {
            anade_pol(i);
            marca_vertices(i, m);
        }
        anade_puntos(m);
    });
}

void Marca_seleccion_puntos_y_Pol(int32_t& contador) {
    Guarda_Procedimiento(QStringLiteral("Marca_seleccion_puntos_y_Pol"), [&] {
        Trabajo& w = W;
        const auto& s = Seleccion;
        // Selected points and vertices of selected polylines are starred first, so a point reached
        // twice gets one number. The stars then become consecutive numbers from NPuntos + 1: with
        // 100 points and 3 and 7 starred, they get 101 and 102.
        Arreglo<QString> txt;
        txt.Redim(w.NPuntos);
        const QString estrella = QStringLiteral("*");
        for (int32_t k = 1; k <= s.NSelPol; ++k) {
            const auto& pol = std::as_const(w).Poli_Datos[s.SelPol[k]];
            for (int32_t j = 1; j <= pol.NVertices; ++j) txt[pol.Vertices[j]] = estrella;
        }
        for (int32_t k = 1; k <= s.NSelPto; ++k) txt[s.SelPto[k]] = estrella;
        int32_t indice = w.NPuntos;
        for (int32_t i = 1; i <= w.NPuntos; ++i) {
            if (txt[i] != estrella) continue;
            // Adds to the caller's count without resetting it, so the caller sets the starting
            // value.
            ++contador;
            txt[i] = QString::number(++indice);
        }
        // Replaces the texts of all points, leaving those not starred empty. It comes last, so
        // PtoTxt keeps its old content until the numbering is complete.
        w.PtoTxt = txt;
    });
}

// Joins the vertices of the selected polylines to the selected points. Both are put in one mark
// array, and the point list is then made from it, so a point that is in both counts once.
void Saca_S_pun_de_S_pol() {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Saca_S_pun_de_S_pol en ") + paso; }, [&] {
        const Trabajo& w = W;
        auto& s = Seleccion;
        if (s.NSelPol == 0) return;
        paso = QStringLiteral("2");
        Marcas m(size_t(std::max(w.NPuntos, 0)) + 1, 0);
        // The count is cut to what the array holds before the list is read.
        if (s.SelPto.Limite_Superior() < s.NSelPto) s.NSelPto = std::max(s.SelPto.Limite_Superior(), 0);
        Sel_Marca_Lista(s.SelPto, s.NSelPto, m);
        paso = QStringLiteral("3");
        for (int32_t k = 1; k <= s.NSelPol; ++k) {
            const int32_t p = s.SelPol[k];
            // One polyline number outside the model ends the work before the point list is
            // rebuilt.
            if (p < 1 || p > w.NPol) {
                s.Pol_Bajo_Cursor = 0;
                return;
            }
            const auto& pol = w.Poli_Datos[p];
            for (int32_t j = 1; j <= pol.NVertices && j <= pol.Vertices.Limite_Superior(); ++j) {
                const int32_t v = pol.Vertices[j];
                // Unlike marca_vertices, a vertex outside the point range is skipped here and
                // raises no error.
                if (v >= 0 && v <= w.NPuntos) m[size_t(v)] = 1;
            }
        }
        paso = QStringLiteral("4");
        Sel_Lista_De_Marcas(m, s.NSelPto, s.SelPto);
    });
}

void Sel_Pol_y_Propiedades() {
    auto& s = Seleccion;
    const int32_t p = s.Pol_Bajo_Cursor;
    // Acts only while no command is running and the cursor is over an existing polyline; one
    // already selected is left as it is.
    if (!Inter.Orden_Actual.isEmpty() || p < 1 || p > W.NPol) return;
    for (int32_t k = 1; k <= s.NSelPol && k <= s.SelPol.Limite_Superior(); ++k)
        if (s.SelPol[k] == p) return;
    anade_pol(p);
    Sel_Pol_senala();
    Saca_S_pun_de_S_pol();
    // Sel_Pol_senala has already made this call, but before the vertices joined the selected
    // points.
    MOSTRAR_PROPIEDADES();
}

void Sel_punt_senala() {
    const auto& s = Seleccion;
    if (s.NSelPto == 0) return;
    // Lives outside the guarded code so that the error text can name the point being handled.
    int32_t i = 0;
    Guarda_Procedimiento([&] { return QStringLiteral("Sel_punt_señala ") + QString::number(i) + QLatin1Char('/') +
                                      QString::number(W.NPuntos); },
                         [&] {
        Picture* pic = Sel_Picture();
        if (!pic) return;
        const Trabajo& w = W;
        const int32_t h = media_marca(pinta::Simbolo_Pixeles(w.Ver_Flags.Rotulo_Pixeles()), 2);
        pic->DrawMode = Picture::Modo_Copia;
        pic->DrawWidth = 1; // whatever pen the painter before left
        // The marks in order, painted at once; one wholly off the picture paints nothing.
        std::vector<QRectF> marcas;
        const double ancho = pic->Ancho(), alto = pic->Alto();
        const auto pinta = [&] { Pinta_Cajas_Marcadas(*pic, marcas, 0xFFBC00, 0xFFFFFF); };
        try {
            const int32_t n = std::min(s.NSelPto, s.SelPto.Limite_Superior());
            for (int32_t k = 1; k <= n; ++k) {
                i = s.SelPto[k];
                // A number past the model ends the marking, while one below 1 is only skipped.
                if (i > w.NPuntos) break;
                if (i < 1) continue;
                const double x = Pantalla_X(PtoX_Vista()[i]), y = Pantalla_Y(PtoY_Vista()[i]);
                // The margin is 2 pixels: with width 800 and h 5, a point at x 808 starts its box
                // at 803 and is dropped, one at 806 starts at 801 and is kept.
                if (x + h < -2 || y + h < -2 || x - h > ancho + 2 || y - h > alto + 2) continue;
                marcas.emplace_back(QPointF(x - h, y - h), QPointF(x + h, y + h));
            }
        } catch (...) {
            pinta();                       // the marks before the failure, as they were drawn
            throw;
        }
        pinta();
    });
}

void Sel_Pol_senala() {
    Guarda_Procedimiento(QStringLiteral("Sel_Pol_señala "), [&] {
        const auto& s = Seleccion;
        if (s.NSelPol == 0) return;
        Ritmo ritmo(100);
        for (int32_t k = 1; k <= s.NSelPol && k <= s.SelPol.Limite_Superior(); ++k) {
            Polilinea_Senala(s.SelPol[k], 3, 0);
            if (ritmo.corta(k)) break;
        }
    });
    // Stands outside the guarded code, so it also runs when no polyline is selected or the loop
    // was cut short.
    MOSTRAR_PROPIEDADES();
}

void Sel_Tri_senala() {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Sel_Tri_senala en ") + paso; }, [&] {
        const auto& s = Seleccion;
        Picture* pic = Sel_Picture();
        if (s.NSelTri == 0 || !pic) return;
        const Trabajo& w = W;
        pic->DrawMode = Picture::Modo_Copia;
        pic->DrawWidth = 1;
        // The three sides of each triangle in order, painted at once when all are known. A large
        // selection is gone through by parts on threads, each part stopping where the marking
        // stops: at a triangle past the model (the marking ends there) or at one naming what is
        // not there (a failure, reported after the sides before it are painted).
        if (s.SelTri.Limite_Superior() < s.NSelTri) return;
        const int32_t n = s.NSelTri;
        const auto sel = s.SelTri.Datos();
        const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
        const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
        const double ancho = pic->Ancho(), alto = pic->Alto();
        // True only when all three corners lie beyond the same edge, so a triangle that covers the
        // picture with its corners outside is still drawn.
        const auto fuera = [&](const QPointF& p, const QPointF& q, const QPointF& r) {
            return (p.x() < -2 && q.x() < -2 && r.x() < -2) || (p.y() < -2 && q.y() < -2 && r.y() < -2) ||
                   (p.x() > ancho + 2 && q.x() > ancho + 2 && r.x() > ancho + 2) ||
                   (p.y() > alto + 2 && q.y() > alto + 2 && r.y() > alto + 2);
        };
        const auto existe = [&](int32_t p) { return p >= 0 && size_t(p) < X.size() && size_t(p) < Y.size(); };
        // `corta` says the marking ends in this part, `fallo` that it ended in a failure. Each
        // thread writes only its own Parte, so no lock is needed.
        struct Parte {
            std::vector<QLineF> lados;
            bool corta = false, fallo = false;
        };
        (void)Pantalla_Y(0);               // a view scale factor of 0 is stored as 1 here, not on the threads
        const size_t hilos = n < 16384 ? 1 : Hilos_Disponibles(8);
        std::vector<Parte> partes(hilos);
        paso = QStringLiteral("2");
        En_Paralelo(hilos, [&](size_t h) {
            Parte& r = partes[h];
            // The parts cover 1..n without gap or overlap: 20000 triangles on 3 threads give
            // 1..6666, 6667..13333 and 13334..20000. The product is taken in 64 bits so that it
            // cannot overflow.
            const int32_t desde = 1 + int32_t(int64_t(n) * int64_t(h) / int64_t(hilos));
            const int32_t hasta = int32_t(int64_t(n) * int64_t(h + 1) / int64_t(hilos));
            r.lados.reserve(size_t(std::max(hasta - desde + 1, 0)) * 3);
            for (int32_t k = desde; k <= hasta; ++k) {
                const int32_t t = sel[size_t(k)];
                if (t > w.NTri) {
                    r.corta = true;
                    return;
                }
                // Only negative numbers are skipped, as 0 is a valid triangle index.
                if (t < 0) continue;
                if (size_t(t) >= t1.size() || size_t(t) >= t2.size() || size_t(t) >= t3.size()) {
                    r.corta = r.fallo = true;
                    return;
                }
                const int32_t a = t1[size_t(t)], b = t2[size_t(t)], c = t3[size_t(t)];
                if (!existe(a) || !existe(b) || !existe(c)) {
                    r.corta = r.fallo = true;
                    return;
                }
                const auto punto = [&](int32_t p) { return QPointF(Pantalla_X(X[size_t(p)]), Pantalla_Y(Y[size_t(p)])); };
                const QPointF pa = punto(a), pb = punto(b), pc = punto(c);
                if (fuera(pa, pb, pc)) continue;
                r.lados.emplace_back(pc, pa);
                r.lados.emplace_back(pa, pb);
                r.lados.emplace_back(pb, pc);
            }
        });
        paso = QStringLiteral("3");
        std::vector<QLineF> lados;
        bool fallo = false;
        // Parts are joined in selection order up to the first that stopped. Sides and failures
        // from later parts are dropped, which gives the same result as one pass from start to end.
        for (Parte& r : partes) {
            if (lados.empty()) lados = std::move(r.lados);
            else lados.insert(lados.end(), r.lados.begin(), r.lados.end());
            if (r.corta) {
                fallo = r.fallo;
                break;
            }
        }
        Pinta_Segmentos(*pic, lados, 0xFF0000);
        if (fallo) throw ErrorVB(9, Error_Descripcion(9));
    });
}

void Sel_Tex_senala() {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Sel_Tex_señala en ") + paso; }, [&] {
        const auto& s = Seleccion;
        const Trabajo& w = W;
        Picture* pic = Sel_Picture();
        // Nothing is marked when the array is shorter than its count, so the loop can read up to
        // NSelTex.
        if (s.NSelTex == 0 || w.NTex == 0 || s.SelTex.Limite_Superior() < s.NSelTex || !pic) return;
        Ritmo ritmo(100);
        for (int32_t k = 1; k <= s.NSelTex; ++k) {
            paso = QStringLiteral("2");
            const int32_t i = s.SelTex[k];
            if (i < 1 || i > w.NTex) continue;
            paso = QStringLiteral("2a");
            pic->DrawMode = Picture::Modo_Copia;
            Dibuja_1_texto(*pic, i, 0, 0);
            // Set after the text is drawn, so the boxes get a one-pixel outline whatever width the
            // text left.
            pic->DrawWidth = 1;
            paso = QStringLiteral("3");
            const auto& t = w.Texto_Datos[i];
            // Both reference points of the text get a handle: an outline 5 pixels out from the
            // centre and a filled box 4 pixels out, which leaves the outline visible.
            for (auto [x, y] : {std::pair{t.X, t.Y}, std::pair{t.X2, t.Y2}}) {
                const double sx = Pantalla_X(x), sy = Pantalla_Y(y);
                pic->Caja(sx - 5, sy - 5, sx + 5, sy + 5, 0x808080, false);
                pic->Caja(sx - 4, sy - 4, sx + 4, sy + 4, 0xFF0000, true);
            }
            paso = QStringLiteral("4");
            if (ritmo.corta(k)) return;
        }
    });
}

// Marks polylines, points, texts and triangles in that order. The interrupt flag is tested between
// them because a painter that was cut short just returns; without the tests the next kind would
// still be painted. An interrupted run also leaves out the final refresh.
void Seleccion_Marca() {
    const auto& s = Seleccion;
    if (s.NSelPol > 0) Sel_Pol_senala();
    if (Inter.Dibujo_Interrumpe == -1) return;
    if (s.NSelPto > 0) Sel_punt_senala();
    if (Inter.Dibujo_Interrumpe == -1) return;
    if (s.NSelTex > 0) Sel_Tex_senala();
    if (Inter.Dibujo_Interrumpe == -1) return;
    if (s.NSelTri > 0) Sel_Tri_senala();
    Ventana().Dibujo_Refresca();
}

} // namespace qlm
