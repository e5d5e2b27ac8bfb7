/*
 * Collects layers in a list and points, polylines and texts in a batch, and turns them into a
 * drawing record only in Termina. The adding calls hand back indices from 1 that later calls take
 * as layer or vertex numbers, so a layer or point has to be added before whatever refers to it.
 * Kind, name and other header values sit in the record under construction and travel with its
 * copy.
 */
#include "road/dibujo_nuevo.h"

namespace qlm {

Dibujo_Nuevo::Dibujo_Nuevo(const QString& tipo, const QString& nombre) {
    d_.Tipo = tipo;
    d_.Nombre = nombre;
}

int32_t Dibujo_Nuevo::Capa(const QString& nombre, int32_t color, float grosor, int16_t activa, int16_t tipo) {
    Capa_Datos c;
    c.Nombre = nombre;
    c.Activa = activa;
    c.Color = color;
    c.Tipo = tipo;
    c.Grosor = grosor;
    capas_.push_back(c);
    return int32_t(capas_.size());
}

int32_t Dibujo_Nuevo::Punto(double x, double y, double z, const QString& codigo, int32_t capa, const QString& numero) {
    return e_.Punto(numero, x, y, z, codigo, capa < 1 ? 1 : capa);
}

int32_t Dibujo_Nuevo::Poli(const std::vector<int32_t>& vertices, int32_t capa, int32_t tipo, int32_t color) {
    return e_.Poli(vertices, capa < 1 ? 1 : capa, tipo, color);
}

int32_t Dibujo_Nuevo::Linea(double x1, double y1, double x2, double y2, int32_t capa, int32_t color) {
    const int32_t a = Punto(x1, y1, 0, QStringLiteral("/"), capa);
    const int32_t b = Punto(x2, y2, 0, QStringLiteral("/"), capa);
    // The leading 0 fills the ignored element 0, so a and b become vertices 1 and 2.
    return Poli({0, a, b}, capa, 0, color);
}

int32_t Dibujo_Nuevo::Texto(const QString& texto, double x, double y, double orientacion, double altura, int32_t capa,
                            const QString& fuente) {
    return e_.Texto(texto, x, y, orientacion, altura, fuente, capa < 1 ? 1 : capa);
}

Dibujo Dibujo_Nuevo::Termina() {
    // Record and batch are both copied, so the builder keeps its contents and can be added to and
    // finished again.
    Dibujo d = d_;
    auto& c = d.Capas;
    c.NCapas = int32_t(capas_.size());
    c.CapaActual = c.NCapas > 0 ? 1 : 0;
    c.Capa_Datos.Redim(c.NCapas);
    // The list counts from 0 and the record from 1: the index Capa returned fits the record.
    for (int32_t i = 1; i <= c.NCapas; ++i) c.Capa_Datos[i] = capas_[size_t(i - 1)];
    auto& p = d.Puntos;
    p.NPuntos = 0;
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(0);
    for (auto* a : {&p.PtoNum, &p.PtoCod, &p.PtoTxt}) a->Redim(0);
    p.PtoCapa.Redim(0);
    d.Polilineas.Poli_Datos.Redim(0);
    d.Textos.Texto_Datos.Redim(0);
    Entidades_Lote e = e_;
    e.Vuelca_Puntos(p.NPuntos, p.PtoNum, p.PtoX, p.PtoY, p.PtoZ, p.PtoCod, p.PtoTxt, p.PtoCapa);
    d.Polilineas.NPol = 0;
    e.Vuelca_Polis(d.Polilineas.NPol, d.Polilineas.Poli_Datos);
    d.Textos.NTex = 0;
    e.Vuelca_Textos(d.Textos.NTex, d.Textos.Texto_Datos);
    d.Triangulos.NTri = -1;
    d.Triangulos.Tri1.Redim(0);
    d.Triangulos.Tri2.Redim(0);
    d.Triangulos.Tri3.Redim(0);
    return d;
}

} // namespace qlm
