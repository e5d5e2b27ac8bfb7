// A small edit of the points and triangles (a point moved or edited, a few put in, the model's
// triangles split around a new point) made where the arrays are and kept by the undo ring as a
// step instead of a copy of every array: begun before anything changes, told of each point and
// triangle before it is rewritten (the appended ones are seen from the counts), ended once the
// edit is done. Outside the 3D view, on arrays of the usual shape; otherwise the edit writes as
// any other and the undo ring copies as before.
#pragma once

#include "work/deshacer_paso.h"
#include "work/limpieza.h"

#include <cstdint>
#include <vector>

namespace qlm {

class Edicion_En_Paso {
public:
    // `junta`: the edit joins the step of the edit just made while that one is open (the moves
    // of one drag, the points of one command), so that one undo takes them all back.
    explicit Edicion_En_Paso(bool junta = true);
    ~Edicion_En_Paso();
    Edicion_En_Paso(const Edicion_En_Paso&) = delete;
    Edicion_En_Paso& operator=(const Edicion_En_Paso&) = delete;

    // Point i (triangle slot t) is about to be rewritten; the first call for it keeps what it holds.
    void Punto(int32_t i);
    void Triangulo(int32_t t);
    // The step is made from what the arrays hold now and kept; called by the destructor otherwise.
    void Termina();

private:
    enum class Modo { Ninguno, Nuevo, Junto } modo_ = Modo::Ninguno;
    bool junta_ = true, modelo_ = false;
    Limpieza_Estado sana_;
    int32_t n0_ = 0, nt0_ = 0;
    std::vector<int32_t> puntos_, triangulos_;
    std::vector<Punto_Valores> antes_;
    std::vector<Esquinas_Triangulo> tri_antes_;
};

// The last point goes as part of the open step that appended it (the points one command puts in,
// see `junta`), so that the command stays one undo level and its undo a step: true when done.
// False, with nothing done, when no open step appended it.
bool Edicion_Quita_Ultimo();

} // namespace qlm
