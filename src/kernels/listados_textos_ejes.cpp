// The plan and grade-line alignment listings, the typical-section listing and the cover page of
// the listings printed together.
#include "kernels/listados_textos.h"

#include "core/numeros_texto.h"
#include "kernels/estado_seccion.h"

namespace qlm {

namespace {

// Builds report text in columns from records passed in, keeping no state between calls. The plan
// and grade-line builders follow the same course: vertices become rows of a first table through
// columnas_vertice, which splits their curve text with Cadena_Curva and Valor_Tras_Igual, then
// profiles become rows of a second table, and the pieces are joined last into Documento. The
// section listing returns a heading and a body without joining them. The cover page numbers the
// chosen listings and takes their titles from Listado_Todo_Nombre.
QString n38(double v) { return Formato_Num(v, 3, 8); }

// The vertex's curve columns: the value of its code and the chain of its name. A point whose code
// holds the chain itself ("Tang=../Des=../Ang=..", as the automatic circular fillets write it)
// has its radius in the name instead: both are read from where they are.
QStringList columnas_vertice(const Vertice_Listado& v) {
    // The code counts as the chain only when it has a slash and the name has none; if both have
    // one, the name is the chain and the code gives the value. With code "Tang=12/Des=23/Ang=9"
    // and name "R=50" the columns hold 50, 12, 23 and 9.
    const bool cadena_en_codigo = v.Codigo.contains(u'/') && !v.Nombre.contains(u'/');
    const QString valor = cadena_en_codigo ? Valor_Tras_Igual(v.Nombre) : Valor_Tras_Igual(v.Codigo);
    QStringList c = Cadena_Curva(cadena_en_codigo ? v.Codigo : v.Nombre);
    // The value goes in front, so there are four entries in the order of the last four headings of
    // the vertex tables.
    c.prepend(valor);
    return c;
}

// The profile's name from its third character, as the chainage text of the sections made at
// given chainages ("PK" + chainage).
QString nombre_pk(const QString& nombre) { return Texto_Ancho(nombre.mid(2), 20); }

} // namespace

// Hands Val_Punto everything after the first '=', later parts of a chain included, so the wanted
// figure must stand right after that sign. Without an '=' the result is an empty string, which
// leaves the column blank instead of showing a zero.
QString Valor_Tras_Igual(const QString& s) {
    const qsizetype i = s.indexOf(u'=');
    return i < 0 ? QString() : n38(Val_Punto(QStringView(s).mid(i + 1)));
}

// Gives back three strings whatever the input, because columnas_vertice joins them as fixed
// columns; a part that is not found stays an empty string. Text without a slash is not a chain, so
// even "R=50" gives three empty strings here.
QStringList Cadena_Curva(const QString& s0) {
    QStringList c{QString(), QString(), QString()};
    QString s = s0;
    if (!s.contains(u'/')) return c;
    c[0] = Valor_Tras_Igual(s);
    // Drops the part just read together with its slash, so the next search for '=' finds the
    // following figure: "Tang=12/Des=23/Ang=9" becomes "Des=23/Ang=9".
    s = s.mid(s.indexOf(u'/') + 1);
    if (!s.contains(u'/')) return c;
    c[1] = Valor_Tras_Igual(s);
    s = s.mid(s.indexOf(u'/') + 1);
    if (s.contains(u'=')) c[2] = Valor_Tras_Igual(s);
    return c;
}

// Fills the two tables independently: the vertices go to Cuerpo1 and the profiles to Cuerpo2, in
// the order received. An empty vector leaves its table with headings and no rows.
Alineacion_Listado Listado_Planta_Texto(int eje, const QString& fichero, const std::vector<Vertice_Listado>& vertices,
                                        const std::vector<Perfil_De_Listado>& perfiles) {
    Alineacion_Listado l;
    const QString n = QString::number(eje);
    const QString t = Tabs(1);
    l.Titulo = QStringLiteral("ALINEACIONES EN PLANTA - EJE ") + n;
    l.Documento_Nombre = QStringLiteral("EJE ") + n + QStringLiteral(" EN PLANTA DE OBRA");
    l.Titulo_Pdf1 = QStringLiteral("LISTADO DE ") + l.Titulo;
    l.Titulo_Pdf2 = QStringLiteral("LISTADO DEL ") + l.Documento_Nombre + QStringLiteral(" (") + QString::number(perfiles.size()) +
                    QStringLiteral(" TRANSV.) ");
    l.Cabecera = CRLF + Tabs(5) + QStringLiteral("   LISTADO DE ALINEACIONES EN PLANTA - EJE ") + n + CRLF + Tabs(5) +
                 QString(48, u'-') + CRLF + Tabs(6) + fichero + CRLF + CRLF;
    l.Columnas1 = t + QStringLiteral("Vértice") + t + QStringLiteral("       X    ") + t + QStringLiteral("      Y     ") + t +
                  QStringLiteral("     Radio  ") + t + QStringLiteral("    Tangente") + t + QStringLiteral("  Desarrollo") + t +
                  QStringLiteral("     Ángulo ") + CRLF + t + QStringLiteral("-------") + t + QStringLiteral("   ---------") + t +
                  QStringLiteral("  ----------") + t + QStringLiteral("    --------") + t + QStringLiteral("    --------") + t +
                  QStringLiteral("  ----------") + t + QStringLiteral("    --------");
    int i = 0;
    for (const Vertice_Listado& v : vertices) {
        const QStringList c = columnas_vertice(v);
        // Vertices are numbered from 1 by position. Empty curve values still get their separators
        // from the join, so a vertex without a curve keeps its columns in place.
        l.Cuerpo1 += t + QString::number(++i) + t + n38(v.X) + t + n38(v.Y) + t + c.join(t) + CRLF;
    }
    // The second table's title is kept in a local and reaches the result only inside Documento;
    // code that puts the pieces together itself has to supply its own.
    QString segunda = CRLF + Tabs(4) + QStringLiteral("           LISTADO DEL EJE ") + n + QStringLiteral(" EN PLANTA DE OBRA ") + CRLF +
                      Tabs(5) + QString(59, u'-') + CRLF;
    l.Columnas2 = Tabs(5) + QStringLiteral("P.K.                        X                  Y      ") + CRLF + Tabs(5) +
                  QStringLiteral("------                  ----------         -----------");
    for (const Perfil_De_Listado& p : perfiles)
        l.Cuerpo2 += Tabs(5) + nombre_pk(p.Nombre) + Formato_Num(p.X_Eje, 3, 10) + t + Formato_Num(p.Y_Eje, 3, 10) + CRLF;
    // The column headings end without a line break, unlike the bodies, so one is added after each
    // of them here.
    l.Documento = l.Cabecera + l.Columnas1 + CRLF + l.Cuerpo1 + CRLF + CRLF + CRLF + segunda + l.Columnas2 + CRLF + l.Cuerpo2;
    return l;
}

// Same structure as the plan listing, but a vertex is read as a point of the grade line: X is its
// chainage and Y its elevation, and the value from its code goes under KV.
Alineacion_Listado Listado_Rasante_Texto(int eje, const QString& fichero, const std::vector<Vertice_Listado>& vertices,
                                         const std::vector<Perfil_De_Listado>& perfiles) {
    Alineacion_Listado l;
    const QString n = QString::number(eje);
    const QString t = Tabs(1);
    l.Titulo = QStringLiteral("LISTADO DE LA RASANTE - EJE ") + n;
    l.Documento_Nombre = QStringLiteral("RASANTE ") + n;
    l.Titulo_Pdf1 = QStringLiteral("LISTADO DE LAS ALINEACIONES DE LA RASANTE ") + n;
    l.Titulo_Pdf2 = QStringLiteral("LISTADO DE LA ") + l.Documento_Nombre + QStringLiteral(" (") + QString::number(perfiles.size()) +
                    u')';
    l.Cabecera = CRLF + Tabs(5) + QStringLiteral("LISTADO DE LAS ALINEACIONES DE LA RASANTE - EJE ") + n + CRLF + Tabs(5) +
                 QString(50, u'-') + CRLF + Tabs(6) + fichero + CRLF + CRLF;
    l.Columnas1 = t + QStringLiteral("Vértice") + t + QStringLiteral("      PK    ") + t + t + QStringLiteral("    Cota    ") + t +
                  QStringLiteral("       KV   ") + t + QStringLiteral("    Tangente") + t + QStringLiteral("  Longitud  ") + t +
                  QStringLiteral("     Ángulo ") + CRLF + t + QStringLiteral("-------") + t + QStringLiteral("   ---------") + t +
                  t + QStringLiteral("  --------- ") + t + QStringLiteral("    --------") + t + QStringLiteral("    --------") + t +
                  QStringLiteral("  ----------") + t + QStringLiteral("    --------");
    int i = 0;
    for (const Vertice_Listado& v : vertices) {
        const QStringList c = columnas_vertice(v);
        // The chainage is padded or cut to exactly 20 characters, and that fixed width separates
        // it from the elevation, as there is no tab between them.
        l.Cuerpo1 += t + QString::number(++i) + t + QStringLiteral("   ") + Texto_Ancho(Formato_PK(v.X, 0), 20) + n38(v.Y) + t +
                     c.join(t) + CRLF;
    }
    QString segunda = CRLF + Tabs(3) + QStringLiteral("              LISTADO DE RASANTE EJE ") + n + QString(22, u' ') + CRLF +
                      Tabs(3) + QString(55, u'-') + CRLF;
    l.Columnas2 = Tabs(3) + QStringLiteral("Perfil") + t + t + QStringLiteral("    PK    ") + t + t +
                  QStringLiteral("        Cota   ") + CRLF + Tabs(3) + QStringLiteral("------") + t + t +
                  QStringLiteral("----------") + t + t + QStringLiteral("    -----------");
    // The table headed "rasante" lists the grade elevation of each section, as the line has it now.
    int k = 0;
    for (const Perfil_De_Listado& p : perfiles)
        l.Cuerpo2 += Tabs(3) + Formato_Num(++k, 0, 5) + t + t + nombre_pk(p.Nombre) +
                     Formato_Num(Cota_Rasante_Vigente(p.Cota_Rasante, p.Rasante_Linea), 3, 15) + CRLF;
    l.Documento = l.Cabecera + l.Columnas1 + CRLF + l.Cuerpo1 + CRLF + CRLF + CRLF + segunda + l.Columnas2 + CRLF + l.Cuerpo2;
    return l;
}

// Numbers the sections from 1 against the total, as in "1 de 3", and restarts the vertex numbers
// in each one. With no sections the heading is still filled and the body stays empty.
Secciones_Listado Listado_Secciones_Texto(const std::vector<Seccion_Tipo_Listado>& secciones) {
    Secciones_Listado l;
    const QString t = Tabs(1);
    l.Cabecera = CRLF + Tabs(4) + QStringLiteral("      LISTADO DE LAS SECCIONES TIPO") + CRLF + Tabs(4) + QString(48, u'-') + CRLF;
    const QString total = QString::number(secciones.size());
    int j = 0;
    for (const Seccion_Tipo_Listado& s : secciones) {
        l.Cuerpo += CRLF + CRLF + Tabs(5) + QStringLiteral("SECCION TIPO Nº ") + QString::number(++j) + QStringLiteral(" de ") +
                    total + CRLF + Tabs(5) + QString(24, u'-') + CRLF + Tabs(5) + s.Nombre + CRLF + CRLF;
        l.Cuerpo += Tabs(2) + QStringLiteral("   Nº   ") + Tabs(2) + QStringLiteral(" Dist. a Eje  ") + Tabs(2) +
                    QStringLiteral("Desn. a Origen") + CRLF + Tabs(2) + QString(8, u'-') + Tabs(2) + QString(14, u'-') + Tabs(2) +
                    QString(14, u'-') + CRLF;
        int i = 0;
        for (const auto& [x, y] : s.Vertices)
            l.Cuerpo += t + Formato_Num(++i, 0, 15) + Tabs(3) + n38(x) + Tabs(2) + n38(y) + CRLF;
    }
    return l;
}

// Rows count from 1 and any other number gives an empty string. The array takes its size from
// Listados_Todos, so a new listing needs its name added in the same position as its row; the names
// hold accents, hence the conversion from UTF-8.
QString Listado_Todo_Nombre(int fila) {
    static const char* const nombres[Listados_Todos] = {
        "Volúmenes de Tierra", "Volúmenes de Materiales", "Eje en Planta",          "Eje en Alzado",
        "Secciones Tipo",      "Longitudinal Terreno",    "Longitudinal Compuesto", "Transversales Terreno"};
    return fila >= 1 && fila <= Listados_Todos ? QString::fromUtf8(nombres[fila - 1]) : QString();
}

// The flag at index 0 stands for row 1. A vector shorter than the list of names counts as not
// chosen for the rest, and one that is longer has its extra flags ignored.
QString Portada_Listados(const std::vector<bool>& elegidos) {
    const QString margen(20, u' ');
    QString t;
    for (int i = 0; i < 9; ++i) t += CRLF;
    t += margen + QStringLiteral("LISTADOS INCLUIDOS:") + CRLF + CRLF;
    // Counts the lines printed, not the rows, so the cover has no gaps: flags true, false, true
    // give "1 - Volúmenes de Tierra" and "2 - Eje en Planta".
    int c = 0;
    for (int f = 1; f <= Listados_Todos && f <= int(elegidos.size()); ++f)
        if (elegidos[size_t(f - 1)]) t += margen + QString::number(++c) + QStringLiteral(" - ") + Listado_Todo_Nombre(f) + CRLF + CRLF;
    return t;
}

} // namespace qlm
