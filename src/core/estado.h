// The work in memory: the document, the working arrays of the active drawing and the flags that
// sit beside them. Every piece of process-wide state lives in a struct like these, in namespace
// qlm, and is put back to its fresh value by Estado_Reiniciar (so each test starts from a new
// work). A subsystem that adds state of its own registers its reset with Reinicio_Registrado.
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>

namespace qlm {

// Working arrays of the active drawing, named as the program names them. Filled from the active
// Dibujo by unpacking and written back by packing; the active record is stale in between.
struct Trabajo {
    // points 1..NPuntos, element 0 reserved (block insertion point)
    int32_t NPuntos = 0;
    Arreglo<QString> PtoNum;
    Arreglo<double> PtoX, PtoY, PtoZ;
    Arreglo<QString> PtoCod, PtoTxt;
    Arreglo<int16_t> PtoCapa;
    // triangles 0..NTri (NTri = highest used index; -1, or 0 with an empty slot 0 = no terrain
    // model: one triangle is NTri 0, see Hay_Triangulos)
    int32_t NTri = 0;
    Arreglo<int32_t> Tri1, Tri2, Tri3;
    int32_t Tri_Extra = 0;
    // polylines 1..NPol
    int32_t NPol = 0;
    Arreglo<qlm::Poli_Datos> Poli_Datos;
    // texts 1..NTex, element 0 the scratch text
    int32_t NTex = 0;
    Arreglo<qlm::Texto_Datos> Texto_Datos;
    // layers 1..NCapas, element 0 carries the key store
    int32_t NCapas = 0;
    Arreglo<qlm::Capa_Datos> Capa_Datos;
    int16_t CapaActual = 0;
    // contours, view and display switches
    qlm::Curvado_Datos Curvado_Datos;
    qlm::Vista_Estado Vista_Estado;
    qlm::Ver_Flags Ver_Flags;
    int32_t Ver_Bloques = 0;               // 1 = block instances drawn (also Bloques_Visibles)
    int16_t MDT_Color_Por_Pol = 0;         // rides inside the stored triangle method
};

// The document and what sits beside it (one of each per run).
struct Estado_Sesion {
    Dibujo Dibujo_Copia;                   // last packed copy of the active drawing
    Conjunto_Aux Dibujo_Aux;               // block and section drawings loaded for drawing
    Documento Documento_Aux;               // scratch document of appenders and folder deletion

    int32_t Eje_Actual = 0;                // current axis of the linear work
    QString Carpeta_Trabajo;               // folder of the last opened or saved work
    QString Limpieza_Pendiente = QStringLiteral("00000000"); // repair requests, one char per kind

    // Flags: Integers, -1 on.
    int16_t Lote_Dibujos = 0;              // an operation walks many drawings
    int16_t Carga_En_Curso = 0;            // a work is being loaded or appended
    int16_t Orden_Ocupado = 0;             // a command or the autosave runs: mouse handlers idle
    int16_t Proceso_Ocupado = 0;           // a bracketed long process runs
    int16_t Redibujando = 0;               // a full redraw runs
    int16_t Redibujo_Cancelar = 0;         // painters stop at the next check (also Redibujo_Cancelado)
    int16_t Documento_Ocupado = 0;         // the drawings table or the work tree is being rebuilt
};

// Whether the drawing holds a terrain model, one triangle (NTri 0) as well as many.
inline bool Hay_Triangulos(const Trabajo& w) { return Hay_Triangulos(w.NTri, w.Tri1, w.Tri2, w.Tri3, w.NPuntos); }
// How many triangles the drawing's terrain model holds (NTri is the highest slot, so one less).
inline int32_t Triangulos_Cuenta(const Trabajo& w) { return Hay_Triangulos(w) ? w.NTri + 1 : 0; }
// No terrain model, left as a drawing without one has it: NTri 0 and slot 0 empty, so that what
// the slot held cannot read as a model of one triangle.
inline void Sin_Triangulos(Trabajo& w) {
    w.NTri = 0;
    for (Arreglo<int32_t>* t : {&w.Tri1, &w.Tri2, &w.Tri3})
        if (t->Limite_Superior() >= 0) t->Redim(0);
}

inline Documento Doc;                      // "Documento": the whole work
inline Trabajo W;                          // working arrays of the active drawing
inline Estado_Sesion Sesion;               // copies, scratch and flags beside the document

// Puts every piece of process-wide state back to a fresh work.
void Estado_Reiniciar();

// Registers the reset of one subsystem's state; declare one as an inline variable beside the
// state it resets.
struct Reinicio_Registrado {
    explicit Reinicio_Registrado(void (*reinicia)());
};

// RAII: sets an Integer flag to -1 and puts back its previous value on leaving, so an error
// never leaves the flag set.
class Bandera_Activa {
public:
    explicit Bandera_Activa(int16_t& bandera) : b_(bandera), previo_(bandera) { b_ = -1; }
    ~Bandera_Activa() { b_ = previo_; }
    Bandera_Activa(const Bandera_Activa&) = delete;
    Bandera_Activa& operator=(const Bandera_Activa&) = delete;

private:
    int16_t& b_;
    int16_t previo_;
};

} // namespace qlm
