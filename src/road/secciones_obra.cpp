/*
 * Finds, counts, replaces and reorders the cross section drawings held in the document, with axis
 * 0 read as axis 1. Both routines that rearrange the drawings build the new order in a copy and
 * assign it whole, then recalculate the index that depends on it and mark the work as changed.
 */
#include "road/secciones_obra.h"

#include "core/dibujo_datos1.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "work/proceso.h"
#include "model/arbol_ordena.h"
#include "model/arbol_trabajo.h"
#include "platform/dialogos.h"
#include "road/cajeo_panel.h"

namespace qlm {

bool Es_Seccion_Del_Eje(const Dibujo& d, int32_t eje) {
    // Both sides turn 0 into 1, so a section recorded without an axis number matches a request for
    // 0 or for 1.
    return d.Tipo == tipos::Perfil && (d.Perfil_Bloque.Eje == 0 ? 1 : d.Perfil_Bloque.Eje) == (eje == 0 ? 1 : eje);
}

bool Paso_Con_Pausa(const QString& titulo, int32_t i, int32_t paso, int32_t n) {
    // A step below 1 is refused before it can divide by zero. With a step of 10, the bar moves to
    // 3 at i = 30 and nothing happens from 31 to 39.
    if (paso < 1 || i % paso != 0) return false;
    Barra_Progreso_Valor(i / paso);
    Cede_si_Entrada();
    return Proceso_Pausa(titulo, i, n, -1) == -1;
}

int32_t Eje_Secciones() { return Sesion.Eje_Actual == 0 ? 1 : Sesion.Eje_Actual; }

int32_t Perfiles_Del_Eje(int32_t eje) {
    if (eje == 0) eje = 1;
    int32_t n = 0;
    for (int32_t i = 1; i <= Arbol_Hasta(Doc); ++i) n += Es_Seccion_Del_Eje(Doc.Dibujos[i], eje);
    return n;
}

bool Perfiles_Pregunta(int32_t eje) {
    const int32_t n = Perfiles_Del_Eje(eje);
    // With no sections to lose there is no question, and the answer is yes.
    if (n < 1) return true;
    return MsgBox(QStringLiteral("Exiten ") + QString::number(n) +
                      QStringLiteral(" Perfiles Transversales que se eliminaran\r\n¿Quieres continuar?"),
                  msg::SiNo | msg::Informacion, QStringLiteral("Perfiles Transversales")) == msg::RespSi;
}

void Perfiles_Sustituye(int32_t eje, bool quita_viejos, const std::vector<Dibujo>& nuevos) {
    if (eje == 0) eje = 1;
    const int32_t n = Arbol_Hasta(Doc);
    const int32_t activo = Doc.Dibujo_Actual;
    if (activo >= 1 && activo <= n) Quiloma_Haz();
    Arreglo<Dibujo> quedan;
    // Room for the case where no old drawing is removed; the array is cut to the real count once
    // filled.
    quedan.Redim(n + int32_t(nuevos.size()));
    quedan[0] = Doc.Dibujos[0];
    int32_t c = 0, nuevo_activo = 0, primer_plano = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const Dibujo& d = Doc.Dibujos[i];
        if (quita_viejos && Es_Seccion_Del_Eje(d, eje)) continue;
        quedan[++c] = d;
        if (i == activo) nuevo_activo = c;
        if (primer_plano == 0 && d.Tipo == tipos::Planta) primer_plano = c;
    }
    for (const Dibujo& d : nuevos) quedan[++c] = d;
    quedan.Redim_Preserve(c);
    Doc.Dibujos = quedan;
    Doc.NDibujos = c;
    // The active drawing is followed to its new place. If it was one of the removed sections, the
    // first plan drawing takes over, else the first drawing, or 0 when none is left.
    Doc.Dibujo_Actual = nuevo_activo > 0 ? nuevo_activo : (primer_plano > 0 ? primer_plano : std::min(1, c));
    Indice_DATOS1_Recalcula();
    // The summary kept was of the sections just replaced.
    Resumen_Obra_Olvida();
    Trabajo_Cambiado();
}

int32_t Ordena_Dibujos_Siguiendo(int32_t activo) {
    // Each record carries its old index through the sort in a field the sort does not read.
    const int32_t n = Arbol_Hasta(Doc);
    Documento c = Doc;
    for (int32_t i = 1; i <= n; ++i) c.Dibujos[i].Dibujo_Opciones = QString::number(i);
    Ordena_Documento(c);
    // Stays 0 when `activo` is not the index of a drawing.
    int32_t nuevo = 0;
    for (int32_t k = 1; k <= Arbol_Hasta(c); ++k) {
        // If the drawing that was third sorts to the front, record 1 carries "3": it is the new
        // place of `activo` = 3 and gets back the options of old drawing 3. `Doc` must stay
        // unsorted until this loop ends, as it holds the real options.
        const int32_t i = c.Dibujos[k].Dibujo_Opciones.toInt();
        if (i == activo) nuevo = k;
        c.Dibujos[k].Dibujo_Opciones = Doc.Dibujos[i].Dibujo_Opciones;
    }
    Doc = c;
    Indice_DATOS1_Recalcula();
    Trabajo_Cambiado();
    return nuevo;
}

} // namespace qlm
