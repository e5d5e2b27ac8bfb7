// Helpers of the LandXML tests: a file through command 1424 with the messages it shows, and the
// axes of the drawing measured against the file's alignments.
#pragma once

#include "commands/despachador.h"
#include "core/estado.h"
#include "exchange/landxml.h"
#include "formatos/formatos_prueba.h"
#include "kernels/eje_calculo.h"
#include "platform/dialogos.h"
#include "prueba_util.h"
#include "puntos/dibujo_prueba.h"
#include "road/clo_pinta.h"
#include "road/eje_alineacion.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <vector>

namespace qlm::prueba {

struct Eje_Importado {
    QString Nombre;
    double PK_Inicio = 0;
    Eje_Resultado Calculo;
    std::vector<QString> Codigos;          // of the vertices after the first
};

// The axes of the active drawing (kind -3200) as the program computes them, by name.
inline std::map<QString, Eje_Importado> ejes_del_dibujo() {
    std::map<QString, Eje_Importado> r;
    for (int32_t i = 1; i <= W.NPol; ++i) {
        const Poli_Datos& p = W.Poli_Datos[i];
        if (p.Vertices[0] != -3200) continue;
        Eje_Entrada e;
        EXPECT_TRUE(Eje_Entrada_Poli(i, -1, Eje_Contexto_Vigente(), e));
        Eje_Importado x;
        x.Nombre = W.PtoNum[p.Vertices[1]];
        x.PK_Inicio = e.Ajustes.PK_Origen;
        x.Calculo = Eje_Calcula(e);
        for (size_t k = 1; k < e.Vertices.size(); ++k) x.Codigos.push_back(e.Vertices[k].Codigo);
        r[x.Nombre] = std::move(x);
    }
    return r;
}

inline QStringList importa(const QString& ruta) {
    if (Doc.NDibujos == 0) Dibujo_Puntos({});
    Guion().ficheros.push_back(ruta);
    const qsizetype antes = Guion().Textos().size();
    Ejecuta_Orden(QStringLiteral("1424"));
    return Guion().Textos().mid(antes);
}

// Every alignment of the file is an axis of the drawing, named and started as in the file, that
// lies within `tolerancia` of the file's elements; returns the largest deviation.
inline double comprueba_ejes(const QString& ruta, double tolerancia = 0.001) {
    const LandXML_Lectura l = LandXML_Lee(Lee_Fichero(ruta));
    EXPECT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
    const auto ejes = ejes_del_dibujo();
    EXPECT_EQ(ejes.size(), l.Alineaciones.size()) << ruta.toStdString();
    double peor = 0;
    for (const LandXML_Alineacion& a : l.Alineaciones) {
        const auto it = ejes.find(a.Nombre);
        if (it == ejes.end()) {
            ADD_FAILURE() << "no axis for " << a.Nombre.toStdString();
            continue;
        }
        EXPECT_NEAR(it->second.PK_Inicio, a.PK_Inicio, 1e-6) << a.Nombre.toStdString();
        EXPECT_NEAR(it->second.Calculo.Estaciones.Fila[1].PK, a.PK_Inicio, 1e-6) << a.Nombre.toStdString();
        EXPECT_TRUE(it->second.Calculo.Avisos.empty()) << a.Nombre.toStdString();
        const double d = Alineacion_Desviacion(a, it->second.Calculo);
        EXPECT_LE(d, tolerancia) << a.Nombre.toStdString();
        peor = std::max(peor, d);
    }
    return peor;
}

} // namespace qlm::prueba
