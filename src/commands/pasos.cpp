/*
 * Maps keywords to click actions and builds the program's tables once. Pasos() runs the groups in
 * a fixed order, which matters because the first registration of a keyword wins.
 */
#include "commands/pasos.h"

namespace qlm {

void Tabla_Pasos::Pon(const QStringList& claves, Paso_Accion accion) {
    const int i = int(acciones_.size());
    acciones_.push_back(std::move(accion));
    // A keyword repeated in one table keeps its earlier step: after {A} at 0, adding {A, B} at 1
    // leaves A on 0 and puts B on 1.
    for (const QString& c : claves)
        if (!claves_.contains(c)) claves_.insert(c, i);
}

const Paso_Accion* Tabla_Pasos::Busca(const QString& clave) const {
    auto it = claves_.constFind(clave);
    // The pointer goes into the vector, so a later Pon may invalidate it.
    return it == claves_.constEnd() ? nullptr : &acciones_[size_t(*it)];
}

Pasos_Tablas& Pasos() {
    // A group must not call Pasos() itself: the static is still being initialised.
    static Pasos_Tablas tablas = [] {
        Pasos_Tablas p;
        Pasos_Figuras(p);
        Pasos_Foto(p);
        Pasos_Rejilla(p);
        Pasos_Solidos(p);
        Pasos_Solidos_Eliminar(p);
        Pasos_Seleccion(p);
        Pasos_Polilineas(p);
        Pasos_Puntos(p);
        Pasos_Previas(p);
        Pasos_Textos(p);
        Pasos_Bloques(p);
        Pasos_Terreno(p);
        Pasos_Poli_Formas(p);
        Pasos_Curvado(p);
        Pasos_Poli_Vertices(p);
        Pasos_Poli_Recorte(p);
        Pasos_Poli_Mover(p);
        Pasos_Poli_Regiones(p);
        Pasos_Poli_Region(p);
        Pasos_Perfiles(p);
        Pasos_Rasante(p);
        Pasos_Cajeo(p);
        Pasos_Plataformas(p);
        Pasos_Formatos(p);
        Pasos_Secciones(p);
        Pasos_Dxf(p);
        Pasos_Volumenes(p);
        Pasos_Eje(p);
        Pasos_MDT_Utiles(p);
        Pasos_Poli_Barra(p);
        Pasos_Poli_Captura(p);
        Pasos_Paneles(p);
        return p;
    }();
    return tablas;
}

} // namespace qlm
