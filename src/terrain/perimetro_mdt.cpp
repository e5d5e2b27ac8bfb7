/*
 * Outlines a set of triangles by listing their sides and pairing the equal ones: a side that finds
 * its pair is inner, and the unpaired ones form the ring. Both perimeter commands prepare a layer,
 * get the ring from anillo_de and pass it to crea_polilinea, which uses the last layer of W, so
 * the layer has to come first. The calculation runs between Inicia and Termina, with a flag
 * telling the error handler whether Termina is still owed. A separate command puts the model's
 * vertices on a layer of their own, using the point texts as marks.
 */
#include "terrain/perimetro_mdt.h"

#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "view/marca_xor.h"
#include "work/proceso.h"
#include "model/capas_crea.h"
#include "model/capas_crea.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "kernels/anillo_borde.h"
#include "view/redibujo_ligero.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace qlm {

namespace {

const QString Titulo_Proceso = QStringLiteral("Calculando perimetro del MDT");

// The three sides of triangle t, smaller point first.
void lados_de(int32_t t, std::vector<std::pair<int32_t, int32_t>>& l) {
    const Trabajo& w = W;
    // Repeating the first corner at the end closes the loop over the sides. The ordered pairs make
    // a side shared by two triangles come out equal whichever way round each triangle runs, which
    // the pairing needs. Corners 7, 3, 5 give the sides (3,7), (3,5) and (5,7).
    const int32_t v[4] = {w.Tri1[t], w.Tri2[t], w.Tri3[t], w.Tri1[t]};
    for (int s = 0; s < 3; ++s) l.push_back({std::min(v[s], v[s + 1]), std::max(v[s], v[s + 1])});
}

// Progress of one loop and the pause prompt; true when the user aborts.
struct Progreso_Perimetro {
    int32_t paso = 1;
    int fase = -1;
    bool operator()(int f, int32_t i, int32_t n) {
        // Each phase has its own count n, so the step is worked out again when the phase number
        // changes; fase starts at -1 so that phase 0 triggers this too.
        if (f != fase) {
            fase = f;
            int16_t partes = 100;
            paso = Progreso_Paso(n, partes, 0);
        }
        // The bar, the event yield and the pause prompt are reached at multiples of paso, index 0
        // included; other calls return at once.
        if (i % paso != 0) return false;
        Ventana().Progreso_Valor(i / paso);
        Cede();
        return Proceso_Pausa(Titulo_Proceso, i, n, -1) == -1;
    }
};

// The ring of the triangles triangulo(desde..hasta), marking each inner side on the drawing area
// (light cyan, pen width 1) as it is paired.
Anillo_Borde anillo_de(int32_t desde, int32_t hasta, const std::function<int32_t(int32_t)>& triangulo) {
    std::vector<std::pair<int32_t, int32_t>> lados;
    Progreso_Perimetro prog;
    for (int32_t k = desde; k <= hasta; ++k) {
        if (prog(0, k, hasta)) {
            // An abort comes back as a ring flagged abortado, before any pairing. Callers must
            // test the flag before using the points.
            Anillo_Borde r;
            r.abortado = true;
            return r;
        }
        lados_de(triangulo(k), lados);
    }
    if (Picture* p = Ventana().Dibujo_Picture()) p->DrawWidth = 1;
    const Trabajo& w = W;
    // The index passed back by the pairing is a position in lados, so the list must not change
    // during the call. prog goes by reference so that its phase and step carry on from the
    // gathering loop instead of living in a copy.
    return Anillo_De_Lados(
        lados,
        [&](size_t i) {
            const auto [a, b] = lados[i];
            Marca_XOR(w.PtoX[a], w.PtoY[a], w.PtoX[b], w.PtoY[b], 0);
        },
        std::ref(prog));
}

// A polyline from the ring, on the last layer.
void crea_polilinea(const std::vector<int32_t>& anillo) {
    // The ring counts from 0 and the vertex array from 1, so ring point 0 goes to v[1]. Slot 0 of
    // a polyline's vertices is not a point: it holds the kind.
    Arreglo<int32_t> v;
    v.Redim(int32_t(anillo.size()));
    for (size_t k = 0; k < anillo.size(); ++k) v[int32_t(k + 1)] = anillo[k];
    Crea_Pol_Capa(int32_t(anillo.size()), v);
    W.Poli_Datos[W.NPol].Capa = W.NCapas;
}

} // namespace

void Perimetro_MDT(int16_t silencioso) {
    Trabajo& w = W;
    if (!Hay_Triangulos(w)) {
        MsgBox(QStringLiteral("No hay mdt"), msg::Ok | msg::Critico, QStringLiteral("Crear perimetro del MDT"));
        return;
    }
    if (silencioso == 0) {
        for (int32_t m = 1; m <= w.NPol; ++m) {
            const qlm::Poli_Datos& pd = w.Poli_Datos[m];
            // Kind -200 marks the model perimeter. An upper bound below 0 means the array has no
            // slot 0 to read.
            if (pd.Vertices.Limite_Superior() < 0 || pd.Vertices[0] != -200) continue;
            const QString t = QStringLiteral("Ya existe un perímetro creado en la polilínea nº= ") + QString::number(m) +
                              QStringLiteral(" con ") + QString::number(pd.NVertices) +
                              QStringLiteral(" vertices\r\nSe desactivará como perimetro del MDT\r\n¿Quieres continuar?");
            // Any answer but OK leaves before a layer or polyline is made. With two perimeters in
            // the drawing the question comes twice.
            if (MsgBox(t, msg::OkCancelar | msg::Critico, QStringLiteral("Perimetro del MDT:")) != msg::RespOk) return;
        }
    }
    Capas_crea(QStringLiteral("MDT_Perimetro"), -1, 255, 0, -1, 0, 0, 0);
    // True while Inicia has no matching Termina, so an error after the process has closed does not
    // close it again.
    bool abierto = false;
    try {
        Inicia(Titulo_Proceso, 0);
        abierto = true;
        // NTri is the last triangle index, not the count: triangles start at 0, so NTri = 9 means
        // ten of them.
        const Anillo_Borde r = anillo_de(0, w.NTri, [](int32_t t) { return t; });
        if (r.abortado) return Termina();
        crea_polilinea(r.anillo);
        // Old marks are cleared before the new polyline gets its own, leaving a single perimeter.
        // The loop also covers the new polyline, so marking it first would lose the mark.
        for (int32_t m = 1; m <= w.NPol; ++m)
            if (w.Poli_Datos[m].Vertices.Limite_Superior() >= 0 && w.Poli_Datos[m].Vertices[0] == -200) w.Poli_Datos[m].Vertices[0] = 0;
        w.Poli_Datos[w.NPol].Vertices[0] = -200;
        Termina();
        abierto = false;
        Dibuja_1(0);
        if (silencioso == 0)
            MsgBox(QStringLiteral("Polilínea de perímetro creada en la capa ") + w.Capa_Datos[w.NCapas].Nombre,
                   msg::Ok | msg::Informacion, QStringLiteral("Crear Perimetro MDT"));
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Perimetro_MDT en "), e.numero, e.descripcion), e.fuente);
        if (abierto) Termina();
    }
}

void Perimetro_MDT_Sel(int16_t silencioso) {
    Trabajo& w = W;
    const int32_t n = Seleccion.NSelTri;
    if (n < 1) {
        if (silencioso == 0)
            MsgBox(QStringLiteral("No hay triangulos seleccionados "), msg::Ok | msg::Informacion, QStringLiteral("Crear Perimetro MDT"));
        return;
    }
    QString nombre = QStringLiteral("Perimetro_1");
    Capa_Busca_Crea(nombre, 255, 2, -1, 0);
    bool abierto = false;
    try {
        Inicia(Titulo_Proceso, 0);
        abierto = true;
        // The selection list starts at 1 and holds triangle numbers; k is a place in that list,
        // which the lambda turns into a triangle.
        const Anillo_Borde r = anillo_de(1, n, [](int32_t k) { return Seleccion.SelTri[k]; });
        if (r.abortado) return Termina();
        // Closed before the size test, so that the early return below leaves no process open.
        Termina();
        abierto = false;
        // Triangles listed more than once can leave no boundary: no polyline then.
        if (r.anillo.size() < 2) return;
        crea_polilinea(r.anillo);
        w.Ver_Flags.Polilineas_Ver = 1;
        if (silencioso == 0)
            MsgBox(QStringLiteral("Polilínea de perímetro creada en la capa ") + w.Capa_Datos[w.NCapas].Nombre,
                   msg::Ok | msg::Informacion, QStringLiteral("Crear Perimetro MDT"));
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Perimetro_MDT_Sel "), e.numero, e.descripcion), e.fuente);
        if (abierto) Termina();
    }
}

void MDT_Vertices_a_Capa() {
    Trabajo& w = W;
    if (Hay_MDT(QStringLiteral("Vertices del MDT a capa")) == 0) return;
    Capas_crea(QStringLiteral("Puntos_MDT"), -1, 65280, 0, -1, 0, 0, 0);
    const int32_t capa = w.NCapas;
    for (int32_t i = 0; i <= w.NPuntos; ++i) w.PtoTxt[i].clear();
    Ventana().Puntero_Espera(true);
    for (int32_t t = 0; t <= w.NTri; ++t) {
        for (int32_t p : {w.Tri1[t], w.Tri2[t], w.Tri3[t]}) {
            // Corner numbers outside 1..NPuntos match no point and are skipped.
            if (p < 1 || p > w.NPuntos) continue;
            w.PtoTxt[p] = QStringLiteral("*");
            w.PtoCapa[p] = int16_t(capa);
        }
    }
    // Counting marked points instead of corners takes a vertex once however many triangles share
    // it: triangles 1-2-3 and 2-3-4 have six corners but give 4.
    int32_t k = 0;
    for (int32_t i = 1; i <= w.NPuntos; ++i)
        if (w.PtoTxt[i] == QStringLiteral("*")) ++k;
    for (int32_t i = 0; i <= w.NPuntos; ++i) w.PtoTxt[i].clear();
    Ventana().Puntero_Espera(false);
    MsgBox(QStringLiteral("Se han pasado ") + QString::number(k) + QStringLiteral(" vértices del MDT a la capa <") +
               w.Capa_Datos[capa].Nombre + u'>',
           msg::Ok | msg::Informacion, QStringLiteral("Vertices del MDT a capa:"));
}

} // namespace qlm
