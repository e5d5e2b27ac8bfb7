// The state one call of the polyline painter shares between its steps (strokes, fills, circles,
// road kinds). Internal to the polyline painter's files.
#pragma once

#include "view/mover_estado.h"
#include "view/pinta_lienzo.h"

#include <QString>
#include <vector>

namespace qlm {

struct Pintor_Pol {
    Pintor_Pol(Picture& img, int modo);

    Picture& Img;
    pinta::Lienzo L;
    pinta::Conversor C;
    int Modo = 0;
    int32_t I = 0;                         // the polyline being drawn
    int Tipo = 0;                          // its kind as dispatched
    int Ancho_Extra = 0;                   // 2 while the polylines of a moved point are drawn
    int32_t Fondo_Modo2 = 0;
    double Razon_Pdf = 0;
    int32_t Color_Relleno_Actual = 0;
    int32_t Convertidos = 0;               // vertices converted by the outlines
    QString Paso;                          // step label for the error report
    bool Halo = false;                     // the model's bands lie under the strokes

    void Una(int32_t i);
    void Por_Tipo();
    // Strokes: own or layer colour (color_forzado >= 0 stands for the own colour), current pen,
    // inner vertices, three offset passes.
    void Trazo(int32_t color_forzado = -1);
    void Trazo_Actual();
    void Trazo_Interior();
    void Trazo_Triple();
    // With `halo`, each piece over the bands is drawn over its halo.
    void Dibuja_Lista(const std::vector<QPointF>& pts, bool halo = false);
    int Contorno();
    void Relleno_Trama(int estilo);
    void Relleno_Solido(int n);
    int32_t Color_Relleno() const;
    void Tramo_Movido(const Mover_Tramo& t);
    void Circulos();
    void Circulos_3D(int32_t v1, int32_t v2, int32_t v3);

    // Road kinds: the grade-line chain, the grade-line slopes, the band table of a typical
    // section and the singular points of grades and axes.
    void Rasante_Marcas();
    void Rasante_Vertices();
    void Rasante_Pendientes();
    void Guitarra_Seccion_Tipo_Si();
    void Guitarra_Fondo(int filas);
    void Guitarra_Lineas(int filas);
    void Guitarra_Secciones();
    void Puntos_Singulares();

private:
    std::vector<QPointF> pts_;
    std::vector<QPoint> lista_;
    std::vector<std::vector<QPoint>> piezas_;
};
// Arc from A through M to B (world coordinates), with the picture's pen.
void Arco_Dibuja(Picture& Imagen, double xa, double ya, double xm, double ym, double xb, double yb, int32_t color);

} // namespace qlm
