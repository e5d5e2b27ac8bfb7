/*
 * Keeps the status-bar panels as keyed entries in Shell and asks the window to refresh a panel
 * after its entry changes. Writing to an unknown key creates its entry, while reading one returns
 * a default and adds nothing.
 */
#include "model/shell_estado.h"
#include "qlm_rutas.h"

#include "view/sel_estado.h"
#include "work/ventana.h"

namespace qlm {

QString Carpeta_Recursos() { return Shell.Carpeta.isEmpty() ? QStringLiteral(QLM_RESOURCES_DIR) : Shell.Carpeta; }

void Panel_Pon(const QString& clave, const QString& texto) {
    Shell.Paneles[clave].Texto = texto;
    Ventana().Panel_Refresca(clave);
}

void Panel_Habilita(const QString& clave, bool habilitado) {
    Shell.Paneles[clave].Habilitado = habilitado;
    Ventana().Panel_Refresca(clave);
}

bool Panel_Habilitado(const QString& clave) {
    auto it = Shell.Paneles.find(clave);
    // A panel without an entry counts as enabled, matching the default of a new entry.
    return it == Shell.Paneles.end() || it->second.Habilitado;
}

QString Panel_Texto(const QString& clave) {
    auto it = Shell.Paneles.find(clave);
    return it == Shell.Paneles.end() ? QString() : it->second.Texto;
}

// The first column is the key and must match the keys in Paneles_Ayudas_Refleja exactly, case
// included: "orto" is a key, "Orto" its caption.
const Panel_Ayuda Paneles_Ayudas[5] = {
    {"Cercano", "Cercano", "Captura el punto cercano al cursor"},
    {"Cercana", "Cercana", "Señala la polilinea cercana al cursor"},
    {"orto", "Orto", "Modo ORTO: Lineas en Horiz. o Vertical"},
    {"Reja", "Reja", "Dibuja la reja, doble click para cambiar intervalo"},
    {"Forzar", "Forzar", "Fuerza el cursor a coincidir con la reja"},
};

void Paneles_Inicia() {
    for (const Panel_Ayuda& p : Paneles_Ayudas) {
        const QString clave = QString::fromUtf8(p.clave);
        if (Panel_Texto(clave).isEmpty()) Panel_Pon(clave, QString::fromUtf8(p.titulo));
    }
    // Comes after the captions because panels that have no entry yet are skipped there.
    Paneles_Ayudas_Refleja();
}

void Paneles_Ayudas_Refleja() {
    const Captura_Estado& c = Captura;
    const std::pair<const char*, bool> estados[] = {{"Cercano", c.Cercano_Activo == -1},
                                                   {"Cercana", c.Panel_Cercana},
                                                   {"orto", c.Panel_Orto},
                                                   {"Reja", c.Panel_Reja},
                                                   {"Forzar", c.Panel_Forzar}};
    for (const auto& [clave, activo] : estados) {
        // Only panels that were given their caption; a state change refreshes its panel.
        const auto it = Shell.Paneles.find(QString::fromLatin1(clave));
        // Comparing first avoids refreshing panels whose state is unchanged.
        if (it != Shell.Paneles.end() && it->second.Habilitado != activo) Panel_Habilita(it->first, activo);
    }
}

} // namespace qlm
