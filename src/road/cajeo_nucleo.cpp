/*
 * Fits a typical road section onto a ground profile and turns section areas into volumes and
 * printed text. Encaja_Seccion is the centre: it raises the section to grade, widens the ground
 * where needed, casts the side slopes, moves the outer vertices to where they land and strips the
 * topsoil between them. The polyline helpers work on lists of point indices into coordinate arrays
 * that the caller owns. Volume rows come first from Volumenes_Areas_Medias, and the listing and
 * summary then read their totals from the last row. No state is kept between calls.
 */
#include "road/cajeo_nucleo.h"

#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "kernels/predicados_reales.h"

#include <cmath>

namespace qlm {

namespace {

constexpr double Largo_Talud_Lanzado = 10000;       // a slope is cast as a segment this long
constexpr double Largo_Vertical_Final = 100000;   // the vertical through the terrain's end vertex

// An index outside the array reads as X = 0, which is on neither side of the axis: Cuenta_Lados
// does not count such a vertex, and Valida_Sec_Tipo rejects a section that ends on one.
double x_de_punto_sec(std::span<const double> X, int32_t p) { return (p >= 0 && size_t(p) < X.size()) ? X[size_t(p)] : 0.0; }

// The far end of a slope cast from the edge along (a, b).
Pto_Sec lanza_talud(Pto_Sec e, double a, double b) {
    // Only the direction of (a, b) matters, since the length is replaced by the fixed cast length:
    // a run of 3 with a rise of 2 gives the same far end as 6 with 4.
    double az = 0, d = 0;
    Azimut_Distancia(e.X, e.Z, e.X + a, e.Z + b, az, d);
    Pto_Sec f;
    Punto_Polar(e.X, e.Z, az, Largo_Talud_Lanzado, f.X, f.Z);
    return f;
}

// Where the slope cast from the edge `e` to its far end `f` meets the segment a-b, touching
// included: the crossing decided by exact orientations, with no snap onto a nearby vertex, so that
// a vertex on the ground's own straight line changes neither whether the slope meets it nor where.
// A segment along the slope's own line is not met: its ends are, on the segments beside it.
bool corta_talud(Pto_Sec f, Pto_Sec e, Pto_Sec a, Pto_Sec b, Pto_Sec& p) {
    // Signs of the two segment ends against the slope's line. A positive product puts both on one
    // side, so there is no crossing; a zero lets a touching end through to the next test.
    const int oa = Orienta(f.X, f.Z, e.X, e.Z, a.X, a.Z), ob = Orienta(f.X, f.Z, e.X, e.Z, b.X, b.Z);
    if ((oa == 0 && ob == 0) || oa * ob > 0) return false;
    // The same test the other way round: the edge and the far end must not lie on one side of the
    // ground segment, otherwise it is the slope's line beyond its ends that crosses it.
    const int of = Orienta(a.X, a.Z, b.X, b.Z, f.X, f.Z), oe = Orienta(a.X, a.Z, b.X, b.Z, e.X, e.Z);
    if (of * oe > 0) return false;
    // Touching cases hand back the stored point itself, free of rounding. They must come before
    // the division, which relies on both segment ends lying strictly on opposite sides.
    if (oa == 0) p = a;
    else if (ob == 0) p = b;
    else if (oe == 0) p = e;
    else if (of == 0) p = f;
    else {
        // Along the segment, by the heights of its ends off the slope's line (taken from the edge,
        // near them, rather than from the far end).
        const double dx = e.X - f.X, dz = e.Z - f.Z;
        // Both heights are scaled by the slope's length, which cancels in the ratio. With ha = 3
        // and hb = -1, t = 3 / 4, so the crossing lies three quarters of the way from a to b.
        const double ha = dx * (a.Z - e.Z) - dz * (a.X - e.X), hb = dx * (b.Z - e.Z) - dz * (b.X - e.X);
        const double t = ha / (ha - hb);
        p = {a.X + (b.X - a.X) * t, a.Z + (b.Z - a.Z) * t};
    }
    return true;
}

// The first terrain segment met, from the terrain's first vertex inwards or from its last.
bool busca_corte_terreno(const Linea_Sec& t, Pto_Sec f, Pto_Sec e, bool desde_inicio, Pto_Sec& p) {
    // The search order decides which crossing wins: the outermost one on the side searched, not
    // the one nearest the edge. If a left slope meets the ground at X = -7 and again at X = -9,
    // the search from the start returns -9. A line of fewer than two vertices has no segment and
    // gives false.
    const int32_t n = int32_t(t.size());
    if (desde_inicio) {
        for (int32_t i = 1; i < n; ++i)
            if (corta_talud(f, e, t[size_t(i - 1)], t[size_t(i)], p)) return true;
    } else {
        for (int32_t i = n - 1; i >= 1; --i)
            if (corta_talud(f, e, t[size_t(i - 1)], t[size_t(i)], p)) return true;
    }
    return false;
}

// A zero run or rise becomes 1, so a cast slope is never exactly vertical or horizontal because of
// a missing value; with both at zero it falls at 1 to 1.
Talud_Paso talud_sin_ceros(Talud_Paso p) {
    if (p.Avance == 0) p.Avance = 1;
    if (p.Subida == 0) p.Subida = 1;
    return p;
}

// Both slopes against the vertical through end vertex `v`: the nearer in elevation wins, ties
// going to the cut on the left and to the fill on the right.
Extremo_Talud prueba_vertical_final(Pto_Sec v, Pto_Sec f_d, Pto_Sec f_t, Pto_Sec e, bool izquierda) {
    Extremo_Talud r;
    Pto_Sec pd, pt;
    // The cut is tried on the part of the vertical below the end vertex, where a rising slope
    // passes under the ground, and the fill on the part above it, where a falling slope passes
    // over. If neither is met, the result goes back with Hallado false.
    const bool d = corta_talud(f_d, e, {v.X, v.Z - Largo_Vertical_Final}, v, pd);
    const bool t = corta_talud(f_t, e, {v.X, v.Z + Largo_Vertical_Final}, v, pt);
    if (!d && !t) return r;
    bool toma_d = d;
    if (d && t) {
        const double gd = std::fabs(pd.Z - v.Z), gt = std::fabs(pt.Z - v.Z);
        toma_d = izquierda ? gd <= gt : gd < gt;
    }
    r.Hallado = true;
    r.Marca = true;
    r.P = toma_d ? pd : pt;
    r.Letra = toma_d ? 'D' : 'T';
    // The slope end may hang above or below the ground here, so the stripping is given the
    // elevation of the ground's end vertex instead of that of P.
    r.Z_Desbroce = v.Z;
    return r;
}

// Rounds by way of the text form, so that the value used in later sums is the one a listing with
// the same decimals prints.
double redondea_texto(double v, int decimales) { return Val_Punto(Formato_Num(v, decimales)); }

const QString Fin_Linea_Volumen = QStringLiteral("\r\n");

} // namespace

// Only the two end vertices are compared. The inner ones are not sorted, and ends at equal X leave
// the list as it is.
bool Orden_Izq_Dch(std::span<int32_t> vertices, std::span<const double> X) {
    if (vertices.size() < 2) return false;
    if (!(x_de_punto_sec(X, vertices.front()) > x_de_punto_sec(X, vertices.back()))) return false;
    std::reverse(vertices.begin(), vertices.end());
    return true;
}

Validacion_Sec_Tipo Valida_Sec_Tipo(std::span<const int32_t> vertices, std::span<const double> X) {
    Validacion_Sec_Tipo v;
    // An end lying exactly on the axis fails too. The empty test must stay first, because front
    // and back need at least one vertex.
    if (vertices.empty() || x_de_punto_sec(X, vertices.front()) >= 0 || x_de_punto_sec(X, vertices.back()) <= 0) v.Lados = false;
    if (vertices.size() < 4) v.Cuatro = false;
    return v;
}

// Walls are judged by exact equality of X. The list is checked in full before the first move, so
// one bad index returns 0 with the coordinates untouched.
int32_t Quita_Paredes(std::span<const int32_t> vertices, std::span<double> X) {
    const int32_t n = int32_t(vertices.size());
    auto x = [&](int32_t k) -> double& { return X[size_t(vertices[size_t(k - 1)])]; };
    for (int32_t p : vertices)
        if (p < 0 || size_t(p) >= X.size()) return 0;
    int32_t movidos = 0;
    bool pared = true;
    // Each pass parts at least one pair for good (moves go only towards +X), so the passes end;
    // the bound guards the count all the same.
    for (int32_t pasada = 0; pared && pasada <= 4 * n + 4; ++pasada) {
        pared = false;
        for (int32_t k = 2; k <= n; ++k) {
            // Moving a shared point would move both vertices together, so the pair would still
            // look like a wall on the next pass and use up all the passes.
            if (vertices[size_t(k - 1)] == vertices[size_t(k - 2)]) continue;  // one point twice
            const double xb = x(k - 1);
            if (x(k) != xb) continue;
            pared = true;
            x(k) = xb + 0.003;
            ++movidos;
            // The vertices that follow are compared with the X from before the move, so a run is
            // spread in one go: 5, 5, 5 becomes 5, 5.003, 5.006.
            for (int32_t j = 1; j <= 3; ++j) {
                if (k + j > n || x(k + j) != xb) continue;
                x(k + j) = xb + 0.003 * (j + 1);
                ++movidos;
            }
        }
    }
    return movidos;
}

Lados_Cuenta Cuenta_Lados(std::span<const int32_t> vertices, std::span<const double> X) {
    Lados_Cuenta c;
    for (int32_t p : vertices) {
        const double x = x_de_punto_sec(X, p);
        // A vertex exactly on the axis counts for neither side, so the two counts can add up to
        // less than the number of vertices.
        if (x < 0) ++c.Izq;
        if (x > 0) ++c.Dch;
    }
    return c;
}

// Takes the side counts from Cuenta_Lados and fills only the missing ones. With X = -4 at vertex
// 2, X = 4 at vertex n-1, two vertices missing on the left and one on the right, the dummies go in
// at -3.999, -3.998 and 3.999. A side that already has enough gets none, and a section of fewer
// than 4 vertices gives an empty list.
std::vector<Vertice_Igualado> Iguala_Vertices(std::span<const int32_t> vertices, std::span<const double> X,
                                              std::span<const double> Y, int32_t max_izq, int32_t max_dch) {
    const int32_t n = int32_t(vertices.size());
    if (n < 4) return {};
    const Lados_Cuenta c = Cuenta_Lados(vertices, X);
    if (c.Izq >= max_izq && c.Dch >= max_dch) return {};
    auto existente = [&](int32_t k) {
        const int32_t p = vertices[size_t(k - 1)];
        return Vertice_Igualado{p, x_de_punto_sec(X, p), x_de_punto_sec(Y, p), QString()};
    };
    std::vector<Vertice_Igualado> r;
    r.reserve(size_t(n + std::max(0, max_izq - c.Izq) + std::max(0, max_dch - c.Dch)));
    r.push_back(existente(1));
    r.push_back(existente(2));
    const Vertice_Igualado v2 = existente(2), vn1 = existente(n - 1);
    for (int32_t j = 1; j <= max_izq - c.Izq; ++j)
        r.push_back({0, v2.X + 0.001 * j, v2.Y, QStringLiteral("Ins-") + QString::number(j)});
    for (int32_t k = 3; k <= n - 2; ++k) r.push_back(existente(k));
    // Newest first, so X grows along the list.
    for (int32_t j = max_dch - c.Dch; j >= 1; --j)
        r.push_back({0, vn1.X - 0.001 * j, vn1.Y, QStringLiteral("Ins-") + QString::number(j)});
    r.push_back(vn1);
    r.push_back(existente(n));
    return r;
}

Linea_Sec Terreno_Sin_Repetidos(const Linea_Sec& terreno) {
    Linea_Sec r;
    r.reserve(terreno.size());
    for (const Pto_Sec& p : terreno)
        if (r.empty() || !(p == r.back())) r.push_back(p);
    return r;
}

// The test looks at the platform edge, but the ground is extended to the outer vertex. With the
// ground starting at -10, the edge at -12 and the outer vertex at -15, a vertex is added at -15
// with the elevation of the old first one. If just the outer vertex lies beyond the ground,
// nothing changes and the slope search deals with that side.
bool Comprueba_Anchos(Linea_Sec& terreno, const Linea_Sec& tipo) {
    const size_t n = tipo.size();
    if (n < 4 || terreno.empty()) return false;
    bool cambia = false;
    if (tipo[1].X < terreno.front().X) {
        terreno.insert(terreno.begin(), Pto_Sec{tipo[0].X, terreno.front().Z});
        cambia = true;
    }
    if (tipo[n - 2].X > terreno.back().X) {
        terreno.push_back(Pto_Sec{tipo[n - 1].X, terreno.back().Z});
        cambia = true;
    }
    return cambia;
}

Extremo_Talud Talud_Izquierdo(const Linea_Sec& terreno, Pto_Sec borde, const Taludes_Seccion& t) {
    const Talud_Paso tt = talud_sin_ceros(t.Terraplen_Izq), td = talud_sin_ceros(t.Desmonte_Izq);
    const Pto_Sec f_t = lanza_talud(borde, -tt.Avance, -tt.Subida), f_d = lanza_talud(borde, -td.Avance, td.Subida);
    Extremo_Talud r;
    if (terreno.empty()) return r;
    // The fill falls outwards and the cut rises outwards. P is written only on a hit, so the
    // failed fill search leaves nothing behind for the cut.
    if (busca_corte_terreno(terreno, f_t, borde, true, r.P)) r.Letra = 'T';
    else if (busca_corte_terreno(terreno, f_d, borde, true, r.P)) r.Letra = 'D';
    else return prueba_vertical_final(terreno.front(), f_d, f_t, borde, true);
    r.Hallado = true;
    r.Z_Desbroce = r.P.Z;
    return r;
}

Extremo_Talud Talud_Derecho(const Linea_Sec& terreno, Pto_Sec borde, const Taludes_Seccion& t) {
    const Talud_Paso td = talud_sin_ceros(t.Desmonte_Dch), tt = talud_sin_ceros(t.Terraplen_Dch);
    const Pto_Sec f_d = lanza_talud(borde, td.Avance, td.Subida), f_t = lanza_talud(borde, tt.Avance, -tt.Subida);
    Extremo_Talud r;
    if (terreno.empty()) return r;
    if (busca_corte_terreno(terreno, f_d, borde, false, r.P)) r.Letra = 'D';
    else if (busca_corte_terreno(terreno, f_t, borde, false, r.P)) r.Letra = 'T';
    else return prueba_vertical_final(terreno.back(), f_d, f_t, borde, false);
    r.Hallado = true;
    r.Z_Desbroce = r.P.Z;
    return r;
}

// The order matters: the ground is widened before the slopes are cast against it, and the slopes
// are settled before the stripping, which runs between their ends.
Encaje_Seccion Encaja_Seccion(const Linea_Sec& terreno, const Linea_Sec& tipo, double cota, const Taludes_Seccion& t,
                              double e, double s_izq, double s_dch) {
    Encaje_Seccion r;
    r.Terreno = Terreno_Sin_Repetidos(terreno);
    r.Tipo = tipo;
    for (Pto_Sec& p : r.Tipo) p.Z += cota;
    const size_t n = r.Tipo.size();
    if (n < 4 || r.Terreno.empty()) return r;
    r.Alargado = Comprueba_Anchos(r.Terreno, r.Tipo);
    r.Izq = Talud_Izquierdo(r.Terreno, r.Tipo[1], t);
    r.Dch = Talud_Derecho(r.Terreno, r.Tipo[n - 2], t);
    // Until a slope is found, the stripping ends at the raised outer vertex of the typical
    // section. Each side that is found replaces its own end below.
    Extremo_Desbroce di{r.Tipo[0].X, r.Tipo[0].Z, false}, dd{r.Tipo[n - 1].X, r.Tipo[n - 1].Z, false};
    if (r.Izq.Hallado) {
        r.Tipo[0] = r.Izq.P;
        // Positions 7 and 8 are the two letters after "Seccion", left then right: a cut on the
        // left and a fill on the right give "SeccionDT". A side with no slope end keeps its T.
        r.Estado[7] = QLatin1Char(r.Izq.Letra);
        di = {r.Izq.P.X, r.Izq.Z_Desbroce, r.Izq.Marca};
    }
    if (r.Dch.Hallado) {
        r.Tipo[n - 1] = r.Dch.P;
        r.Estado[8] = QLatin1Char(r.Dch.Letra);
        dd = {r.Dch.P.X, r.Dch.Z_Desbroce, r.Dch.Marca};
    }
    r.Desbrozado = Desbroce_Linea(r.Terreno, e, di, dd, s_izq, s_dch, &r.Natural);
    // A foot of the stripping lies on the line of the cut slope, so where the slope is about as
    // long as the step of the foot it falls next to the platform edge. Within 1 cm, where the
    // measurement of the cut and fill takes two points as one, it is taken on the edge itself
    // when the line so moved stays between the ground and the ground less the depth.
    const QString dsbr = QLatin1String(Codigo_Desbroce);
    const auto sec = [](const Pto_Desbroce& p) { return Pto_Sec{p.X, p.Y}; };
    for (size_t i = 0; i < r.Desbrozado.size(); ++i) {
        Pto_Desbroce& p = r.Desbrozado[i];
        // A foot is a stripped point with a neighbour of another code, that is, where the stripped
        // run begins or ends.
        const bool pie = p.Codigo == dsbr && ((i > 0 && r.Desbrozado[i - 1].Codigo != dsbr) ||
                                              (i + 1 < r.Desbrozado.size() && r.Desbrozado[i + 1].Codigo != dsbr));
        if (!pie) continue;
        // The inner vertices alone are tried as targets; the outer ones are the slope ends.
        for (size_t k = 1; k + 1 < n; ++k) {
            const Pto_Sec b = r.Tipo[k];
            if (!(std::fabs(p.X - b.X) < 0.01 && std::fabs(p.Y - b.Z) < 0.01)) continue;
            // Both stretches beside the foot are checked as they would run after the move. A first
            // or last point has just one. If either leaves the band, the next vertex is tried.
            if ((i > 0 && !Tramo_En_Banda(r.Terreno, e, sec(r.Desbrozado[i - 1]), b)) ||
                (i + 1 < r.Desbrozado.size() && !Tramo_En_Banda(r.Terreno, e, b, sec(r.Desbrozado[i + 1]))))
                continue;
            p.X = b.X;
            p.Y = b.Z;
            break;
        }
    }
    return r;
}

// With 10 m2 and 14 m2 of fill 20 m apart, the partial volume is (10 + 14) * 20 / 2 = 240 m3. The
// first row has no distance and no volume. Rows follow the order given, so the sections must come
// by ascending PK, otherwise the distance and volume turn negative.
std::vector<Fila_Volumen> Volumenes_Areas_Medias(std::span<const Areas_Seccion> s) {
    std::vector<Fila_Volumen> r;
    r.reserve(s.size());
    Fila_Volumen prev;
    for (size_t i = 0; i < s.size(); ++i) {
        Fila_Volumen f;
        f.N = int32_t(i + 1);
        f.PK = s[i].PK;
        f.Af = redondea_texto(s[i].Terr, 2);
        f.Ac = redondea_texto(s[i].Desm, 2);
        f.Av = redondea_texto(s[i].TVeg, 2);
        if (i > 0) {
            f.D = f.PK - prev.PK;
            f.Vf = redondea_texto((prev.Af + f.Af) * f.D / 2, 3);
            f.Vc = redondea_texto((prev.Ac + f.Ac) * f.D / 2, 3);
            f.Vv = redondea_texto((prev.Av + f.Av) * f.D / 2, 3);
        }
        // The totals add the rounded partials, so the printed column sums exactly to its printed
        // total.
        f.Tot_F = prev.Tot_F + f.Vf;
        f.Tot_C = prev.Tot_C + f.Vc;
        f.Tot_V = prev.Tot_V + f.Vv;
        r.push_back(f);
        prev = f;
    }
    return r;
}

QString Texto_Taludes_Lados(const QString& izq, const QString& dch) {
    if (izq == dch) return izq;
    return QStringLiteral("izq= ") + izq + QStringLiteral(" dch= ") + dch;
}

QString Listado_Volumenes(const Listado_Volumenes_Datos& d, std::span<const Fila_Volumen> filas) {
    const QString sangria(27, QLatin1Char(' '));
    const QString eje = QString::number(d.Eje), nper = QString::number(filas.size());
    const Fila_Volumen tot = filas.empty() ? Fila_Volumen{} : filas.back();
    QString s;
    s.reserve(int(filas.size()) * 240 + 1200);
    s += Fin_Linea_Volumen;
    s += sangria + QStringLiteral("VOLÚMENES DE TIERRA - EJE ") + eje + QStringLiteral(" - ") + Fin_Linea_Volumen;
    s += sangria + QStringLiteral("------------------------------------------------") + Fin_Linea_Volumen;
    s += sangria + QStringLiteral("Longitud = ") + Formato_Num(d.Longitud, 2, 0) + QStringLiteral("m") +
         QStringLiteral("  Perfiles = ") + nper + Fin_Linea_Volumen;
    s += sangria + QStringLiteral("Talud en Desmonte ") + d.Desmonte + QStringLiteral(" y Talud en Terraplén ") +
         d.Terraplen + Fin_Linea_Volumen;
    s += Fin_Linea_Volumen;
    if (d.Desbroce) {
        s += QStringLiteral(" Nº     P.K.        Distancia   Sup.T.Veg.    Sup.Desm.    Sup.Terr.     Vol.T.Veg.      "
                            "Vol.Desm.      Vol.Terr.") + Fin_Linea_Volumen;
        s += QStringLiteral("----  ----------    ---------   ----------    ---------    ---------     ----------      "
                            "---------      ---------") + Fin_Linea_Volumen;
    } else {
        s += QStringLiteral(" Nº     P.K.         Distancia    Sup.Desm.    Sup.Terr.      Vol.Desm.      Vol.Terr.") + Fin_Linea_Volumen;
        s += QStringLiteral("----  ----------     ---------    ---------    ---------      ---------      ---------") + Fin_Linea_Volumen;
    }
    for (const Fila_Volumen& f : filas) {
        QString pk = Formato_PK(f.PK, 4);
        // The PK is brought to exactly 14 characters, cut or padded, so that the columns after it
        // stay aligned.
        pk = pk.size() > 13 ? pk.left(14) : pk.leftJustified(14, QLatin1Char(' '));
        s += Formato_Num(f.N, 0, 4) + QStringLiteral("  ") + pk + Formato_Num(f.D, 2, 5);
        if (d.Desbroce) s += Formato_Num(f.Av, 2, 10);
        s += Formato_Num(f.Ac, 2, 10) + Formato_Num(f.Af, 2, 10);
        if (d.Desbroce) s += Formato_Num(f.Vv, 3, 11);
        s += Formato_Num(f.Vc, 3, 11) + Formato_Num(f.Vf, 3, 11) + Fin_Linea_Volumen;
        // Each section takes a second line with the running totals under its partial volumes. The
        // indent is 67 instead of 54 when there is a topsoil area column to skip.
        if (d.Desbroce)
            s += QString(67, QLatin1Char(' ')) + Formato_Num(f.Tot_V, 3, 11) + Formato_Num(f.Tot_C, 3, 11) +
                 Formato_Num(f.Tot_F, 3, 11) + Fin_Linea_Volumen;
        else
            s += QString(54, QLatin1Char(' ')) + Formato_Num(f.Tot_C, 3, 11) + Formato_Num(f.Tot_F, 3, 11) + Fin_Linea_Volumen;
    }
    s += Fin_Linea_Volumen;
    s += QStringLiteral(" Volúmenes Totales - Eje ") + eje + QStringLiteral(" Longitud = ") +
         Formato_Num(d.Longitud, 2, 0) + QStringLiteral("m  Perfiles = ") + nper + Fin_Linea_Volumen;
    s += Fin_Linea_Volumen;
    s += QStringLiteral(" Desmonte   =") + Formato_Num(tot.Tot_C, 3, 11) + QStringLiteral(" m3") + Fin_Linea_Volumen;
    s += QStringLiteral(" Terraplén  =") + Formato_Num(tot.Tot_F, 3, 11) + QStringLiteral(" m3") + Fin_Linea_Volumen;
    // The listing gives the difference without sign, while the summary gives fill minus cut: 100
    // m3 of cut and 60 m3 of fill print 40 here and -40 there.
    s += QStringLiteral(" Diferencia =") + Formato_Num(std::fabs(tot.Tot_C - tot.Tot_F), 3, 11) + QStringLiteral(" m3") + Fin_Linea_Volumen;
    if (d.Desbroce) s += QStringLiteral(" T. VEGETAL =") + Formato_Num(tot.Tot_V, 3, 11) + QStringLiteral(" m3") + Fin_Linea_Volumen;
    return s;
}

// The line break stays at the end of its part, so the parts joined give the text back. With a
// maximum of 4, "ab\ncdef" is cut into "ab\n" and "cdef". The maximum must be at least 1, or the
// position would not advance.
QStringList Partes_De_Texto(const QString& texto, int maximo) {
    QStringList r;
    int i = 0;
    while (i < texto.size()) {
        int fin = std::min<int>(texto.size(), i + maximo);
        if (fin < texto.size()) {
            const int salto = texto.lastIndexOf(QLatin1Char('\n'), fin - 1);
            // A break found before the start of this part belongs to an earlier one; using it
            // would move backwards.
            if (salto >= i) fin = salto + 1;
        }
        r << texto.mid(i, fin - i);
        i = fin;
    }
    if (r.isEmpty()) r << QString();
    return r;
}

QString Resumen_Volumenes(const Listado_Volumenes_Datos& d, std::span<const Fila_Volumen> filas) {
    const Fila_Volumen tot = filas.empty() ? Fila_Volumen{} : filas.back();
    QString s = QStringLiteral("Volúmenes Eje ") + QString::number(d.Eje) + QStringLiteral(" (") +
                QString::number(d.Sin_Cubicar ? size_t(d.Secciones) : filas.size()) + QStringLiteral(" Perf.)") + Fin_Linea_Volumen +
                Fin_Linea_Volumen;
    // Leaves before any total is written, so a work that is not boxed shows no zero volumes.
    if (d.Sin_Cubicar) return s + QStringLiteral("Sin cubicar");
    s += QStringLiteral("Desmonte   =") + Formato_Num(tot.Tot_C, 3, 11) + QStringLiteral(" m3") + Fin_Linea_Volumen;
    s += QStringLiteral("Terraplén  =") + Formato_Num(tot.Tot_F, 3, 11) + QStringLiteral(" m3") + Fin_Linea_Volumen;
    if (d.Desbroce) s += QStringLiteral("T. Vegetal =") + Formato_Num(tot.Tot_V, 3, 11) + QStringLiteral(" m3") + Fin_Linea_Volumen;
    s += QStringLiteral("Diferencia =") + Formato_Num(tot.Tot_F - tot.Tot_C, 3, 11) + QStringLiteral(" m3");
    return s;
}

} // namespace qlm
