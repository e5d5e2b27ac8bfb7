// The letters of a PDF's pages as pdfminer reads them (tests/data/salida/letras_pdf.py): each text
// with the size of its font on the page and the height of its capitals in that face; none when
// pdfminer is not installed.
#pragma once

#include "salida_prueba.h"

#include "platform/fuentes.h"
#include "qlm_rutas.h"

#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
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
        if (c.size() < 7) continue;
        Letras_Texto t;
        t.pagina = c[0].toInt();
        t.fuente_mm = c[1].toDouble() / Pt_Mm;
        t.cara = c[2];
        t.texto = c.mid(6).join(u'\t');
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

} // namespace qlm::prueba
