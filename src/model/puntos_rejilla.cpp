/*
 * Turns points into table rows for a dialog and writes the edited rows back as the drawing's
 * points. The table is a copy, so the points stay as they were until the dialog is accepted; then
 * Tabla_Capas_Nuevas must run before Puntos_Aplica_Tabla, which limits layer numbers to those that
 * exist. The field origen ties a row to its old point, with 0 for an added row, and the map from
 * old to new positions is built from it. The selection editor first merges its rows with the
 * untouched points, because applying a table replaces the whole point list.
 */
#include "model/puntos_rejilla.h"

#include "work/seleccion_estado.h"
#include "model/sel_listas.h"
#include "core/error_vb.h"
#include "work/proceso.h"
#include "model/capas_actualiza.h"
#include "model/capas_lista.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "view/marcas.h"
#include "view/redibujo.h"
#include "view/zoom.h"

#include <algorithm>

namespace qlm {

namespace {

// The message in demasiados has this number written out, so the two must change together.
constexpr int32_t Maximo = 32700;

// True stops the caller, after the user has been told; exactly 32700 points still pass.
bool demasiados(int32_t n, bool seleccion) {
    if (n <= Maximo) return false;
    MsgBox((seleccion ? QStringLiteral("El máximo nº de puntos seleccionados admitido para ")
                      : QStringLiteral("El máximo nº de puntos admitido para ")) +
               QStringLiteral("\r\nesta versión es de 32700 y hay ") + QString::number(n) + QStringLiteral(" puntos"),
           msg::Ok | msg::Critico,
           seleccion ? QStringLiteral("Editor de puntos seleccionados:") : QStringLiteral("Editor de puntos:"));
    return true;
}

} // namespace

Tabla_Puntos Tabla_De_Puntos(const Trabajo& t, const std::vector<int32_t>& puntos, const QString& titulo) {
    Tabla_Puntos r;
    r.titulo = titulo;
    // Layers count from 1 in the drawing and from 0 in the list: layer k is at capas[k - 1].
    for (int32_t k = 1; k <= t.NCapas; ++k) r.capas << t.Capa_Datos[k].Nombre;
    for (int32_t i : puntos) {
        Tabla_Puntos::Fila f;
        f.numero = t.PtoNum[i], f.codigo = t.PtoCod[i];
        f.x = t.PtoX[i], f.y = t.PtoY[i], f.z = t.PtoZ[i];
        f.capa = std::min<int32_t>(t.PtoCapa[i], t.NCapas);
        f.origen = i;
        r.filas.push_back(f);
    }
    return r;
}

// Compares only the counts, so a changed name of an existing layer is not carried over. With 3
// layers and 5 names, layers 4 and 5 are made from capas[3] and capas[4].
bool Tabla_Capas_Nuevas(Trabajo& t, const Tabla_Puntos& tabla) {
    const int32_t capas = int32_t(tabla.capas.size());
    if (capas <= t.NCapas) return false;
    t.Capa_Datos.Redim_Preserve(capas);
    for (int32_t k = t.NCapas + 1; k <= capas; ++k) {
        Capa_Datos c;
        c.Nombre = tabla.capas[k - 1];
        c.Activa = -1;
        c.Color = Color_QB(14);
        t.Capa_Datos[k] = c;
    }
    t.NCapas = capas;
    return true;
}

void Puntos_Aplica_Tabla(Trabajo& t, const Tabla_Puntos& tabla) {
    const int32_t viejos = t.NPuntos, n = int32_t(tabla.filas.size());
    // nuevo[v] is the row that now holds old point v, or 0 if its row is gone. With 4 points and
    // rows of origen 1, 3, 4, 0, it reads 1, 0, 2, 3 for points 1 to 4: a polyline 1-2-3 becomes
    // 1-2, a triangle 1-3-4 becomes 1-2-3, and a triangle using point 2 goes.
    std::vector<int32_t> nuevo(size_t(std::max(viejos, 0)) + 1, 0);
    Trabajo r;
    r.NPuntos = n;
    r.PtoNum.Redim(n), r.PtoX.Redim(n), r.PtoY.Redim(n), r.PtoZ.Redim(n), r.PtoCod.Redim(n), r.PtoTxt.Redim(n);
    r.PtoCapa.Redim(n);
    if (viejos >= 0 && t.PtoCod.Limite_Superior() >= 0) r.PtoCod[0] = t.PtoCod[0];
    for (int32_t l = 1; l <= n; ++l) {
        const auto& f = tabla.filas[size_t(l - 1)];
        r.PtoNum[l] = f.numero, r.PtoCod[l] = f.codigo;
        r.PtoX[l] = f.x, r.PtoY[l] = f.y, r.PtoZ[l] = f.z;
        // With 3 layers, a row on layer 0 goes to layer 1 and one on layer 7 to layer 3.
        r.PtoCapa[l] = int16_t(std::clamp(f.capa, 1, std::max(1, t.NCapas)));
        // A row keeps its point only once: a second row of the same point is a new point.
        if (f.origen >= 1 && f.origen <= viejos && nuevo[size_t(f.origen)] == 0) {
            nuevo[size_t(f.origen)] = l;
            if (f.origen <= t.PtoTxt.Limite_Superior()) r.PtoTxt[l] = t.PtoTxt[f.origen];
        }
    }
    const auto mapa = [&](int32_t v) { return v >= 1 && v <= viejos ? nuevo[size_t(v)] : v; };

    Arreglo<qlm::Poli_Datos> pols;
    pols.Redim(std::max(t.NPol, 0));
    int32_t k = 0;
    for (int32_t p = 1; p <= t.NPol; ++p) {
        qlm::Poli_Datos pol = t.Poli_Datos[p];
        Arreglo<int32_t> v;
        v.Redim(std::max(pol.NVertices, 0));
        if (pol.NVertices > 0) v[0] = pol.Vertices[0];
        int32_t m = 0;
        for (int32_t j = 1; j <= pol.NVertices; ++j) {
            const int32_t x = mapa(pol.Vertices[j]);
            // mapa gives 0 both for a removed point and for a vertex that was already 0; only the
            // first is dropped.
            if (x != 0 || pol.Vertices[j] == 0) v[++m] = x;
        }
        if (m < 2) continue;
        v.Redim_Preserve(m);
        pol.Vertices = v, pol.NVertices = m;
        pols[++k] = pol;
    }
    pols.Redim_Preserve(k);

    // Triangles count from 0 and NTri is the last index, so -1 means none. q never passes j, so
    // the arrays can be packed in place.
    if (t.NTri >= 0 && t.Tri1.Limite_Superior() >= 0) {
        int32_t q = -1;
        Arreglo<int32_t> a = t.Tri1, b = t.Tri2, c = t.Tri3;
        for (int32_t j = 0; j <= t.NTri; ++j) {
            const int32_t x = mapa(a[j]), y = mapa(b[j]), z = mapa(c[j]);
            if ((x == 0 && a[j] != 0) || (y == 0 && b[j] != 0) || (z == 0 && c[j] != 0)) continue;
            ++q;
            a[q] = x, b[q] = y, c[q] = z;
        }
        if (q >= 0) {
            a.Redim_Preserve(q), b.Redim_Preserve(q), c.Redim_Preserve(q);
        } else {
            a.Erase(), b.Erase(), c.Erase();
        }
        t.Tri1 = a, t.Tri2 = b, t.Tri3 = c, t.NTri = q;
    }
    t.NPol = k, t.Poli_Datos = pols;
    t.NPuntos = n;
    t.PtoNum = r.PtoNum, t.PtoX = r.PtoX, t.PtoY = r.PtoY, t.PtoZ = r.PtoZ, t.PtoCod = r.PtoCod, t.PtoTxt = r.PtoTxt;
    t.PtoCapa = r.PtoCapa;
}

void Puntos_Editor() {
    // The title lambda reads paso by reference, so it names the stage reached.
    int paso = 1;
    const bool ok = Guarda_Procedimiento([&] { return QStringLiteral("Editor puntos ") + QString::number(paso); }, [&] {
        const int32_t previos = W.NPuntos;
        if (demasiados(previos, false)) return;
        Inicia_Barra_Progreso(-1);
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("editando ") + QString::number(previos) + QStringLiteral("puntos..."));
        paso = 2;
        std::vector<int32_t> todos(size_t(std::max(previos, 0)));
        for (int32_t i = 1; i <= previos; ++i) todos[size_t(i - 1)] = i;
        Tabla_Puntos tabla = Tabla_De_Puntos(W, todos, QStringLiteral("Editor de puntos:"));
        const bool aceptado = Dialogos().Editor_Puntos(tabla);
        Inicia_Barra_Progreso(0);
        if (!aceptado) return;
        paso = 3;
        const bool capas = Tabla_Capas_Nuevas(W, tabla);
        Puntos_Aplica_Tabla(W, tabla);
        if (capas) CAPAS_ACTUALIZA(0);
        if (previos == 0 && W.NPuntos > 0) {
            W.Ver_Flags.Puntos_Ver() = 1;
            Vista_Refresca();
        }
        Dibuja(0, 0);
    });
    // A failure may come before the progress bar and label were reset, so both are cleared here.
    if (!ok) {
        Inicia_Barra_Progreso(0);
        Ventana().Etiqueta_XYZ_Pon(0, QString());
    }
}

void Editor_Puntos_Sel() {
    int paso = 1;
    const bool ok = Guarda_Procedimiento([&] { return QStringLiteral("Editor puntos Sel en ") + QString::number(paso); }, [&] {
        Seleccion_Puntos_de_Pol();
        auto& s = Seleccion;
        const int32_t n = std::min(s.NSelPto, s.SelPto.Limite_Superior());
        if (n <= 0) {
            MsgBox(QStringLiteral("No hay puntos selecionados"), msg::Ok | msg::Critico,
                   QStringLiteral("Editor de puntos seleccionados:"));
            return;
        }
        if (demasiados(n, true)) return;
        paso = 2;
        // Selected numbers that do not name a point are skipped, since the rest index the arrays
        // below.
        std::vector<int32_t> sel;
        for (int32_t k = 1; k <= n; ++k)
            if (s.SelPto[k] >= 1 && s.SelPto[k] <= W.NPuntos) sel.push_back(s.SelPto[k]);
        Tabla_Puntos tabla = Tabla_De_Puntos(W, sel, QStringLiteral("Editor de puntos seleccionados:"));
        if (!Dialogos().Editor_Puntos(tabla)) return;
        paso = 3;
        // The whole drawing goes to the editor's result: the rows of the selection are replaced
        // by the rows returned, the other points stay where they were.
        std::vector<char> en_tabla(size_t(W.NPuntos) + 1, 0);
        for (int32_t i : sel) en_tabla[size_t(i)] = 1;
        // No points are asked for: this gives a table without rows, whose layers are then replaced
        // by the editor's list.
        Tabla_Puntos todo = Tabla_De_Puntos(W, {}, QString());
        todo.capas = tabla.capas;
        std::vector<char> devuelto(size_t(W.NPuntos) + 1, 0);
        for (const auto& f : tabla.filas)
            if (f.origen >= 1 && f.origen <= W.NPuntos && en_tabla[size_t(f.origen)]) devuelto[size_t(f.origen)] = 1;
        std::vector<Tabla_Puntos::Fila> por_origen(size_t(W.NPuntos) + 1);
        for (const auto& f : tabla.filas)
            if (f.origen >= 1 && f.origen <= W.NPuntos) por_origen[size_t(f.origen)] = f;
        // Rows are gathered in the old index order. With points 1 to 5, 2 and 4 selected, row 4
        // removed and one row added, the result is 1, 2, 3, 5 and the new point, so old point 5
        // ends at position 4.
        for (int32_t i = 1; i <= W.NPuntos; ++i) {
            if (en_tabla[size_t(i)] && !devuelto[size_t(i)]) continue; // removed in the editor
            Tabla_Puntos::Fila f;
            if (en_tabla[size_t(i)]) {
                f = por_origen[size_t(i)];
            } else {
                f.numero = W.PtoNum[i], f.codigo = W.PtoCod[i], f.x = W.PtoX[i], f.y = W.PtoY[i], f.z = W.PtoZ[i];
                f.capa = W.PtoCapa[i], f.origen = i;
            }
            todo.filas.push_back(f);
        }
        for (const auto& f : tabla.filas)
            if (f.origen == 0) todo.filas.push_back(f); // rows added: new points at the end
        const bool capas = Tabla_Capas_Nuevas(W, todo);
        Puntos_Aplica_Tabla(W, todo);
        if (capas) CAPAS_ACTUALIZA(-1);
        // The selection was made with indices from before the renumbering, so it is dropped before
        // drawing.
        Sel_Anula();
        Dibuja(0, 0);
    });
    if (!ok) Inicia_Barra_Progreso(0);
}

} // namespace qlm
