// The longitudinal profiles in the command chain and the mouse engine: quick profiles of a line,
// of a polyline and of a band, band tables, the grade line onto the sections, section places on a
// polyline, the profile by regression and the breakline inserted into the terrain model.
#include "commands/clic_planta.h"
#include "commands/busca_polilinea.h"
#include "model/captura_punto.h"
#include "commands/despachador.h"
#include "commands/dos_puntos.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "core/estado.h"
#include "road/guitarra_ordenes.h"
#include "road/perfil_mdt.h"
#include "terrain/mdt_inserta_pol.h"
#include "road/perfil_ordenes.h"
#include "road/perfil_proyecta.h"
#include "road/perfil_regresion.h"
#include "road/perfiles_estado.h"
#include "road/pol_punto_perfil.h"
#include "view/pinta_rectangulos.h"
#include "view/redibujo.h"
#include "core/codigos_orden.h"

namespace qlm {

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

// The quick profiles follow the mouse only on models below this many triangles.
constexpr int32_t Triangulos_Vivos = 200000;

// The three-point band as the third click leaves it (the band of the profile by width).
void banda_final() {
    const auto& I = Inter;
    Rectangulo_3P_Datos f;
    if (!Rectangulo_Traza_Figura(I.Pto2_X, I.Pto2_Y, I.Pto1_X, I.Pto1_Y, I.Pto3P_X, I.Pto3P_Y, f)) return;
    auto& r = Rectangulos_Estado.Rectangulo_3P;
    f.Relleno = r.Relleno;
    r = f;
}

// The polyline under the cursor, as the hover previews look it up.
int32_t polilinea_bajo(double x, double y) {
    int32_t seg = 0;
    Polilinea_cercana(x, y, Inter.Pol_Menu, seg);
    return Inter.Pol_Menu;
}

// The polyline a click picked; the previews redraw the picture, which forgets the highlighted
// polyline, so a click after one looks again under itself.
int32_t pulsada(const Paso_Clic& c) { return Inter.Pol_Pulsada > 0 ? Inter.Pol_Pulsada : polilinea_bajo(c.X, c.Y); }

} // namespace

void Filas_Perfiles(Tabla_Filas& t) {
    // 4202 acts on the cancel flag itself: the model goes to the builder only when it started.
    t.Codigos({U8(Cod::Perfil_rapido)}, [](const QString&) {
        int16_t cancela = 0;
        Iniciar(U8("BIM"), U8("Perfil_rapido"), U8("PUN"), cancela, 0, U8("1"), U8("2"));
        Perfil_Rapido_Arranca(cancela);
    });
    for (const auto& [codigo, clave, modo] : {std::tuple{Cod::Perfil_aproximado, "Perfil_aproxi", int16_t(0)},
                                              std::tuple{Cod::Perfil_de_solidos, "Perfil_Solido", int16_t(-1)}}) {
        t.Codigos({U8(codigo)}, [clave = U8(clave), modo = modo](const QString&) {
            int16_t cancela = 0;
            Iniciar(U8("POL"), clave, U8("PUN"), cancela, 0, U8("1"), U8("2"));
            if (cancela == 0) Inter.Modo_Entrada_Puntos = -1;
            Perfil_mete(-1);
            Perfil_Aproximado(modo);
        });
    }
    Fila_Iniciar(t, {U8(Cod::Perfil_de_polilinea)}, U8("POL"), U8("Perfi_Poli"), U8("POL"), U8("P1"), QString(),
                 [] { Inter.Perfil_Pol_Previa = 0; });
    Fila_Iniciar(t, {U8(Cod::Perfil_con_ancho)}, QString(), U8("EjeAnhc 3P"), U8("PUN"), U8("1"), U8("2"),
                 [] { Inter.Modo_Entrada_Puntos = -1; });
    t.Codigos({U8(Cod::Perfil_por_regresion)}, [](const QString&) { Regresion_Orden(); });
    Fila_Iniciar(t, {U8(Cod::Guitarra_del_terreno)}, U8("POL"), U8("Guitarra_Pol"), U8("POL"), U8("P1"), QString());
    t.Codigos({U8(Cod::Guitarra_de_terreno_y_rasante)}, [](const QString&) { Guitarra_Rasante_Inicia(); });
    t.Codigos({U8(Cod::Definir_rasante)}, [](const QString&) { Cajeo_Define_Rasante_Orden(); });
    Fila_Iniciar(t, {U8(Cod::Puntos_de_perfil_en_polilinea)}, U8("POL"), U8("Inserta_Pto_Perfil"), U8("POL"), U8("Pk"),
                 QString());
    Fila_Iniciar(t, {U8(Cod::Insertar_linea_de_rotura)}, U8("PPM"), U8("Mdt_ins_Pol_rotura"), U8("Pol"), U8("P1"),
                 QString());
}

void Pasos_Perfiles(Pasos_Tablas& p) {
    // The quick profile of a line follows the mouse after the first point.
    p.Previa_A.Pon({U8("Perfil_rapido")}, [](Paso_Clic& c) {
        if (W.NTri >= Triangulos_Vivos) return;
        Inter.Pto2_X = c.X;
        Inter.Pto2_Y = c.Y;
        Perfil_Rapido_Dibuja();
    });
    // The second point: small models start the command again (the profile shown stays); large
    // ones draw the profile once and end.
    p.Par.Pon({U8("Perfil_rapido")}, [](Paso_Clic&) {
        if (W.NTri > Triangulos_Vivos) {
            Perfil_Rapido_Dibuja();
            Orden_Termina(0);
            return;
        }
        Ejecuta_Orden(U8(Cod::Perfil_rapido));
    });
    for (const auto& [clave, modo] : {std::pair{"Perfil_aproxi", int16_t(0)}, std::pair{"Perfil_Solido", int16_t(-1)}}) {
        p.Previa_A.Pon({U8(clave)}, [modo = modo](Paso_Clic& c) {
            Inter.Pto2_X = c.X;
            Inter.Pto2_Y = c.Y;
            Perfil_Aproximado(modo);
        });
        p.Par.Pon({U8(clave)}, [modo = modo](Paso_Clic&) { Perfil_Aproximado(modo); });
    }
    // The profile of the polyline under the cursor, computed again only when it changes.
    p.Previa_B.Pon({U8("Perfi_Poli")}, [](Paso_Clic& c) {
        const int32_t pol = polilinea_bajo(c.X, c.Y);
        if (W.NTri >= Triangulos_Vivos || pol < 1 || pol == Inter.Perfil_Pol_Previa) return;
        Inter.Perfil_Pol_Previa = pol;
        Perfil_Polilinea(pol);
    });
    p.Cadena.Pon({U8("Perfi_Poli")}, [](Paso_Clic& c) {
        if (const int32_t pol = pulsada(c); pol > 0) Perfil_Polilinea(pol);
        Orden_Termina(0);
    });
    // The third click of the band: the profile of the points inside it.
    p.Par.Pon({U8("EjeAnhc 3PS")}, [](Paso_Clic&) {
        Dos_puntos_haz(-1);
        banda_final();
        Perfil_Por_Ancho(-1.0);
        Orden_Termina(0);
    });
    p.Cadena.Pon({U8("Cajeo_Define_Rasante")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) {
            Perfil_Proyecta(Inter.Pol_Pulsada, 0, 0);
            Dibuja(0, 0);
        }
        Orden_Termina(0);
    });
    p.Cadena.Pon({U8("Mdt_ins_Pol_rotura")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada < 1) return;
        MDT_inserta_pol(Inter.Pol_Pulsada, -1);
        Dibuja(0, 0);
    });
    // Section places: first the polyline, then each click adds one.
    p.Cadena.Pon({U8("Inserta_Pto_Perfil")}, [](Paso_Clic& c) {
        const int32_t pol = pulsada(c);
        if (pol < 1) return;
        Inter.Pol_Menu = pol;
        int16_t cancela = 0;
        Iniciar(U8("PUN"), U8("Inserta_Pto_Perfil_1"), U8("PUN"), cancela, 0, U8("1S"), QString());
        Inter.Pol_Menu = pol;
    });
    p.Cadena.Pon({U8("Inserta_Pto_Perfil_1")}, [](Paso_Clic& c) {
        QString lista;
        int32_t pto = Pto_Cercano(c.X, c.Y, lista, 0);
        double x = c.X, y = c.Y;
        if (!Clic_En_Planta(x, y, pto)) return;
        Pol_Inserta_Punto_Perfil(Inter.Pol_Menu, pto, x, y);
    });
    // Band tables.
    p.Cadena.Pon({U8("Guitarra_Pol")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Guitarra_del_Terreno(Inter.Pol_Pulsada);
        Orden_Termina(0);
    });
    p.Cadena.Pon({U8("Guitarra_Ras")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada < 1) return;
        Perfiles.Guitarra_Primera = Inter.Pol_Pulsada;
        Inter.Informa_Texto = U8("Señala la rasante...");
        Inter.Orden_Actual = U8("Guitarra_Ras1");
    });
    p.Cadena.Pon({U8("Guitarra_Ras1")}, [](Paso_Clic&) {
        const int32_t pol = Inter.Pol_Pulsada;
        if (pol < 1 || pol == Perfiles.Guitarra_Primera) return;
        Guitarra_Terreno_Rasante_Orden(pol);
        Orden_Termina(0);
    });
    // The profile by regression: previews while hovering, the drawing at the click.
    p.Previa_B.Pon({U8("Poli_Regresion")}, [](Paso_Clic& c) {
        const int32_t pol = polilinea_bajo(c.X, c.Y);
        if (pol < 1 || pol == Inter.Regresion_Pol_Previa) return;
        Dibuja(0, 0);
        Inter.Regresion_Pol_Previa = pol;
        Perfil_por_Regresion(pol, 0, 0);
    });
    p.Cadena.Pon({U8("Poli_Regresion")}, [](Paso_Clic& c) {
        if (const int32_t pol = pulsada(c); pol > 0) Perfil_por_Regresion(pol, 0, -1);
    });
}

} // namespace qlm
