#include "road/cajeo_volumen.h"

#include "core/dibujo_datos1.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "kernels/estado_seccion.h"
#include "work/proceso.h"
#include "platform/ajustes.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_nucleo.h"
#include "kernels/eje_calculo.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/listados_obra.h"
#include "road/peralte_ajustes.h"
#include "road/rasante_calculo.h"
#include "road/rasante_obra.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qlm {

namespace {

constexpr int Maximo_Documento = 60000;

} // namespace

void Volumen_Seccion_Tipo(QString& resumen, double& desmonte, double& terraplen, double& diferencia,
                          int16_t sin_documento, int32_t& documento, const QString& nombre, double& vegetal) {
    Guarda_Procedimiento(QStringLiteral("Volumen Seccion Tipo"), [&] {
        // The materials of the typical sections (their "V_" layers) measured on the sections and
        // listed in their own document; the drawing shown stays the active one.
        const int32_t activo = Doc.Dibujo_Actual;
        Listados_Materiales(0, -1);
        if (Doc.Dibujo_Actual != activo && activo >= 1 && activo <= Cajeo_NDibujos()) {
            Quiloma_Haz();
            Doc.Dibujo_Actual = activo;
            int16_t q = 0;
            Quiloma_Lee1(q);
        }
        Dibujo_DATOS1(QString());
        // The work's own slopes first; the store's for a work that has none.
        std::array<QString, 4> t;
        for (int k = 0; k < 4; ++k) {
            t[size_t(k)] = Ranura_DATOS1(100 + k).Texto;
            if (t[size_t(k)].size() < 3)
                t[size_t(k)] = Ajuste_Lee(Grupo_Quiloma, Sub_Seccion_Tipo, Clave_Talud(k), Talud_Defecto(k));
        }
        Proceso_En_Curso proceso(QStringLiteral("Calculando volumenes Sección Tipo"));
        Listado_Volumenes_Datos d;
        d.Eje = Cajeo_Eje();
        d.Longitud = Eje_Longitud(Eje_Estado.Tabla_Estaciones, Eje_Estado.PK_Final);
        d.Terraplen = Texto_Taludes_Lados(t[0], t[2]);
        d.Desmonte = Texto_Taludes_Lados(t[1], t[3]);
        // The work's own depth (the store's for a work without its own), whatever is in memory.
        const double profundidad = Desbroce_Obra();
        d.Desbroce = profundidad != 0;
        Ranura_DATOS1(11).Texto = QStringLiteral("Talud en Desmonte ") + d.Desmonte + QStringLiteral(" y Talud en Terraplén ") +
                                  d.Terraplen + QStringLiteral("\r\n");
        // The sections of the axis in work order; each counts from the one counted before it. A
        // section the run projected the grade onto but did not box holds the areas of an earlier
        // boxing, or none: it is not counted, and no volume is measured across it. Those boxed for
        // the grade line as it is are counted as the earthwork listing counts them: with none, the
        // work is not boxed yet.
        std::vector<Fila_Volumen> f;
        std::vector<Areas_Seccion> s;
        const auto rasante = Rasante_De_Eje(d.Eje);
        int32_t cubicadas = 0;
        const auto cierra_tramo = [&] {
            const Fila_Volumen base = f.empty() ? Fila_Volumen{} : f.back();
            for (Fila_Volumen x : Volumenes_Areas_Medias(s)) {
                x.N += base.N, x.Tot_F += base.Tot_F, x.Tot_C += base.Tot_C, x.Tot_V += base.Tot_V;
                f.push_back(x);
            }
            s.clear();
        };
        int32_t secciones = 0;
        for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
            const Dibujo& p = std::as_const(Doc.Dibujos)[i];
            if (p.Tipo != tipos::Perfil || std::max<int32_t>(1, p.Perfil_Bloque.Eje) != d.Eje) continue;
            const Perfil_Bloque& b = p.Perfil_Bloque;
            ++secciones;
            if (b.Marca == Estado_Seccion_Proyectada) {
                cierra_tramo();
                continue;
            }
            s.push_back({b.Valores[0], b.Valores[3], b.Valores[4], profundidad > 0 ? Seccion_Desbroce(b.Marca) : 0});
            const std::optional<double> linea = rasante ? std::optional(rasante->Cota(b.Valores[0])) : std::nullopt;
            cubicadas += !Seccion_Sin_Cubicar(b.Marca, b.Valores[2], linea, profundidad > 0);
        }
        d.Sin_Cubicar = secciones > 0 && cubicadas == 0;
        d.Secciones = secciones;
        cierra_tramo();
        if (!f.empty()) {
            desmonte += f.back().Tot_C;
            terraplen += f.back().Tot_F;
            vegetal += f.back().Tot_V;
        }
        // A document holds at most 65535 characters in the work file: a longer listing goes on
        // in "Volúmenes Eje n (2)", "(3)", ...; parts left over from a longer listing are emptied.
        const QStringList partes = Partes_De_Texto(Listado_Volumenes(d, f), Maximo_Documento);
        const QString propio = QStringLiteral("Volúmenes Eje ") + QString::number(d.Eje);
        auto nombre_parte = [&](int k) { return k == 0 ? propio : propio + QStringLiteral(" (") + QString::number(k + 1) + QLatin1Char(')'); };
        auto busca = [&](const QString& n) {
            for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
                const Dibujo& p = std::as_const(Doc.Dibujos)[i];
                if (p.Tipo == tipos::Otros && p.Nombre == n) return i;
            }
            return 0;
        };
        if (const int32_t i = busca(propio)) documento = i;
        const bool nuevo = !(documento > 0 && documento <= Doc.NDibujos);
        if (!nuevo || sin_documento == 0) {
            for (int k = 0;; ++k) {
                int32_t i = k == 0 && !nuevo ? documento : busca(nombre_parte(k));
                if (k >= partes.size()) {
                    if (i == 0) break;
                    Doc.Dibujos[i].Dibujo_Opciones.clear();
                    continue;
                }
                if (i == 0) {
                    M_crea_Doc(partes[k], k == 0 && !nombre.isEmpty() ? nombre : nombre_parte(k));
                    i = Doc.NDibujos;
                    if (k == 0 && !Cajeo_Ajustes.Volumen_Documento.isEmpty()) Doc.Dibujos[i].Nombre = propio;
                } else {
                    Doc.Dibujos[i].Dibujo_Opciones = partes[k];
                }
                if (k == 0) documento = i;
            }
        }
        Quiloma_Haz();
        diferencia = terraplen - desmonte;
        resumen = Resumen_Volumenes(d, f);
        Ranura_DATOS1(121).Texto = resumen;
    });
}

} // namespace qlm
