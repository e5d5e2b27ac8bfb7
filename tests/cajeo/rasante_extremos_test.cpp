// Boxing where the grade line does not reach every cross section: a section beyond its ends is
// not boxed on the line carried past them, the user is told where the line runs and which
// sections it leaves out, and no volumes are given for sections the run did not box. A new
// chainage origin moves the grade line with the stations, so that it reaches them as before, and
// a work made again at another origin boxes on the grade line of its ground.
#include "../commands/arnes.h"
#include "ejemplo_cajeado.h"
#include "core/fichero_top.h"
#include "kernels/estado_seccion.h"
#include "obra_cajeo.h"
#include "obra_pulsada.h"
#include "platform/ventana_obra.h"
#include "road/cajeo_nucleo.h"
#include "road/clo_crear.h"
#include "road/rasante_obra.h"
#include "road/rasante_origen.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The shipped example road (its grade line runs from PK 0 to its end, 0+499.731) as it is opened.
class Rasante_Extremos : public testing::Test {
protected:
    void SetUp() override { ejemplo_abierto(); }

    // "Cubicar" in the linear-work window (5113), with "Pk. origen" typed when given.
    static void cubicar(const QString& origen = QString()) { Cubicar_En_Ventana(origen); }
    static QStringList mostrados(const QString& titulo) { return Mostrados(titulo); }

    // The cross sections of axis 1 by station, and how many of them wait for a boxing.
    static std::vector<double> estaciones() {
        std::vector<double> r;
        for (int32_t i = 1; i <= Doc.NDibujos; ++i)
            if (Doc.Dibujos[i].Tipo == tipos::Perfil) r.push_back(Doc.Dibujos[i].Perfil_Bloque.Valores[0]);
        return r;
    }
    static int sin_cubicar() {
        int n = 0;
        for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
            const Perfil_Bloque& b = Doc.Dibujos[i].Perfil_Bloque;
            n += Doc.Dibujos[i].Tipo == tipos::Perfil && Seccion_Sin_Cubicar(b.Marca, b.Valores[2], b.Valores[2], true);
        }
        return n;
    }

    // What the boxing says when the road's sections all lie past the end of its grade line.
    static QString fuera_de_la_rasante() {
        return QStringLiteral("La Rasante del Eje 1 va del PK 0+000 al PK 0+499.731 y no llega a 36 perfiles, que quedan sin "
                              "cubicar: del PK 5+000 al PK 5+499.731.\r\n\r\nNo se ha cajeado ningún perfil del Eje 1.");
    }
};

// The cross sections of an axis as the last boxing left them: station, terrain and grade
// elevation at the axis, fill and cut areas.
struct Corte {
    double PK, Terreno, Rasante, Terraplen, Desmonte;
};
std::vector<Corte> cortes(int32_t eje = 1) {
    std::vector<Corte> r;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
        const Perfil_Bloque& b = Doc.Dibujos[i].Perfil_Bloque;
        if (Doc.Dibujos[i].Tipo == tipos::Perfil && std::max<int32_t>(1, b.Eje) == eje) r.push_back({b.Valores[0], b.Valores[1], b.Valores[2], b.Valores[3], b.Valores[4]});
    }
    std::sort(r.begin(), r.end(), [](const Corte& a, const Corte& b) { return a.PK < b.PK; });
    return r;
}

// The grade-line drawing of axis 1.
Dibujo* dibujo_rasante() {
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Nombre == Rasante_Nombre(1)) return &Doc.Dibujos[i];
    return nullptr;
}

// The grade-line drawing as works saved before carry it: no origin recorded.
void sin_origen_anotado() {
    Dibujo* d = dibujo_rasante();
    ASSERT_NE(d, nullptr);
    d->Perfil_Bloque = Perfil_Bloque{};
}

// The volume lines of a result ("Volúmenes Eje 1 (36 Perf.)" and cut, fill, topsoil, difference).
QString volumenes(const QString& resultado) { return resultado.split(QStringLiteral("\r\n")).mid(0, 5).join(u'\n'); }

// Boxed from chainage 0, then "Pk. origen" typed in the window (or in its geometry dialog, or
// before "PK Secc. Tipo", or in the window of "Recalcular") and "Cubicar": the grade line and the terrain line move with the
// stations, so every section is boxed on the grade heights designed for its ground. Where the new
// origin is a whole number of intervals from the old one the sections lie where they lay, and the
// areas and volumes are those of chainage 0; at 123.456 the interval stations fall elsewhere on
// the road, the sections at its curve points where they were. Back at 0 the first result comes
// again. Before, the sections were boxed on the heights designed 200 m (or 123.456 m) further on,
// cut 0 and fill 95,348.398 (70,153.549) m3, and at 5000 none was boxed.
TEST_F(Rasante_Extremos, RasanteSigueAlOrigen) {
    struct Caso {
        const char* origen;
        int via;                               // 0 the window's field, 1 its geometry dialog, 2 then "PK Secc. Tipo",
                                               // 3 the field of "Recalcular" (5106), then "Cubicar"
    };
    for (const Caso c : {Caso{"200", 0}, Caso{"123.456", 0}, Caso{"5000", 0}, Caso{"200", 1}, Caso{"5000", 2}, Caso{"123.456", 3}}) {
        SCOPED_TRACE(std::string(c.origen) + " via " + std::to_string(c.via));
        ejemplo_abierto();
        // "Recalcular" switches the work's superelevation off, as the window does for every work
        // it makes or recalculates: the boxing it is held against has none either.
        if (c.via == 3) Ranura_DATOS1(Ranura_Peralte).Altura = 0;
        cubicar();
        const QString cero = mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0);
        if (c.via != 3) ASSERT_TRUE(cero.contains(QStringLiteral("Desmonte   =       1345.142 m3"))) << cero.toStdString();
        const std::vector<Corte> antes = cortes();
        const auto rasante = Rasante_De_Eje(1);
        ASSERT_TRUE(rasante);

        const QString texto = QString::fromUtf8(c.origen);
        const double origen = texto.toDouble();
        if (c.via == 3) {
            int32_t eje = 0;
            for (int32_t i = 1; i <= W.NPol; ++i)
                if (W.Poli_Datos[i].Vertices[0] == -3001) eje = i;
            ASSERT_GT(eje, 0);
            Obra_Pulsada(eje, texto);
            ASSERT_NEAR(Eje_Estado.Eje_Ajustes.PK_Origen, origen, 1e-9);
            cubicar();
        } else {
            Ventana_Obra_Guion_Instala().usuarios.push_back([&](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
                if (c.via == 1) {
                    Guion().propiedades.push_back({false, {{1, texto}}});
                    envia({Evento_Obra::Boton, 1});
                } else {
                    f.Geo[1] = texto;
                }
                if (c.via == 2) envia({Evento_Obra::Boton, 8});
                envia({Evento_Obra::Boton, 5});
            });
            Guion().mostrados.clear();
            Ejecuta_Orden(QStringLiteral("5113"));
        }
        EXPECT_TRUE(mostrados(QStringLiteral("Cajear Sección Tipo")).isEmpty()) << mostrados(QStringLiteral("Cajear Sección Tipo")).join(u'\n').toStdString();
        const QString movido = mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0);
        EXPECT_FALSE(movido.contains(QStringLiteral("no llega"))) << movido.toStdString();
        EXPECT_EQ(sin_cubicar(), 0);
        const auto nueva = Rasante_De_Eje(1);
        ASSERT_TRUE(nueva);
        EXPECT_NEAR(nueva->Densa.X[1], origen, 1e-9);
        EXPECT_NEAR(nueva->Densa.X.back(), origen + 499.731, 1e-3);

        const std::vector<Corte> despues = cortes();
        ASSERT_FALSE(despues.empty());
        EXPECT_NEAR(despues.front().PK, origen, 1e-9);
        int mismos = 0;
        for (const Corte& d : despues) {
            EXPECT_NEAR(d.Rasante, rasante->Cota(d.PK - origen), 1e-6) << d.PK;
            const auto a = std::find_if(antes.begin(), antes.end(), [&](const Corte& x) { return std::fabs(x.PK - (d.PK - origen)) < 1e-6; });
            if (a == antes.end()) continue;
            ++mismos;
            EXPECT_NEAR(d.Terreno, a->Terreno, 1e-6) << d.PK;
            EXPECT_NEAR(d.Terraplen, a->Terraplen, 1e-6) << d.PK;
            EXPECT_NEAR(d.Desmonte, a->Desmonte, 1e-6) << d.PK;
        }
        if (std::fmod(origen, 20) == 0) {
            EXPECT_EQ(mismos, int(antes.size()));
            EXPECT_EQ(despues.size(), antes.size());
            EXPECT_EQ(volumenes(movido), volumenes(cero));
        } else {
            EXPECT_GE(mismos, 10);   // the curve points and the end
        }

        cubicar(QStringLiteral("0"));
        EXPECT_EQ(mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0), cero);
    }
}

// "Pk. origen" typed in the first "Cubicar" after the work is opened, before any regeneration has
// seen its axis: the sections are cut again at the new stations as the grade line moves with them,
// and the volumes are those of origin 0. Before, that first regeneration kept the sections where
// they were, and they were boxed on the moved line: 23 of 36, cut 63,657.283 m3 and fill 0.
TEST_F(Rasante_Extremos, OrigenEnLaPrimeraCubicacion) {
    cubicar();
    const QString cero = volumenes(mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0));
    ejemplo_abierto();
    // The work as the program has it once opened: nothing regenerated since.
    QCoreApplication::processEvents();
    Eje_Trabajo_Abierto();
    cubicar(QStringLiteral("200"));
    EXPECT_EQ(estaciones().front(), 200);
    EXPECT_EQ(volumenes(mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0)).toStdString(), cero.toStdString());
}

// The chainage origin is one setting of the work and counts the stations of both its linear works.
// The example boxed, a second linear work made from a polyline of it (5106) and boxed; the origin moved by
// 200 m (ten intervals) with axis 1 current, in its "Cubicar" window, in the geometry dialog of
// that window or in "Recalcular"; then axis 2 made current by picking it (5106) or in the window's
// list of axes, and boxed: its sections, cut again at the new stations, are boxed on the grade
// heights designed for their ground, with the volumes of the old origin. Each grade line moved
// once, by 200. Before, axis 2 was boxed on its line still at the old stations: 3 sections (PK 200
// to 240), cut 0.000 and fill 10,205.000 m3 against 349.486 and 3,142.356, and 11 left unboxed.
TEST_F(Rasante_Extremos, RasanteDeCadaEjeSigueAlOrigen) {
    struct Caso {
        const char* nombre;
        int origen;   // 0 the field of "Cubicar", 1 the geometry dialog of "Cubicar", 2 the field of "Recalcular"
        int cambio;   // 0 axis 2 picked (5106), 1 axis 2 chosen in the window's list of axes, then "Cubicar"
    };
    for (const Caso c : {Caso{"Cubicar, pick", 0, 0}, Caso{"geometry dialog, list", 1, 1}, Caso{"Recalcular, list", 2, 1}}) {
        SCOPED_TRACE(c.nombre);
        ejemplo_abierto();
        cubicar();
        const int32_t eje1 = 1;
        ASSERT_EQ(W.Poli_Datos[eje1].Vertices[0], -3001);
        const int32_t eje2 = Obra_Cajeo::Poli({{431840, 4472600}, {431950, 4472640}, {432080, 4472620}}, 0);
        Quiloma_Haz();
        Obra_Pulsada(eje2);
        ASSERT_EQ(W.Poli_Datos[eje2].Vertices[0], -3002);
        ASSERT_EQ(Sesion.Eje_Actual, 2);
        cubicar();
        const QString cero = mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0);
        ASSERT_TRUE(cero.startsWith(QStringLiteral("Volúmenes Eje 2 (14 Perf.)"))) << cero.toStdString();
        const std::vector<Corte> antes = cortes(2);
        const auto rasante = Rasante_De_Eje(2);
        ASSERT_TRUE(rasante);

        // The origin moved with axis 1 current.
        Obra_Pulsada(eje1, c.origen == 2 ? QStringLiteral("200") : QString());
        ASSERT_EQ(Sesion.Eje_Actual, 1);
        if (c.origen == 0) cubicar(QStringLiteral("200"));
        if (c.origen == 1) {
            Guion().propiedades.push_back({false, {{1, QStringLiteral("200")}}});
            Ventana_Obra_Guion_Instala().usuarios.push_back([](Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) {
                envia({Evento_Obra::Boton, 1});
                envia({Evento_Obra::Boton, 5});
            });
            Ejecuta_Orden(QStringLiteral("5113"));
        }
        ASSERT_EQ(Eje_Ajustes_Vigentes().PK_Origen, 200);

        // Axis 2 current again, and boxed.
        Guion().mostrados.clear();
        if (c.cambio == 0) {
            Obra_Pulsada(eje2);
            cubicar();
        } else {
            Guion().respuestas.push_back(msg::RespSi);
            Ventana_Obra_Guion_Instala().usuarios.push_back([](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
                envia({Evento_Obra::Eje, int(f.Ejes.indexOf(f.Ejes.filter(QStringLiteral("Eje 2 ")).value(0)))});
                envia({Evento_Obra::Boton, 5});
            });
            Ejecuta_Orden(QStringLiteral("5113"));
        }
        ASSERT_EQ(Sesion.Eje_Actual, 2);
        EXPECT_TRUE(mostrados(QStringLiteral("Cajear Sección Tipo")).isEmpty()) << mostrados(QStringLiteral("Cajear Sección Tipo")).join(u'\n').toStdString();
        const QString movido = mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0);
        EXPECT_EQ(volumenes(movido).toStdString(), volumenes(cero).toStdString());
        const std::vector<Corte> despues = cortes(2);
        ASSERT_EQ(despues.size(), antes.size());
        for (size_t k = 0; k < antes.size(); ++k) {
            EXPECT_NEAR(despues[k].PK, antes[k].PK + 200, 1e-6);
            EXPECT_NEAR(despues[k].Rasante, antes[k].Rasante, 1e-6) << despues[k].PK;
            EXPECT_NEAR(despues[k].Terraplen, antes[k].Terraplen, 1e-6) << despues[k].PK;
            EXPECT_NEAR(despues[k].Desmonte, antes[k].Desmonte, 1e-6) << despues[k].PK;
        }
        // Each grade line moved once.
        const auto uno = Rasante_De_Eje(1), dos = Rasante_De_Eje(2);
        ASSERT_TRUE(uno && dos);
        EXPECT_NEAR(uno->Densa.X[1], 200, 1e-9);
        EXPECT_NEAR(dos->Densa.X[1], rasante->Densa.X[1] + 200, 1e-9);
        EXPECT_NEAR(dos->Densa.X.back(), rasante->Densa.X.back() + 200, 1e-9);
    }
}

// The axis of a second linear work taken off the work ("Quitar eje", 5125) leaves its grade-line
// drawing; an origin typed afterwards moves only the grade line of the work that is left.
TEST_F(Rasante_Extremos, RasanteDeEjeQuitadoNoSeMueve) {
    cubicar();
    const int32_t eje2 = Obra_Cajeo::Poli({{431840, 4472600}, {431950, 4472640}, {432080, 4472620}}, 0);
    Quiloma_Haz();
    Obra_Pulsada(eje2);
    cubicar();
    const auto rasante = Rasante_De_Eje(2);
    ASSERT_TRUE(rasante);
    Ejecuta_Orden(QStringLiteral("5125"));
    Pulsa_Poli(eje2);
    ASSERT_EQ(W.Poli_Datos[eje2].Vertices[0], 0);

    Sesion.Eje_Actual = 1;
    cubicar(QStringLiteral("200"));
    EXPECT_NEAR(Rasante_De_Eje(1)->Densa.X[1], 200, 1e-9);
    EXPECT_EQ(Rasante_De_Eje(2)->Densa.X, rasante->Densa.X);
}

// The linear work deleted (5117) and made again from its axis (5106) at another chainage origin:
// the grade line its longitudinal drawing keeps is used at the stations of the ground it was drawn
// on, so the work made again boxes as it does made again at origin 0 (the window of "Crear" leaves
// superelevation off): at 200 and 5000 the same sections with the same areas and volumes, at
// 123.456 sections of their own, each on the grade height designed for its ground. Its drawing
// records the origin it was drawn for (a work this program made again at 0 first) or records none
// (as works saved before carry it, taken as drawn for the origin its work had when deleted);
// saved and opened again the work boxes the same. Before, the sections were boxed on the line left at
// stations 0 to 499.731: at 200 cut 0.000 and fill 94,043.600 m3 on 20 sections, at 123.456
// 0.000 and 68,294.847, at 5000 none.
TEST_F(Rasante_Extremos, ObraRehechaEnOtroOrigen) {
    auto resultado = [] { return mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0); };
    cubicar();
    Obra_Rehecha(QStringLiteral("0"));
    cubicar();
    const QString cero = resultado();
    ASSERT_TRUE(cero.startsWith(QStringLiteral("Volúmenes Eje 1 (36 Perf.)"))) << cero.toStdString();
    const auto rasante = Rasante_De_Eje(1);
    ASSERT_TRUE(rasante);
    const std::vector<Corte> antes = cortes();

    for (const char* texto : {"200", "123.456", "5000"}) {
        for (const bool anotada : {false, true}) {
            SCOPED_TRACE(std::string(texto) + (anotada ? ", drawing with its origin" : ", drawing as shipped"));
            const double origen = QString::fromUtf8(texto).toDouble();
            ejemplo_abierto();
            if (!anotada) sin_origen_anotado();
            cubicar();
            if (anotada) Obra_Rehecha(QStringLiteral("0"));
            Obra_Rehecha(QString::fromUtf8(texto));
            cubicar();
            EXPECT_TRUE(mostrados(QStringLiteral("Cajear Sección Tipo")).isEmpty())
                << mostrados(QStringLiteral("Cajear Sección Tipo")).join(u'\n').toStdString();
            const QString r = resultado();
            EXPECT_FALSE(r.contains(QStringLiteral("no llega"))) << r.toStdString();
            EXPECT_EQ(sin_cubicar(), 0);
            const std::vector<Corte> despues = cortes();
            ASSERT_FALSE(despues.empty());
            EXPECT_NEAR(despues.front().PK, origen, 1e-9);
            for (const Corte& d : despues) EXPECT_NEAR(d.Rasante, rasante->Cota(d.PK - origen), 1e-6) << d.PK;
            if (std::fmod(origen, 20) == 0) {
                EXPECT_EQ(volumenes(r).toStdString(), volumenes(cero).toStdString());
                ASSERT_EQ(despues.size(), antes.size());
                for (size_t k = 0; k < antes.size(); ++k) {
                    EXPECT_NEAR(despues[k].PK, antes[k].PK + origen, 1e-6);
                    EXPECT_NEAR(despues[k].Terraplen, antes[k].Terraplen, 1e-6) << despues[k].PK;
                    EXPECT_NEAR(despues[k].Desmonte, antes[k].Desmonte, 1e-6) << despues[k].PK;
                }
            } else {
                EXPECT_TRUE(r.startsWith(QStringLiteral("Volúmenes Eje 1 (37 Perf.)"))) << r.toStdString();
            }
            const auto movida = Rasante_De_Eje(1);
            ASSERT_TRUE(movida);
            EXPECT_NEAR(movida->Densa.X[1], origen, 1e-9);

            // Saved and opened again: the drawing keeps the origin it is drawn for.
            if (!anotada || origen != 200) continue;
            Quiloma_Haz();
            QByteArray bytes;
            QString error;
            ASSERT_TRUE(Top_Escribe(Doc, bytes, error)) << error.toStdString();
            const Top_Lectura l = Top_Lee(bytes.constData(), bytes.size());
            ASSERT_TRUE(l.ok);
            Estado_Reiniciar();
            Doc = l.documento;
            Dibujo_Recarga(1);
            Sesion.Eje_Actual = 1;
            double suyo = -1;
            EXPECT_TRUE(Rasante_Origen_Lee(*dibujo_rasante(), suyo) && suyo == 200);
            cubicar();
            EXPECT_EQ(volumenes(resultado()).toStdString(), volumenes(cero).toStdString());
        }
    }
}

// A grade-line drawing that records no origin, as works saved before carry it, is taken as drawn
// for the work's: the example so saved boxes as it always did, and with "Pk. origen" 200 typed
// its grade line moves with the stations (the volumes of origin 0), its drawing then recording 200.
TEST_F(Rasante_Extremos, RasanteGuardadaSinOrigen) {
    cubicar();
    const QString cero = volumenes(mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0));
    ejemplo_abierto();
    sin_origen_anotado();
    cubicar();
    EXPECT_EQ(volumenes(mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0)).toStdString(), cero.toStdString());
    cubicar(QStringLiteral("200"));
    EXPECT_EQ(volumenes(mostrados(QStringLiteral("Cubicar Obra Lineal")).value(0)).toStdString(), cero.toStdString());
    double origen = 0;
    EXPECT_TRUE(Rasante_Origen_Lee(*dibujo_rasante(), origen));
    EXPECT_EQ(origen, 200);
}

// A grade line that ends at PK 150 of a road of 200 m with sections every 20 m, on the line boxed
// to the end before: the sections from 0 to 140 are boxed as on the whole line, the three past its
// end are named and left unboxed, and the volumes are those of the eight boxed sections alone,
// not of areas the earlier boxing left in the other three.
TEST_F(Obra_Cajeo, RasanteQueNoLlegaAlFinal) {
    Obra();
    QString informe;
    double desmonte = 0, terraplen = 0, diferencia = 0;
    Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, 0);
    ASSERT_EQ(Cajeo_Estado.Cajeo_Estaciones.size(), 11u);
    std::vector<Areas_Seccion> tramo;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
        const Perfil_Bloque& b = Doc.Dibujos[i].Perfil_Bloque;
        if (Doc.Dibujos[i].Tipo == tipos::Perfil && b.Valores[0] < 150) tramo.push_back({b.Valores[0], b.Valores[3], b.Valores[4], 0});
    }
    ASSERT_EQ(tramo.size(), 8u);
    const Fila_Volumen esperado = Volumenes_Areas_Medias(tramo).back();

    // The grade line's last vertex moved back to PK 150, on the line as it was.
    Dibujo& g = Doc.Dibujos[2];
    ASSERT_EQ(g.Nombre, Rasante_Nombre(1));
    const int32_t fin = g.Polilineas.Poli_Datos[1].Vertices[3];
    g.Puntos.PtoY[fin] = 103 + (102 - 103) * 50 / 100.0;
    g.Puntos.PtoX[fin] = 150;
    Guion().mostrados.clear();
    desmonte = terraplen = 0;
    Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, 0);
    int encajadas = 0;
    for (const Cajeo_Estacion& e : Cajeo_Estado.Cajeo_Estaciones) encajadas += e.Dibujo >= 1;
    EXPECT_EQ(encajadas, 8);
    EXPECT_NEAR(desmonte, esperado.Tot_C, 1e-6);
    EXPECT_NEAR(terraplen, esperado.Tot_F, 1e-6);
    ASSERT_FALSE(Guion().mostrados.empty());
    const QString resultado = Guion().mostrados.back().texto;
    EXPECT_TRUE(resultado.startsWith(QStringLiteral("Volúmenes Eje 1 (8 Perf.)"))) << resultado.toStdString();
    EXPECT_TRUE(resultado.contains(QStringLiteral("La Rasante del Eje 1 va del PK 0+000 al PK 0+150 y no llega a 3 perfiles, que "
                                                  "quedan sin cubicar: del PK 0+160 al PK 0+200.")))
        << resultado.toStdString();
}

} // namespace
