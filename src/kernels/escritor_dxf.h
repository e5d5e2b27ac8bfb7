// The DXF writer: an ASCII drawing of Release 12 (header, line types, layers, text styles, block
// definitions and entities), streamed to a device in large pieces so that a model of millions of
// triangles goes out at disk speed. Kernel: it knows nothing of the work in memory; the exports
// hand it plain values.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QIODevice;

namespace qlm {

class Escritura_Directa;

// One layer of the table: its name, RGB colour, line type of the painters (0 continuous, 1 dashed,
// 2 dotted, 3 dash-dot, 4 dash-dot-dot) and whether it is on.
struct Dxf_Capa {
    QString Nombre;
    int32_t Color = 0;
    int16_t Tipo = 0;
    bool Activa = true;
};

// What the tables are made of.
struct Dxf_Tablas {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    std::vector<Dxf_Capa> Capas;
    // Colour numbers of the contour, major contour and triangle layers ("Cv", "Cvd", "TRI").
    int32_t Color_Cv = 7, Color_Cvd = 7, Color_TRI = 3;
    QStringList Estilos;                   // text styles; "Txt" is always written
};

// The writer's colour number of an RGB colour: the nearest of the standard palette.
int32_t Color_DXF(int32_t rgb);

// A valid table name: characters the format forbids in names become "_", an empty name "0".
QString Dxf_Nombre_Tabla(const QString& nombre);

class Escritor_DXF {
public:
    // Writes to `destino` (open for writing). Nothing is written until Abrir. A new, empty file
    // is written straight to the disk (Escritura_Directa) where the system allows it.
    explicit Escritor_DXF(QIODevice& destino);
    ~Escritor_DXF();
    Escritor_DXF(const Escritor_DXF&) = delete;
    Escritor_DXF& operator=(const Escritor_DXF&) = delete;

    // Header and tables; leaves the block section open for Bloque_Inicio ... Bloque_Fin.
    void Abrir(const Dxf_Tablas& t);
    void Bloque_Inicio(const QString& nombre, const QString& capa, double x, double y);
    void Bloque_Fin(const QString& capa);
    // Ends the blocks and opens the entity section.
    void Entidades();

    // Entities. A colour number of 0 or 256 (or below 0) takes the layer's colour. `tres_d` false
    // writes every height as 0.
    void Punto(double x, double y, double z, const QString& capa, int32_t color = 256);
    // Text; rotation in gons clockwise with 100 along +X, as the program keeps orientations. An
    // empty style becomes "Txt". The point is the start of the base line, or with `arriba` the
    // top-left corner of the text (written aligned by its top).
    void Texto(const QString& texto, double x, double y, double giro_gon, const QString& capa, int32_t color,
               double altura, const QString& estilo, bool arriba = false);
    // A polyline of n vertices (n < 2 writes nothing); `cerrada` closes it.
    void Polilinea(const double* x, const double* y, const double* z, int32_t n, const QString& capa, int32_t color,
                   bool tres_d, bool cerrada = false);
    // Angles in degrees counter-clockwise from +X, the arc running counter-clockwise.
    void Arco(double cx, double cy, double cz, double r, double a1, double a2, const QString& capa, int32_t color);
    void Circulo(double cx, double cy, double cz, double r, const QString& capa, int32_t color);
    // A face of four corners (a triangle repeats its third corner as the fourth).
    void Cara3D(const double* x, const double* y, const double* z, const QString& capa, int32_t color);
    // The faces of a terrain model, each as Cara3D writes a triangle (its third corner repeated as
    // the fourth): triangle t of the lists has corners t1[t], t2[t], t3[t], positions in the
    // coordinate arrays; one naming a position below 1 or beyond the arrays is left out. With
    // `tres_d` false every height is 0. `avance`, when given, is told now and then how many
    // triangles are done.
    void Caras3D_Triangulos(std::span<const int32_t> t1, std::span<const int32_t> t2, std::span<const int32_t> t3,
                            std::span<const double> x, std::span<const double> y, std::span<const double> z,
                            bool tres_d, const QString& capa, int32_t color,
                            const std::function<void(int64_t)>& avance = {});
    // Entities of `n` items written on a few threads: escribe(desde, hasta, parte) writes items
    // desde..hasta-1 through `parte`, a writer of its own that only gathers their text, and the
    // pieces go to the device in the items' order, so the file is the one writing the items one
    // after another would give. `escribe` runs on several threads at once and must only read what
    // it shares. `avance`, when given, is told on the caller's thread how many items are done.
    void En_Tramos(int64_t n, const std::function<void(int64_t, int64_t, Escritor_DXF&)>& escribe,
                   const std::function<void(int64_t)>& avance = {});
    // A block reference; rotation in degrees counter-clockwise.
    void Insertar(const QString& nombre, const QString& capa, double x, double y, double giro, double escala);

    // Ends the entity section and the file and hands the rest to the device. False when the device
    // refused bytes at any point.
    bool Cerrar();
    bool Correcto() const { return ok_; }
    // Entities written so far.
    int64_t Cuenta() const { return cuenta_; }

private:
    // A writer that only gathers text, for En_Tramos.
    Escritor_DXF() = default;
    // Runs of `tramo_items` items formatted on a few threads while the caller's thread hands the
    // runs before them to the device: tramo(desde, hasta, texto) formats items desde..hasta-1
    // into `texto` and returns the entities it wrote; an item takes about `bytes_item`.
    template <class F>
    void rondas(size_t n, size_t tramo_items, size_t bytes_item, F&& tramo,
                const std::function<void(int64_t)>& avance);
    void codigo(int c);
    void par(int c, const char* s);
    void par(int c, const QString& s);
    void par(int c, double v);
    void par_entero(int c, int64_t v);
    void capa_color(const QString& capa, int32_t color);
    void vuelca(bool todo);
    // Hands n bytes to the device; false when it refused them.
    bool sale(const char* p, size_t n);

    QIODevice* destino_ = nullptr;          // none: a part of En_Tramos
    std::unique_ptr<Escritura_Directa> directa_;   // the device's file, written directly
    std::string buf_;
    std::vector<std::string> textos_[2];    // the texts of two rounds of rondas
    bool ok_ = true;
    bool en_bloques_ = false, en_entidades_ = false;
    int64_t cuenta_ = 0;
    // Names already encoded, so that a layer named on millions of faces is converted once.
    QString ultima_capa_;
    std::string ultima_capa_bytes_;
};

} // namespace qlm
