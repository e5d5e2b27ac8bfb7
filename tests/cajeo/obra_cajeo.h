// A small road work made for the boxing tests: a straight axis running north in the plan (or an
// axis of the test's own), its grade line, a two-lane typical section and cross sections every
// 20 m over a hillside whose cross fall changes along the road, so that the sides go from fill to
// cut.
#pragma once

#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "work/nuevo_trabajo.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "road/rasante_obra.h"

#include <QFile>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace qlm::prueba {

class Obra_Cajeo : public testing::Test {
public:
    void SetUp() override {
        Ajustes_Reabre();
        QFile::remove(Ajustes_Fichero());
        Nuevo_FF();
        Guion().mostrados.clear();
        Sesion.Eje_Actual = 1;
    }

    // A polyline of the active drawing through new points, of this kind.
    static int32_t Poli(const std::vector<std::array<double, 2>>& v, int32_t tipo, int32_t capa = 1) {
        if (W.NCapas < 1) Capa_Anade(QStringLiteral("0"), -1, 0, 0);
        Arreglo<int32_t> lista;
        lista.Redim(int32_t(v.size()));
        for (size_t i = 0; i < v.size(); ++i) {
            Ptos_crea_uno_NXYZC(QString(), v[i][0], v[i][1], 0, QString(), capa);
            lista[int32_t(i) + 1] = W.NPuntos;
        }
        Pol_crea_de_Ptos(int32_t(v.size()), lista, capa);
        W.Poli_Datos[W.NPol].Vertices[0] = tipo;
        return W.NPol;
    }

    // The ground across the section at `pk`: rising to the west at the start, to the east at the
    // end, with a small hump.
    static double Suelo(double pk, double x) {
        const double caida = 0.25 * std::cos(pk * M_PI / 200);
        return 101 + 0.02 * pk - caida * x + 0.4 * std::sin(x / 5 + pk / 30);
    }

    // Builds the work; `secciones` cross sections `paso` metres apart, on the straight axis or on
    // the axis through `eje` with the vertex codes `codigos` ("R=150 L=40").
    void Obra(int secciones = 11, double paso = 20, const std::vector<std::array<double, 2>>& eje = {},
              const std::vector<QString>& codigos = {}) {
        Doc.Dibujos[1].Tipo = tipos::Planta;
        const int32_t e = Poli(eje.empty() ? std::vector<std::array<double, 2>>{{0, 0}, {0, paso * (secciones - 1)}} : eje, -3001);
        for (size_t i = 0; i < codigos.size(); ++i) W.PtoCod[W.Poli_Datos[e].Vertices[int32_t(i) + 1]] = codigos[i];
        Quiloma_Haz();
        Crear(tipos::Longitudinal, Rasante_Nombre(1));
        Dibujo_Recarga(Doc.NDibujos);
        Poli({{0, 100}, {100, 103}, {paso * (secciones - 1), 102}}, Tipo_Rasante_Pol);
        Quiloma_Haz();
        Crear(tipos::Seccion, QStringLiteral("Dos carriles"));
        Dibujo_Recarga(Doc.NDibujos);
        seccion = Doc.NDibujos;
        Poli({{-10, -2}, {-6, -0.12}, {-3.5, -0.07}, {0, 0}, {3.5, -0.07}, {6, -0.12}, {10, -2}}, -500);
        Quiloma_Haz();
        for (int k = 0; k < secciones; ++k) {
            const double pk = paso * k;
            Crear(tipos::Perfil, QStringLiteral("PK ") + QString::number(pk));
            Dibujo_Recarga(Doc.NDibujos);
            std::vector<std::array<double, 2>> t;
            for (double x = -30; x <= 30.001; x += 2.5) t.push_back({x, Suelo(pk, x)});
            Poli(t, 0);
            Quiloma_Haz();
            auto& b = Doc.Dibujos[Doc.NDibujos].Perfil_Bloque;
            b.Eje = 1;
            b.Valores[0] = pk;
            b.Valores[1] = Suelo(pk, 0);
            b.Datos = {-30, pk, 0, pk, 30, pk};
        }
        Dibujo_Recarga(1);
    }

    int32_t seccion = 0;
};

} // namespace qlm::prueba
