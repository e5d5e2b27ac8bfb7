/*
 * Rebuilds the longitudinal drawing of the current axis from its cross profiles: terrain, grade
 * line, station feet with labels, BIM crossings, and the superelevation and curvature diagrams.
 * The points go into one array in consecutive blocks, and the polylines refer to them by index, so
 * the block sizes must be known before the first point is written. The user's grade line and
 * alignment are copied out before that array is overwritten, then written back at new indices. The
 * superelevation steps run beforehand and leave their results in shared state, which is read when
 * the diagrams are drawn.
 */
#include "road/lon_rasante.h"

#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "core/puntos_arreglos.h"
#include "platform/picture.h"
#include "road/bombeo.h"
#include "road/clo_pinta.h"
#include "road/cruces_bim.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "view/perfil_rasante.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_obra.h"
#include "road/rasante_obra.h"
#include "road/rasante_origen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qlm {

namespace {

// The layer number is the position in the table counted from 1, and the code below uses those
// numbers directly, so reordering the rows would move points and lines to other layers.
struct Capa_Lon {
    const char* nombre;
    int32_t color;
};
constexpr std::array<Capa_Lon, 8> Capas_Lon{{{"Terreno", 65280},
                                             {"Rasante Vertical", 255},
                                             {"Puntos Singulares", 16777215},
                                             {"BIM", 255},
                                             {"Peralte Izq", 16776960},
                                             {"Peralte Dch", 65280},
                                             {"Peralte Eje", 32896},
                                             {"Curvatura", 16711680}}};

// A copy by value, needed because the rebuild overwrites the point array that the old vertices
// index.
struct Punto_Guardado {
    double X = 0, Y = 0;
    QString Codigo, Numero;
};

// Writes the fields of one point that the drawing sets; the others stay as they were.
struct Puntos_Lon {
    Conjunto_Puntos& p;
    void pon(int32_t i, double x, double y, int16_t capa) {
        p.PtoX[i] = x;
        p.PtoY[i] = y;
        p.PtoCapa[i] = capa;
    }
    // The array is resized with its contents kept, so an index may still hold the code and number
    // of whatever point was there before.
    void vacio(int32_t i) {
        p.PtoNum[i].clear();
        p.PtoCod[i].clear();
    }
    void dimensiona(int32_t n) { Puntos_Arreglos_Redim_Preserve(p, n); }
};

// Slot 0 of `Vertices` holds the type and the point indices start at 1: type -72 with points 18
// and 19 gives {-72, 18, 19} and `NVertices` 2. An empty list leaves just the type.
Poli_Datos poli_lon(int32_t tipo, int32_t capa, const std::vector<int32_t>& puntos) {
    Poli_Datos p;
    p.NVertices = int32_t(puntos.size());
    p.Vertices.Redim(p.NVertices);
    p.Vertices[0] = tipo;
    for (int32_t i = 1; i <= p.NVertices; ++i) p.Vertices[i] = puntos[size_t(i - 1)];
    p.Capa = capa;
    return p;
}

// Point indices first..first + n - 1.
std::vector<int32_t> rango(int32_t primero, int32_t n) {
    // A negative count gives an empty list; `rango(11, 3)` gives 11, 12, 13.
    std::vector<int32_t> v(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) v[size_t(i)] = primero + i;
    return v;
}

} // namespace

// Spaces and dots go first, then the text is cut at the side mark and the mark rewritten: "P.K.
// 1+200 IZDA." becomes "PK1+200 Izda". The search is case sensitive, and whatever follows the mark
// is dropped.
QString Clo_PK_Texto(const QString& etiqueta) {
    QString t = etiqueta;
    t.remove(QLatin1Char(' '));
    t.remove(QLatin1Char('.'));
    qsizetype a = t.indexOf(QLatin1String("IZDA"));
    if (a >= 0) t = t.left(a) + QStringLiteral(" Izda");
    a = t.indexOf(QLatin1String("DCHA"));
    if (a >= 0) t = t.left(a) + QStringLiteral(" Dcha");
    return t;
}

void Clo_Crea_Lon_Rasante() {
    Guarda_Procedimiento(QStringLiteral("Clo_Crea_Lon_Rasante"), [] {
        auto& st = Eje_Estado;
        if (st.PK_Final == 0) return;
        if (Sesion.Eje_Actual == 0) Sesion.Eje_Actual = 1;
        const int32_t eje = Sesion.Eje_Actual;
        auto& se = Secciones_Eje;
        se = Secciones_Eje_Datos{};
        const int32_t nd = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
        for (int32_t i = 1; i <= nd; ++i) {
            const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
            if (d.Tipo != tipos::Perfil && d.Tipo != QLatin1String("PERF")) continue;
            // An axis number of 0 or less in the profile counts as axis 1.
            if (std::max<int32_t>(d.Perfil_Bloque.Eje, 1) != eje) continue;
            se.PK.push_back(d.Perfil_Bloque.Valores[0]);
            se.Z.push_back(d.Perfil_Bloque.Valores[1]);
        }
        // N is one less than the size because the stations are read from index 1 to N.
        se.N = int32_t(se.PK.size()) - 1;
        const int32_t S = se.N;
        // Leaves before any drawing is created or changed when the axis has no profiles.
        if (S == 0) return;

        int32_t destino = 0;
        // The first longitudinal that passes the name test is reused, so a rebuild does not add a
        // second drawing.
        for (int32_t i = 1; i <= nd && destino == 0; ++i)
            if (Clo_Rasante_Nombre(i) == -1 && Doc.Dibujos.Datos()[size_t(i)].Tipo == tipos::Longitudinal) destino = i;
        const bool nuevo = destino == 0;
        // The stations are those of the work's origin now: a drawing made for another (its work
        // deleted and made again at another origin) comes to them with the grade line the user
        // designed on that ground.
        const double origen = st.Eje_Ajustes.PK_Origen;
        // Must come before the alignment and grade line are copied out below, so that the copies
        // already carry the stations of the present origin.
        if (!nuevo) Rasante_Al_Origen(Doc.Dibujos[destino], origen);
        if (nuevo) {
            destino = Doc.NDibujos + 1;
            // The array may be longer than the count, so it grows only when needed, and the slot
            // is reset in case it holds an earlier drawing.
            if (Doc.Dibujos.Limite_Superior() < destino) Doc.Dibujos.Redim_Preserve(destino);
            Doc.Dibujos[destino] = Dibujo{};
            Doc.Dibujos[destino].Tipo = tipos::Longitudinal;
            Doc.Dibujos[destino].Nombre = Rasante_Nombre(eje);
            Doc.NDibujos = destino;
        }

        Clo_Bombeo(0);
        Ranura_DATOS1(Ranura_Peralte).X2 = std::fabs(Peralte_Ajustes.Bombeo);
        Clo_Ver_Ptos_Singul();
        Clo_Peraltes_Calcula();
        Clo_Peraltes_Diagrama();

        // Taken only after the array may have grown, since resizing could move the drawings and
        // leave an earlier reference dangling.
        Dibujo& d = Doc.Dibujos[destino];
        // The grade alignment the user kept.
        std::vector<Punto_Guardado> alineacion;
        // Kept apart from the number of points: an alignment with no vertices is still written
        // back as an empty polyline.
        bool con_alineacion = false;
        {
            const auto& polis = d.Polilineas;
            for (int32_t i = 1; i <= std::min(polis.NPol, polis.Poli_Datos.Limite_Superior()) && !con_alineacion; ++i) {
                const Poli_Datos& p = polis.Poli_Datos.Datos()[size_t(i)];
                // The bound is tested first because an unsized `Vertices` has no slot 0 to read.
                if (p.Vertices.Limite_Superior() < 0 || p.Vertices[0] != Tipo_Alineacion_Rasante) continue;
                con_alineacion = true;
                for (int32_t k = 1; k <= p.NVertices; ++k) {
                    const int32_t q = p.Vertices[k];
                    alineacion.push_back({d.Puntos.PtoX[q], d.Puntos.PtoY[q], d.Puntos.PtoCod[q], d.Puntos.PtoNum[q]});
                }
            }
        }
        const int32_t A = int32_t(alineacion.size());
        // The grade line: the one the drawing holds, else the copy the change detector kept in
        // the earthwork mode. A rebuild never drops the user's grade line.
        std::vector<Punto_Guardado> rasante;
        {
            const auto& polis = d.Polilineas;
            for (int32_t i = 1; i <= std::min(polis.NPol, polis.Poli_Datos.Limite_Superior()) && rasante.empty(); ++i) {
                const Poli_Datos& p = polis.Poli_Datos.Datos()[size_t(i)];
                // A line with fewer than two vertices does not count as a grade line, and the
                // search goes on to the next polyline.
                if (p.Vertices.Limite_Superior() < 0 || p.Vertices[0] != Tipo_Rasante_Pol || p.NVertices < 2) continue;
                for (int32_t k = 1; k <= p.NVertices; ++k) {
                    const int32_t q = p.Vertices[k];
                    rasante.push_back({d.Puntos.PtoX[q], d.Puntos.PtoY[q], d.Puntos.PtoCod[q], d.Puntos.PtoNum[q]});
                }
            }
            const auto& cache = Rasante_Cache;
            if (rasante.empty() && st.Modo_Cubicar == -1)
                for (int32_t j = 1; j <= cache.N; ++j) rasante.push_back({cache.X[j], cache.Y[j], cache.Codigos[j], QString()});
        }

        auto& capas = d.Capas;
        capas.NCapas = 8;
        capas.Capa_Datos.Redim_Preserve(8);
        for (int32_t i = 1; i <= 8; ++i) {
            Capa_Datos& c = capas.Capa_Datos[i];
            c.Nombre = QString::fromUtf8(Capas_Lon[size_t(i - 1)].nombre);
            // All eight layers are switched on again at each rebuild, including those that were
            // off.
            c.Activa = -1;
            c.Color = Capas_Lon[size_t(i - 1)].color;
        }

        auto& tabla = st.Tabla_Estaciones;
        // Done before the labels are counted, so both ends get a foot and a text. With a single
        // row the second assignment wins and it reads FINAL.
        if (tabla.N >= 1) {
            tabla.Fila[1].Etiqueta = QStringLiteral("INICIO");
            tabla.Fila[tabla.N].Etiqueta = QStringLiteral("FINAL");
        }
        int32_t L = 0;
        // Must apply the same test as the loop that places the feet; a different count would shift
        // the crossings' indices.
        for (int32_t i = 1; i <= tabla.N; ++i)
            if (!tabla.Fila.Datos()[size_t(i)].Etiqueta.isEmpty()) ++L;
        const int32_t G = int32_t(rasante.size());
        const int32_t B = int32_t(Cruces_BIM.Cruces.size());
        const bool cubicando = st.Modo_Cubicar == -1;

        std::vector<Poli_Datos> polis;
        Puntos_Lon pt{d.Puntos};
        int32_t npuntos = S + G + L + 2 * B;
        pt.dimensiona(npuntos + A);
        // Only terrain and grade line widen this range; crossings do not move the base line.
        double zmin = se.Z[1], zmax = se.Z[1];
        for (int32_t i = 1; i <= S; ++i) {
            pt.pon(i, se.PK[size_t(i)], se.Z[size_t(i)], 1);
            pt.vacio(i);
            zmin = std::min(zmin, se.Z[size_t(i)]);
            zmax = std::max(zmax, se.Z[size_t(i)]);
        }
        polis.push_back(poli_lon(-300, 1, rango(1, S)));
        if (G < 1) {
            // An empty polyline stands in for the missing grade line, so the station feet remain
            // the third polyline.
            polis.push_back(poli_lon(0, 2, {}));
        } else {
            for (int32_t j = 1; j <= G; ++j) {
                const Punto_Guardado& g = rasante[size_t(j - 1)];
                pt.pon(S + j, g.X, g.Y, 2);
                d.Puntos.PtoCod[S + j] = g.Codigo;
                d.Puntos.PtoNum[S + j] = g.Numero;
                zmin = std::min(zmin, g.Y);
                zmax = std::max(zmax, g.Y);
            }
            polis.push_back(poli_lon(Tipo_Rasante_Pol, 2, rango(S + 1, G)));
        }
        // Half the height range below the lowest point: levels from 100 to 120 give a base of 90.
        // The feet and both diagrams are placed from it.
        const double Ybase = zmin - (zmax - zmin) / 2;

        d.Textos.NTex = L;
        d.Textos.Texto_Datos.Redim_Preserve(L);
        std::vector<int32_t> pies;
        int32_t k = 0;
        for (int32_t i = 1; i <= tabla.N; ++i) {
            const Estacion_Eje& e = tabla.Fila.Datos()[size_t(i)];
            if (e.Etiqueta.isEmpty()) continue;
            ++k;
            const int32_t q = S + G + k;
            pt.pon(q, e.PK, Ybase, 3);
            pt.vacio(q);
            Texto_Datos& t = d.Textos.Texto_Datos[k];
            t.Texto = e.Etiqueta;
            t.Capa = 3;
            t.X = t.X2 = t.X3 = e.PK;
            t.Y = t.Y2 = Ybase + 1;
            t.Y3 = Ybase;
            t.Orientacion = -100;
            t.Altura = 3;
            t.Estilo = QStringLiteral("1");
            pies.push_back(q);
        }
        polis.push_back(poli_lon(Tipo_Pies_Estaciones, 3, pies));
        for (int32_t i = 1; i <= B; ++i) {
            const Cruce_BIM& c = Cruces_BIM.Cruces[size_t(i - 1)];
            const int32_t q = S + G + L + 2 * i - 1;
            pt.pon(q, c.D1, c.Z1, 4);
            pt.vacio(q);
            pt.pon(q + 1, c.D2, c.Z2, 4);
            pt.vacio(q + 1);
            Poli_Datos p = poli_lon(-72, 4, {q, q + 1});
            // Set on the polyline because each crossing carries its own colour and `poli_lon` does
            // not fill it.
            p.Color = c.Color;
            polis.push_back(p);
        }
        if (con_alineacion) {
            for (int32_t i = 1; i <= A; ++i) {
                const Punto_Guardado& g = alineacion[size_t(i - 1)];
                pt.pon(npuntos + i, g.X, g.Y, 4);
                d.Puntos.PtoCod[npuntos + i] = g.Codigo;
                d.Puntos.PtoNum[npuntos + i] = g.Numero;
            }
            // The kept alignment goes on the grade line's layer.
            polis.push_back(poli_lon(Tipo_Alineacion_Rasante, 2, rango(npuntos + 1, A)));
            npuntos += A;
        }

        // An axis without an intermediate vertex gets neither diagram.
        if (Eje_NVertices() > 2) {
            auto& pd = Peralte_Estado.Peralte_Diagrama;
            const auto& cd = Peralte_Estado.Curvatura_Diagrama;
            int32_t P = pd.N;
            const int32_t C = cd.N();
            if (Clo_Secc_Hay() == 0 || !Peralte_Activo(Peralte_Ajustes_Carga()) || st.Modo_Cubicar == 0) {
                P = 0;
                // Also cleared in the shared state, so later readers of the diagram find it empty
                // too.
                pd.N = 0;
            }
            const int32_t base = npuntos;
            npuntos += 3 * P + 2 * C;
            pt.dimensiona(npuntos);
            std::vector<int32_t> curva, curva_cero, izq, dch, cero;
            int32_t q = base;
            if (P > 0 && cubicando) {
                for (int32_t i = 1; i <= P; ++i) {
                    // The diagram's zero is 10 below the base and values are divided by 10: with
                    // base 90, a value of 20 is drawn at 82 and -20 at 78.
                    pt.pon(++q, pd.PK_Izq[size_t(i)], Ybase - 10 + pd.Izq[size_t(i)] / 10, 5);
                    d.Puntos.PtoCod[q] = Pendiente_Rotulo(pd.Izq[size_t(i)]);
                    izq.push_back(q);
                }
                for (int32_t i = 1; i <= P; ++i) {
                    pt.pon(++q, pd.PK_Dch[size_t(i)], Ybase - 10 + pd.Dch[size_t(i)] / 10, 6);
                    d.Puntos.PtoCod[q] = Pendiente_Rotulo(pd.Dch[size_t(i)]);
                    dch.push_back(q);
                }
                for (int32_t i = 1; i <= P; ++i) {
                    pt.pon(++q, pd.PK_Dch[size_t(i)], Ybase - 10, 7);
                    cero.push_back(q);
                }
            }
            // Steps over the whole superelevation block by its size, so the curvature points start
            // at the reserved place whether or not the loops above ran.
            q = base + 3 * P;
            for (int32_t i = 1; i <= C; ++i) {
                // Curvature has its zero 5 below the base and is doubled: with base 90, a value of
                // 1 is drawn at 87.
                pt.pon(++q, cd.PK[size_t(i)], Ybase - 5 + 2 * cd.Valor[size_t(i)], 8);
                if (cd.Valor[size_t(i)] != 0) d.Puntos.PtoCod[q] = cd.Etiqueta[size_t(i)];
                curva.push_back(q);
            }
            for (int32_t i = 1; i <= C; ++i) {
                pt.pon(++q, cd.PK[size_t(i)], Ybase - 5, 7);
                curva_cero.push_back(q);
            }
            // All five are added even when their lists are empty, so the types -101 to -105 are
            // present whenever this block runs.
            polis.push_back(poli_lon(-105, 7, curva_cero));
            polis.push_back(poli_lon(-104, 8, curva));
            polis.push_back(poli_lon(-103, 7, cero));
            polis.push_back(poli_lon(-102, 6, dch));
            polis.push_back(poli_lon(-101, 5, izq));
        }
        d.Puntos.NPuntos = npuntos;
        pt.dimensiona(npuntos);
        auto& pl = d.Polilineas;
        pl.NPol = int32_t(polis.size());
        // Resized without keeping the old contents: of the earlier polylines, only the grade line
        // and the alignment come back, through their copies.
        pl.Poli_Datos.Redim(pl.NPol);
        for (int32_t i = 1; i <= pl.NPol; ++i) pl.Poli_Datos[i] = polis[size_t(i - 1)];

        // Stored with the drawing to match the stations just written, for the origin adjustment of
        // the next rebuild.
        Rasante_Origen_Pon(d, origen);
        auto& vis = d.Visualizacion;
        vis.Ver_Flags.Polilineas_Ver = 1;
        vis.Ver_Flags.Textos_Ver() = 1;
        vis.Vista_Estado.K = 5;
        // An existing drawing keeps the scale it had.
        if (nuevo) vis.Vista_Estado.Escala = -1;
    });
}

} // namespace qlm
