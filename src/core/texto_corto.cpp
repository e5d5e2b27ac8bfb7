#include "core/texto_corto.h"

#include "core/numeros_texto.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace qlm {

namespace {

// Characters two texts share from their start.
qsizetype comun_tc(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

// `t` in `n` characters as its head, the stretch about character `p` and its tail, "…" between them
// where something is left out.
QString con_ventana_tc(const QString& t, qsizetype p, qsizetype n) {
    const qsizetype largo = t.size();
    const qsizetype cabo = (n - 2) / 4, ventana = n - 2 - 2 * cabo;
    const qsizetype fin = largo - cabo;
    qsizetype desde = std::max(cabo, p - ventana / 4);
    const qsizetype hasta = std::min(fin, desde + ventana);
    desde = std::max(cabo, hasta - ventana);
    QString r = t.left(cabo);
    if (desde > cabo) r += u'…';
    r += t.mid(desde, hasta - desde);
    if (hasta < fin) r += u'…';
    return r + t.right(cabo);
}

} // namespace

QString Nombre_Corto(QString nombre, qsizetype n) {
    for (QChar& c : nombre)
        if (c.unicode() < 0x20) c = u' ';
    if (nombre.size() <= n) return nombre;
    if (n < 3) return Texto_Corto(nombre, n);
    const qsizetype cabeza = (n - 1) / 2;
    return nombre.left(cabeza) + u'…' + nombre.right(n - 1 - cabeza);
}

QStringList Nombres_Cortos(const QStringList& nombres, qsizetype n) {
    QStringList cortos;
    QHash<QString, std::vector<qsizetype>> iguales;
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        cortos << Nombre_Corto(nombres[i], n);
        if (nombres[i].size() > n) iguales[cortos.back()].push_back(i);
    }
    if (n < 8) return cortos;
    for (const std::vector<qsizetype>& grupo : std::as_const(iguales)) {
        if (grupo.size() < 2) continue;
        // The different names that come out the same, in order: each parts from the others no
        // later than from one of its two neighbours.
        QStringList distintos;
        for (qsizetype i : grupo) distintos << Nombre_Corto(nombres[i], nombres[i].size());
        distintos.sort();
        distintos.removeDuplicates();
        if (distintos.size() < 2) continue;
        QHash<QString, qsizetype> donde;
        for (qsizetype k = 0; k < distintos.size(); ++k) {
            qsizetype p = 0;
            if (k > 0) p = comun_tc(distintos[k - 1], distintos[k]);
            if (k + 1 < distintos.size()) p = std::max(p, comun_tc(distintos[k], distintos[k + 1]));
            donde.insert(distintos[k], p);
        }
        for (qsizetype i : grupo) {
            const QString limpio = Nombre_Corto(nombres[i], nombres[i].size());
            cortos[i] = con_ventana_tc(limpio, donde.value(limpio), n);
        }
    }
    return cortos;
}

QString Mensaje_Lista(const QString& cabeza, const QStringList& partes, int64_t total, const QString& cola, const Lista_Resto& resto) {
    total = std::max<int64_t>(total, partes.size());
    const auto linea = [&](qsizetype k, const QString& primera) {
        QStringList l;
        if (k > 0) l << primera;
        for (qsizetype i = 1; i < k; ++i) l << partes[i];
        if (const int64_t mas = total - k; mas > 0)
            l << Texto_Millares(double(mas)).mid(1) + u' ' + (mas == 1 ? resto.Uno : resto.Varios);
        return cabeza + Texto_Lista(l) + cola;
    };
    if (partes.isEmpty()) return Texto_Corto(linea(0, QString()), Mensaje_Largo_Linea);
    for (qsizetype k = std::min<qsizetype>(partes.size(), 5); k > 1; --k)
        if (const QString l = linea(k, partes.front()); l.size() <= Mensaje_Largo_Linea) return l;
    // One item: cut to what the rest of the line leaves it, while that is a name's worth.
    QString l = linea(1, partes.front());
    const qsizetype sobra = l.size() - Mensaje_Largo_Linea, cabe = partes.front().size() - sobra;
    if (sobra > 0 && cabe >= 8) l = linea(1, Nombre_Corto(partes.front(), cabe));
    return Texto_Corto(l, Mensaje_Largo_Linea);
}

} // namespace qlm
