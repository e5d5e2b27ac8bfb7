// The letters of a PDF's pages as pdfminer reads them (tests/data/salida/letras_pdf.py): each text
// with the size of its font on the page and the height of its capitals in that face; none when
// pdfminer is not installed.
#pragma once

#include "salida_prueba.h"

#include "platform/fuentes.h"
#include "qlm_rutas.h"

#include <QFontMetricsF>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace qlm::prueba {

struct Letras_Texto {
    int pagina = 0;                        // from 1
    QString texto;
    QString cara;                          // the font's name ("LiberationSans")
    double fuente_mm = 0;                  // the font's size on the page
    double mayusculas_mm = 0;              // its capitals
    QPointF desde, hasta;                  // its base line, mm from the page's top-left corner
    QSizeF hoja;                           // the page's, mm
};

// The capitals of a face per unit of its font size, read from the installed face the PDF names.
inline double Mayusculas_Por_Fuente(const QString& cara) {
    static std::map<QString, double> hechas;
    const auto it = hechas.find(cara);
    if (it != hechas.end()) return it->second;
    QString familia = cara.mid(cara.indexOf(u'+') + 1);
    familia.replace(QRegularExpression(QStringLiteral("([a-z])([A-Z])")), QStringLiteral("\\1 \\2"));
    QFont f = Fuente_Qt(familia);
    f.setPixelSize(1000);
    return hechas[cara] = QFontMetricsF(f).capHeight() / 1000;
}

inline QString Letras_Python() {
    static const QString py = Python_Con(QStringLiteral("pdfminer"));
    return py;
}

inline std::vector<Letras_Texto> Pdf_Letras(const QString& ruta) {
    std::vector<Letras_Texto> r;
    const QString py = Letras_Python();
    if (py.isEmpty()) return r;
    QProcess p;
    p.start(py, {QStringLiteral(QLM_TEST_DATA "/salida/letras_pdf.py"), ruta});
    if (!p.waitForFinished(120000)) return r;
    constexpr double Pt_Mm = 72 / 25.4;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        const QStringList c = l.split(u'\t');
        if (c.size() < 11) continue;
        Letras_Texto t;
        t.pagina = c[0].toInt();
        t.fuente_mm = c[1].toDouble() / Pt_Mm;
        t.cara = c[2];
        t.desde = QPointF(c[3].toDouble(), c[4].toDouble()) / Pt_Mm;
        t.hasta = QPointF(c[6].toDouble(), c[7].toDouble()) / Pt_Mm;
        t.hoja = QSizeF(c[8].toDouble(), c[9].toDouble()) / Pt_Mm;
        t.texto = c.mid(10).join(u'\t');
        t.mayusculas_mm = t.fuente_mm * Mayusculas_Por_Fuente(t.cara);
        r.push_back(t);
    }
    return r;
}

// The texts of a PDF whose capitals are under `mm`, those `sin_contar` picks left out.
inline QStringList Pdf_Letras_Menores(const QString& ruta, double mm, const std::function<bool(const Letras_Texto&)>& sin_contar = {}) {
    QStringList f;
    for (const Letras_Texto& t : Pdf_Letras(ruta))
        if (t.mayusculas_mm < mm && !(sin_contar && sin_contar(t)))
            f << QStringLiteral("page %1: '%2' capitals %3 mm (font %4 mm, %5)")
                     .arg(t.pagina)
                     .arg(t.texto)
                     .arg(t.mayusculas_mm, 0, 'f', 2)
                     .arg(t.fuente_mm, 0, 'f', 2)
                     .arg(t.cara);
    return f;
}

// The texts of a PDF that lie wholly off their page: their base line and a font's size round it
// nowhere on the paper.
inline QStringList Pdf_Letras_Fuera(const QString& ruta) {
    QStringList f;
    for (const Letras_Texto& t : Pdf_Letras(ruta)) {
        const double m = t.fuente_mm;
        const QRectF caja = QRectF(t.desde, t.hasta).normalized().adjusted(-m, -m, m, m);
        if (!caja.intersects(QRectF(QPointF(0, 0), t.hoja)))
            f << QStringLiteral("page %1: '%2' at %3, %4 mm").arg(t.pagina).arg(t.texto).arg(t.desde.x(), 0, 'f', 1).arg(t.desde.y(), 0, 'f', 1);
    }
    return f;
}

} // namespace qlm::prueba
