// Printed listings: pages of fixed-width lines with letterhead, header, "Página n" and footer,
// several listings in one job with the page numbers running on.
#include "salida_prueba.h"

#include "commands/despachador.h"
#include "model/puntos_replanteo.h"
#include "output/listados.h"
#include "core/error_vb.h"
#include "work/dibujos_obra.h"
#include "work/fichero_estado.h"
#include "work/nuevo_trabajo.h"
#include "work/seleccion_estado.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {
QString lineas(int n, const QString& prefijo) {
    QString t;
    for (int i = 1; i <= n; ++i) t += prefijo + QStringLiteral(" %1   1234.567   5678.901").arg(i, 4) + QStringLiteral("\r\n");
    return t;
}
} // namespace

TEST(Listados, PaginasNumeradasEnUnTrabajo) {
    Salida_Obra_Nueva();
    QTemporaryDir dir;
    const QString ruta = Salida_Pdf_Responde(dir, QStringLiteral("listado.pdf"));
    Impresora_Documento(QStringLiteral("Listado de ejes"));
    int32_t cuenta = 0;
    const QString columnas = QStringLiteral("  PK        X          Y");
    Pdf_de_TXT(QStringLiteral("Obra.top"), lineas(150, QStringLiteral("A")), cuenta, QStringLiteral("Obra.top"),
               QStringLiteral("LISTADO DE EJES"), columnas);
    const int32_t primera = Impresora_Listados.Pagina;
    EXPECT_GT(primera, 2);                        // 150 lines take more than one page
    Pdf_de_TXT(QStringLiteral("Obra.top"), lineas(10, QStringLiteral("B")), cuenta, QStringLiteral("Obra.top"),
               QStringLiteral("LISTADO DE RASANTES"), columnas);
    EXPECT_EQ(cuenta, 2);
    EXPECT_EQ(Impresora_Listados.Pagina, primera + 1);
    // One file chooser for the whole job.
    EXPECT_EQ(Guion().peticiones_fichero.size(), 1u);
    EXPECT_EQ(Guion().peticiones_fichero.back().nombre, QStringLiteral("Listado de ejes.pdf"));
    Impresora_Termina();
    ASSERT_TRUE(QFileInfo::exists(ruta));
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    const int paginas = Pdf_Paginas(ruta);
    EXPECT_EQ(paginas, primera);
    EXPECT_TRUE(Pdf_Info(ruta).contains(QStringLiteral("595 x 842 pts (A4)"))) << Pdf_Info(ruta).toStdString();
    const QString texto = Pdf_Texto(ruta);
    for (int p = 1; p <= paginas; ++p)
        EXPECT_TRUE(texto.contains(QStringLiteral("Página ") + QString::number(p))) << p;
    EXPECT_TRUE(texto.contains(QStringLiteral("LISTADO DE RASANTES")));
    const QString columnas_leidas = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    EXPECT_TRUE(columnas_leidas.contains(QRegularExpression(QStringLiteral("A\\s+150\\s+1234\\.567\\s+5678\\.901"))));
    // Each page carries the header again.
    EXPECT_EQ(texto.count(QStringLiteral("LISTADO DE EJES")), paginas - 1);
    // No web address in the footers until the user sets one.
    EXPECT_FALSE(texto.contains(QStringLiteral("://"))) << texto.toStdString();
}

TEST(Listados, UltimaPiezaSinFinDeLineaYTextoVacio) {
    Salida_Obra_Nueva();
    Ajuste_Guarda("Quiloma", "Opciones", "Pagina web", "https://topografia.test");
    QTemporaryDir dir;
    const QString ruta = Salida_Pdf_Responde(dir, QStringLiteral("corto.pdf"));
    int32_t cuenta = 0;
    // What follows the last line end is not printed; an empty listing still gets its page.
    Pdf_de_TXT(QStringLiteral("Obra"), QStringLiteral("LINEA_UNO\r\nLINEA_DOS"), cuenta, QString(),
               QStringLiteral("LISTADO CORTO"), QStringLiteral("COLUMNAS"));
    Pdf_de_TXT(QStringLiteral("Obra"), QString(), cuenta, QString(), QStringLiteral("LISTADO VACIO"),
               QStringLiteral("COLUMNAS"));
    EXPECT_EQ(cuenta, 2);
    Impresora_Termina();
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    const QString texto = Pdf_Texto(ruta);
    EXPECT_TRUE(texto.contains(QStringLiteral("LINEA_UNO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("LINEA_DOS")));
    EXPECT_EQ(Pdf_Paginas(ruta), 2);
    EXPECT_TRUE(texto.contains(QStringLiteral("LISTADO VACIO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 2")));
    EXPECT_EQ(texto.count(QStringLiteral("https://topografia.test")), 2);   // the address set, in each footer
}

// The document a command leaves in the work (here the stake-out of 120 points) sent to either PDF
// command of the view: its lines on as many pages as they take, each page headed by the
// document's name, a line too wide for the sheet carried on to the next. An empty document is not
// printed, and the user is told why.
TEST(Listados, DocumentoActivoAlPdfDeLaPantallaYDeLaVista) {
    const QString codigo_largo = QStringLiteral("CODIGO") + QString(130, u'x') + QStringLiteral("FIN_DEL_CODIGO");
    for (const char* orden : {"1611", "1614"}) {
        SCOPED_TRACE(orden);
        Salida_Obra_Nueva();
        for (int i = 1; i <= 120; ++i)
            Punto_crea((i <= 2 ? QStringLiteral("+B%1") : QStringLiteral("P%1")).arg(i), 1000 + i, 2000 + i % 7, 100,
                       i == 120 ? codigo_largo : QStringLiteral("C"), 1);
        Seleccion.NSelPto = W.NPuntos;
        Seleccion.SelPto.Redim(W.NPuntos);
        for (int32_t i = 1; i <= W.NPuntos; ++i) Seleccion.SelPto[i] = i;
        Replanteo_Inicia();
        ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Otros);
        QTemporaryDir dir;
        const QString ruta = Salida_Pdf_Responde(dir, QStringLiteral("replanteo.pdf"));
        Ejecuta_Orden(QString::fromLatin1(orden));
        ASSERT_TRUE(QFileInfo::exists(ruta));
        if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
        const int paginas = Pdf_Paginas(ruta);
        EXPECT_GE(paginas, 2);
        const QString t = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
        EXPECT_EQ(t.count(QStringLiteral("Replanteo 1")), paginas);
        EXPECT_TRUE(t.contains(QStringLiteral("Página ") + QString::number(paginas)));
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Punto Base\\s+=\\s+\\+B1"))));
        for (int i = 3; i <= 120; ++i)
            EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\bP%1\\s+%2\\.000").arg(i).arg(1000 + i)))) << i;
        EXPECT_TRUE(t.contains(QStringLiteral("FIN_DEL_CODIGO")));
    }
    Salida_Obra_Nueva();
    QString nombre = QStringLiteral("Notas");
    M_crea_Otro(QString(), nombre);
    Ejecuta_Orden(QStringLiteral("1611"));
    EXPECT_TRUE(Guion().peticiones_fichero.empty());
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("El documento Notas no tiene texto que imprimir"));
}

// A page's footer names the work: a work never saved by its name, not by the program's own folder
// it is kept in meanwhile; a saved one by its path, as the window's caption does. On the plan's
// page and on a listing's.
TEST(Listados, PieDeLaPaginaSinLaCarpetaDelPrograma) {
    for (const bool guardado : {false, true})
        for (const bool documento : {false, true}) {
            SCOPED_TRACE(std::string(guardado ? "saved" : "never saved") + (documento ? ", document" : ", plan"));
            Salida_Planta();
            const QString ruta = guardado ? QStringLiteral("/obras/Carretera.top") : Ruta_Trabajo_Nuevo();
            Titulo_Pon_Ruta(ruta, QStringLiteral(" : "));
            if (documento) M_crea_Doc(QStringLiteral("Primera línea\r\n"), QStringLiteral("Notas"));
            QTemporaryDir dir;
            const QString pdf = Salida_Pdf_Responde(dir, QStringLiteral("pie.pdf"));
            Ejecuta_Orden(QStringLiteral("1611"));
            ASSERT_TRUE(QFileInfo::exists(pdf));
            if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
            const QString t = Pdf_Texto(pdf);
            EXPECT_TRUE(t.contains(QStringLiteral("Quiloma ") + Edicion_Texto() + QStringLiteral(" : ") +
                                   (guardado ? ruta : QStringLiteral("Dibujo_1"))))
                << t.toStdString();
            EXPECT_FALSE(t.contains(Carpeta_Programa())) << t.toStdString();
        }
}
