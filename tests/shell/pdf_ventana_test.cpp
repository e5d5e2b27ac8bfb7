#include "ventana_ejemplo.h"

#include "platform/cede.h"
#include "platform/dialogos.h"
#include "work/pintores_estado.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

// A whole PDF file: its header and the end mark its writer leaves last.
bool pdf_entero(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    return b.startsWith("%PDF-") && b.trimmed().endsWith("%%EOF");
}

} // namespace

// The window serves its events while the screen's PDF is made. What the user asks for meanwhile
// (the PDF again, a new work, closing the program) waits for the page and then runs, in the order
// asked: the page in the making is never abandoned or freed under it, nor drawn from a work
// replaced half-way.
TEST_F(Ventana_Ejemplo, LoPedidoMientrasSeHaceElPdfEsperaALaPagina) {
    QTemporaryDir dir;
    const QString primera = dir.filePath(QStringLiteral("primera.pdf")), segunda = dir.filePath(QStringLiteral("segunda.pdf"));
    prueba::Guion().ficheros = {primera, segunda};
    struct Vuelta {
        ~Vuelta() {
            Cede_Gancho_Pon(nullptr);
            Reloj_Fuente_Pon(nullptr);
        }
    } vuelta;
    // Time runs fast, so the page's passes yield at every look at their time slice.
    int64_t reloj = Reloj_Ms();
    Reloj_Fuente_Pon([&reloj] { return reloj += 150; });
    int pedidas = 0;
    int32_t puntos_en_pagina = -1;
    Cede_Gancho_Pon([&] {
        if (Pintores.Pdf_Activo != -1 || ++pedidas != 1) return;
        Ejecuta_Orden(QString(Cod::PDF_de_la_pantalla));
        Ejecuta_Orden(QString(Cod::Nuevo));
        f.close();
        puntos_en_pagina = W.NPuntos;
    });
    Ejecuta_Orden(QString(Cod::PDF_de_la_pantalla));
    Cede_Gancho_Pon(nullptr);
    Reloj_Fuente_Pon(nullptr);
    ASSERT_GE(pedidas, 1);
    // Nothing of it ran while the page was drawn.
    EXPECT_EQ(puntos_en_pagina, 54);
    EXPECT_TRUE(pdf_entero(primera));
    EXPECT_FALSE(QFile::exists(segunda));
    EXPECT_TRUE(f.isVisible());
    // Then each runs once, as asked: the second PDF, the new work, the close.
    for (int i = 0; i < 50 && f.isVisible(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(pdf_entero(segunda));
    EXPECT_EQ(W.NPuntos, 0);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(pdf_entero(primera));
}
