// A plan work for the text, dimension and block tests: one drawing in a fixed view where pixel
// (x, 1000 - y) is world (x, y), the point snap on, and shorthands for texts and answers.
#pragma once

#include "commands/arnes.h"
#include "view/sel_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "prueba_util.h"

#include <QFile>
#include <initializer_list>
#include <map>
#include <utility>

namespace qlm::prueba {

// A fresh work and an empty settings store.
inline void Obra_Textos() {
    Estado_Reiniciar();
    Ajustes_Reabre();   // what an earlier test left pending is written first
    QFile::remove(Ajustes_Fichero());
    Obra_Un_Dibujo();
    Vista_Fija();
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    Captura.Cercano_Activo = -1;
}

// A plain text of height h at (x, y) reading along `orientacion`.
inline int32_t Texto(const QString& t, double x, double y, double h = 1, double orientacion = 0) {
    Crea_Texto(t, x, y, orientacion, h, QString(), 0, 0);
    return W.NTex;
}

// A polyline on the current layer through new points at the given positions; a last position
// equal to the first closes it on the first point.
inline int32_t Poli(std::initializer_list<std::pair<double, double>> xy) {
    Arreglo<int32_t> v;
    v.Redim(int32_t(xy.size()));
    int32_t k = 0, primero = 0;
    for (auto [x, y] : xy) {
        ++k;
        if (k > 1 && k == int32_t(xy.size()) && primero > 0 && x == W.PtoX[primero] && y == W.PtoY[primero]) {
            v[k] = primero;
            break;
        }
        Punto_crea(QString(), x, y, 0, QString(), 0);
        v[k] = W.NPuntos;
        if (k == 1) primero = W.NPuntos;
    }
    Crea_Pol_Capa(int32_t(xy.size()), v);
    return W.NPol;
}

// The pointer moved over a world point.
inline void Mueve(double x, double y) { Raton_Mueve(0, 0, Pantalla_X(x), Pantalla_Y(y)); }

// The texts of the drawing in order.
inline QStringList Textos_Dibujo() {
    QStringList r;
    for (int32_t i = 1; i <= W.NTex; ++i) r << W.Texto_Datos[i].Texto;
    return r;
}

// Accepts the next property dialog with these fields changed.
inline void Responde(std::map<int, QString> valores) { Guion().propiedades.push_back({false, std::move(valores)}); }
inline void Cancela() { Guion().propiedades.push_back({true, {}}); }

inline QString Ajuste(const char* seccion, const char* clave) {
    return Ajuste_Lee(QStringLiteral("Quiloma"), QString::fromUtf8(seccion), QString::fromUtf8(clave), QStringLiteral("?"));
}

} // namespace qlm::prueba
