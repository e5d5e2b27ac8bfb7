/*
 * Publishes a computed grade line in the shared Rasante_Densa and reads elevations back from it. A
 * line has to be put there before Kv_Ras is called, which then searches it through an index
 * rebuilt when the arrays have been replaced. densa_memo keeps the converted arrays and that index
 * between calls, so repeated draws and lookups of one line skip both steps.
 */
#include "road/rasante_densa.h"

#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "road/perfil_consultas.h"
#include "road/rasante_calculos.h"
#include "road/rasante_obra.h"
#include "view/pinta_lienzo.h"
#include "view/transformaciones.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace qlm {

namespace {

// The dense line last put into Rasante_Densa from a computation, and the index of whatever
// Rasante_Densa holds now: the lookup binds to its arrays' storage, so a writer that replaces
// them is noticed and the index rebuilt.
struct Densa_Memo {
    std::shared_ptr<const Rasante_Calculo> Calculo;
    Arreglo<double> X, Z;
    Arreglo<QString> Etiquetas, Textos;
    // The index of the arrays Rasante_Densa holds.
    Arreglo<double> Indice_X, Indice_Z;
    int32_t Indice_N = -1;
    std::vector<double> VX, VZ;
    Tramos_Indice Indice;
};
Densa_Memo densa_memo;
const Reinicio_Registrado densa_memo_reinicio{[] { densa_memo = Densa_Memo{}; }};

template <class T>
Arreglo<T> a_arreglo(const std::vector<T>& v) {
    Arreglo<T> a;
    // The vector's unused element 0 is copied too, so indices stay 1-based: four elements give
    // upper bound 3 and points 1 to 3.
    a.Redim(int32_t(v.size()) - 1);
    std::copy(v.begin(), v.end(), a.Datos_Escritura().begin());
    return a;
}

bool comparte(const Arreglo<double>& a, const Arreglo<double>& b) {
    return a.Comparte_Con(b) || (a.Tamano() == 0 && b.Tamano() == 0);
}

} // namespace

void Rasante_Densa_Pon(const std::shared_ptr<const Rasante_Calculo>& c) {
    auto& m = densa_memo;
    // Compared by pointer. The memo's own reference keeps the computation alive, so a new one
    // cannot turn up at the same address and pass for it.
    if (m.Calculo != c) {
        m.Calculo = c;
        m.X = a_arreglo(c->Densa.X);
        m.Z = a_arreglo(c->Densa.Z);
        m.Etiquetas = a_arreglo(c->Densa.Etiquetas);
        m.Textos = a_arreglo(c->Textos);
    }
    auto& R = Rasante_Densa;
    R.N = c->Densa.N();
    R.X = m.X;
    R.Z = m.Z;
    R.Etiquetas = m.Etiquetas;
    R.Textos = m.Textos;
}

void Rasante_Densa_Vacia() {
    auto& R = Rasante_Densa;
    // densa_memo stays, so putting the same computation back later needs no new conversion.
    R.N = 0;
    R.X.Erase();
    R.Z.Erase();
    R.Etiquetas.Erase();
}

std::shared_ptr<const Rasante_Calculo> Calcula_KV_Rasante(int32_t pol) {
    std::shared_ptr<const Rasante_Calculo> c;
    QString paso = QStringLiteral("1");
    // The label comes from a lambda that sees paso as it stands when asked: 1 while the polyline
    // is read, 2 after that.
    Guarda_Procedimiento([&] { return QStringLiteral("Calcula_KV_Rasante ") + paso; }, [&] {
        Rasante_Entrada e = Rasante_Entrada_Poli(pol, true);
        paso = QStringLiteral("2");
        const int32_t n = int32_t(e.X.size()) - 1;
        bool curvas = false;
        for (int32_t i = 1; i <= n; ++i) curvas = curvas || e.Kv[size_t(i)] > 0;
        if (curvas) {
            c = Rasante_Calculada(e);
            Rasante_Densa_Pon(c);
            return;
        }
        auto& R = Rasante_Densa;
        R.N = 0;
        R.X = a_arreglo(e.X);
        R.Z = a_arreglo(e.Z);
        R.Etiquetas.Redim(n);
    });
    return c;
}

double Kv_Ras(double pk, int32_t pol, double terreno, int16_t dibuja, Picture* imagen) {
    double z = 0;
    Guarda_Procedimiento(QStringLiteral("Kv_Ras"), [&] {
        const auto& R = Rasante_Densa;
        const int32_t n = int32_t(R.N);
        // An N of 0, as left for a line without curves, is rejected here, so such a line must be
        // read from its own polyline.
        if (n < 2 || R.X.Limite_Superior() < n || R.Z.Limite_Superior() < n) Lanza_Subindice();
        auto& m = densa_memo;
        if (m.Indice_N != n || !comparte(m.Indice_X, R.X) || !comparte(m.Indice_Z, R.Z)) {
            m.Indice_X = R.X;
            m.Indice_Z = R.Z;
            m.Indice_N = n;
            // Elements 0 to N are copied, so N = 3 takes four values and whatever the arrays hold
            // beyond N is ignored.
            m.VX.assign(R.X.Datos().begin(), R.X.Datos().begin() + n + 1);
            m.VZ.assign(R.Z.Datos().begin(), R.Z.Datos().begin() + n + 1);
            m.Indice = Tramos_Indice(m.VX);
        }
        Abscisa_Caso caso;
        z = Densa_Cota(m.VX, m.VZ, m.Indice, pk, caso);
        // z is already set, so the elevation is returned whether or not the marker is drawn.
        if (dibuja != -1 || imagen == nullptr || W.Ver_Flags.Polilineas_Ver != 1) return;
        Picture& p = *imagen;
        const std::vector<double>& X = m.VX;
        const std::vector<double>& Z = m.VZ;
        const double base = Marcas_Base(p);
        const int ancho = p.DrawWidth, estilo = p.DrawStyle;
        p.DrawWidth = 1;
        p.DrawStyle = 0;
        pinta::Linea_Y_Pdf(p, Pantalla_X(X[1]), base, Pantalla_X(X[size_t(n)]), base, RGB(255, 255, 255));
        if (caso != Abscisa_Caso::Ninguno) Marca_Corte_Relleno(p, pk, z, terreno, base);
        if (caso == Abscisa_Caso::Extiende_Inicio) Marca_Extension(p, pk, z, X[1], Z[1], pol);
        if (caso == Abscisa_Caso::Extiende_Final) Marca_Extension(p, pk, z, X[size_t(n) - 1], Z[size_t(n) - 1], pol);
        p.DrawWidth = ancho;
        p.DrawStyle = estilo;
    });
    return z;
}

} // namespace qlm
