#include "work/deshacer.h"

#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "work/sel_indices.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "view/redibujo.h"

#include <algorithm>

namespace qlm {

namespace {

// Puts slot `pos` back into the active drawing when it was taken from that drawing.
bool restaura(int32_t pos) {
    auto& e = Deshacer_Estado;
    if (e.Dibujo_De[size_t(pos)] == 0 || e.Dibujo_De[size_t(pos)] != Doc.Dibujo_Actual) return false;
    if (Doc.Dibujo_Actual < 0 || Doc.Dibujo_Actual > Doc.Dibujos.Limite_Superior()) return false;
    // The pickers' grids follow the step from what it changes, so that a pick or an edit right
    // after it does not wait for them to be built again over the whole work.
    const Edicion_Restauro rejillas = Edicion_Restaura_Empieza();
    Sesion.Dibujo_Copia = e.Anillo[size_t(pos)];
    Doc.Dibujos[Doc.Dibujo_Actual] = Sesion.Dibujo_Copia;
    int16_t q = 0;
    const bool leido = Quiloma_Lee1(q) == -1;
    Edicion_Restaura_Termina(rejillas);
    if (leido) Dibuja(0, 0);
    Trabajo_Cambiado();
    return true;
}

} // namespace

bool Deshacer_Al_Dia() {
    const auto& e = Deshacer_Estado;
    const auto p = size_t(e.Pos);
    return e.Pos >= 1 && p < e.Anillo.size() && e.Dibujo_De[p] != 0 && e.Dibujo_De[p] == Doc.Dibujo_Actual &&
           !Trabajo_Difiere_De(e.Anillo[p]);
}

void Deshacer_Si_Cambia() {
    const auto& e = Deshacer_Estado;
    const auto p = size_t(e.Pos);
    const bool al_dia = e.Pos >= 1 && p < e.Anillo.size() && e.Dibujo_De[p] != 0 &&
                        e.Dibujo_De[p] == Doc.Dibujo_Actual && !Puntos_Difieren_De(e.Anillo[p]);
    if (!al_dia) Deshacer(0);
}

int16_t Deshacer(int16_t modo) {
    // No size limit: a snapshot shares the drawing's arrays, so it costs the same at a million
    // points as at ten, and a mistaken delete on a large survey can be taken back like any other.
    auto& e = Deshacer_Estado;
    constexpr int32_t N = Deshacer_Estado_Datos::kNiveles;
    bool sin_deshacer = false, sin_rehacer = false;
    const bool ok = Guarda_Procedimiento(QStringLiteral("Deshacer en "), [&] {
        switch (modo) {
        case 0:
            if (W.NPuntos == 0 && W.NTex == 0) return;
            if (Quiloma_Haz_rapido() == -1) {
                if (++e.Pos > N) {
                    // The oldest snapshot drops out; moving shared records costs nothing.
                    std::move(e.Anillo.begin() + 2, e.Anillo.end(), e.Anillo.begin() + 1);
                    std::move(e.Dibujo_De.begin() + 2, e.Dibujo_De.end(), e.Dibujo_De.begin() + 1);
                    e.Pos = N;
                }
                e.Anillo[size_t(e.Pos)] = Sesion.Dibujo_Copia;
                e.Dibujo_De[size_t(e.Pos)] = Doc.Dibujo_Actual;
            }
            e.Max = std::max(e.Max, e.Pos);
            break;
        case 1:
            if (e.Pos - 1 < 1) {
                e.Pos = 1;
                sin_deshacer = true;
            } else if (restaura(e.Pos - 1)) {
                --e.Pos;
            } else {
                sin_deshacer = true;
            }
            break;
        case 2:
            if (e.Max < e.Pos + 1) {
                e.Pos = e.Max;
                sin_rehacer = true;
            } else if (e.Pos + 1 > N) {
                e.Pos = N;
                MsgBox(QStringLiteral("Revoca 20"), msg::Critico, QStringLiteral("superado"));
                sin_rehacer = true;
            } else if (restaura(e.Pos + 1)) {
                ++e.Pos;
            } else {
                sin_rehacer = true;
            }
            break;
        case -1:
            e = Deshacer_Estado_Datos{};
            break;
        default:
            break;
        }
    });
    if (!ok) return 0;
    if (modo == 0 && W.NPuntos == 0 && W.NTex == 0) return 0;
    e.Ver_Deshacer = !sin_deshacer && e.Max > 0;
    e.Ver_Rehacer = !sin_rehacer && e.Pos > 0;
    Ventana().Deshacer_Botones(e.Ver_Deshacer, e.Ver_Rehacer);
    return 0;
}

} // namespace qlm
