#include "kernels/estado_seccion.h"

#include "core/numeros_texto.h"

#include <QStringView>
#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

constexpr QChar Separador = u'|';

enum class Clase { Nunca, Proyectada, Encajada, Desbrozada, Medida, Movida };

// "Seccion" and the letter of each side.
bool encajada(QStringView e) {
    const qsizetype n = Estado_Seccion_Proyectada.size();
    if (e.size() != n + 2 || !e.startsWith(Estado_Seccion_Proyectada)) return false;
    for (QChar c : e.mid(n))
        if (c != u'D' && c != u'T') return false;
    return true;
}

// A topsoil area as the measurement writes it (Formato_Num with two decimals): a whole number with
// no leading zero, a point and two decimals, nothing else; or such a number with a decimal comma
// and any decimals, which the program never writes but reads as it reads any number typed
// (Val_Punto). The direction the terrain model's sections keep (a point and five decimals) is no
// area.
bool desbrozada(QStringView e) {
    const auto cifras = [](QStringView t) {
        return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (e.startsWith(u'-')) e = e.mid(1);
    const qsizetype coma = e.indexOf(u',');
    const qsizetype separador = coma >= 0 ? coma : e.size() - 3;
    if (separador < 1 || (coma < 0 && e[separador] != u'.')) return false;
    if (e[0] == u'0' && separador > 1) return false;
    return cifras(e.first(separador)) && cifras(e.sliced(separador + 1));
}

bool medida(QStringView e) { return e == Estado_Seccion_Medida || e.trimmed().startsWith(Titulo_Volumen_2MDT); }

// A boxed section whose grade moved: the grade elevation of its boxing and the status it left.
struct Movida {
    double Cota = 0;
    QStringView Estado;
};

std::optional<Movida> movida(QStringView e) {
    const qsizetype n = Estado_Seccion_Proyectada.size();
    if (e.size() <= n + 1 || !e.startsWith(Estado_Seccion_Proyectada) || e[n] != Separador) return std::nullopt;
    const qsizetype fin = e.indexOf(Separador, n + 1);
    if (fin < 0) return std::nullopt;
    bool ok = false;
    const double z = e.mid(n + 1, fin - n - 1).toDouble(&ok);
    const QStringView resto = e.mid(fin + 1);
    if (!ok || !std::isfinite(z) || !(encajada(resto) || desbrozada(resto))) return std::nullopt;
    return Movida{z, resto};
}

Clase clase(QStringView e) {
    if (e == Estado_Seccion_Proyectada) return Clase::Proyectada;
    if (encajada(e)) return Clase::Encajada;
    if (desbrozada(e)) return Clase::Desbrozada;
    if (medida(e)) return Clase::Medida;
    if (movida(e)) return Clase::Movida;
    return Clase::Nunca;
}

} // namespace

bool Rasante_Movida(double guardada, double linea) { return !(std::fabs(guardada - linea) <= Cota_Rasante_Igual); }

double Cota_Rasante_Vigente(double guardada, std::optional<double> linea) {
    return linea && std::isfinite(*linea) && Rasante_Movida(guardada, *linea) ? *linea : guardada;
}

bool Seccion_Sin_Cubicar(const QString& estado, double cota_rasante, std::optional<double> rasante, bool con_desbroce) {
    QStringView boxeo = estado;
    double cota = cota_rasante;
    switch (clase(estado)) {
    case Clase::Medida:
        return false;
    case Clase::Movida: {
        const Movida m = *movida(estado);
        boxeo = m.Estado;
        cota = m.Cota;
        break;
    }
    case Clase::Encajada:
    case Clase::Desbrozada:
        break;
    default:
        return true;
    }
    if (con_desbroce && encajada(boxeo)) return true;
    // With no grade line to read, the grade elevation the section holds stands for it.
    return Rasante_Movida(cota, rasante ? *rasante : cota_rasante);
}

double Seccion_Desbroce(const QString& estado) {
    switch (clase(estado)) {
    case Clase::Desbrozada:
        return Val_Punto(estado);
    case Clase::Movida: {
        const QStringView e = movida(estado)->Estado;
        return desbrozada(e) ? Val_Punto(e) : 0;
    }
    default:
        return 0;
    }
}

QString Estado_Rasante_Movida(const QString& estado, double guardada, double nueva) {
    switch (clase(estado)) {
    case Clase::Medida:
        return estado;
    case Clase::Movida: {
        const Movida m = *movida(estado);
        return Rasante_Movida(m.Cota, nueva) ? estado : m.Estado.toString();
    }
    case Clase::Encajada:
    case Clase::Desbrozada:
        if (!std::isfinite(guardada)) break;
        return Estado_Seccion_Proyectada + Separador + QString::number(guardada, 'g', 17) + Separador + estado;
    default:
        break;
    }
    return Estado_Seccion_Proyectada;
}

} // namespace qlm
