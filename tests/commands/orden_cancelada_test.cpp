// A polyline begun by a click and cancelled before its second vertex leaves the drawing as it was,
// whichever way it ends (Esc, the right button, the bar's "Terminar", another command), and so
// does an undo after it: no point at height 0 stays behind (it made the next terrain model drop
// the points at height 0). A first click on a point that exists takes nothing away. A saved work
// left as it was by cancelled commands holds nothing to save, the road commands cancelled in their
// dialogs included.
#include "arnes.h"
#include "core/codigos_orden.h"
#include "core/dibujo_datos1.h"
#include "core/prueba_obra.h"
#include "model/arbol_ordenes.h"
#include "model/poli_barra.h"
#include "platform/dialogos.h"
#include "platform/editor_eje.h"
#include "platform/ventana_obra.h"
#include "road/peralte_ajustes.h"
#include "view/eje_ajustes.h"
#include "work/fichero_obra.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The points and polylines of the drawing, copied out.
struct Foto_Dibujo {
    std::vector<double> x, y, z;
    std::vector<QString> num, txt;
    std::vector<std::vector<int32_t>> pols;
    bool operator==(const Foto_Dibujo&) const = default;
};

Foto_Dibujo foto() {
    Foto_Dibujo f;
    for (int32_t i = 1; i <= W.NPuntos; ++i) {
        f.x.push_back(W.PtoX[i]), f.y.push_back(W.PtoY[i]), f.z.push_back(W.PtoZ[i]);
        f.num.push_back(W.PtoNum[i]), f.txt.push_back(W.PtoTxt[i]);
    }
    for (int32_t p = 1; p <= W.NPol; ++p) {
        std::vector<int32_t> v;
        for (int32_t k = 0; k <= W.Poli_Datos[p].NVertices; ++k) v.push_back(W.Poli_Datos[p].Vertices[k]);
        f.pols.push_back(v);
    }
    return f;
}

// A survey of 5 x 5 points 100 m apart with one polyline, shown, from (101, 100) to (202, 200),
// its terrain model computed (sides up to 150 m: the diagonals are 141 m long).
void obra_con_mdt() {
    Obra_Un_Dibujo();
    Vista_Fija();
    W.Ver_Flags.Polilineas_Ver = 1;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) Punto_crea(QString::number(10 * i + j), 100.0 * i + j, 100.0 * j, 50 + i + j, QString(), 1);
    Pol_crea_2_Vertices(1, 7, 1);
    Guion().propiedades.push_back({false, {{4, QStringLiteral("150")}}});
    Ejecuta_Orden(QString(Cod::Calcular_MDT));
}

} // namespace

TEST(Orden_Cancelada, PolilineaDeUnClicNoDejaNada) {
    const std::vector<std::pair<const char*, std::function<void()>>> fines = {
        {"Esc", [] { Tecla(27); }},
        {"right button", [] { Clic(460, 460, 2); }},
        {"bar's Terminar", [] { BPol_Tool(QStringLiteral("terminaPol")); }},
        {"another command", [] {
             Ejecuta_Orden(QString(Cod::Linea_2P));
             Tecla(27);
         }},
    };
    for (const char* codigo : {Cod::Polilinea, Cod::Polilinea_crear_con_cota}) {
        for (const auto& [nombre, fin] : fines) {
            SCOPED_TRACE(std::string(codigo) + " " + nombre);
            Estado_Reiniciar();
            obra_con_mdt();
            const Foto_Dibujo antes = foto();
            Guion().entradas.push_back(QStringLiteral("0"));   // the height of 2212
            Ejecuta_Orden(QString(codigo));
            Clic(450, 450);
            ASSERT_EQ(W.NPuntos, 26) << "the first click makes its point";
            fin();
            EXPECT_TRUE(foto() == antes) << "cancelled: " << W.NPuntos << " points";
            Ejecuta_Orden(QString(Cod::Deshacer));
            EXPECT_TRUE(foto() == antes) << "undone: " << W.NPuntos << " points";
        }
    }
}

// A first click on a point of the survey makes none: the cancel takes none away, nor does a
// polyline of two vertices lose anything.
TEST(Orden_Cancelada, LoQueExistiaOSeTerminoSeQueda) {
    obra_con_mdt();
    const Foto_Dibujo antes = foto();
    Ejecuta_Orden(QString(Cod::Polilinea));
    Clic(505, 500);   // point 55, the last of the survey
    ASSERT_EQ(W.NPuntos, 25) << "the click takes the point there";
    Tecla(27);
    EXPECT_TRUE(foto() == antes);

    Ejecuta_Orden(QString(Cod::Polilinea));
    Clic(450, 450);
    Clic(460, 300);
    Tecla(27);
    ASSERT_EQ(W.NPol, 2);
    EXPECT_EQ(W.Poli_Datos[2].NVertices, 2);
    EXPECT_EQ(W.NPuntos, 27);
}

namespace {

// A command begun through the dispatcher, the clicks given, then Esc.
void con_clics(const char* codigo, std::initializer_list<std::pair<double, double>> clics = {}) {
    Ejecuta_Orden(QString(codigo));
    for (const auto& [x, y] : clics) Clic(x, y);
    Tecla(27);
}

class Obra_Guardada : public Con_Carpeta {
protected:
    // What the work held in its folder (the autosave's lock) goes before the folder.
    void TearDown() override {
        Estado_Reiniciar();
        Con_Carpeta::TearDown();
    }
    // The survey saved and opened again, as the user finds it.
    void abre() {
        Estado_Reiniciar();
        obra_con_mdt();
        guarda_y_abre();
    }
    // The work saved and opened again.
    void guarda_y_abre() {
        Guion().ficheros.push_back(ruta(QStringLiteral("colina.top")));
        ASSERT_TRUE(Guarda_Fichero(0));
        const Vista_Estado vista = W.Vista_Estado;
        ASSERT_EQ(Fichero_Carga(ruta(QStringLiteral("colina.top")), 0), -1);
        W.Vista_Estado = vista;   // the picture of the harness, whatever the load fitted
        Guion().mostrados.clear();
    }
    // Opening another work asks "¿Quieres guardar los cambios?" (answered No).
    bool pregunta() {
        Guion().respuestas.push_back(msg::RespNo);
        const size_t n = Guion().mostrados.size();
        EXPECT_TRUE(Guardar_Si_Hay_Cambios(QStringLiteral("Abrir fichero de Quiloma:"), -1));
        const bool hubo = Guion().mostrados.size() > n;
        if (hubo) EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("¿Quieres guardar los cambios?"));
        else Guion().respuestas.pop_back();
        return hubo;
    }
};

} // namespace

TEST_F(Obra_Guardada, LoCanceladoNoDejaNadaQueGuardar) {
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"polyline of one click, Esc", [] { con_clics(Cod::Polilinea, {{450, 450}}); }},
        {"polyline of one click, Esc, undo", [] {
             con_clics(Cod::Polilinea, {{450, 450}});
             Ejecuta_Orden(QString(Cod::Deshacer));
         }},
        {"polyline of one click ended by another command", [] {
             Ejecuta_Orden(QString(Cod::Polilinea));
             Clic(450, 450);
             con_clics(Cod::Linea_2P);
         }},
        {"points by clicks, Esc", [] { con_clics(Cod::Puntos_con_clics); }},
        {"text, Esc", [] { con_clics(Cod::Texto); }},
        {"axis from the polyline, Cancelar, Esc, undo", [] {
             Dialogos_Eje_Guion_Instala().conversiones.push_back([](Conversion_Eje&) { return false; });
             con_clics(Cod::Convertir_polilinea_en_eje, {{151.5, 150}});
             Ejecuta_Orden(QString(Cod::Deshacer));
         }},
    };
    for (const auto& [nombre, orden] : casos) {
        SCOPED_TRACE(nombre);
        abre();
        const Foto_Dibujo antes = foto();
        const int32_t dibujos = Doc.NDibujos;
        orden();
        EXPECT_TRUE(foto() == antes);
        EXPECT_EQ(Doc.NDibujos, dibujos);
        EXPECT_FALSE(pregunta());
        // Whatever command follows, the work is still the one saved.
        con_clics(Cod::Polilinea);
        EXPECT_FALSE(pregunta());
    }
}

namespace {

// The record of the data drawing, where the road commands keep the work's settings.
Dibujo datos1() {
    Indice_DATOS1_Recalcula();
    return std::as_const(Doc.Dibujos)[Dibujos_Estado.Indice_DATOS1];
}

// A settings dialog of a command answered: "Cancelar", or accepted with these fields changed.
// Whether it was shown.
bool responde(const char* codigo, Respuesta_Propiedades r) {
    const size_t n = Guion().formularios.size();
    Guion().propiedades.push_back(std::move(r));
    con_clics(codigo);
    return Guion().formularios.size() == n + 1;
}
bool cancelado(const char* codigo) { return responde(codigo, {true, {}}); }

} // namespace

// The road commands cancelled in their dialog on a survey that keeps no road settings of its own
// write none into it (they did: the settings store's, before the dialog, or the crown of the
// typical section), so closing asks nothing, also after an undo, which puts back the active
// drawing alone.
TEST_F(Obra_Guardada, LasOrdenesDeObraLinealCanceladasNoEscribenNada) {
    const std::vector<std::pair<const char*, std::function<bool()>>> casos = {
        {"Convertir polilínea en eje", [] {
             auto& g = Dialogos_Eje_Guion_Instala();
             g.conversiones.push_back([](Conversion_Eje&) { return false; });
             con_clics(Cod::Convertir_polilinea_en_eje, {{151.5, 150}});
             return g.conversiones_vistas.size() == 1;
         }},
        // The window's double presses "Cancelar" when nothing is queued.
        {"Crear o recalcular obra lineal", [] {
             auto& g = Ventana_Obra_Guion_Instala();
             con_clics(Cod::Crear_o_recalcular_obra_lineal, {{151.5, 150}});
             return g.vistos.size() == 1;
         }},
        {"Geometría de la obra lineal", [] { return cancelado(Cod::Geometria_de_la_obra_lineal); }},
        {"Propiedades del eje", [] { return cancelado(Cod::Propiedades_del_eje); }},
        {"Propiedades del eje with its interval", [] { return cancelado(Cod::Kv_de_la_rasante_2); }},
        {"Taludes del cajeo", [] { return cancelado(Cod::Taludes_del_cajeo); }},
    };
    for (const auto& [nombre, orden] : casos) {
        SCOPED_TRACE(nombre);
        abre();
        ASSERT_EQ(Obra_Con_Ajustes(), false);
        const Foto_Dibujo antes = foto();
        const Dibujo datos = datos1();
        const int32_t dibujos = Doc.NDibujos;
        EXPECT_TRUE(orden()) << "the dialog was not shown";
        EXPECT_TRUE(datos1() == datos);
        EXPECT_TRUE(foto() == antes);
        EXPECT_EQ(Doc.NDibujos, dibujos);
        EXPECT_FALSE(pregunta());
        Ejecuta_Orden(QString(Cod::Deshacer));
        EXPECT_FALSE(pregunta());
    }
}

TEST_F(Obra_Guardada, UnCambioSiSePregunta) {
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"polyline of two clicks", [] { con_clics(Cod::Polilinea, {{450, 450}, {460, 300}}); }},
        {"a point by a click", [] { con_clics(Cod::Puntos_con_clics, {{450, 450}}); }},
        // Taken back to the work as saved and then done again.
        {"a point, undone, redone", [] {
             con_clics(Cod::Puntos_con_clics, {{450, 450}});
             Ejecuta_Orden(QString(Cod::Deshacer));
             Ejecuta_Orden(QString(Cod::Rehacer));
         }},
        // The work as saved again, then changed by a command of its own.
        {"a polyline cancelled, then a point", [] {
             con_clics(Cod::Polilinea, {{450, 450}});
             con_clics(Cod::Puntos_con_clics, {{350, 350}});
         }},
        // A change outside the drawing's entities, the entities as saved again.
        {"the drawing renamed, a polyline cancelled", [] {
             con_clics(Cod::Polilinea);
             Guion().propiedades.push_back({false, {{1, QStringLiteral("Colina")}}});
             int16_t cancelado = 0;
             Dibujo_Renombrar(cancelado);
             ASSERT_EQ(Doc.Dibujos[1].Nombre, QStringLiteral("Colina"));
             con_clics(Cod::Polilinea, {{450, 450}});
         }},
        // Another drawing written without a count (the data drawing keeps the road settings in
        // its slots), the entities as saved again.
        {"the data drawing written, a polyline cancelled", [] {
             con_clics(Cod::Polilinea);
             ASSERT_GE(Dibujos_Estado.Indice_DATOS1, 1);
             Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos.Texto_Datos[100].Texto = QStringLiteral("1/2");
             con_clics(Cod::Polilinea, {{450, 450}});
         }},
        // The conversion accepted as proposed: the polyline is an alignment, its points named.
        {"the polyline made an axis", [] {
             Dialogos_Eje_Guion_Instala();
             con_clics(Cod::Convertir_polilinea_en_eje, {{151.5, 150}});
             ASSERT_EQ(W.Poli_Datos[1].Vertices[0], -3200);
         }},
    };
    for (const auto& [nombre, orden] : casos) {
        SCOPED_TRACE(nombre);
        abre();
        orden();
        EXPECT_TRUE(pregunta());
    }
}

// A settings dialog that writes the data drawing alone, confirmed with a value changed, leaves
// something to save (no pack looks at that drawing: closing asked nothing and the value was lost);
// confirmed as shown on a work that keeps its settings, nothing.
TEST_F(Obra_Guardada, LosAjustesConfirmadosSeGuardanSiCambian) {
    const std::vector<std::pair<const char*, std::map<int, QString>>> dialogos = {
        {Cod::Propiedades_del_eje, {{11, QStringLiteral("255")}}},       // the axis colour
        {Cod::Geometria_de_la_obra_lineal, {{3, QStringLiteral("25")}}}, // the station interval
        {Cod::Taludes_del_cajeo, {{2, QStringLiteral("3/1")}}},          // the fill slope on the left
    };
    for (const auto& [codigo, campos] : dialogos) {
        SCOPED_TRACE(codigo);
        abre();
        ASSERT_TRUE(responde(codigo, {false, campos}));
        EXPECT_TRUE(pregunta());
        guarda_y_abre();
        const Dibujo datos = datos1();
        ASSERT_TRUE(responde(codigo, {false, {}}));
        EXPECT_TRUE(datos1() == datos);
        EXPECT_FALSE(pregunta());
    }
}

namespace {

// The three label switches of the axis properties (5111) as its dialog shows them: "Pk de
// Transversales", "Puntos Especiales", "Valores de Vèrtices" (the dialog cancelled).
QString rotulos_5111() {
    EXPECT_TRUE(cancelado(Cod::Propiedades_del_eje));
    const auto& c = Guion().formularios.back().campos;
    return c.at(3).valor + c.at(4).valor + c.at(5).valor;
}

// "Crear o recalcular obra lineal" on the polyline, "Rotular Eje" unticked in its window, then
// "Propiedades Eje" opened and cancelled when `propiedades`, and the window closed by button
// `boton` (10 "Cancelar", 9 "Crear"). Whether the window was shown.
bool sin_rotular(int boton, bool propiedades = false) {
    auto& g = Ventana_Obra_Guion_Instala();
    if (propiedades) Guion().propiedades.push_back({true, {}});
    g.usuarios.push_back([=](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        ASSERT_TRUE(f.Rotular);
        f.Rotular = false;
        envia({Evento_Obra::Rotular, 0});
        if (propiedades) envia({Evento_Obra::Boton, 11});
        envia({Evento_Obra::Boton, boton});
    });
    con_clics(Cod::Crear_o_recalcular_obra_lineal, {{151.5, 150}});
    return g.vistos.size() == 1;
}

} // namespace

// On a work that keeps its axis settings, "Rotular Eje" unticked in the linear-work window and the
// window cancelled leaves the labels as they were: the axis properties show them ticked, the work
// holds nothing to save (they showed unticked, closing asked nothing, and the work opened again
// had them ticked). Unticked and confirmed, also after the axis properties were opened from the
// window and cancelled, the change is the work's: closing asks, and the work saved and opened
// again shows them unticked.
TEST_F(Obra_Guardada, RotularEjeCanceladoNoCambiaNada) {
    abre();
    ASSERT_TRUE(responde(Cod::Propiedades_del_eje, {false, {}}));
    guarda_y_abre();
    ASSERT_TRUE(Obra_Con_Ajustes());
    ASSERT_EQ(rotulos_5111(), QStringLiteral("111"));
    const Dibujo datos = datos1();
    ASSERT_TRUE(sin_rotular(10));
    EXPECT_TRUE(datos1() == datos);
    EXPECT_EQ(rotulos_5111(), QStringLiteral("111"));
    EXPECT_FALSE(pregunta());

    ASSERT_TRUE(sin_rotular(9, true));
    EXPECT_EQ(rotulos_5111(), QStringLiteral("000"));
    EXPECT_TRUE(pregunta());
    guarda_y_abre();
    EXPECT_EQ(rotulos_5111(), QStringLiteral("000"));
}

// The topsoil depth typed in the linear-work window and the window cancelled: the settings in
// memory are again those of the work (the typed depth stayed, and a reader that does not load
// them first, the volumes summary, took it).
TEST_F(Obra_Guardada, DesbroceTecleadoYCanceladoNoQueda) {
    abre();
    const Peralte_Ajustes_Datos antes = Peralte_Ajustes_Carga();
    ASSERT_NE(antes.Desbroce, 0.75);
    auto& g = Ventana_Obra_Guion_Instala();
    g.usuarios.push_back([](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        f.Desbroce = QStringLiteral("0.75");
        envia({Evento_Obra::Desbroce, 0});
        ASSERT_EQ(Peralte_Ajustes.Desbroce, 0.75);
        envia({Evento_Obra::Boton, 10});
    });
    con_clics(Cod::Crear_o_recalcular_obra_lineal, {{151.5, 150}});
    ASSERT_EQ(g.vistos.size(), 1u);
    EXPECT_TRUE(Peralte_Ajustes == antes);
    EXPECT_FALSE(pregunta());
}
