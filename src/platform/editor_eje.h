// The axis editors: the table of the curves at an axis's vertices (radius and clothoid length of
// each), the table of the circular fillets, the conversion of a polyline into an axis and the
// curve of one vertex. In the program they are Qt dialogs; in tests a scripted double answers.
#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace qlm {

// One table of the editor: rows 1..N (index 0 unused). Angulo is the angle at the vertex in gons,
// shown unfolded (0..400, 200 straight on); R and L are what the user edits.
struct Tabla_Eje {
    int32_t N = 0;
    std::vector<double> X, Y, Angulo, R, L;
    double Altura_Rotulos = 0;             // curves: above 0, labels of that height are wanted
    bool Circular = false;                 // curves: circular arcs only (no clothoid column)
    double Intervalo = 20;                 // what the editor hands back as its interval (> 0)
    void Dimensiona(int32_t n) {
        N = n;
        for (auto* v : {&X, &Y, &Angulo, &R, &L}) v->assign(size_t(n) + 1, 0.0);
    }
};

// The conversion of a polyline into an axis. Tipo in: 0 no curve codes found, 1 radii found, 3
// clothoids found, 2 only two vertices; out: 0 arcs with clothoids, 1 circular arcs, 2 no curves.
// A value of -1 in R_c, L_c or R_a keeps each vertex's own.
struct Conversion_Eje {
    int32_t Tipo = 0;
    int32_t Uniforme = 0;                  // not 0: the values for every vertex
    double R_c = 0, L_c = 0, R_a = 0;
    double Intervalo = 20, Altura = 1, Desplado_Izqu = 3, Desplado_Dcha = 3;
    double Diez_Pixeles = 0;               // ten pixels at the view scale, in metres
};

class Servicio_Eje {
public:
    virtual ~Servicio_Eje() = default;
    // False when the user cancelled; the table is then as given.
    virtual bool Tabla_Curvas(Tabla_Eje& t) = 0;
    virtual bool Tabla_Acuerdos(Tabla_Eje& t) = 0;
    virtual bool Conversion_Pide(Conversion_Eje& c) = 0;
    // The code of one vertex (its "R=" and "L=" tokens), edited in place.
    virtual bool Vertice_Edita(QString& codigo, int32_t punto) = 0;
};

Servicio_Eje& Dialogos_Eje();
void Dialogos_Eje_Pon(std::unique_ptr<Servicio_Eje> s);

// The window's own implementation, set at start-up; unset, the scripted double serves.
using Fabrica_Eje = std::unique_ptr<Servicio_Eje> (*)();
void Dialogos_Eje_Fabrica_Pon(Fabrica_Eje f);

// The scripted double: each queued edit works on what it is given and says whether it is
// accepted; none queued accepts unchanged. What was shown is kept.
class Dialogos_Eje_Guion : public Servicio_Eje {
public:
    std::deque<std::function<bool(Tabla_Eje&)>> curvas, acuerdos;
    std::deque<std::function<bool(Conversion_Eje&)>> conversiones;
    std::deque<std::function<bool(QString&)>> vertices;
    std::vector<Tabla_Eje> tablas_curvas, tablas_acuerdos;
    std::vector<Conversion_Eje> conversiones_vistas;
    std::vector<std::pair<QString, int32_t>> vertices_vistos;

    bool Tabla_Curvas(Tabla_Eje& t) override;
    bool Tabla_Acuerdos(Tabla_Eje& t) override;
    bool Conversion_Pide(Conversion_Eje& c) override;
    bool Vertice_Edita(QString& codigo, int32_t punto) override;
};

// Installs a fresh double and returns it.
Dialogos_Eje_Guion& Dialogos_Eje_Guion_Instala();

} // namespace qlm
