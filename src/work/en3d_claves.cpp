/*
 * Stores the 3D view's switches and angles as texts in the active drawing's key store and reads
 * them back into En3D_Estado. En3D_Guarda_val turns each value into text, and En3D_Saca_val passes
 * the stored texts through strict readers that throw on anything unreadable. The key "3D_Si" marks
 * that a drawing holds settings, so reading begins with it.
 */
#include "work/en3d_claves.h"

#include "core/claves.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "work/en3d_estado.h"

#include <cmath>
#include <utility>

namespace qlm {

namespace {

[[noreturn]] void tipos_no_coinciden() {
    throw ErrorVB(errores::Tipos_No_Coinciden, Error_Descripcion(errores::Tipos_No_Coinciden));
}

} // namespace

QString En3D_Texto_Booleano(int16_t v) { return v != 0 ? QStringLiteral("True") : QStringLiteral("False"); }

QString En3D_Texto_Numero(double v) { return Texto_General(v); }

// Gives -1 or 0, the form the switches of En3D_Estado use. Besides the two words in any case, a
// number is accepted: "2" gives -1 and "0,0" gives 0. An empty text is neither, so it throws.
int16_t En3D_Lee_Booleano(const QString& t) {
    const QString s = t.trimmed();
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return -1;
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return 0;
    bool ok = false;
    const double d = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || std::isnan(d)) tipos_no_coinciden();
    return d != 0 ? -1 : 0;
}

double En3D_Lee_Numero(const QString& t) {
    bool ok = false;
    const double d = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // "inf" and "nan" read as numbers here, but no angle of the view is one: the view would
    // project every point nowhere, and the value would be written back as an empty text.
    if (!ok || !std::isfinite(d)) tipos_no_coinciden();
    return d;
}

void En3D_Guarda_val() {
    const auto& e = En3D_Estado;
    Clave_Guarda(QStringLiteral("3D_Si"), QStringLiteral("Si"));
    Clave_Guarda(QStringLiteral("3D_cj"), En3D_Texto_Booleano(e.Caja));
    Clave_Guarda(QStringLiteral("3D_cS"), En3D_Texto_Booleano(e.Base));
    Clave_Guarda(QStringLiteral("3D_Ej"), En3D_Texto_Booleano(e.Ejes));
    Clave_Guarda(QStringLiteral("3D_2D"), En3D_Texto_Booleano(e.Vista2D));
    Clave_Guarda(QStringLiteral("3D_Rx"), En3D_Texto_Numero(e.Rx));
    Clave_Guarda(QStringLiteral("3D_Ry"), En3D_Texto_Numero(e.Ry));
    Clave_Guarda(QStringLiteral("3D_Rz"), En3D_Texto_Numero(e.Rz));
    Clave_Guarda(QStringLiteral("3D_of"), En3D_Texto_Numero(e.Of));
}

void En3D_Saca_val() {
    // Read from the stored text as it stands (a bare photo path is left as it is).
    const QString nombre = W.Capa_Datos.Limite_Superior() >= 0 ? std::as_const(W.Capa_Datos)[0].Nombre : QString();
    auto lee = [&](const char* clave) { return Claves_Lee(nombre, QString::fromLatin1(clave)); };
    try {
        // Without the mark nothing is assigned, so the view keeps the settings it had.
        if (lee("3D_Si") != QLatin1String("Si")) return;
        auto& e = En3D_Estado;
        e.Caja = En3D_Lee_Booleano(lee("3D_cj"));
        e.Base = En3D_Lee_Booleano(lee("3D_cS"));
        e.Ejes = En3D_Lee_Booleano(lee("3D_Ej"));
        e.Vista2D = En3D_Lee_Booleano(lee("3D_2D"));
        // Values are assigned one by one: an unreadable "3D_Ry" leaves the switches and Rx already
        // replaced, while Ry, Rz and Of keep their earlier values.
        e.Rx = En3D_Lee_Numero(lee("3D_Rx"));
        e.Ry = En3D_Lee_Numero(lee("3D_Ry"));
        e.Rz = En3D_Lee_Numero(lee("3D_Rz"));
        e.Of = En3D_Lee_Numero(lee("3D_of"));
    } catch (const ErrorVB& x) {
        // The error ends here and the caller sees a normal return, so the loading flag is cleared
        // before the report.
        Sesion.Carga_En_Curso = 0;
        Error_Informe(Error_Mensaje(QStringLiteral("En3D_Saca_val"), x.numero, x.descripcion),
                      x.fuente + QStringLiteral(" Leer TOP"));
    } catch (const std::exception&) {
        Sesion.Carga_En_Curso = 0;
        Error_Informe(Error_Mensaje(QStringLiteral("En3D_Saca_val"), 0, QString()), QStringLiteral("Quiloma Leer TOP"));
    }
}

} // namespace qlm
