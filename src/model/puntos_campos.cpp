/*
 * Turns a typed line into point data. Texto_a_Campos cuts the line into fields counted from 1, the
 * validators refuse what does not read as numbers, and Punto_De_Campos writes the fields into a
 * slot that must already exist, such as the one Ptos_Anade_Hueco appends. Validation belongs
 * before the slot is added, so that a refused line leaves no empty point behind.
 */
#include "model/puntos_campos.h"

#include "core/numeros_texto.h"
#include "core/puntos_arreglos.h"
#include "platform/dialogos.h"

#include <QRegularExpression>

namespace qlm {

namespace {

constexpr int Largo_Maximo = 32766;

bool separador(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char(','); }

} // namespace

void Texto_a_Campos(const QString& linea, int32_t& n, QStringList& campos) {
    if (linea.trimmed().isEmpty()) {
        n = 0;
        return;
    }
    // The added blank closes the last field inside the loop, so nothing is left to store after it.
    const QString s = linea + QLatin1Char(' ');
    const int fin = std::min<int>(int(s.size()), Largo_Maximo);
    QStringList r{QString()};
    QString campo;
    int i = 0;
    while (i < fin && s[i] == QLatin1Char(' ')) ++i;
    while (i < fin) {
        const QChar c = s[i];
        // A quote opens a field only as its first character, and only if the next quote is
        // followed by a separator; otherwise it is plain text, so "a"b keeps both its quotes.
        if (c == QLatin1Char('"') && campo.isEmpty()) {
            const int j = int(s.indexOf(QLatin1Char('"'), i + 1));
            if (j > i && j + 1 < fin && separador(s[j + 1])) {
                campo = s.mid(i + 1, j - i - 1);
                if (campo == QLatin1String(" ") || campo == QLatin1String(",")) campo.clear();
                i = j + 1; // the separator that follows closes the field, even an empty one
                continue;
            }
        }
        if (separador(c)) {
            r << campo;
            campo.clear();
            // Tracks whether this run of separators already holds a comma. In "1 , 2" the first
            // comma only sets it, giving two fields; in "1,,2" the second comma stores an empty
            // field between them. A comma at the end of the line adds no field.
            bool coma = c == QLatin1Char(',');
            for (++i; i < fin && separador(s[i]); ++i) {
                if (s[i] == QLatin1Char(',')) {
                    if (coma) r << QString();
                    coma = true;
                }
            }
            continue;
        }
        campo += c;
        ++i;
    }
    n = int32_t(r.size() - 1);
    campos = r;
}

bool Campo_Es_Numero(const QString& campo) {
    // Accepts "1.5", "1,5", ".5", "5." and "1D3"; refuses "1.2.3" and "12a".
    static const QRegularExpression numero(
        QStringLiteral(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eEdD][+-]?\d+)?$)"));
    const QString t = campo.trimmed();
    return t.isEmpty() || numero.match(t).hasMatch();
}

bool Campos_Coordenadas_Validas(const QStringList& c, int32_t hasta, const QString& titulo) {
    // Fields the line does not have are not checked, so the caller must test n for the minimum it
    // needs.
    for (int32_t k = 1; k <= hasta && k < c.size(); ++k) {
        if (Campo_Es_Numero(c[k])) continue;
        MsgBox(QStringLiteral("El dato ") + QString::number(k) + QStringLiteral(" <") + c[k] +
                   QStringLiteral("> no es un número.\nEscribe los números con punto decimal."),
               msg::Ok | msg::Critico, titulo);
        return false;
    }
    return true;
}

bool Campos_Linea_Punto_Valida(const QStringList& c, int32_t n, const QString& titulo) {
    if (n > 5) {
        MsgBox(QStringLiteral("Has introducido ") + QString::number(n) +
                   QStringLiteral(" datos; como mucho son cinco: X Y Z Nombre Código.\n"
                                  "Un nombre con espacios va entre comillas."),
               msg::Ok | msg::Critico, titulo);
        return false;
    }
    // Only X, Y and Z must be numbers; the name and code in fields 4 and 5 are free text.
    return Campos_Coordenadas_Validas(c, std::min(n, 3), titulo);
}

// Needs at least two fields, since c[1] and c[2] are read without a test. Values not given leave
// the slot as it was.
void Punto_De_Campos(Trabajo& t, int32_t i, const QStringList& c, int32_t n) {
    t.PtoX[i] = Val_Punto(c[1]);
    t.PtoY[i] = Val_Punto(c[2]);
    if (n >= 3) t.PtoZ[i] = Val_Punto(c[3]);
    if (n >= 4) t.PtoNum[i] = c[4];
    if (n >= 5) t.PtoCod[i] = c[5];
}

// The count goes up first because the arrays are resized to it and the new slot is the last index.
void Ptos_Anade_Hueco(Trabajo& t) {
    ++t.NPuntos;
    Puntos_Arreglos_Redim_Preserve(t, t.NPuntos);
    if (t.CapaActual == 0 || t.CapaActual > t.NCapas) t.CapaActual = int16_t(t.NCapas);
    t.PtoCapa[t.NPuntos] = t.CapaActual;
}

void Ptos_Anade_Hueco() { Ptos_Anade_Hueco(W); }

int32_t Pto_por_Nombre(const Trabajo& t, const QString& nombre) {
    for (int32_t i = 1; i <= t.NPuntos; ++i)
        if (t.PtoNum.Vista_De(i) == nombre) return i;
    return 0;
}

void Pto_por_Nombre(const QString& nombre, int32_t& indice) { indice = Pto_por_Nombre(W, nombre); }

} // namespace qlm
