// The polyline bar while a polyline is drawn point by point: undo the last vertex, close, delete,
// join points sequentially, type the next vertex (absolute, relative, azimuth and distance),
// finish; the point made at each click with the height rule of the command; and the removal of
// the points made for the polyline being drawn, which only they allow.
//
// The state of the polyline being drawn lives in the engine's fields:
//   Poli_En_Curso -> Inter.Pol_Vertice_Nuevo   Pto_Previo -> Inter.Pto1_Indice
//   Pto_Actual    -> Inter.Pto2_Indice         Punto_Inicial -> Inter.Pto1_X/Y
//   Goma_Activa   -> Inter.Pto1_Pendiente      Union_Secuencial -> Inter.Pol_Secuencial
//   Modo_Cota     -> Inter.Cota_Modo           Cota_Fija -> Inter.Cota_Puntos_Crear
//   Sin_AngDist   -> Inter.Goma_Forma          Modo_Crear_Puntos -> Inter.Punto_Crea_Modo
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Barra_Poli_Datos {
    QString Texto_Teclado;                 // the last line typed, offered again
    int32_t Vertice_Secuencial = 0;        // last vertex when sequential joining started
    bool Anula_Puntos = false;             // the bar's "AnulaPuntos" button is down
};

inline Barra_Poli_Datos Barra_Poli;
inline const Reinicio_Registrado Barra_Poli_reinicio{[] { Barra_Poli = Barra_Poli_Datos{}; }};

// The typed polyline window as the polyline commands see it; a do-nothing one until the shell
// installs its own.
class IBarra_Poli_Ventana {
public:
    virtual ~IBarra_Poli_Ventana() = default;
    virtual void CargaBarra() {}           // load when unloaded, then show beside the drawing
    virtual void descargaBarra() {}        // hide and unload (placement stored, orders forgotten)
    virtual bool Visible() const { return false; }
};
IBarra_Poli_Ventana& BPol();
void BPol_Pon(IBarra_Poli_Ventana* v);

// A typed order of the window ("@ Absolutas", "@ Relativas", "< Absolutas", "< Relativas" with its
// two numbers) becomes a new point, the next vertex of the polyline being drawn (a new polyline
// when none is). Two zeros do nothing.
void BPol_CreaPunto(const QString& modo, double valor_1, double valor_2);

// A key of the polyline bar ("Deshacer", "CierraPol", "Eliminar", "AbsXY", "RelXY", "AngDist",
// "AnulaPuntos", "terminar", "secuencia", "VerAngDist", "terminaPol").
void BPol_Tool(const QString& tecla);

// One point at (x, y) with the height rule of the pending command; it belongs to the polyline
// being drawn (a new one when none is).
void Puntos_Crear(double x, double y, int16_t bandera);

// The last point goes when it was made for the polyline being drawn; Puntos_Quita only for k the
// last point.
void Puntos_Quita_Ultimo();
void Puntos_Quita(int32_t k);

void Poli_Quita_Vertice();
void ePoli_cierra();
void ePoli_elimina();
void Polilinea_Unir_Secuencial();
void Poli_Pto_Relativo(int16_t modo);
void Puntos_Teclea(int16_t modo);

// What the end of a command forgets of the polyline being drawn.
void Barra_Poli_Termina();

// A polyline drawn by clicks that the end of the command leaves without its second vertex is no
// polyline: the point its first click made goes (as the bar's "Deshacer" takes it), and a record
// of one vertex or none. One of two vertices or more stays as drawn.
void Polilinea_Inacabada_Quita();

} // namespace qlm
