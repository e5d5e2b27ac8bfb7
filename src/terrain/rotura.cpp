#include "terrain/rotura.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "terrain/cruce_segmentos.h"
#include "terrain/mdt_pol.h"

#include <algorithm>

namespace qlm {

namespace {

struct Lado_Perimetro {
    bool usado = false;
    int32_t a = 0, b = 0;
};

// Swaps the common diagonal of the two crossed triangles for the segment. The second triangle
// must hold both ends of the diagonal and the far end of the segment; otherwise (a layout the
// swap cannot serve) nothing changes and the caller re-triangulates.
bool cambia_diagonal(std::vector<Triangulo_Rotura>& c, int32_t desde, int32_t hasta) {
    Triangulo_Rotura& t1 = c[0];
    Triangulo_Rotura& t2 = c[1];
    auto es_extremo = [&](int32_t p) { return p == desde || p == hasta; };
    int esquina = 0;
    if (es_extremo(t1.P1)) esquina = 1;
    else if (es_extremo(t1.P2)) esquina = 2;
    else if (es_extremo(t1.P3)) esquina = 3;
    if (esquina == 0) return false;
    const int32_t cerca = esquina == 1 ? t1.P1 : esquina == 2 ? t1.P2 : t1.P3;
    const int32_t lejos = cerca == desde ? hasta : desde;
    const int32_t d1 = esquina == 1 ? t1.P2 : t1.P1;
    const int32_t d2 = esquina == 3 ? t1.P2 : t1.P3;
    auto tiene = [&](const Triangulo_Rotura& t, int32_t p) { return t.P1 == p || t.P2 == p || t.P3 == p; };
    if (!tiene(t2, d1) || !tiene(t2, d2) || !tiene(t2, lejos)) return false;
    int32_t n1[3], n2[3];
    switch (esquina) {
    case 1:
        n2[0] = desde, n2[1] = hasta, n2[2] = t1.P2;
        n1[0] = desde, n1[1] = hasta, n1[2] = t1.P3;
        break;
    case 2:
        n2[0] = desde, n2[1] = hasta, n2[2] = t1.P1;
        n1[0] = desde, n1[1] = hasta, n1[2] = t1.P3;
        break;
    default:
        n2[0] = desde, n2[1] = hasta, n2[2] = t1.P1;
        n1[0] = desde, n1[1] = t1.P2, n1[2] = hasta;
        break;
    }
    Trabajo& w = W;
    w.Tri1[t1.Indice] = n1[0], w.Tri2[t1.Indice] = n1[1], w.Tri3[t1.Indice] = n1[2];
    w.Tri1[t2.Indice] = n2[0], w.Tri2[t2.Indice] = n2[1], w.Tri3[t2.Indice] = n2[2];
    return true;
}

// Classifies every triangle of the working list against the segment and replaces the crossed
// ones. `paso` names the step that was running when a failure struck.
void cambia_triangulos(const std::vector<Triangulo_Rotura>& lista, int32_t desde, int32_t hasta, int& paso) {
    Trabajo& w = W;
    paso = 1;
    const double x3 = w.PtoX[desde], y3 = w.PtoY[desde], x4 = w.PtoX[hasta], y4 = w.PtoY[hasta];
    // A side can only touch the segment inside the segment's box, widened past the 1 mm shift.
    const double bx0 = std::min(x3, x4) - 0.01, bx1 = std::max(x3, x4) + 0.01;
    const double by0 = std::min(y3, y4) - 0.01, by1 = std::max(y3, y4) + 0.01;
    const double* X = w.PtoX.Datos().data();
    const double* Y = w.PtoY.Datos().data();
    paso = 2;
    std::vector<Triangulo_Rotura> cruzados;
    for (const Triangulo_Rotura& r0 : lista) {
        const int32_t a = r0.P1, b = r0.P2, c = r0.P3;
        if (std::max({X[a], X[b], X[c]}) < bx0 || std::min({X[a], X[b], X[c]}) > bx1 ||
            std::max({Y[a], Y[b], Y[c]}) < by0 || std::min({Y[a], Y[b], Y[c]}) > by1)
            continue;
        Triangulo_Rotura r = r0;
        bool anotado = false;
        const int32_t t12 = Segmentos_Cruce_Tipo(X[a], Y[a], X[b], Y[b], x3, y3, x4, y4);
        if (t12 == 0) r.Cruza_12 = -1, anotado = true;
        if (t12 != 3) {
            const int32_t t32 = Segmentos_Cruce_Tipo(X[c], Y[c], X[b], Y[b], x3, y3, x4, y4);
            if (t32 == 0) r.Cruza_23 = -1, anotado = true;
            if (t32 != 3 && Segmentos_Cruce_Tipo(X[c], Y[c], X[a], Y[a], x3, y3, x4, y4) == 0) r.Cruza_31 = -1, anotado = true;
        }
        if (anotado) cruzados.push_back(r);
    }
    paso = 3;
    if (cruzados.empty()) return;
    if (cruzados.size() == 2 && cambia_diagonal(cruzados, desde, hasta)) return;

    paso = 4;
    int32_t n = 0;
    std::vector<int32_t> contorno;
    Saca_Perimetro(cruzados, n, contorno);
    if (w.Poli_Datos.Limite_Superior() < 0) w.Poli_Datos.Redim(0);
    qlm::Poli_Datos& p0 = w.Poli_Datos[0];
    p0.Vertices.Redim(n + 1);
    p0.Vertices[0] = 0;
    for (int32_t k = 1; k <= n; ++k) p0.Vertices[k] = contorno[size_t(k)];
    if (n >= 1) p0.Vertices[n + 1] = contorno[1];
    p0.NVertices = n + 1;
    paso = 5;
    for (const Triangulo_Rotura& r : cruzados) w.Tri1[r.Indice] = w.Tri2[r.Indice] = w.Tri3[r.Indice] = -1;
    paso = 6;
    int32_t cuenta = int32_t(cruzados.size());
    Arreglo<int32_t> t1, t2, t3;
    MDT_Rotura(cuenta, t1, t2, t3, desde, hasta);
    // A count of 0 is one triangle; it is kept like any other result.
    if (cuenta >= 0 && t1.Limite_Superior() == cuenta && t2.Limite_Superior() == cuenta && t3.Limite_Superior() == cuenta) {
        const int32_t base = w.NTri + 1;
        w.Tri1.Redim_Preserve(base + cuenta);
        w.Tri2.Redim_Preserve(base + cuenta);
        w.Tri3.Redim_Preserve(base + cuenta);
        for (int32_t i = 0; i <= cuenta; ++i) {
            w.Tri1[base + i] = t1[i];
            w.Tri2[base + i] = t2[i];
            w.Tri3[base + i] = t3[i];
        }
        w.NTri = base + cuenta;
    }
    paso = 7;
    p0.NVertices = 0;
}

} // namespace

void Saca_Perimetro(const std::vector<Triangulo_Rotura>& cruzados, int32_t& n, std::vector<int32_t>& contorno) {
    if (cruzados.empty()) return;
    std::vector<Lado_Perimetro> lados;
    for (const Triangulo_Rotura& r : cruzados) {
        if (r.Cruza_12 == 0) lados.push_back({false, r.P1, r.P2});
        if (r.Cruza_31 == 0) lados.push_back({false, r.P1, r.P3});
        if (r.Cruza_23 == 0) lados.push_back({false, r.P2, r.P3});
    }
    if (lados.empty()) {
        n = 0;
        contorno.assign(1, 0);
        return;
    }
    std::vector<int32_t> camino{lados[0].a};
    int32_t actual = lados[0].a;
    for (;;) {
        int32_t siguiente = 0;
        bool hallado = false;
        for (Lado_Perimetro& l : lados) {
            if (l.usado) continue;
            if (l.a == actual && l.b != actual) siguiente = l.b;
            else if (l.b == actual && l.a != actual) siguiente = l.a;
            else continue;
            l.usado = true;
            hallado = true;
            break;
        }
        if (!hallado) break;
        camino.push_back(siguiente);
        actual = siguiente;
    }
    // Point 0 of the walk is not part of the outline; of the rest, a point equal to the one just
    // before it or to the last one kept is dropped.
    contorno.assign(1, 0);
    for (size_t k = 1; k < camino.size(); ++k) {
        if (k >= 2 && (camino[k] == camino[k - 1] || camino[k] == contorno.back())) continue;
        contorno.push_back(camino[k]);
    }
    n = int32_t(contorno.size()) - 1;
}

void Calcula_Triang_con_Rotura1(int32_t desde, int32_t hasta, int32_t) {
    Trabajo& w = W;
    if (w.NTri < 1 || w.NPuntos < 3) return;
    int paso = 0;
    int paso_cambio = 0;
    try {
        if (desde < 1 || hasta < 1 || desde > w.NPuntos || hasta > w.NPuntos) return;
        std::vector<Triangulo_Rotura> lista(size_t(w.NTri) + 1);
        for (int32_t r = 0; r <= w.NTri; ++r) {
            Triangulo_Rotura& t = lista[size_t(r)];
            t.P1 = w.Tri1[r], t.P2 = w.Tri2[r], t.P3 = w.Tri3[r], t.Indice = r;
            const bool d = t.P1 == desde || t.P2 == desde || t.P3 == desde;
            const bool h = t.P1 == hasta || t.P2 == hasta || t.P3 == hasta;
            if (d && h && desde != hasta) return; // already a side: nothing changes
            if (t.P1 < 1 || t.P2 < 1 || t.P3 < 1 || t.P1 > w.NPuntos || t.P2 > w.NPuntos || t.P3 > w.NPuntos)
                t.P1 = t.P2 = t.P3 = 0; // not a triangle: never crossed
        }
        lista.erase(std::remove_if(lista.begin(), lista.end(), [](const Triangulo_Rotura& t) { return t.P1 == 0; }),
                    lista.end());
        paso = 1;
        paso = 3;
        try {
            cambia_triangulos(lista, desde, hasta, paso_cambio);
        } catch (const ErrorVB& e) {
            Error_Informe(Error_Mensaje_Literal(QStringLiteral("Ruptura_Cambia_Triangulos ") + QString::number(paso_cambio) +
                                                   QStringLiteral(" Error nº "),
                                               e.numero, e.descripcion),
                          e.fuente);
        }
        paso = 4;
        lista = {};
        paso = 5;
        int32_t j = -1;
        for (int32_t i = 0; i <= w.NTri; ++i) {
            if (w.Tri1[i] > 0 && w.Tri2[i] > 0 && w.Tri3[i] > 0) {
                ++j;
                w.Tri1[j] = w.Tri1[i];
                w.Tri2[j] = w.Tri2[i];
                w.Tri3[j] = w.Tri3[i];
            }
        }
        paso = 6;
        w.NTri = j;
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje_Literal(QStringLiteral("Calcula_Triang_con_Rotura1 ") + QString::number(paso) +
                                                QStringLiteral(" Error nº "),
                                            e.numero, e.descripcion),
                      e.fuente);
    }
}

} // namespace qlm
