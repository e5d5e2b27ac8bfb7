/*
 * Reads the colours kept in the settings and puts them to use. Esquema_Lee builds the window
 * scheme afresh at each call, and Colores_Formulario spreads its text and background over the
 * palettes of a window and its children. Color_Fondo changes the drawing's background in the
 * running state, the preferences and the settings together, so that they agree.
 * Atributos_Colores_Carga refreshes the label colours and positions in Preferencias.
 */
#include "shell/colores.h"
#include "output/preferencias.h"

#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/ajustes_shell.h"
#include "model/shell_estado.h"
#include "work/ventana.h"
#include "view/redibujo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace qlm {

namespace {

// A colour setting; a value that does not convert gives 0.
int32_t color_lee(const QString& sub, const QString& clave, int32_t defecto) {
    try {
        return Texto_A_Long(Ajuste_Lee(Grupo_Quiloma, sub, clave, defecto));
    } catch (...) {
        return 0;
    }
}

// Works on a copy of the widget's palette, so the roles not named here keep their colours.
void pon_color(QWidget* w, QPalette::ColorRole rol, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(rol, c);
    w->setPalette(p);
}
} // namespace

Esquema_Colores Esquema_Lee() {
    Esquema_Colores e;
    const QString s = QStringLiteral("Colores");
    e.Menu = color_lee(s, QStringLiteral("Menu"), 0x7F7F7F);
    e.Texto = color_lee(s, QStringLiteral("Texto"), 0x800000);
    e.Fondo = color_lee(s, QStringLiteral("Fondo"), 0xBFBFBF);
    e.Senalado = color_lee(s, QStringLiteral("Señalado"), 0xFFFF00);
    e.Fijado = color_lee(s, QStringLiteral("Fijado"), 0x4080FF);
    e.Bordes = color_lee(s, QStringLiteral("Bordes"), 0xFF0000);
    return e;
}

// The results follow 800 divided by the number, without the fraction: "x64" is 12.5 and gives 12.
// The match is exact, capitals included.
int32_t Colores_Densidad_De(const QString& t) {
    if (t == u"x8") return 100;
    if (t == u"x16") return 50;
    if (t == u"x32") return 25;
    if (t == u"x64") return 12;
    if (t == u"x128") return 6;
    if (t == u"x256") return 3;
    return 50;
}

// The packed result has red and blue the other way round and full opacity: 0x800000 becomes
// 0xFF000080, a dark blue.
uint32_t Color_Qt(int32_t bgr) { return Color_De_RGB(bgr).rgb(); }

void Colores_Formulario(QWidget* ventana, int16_t bandera) {
    if (!ventana) return;
    const Esquema_Colores e = Esquema_Lee();
    const QPalette sistema = QApplication::palette();
    // A stored 0 stands for the system's colour here, not for black. A setting that does not
    // convert also reads as 0, so it falls back to the system palette too.
    const QColor texto = e.Texto == 0 ? sistema.color(QPalette::ButtonText) : Color_De_RGB(e.Texto);
    const QColor fondo = e.Fondo == 0 ? sistema.color(QPalette::Button) : Color_De_RGB(e.Fondo);
    pon_color(ventana, QPalette::Window, fondo);
    // Without this a child widget would not paint its own palette background.
    ventana->setAutoFillBackground(true);
    // The search goes through all levels of children. Widgets added after this call keep their own
    // colours.
    for (QWidget* c : ventana->findChildren<QWidget*>()) {
        if (c->objectName().startsWith(QStringLiteral("IcoN1"))) continue;
        if (qobject_cast<QLineEdit*>(c) || qobject_cast<QPlainTextEdit*>(c) || qobject_cast<QTextEdit*>(c)) {
            if (bandera != 0) continue;
            pon_color(c, QPalette::Base, fondo);
            // Text the same colour as its background would be unreadable: it goes black.
            pon_color(c, QPalette::Text, fondo == texto ? QColor(Qt::black) : texto);
        } else if (qobject_cast<QAbstractButton*>(c)) {
            pon_color(c, QPalette::Button, fondo);
        } else {
            pon_color(c, QPalette::Window, fondo);
            pon_color(c, QPalette::WindowText, texto);
        }
    }
}

int32_t Color_Fondo(int32_t actual, bool* cambiado) {
    if (cambiado) *cambiado = false;
    int segundo = 0;
    int32_t c = 0;
    try {
        c = Dialogos().Elige_Color(QStringLiteral("Color de fondo del dibujo:"), QString::number(actual), &segundo);
    } catch (...) {
        return actual;
    }
    // A returned 0 is ambiguous: it counts as a choice of black only when segundo is 250;
    // otherwise the current colour stays and nothing is written.
    if (c == 0 && segundo != 250) return actual;
    if (segundo == 250) c = 0;
    Shell.Color_Pantalla = c;
    Preferencias.Color_Pantalla = c;
    if (Picture* p = Ventana().Dibujo_Picture()) p->BackColor = c;
    // Choosing the current colour again skips the redraw and leaves cambiado false, but the
    // setting is still written below.
    if (c != actual) {
        if (cambiado) *cambiado = true;
        Dibuja(0, 0);
    }
    Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Colores"), QStringLiteral("Pantalla"), c);
    return c;
}

void Atributos_Colores_Carga() {
    Propiedades_Puntos();
    auto recarga = [](const char* clave, int32_t& destino, int32_t defecto) {
        try {
            // The conversion comes before the assignment, so a value that does not convert leaves
            // the earlier one in place, unlike color_lee, which gives 0.
            destino = Texto_A_Long(Ajuste_Lee(Grupo_Quiloma, QStringLiteral("Preferencias"), QString::fromLatin1(clave), defecto));
        } catch (...) {
        }
    };
    Ajustes_Shell& a = Preferencias;
    recarga("Color atributo numero", a.Color_Atributo_Numero, 0xFFFFFF);
    recarga("Color atributo nombre", a.Color_Atributo_Nombre, 0xFFFF);
    recarga("Color atributo codigo", a.Color_Atributo_Codigo, 0xFF00);
    recarga("Color atributo cota", a.Color_Atributo_Cota, 0xFF);
    recarga("Pos atributo nombre", a.Pos_Atributo_Nombre, 1);
    recarga("Pos atributo numero", a.Pos_Atributo_Numero, 2);
    recarga("Pos atributo codigo", a.Pos_Atributo_Codigo, 1);
    recarga("Pos atributo cota", a.Pos_Atributo_Cota, 3);
}

} // namespace qlm
