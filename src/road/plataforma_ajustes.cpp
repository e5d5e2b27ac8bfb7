/*
 * Gathers the settings a platform is built with: reads them from the store, shows them beside the
 * outline's measured heights and writes back what the user accepts. Prop_Esplanada2 checks and
 * measures the outline, then saca runs the dialog until it is cancelled or both slopes can be
 * read. The outcome travels in Distancia, where 0 tells the caller to build nothing. The
 * construction is not handed the struct: it reads the same keys from the store, so the accepted
 * values must be saved before it runs.
 */
#include "road/plataforma_ajustes.h"

#include "road/poli_cotas.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/poli_medidas.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "road/plataforma_nucleo.h"

#include <cmath>

namespace qlm {

namespace {

QString lee_ajuste(const char* clave, const QVariant& defecto) {
    return Ajuste_Lee(Grupo_Quiloma, Sub_Esplanada, QString::fromUtf8(clave), defecto);
}
void guarda_ajuste(const char* clave, const QVariant& valor) { Ajuste_Guarda(Grupo_Quiloma, Sub_Esplanada, QString::fromUtf8(clave), valor); }

struct Alturas {
    double t_max = 0, t_min = 0, t_media = 0;  // terrain under the outline
    double p_max = 0, p_min = 0, p_media = 0;  // the outline's vertices
};

// Nothing is written to the store until both slopes have been accepted, so a cancelled dialog or a
// refused text leaves the stored settings as they were.
void saca(Plataforma_Ajustes& a, int32_t poli, const Alturas& h) {
    const auto& pol = W.Poli_Datos[poli];
    const int32_t capa = pol.Capa;
    const QString nombre_capa = capa >= 0 && capa <= W.Capa_Datos.Limite_Superior() ? W.Capa_Datos[capa].Nombre : QString();
    // A refused slope brings the dialog back with what the store holds.
    for (;;) {
        a.Distancia = Val_Punto(lee_ajuste("Distancia parcial", 10));
        const QString desmonte = lee_ajuste("Talud Horiz 2", QStringLiteral("2/1"));
        const QString terraplen = lee_ajuste("Talud Vertical 2", QStringLiteral("1/2"));
        a.Capa_Plataforma = lee_ajuste("Capa Plataforma", QStringLiteral("Plataforma"));
        a.Capa_Contacto = lee_ajuste("Capa Contacto", QStringLiteral("Contacto"));
        a.Modificado = lee_ajuste("Modificado", QStringLiteral("1"));
        a.Talud_Redondo = lee_ajuste("Talud Redondo", QStringLiteral("False")) == QLatin1String("True") ? -1 : 0;
        a.Color_Plataforma = int32_t(Val_Punto(lee_ajuste("ColPlataforma", 65535)));
        // The outline's own layer decides the colour offered; the stored one counts only when the
        // layer index is out of range.
        if (capa >= 0 && capa <= W.Capa_Datos.Limite_Superior()) a.Color_Plataforma = W.Capa_Datos[capa].Color;
        a.Color_Terraplen = int32_t(Val_Punto(lee_ajuste("ColTerraplen", 16711680)));
        a.Color_Desmonte = int32_t(Val_Punto(lee_ajuste("ColDesmonte", 255)));
        // A colour set by the caller is kept; 0 means none was given.
        if (a.Color_Contacto == 0) a.Color_Contacto = int32_t(Val_Punto(lee_ajuste("Color Contacto1", 65280)));
        a.N_Pol_Capa = 0;
        // The outline counts too: with three others on a layer of unique name the result is 4, and
        // Plataforma_Construye then offers 4 - 1 = 3 as breaklines.
        for (int32_t c = 1; c <= std::min(W.NCapas, W.Capa_Datos.Limite_Superior()); ++c) {
            if (W.Capa_Datos[c].Nombre != nombre_capa) continue;
            for (int32_t k = 1; k <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++k) a.N_Pol_Capa += W.Poli_Datos[k].Capa == capa;
        }
        // Lee addresses the fields by their place in this list, counted from 1 with the headings
        // included: the interval is 6, the slopes 7 and 8, the colours 10 to 12. A field added or
        // moved above them changes those numbers.
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Plataforma:"));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Alturas al terreno"), QStringLiteral("Pol nº") + QString::number(poli));
        d.Anade_Campo(campo::Texto, QStringLiteral("  Cota máxima: ") + Formato_Num(h.t_max, 2), Plataforma_Fila_Altura(h.p_max, h.t_max));
        d.Anade_Campo(campo::Texto, QStringLiteral("  Cota   media: ") + Formato_Num(h.t_media, 2),
                      Plataforma_Fila_Altura(h.p_media, h.t_media));
        d.Anade_Campo(campo::Texto, QStringLiteral("  Cota mínima: ") + Formato_Num(h.t_min, 2), Plataforma_Fila_Altura(h.p_min, h.t_min));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Cálculo Plataforma:"));
        d.Anade_Campo(campo::Decimal, QStringLiteral("  Equidist. de cálculo"), Texto_General(a.Distancia));
        d.Anade_Campo(campo::Texto, QStringLiteral("  Talud Desmonte (H/V) "), desmonte);
        d.Anade_Campo(campo::Texto, QStringLiteral("  Talud Terraplén  (H/V) "), terraplen);
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Colores:"));
        d.Anade_Campo(campo::Color, QStringLiteral("  Plataforma"), QString::number(a.Color_Plataforma));
        d.Anade_Campo(campo::Color, QStringLiteral("  Terraplen"), QString::number(a.Color_Terraplen));
        d.Anade_Campo(campo::Color, QStringLiteral("  Desmonte"), QString::number(a.Color_Desmonte));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Polilíneas de Rotura"), nombre_capa);
        d.Anade_Campo(campo::Texto, QStringLiteral("  Capa"), nombre_capa);
        d.Anade_Campo(campo::Texto, QStringLiteral("  Nº de Polilíneas"), QString::number(a.N_Pol_Capa));
        d.Mostrar();
        if (d.Cancelado()) {
            a.Distancia = 0;
            return;
        }
        a.Distancia = Val_Punto(d.Lee(6));
        double hh = 0, vv = 0;
        const QString t_des = d.Lee(7), t_ter = d.Lee(8);
        const double rd = HV(t_des, -1, hh, vv);
        if (rd == -1) continue;
        // The inverse is the horizontal run per metre of height, the form the slope search takes:
        // 0.5 from HV becomes 2.
        a.Talud_Desmonte = 1 / rd;
        const double rt = HV(t_ter, -1, hh, vv);
        if (rt == -1) continue;
        a.Talud_Terraplen = 1 / rt;
        a.Color_Plataforma = int32_t(Val_Punto(d.Lee(10)));
        a.Color_Terraplen = int32_t(Val_Punto(d.Lee(11)));
        a.Color_Desmonte = int32_t(Val_Punto(d.Lee(12)));
        guarda_ajuste("Capa Plataforma", a.Capa_Plataforma);
        guarda_ajuste("Capa Contacto", a.Capa_Contacto);
        guarda_ajuste("Color Plataforma1", a.Color_Plataforma);
        guarda_ajuste("Color Contacto1", a.Color_Contacto);
        guarda_ajuste("Distancia parcial", a.Distancia);
        // Each slope is kept twice: the typed text for the next dialog and, below, the number that
        // Plataforma_Construye reads.
        guarda_ajuste("Talud Horiz 2", t_des);
        guarda_ajuste("Talud Vertical 2", t_ter);
        guarda_ajuste("Talud Horiz", a.Talud_Desmonte);
        guarda_ajuste("Talud Vertical", a.Talud_Terraplen);
        guarda_ajuste("Talud Redondo", a.Talud_Redondo == -1 ? QStringLiteral("True") : QStringLiteral("False"));
        guarda_ajuste("Modificado", a.Modificado);
        guarda_ajuste("ColPlataforma", a.Color_Plataforma);
        guarda_ajuste("ColTerraplen", a.Color_Terraplen);
        guarda_ajuste("ColDesmonte", a.Color_Desmonte);
        // Turned into words only after the save: the store keeps "1", and a stored "Si" would come
        // out as "No" the next time.
        a.Modificado = a.Modificado == QLatin1String("1") ? QStringLiteral("Si") : QStringLiteral("No");
        return;
    }
}

} // namespace

// A bad index returns with the struct untouched, so callers start from a fresh one, whose
// Distancia is already 0.
void Prop_Esplanada2(Plataforma_Ajustes& a, int32_t poli) {
    Guarda_Procedimiento(QStringLiteral("Prop_Esplanada2"), [&] {
        if (poli < 1 || poli > std::min(W.NPol, W.Poli_Datos.Limite_Superior())) return;
        double area = 0, l1 = 0, l2 = 0;
        QString texto;
        Polili_Superfic_y_long1(poli, area, l1, l2, texto, 0);
        if (area == 0) {
            a.Distancia = 0;
            return;
        }
        Alturas h;
        // The two measuring calls give their results in different orders: maximum first here,
        // minimum first in the next.
        Perfil_Pol_cotas(poli, h.t_max, h.t_min, h.t_media);
        Poli_MaxyMin_Z(poli, h.p_min, h.p_max, h.p_media);
        Guarda_Procedimiento(QStringLiteral("Prop_Esplanada_saca"), [&] { saca(a, poli, h); });
        a.Cota_Media = Formato_Num(h.p_media, 3);
    });
}

} // namespace qlm
