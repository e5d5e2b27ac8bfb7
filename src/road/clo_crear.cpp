/*
 * Decides how much of the current axis to rebuild after an edit, and runs it. Clo_CREAR_Despues
 * queues a run on the event loop, Clo_CREAR makes one inside the error guard, and Regeneracion
 * compares the axis polyline with Eje_Copia, computes and draws it through Clo_Pinta, and cuts the
 * cross sections again when Eje_Sin_Cambios is 0. The comparison has to come before the
 * computation, which overwrites the copy. The steps share their state through Eje_Estado, whose
 * flags hold -1 for true.
 */
#include "road/clo_crear.h"

#include "view/interaccion.h"
#include "view/poli_tipo_hay.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "model/arbol_trabajo.h"
#include "road/clo_pinta.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "view/obra_lineal_estado.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_obra_lineal.h"
#include "road/cubicacion_estado.h"
#include "road/peralte_ajustes.h"
#include "road/rasante_obra.h"
#include "road/transversales_eje.h"
#include "work/en3d_estado.h"
#include "view/marcas.h"
#include "view/pinta_eje.h"
#include "view/redibujo_ligero.h"

#include <QCoreApplication>
#include <QTimer>

namespace qlm {

namespace {

// The regeneration leaves at once from any depth (the 3D view, a cancelled section run).
struct Fin_Regeneracion {};

// Slot 0 of the vertex array holds the kind and the point indices start at 1; a polyline without
// vertices reads as kind 0, which matches no axis.
int32_t tipo_poli(int32_t i) {
    const Poli_Datos& p = W.Poli_Datos.Datos()[size_t(i)];
    return p.Vertices.Limite_Superior() >= 0 ? p.Vertices.Datos()[0] : 0;
}

bool capa_visible(int32_t i) {
    const Poli_Datos& p = W.Poli_Datos.Datos()[size_t(i)];
    return p.Capa >= 1 && p.Capa <= std::min<int32_t>(W.NCapas, W.Capa_Datos.Limite_Superior()) &&
           W.Capa_Datos[p.Capa].Activa == -1;
}

void verdaderas(int32_t q, double& x, double& y, double& z) {
    x = W.PtoX[q], y = W.PtoY[q], z = W.PtoZ[q];
}

Eje_Registro registro_actual() {
    return Eje_Registro{Sesion.Eje_Actual, Eje_Estado.Eje_Copia, Eje_Estado.Eje_Ajustes};
}

// Good for one run. Fin_Regeneracion thrown from calcula or procesa unwinds to Clo_CREAR;
// cancelado_ refers to the caller's variable, so a cancellation still gets out that way.
class Regeneracion {
public:
    Regeneracion(int32_t n, int16_t& cancelado) : n_(n), cancelado_(cancelado) {}

    QString paso = QStringLiteral("0");

    void corre() {
        auto& st = Eje_Estado;
        if (W.NPol == 0) return;
        if (Sesion.Eje_Actual == 0) Sesion.Eje_Actual = 1;
        const int32_t eje = -(3000 + Sesion.Eje_Actual);
        int32_t hallado = 0;
        if (Poli_Tipo_Hay(eje, hallado) != -1) return;
        const QString& orden = Inter.Orden_Actual;
        // Obra_Calculada at 0 keeps the next run off the short route of procesa, even when every
        // vertex matches the copy.
        if (orden == QLatin1String("seleccion_mover") || orden == QLatin1String("seleccion_copiar") ||
            orden == QLatin1String("seleccion_girar1")) {
            st.Obra_Calculada = 0;
            return;
        }
        paso = QStringLiteral("1");
        Clo_Propiedades_Taludes();
        if (n_ > 0) {
            if (orden == QLatin1String("seleccion_mover_Pto")) {
                calcula(n_);
                // Vertices start at 1, so X[0] is free to serve as a mark: 1.0 makes the next
                // compara report a change. It is set after calcula, which redimensions the array.
                if (st.Eje_Copia.X.Limite_Superior() > 0) st.Eje_Copia.X[0] = 1.0;
            }
            st.Obra_Calculada = 0;
            // With a first record in place, the next run compares the axis instead of taking it as
            // new.
            if (st.Ejes_Guardados.empty()) {
                paso = QStringLiteral("2");
                st.Ejes_Guardados.push_back(registro_actual());
            }
            return;
        }
        Vista_Copia();
        // k ends as 0 or 1, since the loop stops at the first match; the resize below then drops
        // the saved record when no visible polyline has the axis's kind.
        size_t k = 0;
        for (int32_t p = 1; p <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++p) {
            if (!capa_visible(p)) continue;
            paso = QStringLiteral("3");
            if (tipo_poli(p) != eje) continue;
            ++k;
            procesa(p, k);
            break;
        }
        if (st.Ejes_Guardados.size() > k) st.Ejes_Guardados.resize(k);
    }

private:
    // Routine A: compute and draw the axis of polyline p.
    void calcula(int32_t p) {
        if (En3D_Estado.Activa == -1) throw Fin_Regeneracion{};
        auto& st = Eje_Estado;
        paso = QStringLiteral("13");
        st.Eje_Calculando = -1;
        Clo_Propiedades_Taludes();
        st.Eje_Poli_Indice = p;
        st.Obra_Calculada = -1;
        paso = QStringLiteral("14");
        // Completo -1 renews Eje_Copia too, so the next compara measures against this state.
        Clo_Pinta(p, -1);
        st.Eje_Calculando = 0;
    }

    // Routine B: the axis polyline against the copy of the last full computation.
    void compara(int32_t p) {
        auto& st = Eje_Estado;
        // Two answers come out: Eje_Sin_Cambios 0 asks for new cross sections, sin_cambios_ -1
        // lets procesa stop after drawing. Matching vertices with Obra_Calculada 0 give -1 and 0:
        // the sections stand, but the long route is taken.
        sin_cambios_ = 0;
        st.Eje_Sin_Cambios = -1;
        paso = QStringLiteral("9");
        Eje_Copia_Datos& c = st.Eje_Copia;
        const Poli_Datos& pol = W.Poli_Datos[p];
        if (c.X.Limite_Superior() <= 0) {
            st.Eje_Sin_Cambios = 0;
            return;
        }
        // The mark is used up here, so one mark forces one rebuild. The counts must agree before
        // the loop, which indexes the polyline's vertices up to c.N.
        if (c.N != pol.NVertices || c.X[0] == 1.0) {
            c.X[0] = 0;
            st.Eje_Sin_Cambios = 0;
            return;
        }
        paso = QStringLiteral("10");
        for (int32_t j = 1; j <= c.N; ++j) {
            const int32_t q = pol.Vertices[j];
            double x = 0, y = 0, z = 0;
            verdaderas(q, x, y, z);
            // The comparison is exact, with no tolerance. Codes count as well as coordinates:
            // changing a vertex from "R=100" to "R=120" rebuilds the sections though no point
            // moved.
            if (c.X[j] != x || c.Y[j] != y || c.Z[j] != z || c.Codigos[j] != W.PtoCod[q]) {
                st.Eje_Sin_Cambios = 0;
                return;
            }
        }
        sin_cambios_ = -1;
        if (st.Obra_Calculada == 0) {
            sin_cambios_ = 0;
            return;
        }
        paso = QStringLiteral("12");
        if (st.Modo_Cubicar == -1) Clo_Rasante_Comprueba(sin_cambios_);
    }

    // Routine C: the typical sections fitted onto the sections, with their volumes.
    bool ajuste_posible() const {
        return Clo_Secc_Hay() > 0 && Clo_Rasante_Busca() > 0;
    }
    void ajusta() {
        int16_t solo_carga = -1;
        Sec_Tipo_Obra_Lineal(solo_carga);
        // Clo_Cajeo may leave another drawing active; the former one is put back and read again
        // only in that case.
        const int32_t activo = Doc.Dibujo_Actual;
        Clo_Cajeo(texto_, 0, -1);
        if (Doc.Dibujo_Actual != activo) {
            Doc.Dibujo_Actual = activo;
            int16_t q = 0;
            Quiloma_Lee1(q);
        }
    }

    void procesa(int32_t p, size_t k) {
        auto& st = Eje_Estado;
        const int32_t eje = -(3000 + Sesion.Eje_Actual);
        sin_cambios_ = 0;
        // Leaving by exception also skips the update of the saved record and the resize in corre.
        if (st.Solo_Pintar_Eje == -1) {
            calcula(p);
            throw Fin_Regeneracion{};
        }
        // A new record is stored without comparing, so Eje_Sin_Cambios keeps the value it had; a
        // work just opened thus keeps its sections on the first run.
        if (st.Ejes_Guardados.size() < k) st.Ejes_Guardados.push_back(registro_actual());
        else compara(p);
        paso = QStringLiteral("4");
        if (sin_cambios_ == -1) {
            calcula(p);
            return;
        }
        Vista_Restaura();
        calcula(p);
        if (Inter.Orden_Actual == QLatin1String("seleccion_mover_Pto")) return;
        if (tipo_poli(p) == eje) {
            paso = QStringLiteral("5");
            if (st.Modo_Cubicar == -1) Clo_Rasante_Comprueba(sin_cambios_);
            if (st.Eje_Sin_Cambios == 0) {
                paso = QStringLiteral("6");
                // While this flag is up, the regenerations asked for through Clo_CREAR_Despues
                // wait instead of interrupting the section run.
                Bandera_Activa ocupado(Sesion.Proceso_Ocupado);
                Clo_Perf_Transversales(cancelado_);
                // Eje_Sin_Cambios cannot carry the request to the next run: compara resets it, and
                // calcula has already renewed the copy. The mark in X[0] carries it.
                if (cancelado_ == -1) {
                    // An aborted run is made again by the next regeneration. One the user declined
                    // at its start keeps the old sections until the axis changes again, rather
                    // than asking at every redraw.
                    if (st.Secciones_Rehusadas == 0 && st.Eje_Copia.X.Limite_Superior() > 0) st.Eje_Copia.X[0] = 1.0;
                    throw Fin_Regeneracion{};
                }
                Arbol_de_Trabajo();
                if (st.Modo_Cubicar == -1 && ajuste_posible()) ajusta();
                st.Eje_Sin_Cambios = -1;
            } else if (sin_cambios_ == -1 || st.Cubicar_Pedido == -1) {
                // The cross sections stand; only the typical sections are fitted on them again.
                paso = QStringLiteral("7");
                if (st.Modo_Cubicar == -1 && ajuste_posible()) {
                    Bandera_Activa ocupado(Sesion.Proceso_Ocupado);
                    ajusta();
                }
            }
            paso = QStringLiteral("7");
            Clo_Transversales_Filtra();
            // texto_ is handed to Clo_Cajeo alone, so the message appears only in a run that
            // fitted sections.
            if (!texto_.isEmpty() && st.Cubicando == 0) {
                paso = QStringLiteral("8");
                Dibuja_1(0);
                Arbol_de_Trabajo();
                Ext_Mensaje(texto_ + st.Materiales_Texto, QStringLiteral("Cubicar Obra Lineal"));
            }
        }
        // calcula has renewed Eje_Copia since the record was stored, so it is saved again.
        if (!st.Ejes_Guardados.empty()) st.Ejes_Guardados.back() = registro_actual();
        Ranura_DATOS1(121).Capa = int16_t(Doc.Dibujo_Actual);
    }

    int32_t n_;
    int16_t& cancelado_;
    int16_t sin_cambios_ = 0;
    QString texto_;
};

} // namespace

void Clo_CREAR(int32_t n, int16_t& Cancelado) {
    Regeneracion r(n, Cancelado);
    Guarda_Procedimiento([&] { return QStringLiteral("*Clo_CREAR en ") + r.paso; }, [&] {
        // Caught inside the guard, so an early end is not taken for an error.
        try {
            r.corre();
        } catch (const Fin_Regeneracion&) {
        }
    });
    // Covers a run that left calcula before it could lower the flag.
    Eje_Estado.Eje_Calculando = 0;
}

void Eje_Trabajo_Abierto() {
    Eje_Estado = Eje_Estado_Datos{};
    Ejes_Pintura = Ejes_Pintura_Datos{};
    Obra_Lineal.Obra_Lineal_Cambiada = -1;
    // The road's settings in memory are the work's own, or the store's for a work without them:
    // none is kept from the work open before, whoever reads them before loading.
    const Peralte_Ajustes_Datos a = Peralte_Ajustes_Carga();
    // Slot 121 keeps the two check boxes in X and Y: exactly 1 ticks a box, while another value,
    // or no slot at all, leaves it clear.
    const Texto_Datos* t = Ranura_DATOS1_Existente(121);
    Obra_Cubicacion = Obra_Cubicacion_Datos{.Obra_Volumenes = t && t->X == 1 ? 1 : 0, .Obra_Guitarra = t && t->Y == 1 ? 1 : 0,
                                            .Desbroce = a.Desbroce};
}

// Requests are merged: three redraws before the event loop turns give one regeneration, because
// the second and third find Regenera_Pendiente at -1.
void Clo_CREAR_Despues() {
    auto& st = Eje_Estado;
    if (st.Regenera_Pendiente == -1) return;
    auto corre = [] {
        Eje_Estado.Regenera_Pendiente = 0;
        // A long process or a redraw in course would be interrupted: wait for it.
        if (Sesion.Proceso_Ocupado == -1 || Sesion.Redibujando == -1) {
            // The flag stays up during the 50 ms wait so that other requests add no second timer.
            // The timer lowers it before calling again, or that call would return at once.
            Eje_Estado.Regenera_Pendiente = -1;
            QTimer::singleShot(50, QCoreApplication::instance(), [] {
                Eje_Estado.Regenera_Pendiente = 0;
                Clo_CREAR_Despues();
            });
            return;
        }
        int16_t cancelado = 0;
        Clo_CREAR(0, cancelado);
    };
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        corre();
        return;
    }
    st.Regenera_Pendiente = -1;
    QTimer::singleShot(0, app, corre);
}

} // namespace qlm
