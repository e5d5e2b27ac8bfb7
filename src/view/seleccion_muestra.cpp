#include "view/seleccion_muestra.h"

#include "view/interaccion.h"
#include "view/redibujo_ligero.h"
#include "view/sel_estado.h"
#include "work/seleccion_estado.h"
#include "work/ventana.h"

namespace qlm {

void Cursor(int16_t estado) {
    Captura.Cursor_Activo = estado;
    Cruz_Muestra(estado != 0);
}

void Cruz_Muestra(bool visible) {
    // Lines never placed by a mouse move stay hidden: they would mark the picture's corner. With
    // the pointer off the drawing they would mark the last place it was seen (a click long done).
    auto& h = Inter.Cruz_H;
    auto& v = Inter.Cruz_V;
    const bool colocada = h.X1 != h.X2 || v.Y1 != v.Y2;
    h.Visible = v.Visible = visible && colocada && Inter.Puntero_Sobre_Dibujo;
    Ventana().Marcas_Captura_Refresca();
}

bool Hay_Seleccion() {
    const auto& s = Seleccion;
    return s.NSelPol != 0 || s.NSelPto != 0 || s.NSelTex != 0 || s.NSelTri != 0;
}

void MOSTRAR_PROPIEDADES() {
    auto& s = Seleccion;
    if (s.NSelPto != s.Mostrados_Pto || s.NSelPol != s.Mostrados_Pol || s.NSelTex != s.Mostrados_Tex) {
        Ventana().Propiedades_Muestra();
        s.Mostrados_Pto = s.NSelPto, s.Mostrados_Pol = s.NSelPol, s.Mostrados_Tex = s.NSelTex;
    }
    if (s.NSelPto == 0 && s.NSelPol == 0 && s.NSelTex == 0) Ventana().Propiedades_Limpia();
}

void Seleccion_Al_Dia() {
    if (Seleccion.Marcas_Sueltas) Dibuja_1(0);
    MOSTRAR_PROPIEDADES();
}

} // namespace qlm
