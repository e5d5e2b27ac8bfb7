// The terrain listings of the cross profiles, the composite longitudinal and the .LON text.
#include "kernels/listados_textos.h"

#include "core/numeros_texto.h"
#include "kernels/estado_seccion.h"

namespace qlm {

namespace {

// Turns a list of profiles into the heading, column titles and body of a listing, kept as separate
// pieces of a Listado_Texto; the heading comes from the shared cabecera helper. Rows follow the
// order of the profiles received, which are not sorted here, so distances between neighbours
// depend on the caller's order. Texto_Lon is the exception: it returns bare rows with no headings.
QString rayas(int n) { return QString(n, u'-'); }

// The document's header block: an empty line, the centred title, the dashes, the file, a gap.
QString cabecera(int t_titulo, const QString& titulo, int t_rayas, int n_rayas, const QString& fichero) {
    return CRLF + Tabs(t_titulo) + titulo + CRLF + Tabs(t_rayas) + rayas(n_rayas) + CRLF + Tabs(5) + fichero + CRLF + CRLF;
}

} // namespace

// The result has exactly n characters: longer text loses its end, so "ABCDE" at 3 becomes "ABC"
// and "AB" gets one blank. Use it where the next column depends on the width.
QString Texto_Ancho(const QString& t, int n) { return t.size() >= n ? t.left(n) : t + QString(n - t.size(), u' '); }
// Pads like Texto_Ancho but never cuts, so a long text stays whole and pushes the rest of its row
// to the right.
QString Texto_Hasta(const QString& t, int n) { return t.size() >= n ? t : t + QString(n - t.size(), u' '); }

Listado_Texto Listado_Longitudinal_Texto(int eje, const QString& fichero, const std::vector<Perfil_De_Listado>& perfiles) {
    Listado_Texto l;
    const QString n = QString::number(eje);
    l.Titulo = QStringLiteral("LONGITUDINAL DEL TERRENO - EJE ") + n;
    l.Titulo_Pdf = QStringLiteral("LISTADO DEL ") + l.Titulo;
    l.Cabecera = cabecera(4, QStringLiteral("         LISTADO DEL LONGITUDINAL DEL TERRENO - EJE ") + n, 4, 54, fichero);
    l.Columnas = Tabs(3) + QStringLiteral("Perfil          P.K.                 Cota  ") + Tabs(1) + QStringLiteral("  Código ") +
                 CRLF + Tabs(3) + QStringLiteral("------  ---------------------     ---------") + Tabs(1) +
                 QStringLiteral(" --------");
    int c = 0;
    // The name is printed whole, prefix included, unlike in the alignment listings. The row ends
    // in a tab with nothing after it, which leaves the "Código" column empty.
    for (const Perfil_De_Listado& p : perfiles)
        l.Cuerpo += Tabs(3) + Formato_Num(++c, 0, 4) + Tabs(1) + Texto_Ancho(p.Nombre, 20) +
                    Formato_Num(p.Cota_Terreno, 3, 11) + Tabs(1) + CRLF;
    return l;
}

// The figure in the PDF title is the count passed in, not the size of the vector, while the body
// skips profiles without a polyline; the two need not agree.
Listado_Texto Listado_Terreno_Texto(int eje, const QString& fichero, const std::vector<Perfil_De_Listado>& perfiles,
                                    int cuenta) {
    Listado_Texto l;
    const QString n = QString::number(eje);
    l.Titulo = QStringLiteral("PERFILES DEL TERRENO - EJE ") + n;
    l.Titulo_Pdf = QStringLiteral("LISTADO DE ") + l.Titulo + QStringLiteral(" (") + Numero_Con_Blanco(cuenta) + u')';
    l.Cabecera = cabecera(5, QStringLiteral("     LISTADO DE PERFILES DEL TERRENO - EJE ") + n, 5, 48, fichero);
    l.Columnas = Tabs(4) + QStringLiteral("P.K.") + Tabs(3) + QStringLiteral("Distancia") + Tabs(2) +
                 QStringLiteral("   Cota  ") + CRLF + Tabs(4) + QStringLiteral("----") + Tabs(3) +
                 QStringLiteral("---------") + Tabs(2) + QStringLiteral(" --------");
    for (const Perfil_De_Listado& p : perfiles) {
        if (!p.Con_Polilinea) continue;
        const QString pk = Texto_Hasta(Formato_PK(p.PK, 0), 14);
        // The chainage is repeated on each point's row, so a row can be read on its own. A profile
        // with no points adds nothing.
        for (const auto& [x, y] : p.Terreno)
            l.Cuerpo += Tabs(4) + pk + Tabs(1) + Formato_Num_Texto(x, 3, 13) + Tabs(1) + Formato_Num_Texto(y, 3, 13) + CRLF;
    }
    return l;
}

Listado_Texto Listado_Guitarra_Texto(int eje, const QString& fichero, const std::vector<Perfil_De_Listado>& perfiles) {
    Listado_Texto l;
    const QString n = QString::number(eje);
    l.Titulo = QStringLiteral("PERFIL LONGITUDINAL COMPUESTO - EJE ") + n;
    l.Titulo_Pdf = QStringLiteral("LISTADO DEL ") + l.Titulo;
    l.Cabecera = cabecera(4, QStringLiteral("    LISTADO DEL PERFIL LONGITUDINAL COMPUESTO - EJE ") + n, 4, 55, fichero);
    const QString t = Tabs(1);
    l.Columnas = t + QStringLiteral("Perfil") + t + QStringLiteral("Dist. Origen") + t + QStringLiteral(" Dist. Parcial") + t +
                 QStringLiteral("Cota Terreno") + t + QStringLiteral("Cota Rasante") + t + QStringLiteral(" Desmonte") + t +
                 QStringLiteral("Terraplen") + CRLF + t + rayas(6) + t + rayas(12) + t + rayas(14) + t + rayas(12) + t +
                 rayas(12) + t + u' ' + rayas(8) + t + rayas(9);
    int c = 0;
    double anterior = 0;
    for (const Perfil_De_Listado& p : perfiles) {
        // The counter is still 0 on the first profile, which has no predecessor, so its partial
        // distance is 0; chainages 100, 120 and 145 give 0, 20 and 25. The counter goes up only
        // when the row is written, so this test must come before it.
        const double parcial = c == 0 ? 0 : p.PK - anterior;
        anterior = p.PK;
        // Both elevations as printed, so the heights are their printed difference; the grade
        // elevation as the grade line has it now.
        const double zt = Val_Punto(Formato_Num(p.Cota_Terreno, 3, 8));
        const double zr = Val_Punto(Formato_Num(Cota_Rasante_Vigente(p.Cota_Rasante, p.Rasante_Linea), 3, 8));
        // At most one of the two heights is above zero, and equal elevations give zero for both.
        // Ground at 102.350 over a grade of 100.100 gives 2.250 of cut and no fill.
        const double desmonte = zt > zr ? zt - zr : 0;
        const double terraplen = zt > zr ? 0 : zr - zt;
        l.Cuerpo += t + Formato_Num(++c, 0, 5) + t + Formato_Num(p.PK, 3, 7) + t + Formato_Num(parcial, 3, 5) + t +
                    Formato_Num(zt, 3, 8) + t + Formato_Num(zr, 3, 8) + t + Formato_Num(desmonte, 3, 5) + t +
                    Formato_Num(terraplen, 3, 5) + CRLF;
    }
    return l;
}

QString Texto_Lon(const std::vector<Perfil_De_Listado>& perfiles) {
    QString t;
    // The 32 characters a row are an estimate to avoid regrowing the string; longer rows still
    // fit. The 2 is for the closing line break, which is written even when there are no profiles.
    t.reserve(qsizetype(perfiles.size()) * 32 + 2);
    for (const Perfil_De_Listado& p : perfiles)
        t += u'\t' + Formato_Num(p.PK, 3, 8) + u'\t' + Formato_Num(p.Cota_Terreno, 3, 12) + CRLF;
    return t + CRLF;
}

} // namespace qlm
