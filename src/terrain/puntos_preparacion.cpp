#include "terrain/puntos_preparacion.h"

#include "core/celdas_barrido.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "core/orden_radix.h"
#include "work/proceso.h"
#include "platform/cede.h"
#include "work/ventana.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// A point is active when its layer is on; a layer index outside the table counts as layer 1.
bool activo(const Trabajo& w, int32_t i) {
    int32_t c = w.PtoCapa[i];
    if (c > w.NCapas || c < 1) c = 1;
    return c <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[c].Activa == -1;
}

void progreso(int32_t i, int32_t paso, int32_t n) {
    if (i % paso != 0) return;
    Ventana().Progreso_Valor(i / paso);
    Ventana().Etiqueta_XYZ_Pon(1, Texto_Millares(i) + QStringLiteral(" de") + Texto_Millares(n));
}

// Points in ascending X with their coordinates at positions 1..n (0 unused).
struct Puntos_En_X {
    std::vector<int32_t> p;
    std::vector<double> x, y;
};

// The active points in ascending X, equal X in the order of their point numbers.
Puntos_En_X activos_en_x() {
    const Trabajo& w = W;
    int16_t partes = 100;
    const int32_t paso = Progreso_Paso(w.NPuntos, partes, 0);
    Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Ordena en X "));
    Ventana().Etiqueta_XYZ_Pon(1, QString());
    Puntos_En_X a;
    for (int32_t i = 1; i <= w.NPuntos; ++i) {
        progreso(i, paso, w.NPuntos);
        if (activo(w, i)) a.p.push_back(i), a.x.push_back(w.PtoX[i]), a.y.push_back(w.PtoY[i]);
    }
    const std::vector<int32_t> orden = Orden_Estable(a.x);
    Puntos_En_X e;
    e.p.resize(orden.size() + 1), e.x.resize(orden.size() + 1), e.y.resize(orden.size() + 1);
    for (size_t k = 0; k < orden.size(); ++k) {
        const size_t o = size_t(orden[k]);
        e.p[k + 1] = a.p[o], e.x[k + 1] = a.x[o], e.y[k + 1] = a.y[o];
    }
    return e;
}

// Drops, in X order, every point within d of a point kept before it (fuera marks points that
// neither stay nor drop others); the kept points move to the front of e.p, `kept` counts them.
// `cerca`, when given, receives each point dropped with the kept point it lies near.
void filtra(Puntos_En_X& e, std::vector<char>& fuera, double d, int32_t& kept,
            std::vector<std::pair<int32_t, int32_t>>* cerca = nullptr) {
    const int32_t n = int32_t(e.p.size()) - 1;
    Inicia(QStringLiteral("Filtrando Puntos a ") + Formato_Num(d, 3) + QStringLiteral(" metros..."), 0);
    int16_t partes = 100;
    const int32_t paso = Progreso_Paso(n, partes, 0);
    // Point j goes when a point kept before it (in X order, within X + d of it) lies within d:
    // the cells of the filter hold the kept points, so only neighbours are compared.
    Celdas_Barrido filtro(e.x.data(), e.y.data(), 1, e.x.size(), d);
    for (int32_t h = 1; h <= n; ++h) {
        if (h % paso == 0) {
            progreso(h, paso, n);
            Ventana().Progreso_Ver(true);
            Cede();
        }
        if (fuera[size_t(h)]) continue;
        const int64_t c = filtro.Cercano(size_t(h));
        if (c < 0) {
            filtro.Guarda(size_t(h));
            continue;
        }
        fuera[size_t(h)] = 1;
        if (cerca) cerca->push_back({e.p[size_t(h)], e.p[size_t(c)]});
    }
    kept = 0;
    for (int32_t k = 1; k <= n; ++k)
        if (!fuera[size_t(k)]) e.p[size_t(++kept)] = e.p[size_t(k)];
}

} // namespace

void Ordena_Index_en_X(Arreglo<int32_t>& indice) {
    indice.Redim(0);
    Guarda_Procedimiento(QStringLiteral("Ordena_Index_en_X"), [&] {
        const Puntos_En_X e = activos_en_x();
        indice.Redim(int32_t(e.p.size()) - 1);
        auto d = indice.Datos_Escritura();
        std::copy(e.p.begin() + 1, e.p.end(), d.begin() + 1);
    });
}

namespace {

// Remdups, handing back each point dropped with the kept point it lies near.
void remdups(int32_t& kept, Arreglo<int32_t>& indice, double d, std::vector<std::pair<int32_t, int32_t>>* cerca) {
    kept = 0;
    Guarda_Procedimiento(QStringLiteral("Remdups"), [&] {
        const Trabajo& w = W;
        const int32_t n = indice.Limite_Superior();
        Puntos_En_X e;
        e.p.resize(size_t(std::max(n, 0)) + 1), e.x.resize(e.p.size()), e.y.resize(e.p.size());
        std::vector<char> fuera(e.p.size(), 0);
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t p = indice[k];
            e.p[size_t(k)] = p, e.x[size_t(k)] = w.PtoX[p], e.y[size_t(k)] = w.PtoY[p];
            if (!activo(w, p)) fuera[size_t(k)] = 1;
        }
        filtra(e, fuera, d, kept, cerca);
        for (int32_t k = 1; k <= kept; ++k) indice[k] = e.p[size_t(k)];
    });
}

// A place is a kept point with the points dropped for it. When the kept one has no height (a
// point imported without one, a code-only point), the first of the place in X order with a
// height stands for it: a surveyed height is never given up for a zero. Gives, by point, the one
// standing for it; empty when no place needs it (the usual survey), so nothing is allocated.
std::vector<int32_t> en_su_lugar(const Trabajo& w, const std::vector<std::pair<int32_t, int32_t>>& cerca) {
    std::vector<int32_t> en_lugar;
    for (const auto& [p, q] : cerca) {
        if (w.PtoZ[q] != 0 || w.PtoZ[p] == 0) continue;
        if (en_lugar.empty()) en_lugar.assign(size_t(std::max(w.NPuntos, 0)) + 1, 0);
        if (en_lugar[size_t(q)] == 0) en_lugar[size_t(q)] = p;
    }
    return en_lugar;
}

} // namespace

void Remdups(int32_t& kept, Arreglo<int32_t>& indice, double d) { remdups(kept, indice, d, nullptr); }

int32_t Puntos_sin_Repetir_Activados(Arreglo<int16_t>& usados, double d, int32_t& kept,
                                     std::vector<std::pair<int32_t, int32_t>>* fuera) {
    int32_t cuenta = 0;
    usados.Redim(std::max(W.NPuntos, 0));
    Guarda_Procedimiento(QStringLiteral("Puntos_sin_Repetir_Activados"), [&] {
        // The sort and the sweep of Ordena_Index_en_X and Remdups, with the coordinates carried
        // along in X order instead of fetched again point by point.
        Puntos_En_X e;
        Guarda_Procedimiento(QStringLiteral("Ordena_Index_en_X"), [&] { e = activos_en_x(); });
        std::vector<std::pair<int32_t, int32_t>> cerca;
        Guarda_Procedimiento(QStringLiteral("Remdups"), [&] {
            std::vector<char> dejados(e.p.size(), 0);
            filtra(e, dejados, d, kept, &cerca);
        });
        // Each place keeps the point the classic method takes there (Puntos_En_Su_Lugar).
        const std::vector<int32_t> en_lugar = en_su_lugar(W, cerca);
        const auto lugar = [&](int32_t q) { return !en_lugar.empty() && en_lugar[size_t(q)] != 0 ? en_lugar[size_t(q)] : q; };
        if (fuera) {
            for (const auto& [p, q] : cerca)
                if (p != lugar(q)) fuera->push_back({p, lugar(q)});
            for (int32_t k = 1; k <= kept && !en_lugar.empty(); ++k)
                if (const int32_t q = e.p[size_t(k)]; lugar(q) != q) fuera->push_back({q, lugar(q)});
        }
        // Every kept point is active: each is flagged once.
        auto u = usados.Datos_Escritura();
        for (int32_t k = 1; k <= kept; ++k) {
            const int32_t p = lugar(e.p[size_t(k)]);
            if (u[size_t(p)] != -1) {
                u[size_t(p)] = -1;
                ++cuenta;
            }
        }
    });
    kept = cuenta;
    return cuenta;
}

} // namespace qlm

#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "work/guardas.h"
#include "model/capas_crea.h"
#include "platform/dialogos.h"

namespace qlm {

void Filtra_Puntos(double distancia, int16_t modo) {
    Trabajo& w = W;
    bool preguntada = false;
    try {
        if (distancia == 0) {
            const QString texto = modo == -1 ? QStringLiteral("Filtrar puntos activos a capa por distancia")
                                             : QStringLiteral("Filtrar y eliminar puntos activos por distancia");
            const double d = Ext_Pide_Numero2(5, texto, 2);
            if (d == -0.0007) return;
            distancia = d;
            preguntada = true;
        }
        Arreglo<int32_t> indice;
        Ordena_Index_en_X(indice);
        int32_t kept = 0;
        // The point a place keeps is the one the terrain model takes there: one with a height
        // rather than a zero, so thinning never deletes or hides a surveyed height.
        std::vector<std::pair<int32_t, int32_t>> cerca;
        remdups(kept, indice, distancia, &cerca);
        if (const std::vector<int32_t> en_lugar = en_su_lugar(w, cerca); !en_lugar.empty())
            for (int32_t k = 1; k <= kept; ++k)
                if (const int32_t p = en_lugar[size_t(indice[k])]; p != 0) indice[k] = p;
        w.PtoTxt.Redim(w.NPuntos);
        for (int32_t k = 1; k <= kept; ++k) w.PtoTxt[indice[k]] = QStringLiteral("*");
        for (int32_t p = 1; p <= w.NPol; ++p) {
            const qlm::Poli_Datos& pd = w.Poli_Datos[p];
            for (int32_t v = 1; v <= std::min(pd.NVertices, pd.Vertices.Limite_Superior()); ++v) {
                const int32_t q = pd.Vertices[v];
                if (q >= 1 && q <= w.NPuntos) w.PtoTxt[q] = QStringLiteral("*");
            }
        }
        for (int32_t i = 1; i <= w.NPuntos; ++i) {
            if (activo(w, i) && w.PtoTxt[i].isEmpty()) {
                ++Seleccion.NSelPto;
                Seleccion.SelPto.Redim_Preserve(Seleccion.NSelPto);
                Seleccion.SelPto[Seleccion.NSelPto] = i;
            }
            w.PtoTxt[i].clear();
        }
        Termina();
        int respuesta = msg::RespSi;
        if (preguntada && Seleccion.NSelPto > 0) {
            const QString n = QString::number(Seleccion.NSelPto);
            respuesta = modo == -1 ? MsgBox(QStringLiteral("Se pasarán a una capa nueva y descativada ") + n + QStringLiteral(" puntos"),
                                            msg::SiNoCancelar | msg::Informacion, QStringLiteral("Filtrar puntos a capa"))
                                   : MsgBox(QStringLiteral("Se eliminarán ") + n + QStringLiteral(" puntos"),
                                            msg::SiNoCancelar | msg::Informacion, QStringLiteral("Filtrar puntos"));
        }
        if (respuesta != msg::RespSi || Seleccion.NSelPto < 1) return;
        if (modo == -1) {
            Capas_crea(QStringLiteral("Puntos filtrados ") + Formato_Num(distancia, 3) + u'm', 0, 16777215, 0, 0, 0, 0, 0);
            for (int32_t k = 1; k <= Seleccion.NSelPto; ++k) w.PtoCapa[Seleccion.SelPto[k]] = int16_t(w.NCapas);
            Seleccion.NSelPto = 0;
            Seleccion.SelPto.Redim(0);
        } else {
            Sel_elimina(1, 0, 0, 0);
        }
        Termina();
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Filtra_Puntos"), e.numero, e.descripcion), e.fuente);
        Termina();
    }
}

} // namespace qlm
