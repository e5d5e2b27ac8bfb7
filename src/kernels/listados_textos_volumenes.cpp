// The earthwork and material volume listings, by average end areas between consecutive profiles.
#include "kernels/listados_textos.h"

#include "core/numeros_texto.h"
#include "kernels/estado_seccion.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// A figure kept as it is printed with `d` decimals.
double impreso(double v, int d) { return Val_Punto(Formato_Num(v, d, 0)); }

// Shared left margin of the title, the dashes and the length and slope lines of the earthwork
// listing.
const QString Margen27 = QString(27, u' ');

} // namespace

// The sides are compared as text, so two spellings of the same slope count as different and both
// are shown, as in "izq= 1/1 dch= 3/2".
QString Taludes_Texto(const QString& izquierda, const QString& derecha) {
    if (izquierda == derecha) return izquierda;
    return QStringLiteral("izq= ") + izquierda + QStringLiteral(" dch= ") + derecha;
}

// Goes through the profiles twice: first to learn whether they can all be counted, since that
// decides how each row is written, then to write the rows and add up the volumes. The length comes
// from the data record and is not worked out from the chainages.
Listado_Texto Listado_Volumenes_Texto(const Volumenes_Listado_Datos& d, const std::vector<Perfil_De_Listado>& perfiles) {
    Listado_Texto l;
    const QString n = QString::number(d.Eje);
    const QString m = QString::number(perfiles.size());
    // A clearing depth above zero adds the topsoil columns. The same flag picks the headings, the
    // row layout and the test for uncounted sections, so these must change together.
    const bool vegetal = d.Desbroce > 0;
    l.Titulo = QStringLiteral("Volúmenes de Tierra - Eje ") + n;
    l.Titulo_Pdf = QStringLiteral("Listado de ") + l.Titulo + QStringLiteral(" (") + QString::number(d.Cuenta) + u')';
    l.Cabecera = CRLF + Margen27 + l.Titulo + CRLF + Margen27 + QString(48, u'-') + CRLF;
    const QString longitud = Formato_Num(d.Longitud, 2, 0);
    l.Columnas = Margen27 + QStringLiteral("Longitud = ") + longitud + QStringLiteral("m Perfiles = ") + m + CRLF + Margen27 +
                 QStringLiteral("Talud en Desmonte ") + d.Talud_Desmonte + QStringLiteral(" y Talud en Terraplén ") +
                 d.Talud_Terraplen + CRLF + CRLF;
    if (vegetal)
        l.Columnas += QStringLiteral("  P.K.           Distancia     Sup.T.Veg      Sup.Desm      Sup.Terr      Vol.T.Veg      "
                                     "Vol.Desm.      Vol.Terr.") +
                      CRLF +
                      QStringLiteral("  --------       ---------     ---------      --------      --------      ---------      "
                                     "---------      ---------");
    else
        l.Columnas += QStringLiteral("  P.K.           Distancia      Sup.Desm      Sup.Terr      Vol.Desm.       Acumula.      "
                                     "Vol.Terr.       Acumula.") +
                      CRLF +
                      QStringLiteral("  -------        ---------      --------      --------      ---------       --------      "
                                     "---------       --------");

    // Sections whose boxing does not stand for their grade line list no figures, and then no
    // volume is listed: a total over the rest would be taken for the work's.
    std::vector<bool> por_cubicar;
    por_cubicar.reserve(perfiles.size());
    for (const Perfil_De_Listado& p : perfiles)
        por_cubicar.push_back(Seccion_Sin_Cubicar(p.Estado, p.Cota_Rasante, p.Rasante_Linea, vegetal));
    const auto sin_cubicar = std::count(por_cubicar.begin(), por_cubicar.end(), true);
    // One uncounted section is enough to drop the volumes from all rows and the totals from the
    // end; the areas of the other sections are still listed.
    const bool completo = sin_cubicar == 0;
    double pk_ant = 0, ad_ant = 0, at_ant = 0, av_ant = 0;
    double acu_d = 0, acu_t = 0, acu_v = 0;
    double ad = 0, at = 0, av = 0;
    bool primero = true;
    l.Cuerpo.reserve(qsizetype(perfiles.size()) * (vegetal ? 232 : 118) + 256);
    for (size_t i = 0; i < perfiles.size(); ++i) {
        const Perfil_De_Listado& p = perfiles[i];
        // Uses the chainage as printed, so the distance matches the difference a reader gets from
        // the listing.
        const double pk = Val_Punto(Formato_Num(p.PK, 3, 8));
        const QString pk_t = Texto_Hasta(Formato_PK(pk, 0), 12);
        // The first profile has distance 0, so its volumes are 0 and the zero starting areas never
        // weigh on the result.
        const double dist = primero ? 0 : pk - pk_ant;
        // Updated before the jump for uncounted sections, so the next distance is measured from
        // the profile just above it in the listing, whether counted or not.
        pk_ant = pk;
        primero = false;
        const QString inicio = QStringLiteral("  ") + pk_t + Formato_Num(dist, 3, 8);
        if (por_cubicar[i]) {
            l.Cuerpo += inicio + QStringLiteral("     Sin cubicar") + CRLF;
            continue;
        }
        // The current areas must move to the previous ones before the new ones are read; otherwise
        // each section would be averaged with itself.
        ad_ant = ad, at_ant = at, av_ant = av;
        ad = impreso(p.Superficie_Desmonte, 2);
        at = impreso(p.Superficie_Terraplen, 2);
        av = vegetal ? Seccion_Desbroce(p.Estado) : 0;
        if (!completo) {
            if (vegetal) l.Cuerpo += inicio + Formato_Num(av, 2, 11) + Formato_Num(ad, 2, 11) + Formato_Num(at, 2, 11) + CRLF;
            else l.Cuerpo += inicio + Formato_Num(ad, 2, 11) + Formato_Num(at, 2, 11) + CRLF;
            continue;
        }
        // Mean of the two end areas times the distance: 10.00 and 14.00 m2 at 20 m give 240.000
        // m3. Each volume is rounded to its printed decimals before it is added, so the running
        // totals equal the sum of the printed figures.
        const double vt = impreso((at + at_ant) * dist / 2, 3);
        const double vd = impreso((ad + ad_ant) * dist / 2, 3);
        const double vv = impreso((av + av_ant) * dist / 2, 3);
        acu_t += vt, acu_d += vd, acu_v += vv;
        if (vegetal) {
            l.Cuerpo += inicio + Formato_Num(av, 2, 11) + Formato_Num(ad, 2, 11) + Formato_Num(at, 2, 11) +
                        Formato_Num(vv, 3, 11) + Formato_Num(vd, 3, 11) + Formato_Num(vt, 3, 11) + CRLF;
            // With topsoil the running totals take a second line, indented to stand under the
            // volumes; without it they fit beside each volume in the same row.
            l.Cuerpo += QString(68, u' ') + Formato_Num(acu_v, 3, 11) + Formato_Num(acu_d, 3, 11) + Formato_Num(acu_t, 3, 11) + CRLF;
        } else {
            l.Cuerpo += inicio + Formato_Num(ad, 2, 11) + Formato_Num(at, 2, 11) + Formato_Num(vd, 3, 11) +
                        Formato_Num(acu_d, 3, 11) + Formato_Num(vt, 3, 11) + Formato_Num(acu_t, 3, 11) + CRLF;
        }
    }
    l.Cuerpo += CRLF + QStringLiteral(" Volúmenes Totales - Eje ") + n + QStringLiteral(" Longitud = ") + longitud +
                QStringLiteral("m  Perfiles = ") + m + CRLF;
    // Replaces the totals with the number of sections still to be counted, after the closing title
    // that both cases share.
    if (!completo) {
        l.Cuerpo += QStringLiteral(" Faltan por cubicar ") + QString::number(sin_cubicar) + QStringLiteral(" de ") + m +
                    QStringLiteral(" perfiles: vuelve a cubicar la Obra Lineal.") + CRLF;
        return l;
    }
    l.Cuerpo += QStringLiteral(" Desmonte   =") + Formato_Num(acu_d, 3, 11) + QStringLiteral(" m3") + CRLF;
    l.Cuerpo += QStringLiteral(" Terraplén  =") + Formato_Num(acu_t, 3, 11) + QStringLiteral(" m3") + CRLF;
    // The difference has no sign: 1500 of cut against 1800 of fill prints 300.000, and which one
    // is larger has to be read from the two lines above.
    l.Cuerpo += QStringLiteral(" Diferencia =") + Formato_Num(std::fabs(acu_d - acu_t), 3, 11) + QStringLiteral(" m3") + CRLF;
    return l;
}

// Trims first so that a leading blank cannot hide the "V_" prefix, which is removed in either
// case. The result keeps 15 trailing blanks, so trim it before comparing, as Material_De_Capa does
// with its name.
QString Material_Nombre(const QString& capa) {
    QString n = capa.trimmed() + QString(15, u' ');
    if (n.left(2).compare(QLatin1String("V_"), Qt::CaseInsensitive) == 0) n = n.mid(2);
    return n;
}

// The bare name must match the layer exactly, capitals included, while the prefixed form ignores
// case: for "Zahorra", the layer "v_zahorra" matches and "ZAHORRA" does not.
bool Material_De_Capa(const QString& capa, const QString& nombre) {
    const QString limpio = nombre.trimmed();
    return capa == limpio || capa.toUpper() == QStringLiteral("V_") + limpio.toUpper();
}

// Walks Paginas and Columnas by the same index, so both lists must have the same length.
QString Materiales_Listado::Documento() const {
    QString t = Bloque_Titulo;
    for (qsizetype i = 0; i < Paginas.size(); ++i) t += Columnas[i] + CRLF + Paginas[i] + CRLF + CRLF + CRLF;
    return t;
}

// Needs one row of areas for each material, in the same order, and in each row an area for every
// chainage; the sizes are not checked. Each material gets its own page, and a summary page closes
// the list.
Materiales_Listado Listado_Materiales_Texto(int eje, const QStringList& materiales,
                                           const std::vector<std::vector<double>>& areas, const std::vector<double>& pk) {
    Materiales_Listado r;
    const QString n = QString::number(eje);
    const QString t = QStringLiteral("\t");
    const QString margen31 = QString(31, u' ');
    r.Titulo = QStringLiteral("Volúmenes Materiales - Eje ") + n;
    r.Bloque_Titulo = margen31 + QStringLiteral("LISTADO DE VOLUMEN DE MATERIALES - EJE ") + n + CRLF + margen31 +
                      QString(40, u'-') + CRLF;
    QStringList resumen;
    bool alguno = false;
    for (qsizetype m = 0; m < materiales.size(); ++m) {
        const QString nombre = materiales[m].toUpper();
        r.Columnas << t + QString(35, u' ') + QStringLiteral("MATERIAL - ") + nombre + CRLF + t + QString(86, u'-') + CRLF + t +
                          QStringLiteral(" Nº ") + t + QStringLiteral("   PK    ") + t + QStringLiteral("   Dist.Parc. ") + t +
                          QStringLiteral("     SUPERFICE") + t + QStringLiteral("      VOLUMEN") + t +
                          QStringLiteral("  V.ACUMULADO") + CRLF + t + QStringLiteral("----") + t + QStringLiteral("---------") + t +
                          QStringLiteral("  ------------") + t + QStringLiteral("     ---------") + t +
                          QStringLiteral("      --------") + t + QStringLiteral(" -------------");
        QString pagina;
        double total = 0;
        const std::vector<double>& a = areas[size_t(m)];
        for (size_t p = 0; p < pk.size(); ++p) {
            const double d = p == 0 ? 0 : pk[p] - pk[p - 1];
            // The first section has no predecessor, and the test also keeps the indexes from going
            // below zero. Areas 2, 4 and 6 at chainages 0, 20 and 50 give volumes 0, 60 and 150,
            // total 210. Unlike in the earthwork listing, the volumes are added unrounded.
            const double v = p == 0 ? 0 : (a[p] + a[p - 1]) * d / 2;
            total += v;
            // A chainage without a fraction gets four extra blanks, so 120 is padded and 120.5 is
            // not.
            pagina += t + QString::number(p + 1) + t + Formato_PK(pk[p], 0) +
                      (pk[p] == std::floor(pk[p]) ? QStringLiteral("    ") : QString()) + t + Formato_Num(d, 3, 10) + t +
                      Formato_Num(a[p], 2, 10) + t + Formato_Num(v, 3, 10) + t + Formato_Num(total, 3, 10) + CRLF;
        }
        r.Paginas << pagina;
        resumen << nombre.left(11) + u'=' + Formato_Num(total, 3, 11) + QStringLiteral(" m3");
        alguno = alguno || total > 0;
    }
    // Without any volume above zero the pages and headings are discarded and the result goes back
    // with its titles alone. If a single material has volume, the pages of the others stay, even
    // with zero totals.
    if (!alguno) {
        r.Paginas.clear();
        r.Columnas.clear();
        return r;
    }
    r.Vacio = false;
    QString sumario = CRLF + QString(10, u' ') + QStringLiteral("RESUMEN VOLÚMENES DE MATERIALES - EJE ") + n + CRLF;
    r.Resumen = CRLF + CRLF + QStringLiteral("Materiales:") + CRLF;
    for (const QString& s : resumen) {
        sumario += QString(10, u' ') + s + CRLF;
        const QString minusculas = s.toLower();
        // The summary lines were built in capitals; here they are lowered except for the first
        // letter, so "ZAHORRA" reads "Zahorra".
        r.Resumen += minusculas.left(1).toUpper() + minusculas.mid(1) + CRLF;
    }
    r.Paginas << sumario;
    // The summary page has no column headings, but an empty entry keeps the two lists the same
    // length for Documento.
    r.Columnas << QString();
    return r;
}

} // namespace qlm
