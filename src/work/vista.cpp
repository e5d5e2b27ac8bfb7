#include "work/vista.h"

#include "work/ventana.h"

namespace qlm {

Picture& Pic_Dibujo() {
    if (Picture* p = Ventana().Dibujo_Picture()) return *p;
    if (!Vista.Pic_Propia) Vista.Pic_Propia = std::make_unique<Picture>(1000, 700);
    return *Vista.Pic_Propia;
}

Picture& Pic_Copia() {
    Picture& d = Pic_Dibujo();
    if (!Vista.Pic_Copia) Vista.Pic_Copia = std::make_unique<Picture>(d.Ancho(), d.Alto());
    Vista.Pic_Copia->Redimensiona(d.Ancho(), d.Alto());
    return *Vista.Pic_Copia;
}

} // namespace qlm
