/*
 * Checks what the main window shows while a long command runs. One test opens a process by hand
 * and reads the drawing area, progress bar and first status label inside and after its scope. The
 * other counts the pixels of each menu tab's name in the free window, then again from the yield
 * hook while two commands run, and compares them. The hook is global, so both tests clear it.
 */
#include "ventana_abierta.h"

#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "shell/menu_control.h"
#include "work/constructores.h"
#include "work/proceso.h"

#include <QImage>
#include <algorithm>
#include <QLabel>
#include <QProgressBar>
#include <cmath>
#include <gtest/gtest.h>

using namespace qlm;

TEST(F_qlm, LongProcessLocksTheWindowAndShowsProgress) {
    F_qlm f;
    f.show();
    Cede_Gancho_Pon([] {});
    {
        // The window stays locked as long as this object lives; the checks after the closing brace
        // rely on its destructor.
        Proceso_En_Curso p(QStringLiteral("Triangulando"));
        EXPECT_FALSE(f.draw->isEnabled());
        ASSERT_NE(f.ProgressBar1, nullptr);
        EXPECT_TRUE(f.ProgressBar1->isVisible());
        EXPECT_EQ(f.LabXYZ[0]->text(), QStringLiteral("Triangulando"));
        int16_t partes = 20;
        // Asking for 20 parts gives the bar a maximum of 21.
        Progreso_Paso(100, partes, 0);
        Barra_Progreso_Valor(7);
        EXPECT_EQ(f.ProgressBar1->maximum(), 21);
        EXPECT_EQ(f.ProgressBar1->value(), 7);
    }
    EXPECT_TRUE(f.draw->isEnabled());
    EXPECT_FALSE(f.ProgressBar1->isVisible());
    EXPECT_EQ(f.LabXYZ[0]->text(), QString());
    Cede_Gancho_Pon(nullptr);
}

namespace {

// Pixels of each tab in view that stand out from the tab's face: its name as it is painted (-1
// for a tab scrolled out of view).
std::vector<int> tinta_de_pestanas(Menu01& m) {
    const QImage img = m.grab().toImage();
    std::vector<int> tinta;
    for (int t = 1; t <= m.Pestanas(); ++t) {
        if (m.Pestana_Rect(t).isEmpty()) {
            tinta.push_back(-1);
            continue;
        }
        // The inset leaves the tab's border out, so the top left pixel can stand for the face
        // colour.
        const QRect r = m.Pestana_Rect(t).adjusted(2, 2, -3, -3);
        const QColor cara = img.pixelColor(r.topLeft());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // The channel that differs most decides: from a face of 240, a pixel at 200 is not
                // counted and one at 199 is.
                n += std::max({std::abs(c.red() - cara.red()), std::abs(c.green() - cara.green()),
                               std::abs(c.blue() - cara.blue())}) > 40;
            }
        tinta.push_back(n);
    }
    return tinta;
}

class Proceso_Ventana : public Ventana_Abierta {};

} // namespace

// The tabs keep their names while a long command holds the window: the model and the contours
// computed from the menu, the tabs grabbed at the commands' yields.
TEST_F(Proceso_Ventana, LasPestanasSiguenNombradasDuranteUnProceso) {
    Dialogos_Guion_Instala();
    // A cone of 36 points, about 97.2 high at the four inner ones and 85.9 at the corners, gives
    // the contours slopes to cross.
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i)
            Punto_crea(QString(), 20 + i * 30.0, 20 + j * 30.0, 100 - 4 * std::hypot(i - 2.5, j - 2.5), QString(), 1);
    Menu01& m = *f.Menu011;
    ASSERT_GT(m.Pestanas(), 3);
    const std::vector<int> libre = tinta_de_pestanas(m);
    std::vector<std::vector<int>> durante;
    Cede_Gancho_Pon([&] {
        if (Sesion.Proceso_Ocupado == -1 && !m.Habilitada()) durante.push_back(tinta_de_pestanas(m));
    });
    Ejecuta_Orden(QLatin1String(Cod::Calcular_MDT));
    const bool modelo = W.NTri >= 1;
    // Samples beyond this count come from the contours' command.
    const size_t en_modelo = durante.size();
    Ejecuta_Orden(QLatin1String(Cod::Calcular_curvado));
    // The hook holds references to locals, so it goes before any ASSERT below can return.
    Cede_Gancho_Pon(nullptr);
    ASSERT_TRUE(modelo);
    EXPECT_GT(W.Curvado_Datos.NCurvas, 0);
    ASSERT_GT(en_modelo, 0u) << "the model's command yielded while it held the window";
    ASSERT_GT(durante.size(), en_modelo) << "so did the contours'";
    ASSERT_GT(std::count_if(libre.begin(), libre.end(), [](int n) { return n > 10; }), 3);
    for (size_t t = 0; t < libre.size(); ++t) ASSERT_TRUE(libre[t] == -1 || libre[t] > 10) << "tab " << t + 1;
    // A tab with 40 pixels when free fails at 20 and passes at 21; one that scrolled away counts
    // -1 and fails too.
    for (size_t k = 0; k < durante.size(); ++k)
        for (size_t t = 0; t < libre.size(); ++t)
            if (libre[t] > 0 && durante[k][t] <= libre[t] / 2) {
                ADD_FAILURE() << "yield " << k << ": tab " << t + 1 << " has " << durante[k][t] << " pixels of its name, "
                              << libre[t] << " when free";
                break;
            }
}
