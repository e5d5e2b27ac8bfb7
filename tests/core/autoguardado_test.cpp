/*
 * Drives the autosave cycle end to end: a work is built in memory, Autoguardado writes it to
 * Fichero_Bak(), and Leer_Bak then offers that copy back as a later run would. The dialogs are
 * scripted through prueba::Guion(): answers are queued before the call, and what was shown is read
 * from it afterwards. The answer decides the fate of the copy: yes loads it, no deletes it, and
 * cancel moves it to a dated name. The work, the session and the data folder variable are shared
 * by the whole process, so the order of steps within a test matters.
 */
#include "work/autoguardado.h"
#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "work/ficheros_recientes.h"
#include "core/fichero_top.h"
#include "platform/ajustes.h"
#include "prueba_obra.h"
#include "prueba_util.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

using namespace qlm;

namespace {

// Adds nothing of its own; it gives these tests their suite name and takes the temporary folder
// from the base.
class Autoguardado_Prueba : public prueba::Con_Carpeta {};

} // namespace

TEST_F(Autoguardado_Prueba, RecuperaLaObraTrasUnCierreMalo) {
    prueba::Obra({"OTROS", "PLANTA"});
    Doc.Dibujos[1].Dibujo_Opciones = QStringLiteral("Informe de replanteo");
    int16_t q = 0;
    Quiloma_Lee1(q);
    M_Dibujo_Pon(2, 0);
    Punto_crea(QStringLiteral("1"), 10, 20, 30, QString(), 0);
    const QString propia = QStringLiteral("/obras/replanteo.top");
    // The path must be set before the autosave, which records it: the copy lies at Fichero_Bak(),
    // so its location alone could not tell which file the work belongs to.
    Titulo_Pon_Ruta(propia);
    Autoguardado();
    ASSERT_TRUE(QFile::exists(Fichero_Bak()));
    // the live work keeps its texts: the path travels in the saved copy only
    EXPECT_EQ(Doc.Dibujos[1].Dibujo_Opciones, QStringLiteral("Informe de replanteo"));
    // The section and key must be spelled exactly as Autoguardado writes them, or Ajuste_Lee would
    // return the empty default.
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Autoguadado"), QStringLiteral("Ruta"), QString()),
              propia);

    // next run: a fresh work, then the recovery offer
    Estado_Reiniciar();
    // The answer has to be waiting before Leer_Bak runs, because the question is asked and
    // answered inside that call.
    prueba::Guion().respuestas.push_back(msg::RespSi);
    Leer_Bak();
    ASSERT_EQ(prueba::Guion().mostrados.size(), 1u);
    EXPECT_EQ(prueba::Guion().mostrados[0].texto,
              QStringLiteral("¿Quieres recuperar el último archivo no guardado?\r\n") + propia);
    EXPECT_EQ(prueba::Guion().mostrados[0].titulo, QStringLiteral("Quiloma no se cerró correctamente"));
    EXPECT_EQ(Doc.Dibujos[1].Dibujo_Opciones, QStringLiteral("Informe de replanteo"));
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    EXPECT_EQ(W.NPuntos, 1);
    // The recovered work takes back its own path, not that of the copy, and the recent list
    // follows suit.
    EXPECT_EQ(Fichero_Estado.Ruta, propia);
    EXPECT_EQ(Fichero_Reciente(1), propia);
    EXPECT_NE(Fichero_Reciente(2), Fichero_Bak());
    // Recovery does not use up the copy: the work is still marked unsaved, so the file on disk
    // remains until something else replaces or removes it.
    EXPECT_TRUE(QFile::exists(Fichero_Bak()));
    EXPECT_TRUE(Trabajo_Sin_Guardar());
}

TEST_F(Autoguardado_Prueba, RechazarBorraLaCopia) {
    Leer_Bak();  // no copy: nothing asked
    EXPECT_TRUE(prueba::Guion().mostrados.empty());
    prueba::Obra({"PLANTA"});
    Autoguardado();
    // Queued only now, after the first Leer_Bak, which had no question to spend it on.
    prueba::Guion().respuestas.push_back(msg::RespNo);
    Leer_Bak();
    EXPECT_FALSE(QFile::exists(Fichero_Bak()));
}

// Cancel keeps the crashed work out of the next autosave's way, under a dated name beside it.
TEST_F(Autoguardado_Prueba, CancelarConservaLaCopiaAparte) {
    prueba::Obra({"PLANTA"});
    Punto_crea(QStringLiteral("1"), 1, 1, 1, QString(), 0);
    Autoguardado();
    const QByteArray copia = prueba::Lee_Bytes(Fichero_Bak());
    // Two answers because two dialogs follow: the recovery question, then a notice that ends with
    // the path the copy was moved to.
    prueba::Guion().respuestas = {msg::RespCancelar, msg::RespOk};
    Leer_Bak();
    EXPECT_FALSE(QFile::exists(Fichero_Bak()));
    const QFileInfoList aparte =
        QFileInfo(Fichero_Bak()).dir().entryInfoList({QStringLiteral("Bak *.top")}, QDir::Files);
    ASSERT_EQ(aparte.size(), 1);
    EXPECT_EQ(prueba::Lee_Bytes(aparte[0].filePath()), copia);
    ASSERT_EQ(prueba::Guion().mostrados.size(), 2u);
    EXPECT_TRUE(prueba::Guion().mostrados[1].texto.endsWith(aparte[0].filePath()));
    // The point was never cleared from memory, so a count of 1 means that cancelling neither
    // loaded the copy over it nor emptied it.
    EXPECT_EQ(W.NPuntos, 1) << "the work in memory is left alone";
}

// A dated name already taken (two cancels within one second) is not written over.
TEST_F(Autoguardado_Prueba, CancelarNoPisaOtraCopiaApartada) {
    prueba::Obra({"PLANTA"});
    Autoguardado();
    const QDir carpeta = QFileInfo(Fichero_Bak()).dir();
    const QDateTime ahora = QDateTime::currentDateTime();
    QStringList ocupados;
    // Three consecutive seconds are taken, so the clock may tick over between here and Leer_Bak
    // and still meet an occupied name. The names must follow the form Leer_Bak uses, or no clash
    // would arise and the test would prove nothing.
    for (int s = 0; s < 3; ++s) {
        ocupados << carpeta.filePath(QStringLiteral("Bak ") +
                                     ahora.addSecs(s).toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")) +
                                     QStringLiteral(".top"));
        QFile f(ocupados.back());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("otra");
    }
    prueba::Guion().respuestas = {msg::RespCancelar, msg::RespOk};
    Leer_Bak();
    EXPECT_FALSE(QFile::exists(Fichero_Bak()));
    for (const QString& o : ocupados) EXPECT_EQ(prueba::Lee_Bytes(o), QByteArray("otra"));
    // Three occupied names plus the copy just set aside, which had to find a fourth.
    EXPECT_EQ(carpeta.entryList({QStringLiteral("Bak *.top")}, QDir::Files).size(), 4);
}

TEST_F(Autoguardado_Prueba, UnFalloSeDiceYNoTocaLaCopiaAnterior) {
    prueba::Obra({"PLANTA"});
    Punto_crea(QStringLiteral("1"), 1, 1, 1, QString(), 0);
    // A text too long for the format (a long listing) is cut and the copy still made.
    Doc.Dibujos[1].Dibujo_Opciones = QString(70000, QLatin1Char('l'));
    Autoguardado();
    EXPECT_TRUE(Autoguardado_Estado.Ultimo_Error.isEmpty()) << Autoguardado_Estado.Ultimo_Error.toStdString();
    const QByteArray buena = prueba::Lee_Bytes(Fichero_Bak());
    ASSERT_FALSE(buena.isEmpty());
    EXPECT_EQ(Top_Fichero_Lee(Fichero_Bak()).documento.Dibujos[1].Puntos.NPuntos, 1);
    // A folder that cannot be made (a file stands in its way): said, the last copy untouched.
    Doc.Dibujos[1].Nombre = QStringLiteral("Otro");
    prueba::Escribe_Bytes(ruta(QStringLiteral("fichero")), QByteArray("x"));
    qputenv("QUILOMA_DATA_DIR", ruta(QStringLiteral("fichero/sub")).toUtf8());
    Autoguardado();
    // Put back before the checks, since Fichero_Bak() must again name the first copy; the variable
    // belongs to the process and would otherwise reach later tests too.
    qputenv("QUILOMA_DATA_DIR", dir.path().toUtf8());
    EXPECT_FALSE(Autoguardado_Estado.Ultimo_Error.isEmpty());
    EXPECT_EQ(prueba::Lee_Bytes(Fichero_Bak()), buena);
    // The busy mark must be released on the failing path as well.
    EXPECT_EQ(Sesion.Orden_Ocupado, 0);
}

TEST_F(Autoguardado_Prueba, DialogoDelIntervalo) {
    // The first member of respuesta says whether the dialog was cancelled; the pairs after it give
    // a field number and its new text. Selections count from 1, with 0 for none.
    struct Caso {
        int32_t entrada;
        int seleccion_mostrada;
        // For example, 5 opens with entry 5 selected; choosing entry 6 gives 10, so the entry
        // number is not itself the interval.
        Respuesta_Propiedades respuesta;
        int32_t salida;
    } casos[] = {
        {600, 10, {}, 600},                          // " Desactivar" shown selected
        {7, 0, {}, 0},                               // no entry: accepted without a choice gives 0
        {5, 5, {false, {{1, QStringLiteral("6")}}}, 10},
        {5, 5, {true, {}}, 5},                       // cancelled: unchanged
    };
    for (const Caso& c : casos) {
        // Emptied each round so that the size check and index 0 refer to this case's form alone.
        prueba::Guion().formularios.clear();
        prueba::Guion().propiedades.push_back(c.respuesta);
        int32_t m = c.entrada;
        Autoguardado_Intervalo(m);
        ASSERT_EQ(prueba::Guion().formularios.size(), 1u);
        const Formulario_Propiedades& f = prueba::Guion().formularios[0];
        EXPECT_EQ(f.titulo, QStringLiteral("Autoguadado de Seguridad:"));
        EXPECT_EQ(f.campos[0].elementos.size(), 10);
        EXPECT_EQ(f.campos[0].seleccion, c.seleccion_mostrada) << c.entrada;
        EXPECT_EQ(m, c.salida) << c.entrada;
    }
}
