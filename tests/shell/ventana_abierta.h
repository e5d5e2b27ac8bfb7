// Tests that drive the real main window: it is loaded from a first-run settings store, shown at
// 1000 x 800, and given a known view of 0.1 m per pixel with the picture's bottom-left corner at
// the world origin.
#pragma once

#include "core/estado.h"
#include "shell/ajustes_limpios.h"
#include "shell/f_qlm.h"

#include <QCoreApplication>

class Ventana_Abierta : public Ajustes_Limpios {
protected:
    void SetUp() override {
        Ajustes_Limpios::SetUp();
        ASSERT_TRUE(f.Form_Load());
        f.resize(1000, 800);
        f.show();
        QCoreApplication::processEvents();
        Vista_Conocida();
    }

    static void Vista_Conocida() {
        auto& v = qlm::W.Vista_Estado;
        v.Escala = 0.1, v.X0 = 0, v.Y0 = 0, v.K = 1;
    }

    qlm::F_qlm f;
};
