#include "view/busqueda.h"

#include "view/interaccion.h"
#include "core/arreglo.h"
#include "core/estado.h"
#include "platform/cede.h"
#include "work/en3d_estado.h"

#include <algorithm>

namespace qlm {

namespace {

struct Estado_Busqueda {
    bool raton = false;        // inside a mouse move
    bool sin_esperar = false;  // inside a Busqueda_Sin_Esperar
    int profundidad = 0;       // searches running, nested ones included
    bool cede = false;         // the outermost search may yield (it started in a mouse move)
    bool parada = false;       // that search was told to stop
    bool cortada = false;      // a mouse move's search stopped, not yet taken by the handler
    uint32_t contador = 0;
    int64_t ultimo = 0;        // when it started or last yielded
};

Estado_Busqueda& busqueda_estado() {
    static Estado_Busqueda e;
    return e;
}
// A fresh work forgets a stop not yet taken; the searches under way keep their own count.
const Reinicio_Registrado Busqueda_reinicio{[] { busqueda_estado().cortada = false; }};

// What a search reads, held across a yield: the held copies share the arrays' storage, so a
// write during the yield detaches the work's array and leaves these (and the search's views into
// them) intact until the search has seen the change and stopped.
struct Busqueda_Instantanea {
    Arreglo<double> X, Y, PX, PY;
    Arreglo<int16_t> Capa;
    Arreglo<QString> Cod;
    Arreglo<int32_t> T1, T2, T3;
    Arreglo<qlm::Poli_Datos> Pol;
    Arreglo<qlm::Texto_Datos> Tex;
    Arreglo<qlm::Capa_Datos> Capas;
    int32_t npuntos, npol, ntex, ntri, ncapas;

    Busqueda_Instantanea()
        : X(PtoX_Vista()), Y(PtoY_Vista()), PX(W.PtoX), PY(W.PtoY), Capa(W.PtoCapa), Cod(W.PtoCod), T1(W.Tri1),
          T2(W.Tri2), T3(W.Tri3), Pol(W.Poli_Datos), Tex(W.Texto_Datos), Capas(W.Capa_Datos), npuntos(W.NPuntos),
          npol(W.NPol), ntex(W.NTex), ntri(W.NTri), ncapas(W.NCapas) {}

    template <class T>
    static bool igual(const Arreglo<T>& copia, const Arreglo<T>& actual) {
        if (copia.Tamano() == 0 && actual.Tamano() == 0) return copia.Dimensionado() == actual.Dimensionado();
        return copia.Comparte_Con(actual);
    }

    bool vigente() const {
        const Trabajo& w = W;
        return npuntos == w.NPuntos && npol == w.NPol && ntex == w.NTex && ntri == w.NTri && ncapas == w.NCapas &&
               igual(X, PtoX_Vista()) && igual(Y, PtoY_Vista()) && igual(PX, w.PtoX) && igual(PY, w.PtoY) &&
               igual(Capa, w.PtoCapa) && igual(Cod, w.PtoCod) && igual(T1, w.Tri1) && igual(T2, w.Tri2) &&
               igual(T3, w.Tri3) && igual(Pol, w.Poli_Datos) && igual(Tex, w.Texto_Datos) && igual(Capas, w.Capa_Datos);
    }
};

} // namespace

Busqueda_Desde_Raton::Busqueda_Desde_Raton() : previo_(busqueda_estado().raton) { busqueda_estado().raton = true; }

Busqueda_Desde_Raton::~Busqueda_Desde_Raton() { busqueda_estado().raton = previo_; }

Busqueda_Sin_Esperar::Busqueda_Sin_Esperar() : previo_(busqueda_estado().sin_esperar) {
    busqueda_estado().sin_esperar = true;
}

Busqueda_Sin_Esperar::~Busqueda_Sin_Esperar() { busqueda_estado().sin_esperar = previo_; }

Busqueda_Guarda::Busqueda_Guarda() : previo_(Inter.Busqueda_En_Curso) {
    auto& e = busqueda_estado();
    Inter.Busqueda_En_Curso = -1;
    if (++e.profundidad == 1) {
        // A search of its own is not asked to stop; one started inside another's yield leaves
        // that one's stop request alone.
        Inter.Busqueda_Parar = 0;
        e.cede = e.raton;
        e.parada = false;
        e.contador = 0;
        e.ultimo = Reloj_Ms();
    }
}

Busqueda_Guarda::~Busqueda_Guarda() {
    auto& e = busqueda_estado();
    if (--e.profundidad == 0) {
        if (e.cede && e.parada) e.cortada = true;
        e.cede = false;
    }
    Inter.Busqueda_En_Curso = previo_;
}

bool Busqueda_Parada(uint32_t peso) {
    auto& e = busqueda_estado();
    if (!e.cede || e.profundidad != 1) return false;
    if (e.parada || Inter.Busqueda_Parar == 1.0) return e.parada = true;
    // The clock is read once every 1024 units of work.
    const uint32_t hecho = e.contador;
    e.contador += std::max<uint32_t>(peso, 1);
    if (hecho / 1024 == e.contador / 1024) return false;
    if (Reloj_Ms() - e.ultimo < Busqueda_Intervalo_Ms) return false;
    const Busqueda_Instantanea antes;
    Cede_Ya();
    e.ultimo = Reloj_Ms();
    if (Inter.Busqueda_Parar == 1.0 || !antes.vigente()) return e.parada = true;
    return false;
}

bool Busqueda_Cortada_Toma() {
    auto& e = busqueda_estado();
    const bool c = e.cortada;
    e.cortada = false;
    return c;
}

bool Busqueda_Cortada() { return busqueda_estado().cortada; }

bool Busqueda_Para_Raton() {
    const auto& e = busqueda_estado();
    return (e.cede || e.sin_esperar) && e.profundidad == 1;
}

} // namespace qlm
