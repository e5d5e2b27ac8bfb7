#include "work/vista.h"
#include "work/redibujo_servicios.h"

#include "work/ventana.h"

namespace qlm {

namespace {

// The size of the view's own picture when it is made.
constexpr int Ancho_Propio = 1000, Alto_Propio = 700;

const Picture* existente() {
    if (const Picture* p = Ventana().Dibujo_Picture()) return p;
    return Vista.Pic_Propia.get();
}

} // namespace

Picture& Pic_Dibujo() {
    if (Picture* p = Ventana().Dibujo_Picture()) return *p;
    // Not from inside a redraw or a load: the work is not whole there, and the redraw on its way
    // paints it anyway.
    if (Vista.Pintura_Pendiente == -1 && Sesion.Redibujando == 0 && Sesion.Carga_En_Curso == 0) {
        Vista.Pintura_Pendiente = 0;
        Redibujo_Servicios().Dibuja(0, 0);
    }
    if (!Vista.Pic_Propia) Vista.Pic_Propia = std::make_unique<Picture>(Ancho_Propio, Alto_Propio);
    return *Vista.Pic_Propia;
}

void Dibujo_Picture_Limpia() {
    Pic_Dibujo().Cls();
    Ventana().Dibujo_Refresca();
}

void Pic_Dibujo_Limpia() {
    Vista.Pintura_Pendiente = 0;
    if (Vista.Picture_Conservada > 0) return;
    if (Picture* p = Ventana().Dibujo_Picture()) p->Cls();
    else if (Vista.Pic_Propia) Vista.Pic_Propia->Cls();
}

bool Pic_Dibujo_Se_Ve() { return Ventana().Dibujo_Picture() != nullptr; }

int Pic_Dibujo_Ancho() {
    const Picture* p = existente();
    return p ? p->Ancho() : Ancho_Propio;
}

int Pic_Dibujo_Alto() {
    const Picture* p = existente();
    return p ? p->Alto() : Alto_Propio;
}

Picture& Pic_Copia() {
    Picture& d = Pic_Dibujo();
    if (!Vista.Pic_Copia) Vista.Pic_Copia = std::make_unique<Picture>(d.Ancho(), d.Alto());
    Vista.Pic_Copia->Redimensiona(d.Ancho(), d.Alto());
    return *Vista.Pic_Copia;
}

} // namespace qlm
