// The regeneration of the linear work, the settings dialogs and the axis drawn for export.
#include "obra_eje.h"

#include "view/interaccion.h"
#include "work/fichero_obra.h"
#include "qlm_rutas.h"
#include "road/ejemplo_obra_lineal.h"
#include "platform/dialogo_propiedades.h"
#include "platform/ventana_obra.h"
#include "road/cajeo_orden.h"
#include "road/clo_crear.h"
#include "road/clo_pinta.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/eje_ordenes.h"
#include "road/obra_lineal_ordenes.h"
#include "view/redibujo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QFile>
#include <QTemporaryDir>

using namespace qlm;

namespace {

// The dialogs of the tests, counting the runs of the cross sections along the axis: each run shows
// its summary ("Perfiles Transversales:") before it cuts. A run can be declined there, or given
// up at its first pause (Esc, then "Sí" to the abort question).
class Dialogos_Secciones : public Dialogos_Guion {
public:
    int secciones = 0;
    bool rehusar = false;
    bool cancelar = false;
    bool Propiedades(Formulario_Propiedades& f) override {
        if (f.titulo != QLatin1String("Perfiles Transversales:")) return Dialogos_Guion::Propiedades(f);
        ++secciones;
        if (rehusar) return false;
        if (cancelar) {
            QCoreApplication::postEvent(QCoreApplication::instance(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            respuestas.push_back(msg::RespSi);
        }
        return true;
    }
};

class Eje_Regenera : public prueba::Obra_Eje {
protected:
    void SetUp() override {
        Obra_Eje::SetUp();
        auto d = std::make_unique<Dialogos_Secciones>();
        dialogos = d.get();
        Dialogos_Pon(std::move(d));
        Sesion.Eje_Actual = 1;
        poli = Poli({{0, 0}, {0, 300}, {300, 600}}, {{}, QStringLiteral("R=150 L=40"), {}});
        // A terrain model under the axis, so that its sections are cut.
        const int32_t a = W.NPuntos + 1;
        for (const auto& [x, y] : {std::pair{-500.0, -500.0}, {1500.0, -500.0}, {1500.0, 1500.0}, {-500.0, 1500.0}})
            Ptos_crea_uno_NXYZC(QString(), x, y, 100, QString(), 1);
        for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(1);
        W.Tri1[0] = a, W.Tri2[0] = a + 1, W.Tri3[0] = a + 2;
        W.Tri1[1] = a, W.Tri2[1] = a + 2, W.Tri3[1] = a + 3;
        W.NTri = 1;
    }

    int regenera() {
        const int antes = dialogos->secciones;
        int16_t c = 0;
        Clo_CREAR(0, c);
        return dialogos->secciones - antes;
    }

    Dialogos_Secciones* dialogos = nullptr;
    int32_t poli = 0;
};

} // namespace

TEST_F(Eje_Regenera, SectionsRebuiltOnlyWhenTheAxisChanged) {
    EXPECT_EQ(regenera(), 0);              // the first of a run keeps the stored sections
    EXPECT_EQ(Eje_Estado.Obra_Calculada, -1);
    EXPECT_EQ(Eje_Estado.Eje_Copia.N, 3);
    EXPECT_GT(Eje_Estado.Tabla_Estaciones.N, 0);
    EXPECT_EQ(regenera(), 0);
    W.PtoX[W.Poli_Datos[poli].Vertices[3]] += 0.001;
    EXPECT_EQ(regenera(), 1);
    EXPECT_EQ(regenera(), 0);
    W.PtoCod[W.Poli_Datos[poli].Vertices[2]] = QStringLiteral("R=160 L=40");
    EXPECT_EQ(regenera(), 1);
    // A changed geometry asks for a full run.
    Eje_Estado.Eje_Copia.X[0] = 1.0;
    EXPECT_EQ(regenera(), 1);
    EXPECT_EQ(Eje_Estado.Ejes_Guardados.size(), 1u);
}

// A linear work created by the user cuts its cross sections at once, also on a work just opened,
// whose first regeneration otherwise keeps the sections stored with it.
TEST_F(Eje_Regenera, CreatedOnAnOpenedWorkCutsItsSections) {
    const int32_t p = Poli({{500, 0}, {500, 300}, {800, 600}}, {}, 0);
    Ventana_Obra_Guion_Instala().usuarios.push_back(
        [](Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) { envia({Evento_Obra::Boton, 9}); });
    Clo_Obra_Lineal_Recalcula(p, 0);
    EXPECT_EQ(W.Poli_Datos[p].Vertices[0], -3002);
    EXPECT_EQ(dialogos->secciones, 1);
    EXPECT_EQ(regenera(), 0);
}

TEST_F(Eje_Regenera, CancelledSectionsComeBackNextTime) {
    regenera();
    W.PtoY[W.Poli_Datos[poli].Vertices[3]] += 1;
    dialogos->cancelar = true;
    int16_t c = 0;
    Clo_CREAR(0, c);
    EXPECT_EQ(c, -1);
    dialogos->cancelar = false;
    EXPECT_EQ(regenera(), 1);

    // Declined at its start: no run at the next redraw, one at the next change of the axis.
    W.PtoY[W.Poli_Datos[poli].Vertices[3]] += 1;
    dialogos->rehusar = true;
    EXPECT_EQ(regenera(), 1);
    dialogos->rehusar = false;
    EXPECT_EQ(regenera(), 0);
    W.PtoY[W.Poli_Datos[poli].Vertices[3]] += 1;
    EXPECT_EQ(regenera(), 1);
}

TEST_F(Eje_Regenera, NothingWhileTheSelectionIsDragged) {
    regenera();
    Inter.Orden_Actual = QStringLiteral("seleccion_mover");
    W.PtoY[W.Poli_Datos[poli].Vertices[3]] += 1;
    EXPECT_EQ(regenera(), 0);
    EXPECT_EQ(Eje_Estado.Obra_Calculada, 0);
    Inter.Orden_Actual.clear();
    EXPECT_EQ(regenera(), 1);
    // Without a visible axis of the current number: nothing, and no axis is kept.
    Sesion.Eje_Actual = 4;
    EXPECT_EQ(regenera(), 0);
}

// The full redraw asks for the regeneration, which runs once the redraw is over.
TEST_F(Eje_Regenera, AfterTheFullRedraw) {
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Vista_Estado.Escala = -1;
    // The linear work of a plan is regenerated where there is a terrain model (the fixture's).
    regenera();
    W.PtoX[W.Poli_Datos[poli].Vertices[2]] += 5;
    Dibuja(0, 0);
    EXPECT_EQ(dialogos->secciones, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos->secciones, 1);
    Dibuja(0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos->secciones, 1);
}

TEST_F(Eje_Regenera, DisplayDialog) {
    Clo_Propiedades_Taludes();
    auto& g = prueba::Guion();
    g.propiedades.push_back(Respuesta_Propiedades{false, {{2, "0"}, {8, "2,5"}, {11, "255"}, {16, "abc"}, {19, "0"}}});
    EXPECT_EQ(Clo_Propiedades_Eje(0, -1), -1);
    ASSERT_EQ(g.formularios.size(), 1u);
    EXPECT_EQ(g.formularios[0].titulo, QStringLiteral("Propiedades Eje en Planta:"));
    EXPECT_EQ(g.formularios[0].campos.size(), 19u);
    const auto& a = Eje_Estado.Eje_Ajustes;
    EXPECT_EQ(a.Dibujar_Trans, QStringLiteral("0"));
    EXPECT_EQ(a.Altura, 2.5);
    EXPECT_EQ(a.Color_Eje, 255);
    EXPECT_EQ(a.Desplado_Izqu, 0);
    EXPECT_EQ(a.Intervalo, 20);            // an interval of 0 is refused
    EXPECT_EQ(Ranura_DATOS1(108).X, 0);
    EXPECT_EQ(Ranura_DATOS1(108).Y3, 2.5);
    EXPECT_EQ(Ranura_DATOS1(109).X, 255);
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Altura"), 0), QStringLiteral("2.5"));
    g.propiedades.push_back(Respuesta_Propiedades{true, {}});
    EXPECT_EQ(Clo_Propiedades_Eje(0, 0), 0);
    EXPECT_EQ(g.formularios.back().campos.size(), 17u);
    EXPECT_EQ(Clo_Propiedades_Eje(-1, 0), 0);
    EXPECT_EQ(g.formularios.size(), 2u);
}

TEST_F(Eje_Regenera, GeometryDialogAsksForAFullRun) {
    regenera();
    auto& g = prueba::Guion();
    // Only an offset: stored, no full run.
    g.propiedades.push_back(Respuesta_Propiedades{false, {{8, "5"}}});
    EXPECT_EQ(Clo_Geomeria_Eje(0), -1);
    EXPECT_EQ(Eje_Estado.Eje_Ajustes.Desplado_Dcha, 5);
    EXPECT_EQ(Ranura_DATOS1(107).Y2, 5);
    EXPECT_EQ(Eje_Estado.Obra_Calculada, -1);
    EXPECT_EQ(Eje_Estado.Eje_Copia.X[0], 0);
    // The interval: a full run is asked for; the offsets are read with a decimal comma.
    g.propiedades.push_back(Respuesta_Propiedades{false, {{1, "1000,5"}, {3, "10"}, {7, "2,5"}}});
    EXPECT_EQ(Clo_Geomeria_Eje(0), -1);
    const auto& a = Eje_Estado.Eje_Ajustes;
    EXPECT_EQ(a.PK_Origen, 1000.5);
    EXPECT_EQ(a.Intervalo, 10);
    EXPECT_EQ(a.Desplado_Izqu, 2.5);
    EXPECT_EQ(Ranura_DATOS1(105).Y, 10);
    EXPECT_EQ(Eje_Estado.Obra_Calculada, 0);
    EXPECT_EQ(Eje_Estado.Eje_Copia.X[0], 1.0);
    EXPECT_EQ(regenera(), 1);
    EXPECT_NEAR(Eje_Estado.Tabla_Estaciones.Fila[1].PK, 1000.5, 1e-9);
    // An interval of 0 is refused and the rest is kept.
    g.propiedades.push_back(Respuesta_Propiedades{false, {{3, "0"}}});
    Clo_Geomeria_Eje(0);
    EXPECT_EQ(Eje_Estado.Eje_Ajustes.Intervalo, 10);
}

// The axis as plain entities: 2k + s points, k + 1 polylines and a text per label.
TEST_F(Eje_Regenera, AxisDrawnForExport) {
    W.Poli_Datos[poli].Vertices[0] = 0;
    Poli({{0, 0}, {0, 95}}, {}, -3001);
    const int32_t eje = W.NPol, puntos = W.NPuntos, polis = W.NPol, textos = W.NTex;
    Clo_Dib_Genera();
    const auto r = Eje_Calcula_Aparte(eje);
    ASSERT_TRUE(r);
    const auto& t = r->Estaciones;
    int k = 0;
    for (int32_t j = 1; j <= t.N; ++j) k += PK_Es_Multiplo(t.Fila[j].PK, 20) || j == 1 || j == t.N;
    EXPECT_EQ(k, 6);                       // 0, 20, 40, 60, 80, 95
    EXPECT_EQ(W.NPuntos - puntos, 2 * k + t.N);
    EXPECT_EQ(W.NPol - polis, k + 1);
    EXPECT_EQ(W.NTex - textos, r->Etiquetas.N);
    EXPECT_EQ(W.Poli_Datos[W.NPol].NVertices, t.N);
}

// Opening a work forgets the axis of the former one, and the first regeneration keeps the
// sections the opened work brings.
TEST_F(Eje_Regenera, OpenedWorkStartsWithoutTheFormerAxis) {
    regenera();
    W.PtoX[W.Poli_Datos[poli].Vertices[3]] += 1;
    QTemporaryDir dir;
    const QString r = dir.filePath(QStringLiteral("obra.top"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/") + Ejemplo_Obra_Lineal_Fichero, r));
    ASSERT_EQ(Fichero_Carga(r, -1), -1);
    EXPECT_EQ(Eje_Estado.PK_Final, 0);
    EXPECT_EQ(Eje_Estado.Tabla_Estaciones.N, 0);
    EXPECT_TRUE(Eje_Estado.Ejes_Guardados.empty());
    EXPECT_EQ(regenera(), 0);
    EXPECT_GT(Eje_Estado.PK_Final, 0);
}

// "Cubicar" on the example road just opened fits the sections it brings: the axis's vertex codes
// are already written as the linear work writes them, so the axis reads as unchanged.
TEST_F(Eje_Regenera, CubicarOnTheOpenedExampleKeepsItsSections) {
    QTemporaryDir dir;
    const QString r = dir.filePath(QStringLiteral("obra.top"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/") + Ejemplo_Obra_Lineal_Fichero, r));
    ASSERT_EQ(Fichero_Carga(r, -1), -1);
    Sesion.Eje_Actual = 1;
    EXPECT_EQ(regenera(), 0); // the drawing shown on opening
    const int antes = dialogos->secciones;
    Clo_Cubica();
    EXPECT_EQ(dialogos->secciones - antes, 0);
    EXPECT_EQ(Eje_Estado.Eje_Sin_Cambios, -1);
}
