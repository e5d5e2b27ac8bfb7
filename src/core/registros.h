// The records of a work: Documento, Dibujo and every sub-record, members in stored order with
// their stored widths (Integer int16_t, Long int32_t, Single float, Double double, String
// QString). Flags stored as Integers keep -1/0. The native file writes these members in this
// exact order, so neither order nor widths may change.
#pragma once

#include "core/arreglo.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>

namespace qlm {

// Profile and section data of LONGITUDINAL, SECCION and PERFIL drawings (zero elsewhere).
struct Perfil_Bloque {
    int32_t Eje = 0;                       // axis number the drawing belongs to
    QString Texto;                         // stored and copied unchanged
    std::array<double, 5> Valores{};       // #1 PK of the section, #2 platform value,
                                           // #3 grade-line elevation, #4/#5 volume-tool quantities
    QString Marca;                         // "SECCION" or "Redibuja" (zoom to all at next unpack)
    std::array<double, 6> Datos{};         // #3/#4 written by cross sections of the terrain model
    bool operator==(const Perfil_Bloque&) const = default;
};

// Polyline. Vertices[0] is the kind (Pol_Tipo), 1..NVertices point indices.
struct Poli_Datos {
    int32_t NVertices = 0;
    Arreglo<int32_t> Vertices;
    int32_t Color = 0;                     // 0 = layer colour, above 0 own RGB colour
    int32_t Capa = 0;
    bool operator==(const Poli_Datos&) const = default;
};

// Text. Element 0 of the texts array is the scratch text of temporary labels.
struct Texto_Datos {
    QString Texto;
    int16_t Capa = 0;
    double X = 0, Y = 0;                   // insertion point
    double X2 = 0, Y2 = 0, X3 = 0, Y3 = 0; // second and third points (dimension texts)
    double Orientacion = 0;                // gons
    double Altura = 0;
    std::array<uint8_t, 8> Reservado8{};   // reserved, kept byte for byte
    int32_t Color = 0;                     // above 1 an RGB colour; 1 = opaque background
    QString Fuente;                        // font name ("style")
    QString Estilo;                        // the number stored as text ("number")
    int16_t Reservado2 = 0;                // reserved, kept as stored
    int16_t Curvado = 0;                   // 1 for the labels made by contour labelling
    double Ancla_X = 0, Ancla_Y = 0;       // polar offset point computed by the text painter
    bool operator==(const Texto_Datos&) const = default;
};

// Layer. Element 0 is not a drawing layer: its name carries the per-drawing key store.
struct Capa_Datos {
    QString Nombre;
    int16_t Activa = 0;                    // -1 on, 0 off
    int32_t Color = 0;
    int16_t Tipo = 0;                      // line type
    float Grosor = 0;                      // line width 1..20
    bool operator==(const Capa_Datos&) const = default;
};

struct Vertice_3D {
    double X = 0, Y = 0, Z = 0;
    bool operator==(const Vertice_3D&) const = default;
};

// One contour line.
struct Curva_Nivel {
    int32_t NVertices = 0;
    Arreglo<Vertice_3D> Vertices;
    int32_t Dato = 0;                      // stored and copied unchanged
    int16_t Maestra = 0;                   // -1 for a major contour
    bool operator==(const Curva_Nivel&) const = default;
};

// Contour settings (48 bytes in the file).
struct Curvado_Ajustes {
    int32_t Color_Finas = 0;
    int32_t Color_Maestras = 0;
    double Equidistancia_Maestras = 0;
    double Equidistancia_Finas = 0;
    std::array<int16_t, 3> Motor_Enteros{}; // contour engine parameters, stored unchanged
    std::array<int32_t, 4> Motor_Largos{};  // contour engine parameters, stored unchanged
    int16_t Usar_Ajustes = 0;              // -1: unpacking takes colours and intervals from here
    bool operator==(const Curvado_Ajustes&) const = default;
};

// The contour set of a drawing.
struct Curvado_Datos {
    int32_t NCurvas = 0;
    Curvado_Ajustes Ajustes;
    Arreglo<Curva_Nivel> Curvas;
    bool operator==(const Curvado_Datos&) const = default;
};

// The view of a drawing (134 bytes in the file).
struct Vista_Estado {
    double XMax = 0, XMin = 0, YMax = 0, YMin = 0, ZMax = 0, ZMin = 0;
    double Ancho = 0, Alto = 0, Desnivel = 0;
    int16_t Extremos_Hechos = 0;           // -1 once the extents were computed
    double Y0 = 0, X0 = 0;
    double Escala = 0;                     // world units per pixel, -1 while unset
    double Ancho_Pantalla = 0, Alto_Pantalla = 0;
    double Factor_Zoom = 0;
    int32_t DC_Inicial = 0;
    double K = 0;                          // vertical exaggeration ratio
    bool operator==(const Vista_Estado&) const = default;
};

// Terrain display block (58 bytes in the file).
struct Bloque_Terreno {
    int32_t MDT_Ver = 0;                   // triangles shown (also called Triangulos)
    int32_t Curvas_Ver = 0;                // contours shown (also called Curvado)
    double Equidistancia_Finas = 0;
    double Equidistancia_Maestras = 0;
    int32_t MDT_Color = 0;                 // triangle colour (also called Color_MDT)
    int32_t Color_Finas = 0;
    int32_t Color_Maestras = 0;
    int32_t MDT_Lineas = 0;                // triangle line style 1..5 (also Triangulos_Lineas)
    int16_t MDT_Metodo = 0;                // triangle drawing method; carries MDT_Color_Por_Pol
    int32_t Mapa_Pendientes = 0;
    int32_t MDT_Coloreado = 0;
    int32_t MDT_Coloreado_Opcion = 0;
    int32_t Curvas_Metodo = 0;             // 1 fast, 2 smoothed (also Modo_Curvado)
    bool operator==(const Bloque_Terreno&) const = default;
};

// Grid block (58 bytes in the file).
struct Bloque_Cuadricula {
    double Cuadricula_Paso_X = 0, Cuadricula_Paso_Y = 0;
    std::array<int32_t, 5> Largos1{};      // [3] is Cuadricula_Ver
    int16_t Entero = 0;
    std::array<int32_t, 5> Largos2{};
    int32_t& Cuadricula_Ver() { return Largos1[3]; }
    int32_t Cuadricula_Ver() const { return Largos1[3]; }
    bool operator==(const Bloque_Cuadricula&) const = default;
};

// Display switches of a drawing: the entity switches, the polylines switch, terrain, grid and
// a reserved block (together with Vista_Estado the 382-byte display block of the file).
struct Ver_Flags {
    std::array<int32_t, 18> Entidades{};   // the 18 entity switches, #1 at [0]
    int32_t Polilineas_Ver = 0;            // 1 = polylines shown
    Bloque_Terreno Terreno;
    Bloque_Cuadricula Cuadricula;
    std::array<uint8_t, 56> Reservado{};   // stored, restored and cleared, no reader

    // Named entity switches (#n at Entidades[n-1]).
    int32_t& Puntos_Ver() { return Entidades[0]; }          // #1 (also Puntos)
    int32_t& Puntos_Color_Modo() { return Entidades[1]; }   // #2 (also Tipo_Color_Puntos)
    int32_t& Rotulo_Pixeles() { return Entidades[2]; }      // #3 (also Tamaño_Punto)
    int32_t& Puntos_Color_Fijo() { return Entidades[4]; }   // #5 (also Color_Fijo_Puntos)
    int32_t& Rotulos_Vertical() { return Entidades[8]; }    // #9 label orientation
    int32_t& Textos_Ver() { return Entidades[9]; }          // #10 (also Textos)
    int32_t& Rotulo_Metros() { return Entidades[11]; }      // #12 (also Altura_Rotulos)
    int32_t& Rotulo_Unidad() { return Entidades[12]; }      // #13 (also Alturas_En_Metros)
    int32_t Puntos_Ver() const { return Entidades[0]; }
    int32_t Puntos_Color_Modo() const { return Entidades[1]; }
    int32_t Rotulo_Pixeles() const { return Entidades[2]; }
    int32_t Puntos_Color_Fijo() const { return Entidades[4]; }
    int32_t Rotulos_Vertical() const { return Entidades[8]; }
    int32_t Textos_Ver() const { return Entidades[9]; }
    int32_t Rotulo_Metros() const { return Entidades[11]; }
    int32_t Rotulo_Unidad() const { return Entidades[12]; }
    bool operator==(const Ver_Flags&) const = default;
};

// The point set of a drawing: seven parallel arrays 0..NPuntos.
struct Conjunto_Puntos {
    int32_t NPuntos = 0;
    Arreglo<QString> PtoNum;
    Arreglo<double> PtoX, PtoY, PtoZ;
    Arreglo<QString> PtoCod, PtoTxt;
    Arreglo<int16_t> PtoCapa;
    bool operator==(const Conjunto_Puntos&) const = default;
};

// The base point of a drawing placed as a block: point slot 0, or (0, 0) while the arrays hold
// none.
inline QPointF Punto_Base(const Conjunto_Puntos& p) {
    return {p.PtoX.Limite_Superior() >= 0 ? p.PtoX[0] : 0, p.PtoY.Limite_Superior() >= 0 ? p.PtoY[0] : 0};
}

// The triangle set: NTri is the highest used index.
struct Conjunto_Triangulos {
    int32_t NTri = 0;
    Arreglo<int32_t> Tri1, Tri2, Tri3;
    int32_t Extra = 0;                     // stored and restored, no other reader
    bool operator==(const Conjunto_Triangulos&) const = default;
};

// Whether a triangle set holds a terrain model. Triangles run 0..NTri, so a model of one
// triangle has NTri 0 with its corners (point numbers from 1) in slot 0; NTri -1, or 0 with an
// empty slot 0, is no model. `puntos` bounds the corners when known (-1: not checked).
inline bool Hay_Triangulos(int32_t ntri, const Arreglo<int32_t>& t1, const Arreglo<int32_t>& t2, const Arreglo<int32_t>& t3,
                           int32_t puntos = -1) {
    if (ntri != 0) return ntri > 0;
    if (t1.Limite_Superior() < 0 || t2.Limite_Superior() < 0 || t3.Limite_Superior() < 0) return false;
    const int32_t a = t1.Datos()[0], b = t2.Datos()[0], c = t3.Datos()[0];
    const bool dentro = puntos < 0 || (a <= puntos && b <= puntos && c <= puntos);
    return a >= 1 && b >= 1 && c >= 1 && a != b && b != c && a != c && dentro;
}
inline bool Hay_Triangulos(const Conjunto_Triangulos& t) { return Hay_Triangulos(t.NTri, t.Tri1, t.Tri2, t.Tri3); }
// How many triangles a set holds (NTri is the highest slot, so one less): the count shown.
inline int32_t Triangulos_Cuenta(const Conjunto_Triangulos& t) { return Hay_Triangulos(t) ? t.NTri + 1 : 0; }

struct Conjunto_Polilineas {
    int32_t NPol = 0;
    Arreglo<qlm::Poli_Datos> Poli_Datos;
    bool operator==(const Conjunto_Polilineas&) const = default;
};

struct Conjunto_Textos {
    int32_t NTex = 0;
    Arreglo<qlm::Texto_Datos> Texto_Datos;
    bool operator==(const Conjunto_Textos&) const = default;
};

struct Conjunto_Capas {
    int32_t NCapas = 0;
    int32_t CapaActual = 0;                // a Long in the record, an Integer while working
    Arreglo<qlm::Capa_Datos> Capa_Datos;
    bool operator==(const Conjunto_Capas&) const = default;
};

// The display blocks of a drawing, in stored order.
struct Bloques_Visualizacion {
    qlm::Vista_Estado Vista_Estado;
    qlm::Ver_Flags Ver_Flags;
    bool operator==(const Bloques_Visualizacion&) const = default;
};

// Drawing kinds.
namespace tipos {
inline const QString Planta = QStringLiteral("PLANTA");
inline const QString Longitudinal = QStringLiteral("LONGITUDINAL");
inline const QString Seccion = QStringLiteral("SECCION");
inline const QString Perfil = QStringLiteral("PERFIL");
inline const QString Planos = QStringLiteral("PLANOS");
inline const QString Otros = QStringLiteral("OTROS");
inline const QString Bloque = QStringLiteral("BLOQUE");
inline const QString Datos1 = QStringLiteral("DATOS1");
} // namespace tipos

// One drawing, members in stored order.
struct Dibujo {
    QString Tipo;
    QString Nombre;
    qlm::Perfil_Bloque Perfil_Bloque;
    Conjunto_Puntos Puntos;
    Conjunto_Triangulos Triangulos;
    Conjunto_Polilineas Polilineas;
    Conjunto_Textos Textos;
    Conjunto_Capas Capas;
    qlm::Curvado_Datos Curvado_Datos;
    Bloques_Visualizacion Visualizacion;
    QString Dibujo_Opciones;               // first character the Ver_Bloques digit; OTROS: the text
    bool operator==(const Dibujo&) const = default;
};

// The whole work: drawings 1..NDibujos, record 0 is not a drawing.
struct Documento {
    int32_t NDibujos = 0;
    int32_t Dibujo_Actual = 0;
    Arreglo<Dibujo> Dibujos;
    bool operator==(const Documento&) const = default;
};

// The second set of arrays into which block and section drawings are loaded (no display blocks).
struct Conjunto_Aux {
    QString Tipo;                          // the kind of the drawing loaded ("SECCION", "PERFIL" ...)
    Conjunto_Puntos Puntos;
    Conjunto_Triangulos Triangulos;
    Conjunto_Polilineas Polilineas;
    Conjunto_Textos Textos;
    Conjunto_Capas Capas;
    bool operator==(const Conjunto_Aux&) const = default;
};

} // namespace qlm
