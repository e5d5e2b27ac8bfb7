#include "road/rasante_origen.h"

#include "core/arreglo.h"
#include "core/estado.h"
#include "core/registros.h"
#include "kernels/eje_calculo.h"
#include "road/rasante_obra.h"
#include "work/empaquetado.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace qlm {

namespace {

// The axis numbers of the linear works: n is one when a plan drawing holds the axis polyline of
// kind -(3000 + n) (the active drawing as its working arrays have it).
using Ejes_Obra = std::array<bool, 100>;

Ejes_Obra ejes_de_obras() {
    Ejes_Obra r{};
    const auto marca = [&r](int32_t n, const Arreglo<Poli_Datos>& polis) {
        for (int32_t l = 1; l <= std::min(n, polis.Limite_Superior()); ++l) {
            const Poli_Datos& x = polis.Datos()[size_t(l)];
            if (x.Vertices.Limite_Superior() < 0) continue;
            const int32_t k = x.Vertices.Datos()[0];
            if (Es_Eje_Numerado(k)) r[size_t(-k - 3000)] = true;
        }
    };
    for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
        const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
        if (d.Tipo != tipos::Planta) continue;
        if (i == Doc.Dibujo_Actual) marca(W.NPol, W.Poli_Datos);
        else marca(d.Polilineas.NPol, d.Polilineas.Poli_Datos);
    }
    return r;
}

// The number n of a grade-line drawing ("Rasante Eje n", longitudinal), 0 for any other.
int32_t eje_de_rasante(const Dibujo& d) {
    if (d.Tipo != tipos::Longitudinal) return 0;
    const QString prefijo = QStringLiteral("Rasante Eje ");
    if (!d.Nombre.startsWith(prefijo)) return 0;
    bool ok = false;
    const int32_t n = d.Nombre.mid(prefijo.size()).toInt(&ok);
    return ok && n >= 1 && n <= 99 && d.Nombre == Rasante_Nombre(n) ? n : 0;
}

// Every station of a longitudinal drawing moved by `dx`: its points, its texts and its view.
void traslada(Dibujo& d, double dx) {
    Conjunto_Puntos& p = d.Puntos;
    for (int32_t i = 1; i <= std::min(p.NPuntos, p.PtoX.Limite_Superior()); ++i) p.PtoX[i] += dx;
    Conjunto_Textos& t = d.Textos;
    for (int32_t i = 1; i <= std::min(t.NTex, t.Texto_Datos.Limite_Superior()); ++i) {
        Texto_Datos& x = t.Texto_Datos[i];
        x.X += dx, x.X2 += dx, x.X3 += dx;
    }
    Vista_Estado& v = d.Visualizacion.Vista_Estado;
    v.X0 += dx, v.XMin += dx, v.XMax += dx;
}

// The drawings of the work as stored, the active one packed first.
template <class F>
void cada_rasante(F f) {
    const int32_t activo = Doc.Dibujo_Actual;
    bool empaquetado = false;
    for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
        const int32_t n = eje_de_rasante(Doc.Dibujos.Datos()[size_t(i)]);
        if (n == 0) continue;
        if (i == activo && !empaquetado) {
            Quiloma_Haz();
            empaquetado = true;
        }
        f(Doc.Dibujos[i], n);
    }
    if (empaquetado) {
        int16_t q = -1;
        Quiloma_Lee1(q);
    }
}

// The record: the profile block of a longitudinal drawing is not otherwise used; its text names
// the record and its first value holds the origin.
const QString Marca_Origen = QStringLiteral("PK Origen");

} // namespace

bool Rasante_Origen_Lee(const Dibujo& d, double& origen) {
    if (d.Perfil_Bloque.Texto != Marca_Origen || !std::isfinite(d.Perfil_Bloque.Valores[0])) return false;
    origen = d.Perfil_Bloque.Valores[0];
    return true;
}

void Rasante_Origen_Pon(Dibujo& d, double origen) {
    d.Perfil_Bloque.Texto = Marca_Origen;
    d.Perfil_Bloque.Valores[0] = origen;
}

double Rasante_Desfase(const Dibujo& d, double origen) {
    double suyo = 0;
    return Rasante_Origen_Lee(d, suyo) ? suyo - origen : 0;
}

void Rasante_Al_Origen(Dibujo& d, double origen) {
    const double dx = -Rasante_Desfase(d, origen);
    if (dx != 0 && std::isfinite(dx)) traslada(d, dx);
    Rasante_Origen_Pon(d, origen);
}

void Rasante_Eje_Al_Origen(int32_t eje, double origen) {
    if (!std::isfinite(origen)) return;
    double suyo = 0;
    bool mueve = false;
    for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
        const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
        mueve = mueve || (eje_de_rasante(d) == eje && !(Rasante_Origen_Lee(d, suyo) && suyo == origen));
    }
    if (!mueve) return;
    cada_rasante([&](Dibujo& d, int32_t n) {
        if (n == eje) Rasante_Al_Origen(d, origen);
    });
}

void Rasantes_Origen_Anota(double origen) {
    if (!std::isfinite(origen)) return;
    double suyo = 0;
    for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
        const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
        if (eje_de_rasante(d) != 0 && !Rasante_Origen_Lee(d, suyo)) Rasante_Origen_Pon(Doc.Dibujos[i], origen);
    }
}

void Rasante_Sigue_Origen(double antes, double ahora) {
    if (!std::isfinite(ahora) || ahora == antes) return;
    Rasantes_Origen_Anota(antes);
    const Ejes_Obra ejes = ejes_de_obras();
    // A drawing still named "Rasante Obra Lineal" is the current axis's: it takes its name first.
    if (ejes[size_t(std::clamp<int32_t>(Sesion.Eje_Actual, 1, 99))]) Clo_Rasante_Busca();
    cada_rasante([&](Dibujo& d, int32_t n) {
        if (ejes[size_t(n)]) Rasante_Al_Origen(d, ahora);
    });
}

} // namespace qlm
