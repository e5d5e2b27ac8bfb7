/*
 * Makes the fixed tool icons and keeps their key, picture and pressed look in step with the
 * command table and the program's switches. An icon's index leads to its table row and the row to
 * its designed code, from which key and picture follow. A new icon goes through the same equipping
 * step that can be repeated on it later. Marking is separate: it looks up each mirrored switch and
 * changes only the icons whose look differs.
 */
#include "shell/iconos_fijos.h"

#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "view/sel_estado.h"
#include "shell/icono_boton.h"
#include "shell/iconos_herramientas.h"
#include "shell/iconos_marcas.h"
#include "shell/iconos_panel.h"
#include "core/codigos_orden.h"

#include <QPixmap>
#include <initializer_list>

namespace qlm {

namespace {

// The label fields and size units are written as letters; the rest are drawn.
const char* letras_de(const QString& codigo) {
    static const std::pair<const char*, const char*> tabla[] = {
        {Cod::Numero_del_punto, "Nº"},
        {Cod::Nombre_del_punto, "N"},
        {Cod::Cota_del_punto, "Z"},
        {Cod::Codigo_del_punto, "Cd"},
        {Cod::X_del_punto, "X"},
        {Cod::Y_del_punto, "Y"},
        {Cod::Tamano_en_pixels, "px"},
        {Cod::Tamano_en_metros, "m"},
    };
    for (auto [c, l] : tabla)
        if (codigo == QLatin1String(c)) return l;
    return nullptr;
}

// The icons outside the entities panel that show a switch's state.
constexpr int Espejos[] = {38, 53, 56, 57, 58, 59, 66, 69, 70, 72, 76, 77, 85, 94};

} // namespace

// The panel's drawing wins over letters; a null image tells the caller that the code has neither.
QImage Ico2_Dibujo(const QString& codigo) {
    const QIcon d = Icono_Panel(codigo);
    if (!d.isNull()) return d.pixmap(20, 20).toImage();
    if (const char* l = letras_de(codigo)) return Icono_Letras(QString::fromUtf8(l));
    return QImage();
}

QString Ico2_Codigo(const IcoN* icono) {
    const Ico2_Fila* f = icono ? Ico2_Busca(icono->Indice()) : nullptr;
    return f ? QString::fromLatin1(f->Codigo) : QString();
}

namespace {
// Text that is no number, zero and negative numbers give null without a search of the command
// table.
const Comando_Ficha* ficha_de(const QString& codigo) {
    bool ok = false;
    const int id = codigo.toInt(&ok);
    return ok && id > 0 ? Comando_Busca(id) : nullptr;
}
} // namespace

bool Ico2_Orden_Conocida(const QString& codigo) {
    if (codigo.isEmpty()) return false;
    // A numeric code needs a row in the command table; any other code must be classed as Codigo by
    // the dispatcher's rows.
    return ficha_de(codigo) || Filas_Ordenes().Clase_De(codigo) == Tabla_Filas::Clase::Codigo;
}

void Ico2_Equipa(IcoN* icono, const QString& codigo) {
    const Comando_Ficha* f = ficha_de(codigo);
    // An icon whose code runs nothing keeps no key: a press under the general rule runs nothing.
    icono->Prop(1, Ico2_Orden_Conocida(codigo) ? codigo : QString(), QString(), false);
    // An installed picture of the command first, then the program's own drawing.
    const QImage propia = Ico2_Dibujo(codigo);
    // With neither an installed picture nor a drawing, no image is set and the icon keeps the one
    // it had.
    if (f && !f->Imagen.isNull()) icono->ImagHaz(f->Imagen);
    else if (!propia.isNull()) icono->ImagHaz(propia);
    icono->setToolTip(QString());
}

IcoN* Ico2_Nuevo(int indice, QWidget* padre) {
    auto* b = new IcoN(indice, padre);
    b->setObjectName(QStringLiteral("Ico2_%1").arg(indice));
    // An index without a row still gives an icon, but with no key and not hidden here.
    const Ico2_Fila* f = Ico2_Busca(indice);
    Ico2_Equipa(b, f ? QString::fromLatin1(f->Codigo) : QString());
    if (f && f->Oculto) b->hide();
    return b;
}

bool Ico2_Fijado(const IcoN* icono) { return icono && icono->Fijado() == 1; }

void Ico2_Fija(IcoN* icono, bool pulsado) {
    if (icono && Ico2_Fijado(icono) != pulsado) icono->Fija(pulsado ? 1 : 0);
}

void Ico2_Marca(const std::map<int, IcoN*>& iconos, bool barra_h, bool barra_v) {
    for (int n : Espejos) {
        const auto it = iconos.find(n);
        if (it == iconos.end() || !it->second) continue;
        const QString codigo = Ico2_Codigo(it->second);
        // This switch is read straight from the capture state, not through Marca_De.
        if (codigo == QLatin1String(Cod::Cota_del_lado_senalado)) {
            Ico2_Fija(it->second, Captura.Acotar_Lado_Activo != 0);
            continue;
        }
        // When no mark comes back the icon keeps its look; a mark other than 1 releases it.
        if (auto m = Marca_De(codigo, barra_h, barra_v)) Ico2_Fija(it->second, *m == 1);
    }
}

} // namespace qlm
