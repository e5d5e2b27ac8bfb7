// Tests that drive the real main window on the example survey: loaded from a first-run settings
// store, shown at 1200 x 800, the hover panel held back (it comes after 400 ms of real time, and on
// a busy machine a step may take that long and show it over part of the picture), and the example
// work of 54 points opened through its command.
#pragma once

#include "ajustes_limpios.h"
#include "qlm_rutas.h"
#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "shell/f_qlm.h"

#include <QCoreApplication>
#include <QString>

class Ventana_Ejemplo : public Ajustes_Limpios {
protected:
    void SetUp() override {
        Ajustes_Limpios::SetUp();
        ASSERT_TRUE(f.Form_Load());
        f.timerInf->setInterval(24 * 3600 * 1000);
        f.resize(1200, 800);
        f.show();
        QCoreApplication::processEvents();
        qlm::prueba::Guion().obras.push_back(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top"));
        qlm::Ejecuta_Orden(QString(qlm::Cod::Ejemplos));
        QCoreApplication::processEvents();
        ASSERT_EQ(qlm::W.NPuntos, 54);
    }

    qlm::F_qlm f;
};
