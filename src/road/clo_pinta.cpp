/*
 * Finds axis polylines, computes them and draws them. Clo_Pinta builds an Eje_Entrada from the
 * polyline, gets its result from the cache through calcula, copies it into the tables of
 * Eje_Estado and draws it; Eje_Calcula_Aparte follows the same path but just returns the result.
 * Both load the settings before building the input. The other functions are lookups by polyline
 * kind or drawing name, several of them against Sesion.Eje_Actual.
 */
#include "road/clo_pinta.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "kernels/eje_calculo.h"
#include "view/eje_ajustes.h"
#include "view/eje_cache.h"
#include "view/eje_estado.h"
#include "road/cajeo_ajustes.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/pinta_eje.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

namespace {

// A layer number outside the layer table counts as off instead of being used as an index.
bool capa_encendida(const Poli_Datos& p) {
    return p.Capa >= 1 && p.Capa <= std::min<int32_t>(W.NCapas, W.Capa_Datos.Limite_Superior()) &&
           W.Capa_Datos[p.Capa].Activa == -1;
}

int32_t tipo_de(const Poli_Datos& p) { return p.Vertices.Limite_Superior() >= 0 ? p.Vertices.Datos()[0] : 0; }

void coordenadas(int32_t q, double& x, double& y, double& z) {
    x = W.PtoX[q];
    y = W.PtoY[q];
    z = W.PtoZ[q];
}

// The computation of the input, kept for the painters; its errors are reported the first time.
std::shared_ptr<const Eje_Resultado> calcula(const Eje_Entrada& e) {
    // kept must stay a reference: Informado is set in the cache entry itself, and before the loop,
    // so a call for the same input made meanwhile finds the errors already reported.
    Eje_Cache_Entrada& kept = Eje_Cache_Calcula(e);
    if (!kept.Informado) {
        kept.Informado = true;
        for (const QString& m : kept.Resultado->Errores) Error_Informe(m, QStringLiteral("Quiloma"));
    }
    return kept.Resultado;
}

QString nombre_dibujo(int32_t d) {
    if (d < 0 || d > Doc.Dibujos.Limite_Superior()) Lanza_Subindice();
    return Doc.Dibujos.Datos()[size_t(d)].Nombre;
}

} // namespace

int16_t Eje_Poli_Busca(int32_t& indice, int32_t tipo) {
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i) {
        const Poli_Datos& p = W.Poli_Datos.Datos()[size_t(i)];
        if (capa_encendida(p) && tipo_de(p) == tipo) {
            indice = i;
            return 1;
        }
    }
    return 0;
}

void Clo_Pinta(int32_t indice, int16_t Completo) {
    int16_t resaltar = 0;
    Clo_Pinta(indice, Completo, resaltar);
}

void Clo_Pinta(int32_t indice, int16_t Completo, int16_t& Resaltar, double Sonda_X, double Sonda_Y) {
    Guarda_Procedimiento(QStringLiteral("Clo_Pinta"), [&] {
        if (W.NPol == 0 || indice < 1 || indice > std::min(W.NPol, W.Poli_Datos.Limite_Superior())) return;
        if (Sesion.Eje_Actual == 0) Sesion.Eje_Actual = 1;
        if (!Es_Eje_Calculable(tipo_de(W.Poli_Datos[indice]))) return;
        Clo_Propiedades_Taludes();
        Eje_Entrada e;
        if (!Eje_Entrada_Poli(indice, Completo, Eje_Contexto_Cargado(), e)) return;
        auto& st = Eje_Estado;
        // A displayed axis in plan keeps its display widths until the next load.
        st.Eje_Ajustes.Ancho_Izq = e.Ajustes.Ancho_Izq;
        st.Eje_Ajustes.Ancho_Drc = e.Ajustes.Ancho_Drc;
        const int32_t nv = int32_t(e.Vertices.size());
        // Only a full computation renews the copy. If a plain repaint did it, the next
        // regeneration would compare the edited axis with itself and miss the edit.
        if (Completo == -1) {
            Eje_Copia_Datos& c = st.Eje_Copia;
            c.N = nv;
            c.X.Redim(nv);
            c.Y.Redim(nv);
            c.Z.Redim(nv);
            c.Codigos.Redim(nv);
            for (int32_t i = 1; i <= nv; ++i) {
                // The input counts vertices from 0 and the copy from 1: the first vertex goes to
                // X[1], and slot 0 is left for the mark Clo_CREAR keeps there.
                const int32_t q = e.Vertices[size_t(i - 1)].Punto;
                coordenadas(q, c.X[i], c.Y[i], c.Z[i]);
                c.Codigos[i] = W.PtoCod[q];
            }
        }
        W.Poli_Datos[indice].Color = RGB(128, 128, 128);
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Calculando Eje") + QString::number(Sesion.Eje_Actual));

        // The shared pointer keeps the result alive until the drawing ends, whatever happens to
        // the cache entry.
        const std::shared_ptr<const Eje_Resultado> r = calcula(e);
        st.Tabla_Estaciones = r->Estaciones;
        st.Tabla_Elementos = r->Elementos;
        st.Tabla_Etiquetas = r->Etiquetas;
        st.Estaciones_Rotuladas = r->Rotuladas;
        st.PK_Final = r->PK_Final;
        st.Eje_NVertices = nv;
        st.Eje_Calculando = 0;

        // The axis's length travels with the first vertex's point (the window's list of axes and the
        // hover information show it).
        W.PtoTxt[e.Vertices.front().Punto] = Formato_Num(Eje_Longitud(r->Estaciones, r->PK_Final), 3);

        if (Sonda_X != 0 || Sonda_Y != 0) {
            // Pixels become drawing units through the view scale: at 0.2 units per pixel the
            // radius is 1 unit. Resaltar is only ever raised here, so a -1 from the caller stands
            // even with no station near.
            const double radio = 5 * W.Vista_Estado.Escala;
            const auto f = r->Estaciones.Fila.Datos();
            for (int32_t i = 2; i <= r->Estaciones.N; ++i)
                if (std::hypot(f[size_t(i)].X - Sonda_X, f[size_t(i)].Y - Sonda_Y) < radio) {
                    Resaltar = -1;
                    break;
                }
        }
        if (En3D_Estado.Activa != -1) {
            Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Dibujando Eje") + QString::number(Sesion.Eje_Actual));
            Eje_Dibuja(Pic_Dibujo(), e, *r, Resaltar == -1);
        }
        // The slopes of the typical sections follow the settings just loaded.
        int16_t solo_carga = -1, nada = 0;
        Taludes_Propiedades(solo_carga, nada);
        Ventana().Etiqueta_XYZ_Pon(0, QString());
    });
}

// Writes none of the axis tables itself. The result is shared with the cache and const, so the
// caller may keep it but not alter it.
std::shared_ptr<const Eje_Resultado> Eje_Calcula_Aparte(int32_t indice) {
    Clo_Propiedades_Taludes();
    Eje_Entrada e;
    if (!Eje_Entrada_Poli(indice, 0, Eje_Contexto_Cargado(), e)) return nullptr;
    return calcula(e);
}

// Not a pure lookup: a drawing still called "Rasante Obra Lineal" is first renamed for the current
// axis, so with axis 2 it becomes "Rasante Eje 2" and the answer is -1.
int16_t Clo_Rasante_Nombre(int32_t dibujo) {
    const QString actual = QStringLiteral("Rasante Eje ") + QString::number(Sesion.Eje_Actual);
    if (nombre_dibujo(dibujo) == QLatin1String("Rasante Obra Lineal")) Doc.Dibujos[dibujo].Nombre = actual;
    return nombre_dibujo(dibujo) == actual ? -1 : 0;
}

int16_t Clo_Pol_Es_Eje(int32_t poli) {
    if (Sesion.Eje_Actual == 0) Sesion.Eje_Actual = 1;
    if (poli < 0 || poli > W.Poli_Datos.Limite_Superior()) Lanza_Subindice();
    return tipo_de(W.Poli_Datos.Datos()[size_t(poli)]) == -(3000 + Sesion.Eje_Actual) ? -1 : 0;
}

// Trailing spaces are ignored, so "Replanteo Eje 2  " matches axis 2. Names under nine characters
// are too short to match and leave early.
int16_t Clo_Dib_Es_Replanteo(int32_t dibujo) {
    QString n = nombre_dibujo(dibujo);
    if (n.size() < 9) return 0;
    while (n.endsWith(QLatin1Char(' '))) n.chop(1);
    return n == QStringLiteral("Replanteo Eje ") + QString::number(Sesion.Eje_Actual) ? -1 : 0;
}

// Layers are not looked at, so an axis on a hidden layer still holds its number. Kind -3007 marks
// slot 7, while -3200 falls outside the range and marks none. With all 99 taken the result is 1.
int32_t Clo_Eje_Libre() {
    std::array<bool, 100> usado{};
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t t = tipo_de(W.Poli_Datos.Datos()[size_t(i)]);
        if (t <= -3001 && t >= -3099) usado[size_t(-t - 3000)] = true;
    }
    for (int32_t k = 1; k <= 99; ++k)
        if (!usado[size_t(k)]) return k;
    return 1;
}

} // namespace qlm
