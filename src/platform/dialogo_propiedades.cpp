// The properties form: its fields, the values read back and the scripted answers applied.
#include "platform/dialogo_propiedades.h"

#include "platform/dialogos.h"

namespace qlm {

namespace {

// Any other text, "0" and the empty text included, means not ticked. Defaults and scripted answers
// both pass through here, and are then stored as "1" or "0".
bool marcada(const QString& v) {
    const QString t = v.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("-1") || t.compare(QLatin1String("Si"), Qt::CaseInsensitive) == 0 ||
           t.compare(QStringLiteral("Sí"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0;
}

} // namespace

int Dialogo_Propiedades::Anade_Campo(int tipo, const QString& etiqueta, const QString& defecto) {
    Campo_Propiedad c;
    c.tipo = tipo;
    c.etiqueta = etiqueta;
    if (tipo == campo::Casilla)
        c.valor = marcada(defecto) ? QStringLiteral("1") : QStringLiteral("0");
    else
        c.valor = defecto;
    f_.campos.push_back(c);
    // The size after adding is the new field's number; field n is therefore at index n - 1
    // throughout.
    return static_cast<int>(f_.campos.size());
}

void Dialogo_Propiedades::Anade_Elemento(int n, const QString& texto) {
    // The range is tested first, so that the index n - 1 is used only when the field exists.
    if (n < 1 || n > Campos() || (f_.campos[n - 1].tipo != campo::Lista && f_.campos[n - 1].tipo != campo::Lista_Texto))
        return;
    f_.campos[n - 1].elementos << texto;
}

void Dialogo_Propiedades::Selecciona(int n, int posicion) {
    if (n < 1 || n > Campos()) return;
    auto& c = f_.campos[n - 1];
    // Items must be added before one is selected: a position beyond the list, or 0, leaves the
    // earlier choice in place.
    if (posicion >= 1 && posicion <= c.elementos.size()) c.seleccion = posicion;
}

void Dialogo_Propiedades::Mostrar() {
    mostrado_ = true;
    // A false answer from the service counts as cancelled. Showing the form again replaces the
    // earlier outcome.
    cancelado_ = !Dialogos().Propiedades(f_);
}

void Dialogo_Propiedades::Pon_Texto(int n, const QString& texto) {
    if (n < 1 || n > Campos()) return;
    auto& c = f_.campos[n - 1];
    if (c.tipo == campo::Lista || c.tipo == campo::Lista_Texto) {
        // The first item with exactly this text is chosen, and a text not in the list changes
        // nothing.
        const int i = int(c.elementos.indexOf(texto));
        if (i >= 0) c.seleccion = i + 1;
    } else {
        c.valor = texto;
    }
}

QString Dialogo_Propiedades::Lee(int n) const {
    if (n < 1 || n > Campos()) return QString();
    const auto& c = f_.campos[n - 1];
    if (c.tipo == campo::Lista) return QString::number(c.seleccion);
    // With nothing chosen (0) a text list reads as empty text, where a plain list reads as "0".
    if (c.tipo == campo::Lista_Texto)
        return c.seleccion >= 1 && c.seleccion <= c.elementos.size() ? c.elementos[c.seleccion - 1] : QString();
    return c.valor;
}

bool Propiedades_Aplica(Formulario_Propiedades& f, const Respuesta_Propiedades& r) {
    if (r.cancelar) return false;
    for (const auto& [n, v] : r.valores) {
        // Answers for field numbers the form does not have are skipped.
        if (n < 1 || n > static_cast<int>(f.campos.size())) continue;
        auto& c = f.campos[n - 1];
        // In a text list the item's text wins over a position. With items "2" and "10", the answer
        // "2" matches the first item and chooses position 1, while "1" matches no text and is then
        // read as position 1.
        if (c.tipo == campo::Lista_Texto && c.elementos.contains(v)) {
            c.seleccion = int(c.elementos.indexOf(v)) + 1;
        } else if (c.tipo == campo::Lista || c.tipo == campo::Lista_Texto) {
            // Text that is not a number converts to 0, and a position outside the list also
            // becomes 0, so either clears the choice instead of keeping the earlier one as
            // Selecciona does.
            const int p = v.trimmed().toInt();
            c.seleccion = (p >= 1 && p <= c.elementos.size()) ? p : 0;
        } else if (c.tipo == campo::Casilla) {
            c.valor = marcada(v) ? QStringLiteral("1") : QStringLiteral("0");
        } else {
            c.valor = v;
        }
    }
    return true;
}

} // namespace qlm
