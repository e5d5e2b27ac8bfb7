// Tests that drive the real main window on a shipped example: loaded from a first-run settings
// store, shown at 1200 x 800, the hover panel held back (it comes after 400 ms of real time, and on
// a busy machine a step may take that long and show it over part of the picture), and the example
// opened through its command (Ventana_Ejemplo: the survey of 54 points).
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

// The window loaded and shown as above; Abre opens a shipped example through its command.
class Ventana_Con_Ejemplo : public Ajustes_Limpios {
protected:
    void SetUp() override {
        Ajustes_Limpios::SetUp();
        ASSERT_TRUE(f.Form_Load());
        f.timerInf->setInterval(24 * 3600 * 1000);
        f.resize(1200, 800);
        f.show();
        QCoreApplication::processEvents();
    }

    // `nombre`, a file of the examples folder.
    void Abre(const QString& nombre) {
        qlm::prueba::Guion().obras.push_back(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/") + nombre);
        qlm::Ejecuta_Orden(QString(qlm::Cod::Ejemplos));
        QCoreApplication::processEvents();
    }

    qlm::F_qlm f;
};

class Ventana_Ejemplo : public Ventana_Con_Ejemplo {
protected:
    void SetUp() override {
        Ventana_Con_Ejemplo::SetUp();
        Abre(QStringLiteral("Levantamiento.top"));
        ASSERT_EQ(qlm::W.NPuntos, 54);
    }
};
