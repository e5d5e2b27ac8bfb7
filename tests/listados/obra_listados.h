// A small road work for the listing tests: a plan with the axis polyline, cross profiles of two
// axes with their stored values and terrain lines, a typical section with a material layer and
// the grade line in its longitudinal drawing.
#pragma once

#include "work/fichero_estado.h"
#include "core/numeros_texto.h"
#include "model/arbol_ordenes.h"
#include "model/arbol_trabajo.h"
#include "qlm_rutas.h"
#include "road/listados_obra.h"
#include "salida/salida_prueba.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace qlm::prueba {

inline const QString Ejemplo_Obra = QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top");

// The document drawings of the work named `nombre`.
inline std::vector<int32_t> documentos(const QString& nombre) {
    std::vector<int32_t> r;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Tipo == tipos::Otros && Doc.Dibujos[i].Nombre == nombre) r.push_back(i);
    return r;
}

// The drawing `nombre` clicked in the work tree.
inline void clic(const QString& nombre) {
    for (const Arbol_Nodo& n : Arbol_Estado.Modelo.Nodos)
        if (!n.Padre.isEmpty() && n.Texto == nombre) return TreeView1_NodeClick(n.Clave);
    ADD_FAILURE() << "no drawing " << nombre.toStdString() << " in the work tree";
}

// A listing run as from the menu, kept as the document `documento`: its text.
inline QString listado_obra(void (*orden)(int16_t), const QString& documento) {
    Salida_Responde();
    orden(0);
    const auto d = documentos(documento);
    return d.size() == 1 ? Doc.Dibujos[d[0]].Dibujo_Opciones : QString();
}

// The earthwork listing of axis 1 as the command keeps it.
inline QString volumenes_ejemplo() { return listado_obra(Listado_volumenes, QStringLiteral("Volúmenes de Tierra - Eje 1")); }

// Appends a drawing whose content `contenido` builds in the working arrays; the active drawing
// stays as it was. Returns its index.
inline int32_t Obra_Dibujo(const QString& tipo, const QString& nombre, const std::function<void()>& contenido) {
    Quiloma_Haz();
    const Trabajo guardado = W;
    W = Trabajo{};
    Puntos_Redim_Preserve(0);
    W.Texto_Datos.Redim(0);
    Capa_Anade(QStringLiteral("0"), -1, RGB(255, 255, 255), 0);
    contenido();
    Dibujo d = Mete();
    d.Tipo = tipo;
    d.Nombre = nombre;
    W = guardado;
    Doc.NDibujos += 1;
    Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
    Doc.Dibujos[Doc.NDibujos] = d;
    return Doc.NDibujos;
}

// A polyline of the working arrays of kind `tipo` through new points named and coded.
inline void Obra_Poli(int32_t tipo, std::initializer_list<std::pair<double, double>> xy, const QStringList& nombres = {},
                      const QStringList& codigos = {}) {
    Salida_Poli(xy);
    auto& p = W.Poli_Datos[W.NPol];
    p.Vertices[0] = tipo;
    for (int32_t i = 1; i <= p.NVertices; ++i) {
        if (i <= nombres.size()) W.PtoNum[p.Vertices[i]] = nombres[i - 1];
        if (i <= codigos.size()) W.PtoCod[p.Vertices[i]] = codigos[i - 1];
    }
}

// A cross profile of axis `eje` at chainage `pk`: terrain and grade elevations, fill and cut
// areas, the axis point, and a terrain line of three vertices.
inline int32_t Obra_Perfil(int32_t eje, double pk, double zt, double zr, double terr, double desm, double x = 0, double y = 0) {
    const int32_t k = Obra_Dibujo(tipos::Perfil, QStringLiteral("PK") + Formato_PK(pk), [&] {
        Salida_Poli({{-10, zt - 1}, {0, zt}, {10, zt + 1}});
    });
    Perfil_Bloque& b = Doc.Dibujos[k].Perfil_Bloque;
    b.Eje = eje;
    b.Valores[0] = pk, b.Valores[1] = zt, b.Valores[2] = zr, b.Valores[3] = terr, b.Valores[4] = desm;
    b.Datos[2] = x, b.Datos[3] = y;
    return k;
}

// The road: plan with axis 1, three profiles of axis 1 (0, 20, 40) and one of axis 2, the grade
// line and a typical section.
inline void Obra_Carretera() {
    Salida_Obra_Nueva();
    Obra_Poli(-3001, {{0, 0}, {100, 0}, {200, 50}}, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
              {QString(), QStringLiteral("R=250 L=60"), QString()});
    Quiloma_Haz();
    Obra_Perfil(1, 0, 100, 101, 0, 10.004, 500, 600);
    Obra_Perfil(2, 10, 90, 90, 5, 5);
    Obra_Perfil(1, 20, 102.2344, 101, 0, 13.996, 520, 600);
    Obra_Perfil(1, 40, 99, 100, 4, 0, 540, 600);
    Obra_Dibujo(tipos::Longitudinal, QStringLiteral("Rasante Eje 1"), [] {
        Obra_Poli(-400, {{0, 101}, {20, 101}, {40, 100}}, {}, {QString(), QStringLiteral("KV=2500"), QString()});
    });
    Obra_Dibujo(tipos::Seccion, QStringLiteral("Sección 1"), [] {
        Obra_Poli(-500, {{-6, -2}, {-4, 0}, {4, 0}, {6, -3}});
    });
    Sesion.Eje_Actual = 1;
    Fichero_Estado.Titulo = QStringLiteral("Quiloma 2021: /obras/Carretera.top");
}

// The road as a boxing leaves it: the sections of axis 1 fitted and their topsoil measured, each
// at the grade elevation its grade line gives, which has no vertical curve.
inline void Obra_Carretera_Cubicada() {
    Obra_Carretera();
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
        Dibujo& d = Doc.Dibujos[i];
        if (d.Tipo == tipos::Perfil && d.Perfil_Bloque.Eje == 1) d.Perfil_Bloque.Marca = QStringLiteral("1.25");
        if (d.Tipo == tipos::Longitudinal)
            for (int32_t k = 1; k <= d.Puntos.NPuntos; ++k) d.Puntos.PtoCod[k].clear();
    }
}

} // namespace qlm::prueba
