// Guards of the commands: each tests that the active drawing holds what a command needs and,
// when it does not, says so in an information box titled with the command's name and answers 0
// (the command stops). -1 lets the command go on.
//
// Beside them, the thin wrappers of the generic input boxes, the colour converter of the CAD
// export, the printer dialog and the notices.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qlm {

int16_t Hay_Puntos(const QString& titulo);
int16_t Hay_Polilineas(const QString& titulo);
int16_t Hay_Textos(const QString& titulo);
int16_t Hay_MDT(const QString& titulo);             // NTri 1 or more
int16_t Hay_MDT2(const QString& titulo);            // a 3D solid polyline (kind -71) or a terrain model
int16_t Hay_Curvado_Suavizado(const QString& titulo);
int16_t Hay_Datos(const QString& titulo);           // points, polylines and terrain model together
int16_t Hay_Seleccion(const QString& titulo);       // silent
// The linear-work commands: the work's plan drawing (recorded in DATOS1) or the active plan,
// switching to the recorded plan drawing when another drawing is active.
int16_t Es_Planta(const QString& titulo);

// The exports that write the active drawing at survey or geographic coordinates (a LandXML surface,
// KML, a cadastral GML parcel): only a plan holds such coordinates. Every other drawing (a profile
// or a section holds distances and heights, a sheet its paper's measures, a block measures from its
// insertion point, a document or listing a text) is refused with a message naming the drawing and
// its kind.
int16_t Dibujo_En_Coordenadas(const QString& titulo);

// The plan drawing the linear work is tied to, as recorded in the hidden DATOS1 drawing (the layer
// field of its text 121); 0 when none is recorded or there is no DATOS1 drawing.
int32_t Planta_Obra_Lineal();

// Input boxes. A cancelled text box gives ""; a cancelled number box gives the default back.
QString Ext_Pide_Texto(const QString& defecto, const QString& pregunta);
QString Ext_Pide_Texto2(const QString& defecto, const QString& pregunta);
QString Ext_Pide_Texto3(const QString& defecto, const QString& titulo, const QStringList& explicacion);
double Ext_Pide_Numero(double defecto, const QString& pregunta);
// The answer of a cancelled number prompt.
inline constexpr double Numero_Cancelado = -0.0007;
double Ext_Pide_Numero2(double defecto, const QString& pregunta, int16_t modo);
void Ext_Mensaje(const QString& texto, const QString& titulo);

// The CAD colour number of an RGB colour (red in the low byte): the nearest entry of the standard
// 256-entry palette of CAD programs.
int32_t Ext_Color_Convierte(int32_t color);

// Commands 1617 and 8005: hand the drawing's or the window's device context to the outside
// helper, which does not exist here; recorded in the log only.
void Ext_Dibujo_hDC();
void Ext_Ventana_hDC();
// Commands 8009 and 8008: the compatibility notice.
void Ext_Aviso_Metodo1();
void Ext_Aviso_Metodo3();

} // namespace qlm
