// The block library and the sheet format shipped under resources/ are the works their builders
// make (QLM_RESCRIBE_RECURSOS=1 writes them again from the builders).
#include "core/fichero_top.h"
#include "qlm_rutas.h"
#include "recursos_bloques.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <gtest/gtest.h>

using namespace qlm;

TEST(Recursos, BibliotecaDeBloquesYFormatos) {
    const bool rescribe = qEnvironmentVariableIsSet("QLM_RESCRIBE_RECURSOS");
    for (const auto& [ruta, construye] : recursos::Recursos()) {
        const QString fichero = QStringLiteral(QLM_RESOURCES_DIR "/") + ruta;
        const Documento doc = construye();
        QByteArray bytes;
        QString error;
        ASSERT_TRUE(Top_Escribe(doc, bytes, error)) << error.toStdString();
        if (rescribe) {
            QDir().mkpath(QFileInfo(fichero).path());
            ASSERT_TRUE(Top_Fichero_Escribe(fichero, bytes, error)) << error.toStdString();
        }
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fichero.toStdString();
        EXPECT_EQ(f.readAll(), bytes) << ruta.toStdString() << " differs from its builder";
        const Top_Lectura l = Top_Fichero_Lee(fichero);
        ASSERT_TRUE(l.ok);
        EXPECT_EQ(l.documento.Dibujos[1].Tipo, tipos::Bloque);
    }
    // A format holds the title-block slots.
    EXPECT_GE(recursos::Formato_A3().Dibujos[1].Textos.NTex, 36);
}
