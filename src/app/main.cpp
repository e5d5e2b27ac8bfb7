// Quiloma: topographic surveying and civil-engineering design.
#include "core/error_vb.h"
#include "platform/cede.h"
#include "platform/memoria.h"
#include "shell/arranque.h"
#include "shell/componentes.h"
#include "app/servicios.h"
#include "shell/f_qlm.h"
#include "model/shell_estado.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char** argv) {
    qlm::Memoria_Inicia();
    qlm::Servicios_Conecta();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiloma"));
    QApplication::setApplicationVersion(qlm::Version_Numeros());
    qlm::Shell.Linea_Ordenes = qlm::Linea_Ordenes_De(QApplication::arguments());
    // A large work named on the command line is read while the splash and the window are built.
    qlm::Obra_Adelantada_Empieza(qlm::Shell.Linea_Ordenes);

    int salida = 0;
    bool cargado = false;
    qlm::Acerca_De_Form splash;
    std::unique_ptr<qlm::F_qlm> ventana;
    qlm::Guarda_Procedimiento(QStringLiteral("Main "), [&] {
        const QString version = qlm::Version_Numeros();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        splash.Abre(version);
        qlm::Shell.Presentacion_Fin = [&splash] { splash.Fin(); };
        ventana = std::make_unique<qlm::F_qlm>();
        cargado = ventana->Form_Load();
        while (qlm::Shell.Formulario_Cargado != -1 && qlm::Shell.Terminar != -1 && cargado) qlm::Cede_Ya();
        splash.Fin();
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        splash.Cierra();
        qlm::Shell.Presentacion_Fin = nullptr;
    });
    // A missing program file ends the program before its window is used.
    if (!ventana || qlm::Shell.Terminar == -1) return 1;
    // A start-up that stopped half-way (it was reported) still gives the user a window to close.
    if (!cargado && !ventana->isVisible()) ventana->show();
    // The session ending asks the save question without Cancel.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, ventana.get(), [&](QSessionManager&) {
        if (!ventana->Form_QueryUnload(2)) QApplication::quit();
    });
    salida = app.exec();
    ventana.reset();
    return salida;
}
