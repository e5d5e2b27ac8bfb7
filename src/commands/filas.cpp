/*
 * Fills one command table by passing it through the group functions in a fixed sequence, and gives
 * those groups a shared way to register interactive commands. Registering runs no command:
 * Fila_Iniciar only stores a closure, which acts when its code is dispatched.
 */
#include "commands/filas.h"

#include "commands/iniciar.h"
#include "commands/ventana_servicios.h"

namespace qlm {

void Filas_Construye(Tabla_Filas& t) {
    const Servicios_Ventana_Ordenes& v = Ventana_Ordenes_Servicios();
    Filas_Dibujos(t);
    Filas_Ayudas(t);
    Filas_Polilineas(t);
    Filas_Poli_Edicion(t);
    Filas_Seleccion(t);
    Filas_Puntos(t);
    Filas_Terreno(t);
    Filas_Capas(t);
    Filas_Textos(t);
    Filas_Bloques(t);
    // The window's groups are reached through v, yet each must keep its place in the sequence,
    // because position decides who wins a shared code.
    v.Filas_Ventana(t);
    Filas_Foto(t);
    Filas_Imagen(t);
    Filas_Rejilla(t);
    Filas_Solidos(t);
    Filas_Solidos_Eliminar(t);
    v.Filas_Iconos(t);
    Filas_Terreno_Modelo(t);
    Filas_Curvado(t);
    Filas_Perfiles(t);
    Filas_Rasante(t);
    Filas_Cajeo(t);
    Filas_Formatos(t);
    Filas_Listados(t);
    Filas_Plataformas(t);
    Filas_Volumenes(t);
    Filas_Eje(t);
    v.Filas_Menus(t);
    Filas_Secciones(t);
    Filas_Paneles(t);
    Filas_MDT_Utiles(t);
    Filas_Planos(t);
    Filas_Dxf(t);
    Filas_Barrido(t);
    Filas_Vista3D(t);
    Filas_Finales(t);
}

void Fila_Iniciar(Tabla_Filas& t, const QStringList& codigos, const QString& necesita, const QString& clave,
                  const QString& recoge, const QString& paso1, const QString& paso2, std::function<void()> despues,
                  std::function<bool()> antes) {
    // Captured by copy, since the closure outlives this call and references to the parameters
    // would dangle.
    t.Codigos(codigos, std::function<void(const QString&)>([=](const QString&) {
                  if (antes && !antes()) return;
                  int16_t cancela = 0;
                  Iniciar(necesita, clave, recoge, cancela, 0, paso1, paso2);
                  // An empty despues is tested first because calling an empty std::function
                  // throws.
                  if (cancela == 0 && despues) despues();
              }));
}

} // namespace qlm
