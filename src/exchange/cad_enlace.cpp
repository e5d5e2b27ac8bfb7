/*
 * Keeps the choice of CAD product and runs the checks that come before each operation on it; the
 * operations then end in one message saying that they are not available on this platform. Cad_Pon
 * turns a command code into a product and stores its text through Cad_actualiza. The export and
 * take operations read that text back with Cad_Producto_Actual to word their captions.
 */
#include "exchange/cad_enlace.h"

#include "work/guardas.h"
#include "kernels/cad_productos.h"
#include "exchange/puente_cad.h"
#include "model/capas_nombres.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/sistema.h"
#include "core/error_vb.h"
#include "view/ajustes_shell.h"
#include "work/ventana.h"

namespace qlm {

std::unique_ptr<Puente_Cad> Cad_Objeto_Crea(const QString&) { return nullptr; }

namespace {

const QString Clave_Grupo = QStringLiteral("Quiloma"), Clave_Sub = QStringLiteral("Autocad"),
              Clave = QStringLiteral("Conectar con la version");

QString bits() { return Cad_Estado.Bits.isEmpty() ? Sistema_Bits() : Cad_Estado.Bits; }

// "AutoCad" stands in both for a text that matches no product and for a product without a family,
// so a caption is not left without a name.
QString familia(const QString& texto) {
    const Cad_Producto* p = Cad_Producto_De(texto);
    return p && !p->Familia.isEmpty() ? p->Familia : QStringLiteral("AutoCad");
}

} // namespace

QString Cad_Producto_Actual() { return Ajuste_Lee(Clave_Grupo, Clave_Sub, Clave, QStringLiteral("AutoCad 2010-12")); }

void Cad_actualiza(const QString& texto) {
    // The text goes to two places: the preferences in memory and the stored setting. If only the
    // setting changed, closing the window would save the old text over it.
    Preferencias.Cad_Version = texto;   // what the window saves on closing
    Ajuste_Guarda(Clave_Grupo, Clave_Sub, Clave, texto);
}

void Cad_Pon(QString& codigo) {
    Guarda_Procedimiento(QStringLiteral("Cad_Pon"), [&] {
        const Cad_Eleccion e = Cad_Elige(codigo.toInt(), bits());
        // Shown before Elige is tested, so a refused choice still explains itself; in that case
        // codigo, the text of cmbCAD and the setting stay as they were.
        if (!e.Mensaje.isEmpty()) MsgBox(e.Mensaje, msg::Ok | msg::Critico, e.Titulo);
        if (!e.Elige) return;
        codigo = QString::number(e.Codigo);
        Ventana().Control_Texto(QStringLiteral("cmbCAD"), e.Texto);
        if (e.Texto == QLatin1String("AutoCad 2018(x32)")) {
            MsgBox(QStringLiteral("Modulo de Quiloma no disponible, solicítala en la web ") + e.Texto,
                   msg::Ok | msg::Informacion, QStringLiteral("Conectando con ") + familia(e.Texto) + QStringLiteral(":"));
        } else {
            Cad_No_Disponible(QStringLiteral("Conectando con ") + familia(e.Texto) + QStringLiteral(":"));
        }
        Cad_actualiza(e.Texto);
    });
}

void Exportar_Autocad() {
    const QString p = Cad_Producto_Actual();
    // Texts alone are enough to export: Hay_Puntos is asked only when there are none.
    if (W.NTex == 0 && Hay_Puntos(QStringLiteral("Generar en ") + p + QStringLiteral(":")) == 0) return;
    Comprueba_Nombres_capas();
    Cad_No_Disponible(QStringLiteral("Exportar Autocad: "));
}

void Cad_Exportar_Pol(int32_t indice) {
    const QString p = Cad_Producto_Actual();
    if (Hay_Polilineas(QStringLiteral("Generar en ") + p + QStringLiteral(":")) == 0) return;
    // Polylines count from 1, so 0 and anything above NPol leave without a message.
    if (indice < 1 || indice > W.NPol) return;
    Comprueba_Nombres_capas();
    Cad_No_Disponible(QStringLiteral("Cad Exportar Pol:"));
}

void Cad_Tomar(const QString&) { Cad_No_Disponible(QStringLiteral("Conectando con ") + familia(Cad_Producto_Actual()) + QStringLiteral(":")); }

// Every operation that would start a bridge ends here.
void Cad_No_Disponible(const QString& titulo) {
    MsgBox(QStringLiteral("No disponible en esta plataforma"), msg::Ok | msg::Informacion, titulo);
}

} // namespace qlm
