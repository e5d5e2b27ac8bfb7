#include "view/puntos_en_paso.h"
#include "work/deshacer_servicios.h"
#include "view/indices_edicion.h"

#include "core/estado.h"
#include "work/en3d_estado.h"
#include "view/mdt_extremos.h"
#include "view/redibujo_zona.h"
#include "view/redibujo_zona_consultas.h"
#include "work/deshacer.h"
#include "work/sel_indices.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>

namespace qlm {

Edicion_En_Paso::Edicion_En_Paso(bool junta) : junta_(junta) {
    const Trabajo& w = W;
    if (En3D_Estado.Activa == -1 || !Paso_Cabe(w)) return;
    n0_ = w.NPuntos, nt0_ = w.NTri;
    modelo_ = Hay_Triangulos(w.NTri, w.Tri1, w.Tri2, w.Tri3);
    // The checks before a command then read only what the step touched.
    sana_ = Limpieza_Sana();
    Extremos_MDT_Suelta();
    if (junta && Deshacer_Paso_Junta_Empieza()) modo_ = Modo::Junto;
    else if (Deshacer_Paso_Empieza()) modo_ = Modo::Nuevo;
    // With no snapshot to follow, the caches that keep copies of the arrays still let go of them,
    // so that the edit writes in place.
    else Deshacer_Servicios().Copias_Suelta();
}

Edicion_En_Paso::~Edicion_En_Paso() {
    // An edit left by an error keeps what it did as a step all the same.
    try {
        Termina();
    } catch (...) {
    }
}

void Edicion_En_Paso::Punto(int32_t i) {
    if (modo_ == Modo::Ninguno || i < 1 || i > n0_ || std::find(puntos_.begin(), puntos_.end(), i) != puntos_.end()) return;
    puntos_.push_back(i);
    antes_.push_back(Punto_Valores_De(W, i));
}

void Edicion_En_Paso::Triangulo(int32_t t) {
    if (modo_ == Modo::Ninguno || !modelo_ || t < 0 || t > nt0_ ||
        std::find(triangulos_.begin(), triangulos_.end(), t) != triangulos_.end())
        return;
    const Trabajo& w = W;
    triangulos_.push_back(t);
    tri_antes_.push_back({w.Tri1[t], w.Tri2[t], w.Tri3[t]});
}

void Edicion_En_Paso::Termina() {
    const Modo modo = std::exchange(modo_, Modo::Ninguno);
    if (modo == Modo::Ninguno) return Zona_Cifras_Hecho(nullptr);
    const Trabajo& w = W;
    auto p = std::make_shared<Paso_Puntos>();
    p->NPuntos_Antes = n0_, p->NTri_Antes = nt0_;
    // The edit must have left the arrays of the shape a step keeps, with no point or triangle
    // gone, and a model only where there was one.
    const bool vale = Paso_Cabe(w) && w.NPuntos >= n0_ &&
                      (modelo_ ? w.NTri >= nt0_ : w.NTri == nt0_ && triangulos_.empty());
    if (vale) {
        std::vector<size_t> orden(puntos_.size());
        std::iota(orden.begin(), orden.end(), size_t(0));
        std::sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return puntos_[a] < puntos_[b]; });
        for (size_t k : orden) {
            const int32_t i = puntos_[k];
            Punto_Valores ahora = Punto_Valores_De(w, i);
            if (ahora == antes_[k]) continue;
            p->Cambiados.push_back(i);
            p->Antes.push_back(antes_[k]);
            p->Despues.push_back(std::move(ahora));
        }
        for (int32_t i = n0_ + 1; i <= w.NPuntos; ++i) p->Anadidos.push_back(Punto_Valores_De(w, i));
        if (modelo_) {
            orden.resize(triangulos_.size());
            std::iota(orden.begin(), orden.end(), size_t(0));
            std::sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return triangulos_[a] < triangulos_[b]; });
            for (size_t k : orden) {
                const int32_t t = triangulos_[k];
                const Esquinas_Triangulo ahora{w.Tri1[t], w.Tri2[t], w.Tri3[t]};
                if (ahora == tri_antes_[k]) continue;
                p->Tri_Cambiados.push_back(t);
                p->Tri_Antes.push_back(tri_antes_[k]);
                p->Tri_Despues.push_back(ahora);
            }
            for (int32_t t = nt0_ + 1; t <= w.NTri; ++t) p->Tri_Anadidos.push_back({w.Tri1[t], w.Tri2[t], w.Tri3[t]});
        }
        p->Prepara();
        Limpieza_Sigue_Paso(sana_, *p);
    } else {
        p = nullptr;
    }
    // The terrain's height range and the figures kept of the points follow the step; the next
    // redraw may repaint only what the edit changed.
    if (p) Extremos_MDT_Paso(*p, true);
    Extremos_MDT_Toma();
    Zona_Cifras_Hecho(p.get());
    if (!p || !p->Identidad()) Redibujo_Zona_Marca_Hecho(p);
    if (modo == Modo::Junto) Deshacer_Paso_Junta_Termina(std::move(p));
    else Deshacer_Paso_Termina(true, std::move(p), junta_);
}

bool Edicion_Quita_Ultimo() {
    Trabajo& w = W;
    const int32_t n = w.NPuntos;
    const auto& e = Deshacer_Estado;
    if (En3D_Estado.Activa == -1 || n < 1 || !Paso_Cabe(w) || !e.Abierto || e.Pos < 2 ||
        e.Pos > Deshacer_Estado_Datos::kNiveles)
        return false;
    // The open step appended the point and touched no triangle: none uses it.
    const Paso_Puntos* a = e.Paso[size_t(e.Pos - 1)].get();
    if (!a || !a->Sin_Borrados() || !a->Tri_Cambiados.empty() || !a->Tri_Anadidos.empty() || a->Anadidos.empty() ||
        a->NPuntos_Quedan() + int32_t(a->Anadidos.size()) != n || a->NTri_Quedan() != w.NTri)
        return false;
    auto b = std::make_shared<Paso_Puntos>();
    b->NPuntos_Antes = n, b->NTri_Antes = w.NTri;
    const Punto_Valores v = Punto_Valores_De(w, n);
    b->Puntos = {n};
    b->Num = {v.Num}, b->Cod = {v.Cod}, b->Txt = {v.Txt};
    b->X = {v.X}, b->Y = {v.Y}, b->Z = {v.Z}, b->Capa = {v.Capa};
    b->Prepara();
    Edicion_Puntos rejillas = Edicion_Puntos_Empieza();
    if (!Deshacer_Paso_Junta_Empieza()) {
        Edicion_Puntos_Termina(rejillas);
        return false;
    }
    Redibujo_Zona_Marca_Paso(b, true);
    Paso_Aplica(*b, w, true);
    Edicion_Puntos_Paso(rejillas, b, true);
    Edicion_Puntos_Termina(rejillas);
    Deshacer_Paso_Junta_Termina(std::move(b));
    return true;
}

} // namespace qlm
