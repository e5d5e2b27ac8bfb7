// The two dialogs of the coordinate grid: its creation as entities and its display settings.
#include "output/cuadricula.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "output/preferencias.h"

#include <QStringList>

namespace qlm {

namespace {

using namespace cuadricula;

// The styles are numbered from 1 in this order, and Estilo stores that number. Reordering the list
// would change the style of grids already stored.
const QStringList& reja_estilos() {
    static const QStringList e{QStringLiteral("1-Cruz"), QStringLiteral("2-Punto"), QStringLiteral("3-Lineas")};
    return e;
}

// A list of the whole numbers 0..n chosen by its text.
int reja_lista_numeros(Dialogo_Propiedades& f, const QString& etiqueta, int n, int valor) {
    const int c = f.Anade_Campo(campo::Lista_Texto, etiqueta);
    // The upper end is offered too, so n = 3 gives the four entries 0 to 3. The clamps applied
    // when the fields are read back use the same limits.
    for (int i = 0; i <= n; ++i) f.Anade_Elemento(c, QString::number(i));
    f.Pon_Texto(c, QString::number(valor));
    return c;
}

int reja_lista_estilos(Dialogo_Propiedades& f, int32_t estilo) {
    const int c = f.Anade_Campo(campo::Lista, QStringLiteral("Estilo"));
    for (const QString& e : reja_estilos()) f.Anade_Elemento(c, e);
    // A stored style outside 1 to 3 has no entry here, so nothing is selected for it.
    if (estilo >= 1 && estilo <= 3) f.Selecciona(c, estilo);
    return c;
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int32_t reja_entero(const QString& t) { return int32_t(std::lround(Val_Punto(t))); }

} // namespace

// Only records the choices in the drawing's grid block and arms the creation; no entity is made
// here. The adjustments to the intervals ahead of the dialog stay in the block even when it is
// cancelled.
void Cuadricula_Crea() {
    Guarda_Procedimiento(QStringLiteral("Crear cuadrícula"), [] {
        auto& c = W.Ver_Flags.Cuadricula;
        const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Cuadricula");
        // A zero vertical interval means a square grid: 50 by 0 is shown as 50 by 50.
        if (Vertical(c) == 0) Vertical(c) = Horizontal(c);
        // The text height and the layer are kept in the settings, unlike the other values, which
        // live in the drawing's block.
        const double altura = Val_Punto(Ajuste_Lee(g, s, QStringLiteral("Altura"), QStringLiteral("2")));
        const QString capa = Ajuste_Lee(g, s, QStringLiteral("Capa"), QStringLiteral("Cuadricula"));
        if (Horizontal(c) > 100) Horizontal(c) = 100;
        if (Vertical(c) > 100) Vertical(c) = 100;
        Preferencias_Dialogos.Dialogo_Aceptado = 0;
        Dialogo_Propiedades f;
        f.Titulo(QStringLiteral("Crear Cuadrícula:"));
        // Lee takes fields by their number in the order they are added, and captions count too:
        // Capa is 1, the caption Intervalos is 6, Horizontal 7 and Vertical 8. A field inserted
        // here shifts the reads below.
        f.Anade_Campo(campo::Texto, QStringLiteral("Capa"), capa);
        f.Anade_Campo(campo::Color, QStringLiteral("Color"), QString::number(Color(c)));
        f.Anade_Campo(campo::Numero, QStringLiteral("Altura textos (m)"), Texto_General(altura));
        reja_lista_numeros(f, QStringLiteral("Nº Decimales"), 3, Decimales(c));
        reja_lista_estilos(f, Estilo(c));
        f.Anade_Campo(campo::Rotulo, QStringLiteral("Intervalos "));
        f.Anade_Campo(campo::Texto, QStringLiteral("Horizontal"), Formato_Num(Horizontal(c), 2));
        f.Anade_Campo(campo::Texto, QStringLiteral("Vertical"), Formato_Num(Vertical(c), 2));
        f.Mostrar();
        if (!f.Aceptado()) return;
        QString nombre = f.Lee(1).trimmed();
        if (nombre.isEmpty()) nombre = QStringLiteral("Cuadricula");
        Color(c) = reja_entero(f.Lee(2));
        Color_Textos(c) = Color(c);
        double a = Val_Punto(f.Lee(3));
        // Written as a negation so that NaN is replaced as well as zero and negative heights.
        if (!(a > 0)) a = 0.5;
        Decimales(c) = int16_t(std::clamp(reja_entero(f.Lee(4)), 0, 3));
        Estilo(c) = reja_entero(f.Lee(5));
        Horizontal(c) = Val_Punto(f.Lee(7));
        Vertical(c) = Val_Punto(f.Lee(8));
        Textos(c) = 1;
        Crear(c) = 1;
        // The overlay is switched off so that the redraw does not paint the grid over the created
        // entities.
        Ver(c) = 0;
        Preferencias_Dialogos.Dialogo_Aceptado = -1;
        Ajuste_Guarda(g, s, QStringLiteral("Altura"), a);
        Ajuste_Guarda(g, s, QStringLiteral("Capa"), nombre);
    });
}

// Edits the same block as the creation dialog, but leaves the stored text height and layer alone.
void Cuadricula_Propiedades() {
    Guarda_Procedimiento(QStringLiteral("Propiedades cuadrícula"), [] {
        auto& c = W.Ver_Flags.Cuadricula;
        if (Vertical(c) == 0) Vertical(c) = Horizontal(c);
        // Opening this dialog disarms a pending creation, even if it is then cancelled.
        Crear(c) = 0;
        Preferencias_Dialogos.Dialogo_Aceptado = 0;
        Dialogo_Propiedades f;
        f.Titulo(QStringLiteral("Cuadrícula:"));
        // Two fields carry the label Dibujar, so only their numbers tell them apart: 1 is the grid
        // and 8 its texts. Captions take numbers 4, 7 and 10.
        f.Anade_Campo(campo::Casilla, QStringLiteral("Dibujar"), Ver(c) == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        f.Anade_Campo(campo::Color, QStringLiteral("Color"), QString::number(Color(c)));
        reja_lista_estilos(f, Estilo(c));
        f.Anade_Campo(campo::Rotulo, QStringLiteral("Intervalos "));
        f.Anade_Campo(campo::Texto, QStringLiteral("Horizontal"), Texto_General(Horizontal(c)));
        f.Anade_Campo(campo::Texto, QStringLiteral("Vertical"), Texto_General(Vertical(c)));
        f.Anade_Campo(campo::Rotulo, QStringLiteral("Texto"));
        f.Anade_Campo(campo::Casilla, QStringLiteral("Dibujar"), Textos(c) == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        reja_lista_numeros(f, QStringLiteral("Nº Decimales"), 3, Decimales(c));
        f.Anade_Campo(campo::Rotulo, QStringLiteral("Añadir divisiones"));
        reja_lista_numeros(f, QStringLiteral("Izquierda"), 15, Izquierda(c));
        reja_lista_numeros(f, QStringLiteral("Derecha"), 15, Derecha(c));
        reja_lista_numeros(f, QStringLiteral("Arriba"), 15, Arriba(c));
        reja_lista_numeros(f, QStringLiteral("Abajo"), 15, Abajo(c));
        f.Mostrar();
        if (!f.Aceptado()) return;
        Ver(c) = f.Lee(1) == u"1" ? 1 : 0;
        Color(c) = reja_entero(f.Lee(2));
        Color_Textos(c) = Color(c);
        Estilo(c) = reja_entero(f.Lee(3));
        Horizontal(c) = Val_Punto(f.Lee(5));
        Vertical(c) = Val_Punto(f.Lee(6));
        Textos(c) = f.Lee(8) == u"1" ? 1 : 0;
        Decimales(c) = int16_t(std::clamp(reja_entero(f.Lee(9)), 0, 3));
        // Extra divisions are whole intervals: 2 on the left with a horizontal interval of 50
        // moves the first column 100 further left.
        Izquierda(c) = std::clamp(reja_entero(f.Lee(11)), 0, 15);
        Derecha(c) = std::clamp(reja_entero(f.Lee(12)), 0, 15);
        Arriba(c) = std::clamp(reja_entero(f.Lee(13)), 0, 15);
        Abajo(c) = std::clamp(reja_entero(f.Lee(14)), 0, 15);
        Preferencias_Dialogos.Dialogo_Aceptado = -1;
    });
}

} // namespace qlm
