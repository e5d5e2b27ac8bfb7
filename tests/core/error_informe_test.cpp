/*
 * Exercises the error path end to end: composing the message text, opening the report window,
 * building the mail link, and the guard that turns a thrown ErrorVB into a report. No real window
 * or mail program is needed. The tests queue answers in the shared script object from
 * prueba::Guion() before the call, then read what the code recorded there in informes and urls.
 */
#include "core/error_vb.h"
#include "platform/ajustes.h"
#include "prueba_util.h"

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace qlm;

TEST(Error_Informe, MessageForms) {
    EXPECT_EQ(Error_Mensaje(QStringLiteral("Sel_Pegar_dibujo_Nuevo"), 9, QStringLiteral("Subíndice fuera del intervalo")),
              QStringLiteral("Sel_Pegar_dibujo_Nuevo - Error nº 9: Subíndice fuera del intervalo"));
    // The literal form adds nothing between the prefix and the number, so the caller's text must
    // already end in "Error nº ". Error_Mensaje above inserts " - Error nº " itself.
    EXPECT_EQ(Error_Mensaje_Literal(QStringLiteral("Ordena_StringIndexArray0- Error nº "), 6, QStringLiteral("Desbordamiento")),
              QStringLiteral("Ordena_StringIndexArray0- Error nº 6: Desbordamiento"));
    EXPECT_TRUE(Version_Texto().startsWith(QStringLiteral(" v")));
}

TEST(Error_Informe, OriginAndLastCommand) {
    auto& g = prueba::Guion();
    // The last command shown in a report is read from this stored setting. Deleting it first gives
    // the first report an empty ultima_orden, whatever an earlier run left there.
    Ajuste_Borra(QStringLiteral("Quiloma"), QStringLiteral("Errores"), QStringLiteral("Cierra"));
    Error_Informe(QStringLiteral("M"), QStringLiteral("Fuente"));
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Errores"), QStringLiteral("Cierra"), QStringLiteral("2315 Linea 2P"));
    // A third argument that is not empty takes the place of the source as origin, so this report
    // says "Extra" and not "Fuente".
    Error_Informe(QStringLiteral("M"), QStringLiteral("Fuente"), QStringLiteral("Extra"));
    ASSERT_EQ(g.informes.size(), 2u);
    EXPECT_EQ(g.informes[0].origen, QStringLiteral("Fuente"));
    EXPECT_EQ(g.informes[0].ultima_orden, QString());
    EXPECT_EQ(g.informes[1].origen, QStringLiteral("Extra"));
    EXPECT_EQ(g.informes[1].ultima_orden, QStringLiteral("2315 Linea 2P"));
    EXPECT_TRUE(g.informes[0].cabecera.startsWith(QStringLiteral("Disculpa las molestias.\r\nSe ha generado el siguiente informe de error:\r\n\r\n\r\n\r\n\r\nHaz clic")));
    EXPECT_TRUE(g.informes[0].invitacion.contains(QStringLiteral("Te dararemos")));
    EXPECT_TRUE(g.urls.isEmpty()); // not sent: no mail
}

TEST(Error_Informe, FlagsSuppressTheWindow) {
    auto& g = prueba::Guion();
    // Either flag is enough by itself: 1 in the fourth argument here, -1 in the fifth on the next
    // call.
    Error_Informe(QStringLiteral("M"), QStringLiteral("F"), QString(), 1, 0);
    Error_Informe(QStringLiteral("M"), QStringLiteral("F"), QString(), 0, -1);
    EXPECT_TRUE(g.informes.empty());
}

TEST(Error_Informe, SendComposesAnEncodedMail) {
    auto& g = prueba::Guion();
    Ajuste_Borra(QStringLiteral("Quiloma"), QStringLiteral("Errores"), QStringLiteral("Cierra"));
    // The queued true answers the report window as sent, and that is what leads to the single
    // mailto link.
    g.envios.push_back(true);
    // The text is chosen to upset a query string: a raw & would start a new parameter and a raw #
    // would end the query. Both must survive decoding, and the line break must split the message
    // over lineas[4] and lineas[5].
    Error_Informe(QStringLiteral("Dibuja en 12 - Error nº 9: a & b #c\r\nsegunda"), QStringLiteral("Fuente"));
    ASSERT_EQ(g.urls.size(), 1);
    const QUrl url(g.urls[0]);
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    const QUrlQuery q(url);
    const QString asunto = q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
    const QString cuerpo = q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    EXPECT_EQ(asunto, QStringLiteral("Informe de error de Quiloma ") + Edicion_Texto() + QStringLiteral(" ") + Version_Texto());
    const QStringList lineas = cuerpo.split(QStringLiteral("\r\n"));
    ASSERT_GE(lineas.size(), 16);
    EXPECT_EQ(lineas[0], QStringLiteral("Hola Equipo,"));
    EXPECT_EQ(lineas[3], QStringLiteral("Fuente: "));
    EXPECT_EQ(lineas[4], QStringLiteral("Dibuja en 12 - Error nº 9: a & b #c"));
    EXPECT_EQ(lineas[5], QStringLiteral("segunda"));
    EXPECT_EQ(lineas.last(), QStringLiteral("Colaborador de Quiloma"));
    EXPECT_FALSE(g.urls[0].contains(u' '));
}

TEST(Error_Informe, GuardReportsAndCarriesOn) {
    auto& g = prueba::Guion();
    int pasos = 0;
    // The exception must not leave the guard: the body runs once, the guard returns false, and the
    // report's message joins the procedure name with the error number and description.
    bool ok = Guarda_Procedimiento(QStringLiteral("Prueba"), [&] {
        ++pasos;
        throw ErrorVB(11, Error_Descripcion(11));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(pasos, 1);
    ASSERT_EQ(g.informes.size(), 1u);
    EXPECT_EQ(g.informes[0].mensaje, QStringLiteral("Prueba - Error nº 11: División por cero"));
    EXPECT_TRUE(Guarda_Procedimiento(QStringLiteral("Otra"), [] {}));
}
