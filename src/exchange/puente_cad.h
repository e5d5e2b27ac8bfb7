// The bridge to a running CAD program: what the link sends and takes, one call per operation.
// A bridge attaches to one product and version; each operation creates one, starts it, uses it and
// releases it. No bridge can exist on this platform (the CAD programs it would attach to do not
// run here), so the factory makes none and every operation that needs one says so.
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QObject;

namespace qlm {

class Picture;

class Puente_Cad {
public:
    virtual ~Puente_Cad() = default;
    // True when attached to the running program; the second form also names it and its version.
    virtual bool IniciaAutocad(const QString& producto) = 0;
    virtual bool IniciaAutocad(const QString& producto, bool siempre, QString& nombre, QString& version) = 0;
    // True when the CAD drawing holds nothing to take.
    virtual bool Dibujo_Vacio(const QString& producto) = 0;
    // Sending: the whole work with its triangle colours, the terrain colouring, the 3D faces, the
    // selection and zoom that end a send, one drawing and a polyline of it, a profile.
    virtual void Mete(Documento& obra, std::vector<int32_t>& tri_color) = 0;
    virtual void A_Color_Tri(std::vector<int32_t>& tri_capa, Picture& imagen) = 0;
    virtual void a_Colores(int32_t n, std::vector<int32_t>& colores, std::vector<double>* esquinas /* 12 lists */,
                           Picture& imagen) = 0;
    virtual void A_Show_Seleccion_datos1() = 0;
    virtual void A_Zoom_extension() = 0;
    virtual void Mete_dibujo(Dibujo& d) = 0;
    virtual void Pega_Polilinea(int32_t indice) = 0;
    virtual void Dibuja_perfil(int32_t n, std::vector<double>& distancias, std::vector<double>& cotas) = 0;
    // Taking: a picked polyline, the analysed drawing, the selection, every open document, the
    // current drawing, the blocks and an exploded drawing. `cancelado` true: nothing came back.
    virtual Dibujo Copia_Pol(QObject* ventana) = 0;
    virtual void Analiza__Todo(QObject* ventana, bool& cancelado) = 0;
    virtual Documento Copia_Todo3(QObject* ventana, const QString& que, bool& cancelado) = 0;
    virtual Documento Lee_Documents(QObject* ventana, bool& cancelado) = 0;
    virtual Documento Lee_Document(QObject* ventana, bool& cancelado) = 0;
    virtual Documento Bloques_Saca(QObject* ventana, bool& cancelado, bool todos) = 0;
    virtual Dibujo Dexompon_Zombie(QObject* ventana, const QString& vacio) = 0;
};

// The bridge of a product text; none on this platform.
std::unique_ptr<Puente_Cad> Cad_Objeto_Crea(const QString& producto);

} // namespace qlm
