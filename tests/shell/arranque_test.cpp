#include "ajustes_limpios.h"
#include "view/triangulos_indice.h"
#include "view/puntos_indice.h"
#include "qlm_rutas.h"
#include "work/autoguardado.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "work/empaquetado.h"
#include "core/fichero_top.h"
#include "terrain/calcula_mdt.h"
#include "work/lectura_adelantada.h"
#include "shell/area_dibujo.h"
#include "model/vista_servicios.h"
#include "work/nuevo_trabajo.h"
#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "view/pinta_enlaces.h"
#include "work/vista.h"
#include "work/sel_indices.h"
#include "prueba_util.h"
#include "shell/arranque.h"
#include "commands/cierre.h"
#include "shell/f_qlm.h"
#include "shell/menu_control.h"
#include "model/shell_estado.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <cmath>
#include <random>
#include <QTemporaryDir>

using namespace qlm;

TEST(Arranque, GuardedStepsReportAndGoOnAnOwnStatementStops) {
    QStringList hechos;
    auto falla = [] { throw ErrorVB(9, QStringLiteral("Subíndice fuera del intervalo")); };
    const std::vector<Paso_Arranque> pasos = {
        {"a", [] {}, {}},
        {"b", falla, [] { return QStringLiteral("Load 9 en 3"); }},
        {"c", [] {}, {}},
        {"d", falla, {}},
        {"e", [] {}, {}},
    };
    std::vector<double> segundos;
    EXPECT_FALSE(Pasos_Ejecuta(pasos, &hechos, {}, &segundos));
    EXPECT_EQ(hechos, QStringList({"a", "b", "c", "d"}));
    // One time for each step that ran, the failed ones included.
    EXPECT_EQ(segundos.size(), 4u);
    const auto& inf = prueba::Guion().informes;
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_TRUE(inf[0].mensaje.startsWith(QStringLiteral("Load 9 en 3 - Error nº 9")));
    EXPECT_TRUE(inf[1].mensaje.startsWith(QStringLiteral("Iniciando Quiloma en 1 - Error nº 9")));
}

TEST(Arranque, CommandLineRule) {
    struct Caso {
        const char* linea;
        bool bak;
        const char* ruta;
        bool recuperar, ejemplos;
    };
    const Caso casos[] = {
        {"\"/datos/obra.top\"", false, "/datos/obra.top", false, false},
        {"/datos/obra.TOP", false, "/datos/obra.TOP", false, false},
        {"/datos/obra.top   ", false, "/datos/obra.top", false, false},
        {"/datos/obra.dxf", false, "", false, false},
        {"/datos/obra.topx", false, "", false, false},   // one stray character after "top" is no work
        {"xtop", false, "", false, false},               // exactly 4 characters is never a file
        {"", true, "", true, true},
        {"w2", false, "", false, true},
        // A crashed run's autosave is offered even when a work is named.
        {"/datos/obra.top", true, "/datos/obra.top", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        const Linea_Ordenes_Plan p = Linea_Ordenes_Interpreta(QString::fromUtf8(c.linea), c.bak);
        EXPECT_EQ(p.ruta, QString::fromUtf8(c.ruta));
        EXPECT_EQ(p.recuperar, c.recuperar);
        EXPECT_EQ(p.ejemplos, c.ejemplos);
    }
    EXPECT_EQ(Linea_Ordenes_De({"quiloma", "/a b/obra.top"}), QStringLiteral("/a b/obra.top"));
}

TEST(Arranque, FontsFileFieldsAndLimit) {
    Arreglo<QString> l;
    Fuentes_Lee_Texto(QStringLiteral("Arial, \"Times, New\"  \r\nCourier  \n\n"), l);
    EXPECT_EQ(l[1], QStringLiteral("Arial"));
    EXPECT_EQ(l[2], QStringLiteral("Times, New"));
    EXPECT_EQ(l[3], QStringLiteral("Courier"));
    EXPECT_TRUE(l[4].isEmpty());

    QString t;
    for (int i = 1; i <= 116; ++i) t += QStringLiteral("F") + QString::number(i) + u'\n';
    EXPECT_NO_THROW(Fuentes_Lee_Texto(t, l));
    EXPECT_EQ(l[116], QStringLiteral("F116"));
    t += QStringLiteral("F117\n");
    EXPECT_THROW(Fuentes_Lee_Texto(t, l), ErrorVB);
    EXPECT_EQ(l.Limite_Superior(), 116);
    EXPECT_EQ(l[116], QStringLiteral("F116"));
}

TEST(Arranque, ZoneList) {
    const QStringList h = Husos_Lista();
    ASSERT_EQ(h.size(), 122);
    EXPECT_EQ(h[0], QStringLiteral("Huso 0 N"));
    EXPECT_EQ(h[60], QStringLiteral("Huso 60 N"));
    EXPECT_EQ(h[61], QStringLiteral("Huso 0 S"));
}

using Carga = Ajustes_Limpios;

TEST_F(Carga, StepsRunInTheirOrderAndTheWindowComesUp) {
    F_qlm f;
    ASSERT_TRUE(f.Form_Load());
    const QStringList esperado = {"Inicio", "Load_1", "Load_Fuentes", "M_inicia_fichero", "Load_3", "Load_4",
                                  "CAPAS_ACTUALIZA", "Reja", "Load_4a", "Oculta", "Orden_Termina", "MWheel2",
                                  "Load_5", "Load_6", "Load_7", "Reloj", "Load_8a", "Huso_Rellena", "Menu_Colores",
                                  "En3D", "Load_9", "En3D_Coloca_Controles", "Formulario_Cargado", "Load_10",
                                  "DATOS1", "Zoom", "Muestra", "Cerrado_Bien", "Ejemplos", "Portapapeles",
                                  "descargaBarra", "Rejillas"};
    EXPECT_EQ(f.Arranque_Registro, esperado);
    EXPECT_TRUE(prueba::Guion().informes.empty());
    EXPECT_EQ(Shell.Formulario_Cargado, -1);
    EXPECT_EQ(Shell.Ano_Version, QStringLiteral("2024"));
    EXPECT_EQ(Shell.Lateral_Visible, -1);
    EXPECT_EQ(f.txtHuso1->count(), 122);
    EXPECT_EQ(f.txtHuso1->currentText(), QStringLiteral("Huso 30 N"));
    EXPECT_EQ(f.cmbEscala->count(), 18);
    EXPECT_EQ(f.cmbEscala->currentText(), QStringLiteral("0.2"));
    EXPECT_EQ(f.cmbColor->currentText(), QStringLiteral("x32"));
    EXPECT_EQ(Shell.Colores_Densidad, 0); // the list's text chose nothing
    EXPECT_EQ(f.Combo1->count(), 9);
    EXPECT_EQ(Vista.Redibujo_Contador, 11); // 10, then the start-up zoom draws once
    EXPECT_EQ(Captura.Cercano_Activo, -1);   // the point snap starts on
    EXPECT_EQ(Shell.Fuentes_Lista[1], QStringLiteral("Liberation Sans"));
    EXPECT_GT(Tabla_Comandos.NComandos, 100);
    EXPECT_EQ(f.Menu011->Titulo(1), QStringLiteral("Archivo"));
    // The new work is in step with itself: closing at once asks nothing.
    EXPECT_FALSE(f.Form_QueryUnload(0));
    EXPECT_TRUE(prueba::Guion().Textos().isEmpty()) << prueba::Guion().Textos().join(u'|').toStdString();
}

TEST_F(Carga, CleanEndMarkAndCompatibilityNotice) {
    struct Caso {
        const char* cerrado;   // nullptr: absent
        const char* ver;
        bool aviso;
    };
    const Caso casos[] = {{nullptr, nullptr, false}, {"0", nullptr, false}, {"-1", nullptr, true}, {"-1", "No", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cerrado ? c.cerrado : "absent");
        SetUp();
        Dialogos_Guion_Instala();
        if (c.cerrado) Ajuste_Guarda("Quiloma", "Errores", "Cerrado Bien", QString::fromLatin1(c.cerrado));
        if (c.ver) Ajuste_Guarda("Quiloma", "Compatibilidad", "Ver", QString::fromLatin1(c.ver));
        F_qlm f;
        f.Form_Load();
        bool mostrado = false;
        for (const auto& m : prueba::Guion().mostrados) mostrado = mostrado || m.titulo == u"Aviso de compatibilidad";
        EXPECT_EQ(mostrado, c.aviso);
        EXPECT_EQ(Ajuste_Lee("Quiloma", "Errores", "Cerrado Bien", 0), QStringLiteral("-1"));
    }
}

TEST_F(Carga, MissingMenuFileEndsTheProgram) {
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(QLM_RESOURCES_DIR "/fuentes_.txt"), dir.filePath("fuentes_.txt"));
    Shell.Carpeta = dir.path();
    F_qlm f;
    EXPECT_FALSE(f.Form_Load());
    EXPECT_EQ(Shell.Terminar, -1);
    ASSERT_EQ(prueba::Guion().mostrados.size(), 1u);
    const auto& m = prueba::Guion().mostrados[0];
    EXPECT_EQ(m.texto, QDir::toNativeSeparators(dir.filePath("Menu 2021.txt")) +
                           QStringLiteral("\nReinstala Quiloma original, faltan ficheros."));
    EXPECT_EQ(m.titulo, QStringLiteral("Quiloma"));
    EXPECT_EQ(f.Arranque_Registro.last(), QStringLiteral("Load_6"));
}

TEST_F(Carga, MissingFontsFileIsReportedAndStartUpGoesOn) {
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(QLM_RESOURCES_DIR "/Menu 2021.txt"), dir.filePath("Menu 2021.txt"));
    Shell.Carpeta = dir.path();
    F_qlm f;
    EXPECT_TRUE(f.Form_Load());
    ASSERT_EQ(prueba::Guion().informes.size(), 1u);
    EXPECT_TRUE(prueba::Guion().informes[0].mensaje.startsWith(QStringLiteral("Load fuentes - Error nº 53")));
    EXPECT_EQ(Shell.Formulario_Cargado, -1);
}

namespace {

// What a run killed after an autosave leaves behind: its work in "Bak.top" and no clean end.
void corrida_matada() {
    M_inicia_fichero();
    Punto_crea(QStringLiteral("1"), 100, 200, 30, QString(), 0);
    Punto_crea(QStringLiteral("2"), 110, 205, 31, QString(), 0);
    Autoguardado();
    ASSERT_TRUE(QFile::exists(Fichero_Bak()));
    Ajuste_Guarda("Quiloma", "Errores", "Cerrado Bien", -1);
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
}

bool ofrecido(const char* titulo) {
    for (const auto& m : prueba::Guion().mostrados)
        if (m.titulo == QString::fromUtf8(titulo)) return true;
    return false;
}

const char* const Recuperacion = "Quiloma no se cerró correctamente";

} // namespace

TEST_F(Carga, AKilledRunsWorkIsOfferedBackAndKeptAsUnsaved) {
    corrida_matada();
    prueba::Guion().respuestas = {msg::RespSi};
    {
        F_qlm f;
        ASSERT_TRUE(f.Form_Load());
        EXPECT_TRUE(ofrecido(Recuperacion));
        // One question: the recovery offer says the run did not end, no second notice follows.
        EXPECT_FALSE(ofrecido("Aviso de compatibilidad"));
        EXPECT_EQ(prueba::Guion().mostrados.size(), 1u);
        EXPECT_EQ(W.NPuntos, 2);
        EXPECT_TRUE(prueba::Guion().peticiones_obra.empty()); // no example replaces it
        // The recovered work is not saved anywhere yet: closing asks, and Cancel keeps it all.
        prueba::Guion().respuestas = {msg::RespCancelar};
        EXPECT_TRUE(f.Form_QueryUnload(0));
        EXPECT_TRUE(QFile::exists(Fichero_Bak()));
        // Closing without saving is a clean end: the copy goes.
        prueba::Guion().respuestas = {msg::RespNo};
        EXPECT_FALSE(f.Form_QueryUnload(0));
    }
    EXPECT_FALSE(QFile::exists(Fichero_Bak()));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Errores", "Cerrado Bien", ""), QStringLiteral("0"));
}

TEST_F(Carga, TheOfferComesBeforeAWorkNamedOnTheCommandLine) {
    const QString obra = QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top");
    struct Caso {
        bool bak;
        int respuesta;
        bool ofrece, abre;
    };
    const Caso casos[] = {
        {false, msg::RespSi, false, true}, // nothing to recover: the named work opens
        {true, msg::RespNo, true, true},   // refused: the named work opens, the copy is gone
        {true, msg::RespSi, true, false},  // recovered: it stays in front
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bak * 10 + (c.respuesta == msg::RespSi));
        QFile::remove(Fichero_Bak());
        if (c.bak) corrida_matada();
        prueba::Guion().respuestas = {c.respuesta};
        Shell.Linea_Ordenes = QLatin1Char('"') + obra + QLatin1Char('"');
        F_qlm f;
        ASSERT_TRUE(f.Form_Load());
        EXPECT_EQ(ofrecido(Recuperacion), c.ofrece);
        EXPECT_EQ(Fichero_Estado.Ruta == obra, c.abre);
        EXPECT_GT(W.Vista_Estado.Escala, 0); // what is in front is fitted and drawn
        if (!c.abre) EXPECT_EQ(W.NPuntos, 2);
        EXPECT_EQ(QFile::exists(Fichero_Bak()), c.bak && c.respuesta == msg::RespSi);
        EXPECT_TRUE(prueba::Guion().peticiones_obra.empty()); // a named work: no examples
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
    }
    QFile::remove(Fichero_Bak());
}

// A file named on the command line that is not there (or is a folder) is named in a message, and
// the program starts as without it: an empty work and the example works offered.
TEST_F(Carga, AMissingWorkNamedOnTheCommandLineIsSaid) {
    QTemporaryDir dir;
    for (const QString& ruta : {dir.filePath(QStringLiteral("no está.top")), dir.filePath(QStringLiteral("carpeta.top"))}) {
        SCOPED_TRACE(ruta.toStdString());
        QDir().mkpath(dir.filePath(QStringLiteral("carpeta.top")));
        Shell.Linea_Ordenes = QLatin1Char('"') + ruta + QLatin1Char('"');
        F_qlm f;
        ASSERT_TRUE(f.Form_Load());
        const auto& m = prueba::Guion().mostrados;
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m.front().texto, QStringLiteral("El fichero ") + QDir::toNativeSeparators(ruta) + QStringLiteral(" no existe."));
        EXPECT_EQ(m.front().titulo, QStringLiteral("Cargar Quiloma:"));
        EXPECT_EQ(W.NPuntos, 0);
        EXPECT_EQ(prueba::Guion().peticiones_obra.size(), 1u); // the examples, as with no file named
        EXPECT_TRUE(prueba::Guion().informes.empty());
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
    }
}

TEST_F(Carga, ExamplesAreOfferedOnlyWithoutAWork) {
    prueba::Guion().obras = {QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top")};
    F_qlm f;
    ASSERT_TRUE(f.Form_Load());
    ASSERT_EQ(prueba::Guion().peticiones_obra.size(), 1u);
    EXPECT_GT(W.NPuntos, 0);
    EXPECT_GT(W.Vista_Estado.Escala, 0); // the chosen example is fitted and drawn
    EXPECT_GT(Vista.Redibujo_Contador, 11);
    EXPECT_EQ(Captura.Cercano_Activo, -1) << "the point snap is on with the example in front";
    // Opening an example again from the menu leaves the snap as it was.
    prueba::Guion().obras = {QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top")};
    Ejecuta_Orden(QStringLiteral("1399"));
    EXPECT_EQ(Captura.Cercano_Activo, -1) << "after the examples command";
    EXPECT_FALSE(f.Form_QueryUnload(0)); // an example just opened is unchanged
}

TEST_F(Carga, StoredSettingsReachWhatUsesThem) {
    Ajuste_Guarda("Quiloma", "Datos", "Decimales Z", 3);
    Ajuste_Guarda("Quiloma", "Preferencias", "Color atributo cota", 65280);
    Ajuste_Guarda("Quiloma", "Datos", "Reja", "2.5");
    Ajuste_Guarda("Quiloma", "Preferencias", "Cursor activado ", false);
    Ajuste_Guarda("Quiloma", "Autoguardado", "Tiempo", 3);
    F_qlm f;
    ASSERT_TRUE(f.Form_Load());
    const pinta::Rotulos_Ajustes r = pinta::Rotulos_Lee();
    EXPECT_EQ(r.Decimales_Z, 3);
    EXPECT_EQ(r.Color_Cota, 65280);
    EXPECT_EQ(Inter.Intervalo_Reja, 2.5);
    EXPECT_EQ(Panel_Texto(QStringLiteral("Reja")), QStringLiteral("Reja 2.5m"));
    EXPECT_EQ(Captura.Cursor_Activo, 0);
    EXPECT_EQ(Autoguardado_Estado.Intervalo, 3);
    EXPECT_EQ(f.cmbCAD->currentText(), QStringLiteral("AutoCad 2010-12"));
    // What the user changes during the run is what the exit writes.
    Inter.Intervalo_Reja = 4;
    EXPECT_FALSE(f.Form_QueryUnload(0));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Datos", "Reja", ""), QStringLiteral("4"));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Preferencias", "Cursor activado ", ""), QStringLiteral("False"));
}

namespace {

// A survey of n random points with its model, shown with the points, saved as `obra`; the state
// is new again after.
void obra_con_modelo(const QString& obra, int32_t n) {
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[1].Nombre = QStringLiteral("Levantamiento");
    Doc.Dibujo_Actual = 1;
    Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
    Ptos_Redim(n);
    std::mt19937 azar(5);
    std::uniform_real_distribution<double> u(0, 1000);
    for (int32_t i = 1; i <= n; ++i) {
        const double x = u(azar), y = u(azar);
        W.PtoX[i] = x, W.PtoY[i] = y, W.PtoZ[i] = 100 + 0.02 * x + 5 * std::sin(y / 50);
        W.PtoCapa[i] = 1;
        W.PtoNum[i] = QString::number(i);
    }
    MDT_Calcular(0, 0);
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    ASSERT_EQ(Quiloma_Haz(), -1);
    QString error;
    ASSERT_TRUE(Top_Fichero_Guarda(obra, Doc, error)) << error.toStdString();
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
}

} // namespace

// A work named on the command line and read ahead (forced here for a small work with a coloured
// terrain model) comes up as the same picture as the work opened and fitted in the window.
TEST_F(Carga, AWorkReadAheadShowsAsTheSameWorkOpenedAndFitted) {
    QTemporaryDir dir;
    const QString obra = dir.filePath(QStringLiteral("modelo.top"));
    obra_con_modelo(obra, 3000);
    Shell.Linea_Ordenes = QLatin1Char('"') + obra + QLatin1Char('"');
    Lectura_Adelantada_Empieza(obra);
    F_qlm f;
    ASSERT_TRUE(f.Form_Load());
    ASSERT_EQ(Fichero_Estado.Ruta, obra);
    ASSERT_GT(W.NTri, 0);
    const QImage adelantada = f.draw->Pic().Imagen().copy();

    Lectura_Adelantada_Memoria_Suelta();
    ASSERT_EQ(Fichero_Carga(obra, 0), -1);
    Vista_Refresca();
    const QImage abierta = f.draw->Pic().Imagen();
    ASSERT_EQ(adelantada.size(), abierta.size());
    int distintos = 0, pintados = 0;
    for (int y = 0; y < abierta.height(); ++y)
        for (int x = 0; x < abierta.width(); ++x) {
            distintos += adelantada.pixel(x, y) != abierta.pixel(x, y);
            pintados += abierta.pixel(x, y) != abierta.pixel(0, 0);
        }
    EXPECT_EQ(distintos, 0);
    EXPECT_GT(pintados, abierta.width() * abierta.height() / 10);   // the model is there
}

// A work opened at start-up runs no command, yet its pickers' grids are built aside once it is on
// screen, as after a command: the first pointer move and the first edit find them ready.
TEST_F(Carga, TheGridsOfAWorkOpenedAtStartUpAreBuiltAside) {
    QTemporaryDir dir;
    const QString obra = dir.filePath(QStringLiteral("modelo.top"));
    obra_con_modelo(obra, 20000);
    Shell.Linea_Ordenes = QLatin1Char('"') + obra + QLatin1Char('"');
    F_qlm f;
    ASSERT_TRUE(f.Form_Load());
    ASSERT_EQ(W.NPuntos, 20000);
    ASSERT_GE(W.NTri, 5000);
    Triangulos_Indice_Espera_Aparte();
    EXPECT_TRUE(Triangulos_Indice_Al_Dia());
    Puntos_Indice_Espera_Aparte();
    EXPECT_EQ(Indices.Puntos.n, W.NPuntos);
}
