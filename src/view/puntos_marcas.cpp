/*
 * Keeps one set of per-point colours and marks, shared by whoever asks, and reads the texts again
 * only when the kept set no longer matches the work. A set is filled before it is stored and
 * handed out as const, so readers need no lock. Replacing or resetting it leaves earlier holders
 * with their own set.
 */
#include "view/puntos_marcas.h"

#include "core/en_paralelo.h"
#include "core/numeros_texto.h"
#include "view/pinta_geometria.h"

#include <mutex>

namespace qlm {

namespace {

// Guards only the pointer: it is not held while a set is built, so two threads may build the same
// one and the last stored stays.
std::mutex Cerrojo;
std::shared_ptr<const Puntos_Marcas> Ultimas;
const Reinicio_Registrado Marcas_reinicio{[] {
    const std::lock_guard<std::mutex> g(Cerrojo);
    Ultimas.reset();
}};

} // namespace

// "C12" gives 12; "C" alone, "c12" and "C-3" give 0, and larger numbers stop at INT32_MAX.
int32_t Color_De_Codigo_Punto(QStringView cod) {
    if (cod.size() < 2 || cod.at(0) != QLatin1Char('C')) return 0;
    const auto n = pinta::CLng(Val_Punto(cod.mid(1)));
    return n > 0 ? int32_t(std::min<int64_t>(n, INT32_MAX)) : 0;
}

// Compares storage, not texts, so the check costs the same for any number of points.
bool Puntos_Marcas::Valen_Para(const Trabajo& w) const {
    return N == w.NPuntos && Codigos.Comparte_Con(w.PtoCod) && Nombres.Comparte_Con(w.PtoNum) &&
           Codigos.Tamano() == w.PtoCod.Tamano() && Nombres.Tamano() == w.PtoNum.Tamano();
}

std::shared_ptr<const Puntos_Marcas> Puntos_Marcas_De(const Trabajo& w) {
    {
        const std::lock_guard<std::mutex> g(Cerrojo);
        if (Ultimas && Ultimas->Valen_Para(w)) return Ultimas;
    }
    auto m = std::make_shared<Puntos_Marcas>();
    m->Codigos = w.PtoCod, m->Nombres = w.PtoNum;
    const int32_t n = std::max(w.NPuntos, 0);
    m->N = n;
    m->Color.assign(size_t(n) + 1, 0);
    // Either array may end before n; points past its end keep colour 0 and no mark.
    const int32_t ultimo_cod = std::min(n, m->Codigos.Limite_Superior()), ultimo_nom = std::min(n, m->Nombres.Limite_Superior());
    const bool sin_codigos = m->Codigos.Sin_Casillas(), sin_nombres = m->Nombres.Sin_Casillas();
    std::vector<uint8_t> marca(size_t(n) + 1, 0);
    const size_t partes = n >= 200000 ? Hilos_Disponibles(8) : 1;
    std::vector<uint8_t> alguna(partes, 0);
    En_Paralelo(partes, [&](size_t k) {
        // Ranges meet without overlapping, so threads never write the same element: 200000 points
        // in 8 parts give 1..25000, then 25001..50000.
        const int32_t a = int32_t(1 + k * size_t(n) / partes), z = int32_t((k + 1) * size_t(n) / partes);
        uint8_t hay = 0;
        for (int32_t i = a; i <= z; ++i) {
            uint8_t b = 0;
            if (!sin_codigos && i <= ultimo_cod) {
                const auto t = m->Codigos.Vista_De(i);
                const QStringView cod = t.Vista();
                if (cod == QLatin1String("/")) b |= Puntos_Marcas::Barra;
                m->Color[size_t(i)] = Color_De_Codigo_Punto(cod);
            }
            if (!sin_nombres && i <= ultimo_nom) {
                const auto t = m->Nombres.Vista_De(i);
                const QStringView nom = t.Vista();
                if (nom.startsWith(QLatin1Char('+')) || nom.contains(QLatin1Char('@'))) b |= Puntos_Marcas::Cruz;
            }
            marca[size_t(i)] = b;
            hay |= b;
        }
        alguna[k] = hay;
    });
    if (std::any_of(alguna.begin(), alguna.end(), [](uint8_t b) { return b != 0; })) m->Marca = std::move(marca);
    const std::lock_guard<std::mutex> g(Cerrojo);
    Ultimas = m;
    return m;
}

void Puntos_Marcas_Pon(const Trabajo& w, Vector_Sin_Ceros<int32_t> colores) {
    // A list of the wrong length is ignored and the kept set stays.
    if (colores.size() != size_t(std::max(w.NPuntos, 0)) + 1) return;
    auto m = std::make_shared<Puntos_Marcas>();
    m->Codigos = w.PtoCod, m->Nombres = w.PtoNum;
    m->N = w.NPuntos;
    colores[0] = 0;
    m->Color = std::move(colores);
    const std::lock_guard<std::mutex> g(Cerrojo);
    Ultimas = m;
}

} // namespace qlm
