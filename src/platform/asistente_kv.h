// The vertical-curve assistant: the vertices of a grade line (station, elevation and the Kv of
// its curve) in a table the user may edit before the curves are made. In the program it is a Qt
// dialog; in tests a scripted double answers.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace qlm {

// Rows 1..N (element 0 unused).
struct Tabla_Kv {
    int32_t N = 0;
    std::vector<double> X, Y, Kv;
    void Dimensiona(int32_t n) {
        N = n;
        X.assign(size_t(n) + 1, 0.0);
        Y.assign(size_t(n) + 1, 0.0);
        Kv.assign(size_t(n) + 1, 0.0);
    }
};

class Servicio_Kv {
public:
    virtual ~Servicio_Kv() = default;
    // False when the user cancelled; the table is then as given.
    virtual bool Asistente(Tabla_Kv& t) = 0;
};

Servicio_Kv& Dialogos_Kv();
void Dialogos_Kv_Pon(std::unique_ptr<Servicio_Kv> s);
// The window's own implementation, set at start-up; unset, the scripted double serves.
using Fabrica_Kv = std::unique_ptr<Servicio_Kv> (*)();
void Dialogos_Kv_Fabrica_Pon(Fabrica_Kv f);

// The scripted double: each queued edit works on the table and says whether it is accepted; none
// queued accepts it unchanged. The tables as shown are kept.
class Dialogos_Kv_Guion : public Servicio_Kv {
public:
    std::deque<std::function<bool(Tabla_Kv&)>> ediciones;
    std::vector<Tabla_Kv> tablas;
    bool Asistente(Tabla_Kv& t) override;
};

// Installs a fresh double and returns it.
Dialogos_Kv_Guion& Dialogos_Kv_Guion_Instala();

} // namespace qlm
