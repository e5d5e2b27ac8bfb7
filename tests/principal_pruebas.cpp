// Entry point shared by every test executable: a QApplication without a display, settings in a
// temporary folder, scripted dialogs, and a fresh work before each test.
#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/fuentes.h"
#include "app/servicios.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Reinicio_Por_Prueba : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        qlm::Estado_Reiniciar();
        qlm::Dialogos_Guion_Instala();
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir config;
    qputenv("QUILOMA_CONFIG_DIR", config.path().toUtf8());
    qputenv("QUILOMA_DATA_DIR", config.path().toUtf8());
    qlm::Ajustes_Reabre();
    qlm::Servicios_Conecta();
    QApplication app(argc, argv);
    // Widgets size themselves to their captions in the window font. The machine's default font is
    // whatever its font packages make of "Sans Serif", so the tests take the table's family at the
    // size the desktop would give, and a button is as wide on every machine.
    QFont ventana = qlm::Fuente_Qt(QString());
    ventana.setPointSize(9);
    QApplication::setFont(ventana);
    // A text caret that blinks would change the picture between two grabs of a test that
    // compares them (the coordinate box's caret lies at the drawing's lower edge); it stays on.
    QApplication::setCursorFlashTime(0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Reinicio_Por_Prueba);
    const int r = RUN_ALL_TESTS();
    // What the last test held (files, locks) goes before its temporary folder.
    qlm::Estado_Reiniciar();
    return r;
}
