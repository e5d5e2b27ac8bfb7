/*
 * Writes the work's path into the window caption, resolves the program's folder, and lets a
 * settings dialog count a change to the DATOS1 drawing: the constructor keeps that drawing as it
 * was before the dialog writes, and Cuenta compares it afterwards.
 */
#include "work/fichero_estado.h"

#include "core/error_vb.h"
#include "core/ficheros.h"
#include "work/ventana.h"

#include <QDir>

#include <algorithm>

namespace qlm {

void Titulo_Pon_Ruta(const QString& ruta, const QString& separador) {
    Fichero_Estado.Ruta = ruta.trimmed();
    Fichero_Estado.Titulo = QStringLiteral("Quiloma ") + Edicion_Texto() + separador + ruta;
    Ventana().Titulo_Pon(Fichero_Estado.Titulo);
}

namespace {

const Dibujo* datos1() {
    // The smaller of the count and the array's upper limit bounds the search, so a count ahead of
    // the array reads nothing past its end.
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i)
        if (Doc.Dibujos.Datos()[size_t(i)].Tipo == tipos::Datos1) return &Doc.Dibujos.Datos()[size_t(i)];
    return nullptr;
}

} // namespace

Datos1_Antes::Datos1_Antes() : dibujos_(Doc.NDibujos) {
    if (const Dibujo* d = datos1()) habia_ = true, antes_ = *d;
}

void Datos1_Antes::Cuenta() const {
    // A drawing added is seen by the question through the drawing count.
    if (Doc.NDibujos != dibujos_) return;
    const Dibujo* d = datos1();
    if (d && (!habia_ || !(*d == antes_))) Trabajo_Cambiado();
}

QString Carpeta_Programa() {
    QString c = qEnvironmentVariable("QUILOMA_DATA_DIR");
    if (c.isEmpty()) c = Carpeta_Usuario(QString());
    c = QDir::cleanPath(c);
    QDir().mkpath(c);
    return c;
}

} // namespace qlm
