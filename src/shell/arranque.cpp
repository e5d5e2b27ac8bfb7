/*
 * Runs start-up as a list of named steps and works out, from the command line, which work to open
 * and which offers to make. A single rule turns the command line into a plan. The early read of a
 * large work applies that same rule, so both agree on the path. The remaining functions are
 * independent helpers that turn text or constants into lists and labels, and they keep no state
 * between calls.
 */
#include "shell/arranque.h"

#include "core/error_vb.h"
#include "work/lectura_adelantada.h"

#include <QFileInfo>

#include <chrono>

namespace qlm {

// Being told to stop by parar counts as success: the result is true although later steps did not
// run. Only an error in a step without informe gives false.
bool Pasos_Ejecuta(const std::vector<Paso_Arranque>& pasos, QStringList* registro, const std::function<bool()>& parar,
                   std::vector<double>* segundos) {
    for (const Paso_Arranque& p : pasos) {
        if (parar && parar()) return true;
        if (registro) *registro << p.nombre;
        // The step's time, however it ends.
        struct Cronometro {
            std::vector<double>* s;
            std::chrono::steady_clock::time_point t0 = std::chrono::steady_clock::now();
            // The destructor records the time, so a step that ends by continue, by return or
            // through an exception still adds its entry. It runs after the catch blocks, so the
            // time includes reporting the error. As parar is asked before the name is logged,
            // names and times stay paired.
            ~Cronometro() {
                if (s) s->push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            }
        } cronometro{segundos};
        if (p.informe) {
            // The step guards itself: reported under its own name, start-up goes on.
            Guarda_Procedimiento(p.informe, p.hacer);
            continue;
        }
        try {
            p.hacer();
        } catch (const ErrorVB& e) {
            Error_Informe(Error_Mensaje(QStringLiteral("Iniciando Quiloma en 1"), e.numero, e.descripcion), e.fuente);
            return false;
        } catch (const std::exception& e) {
            // Errors that are not ErrorVB carry no number of their own, so they are reported as 5
            // with the program as source.
            Error_Informe(Error_Mensaje(QStringLiteral("Iniciando Quiloma en 1"), 5, QString::fromLocal8Bit(e.what())),
                          QStringLiteral("Quiloma"));
            return false;
        }
    }
    return true;
}

Linea_Ordenes_Plan Linea_Ordenes_Interpreta(const QString& linea, bool hay_autoguardado) {
    Linea_Ordenes_Plan plan;
    plan.recuperar = hay_autoguardado;
    // Both offers are settled before the early returns and from the untrimmed line, so every exit
    // carries them.
    plan.ejemplos = linea.isEmpty() || linea == u"w2";
    if (linea.size() <= 4) return plan;
    QString s = linea;
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    const qsizetype L = s.size();
    if (L <= 4) return plan;
    // With a closing quote the extension sits one place further left. For "C:\a.top" in quotes L
    // is 10, mid(6, 3) gives top, and mid(1, 8) leaves C:\a.top.
    if (s.mid(L - 4, 3).toUpper() == u"TOP") {
        // A quoted name: the quotes go. Only a name really closed by quotes is taken, so a name
        // with one stray character after "top" is not cut into a different path.
        if (s.front() == u'"' && s.back() == u'"') s = s.mid(1, L - 2);
        else s.clear();
    } else if (s.right(3).toUpper() != u"TOP") {
        s.clear();
    }
    plan.ruta = s;
    return plan;
}

// Joining with one space puts back together a path that arrived split at its spaces.
QString Linea_Ordenes_De(const QStringList& argumentos) { return argumentos.mid(1).join(u' '); }

void Fuentes_Lee_Texto(const QString& texto, Arreglo<QString>& lista) {
    lista.Redim(116);
    int n = 0;
    auto pon = [&](QString campo) {
        while (!campo.isEmpty() && campo.back().isSpace()) campo.chop(1);
        // Tested before n grows, so the extra name is never stored.
        if (n + 1 > 116) Lanza_Subindice();
        lista[++n] = campo;
    };
    qsizetype i = 0;
    const qsizetype L = texto.size();
    while (i < L) {
        // Leading blanks of a field are skipped, as the delimited-field read does.
        while (i < L && (texto[i] == u' ' || texto[i] == u'\t')) ++i;
        if (i >= L) break;
        QString campo;
        if (texto[i] == u'"') {
            const qsizetype fin = texto.indexOf(u'"', i + 1);
            const qsizetype hasta = fin < 0 ? L : fin;
            campo = texto.mid(i + 1, hasta - i - 1);
            i = fin < 0 ? L : fin + 1;
            // Anything up to the next separator after the closing quote is dropped.
            while (i < L && texto[i] != u',' && texto[i] != u'\n' && texto[i] != u'\r') ++i;
        } else {
            const qsizetype inicio = i;
            while (i < L && texto[i] != u',' && texto[i] != u'\n' && texto[i] != u'\r') ++i;
            campo = texto.mid(inicio, i - inicio);
        }
        if (i < L && texto[i] == u'\r' && i + 1 < L && texto[i + 1] == u'\n') ++i;
        const bool fin_linea = i < L && (texto[i] == u'\n' || texto[i] == u'\r');
        // Steps over the separator, or over the second half of a CR LF pair. An empty field before
        // a comma is kept, so a,,b gives three names with the middle one empty.
        ++i;
        // An empty line carries no field.
        if (campo.isEmpty() && fin_linea) {
            continue;
        }
        pon(campo);
    }
}

// The position gives the zone: z for north and 61 + z for south, so Huso 30 S is at 91.
QStringList Husos_Lista() {
    QStringList l;
    for (const char* h : {" N", " S"})
        for (int z = 0; z <= 60; ++z) l << QStringLiteral("Huso ") + QString::number(z) + QString::fromLatin1(h);
    return l;
}

QString Version_Numeros() {
    return QString::number(QLM_VERSION_MAJOR) + u'.' + QString::number(QLM_VERSION_MINOR) + u'.' +
           QString::number(QLM_VERSION_PATCH);
}

void Obra_Adelantada_Empieza(const QString& linea) {
    const QString ruta = Linea_Ordenes_Interpreta(linea, false).ruta;
    // A missing file has size 0 and so starts no read.
    const qint64 bytes = ruta.isEmpty() ? 0 : QFileInfo(ruta).size();
    if (bytes >= (qint64(4) << 20)) Lectura_Adelantada_Empieza(ruta);
}

} // namespace qlm
