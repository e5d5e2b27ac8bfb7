// A new work with an empty settings store, and axis polylines made from coordinates and codes.
#pragma once

#include "work/constructores.h"
#include "core/estado.h"
#include "work/nuevo_trabajo.h"
#include "platform/ajustes.h"
#include "prueba_util.h"

#include <QFile>
#include <QString>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace qlm::prueba {

class Obra_Eje : public testing::Test {
protected:
    void SetUp() override {
        Ajustes_Reabre();
        QFile::remove(Ajustes_Fichero());
        Nuevo_FF();
        Guion().mostrados.clear();
    }

    // A polyline of the active drawing through new points with these codes, of this kind.
    static int32_t Poli(const std::vector<std::array<double, 2>>& v, const std::vector<QString>& codigos = {},
                        int32_t tipo = -3001) {
        Arreglo<int32_t> lista;
        lista.Redim(int32_t(v.size()));
        for (size_t i = 0; i < v.size(); ++i) {
            Ptos_crea_uno_NXYZC(QString(), v[i][0], v[i][1], 0, i < codigos.size() ? codigos[i] : QString(), 1);
            lista[int32_t(i) + 1] = W.NPuntos;
        }
        Pol_crea_de_Ptos(int32_t(v.size()), lista, 1);
        W.Poli_Datos[W.NPol].Vertices[0] = tipo;
        return W.NPol;
    }
};

} // namespace qlm::prueba
