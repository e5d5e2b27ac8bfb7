/*
 * Finds the crossfalls the sections really get by rehearsing the turn on prepared copies of the
 * typical sections. The constructor reads the superelevation, the range table and the sections
 * once, so later changes to the table or the drawings need a new object. En_PK and Diagrama then
 * follow one path: take the diagram's slopes at a station, look up its typical section in the
 * table, and let construidas replace the slopes with those measured after the turn. Where no
 * usable section is found, the diagram's slopes pass through unchanged.
 */
#include "road/peralte_construido.h"

#include "core/estado.h"
#include "road/cajeo_nucleo.h"
#include "road/cajeo_pk.h"
#include "road/peralte_seccion.h"
#include "road/rasante_obra.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// The stations of the cross sections of the current axis.
std::vector<double> estaciones_secciones() {
    std::vector<double> r;
    for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
        const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
        // A drawing with axis 0 or less counts as belonging to axis 1.
        if (d.Tipo == tipos::Perfil && std::max<int32_t>(1, d.Perfil_Bloque.Eje) == Cajeo_Eje())
            r.push_back(d.Perfil_Bloque.Valores[0]);
    }
    return r;
}

} // namespace

Peralte_Construido::Peralte_Construido() : eje_(Peralte_Eje()) {
    if (!eje_->Aplicado) return;
    const Tabla_Secciones_Leida t = Tabla_Secciones_Lee();
    // A table read with a warning is not used: tabla_ stays empty and the diagram's slopes stand.
    if (!t.Aviso.isEmpty()) return;
    for (const Fila_PK& f : t.Filas) tabla_.push_back({f.PK, t.Dibujo_Fila(f)});
    if (!tabla_.empty()) prepara_secciones();
}

// Works in two passes, because the vertex counts that Iguala_Vertices fills up to are maxima over
// the drawings and are known only once the first pass has ended.
void Peralte_Construido::prepara_secciones() {
    // Every typical section as the boxing orders and clears it, and the vertex counts each side
    // of the fullest, which the others are given.
    struct Copia {
        Arreglo<double> X, Y;
        Arreglo<Poli_Datos> Polis;
        int32_t NPuntos = 0, NPol = 0;
    };
    std::map<int32_t, Copia> copias;
    int32_t max_izq = 0, max_dch = 0;
    auto vertices = [](const Poli_Datos& p) {
        std::vector<int32_t> v;
        for (int32_t k = 1; k <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++k) v.push_back(p.Vertices.Datos()[size_t(k)]);
        return v;
    };
    auto de_tipo = [](const Poli_Datos& p) { return p.Vertices.Limite_Superior() >= 0 && p.Vertices.Datos()[0] == Tipo_Seccion_Tipo_Pol; };
    for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
        const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
        if (d.Tipo != tipos::Seccion) continue;
        Copia c;
        // The smallest of the three, so that an index from 1 to NPuntos exists in both coordinate
        // arrays.
        c.NPuntos = std::min({d.Puntos.NPuntos, d.Puntos.PtoX.Limite_Superior(), d.Puntos.PtoY.Limite_Superior()});
        c.X = d.Puntos.PtoX, c.Y = d.Puntos.PtoY;
        c.Polis = d.Polilineas.Poli_Datos;
        c.NPol = std::min(d.Polilineas.NPol, c.Polis.Limite_Superior());
        bool valida = c.NPuntos >= 1;
        for (int32_t l = 1; l <= c.NPol && valida; ++l) {
            Poli_Datos& p = c.Polis[l];
            if (!de_tipo(p) || p.NVertices < 4) continue;
            std::vector<int32_t> v = vertices(p);
            // Checked before the calls below, which look up X by these indices; one bad index
            // drops the whole drawing.
            valida = std::all_of(v.begin(), v.end(), [&](int32_t q) { return q >= 1 && q <= c.NPuntos; });
            if (!valida) break;
            if (Orden_Izq_Dch(v, c.X.Datos()))
                for (size_t k = 0; k < v.size(); ++k) p.Vertices[int32_t(k + 1)] = v[k];
            // Takes the copy's X for writing, so the sides are counted after it.
            Quita_Paredes(v, c.X.Datos_Escritura());
            const Lados_Cuenta n = Cuenta_Lados(v, c.X.Datos());
            max_izq = std::max(max_izq, n.Izq);
            max_dch = std::max(max_dch, n.Dch);
        }
        if (valida) copias.emplace(i, std::move(c));
    }
    for (auto& [i, c] : copias) {
        for (int32_t l = 1; l <= c.NPol; ++l) {
            Poli_Datos& p = c.Polis[l];
            if (!de_tipo(p) || p.NVertices < 4) continue;
            const std::vector<Vertice_Igualado> r = Iguala_Vertices(vertices(p), c.X.Datos(), c.Y.Datos(), max_izq, max_dch);
            if (r.empty()) continue;
            Arreglo<int32_t> v;
            v.Redim(int32_t(r.size()));
            v[0] = Tipo_Seccion_Tipo_Pol;
            int32_t k = 0;
            for (const Vertice_Igualado& x : r) {
                // Punto 0 marks an added vertex with no point of its own yet: with 12 points it
                // becomes point 13, and the polyline refers to that.
                if (x.Punto == 0) {
                    ++c.NPuntos;
                    c.X.Redim_Preserve(c.NPuntos), c.Y.Redim_Preserve(c.NPuntos);
                    c.X[c.NPuntos] = x.X, c.Y[c.NPuntos] = x.Y;
                }
                v[++k] = x.Punto == 0 ? c.NPuntos : x.Punto;
            }
            p.Vertices = v;
            p.NVertices = k;
        }
        // The crown of the first typical-section polyline, the one the fitting takes: the highest
        // of its inner vertices within a centimetre of the axis.
        Seccion_Girable s;
        const Poli_Datos* tipo = nullptr;
        for (int32_t l = 1; l <= c.NPol && !tipo; ++l)
            if (de_tipo(c.Polis.Datos()[size_t(l)])) tipo = &c.Polis.Datos()[size_t(l)];
        if (!tipo || c.NPol < 1) continue;
        const std::vector<int32_t> v = vertices(*tipo);
        double alto = 0;
        // Starts at the second vertex and stops before the last, so a crown has a neighbour on
        // each side. Corona 0 means none found yet, which lets a first candidate below Y 0
        // through; at equal heights the earlier vertex stays.
        for (size_t k = 1; k + 1 < v.size(); ++k) {
            const int32_t q = v[k];
            if (q < 1 || q > c.NPuntos || !(std::fabs(c.X[q]) < 0.01) || (s.Corona != 0 && !(c.Y[q] > alto))) continue;
            if (v[k - 1] < 1 || v[k - 1] > c.NPuntos || v[k + 1] < 1 || v[k + 1] > c.NPuntos) continue;
            s.Corona = q, s.Izq = v[k - 1], s.Dch = v[k + 1];
            alto = c.Y[q];
        }
        // The polyline the fitting turns is polyline 1 of the drawing.
        const Poli_Datos& p1 = c.Polis.Datos()[1];
        const std::vector<int32_t> v1 = vertices(p1);
        // A section without a crown, or whose polyline 1 cannot be turned, gets no entry, and
        // construidas then leaves the slopes alone.
        if (s.Corona == 0 || v1.size() < 4 || !std::all_of(v1.begin(), v1.end(), [&](int32_t q) { return q >= 1 && q <= c.NPuntos; }))
            continue;
        s.X = std::move(c.X), s.Y = std::move(c.Y);
        s.NPuntos = c.NPuntos;
        s.Pol1 = p1;
        s.Valida = true;
        secciones_.emplace(i, std::move(s));
    }
}

void Peralte_Construido::construidas(int32_t dibujo, double& izq, double& dch) const {
    const auto it = secciones_.find(dibujo);
    if (it == secciones_.end()) return;
    const Seccion_Girable& s = it->second;
    // The turn moves the points it is given, so it works on copies and the stored section can
    // serve the next station.
    Arreglo<double> X = s.X, Y = s.Y;
    Peralte_Gira_Seccion(X, Y, s.NPuntos, s.Pol1, izq, dch, eje_->Ajustes);
    const double xc = X[s.Corona], yc = Y[s.Corona];
    const double xi = X[s.Izq], xd = X[s.Dch];
    // A section with the crown the diagram turns from is built with the diagram's slopes: what the
    // turn leaves of rounding is not taken for a slope of its own (a level section stays level).
    auto pendiente = [](double dy, double dx, double diagrama) {
        if (dx == 0) return diagrama;
        const double p = 100 * dy / dx;
        return std::fabs(p - diagrama) < 1e-9 ? diagrama : p;
    };
    // Both runs are measured outwards from the crown, so a side that falls away is negative on
    // either hand: 0.07 m down over 3.5 m is -2 %.
    izq = pendiente(Y[s.Izq] - yc, xc - xi, izq);
    dch = pendiente(Y[s.Dch] - yc, xd - xc, dch);
}

void Peralte_Construido::En_PK(double pk, int16_t& lado, double& izq, double& dch) const {
    if (!eje_->Aplicado) return;
    int16_t l = lado;
    // Starts from the crown slope, which remains for a side the diagram gives no value for. With a
    // crown of 2 both start at -2.
    double i = -eje_->Ajustes.Bombeo, d = i;
    eje_->En_PK(pk, l, i, d);
    if (const int32_t s = Seccion_Tipo_En(tabla_, pk); s > 0) construidas(s, i, d);
    lado = l;
    izq = i;
    dch = d;
}

Peralte_Diagrama_Datos Peralte_Construido::Diagrama() const {
    if (!eje_->Aplicado) return {};
    const Peralte_Diagrama_Datos& base = eje_->Diagrama;
    if (base.N < 2 || tabla_.empty()) return base;
    // The stations read besides the diagram's own: the cross sections and the table's rows,
    // within the diagram.
    const double desde = base.PK_Izq[1], hasta = base.PK_Izq[size_t(base.N)];
    std::vector<double> extra = estaciones_secciones();
    for (const PK_Seccion& f : tabla_) extra.push_back(f.PK);
    std::erase_if(extra, [&](double x) { return !(x >= desde && x <= hasta); });
    std::sort(extra.begin(), extra.end());
    extra.erase(std::unique(extra.begin(), extra.end()), extra.end());

    Peralte_Diagrama_Datos r;
    r.Solapes = base.Solapes;
    r.Giros = base.Giros;
    r.Singulares = base.Singulares;
    // Stays false while the built slopes match the diagram's to within 1e-9; the diagram itself is
    // then returned, without the extra stations.
    bool difiere = false;
    auto anade = [&](double x, double izq, double dch, int32_t s) {
        double i = izq, d = dch;
        if (s > 0) construidas(s, i, d);
        difiere = difiere || std::fabs(i - izq) > 1e-9 || std::fabs(d - dch) > 1e-9;
        r.PK_Izq.push_back(x), r.Izq.push_back(i);
        r.PK_Dch.push_back(x), r.Dch.push_back(d);
        ++r.N;
    };
    // A station where the table changes the section takes the one before it first.
    auto en = [&](double x, double izq, double dch) {
        const int32_t s = Seccion_Tipo_En(tabla_, x), antes = Seccion_Tipo_En(tabla_, x, true);
        // Two points on one station make the step, the old section's first. If the diagram already
        // has a point at x, as where it steps itself, the old section is not added again.
        if (antes != s && (r.N == 0 || r.PK_Izq.back() < x)) anade(x, izq, dch, antes);
        anade(x, izq, dch, s);
    };
    size_t e = 0;
    for (int32_t k = 1; k <= base.N; ++k) {
        const double x = base.PK_Izq[size_t(k)];
        for (; e < extra.size() && extra[e] <= x; ++e) {
            // The diagram's own point at this station is added right after the loop.
            if (extra[e] == x) continue;
            double i = -eje_->Ajustes.Bombeo, d = i;
            base.En_PK(extra[e], i, d);
            en(extra[e], i, d);
        }
        en(x, base.Izq[size_t(k)], base.Dch[size_t(k)]);
    }
    if (!difiere) return base;
    // The points were appended by hand, and reading the diagram at a station goes through these
    // indices.
    r.Indexa();
    return r;
}

} // namespace qlm
