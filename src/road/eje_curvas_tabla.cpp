// The curves at an axis's vertices edited in the table editor, and the computed axis drawn as a
// polyline through its stations.
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "model/capas_crea.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/editor_eje.h"
#include "road/clo_crear.h"
#include "road/clo_pinta.h"
#include "view/eje_ajustes.h"
#include "kernels/eje_calculo.h"
#include "view/eje_estado.h"
#include "road/eje_ordenes.h"
#include "view/redibujo_ligero.h"

#include <optional>

namespace qlm {

namespace {

// A message box with the procedure's error text, as these two procedures report.
void informa_caja(const QString& nombre, const ErrorVB& e) {
    MsgBox(Error_Mensaje(nombre, e.numero, e.descripcion), msg::Ok | msg::Critico, QString());
}

// The station interval in the store: put while the computed axis is drawn, then as it was (or
// removed again when it was not there), so that the next new work does not inherit it. The work's
// own interval is lent and given back the same way. It is given back once, on every way out: by
// Devuelve before the axis is drawn again, or when the lender goes (no curve to draw, an edit
// without computing, an error).
class Intervalo_Prestado {
public:
    explicit Intervalo_Prestado(double intervalo) {
        const QString marca = QStringLiteral("\x01");
        const QString previo = Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Intervalo"), marca);
        if (previo != marca) previo_ = previo;
        ranura_ = Ranura_DATOS1(105).Y;
        Ajuste_Eje_Guarda(QStringLiteral("Intervalo"), intervalo);
        if (ranura_ > 0) Ranura_DATOS1(105).Y = intervalo;
    }
    Intervalo_Prestado(const Intervalo_Prestado&) = delete;
    Intervalo_Prestado& operator=(const Intervalo_Prestado&) = delete;
    ~Intervalo_Prestado() {
        try {
            Devuelve();
        } catch (...) {
            // Given back while an error is on its way out: nothing more to do here.
        }
    }
    void Devuelve() {
        if (devuelto_) return;
        devuelto_ = true;
        if (previo_) Ajuste_Eje_Guarda(QStringLiteral("Intervalo"), *previo_);
        else Ajuste_Borra(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Intervalo"));
        Ranura_DATOS1(105).Y = ranura_;
    }

private:
    std::optional<QString> previo_;
    double ranura_ = 0;
    bool devuelto_ = false;
};

} // namespace

void Clotoide_Acuerdos(int32_t& poli, int16_t calcula, int16_t circular, int16_t sin_tabla, int16_t edita) {
    try {
        const Poli_Datos& pol = W.Poli_Datos[poli];
        const int32_t n = pol.NVertices;
        if (n < 2) return;
        const int32_t eje = -(3000 + Sesion.Eje_Actual);
        if (n == 2) {
            Clo_Pinta(poli, 0);
            W.Poli_Datos[poli].Vertices[0] = eje;
            return;
        }
        const bool cerrado = pol.Vertices[1] == pol.Vertices[n];
        const int32_t N = cerrado ? n + 1 : n;
        Tabla_Eje t;
        t.Dimensiona(N);
        std::vector<int32_t> punto(size_t(N) + 1);
        for (int32_t k = 1; k <= N; ++k) {
            punto[size_t(k)] = pol.Vertices[k <= n ? k : 2];
            t.X[size_t(k)] = W.PtoX[punto[size_t(k)]];
            t.Y[size_t(k)] = W.PtoY[punto[size_t(k)]];
        }
        for (int32_t k = 2; k <= N - 1; ++k) {
            const size_t i = size_t(k);
            const double atras = Azimut_Puntos(t.X[i], t.Y[i], t.X[i - 1], t.Y[i - 1]);
            const double adelante = Azimut_Puntos(t.X[i], t.Y[i], t.X[i + 1], t.Y[i + 1]);
            t.Angulo[i] = adelante - atras;
            if (t.Angulo[i] < 0) t.Angulo[i] += 400;
            Eje_RL_Lee(W.PtoCod[punto[i]], t.R[i], t.L[i], false);
        }
        const std::vector<double> R_leido = t.R, L_leido = t.L;
        t.Circular = circular == -1;
        t.Intervalo = Eje_Ajustes_Vigentes().Intervalo;
        if (sin_tabla != -1 && !Dialogos_Eje().Tabla_Curvas(t)) {
            poli = -1;
            return;
        }
        bool curva = false;
        for (int32_t k = 2; k <= N - 1; ++k) {
            const size_t i = size_t(k);
            // A curve kept as it was read keeps its digits: an imported axis's curves that meet end
            // to end would overlap with their radii rounded.
            const bool guardada = t.R[i] == R_leido[i] && t.L[i] == L_leido[i];
            W.PtoCod[punto[i]] = t.R[i] == 0 && t.L[i] == 0 ? QString()
                                 : guardada                 ? Eje_Codigo_Curva_Fiel(t.R[i], t.L[i])
                                                            : Eje_Codigo_Curva(t.R[i], t.L[i]);
            curva = curva || t.R[i] != 0 || t.L[i] != 0;
        }
        std::optional<Intervalo_Prestado> prestado;
        if (calcula == -1) {
            if (t.Intervalo > 0) prestado.emplace(t.Intervalo);
            Ajuste_Eje_Guarda(QStringLiteral("Etiq Esp"), 1);
        }
        Poli_Datos& p = W.Poli_Datos[poli];
        if (edita == -1) {
            if (p.Vertices[0] != eje) p.Vertices[0] = -3200;
            return;
        }
        p.Vertices[0] = eje;
        if (sin_tabla != -1 && calcula == -1 && curva) {
            int16_t cancelado = 0;
            Clo_CREAR(poli, cancelado);
            Clo_Pinta(poli, 0);
            const int32_t antes = poli;
            Clo_Pol_Crea(poli, t.Altura_Rotulos);
            W.Poli_Datos[poli > 0 ? poli : antes].Vertices[0] = -601;
            if (prestado) prestado->Devuelve();
            Dibuja_1(0);
        }
    } catch (const ErrorVB& e) {
        informa_caja(QStringLiteral("Clotoide_Acuerdos"), e);
    }
}

void Clo_Pol_Crea(int32_t& poli, double altura) {
    try {
        if (W.NPol == 0) return;
        // The polyline just made the current axis is the one drawn; another polyline of that axis
        // earlier in the drawing must not take its place.
        const int32_t eje = -(3000 + Sesion.Eje_Actual);
        int32_t hallado = poli;
        bool propia = false;
        if (poli >= 1 && poli <= std::min(W.NPol, W.Poli_Datos.Limite_Superior())) {
            const Poli_Datos& p = W.Poli_Datos[poli];
            propia = p.Vertices[0] == eje && p.Capa >= 1 && p.Capa <= W.NCapas && W.Capa_Datos[p.Capa].Activa == -1;
        }
        if ((!propia && Eje_Poli_Busca(hallado, eje) == 0) || Eje_Estado.Ejes_Guardados.empty()) return;
        poli = hallado;
        Eje_Estado.Eje_Poli_Indice = poli;
        Clo_Propiedades_Taludes();
        Capa_Propiedad_Pon(QStringLiteral("Eje Clotoides"), 255, 0, -1, 0);
        const auto& t = Eje_Estado.Tabla_Estaciones;
        if (t.N < 2) return;
        Arreglo<int32_t> lista;
        lista.Redim(t.N);
        for (int32_t i = 1; i <= t.N; ++i) {
            const Estacion_Eje& e = t.Fila[i];
            Punto_crea(QString(), e.X, e.Y, 0, e.Etiqueta.isEmpty() ? QStringLiteral("/") : e.Etiqueta, 0);
            lista[i] = W.NPuntos;
        }
        Crea_Pol_Capa(t.N, lista);
        if (altura > 0) {
            const auto& l = Eje_Estado.Tabla_Etiquetas;
            for (int32_t i = 1; i <= l.N; ++i) {
                const Etiqueta_Eje& k = l.Fila[i];
                if (k.Tipo != 1) continue;
                Crea_Texto(k.Texto, k.X, k.Y, k.Orientacion, altura, QString(), 0, 0);
                Texto_Datos& x = W.Texto_Datos[W.NTex];
                x.Estilo = QString::number(k.Tipo);
                x.X3 = k.X0;
                x.Y3 = k.Y0;
            }
        }
    } catch (const ErrorVB& e) {
        informa_caja(QStringLiteral("Clo_Pol_Crea"), e);
    }
}

} // namespace qlm
