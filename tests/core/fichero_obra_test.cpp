#include "commands/despachador.h"
#include "core/claves.h"
#include "work/constructores.h"
#include "work/deshacer.h"
#include "qlm_rutas.h"
#include "core/dibujo_datos1.h"
#include "work/empaquetado.h"
#include "model/fichero_anadir.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "work/lectura_adelantada.h"
#include "work/ficheros_recientes.h"
#include "work/limpieza.h"
#include "work/nuevo_trabajo.h"
#include "work/proceso.h"
#include "prueba_obra.h"
#include "prueba_util.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "work/vista.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <vector>

using namespace qlm;

namespace {

class Obra_Fichero : public prueba::Con_Carpeta {
protected:
    QString copia_fixture(const char* nombre) {
        const QString r = ruta(QLatin1String(nombre));
        QFile::copy(QStringLiteral(QLM_TEST_DATA "/") + QLatin1String(nombre), r);
        return r;
    }
};

} // namespace

TEST_F(Obra_Fichero, AbrirCargaLaObraEntera) {
    const QString r = copia_fixture("minimo.top");
    ASSERT_EQ(Fichero_Carga(r, 0), -1);
    EXPECT_EQ(W.NPuntos, 2);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[2], 2);
    EXPECT_EQ(Doc.NDibujos, 2);  // the hidden DATOS1 drawing was made
    EXPECT_EQ(Doc.Dibujos[2].Tipo, tipos::Datos1);
    EXPECT_EQ(Doc.Dibujos[2].Puntos.PtoX.Limite_Superior(), 1000);
    EXPECT_EQ(Dibujos_Estado.Indice_DATOS1, 2);
    EXPECT_EQ(Fichero_Estado.Ruta, r);
    EXPECT_TRUE(Fichero_Estado.Titulo.endsWith(QStringLiteral(": ") + r));
    EXPECT_EQ(Fichero_Reciente(1), r);
    EXPECT_EQ(Deshacer_Estado.Pos, 2);
    EXPECT_EQ(Sesion.Carpeta_Trabajo, dir.path());
    EXPECT_EQ(Sesion.Carga_En_Curso, 0);
    EXPECT_FALSE(Trabajo_Sin_Guardar());
}

// A work saved before sheet formats kept their own extents (a format holding the block extents of
// a plan at survey coordinates) opens with each format's extents taken from its own entities;
// other blocks keep what they stored, and the work is as saved.
TEST_F(Obra_Fichero, LosFormatosTomanSuExtensionAlAbrir) {
    prueba::Obra({{tipos::Planta, QStringLiteral("Plano")}, {tipos::Bloque, QStringLiteral("*A3-500-1")},
                  {tipos::Bloque, QStringLiteral("Arbol")}});
    for (int32_t k : {2, 3}) {
        Doc.Dibujo_Actual = k;
        int16_t q = -1;
        Quiloma_Lee1(q);
        Punto_crea(QStringLiteral("1"), 0, 0, 0, QString(), 0);
        Punto_crea(QStringLiteral("2"), 420, 297, 0, QString(), 0);
        Quiloma_Haz();
        auto& v = Doc.Dibujos[k].Visualizacion.Vista_Estado;
        v.XMin = -5, v.XMax = 431800, v.YMin = -5, v.YMax = 4472500, v.Extremos_Hechos = -1;
    }
    Doc.Dibujo_Actual = 1;
    const QString r = ruta(QStringLiteral("antigua.top"));
    prueba::Guarda_Documento(Doc, r);
    ASSERT_EQ(Fichero_Carga(r, 0), -1);
    const auto& f = Doc.Dibujos[2].Visualizacion.Vista_Estado;
    EXPECT_LT(f.XMax, 1000);
    EXPECT_GE(f.XMax, 420);
    EXPECT_LT(f.YMax, 1000);
    EXPECT_GE(f.YMax, 297);
    EXPECT_EQ(Doc.Dibujos[3].Visualizacion.Vista_Estado.XMax, 431800);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(Doc.Dibujos[1].Nombre, QStringLiteral("Plano"));
    EXPECT_FALSE(Trabajo_Sin_Guardar());
}

TEST_F(Obra_Fichero, UnaCargaFallidaNoTocaNada) {
    prueba::Obra({"PLANTA"});
    Punto_crea(QStringLiteral("1"), 5, 5, 5, QString(), 0);
    Quiloma_Haz();
    Titulo_Pon_Ruta(QStringLiteral("/obras/previa.top"));
    const QByteArray bueno = prueba::Lee_Bytes(QStringLiteral(QLM_TEST_DATA "/minimo.top"));
    struct Caso {
        QByteArray bytes;
        QString texto, titulo;
    } casos[] = {
        {QByteArray(), QStringLiteral("Fichero vacío "), QStringLiteral("Quiloma ")},
        {QByteArray("Otro programa 1.0 ...."), QStringLiteral("Fichero no valido  >> Otro programa 1"),
         QStringLiteral("Cargar Quiloma:")},
        {QByteArray("Quiloma 1.2.700") + QByteArray(100, '\0'),
         QStringLiteral("Versión de fichero no admitida: Quiloma 1.2.700"), QStringLiteral("Cargar Quiloma:")},
        {bueno.left(bueno.size() - 3), QString(), QStringLiteral("Cargar Quiloma:")},
    };
    const Documento antes = Doc;
    const QString reciente = Fichero_Reciente(1);
    int k = 0;
    for (const Caso& c : casos) {
        const QString r = ruta(QStringLiteral("malo%1.top").arg(k++));
        prueba::Escribe_Bytes(r, c.bytes);
        prueba::Guion().mostrados.clear();
        EXPECT_EQ(Fichero_Carga(r, 0), 0);
        ASSERT_EQ(prueba::Guion().mostrados.size(), 1u);
        if (!c.texto.isEmpty()) EXPECT_EQ(prueba::Guion().mostrados[0].texto, c.texto);
        EXPECT_EQ(prueba::Guion().mostrados[0].titulo, c.titulo);
        EXPECT_TRUE(Doc == antes);
        EXPECT_EQ(W.NPuntos, 1);
        EXPECT_EQ(Fichero_Estado.Ruta, QStringLiteral("/obras/previa.top"));
        EXPECT_EQ(Fichero_Reciente(1), reciente);
    }
}

TEST_F(Obra_Fichero, GuardarYReabrir) {
    prueba::Obra({"PLANTA"});
    Titulo_Pon_Ruta(Ruta_Trabajo_Nuevo());  // a new work
    Punto_crea(QStringLiteral("1"), 1, 2, 3, QString(), 0);
    // a new work is never saved into the program folder without asking
    prueba::Guion().ficheros.push_back(ruta(QStringLiteral("plan")));
    ASSERT_TRUE(Guarda_Fichero(-1));
    ASSERT_EQ(prueba::Guion().peticiones_fichero.size(), 1u);
    EXPECT_EQ(prueba::Guion().peticiones_fichero[0].titulo, QStringLiteral("Guardar dibujo Quiloma:"));
    const QString plan = ruta(QStringLiteral("plan.Top"));
    EXPECT_EQ(Fichero_Estado.Ruta, plan);
    EXPECT_FALSE(Trabajo_Sin_Guardar());
    // the quick save of a work with its own file asks nothing
    Punto_crea(QStringLiteral("2"), 4, 5, 6, QString(), 0);
    EXPECT_TRUE(Trabajo_Sin_Guardar());
    ASSERT_TRUE(Guarda_Fichero(-1));
    EXPECT_EQ(prueba::Guion().peticiones_fichero.size(), 1u);
    const Top_Lectura l = Top_Fichero_Lee(plan);
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.documento.Dibujos[1].Puntos.NPuntos, 2);
    // an upper-case name keeps its extension
    prueba::Guion().ficheros.push_back(ruta(QStringLiteral("PLAN2.TOP")));
    ASSERT_TRUE(Guarda_Fichero(0));
    EXPECT_TRUE(QFile::exists(ruta(QStringLiteral("PLAN2.TOP"))));
    EXPECT_EQ(Fichero_Reciente(1), ruta(QStringLiteral("PLAN2.TOP")));
    EXPECT_EQ(Fichero_Reciente(2), plan);
}

// A work whose drawings name their photo without a folder (the photo beside the work) saved into
// another folder names the photo by its full path, so the work found there still has it; saved in
// its own folder it is left as it was.
TEST_F(Obra_Fichero, GuardarEnOtraCarpetaConservaLaFoto) {
    prueba::Obra({"PLANTA", "PLANTA", "PERFIL"});
    Doc.Dibujos[3].Capas.Capa_Datos.Redim(0);
    Doc.Dibujos[3].Capas.Capa_Datos[0].Nombre = QStringLiteral("Rasante");
    QDir(dir.path()).mkdir(QStringLiteral("ejemplo"));
    QDir(dir.path()).mkdir(QStringLiteral("mias"));
    const QString foto = ruta(QStringLiteral("ejemplo/orto.jpg"));
    prueba::Escribe_Bytes(foto, QByteArray("imagen"));
    Doc.Dibujos[2].Capas.Capa_Datos.Redim(0);
    Doc.Dibujos[2].Capas.Capa_Datos[0].Nombre = QStringLiteral("orto.jpg");
    W.Capa_Datos.Redim(0);
    Clave_Guarda(QStringLiteral("Foto"), QStringLiteral("orto.jpg"));
    Clave_Guarda(QStringLiteral("3D_Rx"), QStringLiteral("-1.2"));
    const QString original = ruta(QStringLiteral("ejemplo/obra.top"));
    prueba::Escribe_Bytes(original, QByteArray("contenido previo"));
    Titulo_Pon_Ruta(original);
    Sesion.Carpeta_Trabajo = ruta(QStringLiteral("ejemplo"));
    ASSERT_TRUE(Guarda_Fichero(-1));
    EXPECT_EQ(Clave_Lee(QStringLiteral("Foto")), QStringLiteral("orto.jpg"));
    prueba::Guion().ficheros.push_back(ruta(QStringLiteral("mias/obra.top")));
    ASSERT_TRUE(Guarda_Fichero(0));
    const Top_Lectura l = Top_Fichero_Lee(ruta(QStringLiteral("mias/obra.top")));
    ASSERT_TRUE(l.ok);
    for (int d : {1, 2}) {
        const QString nombre = l.documento.Dibujos[d].Capas.Capa_Datos[0].Nombre;
        EXPECT_EQ(Claves_Lee(nombre, QStringLiteral("Foto")), foto) << d;
    }
    EXPECT_EQ(Claves_Lee(l.documento.Dibujos[1].Capas.Capa_Datos[0].Nombre, QStringLiteral("3D_Rx")),
              QStringLiteral("-1.2"));
    EXPECT_EQ(l.documento.Dibujos[3].Capas.Capa_Datos[0].Nombre, QStringLiteral("Rasante"));
}

// A listing too long for the file does not keep the work from being saved: it is cut at a line
// end, and the message names it.
TEST_F(Obra_Fichero, TextoLargoSeGuardaCortadoYSeDice) {
    prueba::Obra({"PLANTA", "OTROS"});
    Punto_crea(QStringLiteral("1"), 1, 2, 3, QString(), 0);
    Quiloma_Haz();
    Doc.Dibujos[2].Nombre = QStringLiteral("Listado de volumenes");
    Doc.Dibujos[2].Dibujo_Opciones = QString(70000, QLatin1Char('v'));
    QDir(dir.path()).mkdir(QStringLiteral("obras"));
    const QString r = ruta(QStringLiteral("obras/obra.top"));
    prueba::Escribe_Bytes(r, QByteArray("contenido previo"));
    Titulo_Pon_Ruta(r);
    EXPECT_TRUE(Guarda_Fichero(-1));
    ASSERT_FALSE(prueba::Guion().Textos().isEmpty());
    EXPECT_TRUE(prueba::Guion().Textos().last().contains(QStringLiteral("\"Listado de volumenes\" (opciones, 70000")))
        << prueba::Guion().Textos().last().toStdString();
    const Top_Lectura l = Top_Fichero_Lee(r);
    ASSERT_TRUE(l.ok) << l.error.toStdString();
    EXPECT_EQ(l.documento.Dibujos[1].Puntos.NPuntos, 1);
    EXPECT_EQ(l.documento.Dibujos[2].Dibujo_Opciones, QString(65535, QLatin1Char('v')));
    EXPECT_FALSE(Trabajo_Sin_Guardar());
}

TEST_F(Obra_Fichero, PreguntaAntesDePerderSoloPolilineas) {
    prueba::Obra({"PLANTA"});
    Quiloma_Haz();
    Trabajo_Guardado();
    Limpia_Polis();  // the repairs before a command size the empty polyline array: no change
    Fichero_Abrir();  // nothing changed: no question, straight to the chooser
    EXPECT_TRUE(prueba::Guion().Textos().isEmpty());
    EXPECT_EQ(prueba::Guion().peticiones_fichero.size(), 1u);
    Crea_Pol(2);  // a work of one polyline and no points
    prueba::Guion().respuestas.push_back(msg::RespCancelar);
    Fichero_Abrir();
    EXPECT_EQ(prueba::Guion().Textos(), QStringList{QStringLiteral("¿Quieres guardar los cambios?")});
    EXPECT_EQ(prueba::Guion().mostrados.back().titulo, QStringLiteral("Abrir fichero de Quiloma:"));
    EXPECT_EQ(prueba::Guion().peticiones_fichero.size(), 1u);  // cancelled before the chooser
    EXPECT_EQ(W.NPol, 1);
}

TEST_F(Obra_Fichero, AntiguoSeConvierteEnObraNueva) {
    const QString r = copia_fixture("antiguo_120.top");
    ASSERT_EQ(Fichero_Carga(r, 0), -1);
    ASSERT_EQ(Doc.Dibujos[1].Tipo, tipos::Planta);
    EXPECT_EQ(Doc.Dibujos[1].Nombre, QStringLiteral("Dibujo_1"));
    EXPECT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Ver_Flags.Rotulo_Pixeles(), 4);     // settings code 0
    EXPECT_EQ(W.Ver_Flags.Puntos_Color_Modo(), 1);
    EXPECT_EQ(W.Ver_Flags.Puntos_Ver(), 0);
    EXPECT_EQ(W.Ver_Flags.Entidades[13], 1);        // switch #14
    EXPECT_EQ(W.Ver_Flags.Terreno.MDT_Ver, -1);
    EXPECT_EQ(W.Ver_Flags.Terreno.Curvas_Metodo, 1);
    EXPECT_DOUBLE_EQ(W.Vista_Estado.Escala, 0.5);
    EXPECT_DOUBLE_EQ(W.Vista_Estado.K, 1.0);
    // the converted work has no file of its own: saving will ask
    EXPECT_EQ(Fichero_Estado.Ruta, Ruta_Trabajo_Nuevo());
}

TEST_F(Obra_Fichero, AnadirDibujos) {
    // a work of two drawings (and the hidden one) cannot be appended as one block
    prueba::Obra({"PLANTA", "PLANTA", "DATOS1"});
    const Documento tres = Doc;
    const QString f3 = ruta(QStringLiteral("tres.top"));
    prueba::Guarda_Documento(tres, f3);
    prueba::Obra({"PLANTA"});
    Punto_crea(QStringLiteral("1"), 1, 1, 1, QString(), 0);
    prueba::Guion().ficheros.push_back(f3);
    Fichero_Anadir();
    EXPECT_EQ(prueba::Guion().Textos().value(0),
              QStringLiteral("El fichero tiene 2 dibujos y solo debe tener uno\r\nEleimina los demás y crea un archivo nuevo"));
    EXPECT_EQ(Doc.NDibujos, 1);

    // appending everything never duplicates DATOS1; the last appended becomes active
    Anade_Quiloma_Todo(f3, 0);
    EXPECT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 1);  // the former active drawing was packed first
    QString s = f3;
    Anade_Quiloma_S(s);
    EXPECT_EQ(s, QStringLiteral("Ok"));
    EXPECT_EQ(Doc.NDibujos, 5);
    EXPECT_EQ(Doc.Dibujo_Actual, 3);

    // an old work is appended as a new drawing named after its file, never over the active one
    const QString viejo = copia_fixture("antiguo_120.top");
    Anade_Quiloma_Todo(viejo, 0);
    ASSERT_EQ(Doc.NDibujos, 6);
    EXPECT_EQ(Doc.Dibujos[6].Nombre, QStringLiteral("antiguo_120"));
    EXPECT_EQ(Doc.Dibujos[6].Puntos.NPuntos, 3);
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 1);
    EXPECT_EQ(Doc.Dibujo_Actual, 6);
}

// A saved work of one drawing carries the hidden DATOS1 drawing too: its plan is what is appended.
TEST_F(Obra_Fichero, AnadirObraGuardadaDeUnDibujo) {
    prueba::Obra({"PLANTA", "DATOS1"});
    Punto_crea(QStringLiteral("1"), 1, 1, 1, QString(), 0);
    Quiloma_Haz();
    const QString f1 = ruta(QStringLiteral("uno.top"));
    prueba::Guarda_Documento(Doc, f1);
    prueba::Obra({"PLANTA"});
    prueba::Guion().ficheros.push_back(f1);
    Fichero_Anadir();
    EXPECT_TRUE(prueba::Guion().Textos().isEmpty());
    ASSERT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujos[2].Tipo, tipos::Bloque);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("uno"));
    EXPECT_EQ(Doc.Dibujos[2].Puntos.NPuntos, 1);
}

TEST_F(Obra_Fichero, RecientesAnteRutasDeCualquierSistema) {
    const QString a = QStringLiteral("/obras/a.top"), b = QStringLiteral("C:\\obras\\b.top"),
                  c = QStringLiteral("/obras/c.top");
    Ficheros_Registra(a);
    Ficheros_Registra(b);
    Ficheros_Registra(c);
    EXPECT_EQ(Fichero_Reciente(1), c);
    EXPECT_EQ(Fichero_Reciente(3), a);
    Ficheros_Registra(a);  // the third moves to the top, the other two keep their order
    EXPECT_EQ(Fichero_Reciente(1), a);
    EXPECT_EQ(Fichero_Reciente(2), c);
    EXPECT_EQ(Fichero_Reciente(3), b);
}

TEST_F(Obra_Fichero, ConVista3DSeGuardanLasCoordenadasVerdaderas) {
    prueba::Obra({"PLANTA"});
    En3D_Estado.Activa = -1;
    En3D_Estado.Rz = 1.0;
    Punto_crea(QStringLiteral("1"), 100, 200, 30, QString(), 0);
    ASSERT_NE(En3D_Estado.Vista_X[1], 100.0);  // shown elsewhere
    QDir(dir.path()).mkdir(QStringLiteral("obras"));
    prueba::Guion().ficheros.push_back(ruta(QStringLiteral("obras/tres.top")));
    ASSERT_TRUE(Guarda_Fichero(0));
    const Top_Lectura l = Top_Fichero_Lee(ruta(QStringLiteral("obras/tres.top")));
    ASSERT_TRUE(l.ok);
    EXPECT_DOUBLE_EQ(l.documento.Dibujos[1].Puntos.PtoX[1], 100.0);
    EXPECT_DOUBLE_EQ(l.documento.Dibujos[1].Puntos.PtoY[1], 200.0);
    // Saving leaves the view as it was.
    EXPECT_EQ(En3D_Estado.Activa, -1);
    EXPECT_DOUBLE_EQ(W.PtoX[1], 100.0);
}

namespace {

// Notes the caption of the long-process bracket and whether the window was left locked.
struct Ventana_Proceso : IVentana {
    QStringList titulos;
    bool activa = true;
    void Etiqueta_XYZ_Pon(int i, const QString& t) override {
        if (i == 0 && !t.isEmpty()) titulos << t;
    }
    void Controles_Activa(bool a) override { activa = a; }
};

} // namespace

// Opening and saving run inside the long-process bracket, which closes also when the file is
// refused; an opened work is drawn.
TEST_F(Obra_Fichero, AbrirYGuardarDentroDelProceso) {
    Ventana_Proceso ven;
    Ventana_Pon(&ven);
    const int32_t redibujos = Vista.Redibujo_Contador;
    ASSERT_EQ(Fichero_Carga(copia_fixture("minimo.top"), 0), -1);
    EXPECT_EQ(ven.titulos, QStringList{QStringLiteral("Abriendo fichero de Quiloma")});
    EXPECT_GT(Vista.Redibujo_Contador, redibujos);
    const QString malo = ruta(QStringLiteral("malo.top"));
    prueba::Escribe_Bytes(malo, QByteArray("Otro programa"));
    EXPECT_EQ(Fichero_Carga(malo, 0), 0);
    EXPECT_EQ(Sesion.Proceso_Ocupado, 0);
    EXPECT_TRUE(ven.activa);
    ven.titulos.clear();
    prueba::Guion().ficheros.push_back(ruta(QStringLiteral("copia")));
    ASSERT_TRUE(Guarda_Fichero(0));
    EXPECT_EQ(ven.titulos, QStringList{QStringLiteral("Guardando fichero de Quiloma")});
    EXPECT_EQ(Sesion.Proceso_Ocupado, 0);
    EXPECT_TRUE(Proceso.Proceso_Estado.isEmpty());
    EXPECT_TRUE(ven.activa);
    Ventana_Pon(nullptr);
}

namespace {

// A stored work of two plan drawings that the checks before a command and the unpack repair:
// a layer of width 0 and a polyline passing twice through one point.
QString obra_reparable(const QString& r) {
    prueba::Obra({"PLANTA", "PLANTA"});
    Capa_Anade(QStringLiteral("Terreno"), -1, 255, 0);
    W.Capa_Datos[1].Grosor = 0.0f;
    for (int i = 1; i <= 3; ++i) Punto_crea(QString::number(i), i, 2 * i, 10, QString(), 1);
    Arreglo<int32_t> v;
    v.Redim(3);
    v[1] = 1; v[2] = 2; v[3] = 3;
    Pol_crea_de_Ptos(3, v, 1);
    W.Poli_Datos[1].Vertices.Redim_Preserve(4);
    W.Poli_Datos[1].Vertices[2] = 2;
    W.Poli_Datos[1].Vertices[3] = 2;
    W.Poli_Datos[1].Vertices[4] = 3;
    W.Poli_Datos[1].NVertices = 4;
    Quiloma_Haz();
    Doc.Dibujos[2] = Doc.Dibujos[1];
    Doc.Dibujos[2].Nombre = QStringLiteral("D2");
    prueba::Guarda_Documento(Doc, r);
    return r;
}

} // namespace

// What the program repairs by itself is no change of the user's: a work just opened, looked at
// through commands and drawing switches, closes without the save question.
TEST_F(Obra_Fichero, LasReparacionesNoSonCambios) {
    ASSERT_EQ(Fichero_Carga(obra_reparable(ruta(QStringLiteral("r.top"))), 0), -1);
    Ejecuta_Orden(QStringLiteral("1814"));  // refresh: a command with an undo snapshot
    EXPECT_EQ(W.Capa_Datos[1].Grosor, 1.0f);
    Ejecuta_Orden(QStringLiteral("1811"));  // zoom: a command without one
    EXPECT_FALSE(Trabajo_Sin_Guardar());
    M_Dibujo_Pon(2, 0);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 3);
    Ejecuta_Orden(QStringLiteral("1814"));
    M_Dibujo_Pon(1, 0);
    EXPECT_FALSE(Trabajo_Sin_Guardar());
    EXPECT_EQ(Fichero_Estado.Cambios, 0);
}

// A change of the user's is never taken for a repair, whatever follows it.
TEST_F(Obra_Fichero, UnCambioNuncaSePierdeEntreReparaciones) {
    const QString r = obra_reparable(ruta(QStringLiteral("r.top")));
    const std::vector<std::function<void()>> despues = {
        [] { Ejecuta_Orden(QStringLiteral("1814")); },
        [] { Ejecuta_Orden(QStringLiteral("1811")); },
        [] { M_Dibujo_Pon(2, 0); },
        [] {
            M_Dibujo_Pon(2, 0);
            Ejecuta_Orden(QStringLiteral("1814"));
            M_Dibujo_Pon(1, 0);
        },
    };
    for (size_t i = 0; i < despues.size(); ++i) {
        ASSERT_EQ(Fichero_Carga(r, 0), -1);
        W.PtoZ[2] = 12.5;  // a height typed in the point editor
        despues[i]();
        EXPECT_TRUE(Trabajo_Sin_Guardar()) << i;
    }
    // A change made in the drawing switched to counts when switching back.
    ASSERT_EQ(Fichero_Carga(r, 0), -1);
    M_Dibujo_Pon(2, 0);
    W.PtoZ[1] = 3.0;
    M_Dibujo_Pon(1, 0);
    EXPECT_TRUE(Trabajo_Sin_Guardar());
}

// "Abrir" from a work never saved: the usual question, and its "Sí" asks for a new name in the
// work's folder; neither the last work saved nor the file about to be opened is proposed, so
// that no Enter writes over it.
TEST_F(Obra_Fichero, AbrirDesdeObraSinNombreNoProponeElFicheroQueSeAbre) {
    // The user's works lie in a folder of their own, not in the program's.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("obras")));
    const QString obras = ruta(QStringLiteral("obras"));
    const QString ladera = obras + QStringLiteral("/ladera.top");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QLM_TEST_DATA "/minimo.top"), ladera));
    const QByteArray antes = prueba::Lee_Bytes(ladera);
    // Yesterday's save left the full path of that work as the folder setting.
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("TOP"), QStringLiteral("Directorio y Nombre"), ladera);
    M_inicia_fichero();
    Sesion.Carpeta_Trabajo = obras;
    Punto_crea(QStringLiteral("1"), 1, 2, 3, QString(), 0);
    auto& g = prueba::Guion();
    g.respuestas.push_back(msg::RespSi);
    g.ficheros.push_back(obras + QStringLiteral("/puntos"));
    g.ficheros.push_back(ladera);
    Ejecuta_Orden(QStringLiteral("1201"));

    ASSERT_EQ(g.Textos(), QStringList{QStringLiteral("¿Quieres guardar los cambios?")});
    const auto pregunta = std::find_if(g.mostrados.begin(), g.mostrados.end(), [](const auto& m) { return m.tipo == u"mensaje"; });
    EXPECT_EQ(pregunta->titulo, QStringLiteral("Abrir fichero de Quiloma:"));
    EXPECT_EQ(pregunta->estilo, msg::SiNoCancelar + msg::Pregunta);
    ASSERT_EQ(g.peticiones_fichero.size(), 2u);
    const Peticion_Fichero& guardar = g.peticiones_fichero[0];
    EXPECT_TRUE(guardar.guardar);
    const Inicio_Fichero inicio = Fichero_Inicio(guardar);
    EXPECT_EQ(QFileInfo(inicio.carpeta).absoluteFilePath(), QFileInfo(obras).absoluteFilePath());
    EXPECT_TRUE(inicio.nombre.isEmpty()) << inicio.nombre.toStdString();
    EXPECT_FALSE(g.peticiones_fichero[1].guardar);
    // The new work went to its own file, the opened one is untouched and open.
    EXPECT_EQ(Top_Fichero_Lee(obras + QStringLiteral("/puntos.Top")).documento.Dibujos[1].Puntos.NPuntos, 1);
    EXPECT_EQ(prueba::Lee_Bytes(ladera), antes);
    EXPECT_EQ(Fichero_Estado.Ruta, ladera);
    EXPECT_EQ(W.NPuntos, 2);
}

// The hidden data drawing keeps 1000 slots in memory but is written up to its last slot in use:
// a small example saved unchanged stays small, an older file with every slot written opens as
// before, and the slots in use read back after a save.
TEST_F(Obra_Fichero, LosHuecosVaciosDelDibujoDeDatosNoSeGuardan) {
    auto guarda_como = [&](const QString& nombre) {
        prueba::Guion().ficheros.push_back(ruta(nombre));
        EXPECT_TRUE(Guarda_Fichero(0));
        return ruta(nombre);
    };
    const QString acot = ruta(QStringLiteral("Acotaciones.top"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Acotaciones.top"), acot));
    ASSERT_EQ(Fichero_Carga(acot, 0), -1);
    const qint64 original = QFileInfo(acot).size();
    const QString copia = guarda_como(QStringLiteral("copia.top"));
    EXPECT_LT(QFileInfo(copia).size(), original + 1000) << original;

    // A road work saved by an older build holds all 1000 slots (written here under another
    // kind of the same length, which the writer keeps whole, and named back in the bytes); it
    // opens with its slots, and they survive a save that writes fewer.
    const QString obra = ruta(QStringLiteral("Obra Lineal.top"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top"), obra));
    ASSERT_EQ(Fichero_Carga(obra, 0), -1);
    const Dibujo datos = Doc.Dibujos[Dibujos_Estado.Indice_DATOS1];
    ASSERT_EQ(datos.Textos.Texto_Datos.Limite_Superior(), 1000);
    ASSERT_TRUE(datos.Textos.Texto_Datos[105].Y > 0);  // the work's road settings
    Documento antiguo = Doc;
    antiguo.Dibujos[Dibujos_Estado.Indice_DATOS1].Tipo = QStringLiteral("DATOSX");
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(Top_Escribe(antiguo, bytes, error));
    ASSERT_EQ(bytes.count("DATOSX"), 1);
    bytes.replace("DATOSX", "DATOS1");
    const QString vieja = ruta(QStringLiteral("vieja.top"));
    prueba::Escribe_Bytes(vieja, bytes);
    ASSERT_EQ(Fichero_Carga(vieja, 0), -1);
    EXPECT_TRUE(Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos == datos.Textos);
    const QString otra = guarda_como(QStringLiteral("otra.top"));
    EXPECT_LT(QFileInfo(otra).size() + 100000, QFileInfo(vieja).size());
    ASSERT_EQ(Fichero_Carga(otra, 0), -1);
    const Dibujo& leido = Doc.Dibujos[Dibujos_Estado.Indice_DATOS1];
    EXPECT_TRUE(leido.Textos == datos.Textos);
    EXPECT_TRUE(leido.Puntos == datos.Puntos);
    EXPECT_FALSE(Trabajo_Sin_Guardar());

    // A slot written past the last one in use goes to the file and comes back.
    Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos.Texto_Datos[900].Y = 12.5;
    Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Puntos.PtoCod[950] = QStringLiteral("R=20");
    const QString tercera = guarda_como(QStringLiteral("tercera.top"));
    ASSERT_EQ(Fichero_Carga(tercera, 0), -1);
    EXPECT_EQ(Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos.Texto_Datos[900].Y, 12.5);
    EXPECT_EQ(Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Puntos.PtoCod[950], QStringLiteral("R=20"));
    EXPECT_EQ(Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Puntos.PtoX.Limite_Superior(), 1000);
}

// The work read ahead at start-up is what the open takes only when it opens that very file and
// the file has not changed since; otherwise the file is read as it is then.
TEST_F(Obra_Fichero, LaLecturaAdelantadaSoloSirveSiElFicheroNoCambio) {
    const QString r = copia_fixture("minimo.top");
    const QString otra = ruta(QStringLiteral("otra.top"));
    ASSERT_TRUE(QFile::copy(r, otra));
    const double x = Top_Fichero_Lee(r).documento.Dibujos[1].Puntos.PtoX.Datos()[1];

    // Unchanged: taken as read, also when named twice (the start-up and the window's load) and
    // when the memory for its drawing was given back before the read ended.
    Lectura_Adelantada_Empieza(r);
    Lectura_Adelantada_Empieza(r);
    Lectura_Adelantada_Memoria_Suelta();
    ASSERT_EQ(Fichero_Carga(r, 0), -1);
    EXPECT_EQ(W.PtoX[1], x);
    Lectura_Adelantada_Memoria_Suelta();

    // Rewritten after the read with the same size: read again.
    Lectura_Adelantada_Empieza(r);
    Top_Lectura l = Top_Fichero_Lee(r);
    l.documento.Dibujos[1].Puntos.PtoX[1] = x + 5;
    QString error;
    ASSERT_TRUE(Top_Fichero_Guarda(r, l.documento, error)) << error.toStdString();
    {
        QFile f(r);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QFileInfo(r).lastModified().addSecs(10), QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(Fichero_Carga(r, 0), -1);
    EXPECT_EQ(W.PtoX[1], x + 5);

    // Another file opened: that one is read.
    Lectura_Adelantada_Empieza(r);
    ASSERT_EQ(Fichero_Carga(otra, 0), -1);
    EXPECT_EQ(W.PtoX[1], x);
    EXPECT_EQ(Fichero_Estado.Ruta, otra);
}

// The memory faulted in ahead for a work's first drawing: what that drawing writes for the first
// time (some 64 bytes a point and a triangle), never more than three times the file nor 768 MB.
TEST(Lectura_Adelantada, MemoriaParaElPrimerDibujo) {
    constexpr size_t MB = size_t(1) << 20;
    const struct {
        int64_t puntos, triangulos, bytes;
        size_t esperado;
    } casos[] = {
        {0, 0, 50 << 20, 0},
        {-1, -1, 50 << 20, 0},
        {1000000, 2000000, int64_t(1) << 30, 3000000 * 64},
        {1000000, 2000000, 60 << 20, 180 * MB},
        {100000000, 200000000, int64_t(1) << 40, 768 * MB},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Lectura_Adelantada_Memoria_Bytes(c.puntos, c.triangulos, c.bytes), c.esperado) << c.puntos;
}
