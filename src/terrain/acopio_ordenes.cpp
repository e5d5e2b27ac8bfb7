/*
 * Runs the stockpile commands on the active drawing W and the document's list of drawings. Control
 * goes from Acopios_Volumen or Polilinea_Acopio1 to polilinea_acopio, which checks the polyline,
 * has Volumen_Acopio measure it, then returns to the starting drawing and labels the result there.
 * Volumen_Acopio appends two drawings, the base and then the difference, and Acopios_Volumen
 * relies on that order to find and merge them. Since W follows the active drawing, anything needed
 * from the pile's drawing must be copied out before the switch.
 */
#include "terrain/acopio_ordenes.h"
#include "work/orden_servicios.h"

#include "view/sel_senala.h"
#include "work/seleccion_estado.h"
#include "model/vista_servicios.h"
#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "work/sumar_dibujo.h"
#include "model/arbol_trabajo.h"
#include "model/capas_crea.h"
#include "model/poli_medidas.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "terrain/calcula_mdt.h"
#include "terrain/perimetro_mdt.h"
#include "view/extremos.h"

#include <algorithm>
#include <vector>

namespace qlm {

namespace {

// Red sits in the lowest byte: (255, 0, 0) gives 255 and (0, 0, 255) gives 16711680.
int32_t rgb_acopio(int r, int g, int b) { return r + 256 * g + 65536 * b; }

QString no_cerrada(int32_t p) {
    return QStringLiteral("La polilinea nº") + QString::number(p) + QStringLiteral(" no está cerrada ");
}

// The toe's vertices 1..v of polyline p (the closing one included) as coordinate lists 0..v-1.
void pie(int32_t p, std::vector<double>& X, std::vector<double>& Y, std::vector<double>& Z) {
    // Reads the active drawing, so it must run while the drawing that owns polyline p is still
    // active. It appends, so the lists should come in empty.
    const Trabajo& w = W;
    const qlm::Poli_Datos& pd = w.Poli_Datos[p];
    for (int32_t k = 1; k <= pd.NVertices; ++k) {
        const int32_t i = pd.Vertices[k];
        X.push_back(w.PtoX[i]), Y.push_back(w.PtoY[i]), Z.push_back(w.PtoZ[i]);
    }
}

// The base drawing: the toe vertices without the closing one as points, and a perimeter polyline
// through them and back to the first; no model yet.
void dibujo_planta_nuevo(const std::vector<double>& X, const std::vector<double>& Y, const std::vector<double>& Z,
                         const QString& nombre) {
    Dibujo d;
    d.Tipo = tipos::Planta;
    d.Nombre = nombre;
    // The last entry repeats the first vertex and is not made a point: a four-sided toe arrives as
    // 5 entries and gives 4 points, with polyline vertices 1, 2, 3, 4, 1.
    const int32_t n = int32_t(X.size()) - 1;
    Conjunto_Capas& c = d.Capas;
    c.NCapas = 1, c.CapaActual = 1;
    c.Capa_Datos.Redim(1);
    c.Capa_Datos[1] = Capa_Datos{QStringLiteral("Terreno original"), -1, rgb_acopio(255, 0, 0), 0, 1.0f};
    Conjunto_Puntos& p = d.Puntos;
    p.NPuntos = n;
    p.PtoNum.Redim(n), p.PtoX.Redim(n), p.PtoY.Redim(n), p.PtoZ.Redim(n), p.PtoCod.Redim(n), p.PtoTxt.Redim(n);
    p.PtoCapa.Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        p.PtoX[i] = X[size_t(i - 1)], p.PtoY[i] = Y[size_t(i - 1)], p.PtoZ[i] = Z[size_t(i - 1)];
        p.PtoCapa[i] = 1;
    }
    d.Polilineas.NPol = 1;
    d.Polilineas.Poli_Datos.Redim(1);
    qlm::Poli_Datos& pol = d.Polilineas.Poli_Datos[1];
    pol.NVertices = n + 1;
    pol.Vertices.Redim(n + 1);
    pol.Vertices[0] = -200;
    for (int32_t i = 1; i <= n; ++i) pol.Vertices[i] = i;
    pol.Vertices[n + 1] = 1;
    pol.Capa = 1;
    d.Triangulos.Tri1.Redim(0), d.Triangulos.Tri2.Redim(0), d.Triangulos.Tri3.Redim(0);
    d.Visualizacion.Ver_Flags.Puntos_Ver() = 1;
    d.Visualizacion.Ver_Flags.Polilineas_Ver = 1;
    // The drawing goes in at the end of the list but is not made active; the caller switches to it
    // before building the model.
    Doc.NDibujos += 1;
    Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
    Doc.Dibujos[Doc.NDibujos] = d;
}

// The base model from the toe alone: the longest side allowed for this triangulation only.
void modelo_base() {
    const QString mdt = QStringLiteral("MDT"), tri = QStringLiteral("Triangulación"), clave = QStringLiteral("Distacia Maxima");
    // Reads the user's own value before it is overwritten, so it can be put back after the
    // triangulation. The key's spelling is part of the stored setting's name, and changing it
    // would address a different entry.
    const QString previo = Ajuste_Lee(mdt, tri, clave, QString());
    Ajuste_Guarda(mdt, tri, clave, 1000);
    Zoom_Todo();
    MDT_Calcular(0, -1);
    // An empty reading is taken as no stored entry, so the key is removed rather than left behind
    // at 1000.
    if (previo.isEmpty()) Ajuste_Borra(mdt, tri, clave);
    else Ajuste_Guarda(mdt, tri, clave, previo);
}

// The difference drawing (active and empty): the pile points with their height above the base,
// fill above it and cut below, and the pile triangles.
void acopio_cubica(const Acopio_Superficie& s, const std::vector<double>& base) {
    // The procedure name is a callable that reads paso by reference, so it carries the step
    // reached when it is called.
    int paso = 1;
    Guarda_Procedimiento([&] { return QStringLiteral("Acopio_Cubica en ") + QString::number(paso) + QStringLiteral("-"); },
                         [&] {
                             Capas_crea(QStringLiteral("Terraplen"), -1, rgb_acopio(0, 0, 255), 0, -1, 0, 0, 0);
                             // The new layer's number is taken from NCapas, so it must be read
                             // straight after its Capas_crea call, before the second layer is
                             // added.
                             const int16_t terraplen = int16_t(W.NCapas);
                             Capas_crea(QStringLiteral("Desmonte"), -1, rgb_acopio(255, 0, 0), 0, -1, 0, 0, 0);
                             const int16_t desmonte = int16_t(W.NCapas);
                             Trabajo& w = W;
                             const int32_t m = s.Puntos();
                             Ptos_Redim(m);
                             for (int32_t i = 1; i <= m; ++i) {
                                 const double d = s.Z[size_t(i)] - base[size_t(i)];
                                 w.PtoX[i] = s.X[size_t(i)], w.PtoY[i] = s.Y[size_t(i)], w.PtoZ[i] = d;
                                 // Layers are chosen point by point, while Acopio_Cubica decides
                                 // by the mean of three corners, so a point on the fill layer can
                                 // belong to a triangle summed as cut. A level point goes to the
                                 // cut layer.
                                 w.PtoCapa[i] = d > 0 ? terraplen : desmonte;
                             }
                             paso = 3;
                             const int32_t nt = int32_t(s.Tri.size());
                             // NTri holds the last index: 12 triangles give 11, in places 0 to 11.
                             // With none it is -1, and the max below keeps the array bound from
                             // going negative.
                             w.NTri = nt - 1;
                             w.Tri1.Redim(std::max(nt - 1, 0)), w.Tri2.Redim(std::max(nt - 1, 0)), w.Tri3.Redim(std::max(nt - 1, 0));
                             w.NPol = 0;
                             paso = 4;
                             for (int32_t t = 0; t < nt; ++t)
                                 w.Tri1[t] = s.Tri[size_t(t)][0], w.Tri2[t] = s.Tri[size_t(t)][1], w.Tri3[t] = s.Tri[size_t(t)][2];
                         });
}

// Returns true only after the pile is measured and labelled. With p = 0 or no terrain model, texto
// stays as it came; an open polyline or a failed measurement sets it to "-1". Callers should
// therefore test the returned flag and not the text alone.
bool polilinea_acopio(int32_t p, QString& texto, Acopio_Sumas& sumas) {
    bool hecho = false;
    Guarda_Procedimiento(QStringLiteral("Polilinea_Acopio1"), [&] {
        if (p == 0) return;
        if (Hay_MDT(QStringLiteral("Acopio Polilínea:")) == 0) return;
        double area = 0, largo = 0, largo3d = 0;
        QString nada;
        Polili_Superfic_y_long1(p, area, largo, largo3d, nada, 0);
        if (area == 0 || largo == 0) {
            MsgBox(no_cerrada(p), msg::Critico, QStringLiteral("Acopio:"));
            texto = QStringLiteral("-1");
            return;
        }
        // Kept because a successful measurement leaves the difference drawing active, and the
        // labels belong beside the polyline in this one.
        const int32_t origen = Doc.Dibujo_Actual;
        Menu_Desactiva(0);
        Inicia_Barra_Progreso(-1);
        Polilinea_Senala(p, 0, 0);
        const bool medido = Volumen_Acopio(p, texto, sumas);
        // The progress bar and menu are restored before medido is tested, so a failed measurement
        // gets them back too.
        Inicia_Barra_Progreso(0);
        Menu_Desactiva(-1);
        Orden_Servicios().Orden_Termina(0);
        if (!medido) {
            texto = QStringLiteral("-1");
            return;
        }
        // The flags are set twice: here with the difference drawing active, and again after the
        // return to origen.
        auto& f = W.Ver_Flags;
        f.Terreno.MDT_Ver = 1;
        f.Puntos_Ver() = 0;
        MaximosyMinimos(0);
        Vista_Refresca();
        M_Dibujo_Pon(origen, 0);
        Acopio_Rotula(texto, p, -1);
        f.Puntos_Ver() = 0;
        f.Terreno.MDT_Ver = 1;
        f.Terreno.MDT_Metodo = 1;
        Vista_Refresca();
        hecho = true;
    });
    return hecho;
}

} // namespace

// Never resets cancelado, so the caller must pass it in as 0. A closed polyline with no triangles
// inside is not a cancellation: it leaves NSelTri at 0, which the caller has to check. An open one
// leaves the previous triangle selection in place.
void Acopio_selecciona_Tri(int32_t p, int16_t& cancelado) {
    Guarda_Procedimiento(QStringLiteral("Acopio_selecciona_Tri"), [&] {
        double area = 0, largo = 0, largo3d = 0;
        QString nada;
        Polili_Superfic_y_long1(p, area, largo, largo3d, nada, 0);
        const Trabajo& w = W;
        const qlm::Poli_Datos& pd = w.Poli_Datos[p];
        // The vertex count is tested before the closing check, which reads the first and last
        // vertices.
        if (area == 0 || pd.NVertices < 2 ||
            !Poli_Cierre_Area(w.PtoX.Datos(), w.PtoY.Datos(), pd.Vertices[1], pd.Vertices[pd.NVertices])) {
            MsgBox(no_cerrada(p), msg::Critico, QStringLiteral("Acopio:"));
            cancelado = -1;
            return;
        }
        std::vector<double> X, Y, Z;
        pie(p, X, Y, Z);
        std::vector<int32_t> dentro;
        {
            Proceso_En_Curso proceso(QStringLiteral("Seleccionando Triángulos... "));
            dentro = Acopio_Triangulos(Modelo_De(w), X, Y);
        }
        Seleccion.NSelTri = int32_t(dentro.size());
        Seleccion.SelTri.Redim(Seleccion.NSelTri);
        // The selection counts from 1 and the vector from 0, hence the shift.
        for (int32_t k = 1; k <= Seleccion.NSelTri; ++k) Seleccion.SelTri[k] = dentro[size_t(k - 1)];
    });
}

bool Volumen_Acopio(int32_t p, QString& texto, Acopio_Sumas& sumas) {
    bool hecho = false;
    Guarda_Procedimiento(QStringLiteral("Volumen Acopio"), [&] {
        int16_t cancelado = 0;
        Acopio_selecciona_Tri(p, cancelado);
        if (cancelado == -1) return;
        // Both early exits come before the first drawing is appended, so the document's list has
        // not grown when they are taken.
        if (Seleccion.NSelTri < 1) {
            MsgBox(QStringLiteral("La polilinea nº") + QString::number(p) + QStringLiteral(" no tiene triángulos del MDT dentro"),
                   msg::Critico, QStringLiteral("Acopio:"));
            return;
        }
        Perimetro_MDT_Sel(-1);
        // The triangles, the pile surface and the toe are copied here, while the pile's drawing is
        // still active; after the switch below, W no longer gives them.
        std::vector<int32_t> tri(size_t(Seleccion.NSelTri));
        for (int32_t k = 1; k <= Seleccion.NSelTri; ++k) tri[size_t(k - 1)] = Seleccion.SelTri[k];
        const Acopio_Superficie s = Acopio_Terr(Modelo_De(W), tri);
        std::vector<double> X, Y, Z;
        pie(p, X, Y, Z);
        const QString n = QString::number(p);
        dibujo_planta_nuevo(X, Y, Z, QStringLiteral("Terr. Original Pol ") + n);
        // The appended base drawing must become active before modelo_base, which triangulates
        // whatever drawing is current.
        M_Dibujo_Pon(Doc.NDibujos, 0);
        modelo_base();
        std::vector<double> base;
        {
            Proceso_En_Curso proceso(QStringLiteral("Calculando ") + QString::number(s.Puntos()) + QStringLiteral(" puntos...2"));
            // Modelo_De(W) now gives the base model, not the pile's, while s still holds the pile
            // points taken earlier.
            base = Acopio_Base(Modelo_De(W), s, X, Y, Z);
        }
        // Added after the base heights are computed, because acopio_cubica fills the active
        // drawing and needs it new and empty.
        M_Anade_planta(QStringLiteral("Volumen Acopio Pol ") + n, 0);
        acopio_cubica(s, base);
        sumas = Acopio_Cubica(s, base);
        texto = Acopio_Texto(sumas);
        hecho = true;
    });
    return hecho;
}

void Acopio_Rotula(const QString& texto, int32_t p, int16_t en_polilinea) {
    QString paso;
    Guarda_Procedimiento([&] { return QStringLiteral("Acopio_Rotula ") + paso; }, [&] {
        const Trabajo& w = W;
        // Only the upper bounds are tested, so p = 0 passes; the summary of several piles uses it
        // with the flag at 0, and no polyline is then read.
        if (p > w.NPol || p > w.Poli_Datos.Limite_Superior()) return;
        double x = w.Vista_Estado.XMin, y = w.Vista_Estado.YMin;
        if (en_polilinea != 0) {
            paso = QStringLiteral("1");
            const qlm::Poli_Datos& pd = w.Poli_Datos[p];
            for (int32_t k = 1; k <= pd.NVertices; ++k) {
                const int32_t i = pd.Vertices[k];
                // The first vertex replaces the drawing's corner as the starting value; otherwise
                // the minimum could stay at the drawing's corner instead of the polyline's.
                if (k == 1) x = w.PtoX[i], y = w.PtoY[i];
                x = std::min(x, w.PtoX[i]), y = std::min(y, w.PtoY[i]);
            }
        }
        const double h = 2.0;
        paso = QStringLiteral("2");
        Capas_crea(QStringLiteral("Volumen Pol") + QString::number(p), -1, rgb_acopio(255, 255, 255), 0, -1, 0, 0, 0);
        const QStringList l = texto.split(QStringLiteral("\r\n"));
        // The lines hang below the corner in steps of one and a half text heights: with h = 2 and
        // y = 100 they go at 97, 94 and 91.
        Crea_Texto(QStringLiteral("Volumen Acopio <Polilínea ") + QString::number(p) + QStringLiteral(">"), x, y - 1.5 * h,
                   0, h, QString(), 0, 0);
        paso = QStringLiteral("3");
        // value() gives an empty string when the text has fewer lines, where indexing would go out
        // of range.
        Crea_Texto(l.value(0), x, y - 3 * h, 0, h, QString(), 0, 0);
        paso = QStringLiteral("4");
        Crea_Texto(l.value(1), x, y - 4.5 * h, 0, h, QString(), 0, 0);
    });
}

void Polilinea_Acopio1(int32_t p, int16_t, QString& texto) {
    // The sums are dropped here; the caller of this step gets the text.
    Acopio_Sumas s;
    polilinea_acopio(p, texto, s);
}

void Acopios_Volumen() {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Polilinea_Acopio ") + paso; }, [&] {
        // Taken before any drawing is appended, as the positions of the bases and differences are
        // counted from it.
        const int32_t n0 = Doc.NDibujos;
        if (Hay_MDT(QStringLiteral("Acopio Polilínea:")) == 0) return;
        if (Seleccion.NSelPol < 1) {
            MsgBox(QStringLiteral(" No hay polilieas de acopios selecciomadas"), msg::Critico, QStringLiteral("Acopios:"));
            return;
        }
        paso = QStringLiteral("2");
        // The polyline numbers are copied first because measuring a pile switches drawings and
        // rewrites part of Seleccion. They stay valid from one pile to the next since
        // polilinea_acopio goes back to the starting drawing after each success.
        std::vector<int32_t> polis;
        for (int32_t k = 1; k <= Seleccion.NSelPol; ++k) polis.push_back(Seleccion.SelPol[k]);
        const int32_t n = int32_t(polis.size());
        Acopio_Sumas total;
        for (int32_t i = 0; i < n; ++i) {
            paso = i == 0 ? QStringLiteral("3") : QStringLiteral("4");
            QString texto;
            Acopio_Sumas s;
            const bool medido = polilinea_acopio(polis[size_t(i)], texto, s);
            // One failure ends the whole command: piles already measured keep their separate
            // drawings and labels, and nothing is gathered.
            if (!medido || texto == QLatin1String("-1")) return;
            total.Volumen_Terraplen += s.Volumen_Terraplen;
            total.Superficie_Terraplen += s.Superficie_Terraplen;
            total.Volumen_Desmonte += s.Volumen_Desmonte;
            total.Superficie_Desmonte += s.Superficie_Desmonte;
        }
        paso = QStringLiteral("5");
        // A single pile already has its two drawings and its label, so there is nothing to merge.
        if (n == 1) return;
        // Stockpile i left its base at n0 + 2i - 1 and its difference at n0 + 2i.
        auto junta = [&](int32_t destino, int32_t primero) {
            M_Dibujo_Pon(destino, -1);
            // With n0 = 1 and 3 piles, the bases are drawings 2, 4 and 6 and the differences 3, 5
            // and 7: the first call adds 4 and 6 to 2, the second adds 5 and 7 to 3.
            for (int32_t d = primero; d <= n0 + 2 * n; d += 2) {
                // Fresh variables for each pass, so the step of 2 in d holds whatever the call
                // does with its arguments.
                int32_t fuente = d;
                int16_t con_mdt = -1;
                Sumar_Dibujo(fuente, con_mdt, -1, 0, 0);
                Quiloma_Haz1();
            }
            Vista_Refresca();
        };
        paso = QStringLiteral("6");
        junta(n0 + 1, n0 + 3);
        paso = QStringLiteral("8");
        // The differences go second so that drawing n0 + 2 is left active, and the summary label
        // is written on it.
        junta(n0 + 2, n0 + 4);
        paso = QStringLiteral("9");
        // The summary labels the summed totals of all the piles.
        Acopio_Rotula(Acopio_Texto(total), 0, 0);
        Quiloma_Haz1();
        paso = QStringLiteral("10");
        // Cuts off the drawings from n0 + 3 on, whose contents are by now merged into the first
        // two. This must come after both merges, which read them by position.
        Doc.NDibujos = n0 + 2;
        Doc.Dibujos.Redim_Preserve(n0 + 2);
        Doc.Dibujos[n0 + 1].Nombre = QStringLiteral("Terreno natural");
        Doc.Dibujos[n0 + 2].Nombre = QStringLiteral("Volumen ") + QString::number(n) + QStringLiteral(" Acopios");
        Doc.Dibujo_Actual = n0 + 2;
        Arbol_de_Trabajo();
    });
}

} // namespace qlm
