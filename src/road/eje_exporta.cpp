// The computed axes as plain entities of the drawing, for the CAD exports: a two-point line for
// each section mark, a polyline through every station and the labels as texts.
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "road/clo_pinta.h"
#include "view/eje_ajustes.h"
#include "kernels/eje_calculo.h"
#include "view/eje_estado.h"
#include "road/eje_ordenes.h"
#include "work/en3d_estado.h"
#include "work/vista.h"

namespace qlm {

namespace {

void exporta_eje(const Eje_Resultado& r, double I) {
    const auto& t = r.Estaciones;
    W.Ver_Flags.Textos_Ver() = 1;
    for (int32_t j = 1; j <= t.N; ++j) {
        const Estacion_Eje& e = t.Fila[j];
        if (!(PK_Es_Multiplo(e.PK, I) || j == 1 || j == t.N)) continue;
        Punto_crea(QString(), e.X_Izq, e.Y_Izq, 0, QString(), 0);
        Punto_crea(QString(), e.X_Dcha, e.Y_Dcha, 0, QString(), 0);
        Pol_crea_2_Vertices(W.NPuntos - 1, W.NPuntos, W.NCapas);
    }
    Arreglo<int32_t> lista;
    lista.Redim(t.N);
    for (int32_t j = 1; j <= t.N; ++j) {
        const Estacion_Eje& e = t.Fila[j];
        Punto_crea(QString(), e.X, e.Y, e.Z, QString(), 0);
        lista[j] = W.NPuntos;
    }
    if (t.N >= 2) Crea_Pol_Capa(t.N, lista);
    const auto& l = r.Etiquetas;
    W.Texto_Datos.Redim_Preserve(W.NTex + l.N);
    for (int32_t k = 1; k <= l.N; ++k) {
        const Etiqueta_Eje& e = l.Fila[k];
        Texto_Datos& x = W.Texto_Datos[W.NTex + k];
        x = Texto_Datos{};
        x.Texto = e.Texto;
        x.Capa = int16_t(W.NCapas);
        x.X = e.X;
        x.Y = e.Y;
        x.X3 = e.X0;
        x.Y3 = e.Y0;
        x.Orientacion = e.Orientacion;
        x.Altura = e.Altura;
        x.Color = e.Color;
        x.Estilo = QString::number(e.Tipo);
    }
    W.NTex += l.N;
}

} // namespace

void Clo_Dib_Genera() {
    try {
        if (W.NPol == 0) return;
        Clo_Propiedades_Taludes();
        Picture& pic = Pic_Dibujo();
        pic.DrawMode = Picture::Modo_Copia;
        pic.DrawWidth = 1;
        if (En3D_Estado.Activa == -1) return;
        if (Sesion.Eje_Actual == 0) Sesion.Eje_Actual = 1;
        const int32_t n = W.NPol;
        for (int32_t i = 1; i <= n; ++i) {
            const Poli_Datos& p = W.Poli_Datos[i];
            const int32_t k = p.Vertices[0];
            if (k != -(3000 + Sesion.Eje_Actual) && k != -3200) continue;
            if (p.Capa < 1 || p.Capa > W.NCapas || W.Capa_Datos[p.Capa].Activa != -1) continue;
            // Computed aside: the axis the work computed last (the one the sections, the
            // superelevation and the listings read) and its copy stay as they were.
            if (const auto r = Eje_Calcula_Aparte(i)) exporta_eje(*r, Eje_Estado.Eje_Ajustes.Intervalo);
        }
    } catch (const ErrorVB& e) {
        MsgBox(Error_Mensaje(QStringLiteral("Clo_Dib_Genera"), e.numero, e.descripcion), msg::Ok | msg::Critico);
    }
}

} // namespace qlm
