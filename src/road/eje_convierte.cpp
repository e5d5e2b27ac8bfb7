// A polyline converted into an axis: curves proposed from the angles and legs of its vertices, or
// kept from their codes, as the user chooses in the conversion dialog.
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "platform/editor_eje.h"
#include "view/eje_ajustes.h"
#include "kernels/eje_calculo.h"
#include "view/eje_estado.h"
#include "road/eje_ordenes.h"

#include <cmath>
#include <vector>

namespace qlm {

namespace {

// One working row of the conversion.
struct Fila_Conversion {
    int32_t punto = 0;
    double X = 0, Y = 0, seg = 0, alfa = 0, h = 0, R_ex = 0, L_ex = 0;
};

// The half angle at the vertex in radians, with the program's own constant.
double medio_angulo(const Fila_Conversion& f) { return f.alfa / 2 * Dos_Pi / 400; }

} // namespace

void Clo_Convierte(int32_t poli) {
    Guarda_Procedimiento(QStringLiteral("Clo_Convierte"), [&] {
        const Poli_Datos& pol = W.Poli_Datos[poli];
        const int32_t n = pol.NVertices;
        if (n < 2) return;
        const bool cerrado = pol.Vertices[1] == pol.Vertices[n];
        const int32_t M = cerrado ? n + 1 : n;
        std::vector<Fila_Conversion> f(size_t(M) + 1);
        for (int32_t v = 1; v <= M; ++v) {
            const int32_t q = pol.Vertices[v <= n ? v : 2];
            f[size_t(v)].punto = q;
            f[size_t(v)].X = W.PtoX[q];
            f[size_t(v)].Y = W.PtoY[q];
        }
        f[1].seg = Distancia_Puntos(f[1].X, f[1].Y, f[2].X, f[2].Y);

        // Proposals: the largest curves that fit every vertex.
        double R_c = 100000, L_c = 100000, R_a = 100000;
        for (int32_t v = 2; v <= M - 1; ++v) {
            Fila_Conversion& r = f[size_t(v)];
            const Fila_Conversion &a = f[size_t(v - 1)], &b = f[size_t(v + 1)];
            double bis = 0;
            Bisectriz(a.X, a.Y, r.X, r.Y, b.X, b.Y, r.alfa, bis);
            if (r.alfa > 200) r.alfa = 400 - r.alfa;
            r.seg = Distancia_Puntos(r.X, r.Y, b.X, b.Y);
            r.h = std::min(a.seg, r.seg) / 2;
            const double th = medio_angulo(r);
            const double x = r.h * 0.7 * std::atan(th) * 1.5;
            if (x < R_c) R_c = x;
            double Lv = Divide(R_c, std::tan(th));
            if (Lv < 0.01) R_c = 0;
            if (0.7 * r.h < Lv) Lv = 0.7 * r.h;
            if (Lv < 0.01) Lv = 0;
            L_c = std::min(L_c, Lv);
            const double z = r.h * 0.9 * std::atan(th) * 1.5;
            if (z < R_a) R_a = z;
        }

        // What the vertices hold already.
        int32_t tipo = 0;
        double comun_R = 0, comun_L = 0;
        bool difieren_R = false, difieren_L = false;
        for (int32_t v = 2; v <= M - 1; ++v) {
            double R = 0, L = 0;
            Eje_RL_Lee(W.PtoCod[f[size_t(v)].punto], R, L);
            f[size_t(v)].R_ex = R;
            f[size_t(v)].L_ex = L;
            auto comun = [](double valor, double& c, bool& difieren) {
                if (c > 0 && valor > 0 && valor != c) difieren = true;
                c = valor;
            };
            if (L > 0.01 && R > 0.01) {
                comun(R, comun_R, difieren_R);
                comun(L, comun_L, difieren_L);
            } else if (R > 0.1) {
                comun(R, comun_R, difieren_R);
            }
        }
        if (comun_R > 0) {
            tipo = 1;
            R_a = difieren_R ? -1 : comun_R;
        }
        if (comun_L > 0) {
            tipo = 3;
            // Lengths that differ are kept vertex by vertex, with their radii.
            if (difieren_L) {
                R_c = -1;
                L_c = -1;
            } else {
                L_c = comun_L;
                R_c = difieren_R ? -1 : comun_R;
            }
        }
        if (M == 2) tipo = 2;

        // The settings are read for the dialog; the work takes them only once it is confirmed.
        Clo_Propiedades_Taludes_Lee();
        Eje_Ajustes_Datos& a = Eje_Estado.Eje_Ajustes;
        if (a.Intervalo < 20) a.Intervalo = 20;
        Conversion_Eje c;
        c.Tipo = tipo;
        c.R_c = R_c;
        c.L_c = L_c;
        c.R_a = R_a;
        c.Intervalo = a.Intervalo;
        c.Altura = a.Altura;
        c.Desplado_Izqu = a.Desplado_Izqu;
        c.Desplado_Dcha = a.Desplado_Dcha;
        c.Diez_Pixeles = 10 * W.Vista_Estado.Escala;
        if (!Dialogos_Eje().Conversion_Pide(c) || c.Tipo < 0) return;
        Ajustes_Eje_A_Obra();
        // The station interval must stay above 0.
        if (c.Intervalo > 0) a.Intervalo = c.Intervalo;
        a.Altura = c.Altura;
        a.Desplado_Izqu = c.Desplado_Izqu;
        a.Desplado_Dcha = c.Desplado_Dcha;
        Ranura_DATOS1(105).Y = a.Intervalo;
        Ranura_DATOS1(108).Y3 = a.Altura;
        Ranuras_Desplazadas_Escribe(a);

        // Each vertex's curve and name (the closing vertex of a closed polyline names the shared point).
        W.PtoNum[f[1].punto] = QString::fromUtf8("Vértice 1");
        for (int32_t v = 2; v <= M - 1; ++v) {
            const Fila_Conversion& r = f[size_t(v)];
            const double th = medio_angulo(r);
            double R = 0, L = 0;
            if (c.Tipo == 0) {
                if (c.Uniforme != 0) {
                    R = c.R_c == -1 ? r.R_ex : c.R_c;
                    L = c.L_c == -1 ? r.L_ex : c.L_c;
                } else {
                    R = r.h * 0.7 * std::atan(th) * 1.5;
                    L = Divide(R, std::tan(th));
                    if (L < 0.01) R = 0;
                    if (0.7 * r.h < L) L = 0.7 * r.h;
                    if (L < 0) L = 0;
                }
            } else if (c.Tipo == 1) {
                R = c.Uniforme != 0 ? (c.R_a == -1 ? r.R_ex : c.R_a) : r.h * 0.9 * std::atan(th) * 1.5;
            }
            if (R < 0.01) R = 0;
            if (L < 0.01) L = 0;
            if (R == 0) L = 0;
            // A curve kept from the vertex's code keeps its digits.
            const bool guardada = R == r.R_ex && L == r.L_ex;
            W.PtoCod[r.punto] = R <= 0.1 && L <= 0.1 ? QString() : guardada ? Eje_Codigo_Curva_Fiel(R, L) : Eje_Codigo_Curva(R, L);
            W.PtoNum[r.punto] = QString::fromUtf8("Vértice ") + QString::number(v);
        }
        if (!cerrado) W.PtoNum[f[size_t(n)].punto] = QString::fromUtf8("Vértice ") + QString::number(n);
        Poli_Datos& p = W.Poli_Datos[poli];
        if (!Es_Eje_Numerado(p.Vertices[0])) p.Vertices[0] = -3200;
    });
}

} // namespace qlm
