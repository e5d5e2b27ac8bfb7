// Opening a work where nothing shows the picture (no window) makes the work's updates of the
// redraw and leaves the painting for when the picture is asked for: what it then shows is what
// opening it in a window shows, pixel for pixel, over the same view.
#include "work/fichero_obra.h"
#include "work/limpieza.h"
#include "work/ventana.h"
#include "work/vista.h"
#include "prueba_obra.h"
#include "prueba_util.h"
#include "qlm_rutas.h"

#include <QFile>
#include <QImage>

using namespace qlm;

namespace {

struct Ventana_Con_Dibujo : IVentana {
    Picture pic{1000, 700};
    Picture* Dibujo_Picture() override { return &pic; }
};

class Pintura_Aplazada : public prueba::Con_Carpeta {
protected:
    void TearDown() override { Ventana_Pon(nullptr); }

    // Opens `fichero` from a fresh session, in a window or without one.
    void abre(const QString& fichero, bool en_ventana) {
        Estado_Reiniciar();
        Ventana_Pon(en_ventana ? &ventana : nullptr);
        const QString r = ruta(QStringLiteral("obra.top"));
        QFile::remove(r);
        ASSERT_TRUE(QFile::copy(fichero, r));
        ASSERT_EQ(Fichero_Carga(r, 0), -1);
    }

    Ventana_Con_Dibujo ventana;
};

bool un_solo_color(const QImage& img) {
    const QRgb c = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != c) return false;
    return true;
}

} // namespace

// A survey whose view is fitted on opening, a small work of every record, and a road work whose
// redraw builds its linear work (so it is painted on opening even without a window).
TEST_F(Pintura_Aplazada, SinVentanaSePintaAlPedirloComoEnLaVentana) {
    const struct {
        QString fichero;
        bool aplaza;
    } casos[] = {
        {QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top"), true},
        {QStringLiteral(QLM_TEST_DATA "/minimo.top"), true},
        {QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top"), false},
    };
    for (const auto& c : casos) {
        const std::string n = c.fichero.toStdString();
        abre(c.fichero, true);
        const QImage en_ventana = Pic_Dibujo().Imagen().copy();
        const Vista_Estado vista = W.Vista_Estado;
        abre(c.fichero, false);
        EXPECT_EQ(Vista.Pic_Propia == nullptr, c.aplaza) << n;
        const QImage sin_ventana = Pic_Dibujo().Imagen();
        EXPECT_FALSE(un_solo_color(sin_ventana)) << n;
        EXPECT_TRUE(sin_ventana == en_ventana) << n;
        EXPECT_EQ(W.Vista_Estado.Escala, vista.Escala) << n;
        EXPECT_EQ(W.Vista_Estado.X0, vista.X0) << n;
        EXPECT_EQ(W.Vista_Estado.Y0, vista.Y0) << n;
        EXPECT_TRUE(prueba::Guion().mostrados.empty()) << n;
    }
}

// A clear does not paint a picture left for later, nor build one: the cleared work is what is
// asked for next.
TEST_F(Pintura_Aplazada, LimpiarNoPintaLoQueQuedabaPendiente) {
    abre(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top"), false);
    ASSERT_EQ(Vista.Pintura_Pendiente, -1);
    Borra_Todo();
    EXPECT_EQ(Vista.Pintura_Pendiente, 0);
    EXPECT_EQ(Vista.Pic_Propia, nullptr);
    EXPECT_TRUE(un_solo_color(Pic_Dibujo().Imagen()));
}
