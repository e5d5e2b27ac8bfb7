#include "shell/barra_polilinea.h"

#include "commands/interaccion.h"
#include "model/poli_barra.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

namespace qlm {

namespace {

QToolBar* barra_crea(QMainWindow* v) {
    auto* b = new QToolBar(QStringLiteral("Polilínea"), v);
    b->setObjectName(QStringLiteral("BPol_Tool"));
    struct Boton {
        const char* tecla;
        const char* texto;
        const char* ayuda;
    };
    static const Boton botones[] = {
        {"Deshacer", "Deshacer", "Quita el último vértice"},
        {"CierraPol", "Cerrar", "Cierra la polilínea en su primer vértice"},
        {"Eliminar", "Eliminar", "Borra la polilínea que se está dibujando"},
        {"AbsXY", "X Y", "Teclea el vértice siguiente por sus coordenadas"},
        {"RelXY", "+X +Y", "Teclea el vértice siguiente por incrementos desde el último"},
        {"AngDist", "Az D", "Teclea el vértice siguiente por azimut y distancia desde el último"},
        {"secuencia", "Secuencia", "Une los puntos por su número, del último vértice al señalado"},
        {"AnulaPuntos", "Sin puntos", "Los vértices tecleados llevan el código \"/\""},
        {"VerAngDist", "Ver distancia", "Muestra u oculta la distancia y el ángulo junto a la goma"},
        {"terminar", "Terminar", "Termina la polilínea"},
    };
    for (const Boton& d : botones) {
        QAction* a = b->addAction(QString::fromUtf8(d.texto));
        a->setToolTip(QString::fromUtf8(d.ayuda));
        a->setObjectName(QString::fromLatin1(d.tecla));
        const QString tecla = QString::fromLatin1(d.tecla);
        if (tecla == u"AnulaPuntos") a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, a, [tecla] { BPol_Tool(tecla); });
    }
    v->addToolBar(Qt::TopToolBarArea, b);
    return b;
}

} // namespace

void Barra_Polilinea_Refresca(QMainWindow* ventana) {
    if (!ventana) return;
    const auto& I = Inter;
    const bool dibujando = I.Punto_Crea_Modo == -1 && (I.Modo_Entrada_Puntos == -1 || I.Pol_Vertice_Nuevo > 0);
    auto* b = ventana->findChild<QToolBar*>(QStringLiteral("BPol_Tool"));
    if (!b) {
        if (!dibujando) return;
        b = barra_crea(ventana);
    }
    if (auto* a = b->findChild<QAction*>(QStringLiteral("AnulaPuntos"))) a->setChecked(Barra_Poli.Anula_Puntos);
    if (b->isVisible() != dibujando) b->setVisible(dibujando);
}

} // namespace qlm
