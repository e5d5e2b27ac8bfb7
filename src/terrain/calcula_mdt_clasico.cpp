/*
 * Triangulates the active drawing through Motor_Triangulacion with its polyline sides forced, and
 * chooses between this method and the fast one. MDT_Calcular picks the driver; Calcula_MDT2 takes
 * the options, clears the old model, calls MDT, cuts the result by perimeter and islands, paints
 * it and reports. MDT numbers the points that take part without gaps, then again in ascending X
 * for the engine, and turns the engine's answer back into drawing numbers. The model goes into W
 * and the lists of what was left out into MDT_Estado, where the report reads them before another
 * run clears them.
 */
#include "terrain/calcula_mdt.h"
#include "work/orden_servicios.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "model/puntos_repetidos.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "terrain/bordes_planos.h"
#include "terrain/delaunay.h"
#include "work/mdt_estado.h"
#include "work/mdt_opciones.h"
#include "terrain/lado_partido.h"
#include "terrain/motor_triangulacion.h"
#include "terrain/puntos_fuera.h"
#include "terrain/sanea_rotura.h"
#include "terrain/triangulacion_rapida.h"
#include "view/mdt_ordena.h"
#include "view/redibujo_ligero.h"
#include "core/codigos_orden.h"

#include <QTime>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// A layer number outside 1 to NCapas counts as layer 1, so a point with a stray layer follows that
// layer's switch. The bound check comes before the read because NCapas may exceed the array.
bool capa_encendida(const Trabajo& w, int32_t capa) {
    if (capa > w.NCapas || capa < 1) capa = 1;
    return capa <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[capa].Activa == -1;
}

} // namespace

// Three numberings meet here: the drawing's points, the compact list of those taking part, and
// that list by ascending X, which is the only one the engine sees. An ErrorVB is reported here and
// goes no further, so the caller learns of it only by finding no triangles.
void MDT(int32_t excluir_cota_cero, double lado_maximo, int16_t& resultado, MDT_Repetidos repetidos,
         std::vector<int32_t>* lugar) {
    // Tells the catch whether Inicia has run, so that Termina closes only a bracket this call
    // opened.
    bool abierto = false;
    // The lists are emptied before anything can return or throw, so a run that stops early does
    // not report what an earlier run left out.
    MDT_Estado.Roturas_Cruzadas.clear();
    MDT_Estado.Roturas_Largas.clear();
    MDT_Estado.Triangulos_Largos = 0;
    MDT_Estado.Puntos_Triangulados = 0;
    MDT_Estado.Puntos_Fuera.clear();
    MDT_Estado.Vertices_Llevados.clear();
    MDT_Estado.Vertices_Sin_Cota.clear();
    try {
        Trabajo& w = W;
        const int32_t np = w.NPuntos;
        std::vector<char> extremo(size_t(std::max(np, 0)) + 1, 0);
        // The polylines whose sides are breaklines, with their last vertex.
        std::vector<std::pair<int32_t, int32_t>> roturas;
        if (w.Ver_Flags.Polilineas_Ver == 1) {
            for (int32_t p = 1; p <= w.NPol; ++p) {
                const qlm::Poli_Datos& pd = w.Poli_Datos[p];
                // Element 0 of Vertices holds the polyline's kind and the vertices start at 1;
                // kind -71 gives no breaklines.
                if (pd.Vertices.Limite_Superior() < 0 || pd.Vertices[0] == -71) continue;
                // Unlike a point, a polyline whose layer number lies outside the layer array is
                // passed over, not put on layer 1.
                if (pd.Capa < 0 || pd.Capa > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[pd.Capa].Activa != -1) continue;
                const int32_t nv = std::min(pd.NVertices, pd.Vertices.Limite_Superior());
                if (nv < 2) continue;
                roturas.push_back({p, nv});
                // The vertices are marked so that they take part even when the layer of the point
                // itself is switched off; a breakline on a visible layer keeps its ends.
                for (int32_t j = 1; j <= nv; ++j)
                    if (const int32_t a = pd.Vertices[j]; a >= 1 && a <= np) extremo[size_t(a)] = 1;
            }
        }
        // The points that take part: breakline ends and points on switched-on layers, not at Z = 0
        // when those are left out, not coded "BIM".
        std::vector<char> toma(size_t(std::max(np, 0)) + 1, 0);
        {
            // The two extra places keep index 1 valid even with NCapas at 0, since stray layers
            // fall back to it. The table asks for each layer once instead of once per point.
            std::vector<char> encendida(size_t(std::max(w.NCapas, 0)) + 2, 0);
            for (int32_t c = 1; c < int32_t(encendida.size()); ++c) encendida[size_t(c)] = capa_encendida(w, c);
            const auto capa = w.PtoCapa.Datos();
            const auto z = w.PtoZ.Datos();
            const auto codigo = w.PtoCod.Datos();
            // The loop below indexes the raw data up to np, so one check here, with sizes above np
            // because place 0 is counted, stands for a check on each access.
            if (capa.size() <= size_t(np) || z.size() <= size_t(np) || codigo.size() <= size_t(np)) Lanza_Subindice();
            for (int32_t k = 1; k <= np; ++k) {
                const int32_t c = capa[size_t(k)] >= 1 && capa[size_t(k)] <= w.NCapas ? capa[size_t(k)] : 1;
                // The height and code tests also bind breakline ends: with excluir_cota_cero at 1
                // a vertex at Z = 0 is refused although its polyline is visible.
                toma[size_t(k)] = (extremo[size_t(k)] || encendida[size_t(c)]) && (z[size_t(k)] != 0 || excluir_cota_cero <= 0) &&
                                  codigo[size_t(k)] != QLatin1String("BIM");
            }
        }
        // The points repeated at one place all stay in the drawing; one of them takes part for
        // the others, and the ends of breaklines at that place go to it.
        Arreglo<int32_t> en_x;
        // The answer holds k itself for a point that stands in the model, another number for one
        // replaced by that point, and 0 for one with no place in it.
        std::vector<int32_t> en_lugar = Puntos_En_Su_Lugar(w, repetidos.precision, repetidos.en3d, toma, &en_x);
        // punto_de counts from 0 and compacto from 1, leaving 0 to mean not in the model. With
        // points 1, 2 and 4 kept and 3 replaced by 2, punto_de is 1, 2, 4, compacto[4] is 3 and
        // compacto[3] is 0.
        std::vector<int32_t> compacto(size_t(std::max(np, 0)) + 1, 0), punto_de;
        for (int32_t k = 1; k <= np; ++k) {
            const int32_t q = en_lugar[size_t(k)];
            if (q != k) {
                if (q != 0) MDT_Estado.Puntos_Fuera.push_back({k, q});
                continue;
            }
            punto_de.push_back(k);
            compacto[size_t(k)] = int32_t(punto_de.size());
        }
        const int32_t n = int32_t(punto_de.size());
        MDT_Estado.Puntos_Triangulados = n;
        // Moves the table out, so en_lugar is empty afterwards: nothing may call en_modelo or
        // extremo_de once this has run with a table to fill.
        const auto entrega = [&] {
            if (lugar) *lugar = std::move(en_lugar);
        };
        // The only place that writes resultado; the caller must set it beforehand to tell a
        // refusal from a run.
        if (n < 3) {
            entrega();
            resultado = -1;
            return;
        }
        // Ascending X, equal X by point number: the engine keeps the first point of a unit and
        // counts its units from the first point, so a place the search of repeated points leaves
        // to it keeps the point that search would, and both methods count from the same point.
        // The search's own order holds every point so: the points taken, in it, are in order.
        std::vector<int32_t> ordenado_a_punto(size_t(n) + 1, 0), compacto_a_ordenado(size_t(n) + 1, 0);
        // The order by X from the search is used only when it covers all np points; otherwise the
        // kept points are sorted here.
        if (en_x.Limite_Superior() == np) {
            const auto ox = en_x.Datos();
            int32_t s = 0;
            for (int32_t i = 1; i <= np; ++i)
                if (const int32_t p = ox[size_t(i)]; compacto[size_t(p)] != 0) ordenado_a_punto[size_t(++s)] = p;
        } else {
            Arreglo<double> claves;
            claves.Redim(n);
            for (int32_t c = 1; c <= n; ++c) claves[c] = w.PtoX[punto_de[size_t(c - 1)]];
            Arreglo<int32_t> orden;
            // orden holds positions in claves, which count from 1, hence the -1 when reading
            // punto_de.
            Ordena_Puntos_X(n, claves, orden);
            for (int32_t s = 1; s <= n; ++s) ordenado_a_punto[size_t(s)] = punto_de[size_t(orden[s] - 1)];
        }
        Arreglo<double> X, Y, Z;
        X.Redim(n);
        Y.Redim(n);
        Z.Redim(n);
        {
            const auto px = w.PtoX.Datos(), py = w.PtoY.Datos(), pz = w.PtoZ.Datos();
            if (px.size() <= size_t(np) || py.size() <= size_t(np) || pz.size() <= size_t(np)) Lanza_Subindice();
            auto x = X.Datos_Escritura(), y = Y.Datos_Escritura(), z = Z.Datos_Escritura();
            for (size_t s = 1; s <= size_t(n); ++s) {
                const size_t p = size_t(ordenado_a_punto[s]);
                x[s] = px[p], y[s] = py[p], z[s] = pz[p];
                // The inverse of the sort. If points 1, 2 and 4 have X 30, 10 and 20, the engine
                // gets them as 2, 4, 1; point 1 has compact number 1 and compacto_a_ordenado[1] is
                // 3.
                compacto_a_ordenado[size_t(compacto[p])] = int32_t(s);
            }
        }
        // Each side goes to the engine split at the points of the model lying on it, as the fast
        // method splits them: forced whole beside such a point it would leave a triangle of no
        // area, its ends and the point. The pieces keep the side's own ends.
        const auto en_modelo = [&](int32_t p) { return p >= 1 && p <= np ? en_lugar[size_t(p)] : 0; };
        // The sides of the breaklines; a vertex without height (with the zeros left out, and no
        // point with one at its place) is passed by: its line runs from the vertex before it to the
        // one after it.
        std::vector<std::pair<int32_t, int32_t>> lados;
        {
            const std::function<bool(int32_t)> sin_cota = [&](int32_t p) {
                return excluir_cota_cero >= 1 && p >= 1 && p <= np && w.PtoZ[p] == 0 && en_modelo(p) == 0;
            };
            std::vector<int32_t> quedan;
            for (const auto& [p, nv] : roturas) {
                Vertices_De_Rotura(w.Poli_Datos[p].Vertices, nv, sin_cota, quedan, MDT_Estado.Vertices_Sin_Cota);
                // Sides join neighbours in what remains: vertices 5, 6, 7 with 6 passed by give
                // the one side 5-7, and fewer than two remaining vertices give none.
                for (size_t j = 1; j < quedan.size(); ++j) lados.push_back({quedan[j - 1], quedan[j]});
            }
        }
        // Lists the vertices whose side runs through another point at their place. An inner vertex
        // belongs to two sides and so is entered twice.
        for (const auto& lado : lados)
            for (const int32_t v : {lado.first, lado.second})
                if (en_modelo(v) != 0 && en_modelo(v) != v) MDT_Estado.Vertices_Llevados.push_back({v, en_modelo(v)});
        if (!lados.empty()) {
            const Puntos_Por_Celdas puntos = Puntos_Para_Partir(punto_de);
            std::vector<std::pair<int32_t, int32_t>> tramos;
            tramos.reserve(lados.size());
            for (const auto& [a, b] : lados) {
                const int32_t ra = en_modelo(a), rb = en_modelo(b);
                // A side with an end outside the model, or with both ends at one place, has no
                // line to split; it stays in the list as it is.
                if (ra == 0 || rb == 0 || ra == rb) {
                    tramos.push_back({a, b});
                    continue;
                }
                const size_t primero = tramos.size();
                Lado_Partido(ra, rb, puntos, tramos);
                tramos[primero].first = a;
                tramos.back().second = b;
            }
            lados = std::move(tramos);
        }
        Arreglo<int32_t> desde, hasta;
        desde.Redim(int32_t(lados.size()));
        hasta.Redim(int32_t(lados.size()));
        auto extremo_de = [&](int32_t p) {
            const int32_t q = en_modelo(p);
            return q != 0 ? compacto_a_ordenado[size_t(compacto[size_t(q)])] : 0;
        };
        // Side k of lados becomes side k + 1 for the engine. lados must keep this order until the
        // crossed sides are read back by number.
        for (size_t k = 0; k < lados.size(); ++k) {
            desde[int32_t(k + 1)] = extremo_de(lados[k].first);
            hasta[int32_t(k + 1)] = extremo_de(lados[k].second);
        }
        Inicia(QStringLiteral("Calculando MDT"), 0);
        abierto = true;
        Motor_Triangulacion motor;
        motor.Pon_Datos(X, Y, Z, desde, hasta);
        motor.Ejecuta(lado_maximo);
        // The engine numbers sides from 1, so its side 1 is lados[0]; the pair stored is in
        // drawing numbers.
        for (const int32_t k : motor.Cruzados()) MDT_Estado.Roturas_Cruzadas.push_back(lados[size_t(k - 1)]);
        // Turns an engine number back into a drawing point; a number outside 1 to n becomes 0,
        // which in a triangle marks an empty corner.
        auto punto = [&](int32_t s) { return s >= 1 && s <= n ? ordenado_a_punto[size_t(s)] : 0; };
        for (const auto& [a, b] : motor.Largos()) MDT_Estado.Roturas_Largas.push_back({punto(a), punto(b)});
        // Points the engine itself found repeated join those replaced before it ran, so the report
        // covers both in one list.
        for (const auto& [a, b] : motor.Repetidos()) MDT_Estado.Puntos_Fuera.push_back({punto(a), punto(b)});
        entrega();
        // MDT_Motivo_Sin_Triangulos reads this count to tell a longest side set too short from
        // points that form no triangle.
        MDT_Estado.Triangulos_Largos = motor.Triangulos_Largos();
        int32_t cuenta = 0;
        Arreglo<int32_t> v1, v2, v3;
        motor.Resultado(cuenta, v1, v2, v3);
        // cuenta is the index of the last triangle, not how many there are: 0 means one triangle.
        // When it is negative the model's arrays are not touched, so the caller must have cleared
        // the old model first.
        if (cuenta >= 0) {
            const auto a = std::as_const(v1).Datos(), b = std::as_const(v2).Datos(), c = std::as_const(v3).Datos();
            if (a.size() <= size_t(cuenta) || b.size() <= size_t(cuenta) || c.size() <= size_t(cuenta)) Lanza_Subindice();
            w.Tri1.Redim(cuenta);
            w.Tri2.Redim(cuenta);
            w.Tri3.Redim(cuenta);
            w.NTri = cuenta;
            auto t1 = w.Tri1.Datos_Escritura(), t2 = w.Tri2.Datos_Escritura(), t3 = w.Tri3.Datos_Escritura();
            for (size_t i = 0; i <= size_t(cuenta); ++i) {
                t1[i] = punto(a[i]);
                t2[i] = punto(b[i]);
                t3[i] = punto(c[i]);
            }
            // Works on the drawing's model, so it comes after the corners are in drawing numbers
            // and NTri is set.
            Quita_Bordes_Planos();
        }
        w.Ver_Flags.Terreno.MDT_Ver = 1;
        w.Ver_Flags.Terreno.MDT_Coloreado = 1;
        Termina();
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("MDT"), e.numero, e.descripcion), e.fuente);
        if (abierto) Termina();
    }
}

// The early return for fewer than 3 points comes before any state changes, so the existing model
// stays. Past the size check the old model is erased, and a failure after that leaves the drawing
// without one.
void Calcula_MDT2(int16_t dialogo, int16_t avisos, double factor, int16_t conserva_ceros) {
    Trabajo& w = W;
    if (w.NPuntos < 3) {
        MsgBox(QStringLiteral("No hay puntos para triangular"), msg::Ok | msg::Critico, QStringLiteral("Triangulacion:"));
        return;
    }
    // Serves only the error message, to tell how far the run got; the values do not rise in order
    // and 200 appears twice.
    int paso = 0;
    try {
        MDT_Opciones_Datos o;
        Calcula_cotas_activas(o.Cota_Min, o.Cota_Max, o.Cota_Min2, o.N_Activos, o.Excluir_Cota_Cero);
        MDT_Estado.Roturas_Cruzadas.clear();
        MDT_Estado.Roturas_Largas.clear();
        MDT_Estado.Proceso_Calculo = calculo::Triangulando;
        MDT_Abortar_Pon(QStringLiteral("No"));
        Limpia_Polis();
        paso = 102;
        // Taken before the dialog can change the option. With conserva_ceros at -1 a count of 7
        // points at zero goes back in as 7, and MDT leaves zeros out for any value above 0.
        const int32_t ceros = o.Excluir_Cota_Cero;
        o.Dialogo = dialogo;
        o.Avisos = avisos;
        o.Metodo = QStringLiteral("Clasico");
        MDT_Opciones(o);
        if (conserva_ceros == -1) o.Excluir_Cota_Cero = ceros;
        paso = 103;
        if (o.Cancelado != 0) return MDT_Cierra();
        const Vista_Estado& v = w.Vista_Estado;
        // This refusal comes before Inicia and Borra_MDT, so the old model survives and there is
        // no bracket to close. The Rechazado state it leaves is what Orden_MDT_Calcular looks for.
        if (v.Ancho > 300000 || v.Alto > 300000) {
            // Coordinates past 15 digits (no survey's) in their general form: a line of a few words.
            const auto num = [](double x) { return Formato_Num_Mensaje(x, 3); };
            const QString limites = QStringLiteral("Max X=") + num(v.XMax) + QStringLiteral(" Min X=") + num(v.XMin) +
                                    QStringLiteral("\r\nMáx Y=") + num(v.YMax) + QStringLiteral(" Min Y=") + num(v.YMin);
            MsgBox(QStringLiteral("Dimensiones del dibujo muy grandes:\r\n") + limites +
                       QStringLiteral("\r\n\r\nComprueba los valores máximos y mínimos en X e Y"),
                   msg::Ok | msg::Exclamacion, QStringLiteral("Terreno no válido:"));
            MsgBox(limites + QStringLiteral("\r\nComprueba los valores máximos y mínimos en X e Y"), msg::Ok | msg::Exclamacion,
                   QStringLiteral("Terreno no válido"));
            MDT_Abortar_Pon(QStringLiteral("No"));
            MDT_Estado.Proceso_Calculo = calculo::Rechazado;
            return;
        }
        Inicia(QString(), 0);
        paso = 200;
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Calculando Triangulación..."));
        for (int k = 1; k <= 3; ++k) Ventana().Etiqueta_XYZ_Pon(k, QString());
        paso = 33;
        // Must be read before Borra_MDT, which takes away what it asks about; the redraw is needed
        // only to remove an old model from the screen.
        const bool habia = Hay_Triangulos(w);
        Borra_MDT();
        Borra_Curvado();
        if (avisos == -1 && habia) Dibuja_1(0);
        paso = 200;
        if (o.Distancia_Filtro <= 0.001) o.Distancia_Filtro = 0.001;
        // Repeated points stay in the drawing: the model takes one point of each place, in space
        // for the road files (whose choice the repeated-points settings take, as their merge would).
        MDT_Repetidos repetidos{0.001, false};
        // Two points 0.0005 apart in plan are one place under the default 0.001, but stay two
        // under the 0.0001 used here.
        if (conserva_ceros == -1) {
            Repetidos_Ajustes_3D();
            repetidos = {0.0001, true};
        }
        const double inicio = Hora_Del_Dia();
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Calculando Triángulos "));
        for (int k = 1; k <= 3; ++k) Ventana().Etiqueta_XYZ_Pon(k, QString());
        int16_t res = 0;
        std::vector<int32_t> lugar;
        // A longest side of 50 with factor 2 reaches the engine as 100; factor 0, which
        // MDT_Calcular passes, leaves it at 50. res starts at 0 because MDT writes it only when it
        // refuses.
        MDT(o.Excluir_Cota_Cero, o.Distancia_Max * (factor == 0 ? 1.0 : factor), res, repetidos, &lugar);
        if (res == -1) {
            MsgBox(QStringLiteral("No hay puntos para triangular"), msg::Ok | msg::Exclamacion, QStringLiteral("MDT:"));
            return MDT_Cierra();
        }
        const QString titulo = QStringLiteral("MDT - Método Clasico: ");
        // A run that makes no model says so and why, where a made one would be reported.
        const auto sin_modelo = [&](Sin_Modelo motivo) {
            if (dialogo == -1) MsgBox(MDT_Sin_Modelo_Texto(motivo, MDT_Estado.Puntos_Triangulados, o.Distancia_Max), msg::Ok | msg::Exclamacion, titulo);
        };
        // Also catches a run that failed inside MDT, which leaves res at 0. The computation is
        // closed before the message, so the box does not open over a run still marked as in
        // progress.
        if (!Hay_Triangulos(w)) {
            MDT_Cierra();
            if (avisos == -1) {
                MDT_Limpia_Dibujo();
                Dibuja_1(0);
            }
            sin_modelo(MDT_Motivo_Sin_Triangulos());
            return;
        }
        Borra_Curvado();
        // Done on the finished triangles. Passing lugar lets a perimeter close when its first and
        // last vertices are two points replaced by the same one.
        if (w.Ver_Flags.Polilineas_Ver == 1) {
            Pol_Sanea();
            MDT_Islas_Y_Perimetro(&lugar);
        }
        MDT_Termina_Y_Pinta(avisos == -1, dialogo == -1);
        if (dialogo != -1) return;
        // Asked after the list has been compacted, so triangles taken off by the perimeter or
        // islands no longer count.
        if (!Hay_Triangulos(w)) return sin_modelo(Sin_Modelo::Perimetro_Islas);
        int32_t s = 0;
        const double ahora = Hora_Del_Dia();
        const QString t = Tiempo_Texto(ahora, inicio, s);
        Ventana().Etiqueta_XYZ_Pon(2, QStringLiteral("MDT=") + t);
        QString nota;
        if (o.Distancia_Filtro > 0.001) nota = QStringLiteral(" Filtrados a ") + Formato_Num(o.Distancia_Filtro, 1) + QStringLiteral(" metros ");
        QString texto = QStringLiteral("Tiempo = ") + t + QStringLiteral("\r\n\r\nTriangulados ");
        // The classic method keeps no filtered count: the count of points in the model stands there,
        // and so it does when points were left out of it.
        const std::vector<std::pair<int32_t, int32_t>>& fuera = MDT_Estado.Puntos_Fuera;
        // Counts distinct corners, since a point given to the engine may end up in no triangle:
        // triangles 1-2-3 and 2-3-4 count 4 points. The loop includes NTri because it is the last
        // index.
        if (o.Distancia_Filtro > 0.001 || !fuera.empty()) {
            std::vector<char> usado(size_t(w.NPuntos) + 1, 0);
            int32_t c = 0;
            for (int32_t i = 0; i <= w.NTri; ++i)
                for (int32_t p : {w.Tri1[i], w.Tri2[i], w.Tri3[i]})
                    if (p >= 1 && p <= w.NPuntos && !usado[size_t(p)]) usado[size_t(p)] = 1, ++c;
            texto += u' ' + QString::number(c) + QStringLiteral(" de ");
        }
        texto += Texto_Millares(w.NPuntos) + QStringLiteral(" puntos a ") + Formato_Num(o.Distancia_Max, 2) +
                 QStringLiteral(" metros \r\n\r\n") + Hora_Texto(inicio) + QStringLiteral(" --> ") + Hora_Texto(ahora);
        // nota is either empty or well over 10 characters, so this only asks whether there is a
        // note.
        if (nota.size() > 10) texto += QStringLiteral("\r\n\r\nNota:") + nota;
        if (!fuera.empty()) texto += QStringLiteral("\r\n\r\n") + Nota_Puntos_Fuera(fuera, 0);
        texto += Nota_Vertices_Llevados(MDT_Estado.Vertices_Llevados);
        // Kept apart from the text because it also picks the icon: vertices without height or
        // omitted breaklines turn the report into a warning, while replaced points and moved
        // vertices do not.
        const QString notas = Nota_Vertices_Sin_Cota(MDT_Estado.Vertices_Sin_Cota) + Notas_Roturas_Omitidas();
        texto += notas;
        MsgBox(texto, msg::Ok | (notas.isEmpty() ? msg::Informacion : msg::Exclamacion), titulo);
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Calcula MDT2 en ") + QString::number(paso), e.numero, e.descripcion), e.fuente);
        // Closes the bracket and clears the state, so a failed run does not leave the program
        // marked as computing.
        Termina();
        MDT_Estado.Proceso_Calculo = calculo::Ninguno;
    }
}

// Only switched-on layers count, for both points and polylines, so hiding a layer can change the
// method chosen. A layer number outside the layer array leaves its point or polyline out of the
// counts and the extent.
void MDT_Calcular(int16_t dialogo, int16_t avisos) {
    const Trabajo& w = W;
    int32_t polilineas = 0, puntos = 0;
    for (int32_t p = 1; p <= w.NPol; ++p) {
        const int32_t c = w.Poli_Datos[p].Capa;
        if (c >= 0 && c <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[c].Activa == -1) ++polilineas;
    }
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int32_t i = 1; i <= w.NPuntos; ++i) {
        const int32_t c = w.PtoCapa[i];
        if (c < 0 || c > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[c].Activa != -1) continue;
        const double x = w.PtoX[i], y = w.PtoY[i];
        // The first counted point sets all four limits; starting from the zeros above would
        // stretch the box to the origin for a survey far from it.
        if (puntos++ == 0) xmin = xmax = x, ymin = ymax = y;
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    // The fast method's integers hold drawings up to its widest extent; wider ones (a long road
    // corridor) go to the classic method, which has no such limit.
    const bool cabe = xmax - xmin <= MDT_Extension_Maxima && ymax - ymin <= MDT_Extension_Maxima;
    // Exactly 100000 points still go to the classic method, as do 100001 points with two
    // polylines. With no counted point the box is 0 wide and fits, but the point count sends the
    // drawing to the classic method.
    if (puntos > 100000 && polilineas <= 1 && cabe) Calcula_MDT(dialogo, avisos);
    else Calcula_MDT2(dialogo, avisos, 0, 0);
}

void Orden_MDT_Calcular() {
    MDT_Calcular(-1, -1);
    Ventana().Lateral_Actualiza(QString());
    // The state outlives the call only for this test; it is cleared after the listing so that a
    // later command does not find the refusal again.
    if (MDT_Estado.Proceso_Calculo == calculo::Rechazado) {
        Orden_Servicios().Ejecuta_Orden(QString(Cod::Maximos_y_minimos));
        MDT_Estado.Proceso_Calculo = calculo::Ninguno;
    }
}

} // namespace qlm
