/*
 * Replaces characters outside a small valid set in layer and block names. Both kinds are judged by
 * Caracter_Valido; layer names that are not empty keep their length and case, while block names
 * are put in upper case and cut to 27 characters.
 */
#include "model/capas_nombres.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/cp1252.h"

#include <cstdlib>

namespace qlm {

bool Caracter_Valido(QChar c) {
    // Half of a surrogate pair is not a character by itself, so in a layer name a character stored
    // as a pair becomes two underscores.
    if (c.isSurrogate()) return false;
    const QByteArray b = Cp1252_Codifica(QString(c));
    const int k = b.isEmpty() ? int('?') : static_cast<unsigned char>(b[0]);
    return (k >= 48 && k <= 57) || (k >= 65 && k <= 90) || k == 95 || (k >= 97 && k <= 122) || k == 164 || k == 165;
}

QString nombreValido(const QString& nombre, int32_t n) {
    QString r;
    const bool ok = Guarda_Procedimiento(QStringLiteral("nombreValido"), [&] {
        if (nombre.isEmpty()) {
            r = QStringLiteral("Capa_") + QString::number(n);
            return;
        }
        r = nombre;
        for (QChar& c : r)
            if (!Caracter_Valido(c)) c = QLatin1Char('_');
    });
    return ok ? r : QString();
}

void Comprueba_Nombres_capas() {
    Guarda_Procedimiento(QStringLiteral("Comprueba_Nombres_capas "), [] {
        auto& w = W;
        for (int32_t i = 1; i <= w.NCapas; ++i) {
            const QString& actual = std::as_const(w.Capa_Datos)[i].Nombre;
            QString valido = nombreValido(actual, w.NCapas);
            if (valido != actual) w.Capa_Datos[i].Nombre = std::move(valido);
        }
    });
}

void Comprueba_Nombres(QString& nombre, int32_t numero) {
    Guarda_Procedimiento(QStringLiteral("Comprueba Nombres "), [&] {
        nombre = nombre.toUpper();
        if (nombre.isEmpty()) {
            // Widened to 64 bits first, since the absolute value of the lowest int32_t does not
            // fit in 32.
            nombre = QStringLiteral("Bloque_") + QString::number(std::llabs(int64_t(numero)));
            return;
        }
        if (nombre.size() > 27) nombre.truncate(27);
        QString r;
        for (qsizetype i = 0; i < nombre.size(); ++i) {
            const QChar c = nombre[i];
            if (Caracter_Valido(c)) r += c;
            else r += i == 0 ? QStringLiteral("B_") : QStringLiteral("_");
        }
        // "B_" adds a character, so a 27-character name can reach 28 and is cut again.
        if (r.size() > 27) r.truncate(27);
        nombre = r;
    });
}

} // namespace qlm
